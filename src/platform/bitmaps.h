// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace wavelon {

// A toolbar bitmap by its resource name ("PEOPLEUP", "HELPDOWN", ...): 52 x 42
// pixels in the 16 colours of the VGA palette. An unknown name gives an empty
// pixmap. For a screen of another `devicePixelRatio` the face has that many
// device pixels to each of its pixels, redrawn at twice the size (Scale2x)
// and, for other scales than 2, filtered from that, so that it stays crisp.
QPixmap LoadBitmap(const QString& name, double devicePixelRatio = 1);

// The program's icon "ICON1", 32 x 32 pixels in 16 colours.
QIcon ProgramIcon();

} // namespace wavelon
