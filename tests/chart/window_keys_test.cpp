#include "chart/chart_window.h"
#include "chart/navigation.h"
#include "chart/navigation_keys.h"
#include "chart/toolbar.h"
#include "platform/window_keys.h"
#include "support/app_fixture.h"

#include <QApplication>
#include <QTest>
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
        const auto virtualKey = VirtualKeyOfQtKey(key);
        if (!virtualKey) {
            continue;
        }
        EXPECT_FALSE(ScrollCodeOfKey(*virtualKey).has_value()) << sequence.toString().toStdString();
        for (const std::string_view label : ButtonLabels) {
            EXPECT_NE(*virtualKey, ShortcutKeyOf(label)) << sequence.toString().toStdString();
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

} // namespace
} // namespace wavelon
