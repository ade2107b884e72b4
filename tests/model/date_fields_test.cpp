// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/clock.h"
#include "model/date_fields.h"
#include "support/fixed_clock.h"

#include <gtest/gtest.h>

namespace wavelon {
namespace {

TEST(DateFields, AFieldIsBlanksThenDigitsWithinItsFirst8Characters) {
    const struct {
        const char* text;
        std::optional<int32_t> number;
    } cases[] = {
        {"12", 12},
        {"  12", 12},
        {"\t3", 3},
        {"0", 0},
        {"00000007", 7},
        {"99999999", 99999999},
        {"123456789", 12345678}, // the ninth character is not read
        {"12345678x", 12345678},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"12 ", std::nullopt},
        {"12a", std::nullopt},
        {"1 2", std::nullopt},
        {"abc", std::nullopt},
        {"+5", std::nullopt},
        {"-5", std::nullopt},
        {"-0", std::nullopt},
        {"-", std::nullopt},
        {"1234567x9", std::nullopt},
        {"1234567 x", std::nullopt}, // a blank inside the first 8 characters follows the number
        {"2027abc", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadDateField(c.text), c.number) << '"' << c.text << '"';
    }
}

TEST(DateFields, TheThreeFieldsNameADayFrom1800To2800) {
    const FixedClock clock(Date{2026, 12, 20});
    const struct {
        const char *year, *month, *day;
        std::optional<DayNumber> expected;
    } cases[] = {
        {"2026", "12", "20", DayNumberOf(2026, 12, 20)},
        {" 1992", " 6", " 15", 727364},
        {"2000", "2", "29", DayNumberOf(2000, 2, 29)},
        {"1800", "1", "1", 657072},
        {"2800", "12", "31", 1022679},
        {"2", "1", "1", DayNumberOf(2002, 1, 1)}, // two-digit years lie in this century
        {"92", "5", "5", DayNumberOf(2092, 5, 5)},
        {"0", "1", "1", DayNumberOf(2000, 1, 1)}, // a typed 0 is a year too
        {"1900", "2", "29", std::nullopt},
        {"2000", "4", "31", std::nullopt},
        {"67336", "1", "1", std::nullopt},    // as a 16-bit value it would be 1800
        {"2000", "1", "65537", std::nullopt}, // as a 16-bit value it would be 1
        {"2000", "65537", "1", std::nullopt},
        {"1799", "1", "1", std::nullopt},
        {"2801", "1", "1", std::nullopt},
        {"1992", "6", "+5", std::nullopt}, // a signed day reads as 0
        {"1992", "+6", "5", std::nullopt},
        {"2000", "1", "-1", std::nullopt},
        {"1992", "5", "", std::nullopt},
        {"1992", "", "5", std::nullopt},
        {"", "", "", std::nullopt},
        {"2000", "13", "1", std::nullopt},
        // A year that is no number at all is refused, not taken as 2000.
        {"", "5", "5", std::nullopt},
        {"2027abc", "5", "5", std::nullopt},
        {"-0", "5", "5", std::nullopt},
        {"-5", "1", "1", std::nullopt},
        {"+2027", "5", "5", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DayFromDateFields({.year = c.year, .month = c.month, .day = c.day}, clock),
                  c.expected)
            << c.year << "-" << c.month << "-" << c.day;
    }
}

TEST(DateFields, TwoDigitYearsFollowTheClock) {
    FixedClock clock(Date{1992, 6, 1});
    EXPECT_EQ(DayFromDateFields({.year = "92", .month = "5", .day = "5"}, clock),
              DayNumberOf(1992, 5, 5));
    clock.set(Date{2101, 1, 1});
    EXPECT_EQ(DayFromDateFields({.year = "92", .month = "5", .day = "5"}, clock),
              DayNumberOf(2192, 5, 5));
}

} // namespace
} // namespace wavelon
