// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QList>
#include <functional>

class QMenu;
class QPoint;
class QWidget;

namespace wavelon {

// Ctrl+W and the desktop's own keys for closing a window.
QList<QKeySequence> CloseWindowKeys();
// Ctrl+Q and the desktop's own keys for quitting a program.
QList<QKeySequence> QuitKeys();

// Any of `keys` pressed while `window` is the active window calls `action`.
void OnKeys(QWidget* window, const QList<QKeySequence>& keys, const std::function<void()>& action);

// Any of `keys` pressed while `window` is the active window closes it, as
// its title bar's close button does.
void CloseOnKeys(QWidget* window, const QList<QKeySequence>& keys);

// Opens `menu` at `position` as the keyboard opens a menu: its first enabled
// item is active at once, so a screen reader hears where the keys start.
void PopupFromKeyboard(QMenu* menu, const QPoint& position);

} // namespace wavelon
