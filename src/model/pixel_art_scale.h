// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace wavelon {

// A picture of `width` x `height` pixels, row by row, in any pixel format.
struct PixelGrid {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
    friend bool operator==(const PixelGrid&, const PixelGrid&) = default;
};

// Pixel art at twice its size with its own colours and no blur (the Scale2x
// rule): each pixel becomes a square of four, and a corner of the square
// takes the colour of the two neighbours beside it when they agree and the
// other two do not, so that slopes and curves stay smooth while straight
// edges, one-pixel lines and flat areas stay exactly as they were.
// Outside the picture every neighbour counts as the pixel itself.
PixelGrid Scale2x(const PixelGrid& picture);

} // namespace wavelon
