// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/bitmaps.h"
#include "platform/help_window.h"

#include <gtest/gtest.h>

namespace wavelon {
namespace {

// On the task bar and in the window switcher the help window is known by the
// program's picture, not the window system's generic one.
TEST(HelpWindowIcon, IsTheProgramsIcon) {
    const HelpWindow window;
    const QIcon icon = window.windowIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.pixmap(32, 32).toImage(), ProgramIcon().pixmap(32, 32).toImage());
}

} // namespace
} // namespace wavelon
