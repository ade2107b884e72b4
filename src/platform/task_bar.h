// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace wavelon {

// Asks the window system to give a window that belongs to another one no
// task-bar entry of its own. Call before the window is first shown; where
// the window system has no such request, nothing happens.
void KeepOffTaskBar(QWidget& window);

} // namespace wavelon
