// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/canvas.h"

#include <array>

namespace wavelon {

// Builds rectangle mapping and axis-parallel lines on the canvas's virtual calls; a rectangle is
// mapped as its two corner points.
CanvasRect Canvas::DPtoLP(const CanvasRect& rect) const {
    std::array<CanvasPoint, 2> corners{CanvasPoint{rect.left, rect.top},
                                       CanvasPoint{rect.right, rect.bottom}};
    DPtoLP(corners);
    return CanvasRect{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

// `to` is an absolute coordinate and is itself not drawn: from x 10 to 15 covers 10..14.
void DrawLine(Canvas& canvas, int32_t x, int32_t y, int32_t to, bool horizontal) {
    canvas.MoveTo(x, y);
    if (horizontal) {
        canvas.LineTo(to, y);
    } else {
        canvas.LineTo(x, to);
    }
}

} // namespace wavelon
