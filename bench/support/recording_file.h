// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Kept paint calls in a QDataStream, so that a process without the program's
// code can play them back.

#include "support/paint_recording.h"

#include <QDataStream>

namespace wavelon::bench {

QDataStream& operator<<(QDataStream& out, const PaintRecording& recording);
QDataStream& operator>>(QDataStream& in, PaintRecording& recording);

} // namespace wavelon::bench
