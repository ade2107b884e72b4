// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/chart_window.h"
#include "chart/chart_accessible_text.h"
#include "support/accessible_tree.h"
#include "support/app_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace wavelon {
namespace {

using test::AccessibleChildren;
using test::AccessibleEntry;
using test::AccessibleEntryOf;
using test::AppFixture;

// The fixture below is made without a date, so its own default today has to be this day for the
// expected names to fit.
const DayNumber Today = DayNumberOf(2026, 12, 20);
constexpr DayNumber Birth = 727364; // 15 June 1992
// The second person is selected, so a name taken from the first entry by mistake would show. The
// text ends with a line break so that a test can append further keys.
const std::string People =
    "[Wavelon]\nPerson0=Alpha:700000\nPerson1=Beta Gamma:" + std::to_string(Birth) +
    "\nSelectedPerson=1\n";

// The expected name is built with the chart's own text function. Comparing against it checks the
// day, the person and the number of cycles, not the wording.
std::string ChartName(DayNumber day, int cycles = 4) {
    return SelectedDayText(day, PersonRecord{"Beta Gamma", Birth}, cycles);
}

// The framework makes a new object for each test, so every test starts its own application.
class ChartAccessibilityTest : public testing::Test {
protected:
    AppFixture fixture;
};

TEST_F(ChartAccessibilityTest, TheMainWindowIsAWindowHoldingTheChartAndItsScrollBar) {
    ChartWindow& window = fixture.startShown(People);
    EXPECT_EQ(AccessibleEntryOf(&window), (AccessibleEntry{"window", "Wavelon: Beta Gamma"}));
    // Lists are compared in order and in length, so a child too many or in another place fails as
    // well.
    const std::vector<AccessibleEntry> expected = {{"chart", ChartName(Today)},
                                                   {"scroll bar", "Days shown"}};
    EXPECT_EQ(AccessibleChildren(&window), expected);
    // The toolbar lies on the chart, its buttons named by their captions.
    const std::vector<AccessibleEntry> buttons = {{"push button", "People"},
                                                  {"push button", "View"},
                                                  {"push button", "Interpret"},
                                                  {"push button", "Print"},
                                                  {"push button", "Help"}};
    EXPECT_EQ(AccessibleChildren(window.chartArea()), buttons);
    QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(window.chartArea());
    EXPECT_EQ(chart->text(QAccessible::Description).toStdString(), "Biorhythm chart of Beta Gamma");
}

TEST_F(ChartAccessibilityTest, TheLegendIsAWindowNamedLegend) {
    fixture.startShown(People);
    // The settings say nothing about the legend, so it is open from the start. The check guards
    // the dereference below.
    ASSERT_NE(fixture.app->currentLegend, nullptr);
    EXPECT_EQ(AccessibleEntryOf(fixture.app->currentLegend), (AccessibleEntry{"window", "Legend"}));
}

TEST_F(ChartAccessibilityTest, TheChartTellsTheSelectedDayAsTheArrowKeysMoveIt) {
    ChartWindow& window = fixture.startShown(People);
    window.activateWindow();
    // Without an active window there is no focus widget, and the keys below would have nowhere to
    // go.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The focus rests on the chart, so a screen reader reads it.
    ASSERT_EQ(QApplication::focusWidget(), window.chartArea());
    const QAccessible::State state =
        QAccessible::queryAccessibleInterface(window.chartArea())->state();
    EXPECT_TRUE(state.focusable);
    EXPECT_TRUE(state.focused);

    // Each step starts from the day the one before it reached: Today + 1 and a view of 31 days
    // give Today + 32 for the down arrow, and Home returns from there.
    const struct {
        Qt::Key key;
        DayNumber day;
    } steps[] = {{Qt::Key_Right, Today + 1},
                 {Qt::Key_Right, Today + 2},
                 {Qt::Key_Left, Today + 1},
                 {Qt::Key_Down, Today + 32},
                 {Qt::Key_Home, Today}};
    for (const auto& step : steps) {
        // Sent to whichever widget has the focus, as a real keyboard does, and not to the window
        // directly.
        QTest::keyClick(QApplication::focusWidget(), step.key);
        // Stops at the first wrong day, since the name is only worth checking once the selection
        // is right.
        ASSERT_EQ(window.viewState().SelectedDay, step.day);
        EXPECT_EQ(AccessibleEntryOf(window.chartArea()).name, ChartName(step.day));
    }
}

TEST_F(ChartAccessibilityTest, WithoutTheIntuitionalCycleTheChartTellsThreeStates) {
    // The appended key hides the fourth cycle, so the name is expected to cover three.
    ChartWindow& window = fixture.startShown(People + "ShowIntuitional=0\n");
    const std::string name = AccessibleEntryOf(window.chartArea()).name;
    EXPECT_EQ(name, ChartName(Today, 3));
    // Looks for the word itself, because the comparison above would also pass if the shared text
    // function took no notice of the number of cycles.
    EXPECT_EQ(name.find("Intuitional"), std::string::npos);
}

TEST_F(ChartAccessibilityTest, AnEmptyPeopleListLeavesAPlainChart) {
    // With nobody selected there is no person or day to tell, so the window and the chart fall
    // back to names without them.
    ChartWindow& window = fixture.startShown("");
    EXPECT_EQ(AccessibleEntryOf(&window), (AccessibleEntry{"window", "Wavelon"}));
    EXPECT_EQ(AccessibleEntryOf(window.chartArea()), (AccessibleEntry{"chart", "Biorhythm chart"}));
}

} // namespace
} // namespace wavelon
