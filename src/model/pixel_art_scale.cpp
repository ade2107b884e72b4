// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/pixel_art_scale.h"

namespace wavelon {

// Works from the source pixels alone and writes into a fresh grid, so no output pixel influences a
// later one and the order of the loops does not matter. A picture with no pixels gives an empty
// grid.
PixelGrid Scale2x(const PixelGrid& picture) {
    const int w = picture.width;
    const int h = picture.height;
    PixelGrid out{w * 2, h * 2, std::vector<uint32_t>(static_cast<size_t>(w) * h * 4)};
    const auto at = [&](int x, int y, uint32_t self) {
        return x < 0 || y < 0 || x >= w || y >= h ? self
                                                  : picture.pixels[static_cast<size_t>(y) * w + x];
    };
    const auto put = [&](int x, int y, uint32_t colour) {
        out.pixels[static_cast<size_t>(y) * out.width + x] = colour;
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const uint32_t p = at(x, y, 0);
            const uint32_t above = at(x, y - 1, p);
            const uint32_t below = at(x, y + 1, p);
            const uint32_t left = at(x - 1, y, p);
            const uint32_t right = at(x + 1, y, p);
            // With left and above red, right and below blue, this is false: the top left corner
            // turns red, the bottom right blue, and the other two keep p.
            const bool unchanged = above == below || left == right;
            put(2 * x, 2 * y, !unchanged && left == above ? left : p);
            put(2 * x + 1, 2 * y, !unchanged && above == right ? right : p);
            put(2 * x, 2 * y + 1, !unchanged && left == below ? left : p);
            put(2 * x + 1, 2 * y + 1, !unchanged && below == right ? right : p);
        }
    }
    return out;
}

} // namespace wavelon
