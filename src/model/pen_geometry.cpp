// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/pen_geometry.h"

#include <algorithm>

namespace wavelon {

PenGeometry PenGeometryFor(int32_t width, double devicePixelsPerUnit) {
    const bool thin = width <= 1;
    const double units = thin ? 1.0 : static_cast<double>(width);
    // A scale of zero or less is treated as one pixel to the unit.
    if (devicePixelsPerUnit <= 0 || devicePixelsPerUnit == 1) {
        return PenGeometry{units, 0, thin};
    }
    // At 200 % a thin pen becomes 2 pixels wide, a pen of 3 becomes 6.
    return PenGeometry{units * devicePixelsPerUnit, thin ? 0.5 : 0, false};
}

} // namespace wavelon
