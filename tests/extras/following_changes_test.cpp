// SPDX-License-Identifier: GPL-3.0-or-later
// The menu's open windows follow a change of the people or of the view the
// moment the program makes it, without being shown or activated again.
#include "app/chart_window.h"
#include "chart/legend_window.h"
#include "extras/compare_window.h"
#include "extras/critical_days_window.h"
#include "model/critical_days.h"
#include "model/cycle_pens.h"
#include "model/people_editor.h"
#include "support/app_fixture.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace wavelon {
namespace {

using test::AppFixture;

// Opens the comparison and critical days windows over a chart of two people, then changes people
// or view through the Application and reads the windows' state straight after the call. Texts,
// lists and pens are expected to be new by the time the call returns; repaints are counted only
// once processEvents has delivered them. Event filters count what reaches the windows, and
// TearDown fails a test whose windows were shown, activated or unblocked on the way, so an update
// that relied on such an event does not pass.
constexpr DayNumber YanBirth = 727364; // 15 June 1992
constexpr DayNumber ZedBirth = 730120; // 1 January 2000
constexpr DayNumber AnnBirth = 733000;

// Ends in a newline and names no selected person, so tests can append a line to it and compare the
// settings file with the result.
const std::string YanAndZed = "[Wavelon]\nPerson0=Yan:" + std::to_string(YanBirth) +
                              "\nPerson1=Zed:" + std::to_string(ZedBirth) + "\n";

// Finds the heading by how its text starts; with no such label the result is empty and matches no
// expected heading.
QString HeadingOf(const CriticalDaysWindow& window) {
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->text().startsWith(QStringLiteral("Critical days of"))) {
            return label->text();
        }
    }
    return {};
}

// Counts the events a window is sent that would have made it look at the
// people again on its own.
class LookCounter final : public QObject {
public:
    explicit LookCounter(QWidget& widget) { widget.installEventFilter(this); }
    int looks = 0;

protected:
    // Returning false passes the event on, so the watched window behaves as it would without the
    // counter.
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::WindowActivate:
        case QEvent::WindowUnblocked:
            ++looks;
            break;
        default:
            break;
        }
        return false;
    }
};

// The paints a widget was asked for.
class PaintCounter final : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return false;
    }
};

class FollowingChangesTest : public testing::Test {
protected:
    void SetUp() override {
        ChartWindow& window = fixture.startShown(YanAndZed);
        window.compareCommand();
        window.criticalDaysCommand();
        compare = window.compareWindow();
        critical = window.criticalDaysWindow();
        ASSERT_NE(compare, nullptr);
        ASSERT_NE(critical, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(compare));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(critical));
        QCoreApplication::processEvents();
        ASSERT_EQ(compare->windowTitle(), QStringLiteral("Wavelon: Compare Yan with Zed"));
        ASSERT_EQ(HeadingOf(*critical), QStringLiteral("Critical days of Yan, born 1992-06-15"));
        // The counters start only after both windows are exposed and the pending events handled;
        // earlier, the Show events of opening them would be counted and fail TearDown.
        compareLooks = std::make_unique<LookCounter>(*compare);
        criticalLooks = std::make_unique<LookCounter>(*critical);
    }

    void TearDown() override {
        // Neither window was shown, activated or unblocked meanwhile.
        EXPECT_EQ(compareLooks->looks, 0);
        EXPECT_EQ(criticalLooks->looks, 0);
    }

    Application& app() { return *fixture.app; }

    AppFixture fixture;
    CompareWindow* compare = nullptr;
    CriticalDaysWindow* critical = nullptr;
    // Declared after the fixture, so the counters are destroyed before it.
    std::unique_ptr<LookCounter> compareLooks;
    std::unique_ptr<LookCounter> criticalLooks;
};

TEST_F(FollowingChangesTest, ANewlySelectedPersonIsShownAtOnce) {
    app().selectPerson(1);
    // Index 1 is Zed, who was the one compared with; now that Zed comes first, Yan takes the
    // second place.
    EXPECT_EQ(compare->first().Name, "Zed");
    ASSERT_TRUE(compare->second().has_value());
    EXPECT_EQ(compare->second()->Name, "Yan");
    EXPECT_EQ(HeadingOf(*critical), QStringLiteral("Critical days of Zed, born 2000-01-01"));
    // The selection is saved as well, and nothing else in the file changes.
    EXPECT_EQ(fixture.settingsText(), YanAndZed + "SelectedPerson=1\n");
}

TEST_F(FollowingChangesTest, ARemovedPersonLeavesTheComparisonAndTheLastOneClosesBoth) {
    PeopleEditor editor(app().people);
    editor.select(1);
    editor.removeSelected();
    ASSERT_TRUE(app().commitPeopleEdit(editor.edit()));
    // With Zed gone only Yan is left: there is nobody to compare with, but there are still
    // critical days to show.
    EXPECT_FALSE(compare->second().has_value());
    EXPECT_EQ(compare->windowTitle(), QStringLiteral("Wavelon: Compare"));
    EXPECT_EQ(compare->peopleBox()->count(), 0);
    EXPECT_TRUE(critical->isVisible());

    // A second editor starts from the list as the first commit left it, and removes the one person
    // remaining.
    PeopleEditor emptying(app().people);
    emptying.removeSelected();
    ASSERT_TRUE(app().commitPeopleEdit(emptying.edit()));
    EXPECT_FALSE(compare->isVisible());
    EXPECT_FALSE(critical->isVisible());
}

TEST_F(FollowingChangesTest, APersonAnotherCopyAddedIsOfferedOnceTheListIsTakenFromTheFile) {
    fixture.writeSettings(YanAndZed + "Person2=Ann:" + std::to_string(AnnBirth) + "\n");
    // Writing the file alone changes nothing: the box still offers just Zed until refreshPeople
    // reads the list again.
    ASSERT_EQ(compare->peopleBox()->count(), 1);
    ASSERT_TRUE(app().refreshPeople());
    EXPECT_EQ(compare->peopleBox()->count(), 2);
    EXPECT_EQ(compare->peopleBox()->itemText(1).left(3), QStringLiteral("Ann"));
    // Zed stays the one compared with.
    EXPECT_EQ(compare->second()->Name, "Zed");
}

TEST_F(FollowingChangesTest, FewerCyclesAreCountedAtOnceAndBothCurvesRedrawn) {
    // The range is kept from before the change, so the expected days for four and for three cycles
    // cover the same dates.
    const DayRange range = critical->range();
    ASSERT_EQ(critical->days(), CriticalDaysIn(YanBirth, range.first, range.last, 4));
    ASSERT_EQ(compare->shownRows().size(), 5u);
    PaintCounter comparePaints(*compare->chart());

    // The first value is the number of cycles, the third the colour display and the last the days
    // in view. Only the first differs from the current view, so applyView returns that one flag.
    ViewChoices choices{3, true, true, 31};
    EXPECT_EQ(app().applyView(choices), SaveShowIntuitional);
    EXPECT_EQ(critical->days(), CriticalDaysIn(YanBirth, range.first, range.last, 3));
    // Shows that the fourth cycle matters in this range; if both lists were equal, a window that
    // had not followed would pass too.
    EXPECT_NE(critical->days(), CriticalDaysIn(YanBirth, range.first, range.last, 4));
    EXPECT_EQ(compare->shownRows().size(), 4u);
    QCoreApplication::processEvents();
    EXPECT_GT(comparePaints.paints, 0);

    // Black and white: the figures stay, the curves are drawn again.
    comparePaints.paints = 0;
    // The choices still hold three cycles, so colour is the only difference and the row count must
    // stay at 4.
    choices.colourDisplay = false;
    EXPECT_EQ(app().applyView(choices), SaveColourDisplay);
    QCoreApplication::processEvents();
    EXPECT_GT(comparePaints.paints, 0);
    EXPECT_EQ(compare->shownRows().size(), 4u);
}

TEST_F(FollowingChangesTest, AChangeOfTheViewReopensTheLegendAndALookIsNoChange) {
    ShowOrPlaceLegend(app(), fixture.window());
    const QPointer<QWidget> legend = app().currentLegend;
    ASSERT_FALSE(legend.isNull());

    // The same choices again change nothing: the legend stays.
    EXPECT_EQ(app().applyView(ViewChoices{4, true, true, 31}), 0);
    EXPECT_EQ(app().currentLegend, legend);

    EXPECT_EQ(app().applyView(ViewChoices{4, true, true, 45}), SaveDaysInView);
    // The change from 31 to 45 days closes the legend but leaves the setting on, so the next
    // ShowOrPlaceLegend opens a new one.
    EXPECT_TRUE(app().currentLegend.isNull());
    EXPECT_TRUE(app().settings.DisplayLegend);
    ShowOrPlaceLegend(app(), fixture.window());
    EXPECT_FALSE(app().currentLegend.isNull());
    // Holds whether the old legend is already deleted, which makes the QPointer null, or still
    // waiting to be.
    EXPECT_NE(app().currentLegend, legend);
}

TEST_F(FollowingChangesTest, TheChartTakesTheBlackAndWhitePensAndRepaintsAtOnce) {
    ChartWindow& window = fixture.window();
    ASSERT_EQ(window.cyclePens(), MakeCyclePens(true));
    PaintCounter chartPaints(*window.chartArea());
    EXPECT_EQ(app().applyView(ViewChoices{4, true, false, 31}), SaveColourDisplay);
    // Checked before any events are processed: the pens change within applyView, while the paint
    // comes with the event loop.
    EXPECT_EQ(window.cyclePens(), MakeCyclePens(false));
    QCoreApplication::processEvents();
    EXPECT_GT(chartPaints.paints, 0);
}

} // namespace
} // namespace wavelon
