// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/help_viewer.h"
#include "support/temp_folder.h"

#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace wavelon {
namespace {

using test::TempFolder;

// Checks that Escape and Ctrl+W close the help window when the key press goes to its text browser.
// One viewer serves both cases, so the second request also has to reopen the window that the first
// key closed.
struct CloseKeyCase {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

TEST(HelpWindowKeys, EscapeAndCtrlWCloseTheHelpWindow) {
    TempFolder folder;
    const QString helpFile = folder.write(
        "wvl.hlp", "<html><body><h2><a name=\"context-100\"></a>People</h2></body></html>");
    QWidget owner;
    HelpViewer viewer;
    for (const CloseKeyCase& c :
         {CloseKeyCase{Qt::Key_Escape, Qt::NoModifier}, {Qt::Key_W, Qt::ControlModifier}}) {
        viewer.WinHelp(&owner, helpFile, HelpCommand::Context, 100);
        HelpWindow* window = viewer.helpWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        // The text has the focus: a press there closes the whole window.
        QTest::keyClick(window->browser(), Qt::Key_W);
        // A plain W must leave the window open; only then is the close below due to Ctrl.
        ASSERT_TRUE(window->isVisible());
        QTest::keyClick(window->browser(), c.key, c.modifiers);
        EXPECT_FALSE(window->isVisible()) << c.key;
    }
}

} // namespace
} // namespace wavelon
