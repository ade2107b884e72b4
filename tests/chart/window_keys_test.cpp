// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/chart_window.h"
#include "chart/navigation_keys.h"
#include "chart/toolbar.h"
#include "model/navigation.h"
#include "platform/window_keys.h"
#include "support/app_fixture.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace wavelon {
namespace {

using test::AppFixture;

const std::string People = "[Wavelon]\nPerson0=Beta Gamma:727364\n";

// The desktop's keys for closing and quitting take none of the keys the main
// window has a use for: the toolbar's letters and the navigation keys.
TEST(WindowKeys, LeaveTheMainWindowsOwnKeysAlone) {
    QList<QKeySequence> keys = QuitKeys() + CloseWindowKeys();
    ASSERT_TRUE(QuitKeys().contains(QKeySequence(Qt::CTRL | Qt::Key_Q)));
    ASSERT_TRUE(CloseWindowKeys().contains(QKeySequence(Qt::CTRL | Qt::Key_W)));
    for (const QKeySequence& sequence : keys) {
        const int key = sequence[0].key();
        EXPECT_FALSE(ScrollCodeOfQtKey(key).has_value()) << sequence.toString().toStdString();
        for (const std::string_view label : ButtonLabels) {
            EXPECT_NE(key, ShortcutKeyOf(label)) << sequence.toString().toStdString();
        }
    }
}

TEST(WindowKeys, CtrlQQuitsFromTheMainWindow) {
    AppFixture fixture;
    ChartWindow& window = fixture.startShown(People);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    const DayNumber selected = window.viewState().SelectedDay;

    QTest::keyClick(focus, Qt::Key_Q);
    QTest::keyClick(focus, Qt::Key_W, Qt::ControlModifier); // closes other windows, not this
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ(window.viewState().SelectedDay, selected);

    QTest::keyClick(focus, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(window.isVisible());
}

// The whole program ends, as from the title bar, and leaves its settings
// file as it found it although the legend closes with it.
TEST(WindowKeys, CtrlQEndsTheProgramAndWritesNothing) {
    AppFixture fixture;
    ChartWindow& window = fixture.startShown(People);
    ASSERT_NE(fixture.app->currentLegend, nullptr);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTimer::singleShot(
        0, [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier); });
    // Should the keys do nothing, the loop is ended all the same.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(10000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(window.isVisible());
    fixture.app.reset();
    EXPECT_EQ(fixture.settingsText(), People);
}

} // namespace
} // namespace wavelon
