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
        const char *day, *month, *year;
        std::optional<DayNumber> expected;
    } cases[] = {
        {"20", "12", "2026", DayNumberOf(2026, 12, 20)},
        {" 15", " 6", " 1992", 727364},
        {"29", "2", "2000", DayNumberOf(2000, 2, 29)},
        {"1", "1", "1800", 657072},
        {"31", "12", "2800", 1022679},
        {"1", "1", "2", DayNumberOf(2002, 1, 1)}, // two-digit years lie in this century
        {"5", "5", "92", DayNumberOf(2092, 5, 5)},
        {"1", "1", "0", DayNumberOf(2000, 1, 1)}, // a typed 0 is a year too
        {"29", "2", "1900", std::nullopt},
        {"31", "4", "2000", std::nullopt},
        {"1", "1", "67336", std::nullopt},    // as a 16-bit value it would be 1800
        {"65537", "1", "2000", std::nullopt}, // as a 16-bit value it would be 1
        {"1", "65537", "2000", std::nullopt},
        {"1", "1", "1799", std::nullopt},
        {"1", "1", "2801", std::nullopt},
        {"+5", "6", "1992", std::nullopt}, // a signed day reads as 0
        {"5", "+6", "1992", std::nullopt},
        {"-1", "1", "2000", std::nullopt},
        {"", "5", "1992", std::nullopt},
        {"5", "", "1992", std::nullopt},
        {"", "", "", std::nullopt},
        {"1", "13", "2000", std::nullopt},
        // A year that is no number at all is refused, not taken as 2000.
        {"5", "5", "", std::nullopt},
        {"5", "5", "2027abc", std::nullopt},
        {"5", "5", "-0", std::nullopt},
        {"1", "1", "-5", std::nullopt},
        {"5", "5", "+2027", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DayFromDateFields(c.day, c.month, c.year, clock), c.expected)
            << c.day << "/" << c.month << "/" << c.year;
    }
}

TEST(DateFields, TwoDigitYearsFollowTheClock) {
    FixedClock clock(Date{1992, 6, 1});
    EXPECT_EQ(DayFromDateFields("5", "5", "92", clock), DayNumberOf(1992, 5, 5));
    clock.set(Date{2101, 1, 1});
    EXPECT_EQ(DayFromDateFields("5", "5", "92", clock), DayNumberOf(2192, 5, 5));
}

} // namespace
} // namespace wavelon
