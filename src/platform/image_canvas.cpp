#include "platform/image_canvas.h"

#include <QImage>
#include <QPixmap>

namespace wavelon {

void ImageCanvas::BitBlt(int32_t x, int32_t y, int32_t width, int32_t height, const QPixmap& source,
                         int32_t sourceX, int32_t sourceY) {
    BitBlt(x, y, width, height, source.toImage(), sourceX, sourceY);
}

} // namespace wavelon
