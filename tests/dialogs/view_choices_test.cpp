#include "dialogs/view_choices.h"
#include "model/clock.h"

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

TEST(ViewChoices, FieldNumbersAreWholeDecimalsOfTheFirst8Characters) {
    const struct {
        const char* text;
        int32_t expected;
    } cases[] = {
        {"12", 12},
        {"  12", 12},
        {"\t3", 3},
        {"0", 0},
        {"", 0},
        {"   ", 0},
        {"12 ", 0},
        {"12a", 0},
        {"1 2", 0},
        {"abc", 0},
        {"-5", -5},
        {"-", 0},
        {"+5", 0},
        {"--5", 0},
        {"00000007", 7},
        {"99999999", 99999999},
        {"123456789", 12345678}, // the ninth character is not read
        {"1234567x9", 0},
        {"1234567 x", 0}, // a blank inside the first 8 characters follows the number
        {"12345678x", 12345678},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadFieldNumber(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(ViewChoices, GoToDayChecksTheDate) {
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
        {"1", "1", "0", DayNumberOf(2000, 1, 1)},
        {"29", "2", "1900", std::nullopt},
        {"31", "4", "2000", std::nullopt},
        {"1", "1", "67336", std::nullopt},    // as a 16-bit value it would be 1800
        {"65537", "1", "2000", std::nullopt}, // as a 16-bit value it would be 1
        {"1", "65537", "2000", std::nullopt},
        {"1", "1", "1799", std::nullopt},
        {"1", "1", "2801", std::nullopt},
        {"1", "1", "-5", std::nullopt}, // negative years are not completed
        {"-1", "1", "2000", std::nullopt},
        {"", "5", "1992", std::nullopt},
        {"5", "", "1992", std::nullopt},
        {"", "", "", std::nullopt},
        {"1", "13", "2000", std::nullopt},
        // A year field that reads as 0 is the first year of the century.
        {"5", "5", "", DayNumberOf(2000, 5, 5)},
        {"5", "5", "1992x", DayNumberOf(2000, 5, 5)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GoToDay(c.day, c.month, c.year, clock), c.expected)
            << c.day << "/" << c.month << "/" << c.year;
    }
}

TEST(ViewChoices, TwoDigitYearsFollowTheClock) {
    FixedClock clock(Date{1992, 6, 1});
    EXPECT_EQ(GoToDay("5", "5", "92", clock), DayNumberOf(1992, 5, 5));
    clock.set(Date{2101, 1, 1});
    EXPECT_EQ(GoToDay("5", "5", "92", clock), DayNumberOf(2192, 5, 5));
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
