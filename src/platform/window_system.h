// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

namespace wavelon {

// What the window system in use lets a program do with its top-level
// windows. X11 does all of it; a Wayland compositor places every window
// itself, never tells a client where a window stands, and never tells it
// that its window was minimised.
struct WindowSystemAbilities {
    // A top-level window can be put at a position, and its position read.
    bool placesWindows = true;
    // The program learns when its window is minimised.
    bool reportsMinimised = true;
    friend bool operator==(const WindowSystemAbilities&, const WindowSystemAbilities&) = default;
};

inline constexpr WindowSystemAbilities FullWindowControl{true, true};
inline constexpr WindowSystemAbilities CompositorPlacesWindows{false, false};

// The abilities of the Qt platform plugin named `platformName` ("xcb",
// "wayland", "wayland-egl", "offscreen", ...).
WindowSystemAbilities AbilitiesOfPlatform(QStringView platformName);

// The abilities of the platform this program runs on.
WindowSystemAbilities CurrentWindowSystem();

} // namespace wavelon
