// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace wavelon {

// How a canvas pen of `width` units is drawn where one unit spans
// `devicePixelsPerUnit` device pixels (2 on a screen at 200 %). At one pixel
// to the unit a thin pen stays the one-pixel line it always was; at any
// other scale every pen is as wide as at 1x magnified, so a thin line does
// not shrink to a hairline.
struct PenGeometry {
    double deviceWidth = 1; // in device pixels
    // Thin lines are one device pixel wide at 1x and are then drawn through
    // the pixels right of and below their coordinates; magnified, they run
    // through the middle of those pixels instead: the coordinates plus this.
    double offset = 0;
    bool cosmetic = true; // one device pixel whatever the transform (only at 1x)
    friend bool operator==(const PenGeometry&, const PenGeometry&) = default;
};

// Widths of 0 and 1 are both thin.
PenGeometry PenGeometryFor(int32_t width, double devicePixelsPerUnit);

} // namespace wavelon
