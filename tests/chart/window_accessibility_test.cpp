// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader learns of the program's windows besides the chart:
// their roles, the names of their controls, the toolbar's keys and the legend.
#include "app/chart_window.h"
#include "chart/legend_window.h"
#include "chart/toolbar.h"
#include "extras/compare_window.h"
#include "extras/critical_days_window.h"
#include "extras/export_chart.h"
#include "interp/interpretation_window.h"
#include "platform/help_window.h"
#include "support/accessible_tree.h"
#include "support/app_fixture.h"

#include <QAccessible>
#include <QComboBox>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

namespace wavelon {
namespace {

using test::AccessibleEntry;
using test::AccessibleEntryOf;
using test::AppFixture;

// The compare window needs somebody besides the selected person, so tests that open it rely on
// both entries being here.
const std::string TwoPeople =
    "[Wavelon]\nPerson0=Alpha:700000\nPerson1=Beta Gamma:727364\nSelectedPerson=1\n";

// GoogleTest builds a new object of this class for each test, so every test starts its own program
// and no window opened in one is left for the next.
class WindowAccessibilityTest : public testing::Test {
protected:
    ChartWindow& window() { return fixture.window(); }
    AppFixture fixture;
};

// One row of the table below: `window` only labels failure messages, `open` brings the window up
// and returns the widget to examine, and `role` is the accessible role expected of it.
struct WindowRoleCase {
    const char* window;
    std::function<QWidget*(ChartWindow&, AppContext&)> open;
    const char* role;
};

// Each window is announced as a window or a dialog, never as a filler.
TEST_F(WindowAccessibilityTest, EveryWindowHasTheRoleOfAWindow) {
    fixture.startShown(TwoPeople);
    const WindowRoleCase cases[] = {
        {"interpretation",
         [](ChartWindow& chart, AppContext& app) -> QWidget* {
             return new InterpretationWindow(app, &chart);
         },
         "window"},
        {"critical days",
         [](ChartWindow& chart, AppContext&) -> QWidget* {
             // The command returns nothing, so the window it opened is fetched from the chart
             // afterwards. If that gives null, the ASSERT_NE in the loop ends the test before the
             // widget is used.
             chart.criticalDaysCommand();
             return chart.criticalDaysWindow();
         },
         "dialog"},
        {"compare",
         [](ChartWindow& chart, AppContext&) -> QWidget* {
             chart.compareCommand();
             return chart.compareWindow();
         },
         "dialog"},
        {"export",
         [](ChartWindow& chart, AppContext&) -> QWidget* {
             chart.exportChartCommand();
             return chart.exportChartWindow();
         },
         "dialog"},
        {"help", [](ChartWindow& chart, AppContext&) -> QWidget* { return new HelpWindow(&chart); },
         "window"},
    };
    // The rows share one program, and the loop closes nothing between them. A window that does not
    // open ends the whole test, while a wrong role is reported and the remaining rows still run.
    for (const WindowRoleCase& c : cases) {
        QWidget* opened = c.open(window(), *fixture.app);
        ASSERT_NE(opened, nullptr) << c.window;
        EXPECT_EQ(AccessibleEntryOf(opened).role, c.role) << c.window;
    }
}

// The keys stay with the chart, so the buttons never take the focus; a
// screen reader learns each button's key from the button, and can press it.
TEST_F(WindowAccessibilityTest, ToolbarButtonsTellTheirKeys) {
    fixture.startShown(TwoPeople);
    // In the order of the button indices. The array has ButtonCount entries whatever is listed, so
    // a button added without its key here leaves a null pointer that the string comparisons below
    // cannot take.
    const char* keys[ButtonCount] = {"P", "V", "I", "R", "H"};
    for (int i = 0; i < ButtonCount; ++i) {
        ToolbarButton* button = window().button(i);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
        ASSERT_NE(accessible, nullptr);
        // In a Qt button text `&` marks the shortcut letter and is not part of what is read out,
        // so "&Open" would have to be announced as "Open".
        EXPECT_EQ(accessible->text(QAccessible::Name), ButtonLabel(i).remove(u'&'));
        EXPECT_EQ(accessible->text(QAccessible::Accelerator).toStdString(), keys[i]);
        QAccessibleActionInterface* action = accessible->actionInterface();
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
        // Qt offers the key in two places, as the accelerator text and as a binding of the press
        // action. Both are checked, since a screen reader may ask for either.
        EXPECT_EQ(action->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                  QStringList{QString::fromLatin1(keys[i])});
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
    }
    // The spy records only signals emitted after it is made, so it comes before the press. No
    // events are processed in between, so `clicked` must have been emitted by the time doAction
    // returns.
    QSignalSpy clicked(window().button(HelpButton), &QAbstractButton::clicked);
    QAccessible::queryAccessibleInterface(window().button(HelpButton))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicked.count(), 1);
}

TEST_F(WindowAccessibilityTest, ListsAreNamedByTheirLabelsNotByTheirEntries) {
    fixture.startShown(TwoPeople);
    window().compareCommand();
    // Without an object name, findChild takes the first match of that type among all descendants.
    // A second combo box in the compare window could make this test examine the wrong one.
    auto* with = window().compareWindow()->findChild<QComboBox*>();
    ASSERT_NE(with, nullptr);
    // With an empty entry the checks below would prove little: the name could not be confused with
    // the entry, and the value would match as two empty texts.
    ASSERT_FALSE(with->currentText().isEmpty()); // someone to compare with is chosen
    EXPECT_EQ(AccessibleEntryOf(with), (AccessibleEntry{"combo box", "With:"}));
    QAccessibleInterface* combo = QAccessible::queryAccessibleInterface(with);
    EXPECT_EQ(combo->text(QAccessible::Value), with->currentText());
    // The drop-down list is the only child, which lets a screen reader go from the box to its
    // entries. The count is asserted first because child(0) is dereferenced straight away.
    ASSERT_EQ(combo->childCount(), 1);
    EXPECT_EQ(combo->child(0)->object(), with->view());

    window().criticalDaysCommand();
    auto* days = window().criticalDaysWindow()->findChild<QTreeWidget*>();
    ASSERT_NE(days, nullptr);
    EXPECT_EQ(AccessibleEntryOf(days).name, "Critical days");
}

// The description depends only on the two arguments, so no program is started here.
TEST(LegendDescription, NamesEachCycleShownWithItsLine) {
    // `cycles` takes that many from the front of a fixed order, so 3 leaves out Intuitional and 0
    // gives an empty text without separators. `colour` decides whether a line is told by its
    // colour or by its pattern.
    const struct {
        bool colour;
        int16_t cycles;
        const char* expected;
    } cases[] = {
        {true, 4,
         "Physical: red line, Emotional: green line, Intellectual: yellow line, Intuitional: "
         "blue line"},
        {true, 3, "Physical: red line, Emotional: green line, Intellectual: yellow line"},
        {false, 4,
         "Physical: solid line, Emotional: dashed line, Intellectual: dotted line, Intuitional: "
         "dash-dotted line"},
        {false, 0, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LegendDescription(c.colour, c.cycles).toStdString(), c.expected)
            << c.colour << " " << c.cycles;
    }
}

TEST_F(WindowAccessibilityTest, TheLegendDescribesWhatItShows) {
    fixture.startShown(TwoPeople);
    // TwoPeople does not mention DisplayLegend, so the test also depends on the legend being open
    // by default.
    ASSERT_NE(fixture.app->currentLegend, nullptr);
    QAccessibleInterface* legend =
        QAccessible::queryAccessibleInterface(fixture.app->currentLegend);
    // The wording itself is pinned by the table above; this checks that the window passes on the
    // description for the settings in force.
    EXPECT_EQ(
        legend->text(QAccessible::Description),
        LegendDescription(fixture.app->settings.ColourDisplay, fixture.app->settings.NumCycles));
}

// The user guide is read as a text with a caret, line by line.
TEST(HelpTextAccessibility, TheGuideIsAReadOnlyTextWithACaret) {
    HelpWindow help(nullptr);
    // A known text replaces the guide, which fixes the offsets used below: "Guide" and its line
    // break fill 0 to 5, "First line" and its break 6 to 16, and "Second line" 17 to 27.
    help.browser()->setHtml(QStringLiteral("<h1>Guide</h1><p>First line</p><p>Second line</p>"));
    QAccessibleInterface* text = QAccessible::queryAccessibleInterface(help.browser());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->role(), QAccessible::EditableText);
    EXPECT_TRUE(text->state().readOnly);
    EXPECT_FALSE(text->state().editable);
    EXPECT_TRUE(text->state().focusable);
    QAccessibleTextInterface* reading = text->textInterface();
    ASSERT_NE(reading, nullptr);
    EXPECT_EQ(reading->text(0, reading->characterCount()), "Guide\nFirst line\nSecond line");
    EXPECT_EQ(reading->cursorPosition(), 0);
    int start = 0;
    int end = 0;
    // Offset 8 is the "r" of "First", and the line returned includes its closing line break.
    EXPECT_EQ(reading->textAtOffset(8, QAccessible::LineBoundary, &start, &end), "First line\n");
    reading->setCursorPosition(6);
    // Read from the browser and not from the interface, to show that the caret itself has moved.
    EXPECT_EQ(help.browser()->textCursor().position(), 6);
    reading->setSelection(0, 6, 11);
    EXPECT_EQ(reading->selectionCount(), 1);
    reading->selection(0, &start, &end);
    // The end is exclusive: 6 to 11 covers the five letters of "First".
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(6, 11));
    EXPECT_EQ(reading->text(1000, 2000), ""); // beyond the text
}

} // namespace
} // namespace wavelon
