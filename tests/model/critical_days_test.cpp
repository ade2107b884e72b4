// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/critical_days.h"
#include "model/iso_date.h"

#include <gtest/gtest.h>
#include <map>

namespace wavelon {
namespace {

DayNumber Day(const char* iso) {
    const IsoDateReading reading = ReadIsoDate(iso);
    EXPECT_TRUE(reading.day) << iso;
    return reading.day.value_or(0);
}

// The critical days straight from the cycles' definition: each period has
// one on its first day and one on the day that lies half its length (rounded
// down) after it. Walking the periods forward from the birth needs no
// classification of single days.
std::map<DayNumber, uint8_t> CriticalDaysByPeriods(DayNumber birthDay, DayNumber first,
                                                   DayNumber last) {
    std::map<DayNumber, uint8_t> days;
    for (int k = 0; k < CycleCount; ++k) {
        const int32_t c = CycleLengths[static_cast<size_t>(k)];
        for (DayNumber start = birthDay; start <= last; start += c) {
            for (const DayNumber day : {start, start + c / 2}) {
                if (day >= first && day <= last) {
                    days[day] = static_cast<uint8_t>(days[day] | (1U << k));
                }
            }
        }
    }
    return days;
}

struct RangeCase {
    const char* birth;
    const char* first;
    const char* last;
};

TEST(CriticalDays, AgreeWithTheCyclePeriods) {
    const RangeCase cases[] = {
        {"1990-05-01", "2026-12-01", "2027-01-31"}, // across 31 December
        {"2000-02-29", "2000-02-29", "2000-06-30"}, // a leap-day birth, from the birth on
        {"1988-02-29", "2025-12-20", "2026-01-10"}, // a leap-day birth across the year's end
        {"1800-01-01", "1800-01-01", "1810-12-31"}, // the first day one may enter
        {"2026-12-31", "2026-12-31", "2027-01-05"}, // born on 31 December
        {"1970-07-15", "2800-11-15", "2800-12-31"}, // up to the last day one may enter
    };
    for (const RangeCase& c : cases) {
        const DayNumber birth = Day(c.birth);
        const std::vector<CriticalDay> found = CriticalDaysIn(birth, Day(c.first), Day(c.last));
        const std::map<DayNumber, uint8_t> expected =
            CriticalDaysByPeriods(birth, Day(c.first), Day(c.last));
        ASSERT_EQ(found.size(), expected.size()) << c.birth << " " << c.first;
        auto next = expected.begin();
        for (const CriticalDay& day : found) {
            EXPECT_EQ(IsoDate(day.day), IsoDate(next->first)) << c.birth;
            EXPECT_EQ(day.cycles, next->second) << c.birth << " on " << IsoDate(day.day);
            ++next;
        }
    }
}

TEST(CriticalDays, BirthDayHasAllFourAndMarksMultiple) {
    const DayNumber birth = Day("2000-02-29");
    const std::vector<CriticalDay> days = CriticalDaysIn(birth, birth, birth + 11);
    ASSERT_EQ(days.size(), 2u);
    EXPECT_EQ(days[0], (CriticalDay{birth, 0x0F}));
    EXPECT_TRUE(days[0].multiple());
    EXPECT_EQ(CriticalCycleNames(days[0]), "Physical, Emotional, Intellectual, Intuitional");
    EXPECT_EQ(days[1], (CriticalDay{birth + 11, 0x01})); // Physical only
    EXPECT_FALSE(days[1].multiple());
    EXPECT_EQ(CriticalCycleNames(days[1]), "Physical");
}

TEST(CriticalDays, NoneBeforeTheBirth) {
    const DayNumber birth = Day("2026-12-20");
    // 23 and 28 days before the birth CycleStates says Critical; the list
    // still starts at the birth, as the chart does.
    const std::vector<CriticalDay> days = CriticalDaysIn(birth, birth - 60, birth + 5);
    ASSERT_FALSE(days.empty());
    EXPECT_EQ(days.front().day, birth);
    EXPECT_TRUE(CriticalDaysIn(birth, birth - 60, birth - 1).empty());
}

TEST(CriticalDays, ThreeCyclesLeaveOutTheIntuitional) {
    const DayNumber birth = Day("1990-05-01");
    // 19 days after the birth only the Intuitional cycle is critical.
    EXPECT_EQ(CriticalDaysIn(birth, birth + 19, birth + 19, 4).size(), 1u);
    EXPECT_TRUE(CriticalDaysIn(birth, birth + 19, birth + 19, 3).empty());
    const std::vector<CriticalDay> birthDay = CriticalDaysIn(birth, birth, birth, 3);
    ASSERT_EQ(birthDay.size(), 1u);
    EXPECT_EQ(birthDay[0].cycles, 0x07);
}

TEST(IsoDate, ReadsAndWritesTheDatesOneMayEnter) {
    struct Case {
        const char* text;
        IsoDateError error;
    };
    const Case cases[] = {
        {"1800-01-01", IsoDateError::None},
        {"2800-12-31", IsoDateError::None},
        {"2000-02-29", IsoDateError::None},
        {"1900-02-29", IsoDateError::Day},
        {"2001-04-31", IsoDateError::Day},
        {"2001-04-00", IsoDateError::Day},
        {"1799-12-31", IsoDateError::Year},
        {"2801-01-01", IsoDateError::Year},
        {"0099-01-01", IsoDateError::Year},
        {"2001-13-01", IsoDateError::Month},
        {"2001-00-10", IsoDateError::Month},
        {"2001-1-10", IsoDateError::Form},
        {"20010110", IsoDateError::Form},
        {"2001-01-10x", IsoDateError::Form},
        {"", IsoDateError::Form},
        {"+001-01-10", IsoDateError::Form},
    };
    for (const Case& c : cases) {
        const IsoDateReading reading = ReadIsoDate(c.text);
        EXPECT_EQ(reading.error, c.error) << c.text;
        EXPECT_EQ(reading.day.has_value(), c.error == IsoDateError::None) << c.text;
        if (reading.day) {
            EXPECT_EQ(IsoDate(*reading.day), c.text);
        }
    }
    EXPECT_EQ(ReadIsoDate("1800-01-01").day, FirstEnterableDay);
    EXPECT_EQ(ReadIsoDate("2800-12-31").day, LastEnterableDay);
}

} // namespace
} // namespace wavelon
