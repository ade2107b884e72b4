// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/display.h"

#include <QGuiApplication>
#include <QScreen>

namespace wavelon {

bool DisplayIsMonochrome() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        return false; // nothing to ask: draw in colour
    }
    return screen->depth() <= 1;
}

} // namespace wavelon
