// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A picture's kept paint calls with what its file needs beside them: its size
// and resolution. The floor of the chart command reads them with Qt alone.

#include "support/paint_recording.h"

#include <QByteArray>
#include <QSize>

namespace wavelon::bench {

struct PictureCalls {
    QSize size;
    int dotsPerMeter = 0;
    PaintRecording calls;
};

// The calls played back into an image of the picture's size, as the chart
// export makes its image.
QImage PlayedBack(const PictureCalls& picture);

// That image as a PNG file's bytes, as the chart export encodes it.
QByteArray PngOf(const PictureCalls& picture);

QByteArray Serialised(const PictureCalls& picture);
bool Deserialise(const QByteArray& bytes, PictureCalls& picture);

} // namespace wavelon::bench
