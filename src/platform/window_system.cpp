// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window_system.h"

#include <QGuiApplication>
#include <QString>

namespace wavelon {

WindowSystemAbilities AbilitiesOfPlatform(QStringView platformName) {
    // Every Wayland plugin is named "wayland" or "wayland-" and its kind.
    const bool wayland = platformName == u"wayland" || platformName.startsWith(u"wayland-");
    return wayland ? CompositorPlacesWindows : FullWindowControl;
}

WindowSystemAbilities CurrentWindowSystem() {
    return AbilitiesOfPlatform(QGuiApplication::platformName());
}

} // namespace wavelon
