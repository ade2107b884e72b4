// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/chart_accessible_text.h"

#include <gtest/gtest.h>

namespace wavelon {
namespace {

const DayNumber Birth = DayNumberOf(1992, 6, 15); // a Monday

struct TextCase {
    DayNumber day;
    int cycles;
    const char* expected;
};

// On the birth day every cycle starts (critical); the day after, all rise.
// Fourteen days on, the 23-day cycle is past its half (11), the 28-day one at
// it, the 33- and 38-day ones before theirs.
const TextCase TextCases[] = {
    {Birth, 4,
     "Monday 15 June 1992: Physical critical, Emotional critical, Intellectual critical, "
     "Intuitional critical"},
    {Birth + 1, 4,
     "Tuesday 16 June 1992: Physical positive, Emotional positive, Intellectual positive, "
     "Intuitional positive"},
    {Birth + 14, 4,
     "Monday 29 June 1992: Physical negative, Emotional critical, Intellectual positive, "
     "Intuitional positive"},
    {Birth + 14, 3,
     "Monday 29 June 1992: Physical negative, Emotional critical, Intellectual positive"},
    {Birth - 1, 4,
     "Sunday 14 June 1992: Physical positive, Emotional positive, Intellectual positive, "
     "Intuitional positive"},
};

TEST(SelectedDayText, SaysTheDayAndTheStatesOfTheCyclesShown) {
    for (const TextCase& c : TextCases) {
        EXPECT_EQ(SelectedDayText(c.day, PersonRecord{"Ann", Birth}, c.cycles), c.expected)
            << c.day - Birth;
    }
}

TEST(SelectedDayText, IsEmptyWhileNoOneIsChosen) {
    EXPECT_EQ(SelectedDayText(Birth, PersonRecord{"Ann", -1}, 4), "");
}

} // namespace
} // namespace wavelon
