// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/clock.h"
#include "model/navigation.h"
#include "support/fixed_clock.h"

#include <gtest/gtest.h>
#include <limits>
#include <ostream>

namespace wavelon {

// Checks how steps, clicks, jumps and changes of person move a chart's selected day and first
// visible day. The functions under test change a ChartViewState in place and return a
// NavigationEffects telling the caller what to repaint, scroll or show, so the tests compare both.
// Tables of cases share the dates and the ViewOf and StepEffects builders below, and a fixed clock
// stands in for today. PrintTo lets a failed comparison of effects print readable fields; it sits
// outside the unnamed namespace, since GoogleTest finds it by argument lookup in the namespace of
// NavigationEffects.
void PrintTo(const NavigationEffects& e, std::ostream* os) {
    *os << "{chart " << e.invalidateChart << ", client " << e.invalidateClient << ", position "
        << (e.scrollPosition ? std::to_string(*e.scrollPosition) : "none") << ", redraw "
        << e.redrawScrollBar << ", show " << e.showInterpretation << ", close "
        << e.closeInterpretation << ", caption " << (e.caption ? *e.caption : "none") << "}";
}

namespace {

// Day 1 is 1 January of year 1, so this is 2800 * 365 + 700 - 28 + 7 = 1022679, the leap days
// being counted by the Gregorian rule. Steps stop here unless the birth day is later still.
constexpr DayNumber Latest = 1022679; // 31 December 2800
constexpr DayNumber MaxDay = std::numeric_limits<DayNumber>::max();
constexpr DayNumber MinDay = std::numeric_limits<DayNumber>::min();
// The year steps are tried from this day and from the day after it. Both lie so far past Latest
// that either direction ends on Latest.
constexpr DayNumber LastDatedDay = 5368526;

// Must name the same day as Today below: the clock is given this one, and the expected results of
// Top use the other.
const Date TodayDate{2024, 6, 15};
const DayNumber Today = DayNumberOf(2024, 6, 15);
const DayNumber Birth = DayNumberOf(1990, 1, 1);
// Later than Today, so that going to today or loading this person has to stop at the birth day
// instead.
const DayNumber LaterBirth = DayNumberOf(2030, 5, 5);
// Neither 1999 nor 2001 has a 29 February, so a year step either way has to settle on another day,
// here 1 March.
const DayNumber LeapDay2000 = DayNumberOf(2000, 2, 29);
const DayNumber Mid = DayNumberOf(2010, 3, 10);

// Builds the effects of a scroll or a jump. The caption, the repaint of the whole client and the
// closing of the interpretation keep their defaults, so comparing for equality also checks that a
// step asks for none of them.
NavigationEffects StepEffects(int32_t position, bool redraw, bool step, bool show) {
    NavigationEffects e;
    e.invalidateChart = step;
    e.scrollPosition = position;
    e.redrawScrollBar = redraw;
    e.showInterpretation = show;
    return e;
}

// Sets the two days and leaves the rest at its defaults. Tests that click must also set DayWidth8
// and MonthRowHeight, from which a click finds its column and the rows it ignores.
ChartViewState ViewOf(DayNumber selected, DayNumber first) {
    ChartViewState view;
    view.SelectedDay = selected;
    view.FirstDay = first;
    return view;
}

// The cases fill this by position, so the order of the fields matters. Because expected values
// without defaults follow the inputs, a case has to spell out the thumb, current, daysInView and
// interpretationOpen even where it wants their defaults; just the last two flags can be left off.
struct ScrollCase {
    const char* name;
    DayNumber birth, selected, first;
    std::optional<ScrollCode> code; // from the scroll bar or a navigation key
    // Used by ThumbTrack as a distance: 1000 with the bar at 900 moves 100 days forward, from
    // Birth + 907 to Birth + 1007. ThumbPosition carries them too, but moves nothing.
    int32_t thumb = 0, current = 0;
    int16_t daysInView = 31;
    bool interpretationOpen = false;
    DayNumber expectedSelected, expectedFirst;
    // Days from the birth to the first visible day, not to the selected one, and at most 29200.
    int32_t expectedPosition;
    // False for codes that leave the selection alone. A step held back by a limit still counts as
    // one, so it keeps true and expects a repaint although no day changed.
    bool step = true, redraw = true;
};

std::optional<ScrollCode> Code(ScrollCode code) {
    return code;
}
// Turns a bare number into a code, so that a value such as 0x1234 can reach HandleScroll, where it
// must set the scroll bar and move nothing.
std::optional<ScrollCode> RawCode(uint16_t code) {
    return static_cast<ScrollCode>(code);
}

TEST(Navigation, ScrollCodesAndKeysMoveTheSelectionAndTheView) {
    // More than 29200 days before the days used with it, which brings the cap on the position into
    // play while the view itself moves on.
    const DayNumber farBirth = DayNumberOf(1800, 1, 1);
    // The view is placed a quarter of its width before the selected day, in whole days: 31 / 4 =
    // 7, 90 / 4 = 22 and 7 / 4 = 1. It never starts before the birth. PageUp from Birth + 10 would
    // reach Birth - 21, so the selection stops at Birth and the view starts there too. Bottom does
    // not realign: a view that began 3 days before the selection keeps doing so.
    const ScrollCase cases[] = {
        {"right arrow", Birth, Mid, Mid - 7, Code(ScrollCode::LineDown), 0, 0, 31, false, Mid + 1,
         Mid - 6, Mid - 6 - Birth},
        {"left arrow", Birth, Mid, Mid - 7, Code(ScrollCode::LineUp), 0, 0, 31, false, Mid - 1,
         Mid - 8, Mid - 8 - Birth},
        {"up arrow, 31 days", Birth, Mid, Mid - 7, Code(ScrollCode::PageUp), 0, 0, 31, false,
         Mid - 31, Mid - 38, Mid - 38 - Birth},
        {"down arrow, 31 days", Birth, Mid, Mid - 7, Code(ScrollCode::PageDown), 0, 0, 31, false,
         Mid + 31, Mid + 24, Mid + 24 - Birth},
        {"down arrow, 90 days", Birth, Mid, Mid - 22, Code(ScrollCode::PageDown), 0, 0, 90, false,
         Mid + 90, Mid + 68, Mid + 68 - Birth},
        {"line down, 7 days", Birth, Mid, Mid - 1, Code(ScrollCode::LineDown), 0, 0, 7, false,
         Mid + 1, Mid, Mid - Birth},
        {"bar page up", Birth, Mid, Mid - 7, Code(ScrollCode::PageUp), 0, 0, 31, false, Mid - 31,
         Mid - 38, Mid - 38 - Birth},

        // The birth day holds the selection back, and the chart still repaints.
        {"left arrow on the birth day", Birth, Birth, Birth, Code(ScrollCode::LineUp), 0, 0, 31,
         false, Birth, Birth, 0},
        {"up arrow on the birth day", Birth, Birth, Birth, Code(ScrollCode::PageUp), 0, 0, 31,
         false, Birth, Birth, 0},
        {"page up on the birth day", Birth, Birth, Birth, Code(ScrollCode::YearBack), 0, 0, 31,
         false, Birth, Birth, 0},
        {"up arrow near the birth day", Birth, Birth + 10, Birth + 3, Code(ScrollCode::PageUp), 0,
         0, 31, false, Birth, Birth, 0},
        {"page up into the year before the birth", Birth, DayNumberOf(1990, 3, 15), Birth + 66,
         Code(ScrollCode::YearBack), 0, 0, 31, false, Birth, Birth, 0},
        {"view starts at the birth", Birth, Birth + 9, Birth + 2, Code(ScrollCode::LineUp), 0, 0,
         31, false, Birth + 8, Birth + 1, 1},

        // 31 December 2800 holds it forward; the view runs on past it.
        {"right arrow on the last day", Birth, Latest, Latest - 7, Code(ScrollCode::LineDown), 0, 0,
         31, false, Latest, Latest - 7, 29200},
        {"down arrow on the last day", Birth, Latest, Latest - 7, Code(ScrollCode::PageDown), 0, 0,
         31, false, Latest, Latest - 7, 29200},
        {"page down on the last day", Birth, Latest, Latest - 7, Code(ScrollCode::YearForward), 0,
         0, 31, false, Latest, Latest - 7, 29200},
        {"page down from 1 January 2800", Birth, DayNumberOf(2800, 1, 1),
         DayNumberOf(2800, 1, 1) - 7, Code(ScrollCode::YearForward), 0, 0, 31, false, Latest,
         Latest - 7, 29200},
        {"page down from 29 February 2800", Birth, DayNumberOf(2800, 2, 29),
         DayNumberOf(2800, 2, 29) - 7, Code(ScrollCode::YearForward), 0, 0, 31, false, Latest,
         Latest - 7, 29200},
        {"page down from 31 December 2799", Birth, DayNumberOf(2799, 12, 31),
         DayNumberOf(2799, 12, 31) - 7, Code(ScrollCode::YearForward), 0, 0, 31, false, Latest,
         Latest - 7, 29200},

        // A year step from 29 February counts on into March.
        {"page up on 29 February 2000", Birth, LeapDay2000, LeapDay2000 - 7,
         Code(ScrollCode::YearBack), 0, 0, 31, false, DayNumberOf(1999, 3, 1),
         DayNumberOf(1999, 3, 1) - 7, DayNumberOf(1999, 3, 1) - 7 - Birth},
        {"page down on 29 February 2000", Birth, LeapDay2000, LeapDay2000 - 7,
         Code(ScrollCode::YearForward), 0, 0, 31, false, DayNumberOf(2001, 3, 1),
         DayNumberOf(2001, 3, 1) - 7, DayNumberOf(2001, 3, 1) - 7 - Birth},
        {"page up on 31 December", Birth, DayNumberOf(2010, 12, 31), DayNumberOf(2010, 12, 24),
         Code(ScrollCode::YearBack), 0, 0, 31, false, DayNumberOf(2009, 12, 31),
         DayNumberOf(2009, 12, 24), DayNumberOf(2009, 12, 24) - Birth},

        // Home is today wherever the view was, or the birth of someone born later.
        {"home", Birth, LeapDay2000, LeapDay2000 - 7, Code(ScrollCode::Top), 0, 0, 31, false, Today,
         Today - 7, Today - 7 - Birth},
        {"home, 90 days", Birth, Latest, Latest - 22, Code(ScrollCode::Top), 0, 0, 90, false, Today,
         Today - 22, Today - 22 - Birth},
        {"home for a person born later", LaterBirth, LaterBirth + 50, LaterBirth + 43,
         Code(ScrollCode::Top), 0, 0, 31, false, LaterBirth, LaterBirth, 0},

        // No step: the scroll bar is only set again.
        {"end", Birth, Mid, Mid - 3, Code(ScrollCode::Bottom), 0, 0, 31, false, Mid, Mid - 3,
         Mid - 3 - Birth, false},
        {"thumb released", Birth, Mid, Mid - 7, Code(ScrollCode::ThumbPosition), 500, 400, 31,
         false, Mid, Mid - 7, Mid - 7 - Birth, false},
        {"end of scrolling", Birth, Mid, Mid - 7, Code(ScrollCode::EndScroll), 0, 0, 31, false, Mid,
         Mid - 7, Mid - 7 - Birth, false},
        {"unknown code", Birth, Mid, Mid - 7, RawCode(0x1234), 0, 0, 31, false, Mid, Mid - 7,
         Mid - 7 - Birth, false},
        {"end with the interpretation open", Birth, Mid, Mid - 7, Code(ScrollCode::Bottom), 0, 0,
         31, true, Mid, Mid - 7, Mid - 7 - Birth, false},

        // Dragging the thumb moves by its distance from the bar's position and
        // leaves the bar alone.
        {"thumb forward", Birth, Birth + 907, Birth + 900, Code(ScrollCode::ThumbTrack), 1000, 900,
         31, false, Birth + 1007, Birth + 1000, 1000, true, false},
        {"thumb back", Birth, Birth + 507, Birth + 500, Code(ScrollCode::ThumbTrack), 100, 500, 31,
         false, Birth + 107, Birth + 100, 100, true, false},
        {"thumb back to the birth", Birth, Birth + 507, Birth + 500, Code(ScrollCode::ThumbTrack),
         0, 900, 31, false, Birth, Birth, 0, true, false},
        {"thumb past 29200", farBirth, farBirth + 29507, farBirth + 29500,
         Code(ScrollCode::ThumbTrack), 29300, 29200, 31, false, farBirth + 29607, farBirth + 29600,
         29200, true, false},
        {"thumb at the end of the range", farBirth, Latest - 10, Latest - 17,
         Code(ScrollCode::ThumbTrack), 32485, 29200, 31, false, Latest, Latest - 7, 29200, true,
         false},

        // An open interpretation follows every step.
        {"step with the interpretation open", Birth, Mid, Mid - 7, Code(ScrollCode::LineDown), 0, 0,
         31, true, Mid + 1, Mid - 6, Mid - 6 - Birth},
        {"held step with the interpretation open", Birth, Birth, Birth, Code(ScrollCode::LineUp), 0,
         0, 31, true, Birth, Birth, 0},

        {"position capped at 80 years", farBirth, Today, Today - 7, Code(ScrollCode::LineDown), 0,
         0, 31, false, Today + 1, Today - 6, 29200},
    };
    const FixedClock clock(TodayDate);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Reading an empty optional is undefined behaviour, so a case without a code ends the test
        // here, before the code is used.
        ASSERT_TRUE(c.code.has_value());
        const PersonRecord person{"Alpha", c.birth};
        // HandleScroll writes its result into the view, so each case starts from its own.
        ChartViewState view = ViewOf(c.selected, c.first);
        const NavigationContext context{c.daysInView, &person, c.interpretationOpen};
        const NavigationEffects effects =
            HandleScroll(view, ScrollRequest{*c.code, c.thumb, c.current}, context, clock);
        EXPECT_EQ(view.SelectedDay, c.expectedSelected);
        EXPECT_EQ(view.FirstDay, c.expectedFirst);
        // An open interpretation is shown again after a step, even one held at the birth day, but
        // not after a code that makes no step, such as Bottom.
        EXPECT_EQ(effects, StepEffects(c.expectedPosition, c.redraw, c.step,
                                       c.step && c.interpretationOpen));
    }
}

// A birth day from an edited settings file can be anything; no step may
// overflow, and the year steps must not ask the calendar for days it cannot name.
TEST(Navigation, StepsStayInRangeWhateverTheBirthDay) {
    // These cases all run with 31 days in view and the interpretation closed, leaving room for the
    // extremes of the birth day, the selected day and the thumb.
    struct Case {
        const char* name;
        DayNumber birth, selected;
        ScrollCode code;
        int32_t thumb, current;
        DayNumber expectedSelected, expectedFirst;
        int32_t expectedPosition;
    };
    // A birth day later than Latest wins over it, so MaxDay stays selected and must not become
    // MaxDay + 1. Where there is no earlier calendar year to name, a year back is 365 days: day 1
    // goes to -364, with the view at -371. The year step comes before the limit: 3 January 2801
    // goes back to 3 January 2800, whereas limiting first would have started from 31 December
    // 2800. With MinDay as the birth, the distance to the view does not fit a DayNumber, yet the
    // position must come out as 29200.
    const Case cases[] = {
        {"latest birth, forward", MaxDay, MaxDay, ScrollCode::LineDown, 0, 0, MaxDay, MaxDay, 0},
        {"latest birth, page down", MaxDay, MaxDay, ScrollCode::PageDown, 0, 0, MaxDay, MaxDay, 0},
        {"latest birth, year on", MaxDay, MaxDay, ScrollCode::YearForward, 0, 0, MaxDay, MaxDay, 0},
        {"latest birth, year back", MaxDay, MaxDay, ScrollCode::YearBack, 0, 0, MaxDay, MaxDay, 0},
        {"latest birth, thumb", MaxDay, MaxDay, ScrollCode::ThumbTrack, 32485, 0, MaxDay, MaxDay,
         0},
        {"latest birth, home", MaxDay, MaxDay, ScrollCode::Top, 0, 0, MaxDay, MaxDay, 0},
        {"birth past the calendar, year back", 6000000, 6000000, ScrollCode::YearBack, 0, 0,
         6000000, 6000000, 0},
        {"earliest birth, line down", MinDay, Today, ScrollCode::LineDown, 0, 0, Today + 1,
         Today - 6, 29200},
        {"earliest birth, thumb to the bottom", MinDay, MinDay + 5, ScrollCode::ThumbTrack, 0,
         32485, MinDay, MinDay, 0},
        {"earliest birth, line up at the bottom", MinDay, MinDay, ScrollCode::LineUp, 0, 0, MinDay,
         MinDay, 0},
        {"earliest birth, page up at the bottom", MinDay, MinDay + 3, ScrollCode::PageUp, 0, 0,
         MinDay, MinDay, 0},
        {"earliest birth, year back at the bottom", MinDay, MinDay + 3, ScrollCode::YearBack, 0, 0,
         MinDay, MinDay, 0},
        {"earliest birth, year back from day 1", MinDay, 1, ScrollCode::YearBack, 0, 0, 1 - 365,
         1 - 365 - 7, 29200},
        {"earliest birth, year back from 1 March of year 1", MinDay, DayNumberOf(1, 3, 1),
         ScrollCode::YearBack, 0, 0, DayNumberOf(1, 3, 1) - 365, DayNumberOf(1, 3, 1) - 372, 29200},
        {"earliest birth, year on from day 0", MinDay, 0, ScrollCode::YearForward, 0, 0, 365, 358,
         29200},
        {"birth 0, year back from 1 January of year 1", 0, 1, ScrollCode::YearBack, 0, 0, 0, 0, 0},
        {"birth 0, year back from 31 December of year 1", 0, 365, ScrollCode::YearBack, 0, 0, 0, 0,
         0},
        {"birth 0, year back from year 2", 0, DayNumberOf(2, 3, 1), ScrollCode::YearBack, 0, 0,
         DayNumberOf(1, 3, 1), DayNumberOf(1, 3, 1) - 7, DayNumberOf(1, 3, 1) - 7},
        {"birth 0, line up on it", 0, 0, ScrollCode::LineUp, 0, 0, 0, 0, 0},
        {"birth 0, year back on it", 0, 0, ScrollCode::YearBack, 0, 0, 0, 0, 0},
        {"birth 0, home", 0, 5, ScrollCode::Top, 0, 0, Today, Today - 7, 29200},
        // A click can select past 31 December 2800, even past the dated days.
        {"last dated day, year on", Birth, LastDatedDay, ScrollCode::YearForward, 0, 0, Latest,
         Latest - 7, 29200},
        {"last dated day, year back", Birth, LastDatedDay, ScrollCode::YearBack, 0, 0, Latest,
         Latest - 7, 29200},
        {"past the dated days, year back", Birth, LastDatedDay + 1, ScrollCode::YearBack, 0, 0,
         Latest, Latest - 7, 29200},
        {"past the dated days, year on", Birth, MaxDay, ScrollCode::YearForward, 0, 0, Latest,
         Latest - 7, 29200},
        {"past the last day, year back", Birth, DayNumberOf(2801, 1, 3), ScrollCode::YearBack, 0, 0,
         DayNumberOf(2800, 1, 3), DayNumberOf(2800, 1, 3) - 7, 29200},
        {"past the last day, line down", Birth, MaxDay, ScrollCode::LineDown, 0, 0, Latest,
         Latest - 7, 29200},
    };
    const FixedClock clock(TodayDate);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PersonRecord person{"Alpha", c.birth};
        const NavigationContext context{31, &person, false};
        // The view starts on the selected day itself, not a quarter before it, so the expected
        // first day has to come from the realignment within HandleScroll: for the step from Today
        // to Today + 1 it moves from Today to Today - 6.
        ChartViewState view = ViewOf(c.selected, c.selected);
        const NavigationEffects effects =
            HandleScroll(view, ScrollRequest{c.code, c.thumb, c.current}, context, clock);
        EXPECT_EQ(view.SelectedDay, c.expectedSelected);
        EXPECT_EQ(view.FirstDay, c.expectedFirst);
        // The other effects are left unchecked here; the table of scroll codes above compares them
        // in full.
        EXPECT_EQ(effects.scrollPosition, c.expectedPosition);
    }
}

TEST(Navigation, AlignViewPutsTheSelectionAQuarterInButNotBeforeTheBirth) {
    struct Case {
        DayNumber birth, selected;
        int16_t daysInView;
        DayNumber expectedFirst;
    };
    // The birth holds the view by a single day in one case: 90 days would start at Mid - 22, but a
    // birth at Mid - 21 moves the start there. With MinDay + 2 selected, taking 7 off directly
    // would leave the range of DayNumber, so the limit has to be applied without that overflow.
    const Case cases[] = {
        {Birth, Mid, 31, Mid - 7}, {Birth, Mid, 90, Mid - 22},       {Birth, Mid, 7, Mid - 1},
        {Birth, Mid, 30, Mid - 7}, {Mid - 5, Mid, 31, Mid - 5},      {Mid - 21, Mid, 90, Mid - 21},
        {Mid, Mid, 31, Mid},       {MinDay, MinDay + 2, 31, MinDay}, {MaxDay, MaxDay, 90, MaxDay},
    };
    for (const auto& c : cases) {
        const PersonRecord person{"Alpha", c.birth};
        // No case expects day 0 as the first day, so a match shows that AlignView wrote the field.
        ChartViewState view = ViewOf(c.selected, 0);
        AlignView(view, NavigationContext{c.daysInView, &person, false});
        EXPECT_EQ(view.FirstDay, c.expectedFirst) << c.selected << " " << c.daysInView;
        // AlignView moves the window around the selection and must not move the selection.
        EXPECT_EQ(view.SelectedDay, c.selected);
    }
}

TEST(Navigation, SetSelectedDayHoldsTheDayBetweenBirthAndTheLastDay) {
    const PersonRecord person{"Alpha", Birth};
    struct Case {
        DayNumber day;
        bool interpretationOpen;
        DayNumber expectedSelected;
    };
    // Both limits are included in the range: Latest stays as it is and Latest + 1 becomes Latest,
    // while Birth - 1 becomes Birth.
    const Case cases[] = {
        {Mid, false, Mid},      {Birth - 1, false, Birth},   {MinDay, true, Birth},
        {Latest, true, Latest}, {Latest + 1, false, Latest}, {MaxDay, false, Latest},
    };
    for (const auto& c : cases) {
        // Today is not the expected day of any case, so each one has to change the selection.
        ChartViewState view = ViewOf(Today, Today - 7);
        const NavigationEffects effects =
            SetSelectedDay(view, c.day, NavigationContext{31, &person, c.interpretationOpen});
        EXPECT_EQ(view.SelectedDay, c.expectedSelected) << c.day;
        // A selection at the birth gives a view that starts on the birth, since Birth - 7 would
        // lie before it.
        EXPECT_EQ(view.FirstDay, std::max(Birth, c.expectedSelected - 7)) << c.day;
        // No scroll position is expected: SetSelectedDay leaves the bar alone, so a caller that
        // wants it to follow has to set it. GoToDay, tested below, does report one.
        NavigationEffects expected;
        expected.invalidateChart = true;
        expected.showInterpretation = c.interpretationOpen;
        EXPECT_EQ(effects, expected) << c.day;
    }
}

// "Go to" moves the scroll bar with the view, and leaves an open
// interpretation to the View dialog, which refreshes it once at the end.
TEST(Navigation, GoToDaySelectsTheDayAndSetsTheScrollBar) {
    const PersonRecord alpha{"Alpha", Birth};
    struct Case {
        const char* name;
        // May be null for an empty list. GoToDay still moves the view then, unlike HandleScroll
        // and SelectDayAt, which do nothing without a person.
        const PersonRecord* person;
        DayNumber day;
        int16_t daysInView;
        bool interpretationOpen;
        DayNumber expectedSelected, expectedFirst;
        int32_t expectedPosition;
    };
    // Birth + 3 would put the start of the view at Birth - 4, so it is held at Birth and the
    // position is 0. Without a person no birth limits the view, which starts at Mid - 7 as usual.
    const Case cases[] = {
        {"a day long after the birth", &alpha, Mid, 31, false, Mid, Mid - 7, Mid - 7 - Birth},
        {"90 days", &alpha, Mid, 90, false, Mid, Mid - 22, Mid - 22 - Birth},
        {"interpretation open", &alpha, Mid, 31, true, Mid, Mid - 7, Mid - 7 - Birth},
        {"the birth day", &alpha, Birth, 31, false, Birth, Birth, 0},
        {"near the birth", &alpha, Birth + 3, 31, false, Birth + 3, Birth, 0},
        {"the last day", &alpha, Latest, 31, false, Latest, Latest - 7, 29200},
        // The scroll bar then counts from the day before any.
        {"empty list", nullptr, Mid, 31, true, Mid, Mid - 7, 29200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChartViewState view = ViewOf(Today, Today - 7);
        const NavigationEffects effects =
            GoToDay(view, c.day, NavigationContext{c.daysInView, c.person, c.interpretationOpen});
        EXPECT_EQ(view.SelectedDay, c.expectedSelected);
        EXPECT_EQ(view.FirstDay, c.expectedFirst);
        // The last argument is false even for the cases with an open interpretation, where a
        // scroll step would ask to show it.
        EXPECT_EQ(effects, StepEffects(c.expectedPosition, true, true, false));
    }
}

TEST(Navigation, InitialViewSelectsTodayAQuarterIn) {
    const FixedClock clock(TodayDate);
    // No person is passed in, so no birth day can hold this view; whoever loads a person
    // afterwards gets that limit from LoadPerson.
    const ChartViewState view = InitialViewState(clock, 90);
    EXPECT_EQ(view.SelectedDay, Today);
    // 90 / 4 = 22 in whole days, and 7 / 4 = 1 for the narrow view below.
    EXPECT_EQ(view.FirstDay, Today - 22);
    EXPECT_EQ(view.LatestDay, Latest);
    EXPECT_EQ(InitialViewState(clock, 7).FirstDay, Today - 1);
}

TEST(Navigation, LoadPersonTakesTheSelectedPersonIntoTheView) {
    const PersonRecord earlier{"Alpha", Birth};
    // The colon inside the name checks that the caption takes the name whole after its own
    // "Wavelon: ".
    const PersonRecord later{"Beta: the younger", LaterBirth};
    // A birth day of 0 is treated like any other number: the distance from it to the view is far
    // over the cap, so the position is 29200.
    const PersonRecord unknown{"Gamma", 0};
    struct Case {
        const char* name;
        const PersonRecord* person;
        DayNumber selected;
        int16_t daysInView;
        bool interpretationOpen, repaint;
        DayNumber expectedSelected, expectedFirst;
        const char* expectedCaption;
        // Empty when no person is selected, meaning the scroll bar is not to be touched, which
        // differs from a position of 0.
        std::optional<int32_t> expectedPosition;
    };
    // The selected day is kept unless the new person was born after it: Today is before
    // LaterBirth, so both the selection and the start of the view move to LaterBirth and the
    // position is 0.
    const Case cases[] = {
        {"born before the day", &earlier, Today, 31, false, false, Today, Today - 7,
         "Wavelon: Alpha", Today - 7 - Birth},
        {"90 days, repainted", &earlier, Today, 90, false, true, Today, Today - 22,
         "Wavelon: Alpha", Today - 22 - Birth},
        {"interpretation open", &earlier, Mid, 31, true, true, Mid, Mid - 7, "Wavelon: Alpha",
         Mid - 7 - Birth},
        {"born after the day", &later, Today, 31, false, false, LaterBirth, LaterBirth,
         "Wavelon: Beta: the younger", 0},
        {"born just before the view", &earlier, Birth + 3, 31, false, false, Birth + 3, Birth,
         "Wavelon: Alpha", 0},
        {"birth unknown", &unknown, Today, 31, false, false, Today, Today - 7, "Wavelon: Gamma",
         29200},
        {"empty list", nullptr, Mid, 31, false, false, Mid, Mid - 7, "Wavelon", std::nullopt},
        {"empty list, repainted", nullptr, Mid, 31, true, true, Mid, Mid - 7, "Wavelon",
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Places the view as if no birth limited it. For Birth + 3 it starts at Birth - 4, and
        // LoadPerson has to bring it forward to Birth.
        ChartViewState view = ViewOf(c.selected, c.selected - c.daysInView / 4);
        const NavigationEffects effects = LoadPerson(
            view, NavigationContext{c.daysInView, c.person, c.interpretationOpen}, c.repaint);
        EXPECT_EQ(view.SelectedDay, c.expectedSelected);
        EXPECT_EQ(view.FirstDay, c.expectedFirst);

        NavigationEffects expected;
        expected.caption = c.expectedCaption;
        expected.scrollPosition = c.expectedPosition;
        expected.redrawScrollBar = c.person != nullptr;
        expected.showInterpretation = c.person != nullptr && c.interpretationOpen;
        // With nobody left to interpret, an open interpretation is closed rather than refreshed,
        // so showing and closing are never expected together.
        expected.closeInterpretation = c.person == nullptr && c.interpretationOpen;
        // The repaint flag asks for the whole client area. The chart's own flag stays false, even
        // where the selected day moved.
        expected.invalidateClient = c.repaint;
        EXPECT_EQ(effects, expected);
    }
}

TEST(Navigation, ChangingPersonKeepsTheDayBeingLookedAt) {
    const PersonRecord alpha{"Alpha", Birth};
    // Born well before the day looked at, so this birth does not hold the selection and cannot
    // hide a failure to keep it.
    const PersonRecord beta{"Beta", DayNumberOf(1960, 7, 1)};
    const FixedClock clock(TodayDate);
    ChartViewState view = InitialViewState(clock, 31);
    LoadPerson(view, NavigationContext{31, &alpha, false}, false);
    // Puts the view on a day other than today. Were it still on Today, a LoadPerson that reset the
    // selection to today would pass unnoticed.
    HandleScroll(view, ScrollRequest{ScrollCode::YearBack, 0, 0},
                 NavigationContext{31, &alpha, false}, clock);
    const DayNumber yearAgo = DayNumberOf(2023, 6, 15);
    // The checks after the change of person mean nothing unless the year step landed here, so the
    // test stops if it did not.
    ASSERT_EQ(view.SelectedDay, yearAgo);

    const NavigationEffects effects = LoadPerson(view, NavigationContext{31, &beta, false}, true);
    EXPECT_EQ(view.SelectedDay, yearAgo);
    EXPECT_EQ(view.FirstDay, yearAgo - 7);
    // The same view gets a new position, because the bar counts from the birth of the person now
    // loaded: 22987 days from 1 July 1960 to 8 June 2023, which is below the cap.
    EXPECT_EQ(effects.scrollPosition, yearAgo - 7 - beta.BirthDay);
    EXPECT_EQ(effects.caption, "Wavelon: Beta");
}

TEST(Navigation, AnEmptyListIgnoresScrollingKeysAndClicks) {
    const FixedClock clock(TodayDate);
    // The interpretation is marked open, so that a request to show it would turn up as a
    // difference from the default effects.
    const NavigationContext empty{31, nullptr, true};
    const ScrollCode codes[] = {
        ScrollCode::LineUp,     ScrollCode::LineDown,      ScrollCode::PageUp, ScrollCode::PageDown,
        ScrollCode::ThumbTrack, ScrollCode::ThumbPosition, ScrollCode::Top,    ScrollCode::Bottom,
        ScrollCode::YearBack,   ScrollCode::YearForward};
    for (const ScrollCode code : codes) {
        ChartViewState view = ViewOf(Mid, Mid - 7);
        // The thumb differs from the bar's position by 200 days, which would move the view under
        // ThumbTrack if there were a person.
        const NavigationEffects effects =
            HandleScroll(view, ScrollRequest{code, 300, 100}, empty, clock);
        EXPECT_EQ(effects, NavigationEffects{}) << static_cast<int>(code);
        EXPECT_EQ(view.SelectedDay, Mid);
        EXPECT_EQ(view.FirstDay, Mid - 7);
    }
    for (const bool doubleClick : {false, true}) {
        ChartViewState view = ViewOf(Mid, Mid - 7);
        // With these sizes and a person, a click at 300, 100 would select the 16th column. The
        // missing person is therefore what stops it, not a missing layout.
        view.DayWidth8 = 154;
        view.MonthRowHeight = 20;
        EXPECT_EQ(SelectDayAt(view, 300, 100, doubleClick, 400, empty), NavigationEffects{});
        EXPECT_EQ(view.SelectedDay, Mid);
    }
}

// As in ScrollCase, the fields are filled by position, so a case has to give both flags and the
// width before its expected day. The last two flags default to a click without effect.
struct ClickCase {
    const char* name;
    int32_t x, y;
    bool doubleClick = false;
    bool interpretationOpen = false;
    // Eighths of a unit per day: 600 * 8 / 31 gives 154, rounded down. The rounding leaves a
    // narrow strip at the right edge that counts as one more column.
    int16_t dayWidth8 = 154; // a 600-unit client showing 31 days
    DayNumber expectedSelected;
    // A repaint follows a change of day. The interpretation is shown after a double click, or
    // after a change of day while it is open; a single click on the selected day does neither.
    bool repaint = false, show = false;
};

TEST(Navigation, ClicksSelectTheDayUnderTheMouse) {
    constexpr int32_t clientHeight = 400;
    constexpr int16_t monthRow = 20;
    const DayNumber first = Mid - 7;
    const PersonRecord person{"Alpha", Birth};
    // The column is x * 8 / dayWidth8, rounded down: 300 * 8 / 154 = 15, and 598 * 8 / 154 = 31,
    // one past the 31 visible columns. For x = 8500 the product is 68000, too large for 16 bits. A
    // width of 0 has to be caught before the division. A negative x must be refused as well, since
    // -80 / 154 rounds to 0 and would select the first column. Clicks count from y = 43 down to y
    // = 379, just above the month row at 400 - 20 = 380.
    const ClickCase cases[] = {
        {"first column", 0, 100, false, false, 154, first, true},
        {"middle column", 300, 100, false, false, 154, first + 15, true},
        {"last column", 596, 100, false, false, 154, first + 30, true},
        {"strip right of the last column", 598, 100, false, false, 154, first + 31, true},
        {"on the toolbar's edge", 300, 42, false, false, 154, Mid},
        {"just below the toolbar", 300, 43, false, false, 154, first + 15, true},
        {"on the month row", 300, clientHeight - monthRow, false, false, 154, Mid},
        {"in the month row", 300, clientHeight - 5, false, false, 154, Mid},
        {"just above the month row", 300, clientHeight - monthRow - 1, false, false, 154,
         first + 15, true},
        {"on the selected day", 135, 100, false, false, 154, Mid},
        {"on the selected day, interpretation open", 135, 100, false, true, 154, Mid},
        {"double click on the selected day", 135, 100, true, false, 154, Mid, false, true},
        {"double click elsewhere", 10, 100, true, false, 154, first, true, true},
        {"another day, interpretation open", 10, 100, false, true, 154, first, true, true},
        {"before the first paint", 300, 100, true, true, 0, Mid},
        // A client wider than 8192 units: 9000 units for 31 days.
        {"wide client", 8500, 100, false, false, 2322, first + 29, true},
        {"widest column", 30000, 100, false, false, 32767, first + 7, false},
        {"left of the client", -10, 100, false, false, 154, Mid},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChartViewState view = ViewOf(Mid, first);
        view.DayWidth8 = c.dayWidth8;
        view.MonthRowHeight = monthRow;
        const NavigationEffects effects =
            SelectDayAt(view, c.x, c.y, c.doubleClick, clientHeight,
                        NavigationContext{31, &person, c.interpretationOpen});
        EXPECT_EQ(view.SelectedDay, c.expectedSelected);
        // A click selects within the view and never scrolls it, so the first day stays even when
        // the selected column is the last one.
        EXPECT_EQ(view.FirstDay, first);
        NavigationEffects expected;
        expected.invalidateChart = c.repaint;
        expected.showInterpretation = c.show;
        EXPECT_EQ(effects, expected);
    }
}

// A click is not held to the navigation limits.
TEST(Navigation, ClicksSelectPastTheLastDayAndTheNextStepHoldsIt) {
    const PersonRecord person{"Alpha", Birth};
    const FixedClock clock(TodayDate);
    const NavigationContext context{31, &person, false};
    ChartViewState view = ViewOf(Latest, Latest - 7);
    view.DayWidth8 = 154;
    view.MonthRowHeight = 20;
    // The strip at the right edge is column 31, and Latest - 7 + 31 = Latest + 24.
    SelectDayAt(view, 598, 100, false, 400, context);
    EXPECT_EQ(view.SelectedDay, Latest + 24);
    EXPECT_EQ(view.FirstDay, Latest - 7);

    // One day back from Latest + 24 is still past the limit, so the step lands on Latest, and the
    // view, realigned a quarter before it, starts at Latest - 7 again.
    const NavigationEffects effects =
        HandleScroll(view, ScrollRequest{ScrollCode::LineUp, 0, 0}, context, clock);
    EXPECT_EQ(view.SelectedDay, Latest);
    EXPECT_EQ(effects.scrollPosition, ScrollPositionMax);
}

TEST(Navigation, ScrollPositionCountsDaysAfterTheBirthUpTo80Years) {
    struct Case {
        DayNumber birth, first;
        int32_t expected;
    };
    // 29200 is 80 * 365, without leap days. The case from MinDay to MaxDay has a difference that
    // does not fit a DayNumber, so the cap must not depend on a plain subtraction.
    const Case cases[] = {
        {Birth, Birth, 0},
        {Birth, Birth + 29199, 29199},
        {Birth, Birth + 29200, 29200},
        {Birth, Birth + 40000, 29200},
        {MinDay, MaxDay, 29200},
        {MaxDay, MaxDay, 0},
    };
    for (const auto& c : cases) {
        const PersonRecord person{"Alpha", c.birth};
        EXPECT_EQ(ScrollPositionOf(ViewOf(c.first, c.first), NavigationContext{31, &person, false}),
                  c.expected)
            << c.first;
    }
    // The range reaches 3285 beyond the highest position the bar is set to, so a thumb dragged to
    // the end can still move the view forward from there. The thumb cases above use both numbers
    // directly and have to change with them.
    EXPECT_EQ(ScrollRangeMax, 32485);
    EXPECT_EQ(ScrollPositionMax, 29200);
}

} // namespace
} // namespace wavelon
