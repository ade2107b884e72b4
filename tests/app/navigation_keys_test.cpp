// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application.h"
#include "app/chart_window.h"
#include "model/navigation.h"
#include "support/app_fixture.h"

#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace wavelon {
namespace {

using test::AppFixture;

constexpr DayNumber Birth = 727364; // 15 June 1992
const std::string People =
    "[Wavelon]\nPerson0=Beta Gamma:" + std::to_string(Birth) + "\nSelectedPerson=0\n";

// Each key pressed on the main window moves the view exactly as navigation
// moves it for the key's scroll code, from a view away from today and from
// the ends of the range.
TEST(NavigationKeysOnTheWindow, EachKeyMovesTheViewAsNavigationSays) {
    const std::pair<Qt::Key, ScrollCode> keys[] = {
        {Qt::Key_PageUp, ScrollCode::YearBack}, {Qt::Key_PageDown, ScrollCode::YearForward},
        {Qt::Key_End, ScrollCode::Bottom},      {Qt::Key_Home, ScrollCode::Top},
        {Qt::Key_Left, ScrollCode::LineUp},     {Qt::Key_Up, ScrollCode::PageUp},
        {Qt::Key_Right, ScrollCode::LineDown},  {Qt::Key_Down, ScrollCode::PageDown},
    };
    // Keys that bring the view somewhere before the key under test.
    const std::vector<Qt::Key> startingPlaces[] = {
        {Qt::Key_Down, Qt::Key_Down, Qt::Key_Right},
        {Qt::Key_PageUp, Qt::Key_Up},
        {Qt::Key_Home},
    };
    AppFixture fixture;
    ChartWindow& window = fixture.startShown(People);
    const NavigationContext context{fixture.app->settings.DaysInView,
                                    fixture.app->people.selectedPerson(), false};
    for (const auto& [key, code] : keys) {
        for (const auto& place : startingPlaces) {
            SCOPED_TRACE(testing::Message()
                         << "key " << std::hex << key << " after " << place.size() << " keys");
            QTest::keyClick(&window, Qt::Key_End); // today
            for (const Qt::Key step : place) {
                QTest::keyClick(&window, step);
            }
            ChartViewState expected = window.viewState();
            const ScrollRequest request{code, 0, window.scrollBar()->value()};
            const NavigationEffects effects =
                HandleScroll(expected, request, context, fixture.clock);
            QTest::keyClick(&window, key);
            EXPECT_EQ(window.viewState().SelectedDay, expected.SelectedDay);
            EXPECT_EQ(window.viewState().FirstDay, expected.FirstDay);
            ASSERT_TRUE(effects.scrollPosition.has_value());
            EXPECT_EQ(window.scrollBar()->value(), *effects.scrollPosition);
        }
    }
}

// Other keys, and the navigation keys with Alt held, leave the view alone.
TEST(NavigationKeysOnTheWindow, OtherKeysAndAltLeaveTheViewWhereItIs) {
    AppFixture fixture;
    ChartWindow& window = fixture.startShown(People);
    QTest::keyClick(&window, Qt::Key_Down);
    const DayNumber selected = window.viewState().SelectedDay;
    const DayNumber first = window.viewState().FirstDay;
    for (const Qt::Key key : {Qt::Key_Insert, Qt::Key_Delete, Qt::Key_Space, Qt::Key_0, Qt::Key_Z,
                              Qt::Key_F2, Qt::Key_F24, Qt::Key_BracketLeft}) {
        SCOPED_TRACE(testing::Message() << std::hex << key);
        QTest::keyClick(&window, key);
        EXPECT_EQ(window.viewState().SelectedDay, selected);
        EXPECT_EQ(window.viewState().FirstDay, first);
    }
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_Home}) {
        SCOPED_TRACE(testing::Message() << "Alt " << std::hex << key);
        QTest::keyClick(&window, key, Qt::AltModifier);
        EXPECT_EQ(window.viewState().SelectedDay, selected);
        EXPECT_EQ(window.viewState().FirstDay, first);
    }
}

} // namespace
} // namespace wavelon
