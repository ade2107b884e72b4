// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/calendar.h"
#include "model/clock.h"
#include "model/typed_date.h"
#include "support/fixed_clock.h"

#include <gtest/gtest.h>

namespace wavelon {
namespace {

// Checks the conversion between dates and day numbers, the weekdays, the year estimate, the name
// tables and the validation of typed dates. Day 1 is 1 January of year 1, and the numbers run on
// without gaps, so weekdays follow from the number alone. Validation can also change its input: a
// short year is completed from the century of the clock passed in, which is why fixed clocks are
// used.
struct KnownDay {
    uint16_t year, month, day;
    DayNumber number;
    int16_t weekday;
};

TEST(Calendar, KnownDaysHaveTheirNumbersAndWeekdays) {
    // Each weekday equals the day number mod 7 with Sunday as 0; 730179, for example, leaves 2, a
    // Tuesday.
    const KnownDay days[] = {
        {1, 1, 1, 1, 1},            // Monday
        {1800, 1, 1, 657072, 3},    // Wednesday
        {1900, 1, 1, 693596, 1},    // Monday
        {2000, 1, 1, 730120, 6},    // Saturday
        {2000, 2, 29, 730179, 2},   // Tuesday
        {2800, 12, 31, 1022679, 0}, // Sunday
        {9999, 12, 31, 3652059, 5}, // Friday
    };
    for (const auto& d : days) {
        SCOPED_TRACE(testing::Message() << d.year << "-" << d.month << "-" << d.day);
        EXPECT_EQ(DayNumberOf(d.year, d.month, d.day), d.number);
        EXPECT_EQ(WeekdayOf(d.number), d.weekday);
        EXPECT_EQ(DateOf(d.number), (Date{d.year, d.month, d.day}));
    }
}

TEST(Calendar, DaysPastTheEndOfAMonthCountOn) {
    // DayNumberOf does not reject such days: 1900 has no 29 February, so it becomes 1 March, and
    // day 0 is the last day of the month before.
    EXPECT_EQ(DayNumberOf(1900, 2, 29), DayNumberOf(1900, 3, 1));
    EXPECT_EQ(DayNumberOf(2000, 4, 31), DayNumberOf(2000, 5, 1));
    EXPECT_EQ(DayNumberOf(2000, 3, 0), DayNumberOf(2000, 2, 29));
    EXPECT_EQ(DateOf(730179 + 1), (Date{2000, 3, 1}));
}

TEST(Calendar, EveryDateOfYearsOneTo9999RoundTrips) {
    // Goes up by one per day across month and year ends, so a skipped or doubled number fails at
    // the first date it affects.
    DayNumber expected = 1;
    for (uint16_t year = 1; year <= 9999; ++year) {
        for (uint16_t month = 1; month <= 12; ++month) {
            const int length = MonthLengths[month] + (month == 2 && LeapYear(year) ? 1 : 0);
            for (uint16_t day = 1; day <= length; ++day, ++expected) {
                const DayNumber number = DayNumberOf(year, month, day);
                ASSERT_EQ(number, expected) << year << "-" << month << "-" << day;
                ASSERT_EQ(DateOf(number), (Date{year, month, day})) << number;
            }
        }
    }
}

// The year estimate overshoots by one from early July to the end of each year.
TEST(Calendar, YearEstimateOvershootsOnlyInTheSecondHalfOfTheYear) {
    struct FirstOvershoot {
        uint16_t year, month, day;
    };
    const FirstOvershoot cases[] = {{1800, 7, 2}, {1900, 7, 3}, {1992, 7, 2}, {2000, 7, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        // The first day on which the estimate is one too high; the day before must still give the
        // right year.
        const DayNumber first = DayNumberOf(c.year, c.month, c.day);
        EXPECT_EQ(EstimatedYearOf(first - 1), c.year);
        EXPECT_EQ(EstimatedYearOf(first), c.year + 1);
        EXPECT_EQ(EstimatedYearOf(DayNumberOf(c.year, 12, 31)), c.year + 1);
    }
    // The exact day of the turn varies by year, so this range only requires it to fall after 30
    // June and no later than 4 July.
    for (uint16_t year = 1800; year <= 2800; ++year) {
        ASSERT_EQ(EstimatedYearOf(DayNumberOf(year, 6, 30)), year) << year;
        ASSERT_EQ(EstimatedYearOf(DayNumberOf(year, 7, 4)), year + 1) << year;
    }
}

TEST(Calendar, NameTables) {
    // Months count from 1 as in Date, while day names start at 0 with Sunday to match WeekdayOf.
    EXPECT_EQ(MonthNames[1], "January");
    EXPECT_EQ(MonthNames[9], "September");
    EXPECT_EQ(MonthNames[12], "December");
    EXPECT_EQ(DayNames[0], "Sunday");
    EXPECT_EQ(DayNames[3], "Wednesday");
    EXPECT_EQ(DayNames[6], "Saturday");
}

// The fields have 32 bits so that cases can hold values too large for a 16-bit date.
struct DateCase {
    uint32_t year, month, day;
    bool valid;
    uint32_t yearAfter;
};

class ValidDateTest : public testing::TestWithParam<DateCase> {};

TEST_P(ValidDateTest, AnswersAndCompletesTheYear) {
    const FixedClock clock(Date{2026, 12, 20});
    const DateCase c = GetParam();
    // ValidDate takes the year by reference and may replace it, so it gets a copy and the outcome
    // is compared with yearAfter.
    uint32_t year = c.year;
    EXPECT_EQ(ValidDate(year, c.month, c.day, clock), c.valid);
    EXPECT_EQ(year, c.yearAfter);
}

// Wraps modulo 2^32, so -5 becomes 4294967291, which must be rejected as out of range.
constexpr uint32_t Negative(int32_t n) {
    return static_cast<uint32_t>(n);
}

// The accepted years are 1800 to 2800. A short year is completed even if the date is invalid, as
// with 26-2-30, but 100 stays as it is. 67336 and 65537 would become 1800 and 1 if cut to 16 bits,
// and so pass wrongly.
INSTANTIATE_TEST_SUITE_P(
    Cases, ValidDateTest,
    testing::Values(DateCase{1900, 2, 29, false, 1900}, DateCase{2000, 2, 29, true, 2000},
                    DateCase{2004, 2, 29, true, 2004}, DateCase{2000, 4, 31, false, 2000},
                    DateCase{2400, 2, 30, false, 2400}, DateCase{2800, 12, 31, true, 2800},
                    DateCase{1800, 1, 1, true, 1800}, DateCase{1799, 12, 31, false, 1799},
                    DateCase{2801, 1, 1, false, 2801}, DateCase{2000, 0, 1, false, 2000},
                    DateCase{2000, 13, 1, false, 2000}, DateCase{2000, 1, 0, false, 2000},
                    // two-digit years land in the current century, whatever follows
                    DateCase{45, 3, 1, true, 2045}, DateCase{92, 5, 5, true, 2092},
                    DateCase{0, 1, 1, true, 2000}, DateCase{26, 2, 30, false, 2026},
                    DateCase{100, 1, 1, false, 100}, DateCase{1799, 6, 1, false, 1799},
                    DateCase{Negative(-5), 1, 1, false, Negative(-5)},
                    DateCase{2000, Negative(-1), 1, false, 2000},
                    DateCase{2000, 1, Negative(-1), false, 2000},
                    DateCase{67336, 1, 1, false, 67336}, DateCase{2000, 1, 65537, false, 2000}));

TEST(Calendar, ShortYearFollowsTheClocksCentury) {
    // The same 92 gives 2092 in the cases above, where the clock stands in 2026.
    uint32_t year = 92;
    EXPECT_TRUE(ValidDate(year, 1, 1, FixedClock(Date{1992, 6, 1})));
    EXPECT_EQ(year, 1992u);
}

} // namespace
} // namespace wavelon
