// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace wavelon {

// The client size that makes a window's frame `frame` in size, given the
// frame's margins around the client area; never less than one pixel.
QSize ClientSizeForFrame(QSize frame, QMargins margins);

// Puts a top-level window's frame, title bar and borders included, at `frame`:
// the position at once, the size once the window system has framed the
// window and reports the frame's margins. Where it reports none, the client
// area takes the whole rectangle.
void PlaceFrame(QWidget& window, const QRect& frame);

// The same for the size alone, where the window system places the window.
void SizeFrame(QWidget& window, QSize frame);

} // namespace wavelon
