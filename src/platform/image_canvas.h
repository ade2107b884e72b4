// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/canvas.h"

#include <cstdint>

class QImage;
class QPixmap;

namespace wavelon {

// A canvas that also takes pictures: the window, images and the printer.
class ImageCanvas : public Canvas {
public:
    // Copies width × height pixels of `source` from (sourceX, sourceY),
    // unscaled, to logical (x, y).
    virtual void BitBlt(int32_t x, int32_t y, int32_t width, int32_t height, const QImage& source,
                        int32_t sourceX, int32_t sourceY) = 0;
    void BitBlt(int32_t x, int32_t y, int32_t width, int32_t height, const QPixmap& source,
                int32_t sourceX, int32_t sourceY);
};

// A one-pixel image at a device's resolution: fonts matched and measured on
// it come out as they will on that device.
QImage MeasuringImage(int32_t dotsPerInchX, int32_t dotsPerInchY);

} // namespace wavelon
