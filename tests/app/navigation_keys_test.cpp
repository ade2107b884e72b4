// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application.h"
#include "app/chart_window.h"
#include "model/navigation.h"
#include "support/app_fixture.h"

#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace wavelon {
namespace {

using test::AppFixture;

// The tests write this birth into the settings file, press keys on the shown window and read the
// outcome from its view state or from a picture of the chart. The birth is also the earliest day
// the view can reach.
constexpr DayNumber Birth = 727364; // 15 June 1992
const Date TodayDate{2026, 12, 20};
// Must name the same date as TodayDate: the application is started with that one, while the
// expected days are counted from this one.
const DayNumber Today = DayNumberOf(2026, 12, 20);
// From 20 December 2026, 774 presses of page down reach 20 December 2800. The 775th would land in
// 2801 and is held at this day.
const DayNumber LastDay = DayNumberOf(2800, 12, 31);

// The count must not be negative, as the cast would turn it into a huge size.
std::vector<Qt::Key> Times(int count, Qt::Key key) {
    return std::vector<Qt::Key>(static_cast<size_t>(count), key);
}

// The first list is taken by value, so the caller's own is not changed and calls can be nested to
// chain several runs of keys.
std::vector<Qt::Key> Then(std::vector<Qt::Key> keys, const std::vector<Qt::Key>& more) {
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
}

struct KeyCase {
    const char* name;
    std::vector<Qt::Key> keys;
    DayNumber expectedSelected, expectedFirst;
    // This and the fields below have defaults, so most cases stop after the expected days. The
    // values are given by position: a case that changes only today must still spell out the birth
    // and the length of the view.
    DayNumber birth = Birth;
    int daysInView = 31;
    Date today = TodayDate;
};

// Keys pressed on the main window, from the view it opens with: today
// selected a quarter of the view in.
TEST(NavigationKeysOnTheWindow, KeysMoveTheSelectedDayAndTheViewFollows) {
    // The year before and the year after have no 29 February, so a step of a year from this day
    // lands on 1 March. Seventy-one days after 20 December 2027 is this day too: 11 days to the
    // end of December, 31 in January and 29 in February.
    const DayNumber leapDay = DayNumberOf(2028, 2, 29);
    // The view begins a quarter of its length before the selected day, rounded down: 7 days for
    // 31, 22 for 90 and 1 for 7. Down arrow with 90 days thus selects Today + 90 and begins at
    // Today + 90 - 22 = Today + 68. The birth cuts this short: with a birth at Today - 3,
    // selecting Today - 1 would begin at Today - 8, so the view begins at Today - 3.
    const KeyCase cases[] = {
        {"right arrow: a day on", {Qt::Key_Right}, Today + 1, Today - 6},
        {"left arrow: a day back", {Qt::Key_Left}, Today - 1, Today - 8},
        {"down arrow: a view on", {Qt::Key_Down}, Today + 31, Today + 24},
        {"up arrow: a view back", {Qt::Key_Up}, Today - 31, Today - 38},
        {"down arrow, 90 days", {Qt::Key_Down}, Today + 90, Today + 68, Birth, 90},
        {"up arrow, 7 days", {Qt::Key_Up}, Today - 7, Today - 8, Birth, 7},
        {"page up: the same day a year back",
         {Qt::Key_PageUp},
         DayNumberOf(2025, 12, 20),
         DayNumberOf(2025, 12, 13)},
        {"page down: the same day a year on",
         {Qt::Key_PageDown},
         DayNumberOf(2027, 12, 20),
         DayNumberOf(2027, 12, 13)},
        {"page up on 29 February",
         {Qt::Key_PageUp},
         DayNumberOf(2027, 3, 1),
         DayNumberOf(2027, 3, 1) - 7,
         Birth,
         31,
         Date{2028, 2, 29}},
        {"page down on 29 February",
         {Qt::Key_PageDown},
         DayNumberOf(2029, 3, 1),
         DayNumberOf(2029, 3, 1) - 7,
         Birth,
         31,
         Date{2028, 2, 29}},
        {"twice page down from 29 February", Times(2, Qt::Key_PageDown), DayNumberOf(2030, 3, 1),
         DayNumberOf(2030, 3, 1) - 7, Birth, 31, Date{2028, 2, 29}},
        {"right arrows onto 29 February, then page up",
         Then(Then({Qt::Key_PageDown}, Times(71, Qt::Key_Right)), {Qt::Key_PageUp}),
         DayNumberOf(2027, 3, 1), DayNumberOf(2027, 3, 1) - 7},
        {"home: back to today",
         {Qt::Key_Down, Qt::Key_PageUp, Qt::Key_Left, Qt::Key_Home},
         Today,
         Today - 7},
        {"home from a year on",
         {Qt::Key_PageDown, Qt::Key_Home},
         leapDay,
         leapDay - 7,
         Birth,
         31,
         Date{2028, 2, 29}},
        {"end: the day stays", {Qt::Key_Right, Qt::Key_End}, Today + 1, Today - 6},

        // The birth holds the selection back, and the view never starts before it.
        {"left arrows past the birth", Times(4, Qt::Key_Left), Today - 2, Today - 2, Today - 2},
        {"up arrow past the birth", {Qt::Key_Up}, Today - 10, Today - 10, Today - 10},
        {"page up past the birth", {Qt::Key_PageUp}, Today - 100, Today - 100, Today - 100},
        {"left arrow near the birth", {Qt::Key_Left}, Today - 1, Today - 3, Today - 3},
        {"home for someone born later",
         {Qt::Key_Right, Qt::Key_Down, Qt::Key_Home},
         Today + 100,
         Today + 100,
         Today + 100},

        // 31 December 2800 holds it forward.
        {"page down onto the last day", Times(775, Qt::Key_PageDown), LastDay, LastDay - 7},
        {"right, down and page down on the last day",
         Then(Times(775, Qt::Key_PageDown), {Qt::Key_Right, Qt::Key_Down, Qt::Key_PageDown}),
         LastDay, LastDay - 7},
        {"left arrow from the last day", Then(Times(775, Qt::Key_PageDown), {Qt::Key_Left}),
         LastDay - 1, LastDay - 8},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new application for each case, so neither the selected day nor the settings carry over
        // from the one before.
        AppFixture fixture(c.today);
        ChartWindow& window =
            fixture.startShown("[Wavelon]\nPerson0=Beta Gamma:" + std::to_string(c.birth) +
                               "\nDaysInView=" + std::to_string(c.daysInView) + "\n");
        for (const Qt::Key key : c.keys) {
            QTest::keyClick(&window, key);
        }
        EXPECT_EQ(window.viewState().SelectedDay, c.expectedSelected);
        EXPECT_EQ(window.viewState().FirstDay, c.expectedFirst);
        // The scroll bar shows how many days after the birth the view
        // begins, up to 80 years.
        EXPECT_EQ(window.scrollBar()->value(),
                  std::clamp(c.expectedFirst - c.birth, 0, ScrollPositionMax));
    }
}

// Every key that moves the view repaints the chart with the new days, one
// after the other.
TEST(NavigationKeysOnTheWindow, AKeyThatMovesTheViewRepaintsTheChart) {
    AppFixture fixture;
    ChartWindow& window =
        fixture.startShown("[Wavelon]\nPerson0=Beta Gamma:" + std::to_string(Birth) + "\n");
    QWidget* area = window.chartArea();
    // The order matters, because each key starts from where the last one left the view. Home
    // changes the picture only because page down has just moved a year away; pressed on the
    // opening view it would change nothing and the check would fail.
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Down, Qt::Key_Up,
                              Qt::Key_PageDown, Qt::Key_Home, Qt::Key_PageUp}) {
        SCOPED_TRACE(testing::Message() << std::hex << key);
        // Taken again for every key, so a picture is compared with the one just before it and not
        // with the opening view.
        const QImage before = area->grab().toImage();
        QTest::keyClick(&window, key);
        EXPECT_NE(area->grab().toImage(), before);
    }
}

// Other keys, and the navigation keys with Alt held, leave the view alone.
TEST(NavigationKeysOnTheWindow, OtherKeysAndAltLeaveTheViewWhereItIs) {
    AppFixture fixture;
    ChartWindow& window =
        fixture.startShown("[Wavelon]\nPerson0=Beta Gamma:" + std::to_string(Birth) + "\n");
    // Moves the selection off today first. On the opening view Home has nowhere to go, and the
    // Alt+Home check below could not tell an ignored key from an obeyed one.
    QTest::keyClick(&window, Qt::Key_Down);
    const DayNumber selected = window.viewState().SelectedDay;
    const DayNumber first = window.viewState().FirstDay;
    // The check follows each key, so the trace names the one that moved the view, and two moves
    // that cancel out cannot go unnoticed.
    for (const Qt::Key key : {Qt::Key_Insert, Qt::Key_Delete, Qt::Key_Space, Qt::Key_0, Qt::Key_Z,
                              Qt::Key_F2, Qt::Key_F24, Qt::Key_BracketLeft}) {
        SCOPED_TRACE(testing::Message() << std::hex << key);
        QTest::keyClick(&window, key);
        EXPECT_EQ(window.viewState().SelectedDay, selected);
        EXPECT_EQ(window.viewState().FirstDay, first);
    }
    // Without Alt each of these would move the view from here, so an unchanged view shows that the
    // modifier was heeded.
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_Home}) {
        SCOPED_TRACE(testing::Message() << "Alt " << std::hex << key);
        QTest::keyClick(&window, key, Qt::AltModifier);
        EXPECT_EQ(window.viewState().SelectedDay, selected);
        EXPECT_EQ(window.viewState().FirstDay, first);
    }
}

} // namespace
} // namespace wavelon
