// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace wavelon {

// A toolbar bitmap by its resource name ("PEOPLEUP", "HELPDOWN", ...): 52 x 42
// pixels in the 16 colours of the VGA palette. An unknown name gives an empty
// pixmap.
QPixmap LoadBitmap(const QString& name);

// The program's icon "ICON1", 32 x 32 pixels in 16 colours.
QIcon ProgramIcon();

} // namespace wavelon
