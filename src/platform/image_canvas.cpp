// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/image_canvas.h"

#include <QImage>
#include <QPixmap>

namespace wavelon {

// Turns pixmaps into images for the QImage overload, and builds the image that carries a device's
// resolution.
void ImageCanvas::BitBlt(int32_t x, int32_t y, int32_t width, int32_t height, const QPixmap& source,
                         int32_t sourceX, int32_t sourceY) {
    BitBlt(x, y, width, height, source.toImage(), sourceX, sourceY);
}

QImage MeasuringImage(int32_t dotsPerInchX, int32_t dotsPerInchY) {
    constexpr double MetresPerInch = 0.0254;
    QImage image(1, 1, QImage::Format_RGB32);
    // QImage stores whole dots per metre: 300 dpi is 300 / 0.0254 = 11811.02, kept as 11811.
    image.setDotsPerMeterX(qRound(dotsPerInchX / MetresPerInch));
    image.setDotsPerMeterY(qRound(dotsPerInchY / MetresPerInch));
    return image;
}

} // namespace wavelon
