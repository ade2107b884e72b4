// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window_system.h"

#include <QString>
#include <gtest/gtest.h>

namespace wavelon {
namespace {

// The names wayland-egl and wayland-brcm count as Wayland along with the bare name, so an exact
// comparison would fail here. A plain prefix test would fail too: waylandish starts with the same
// seven letters but keeps full window control, as xcb and windows do.
TEST(WindowSystem, OnlyWaylandPlacesTheProgramsWindowsItself) {
    const struct {
        const char* platform;
        WindowSystemAbilities abilities;
    } cases[] = {
        {"xcb", FullWindowControl},
        {"offscreen", FullWindowControl},
        {"windows", FullWindowControl},
        {"cocoa", FullWindowControl},
        {"wayland", CompositorPlacesWindows},
        {"wayland-egl", CompositorPlacesWindows},
        {"wayland-brcm", CompositorPlacesWindows},
        {"waylandish", FullWindowControl},
        {"", FullWindowControl},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.platform);
        EXPECT_EQ(AbilitiesOfPlatform(QString::fromLatin1(c.platform)), c.abilities);
    }
}

} // namespace
} // namespace wavelon
