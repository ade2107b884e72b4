// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/clock.h"
#include "model/view_choices.h"

#include <gtest/gtest.h>

namespace wavelon {
namespace {

TEST(ViewChoices, ScrollingThePeriodStaysWithin7And90Days) {
    const struct {
        int16_t working;
        uint16_t code;
        int32_t thumb;
        int16_t expected;
    } cases[] = {
        {31, 0, 0, 30},      // line left
        {31, 1, 0, 32},      // line right
        {31, 2, 0, 21},      // page left
        {31, 3, 0, 41},      // page right
        {85, 3, 0, 90},      // page right stops at 90
        {7, 0, 0, 7},        // line left stays at 7
        {12, 2, 0, 7},       // page left stops at 7
        {31, 5, 50, 50},     // dragging the thumb
        {50, 4, 50, 50},     // releasing it
        {31, 4, 90, 90},     // releasing it elsewhere
        {31, 5, 3, 7},       // a thumb outside the range is held to it
        {31, 5, 200, 90},    // ...on either side
        {31, 6, 0, 31},      // top: codes past the thumb's change nothing
        {31, 7, 0, 31},      // bottom
        {31, 8, 0, 31},      // end of scrolling
        {31, 0xFF00, 0, 31}, // a code of the chart's own
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PeriodAfterScroll(c.working, static_cast<ScrollCode>(c.code), c.thumb),
                  c.expected)
            << c.working << " with code " << c.code << ", thumb " << c.thumb;
    }
}

TEST(ViewChoices, PeriodLabelNamesTheDays) {
    EXPECT_EQ(PeriodLabel(31), "31 days");
    EXPECT_EQ(PeriodLabel(7), "7 days");
    EXPECT_EQ(PeriodLabel(90), "90 days");
}

TEST(ViewChoices, BeforeBirthTextNamesThePerson) {
    EXPECT_EQ(BeforeBirthText("Alpha Beta"), "You have specified a date before Alpha Beta's date "
                                             "of birth. Please choose a later date.");
}

TEST(ViewChoices, ChangeMaskNamesOnlyTheChangedKeys) {
    Settings settings;
    settings.NumCycles = 4;
    settings.DisplayLegend = true;
    settings.ColourDisplay = true;
    settings.DaysInView = 31;
    const struct {
        ViewChoices choices;
        uint16_t mask;
    } cases[] = {
        {{4, true, true, 31}, 0},     {{3, true, true, 31}, 0x40}, {{4, false, true, 31}, 0x10},
        {{4, true, false, 31}, 0x20}, {{4, true, true, 90}, 0x04}, {{3, false, false, 7}, 0x74},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ViewChangeMask(settings, c.choices), c.mask) << std::hex << c.mask;
        Settings applied = settings;
        ApplyViewChoices(applied, c.choices);
        EXPECT_EQ(ViewChangeMask(applied, c.choices), 0) << std::hex << c.mask;
        EXPECT_EQ(applied.NumCycles, c.choices.numCycles);
        EXPECT_EQ(applied.DaysInView, c.choices.daysInView);
    }
}

} // namespace
} // namespace wavelon
