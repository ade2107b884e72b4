// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QKeySequence>
#include <QString>

class QWidget;

namespace wavelon {

// The role a screen reader announces for `widget` where Qt's own choice does
// not fit it, e.g. a plain widget that is the program's main window or its
// chart. Set it before anything asks the widget for its accessible object.
void SetAccessibleRole(QWidget* widget, QAccessible::Role role);

// Tells a screen reader the key that presses `button` although the button
// never takes the focus or a shortcut of its own: its window handles the key.
void SetAccessibleKeyBinding(QWidget* button, const QKeySequence& key);

// Makes the accessible objects of the program's own kinds of widgets: radio
// buttons, also those whose group the dialog keeps itself (Qt would call them
// check boxes), read-only documents such as the user guide (Qt calls them
// labels), the buttons given a key binding and the widgets given a role
// above. Installs once; later calls do
// nothing.
void InstallAccessibleInterfaces();

} // namespace wavelon
