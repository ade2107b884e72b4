// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace wavelon {

// The room a page keeps free inside the printer's printable area, in device
// pixels: the user's margins less the border the printer cannot print on.
// Sides in the order of MarginSet: Left, Right, Top, Bottom.
struct PageMargins {
    int32_t left = 0;
    int32_t right = 0;
    int32_t top = 0;
    int32_t bottom = 0;

    friend bool operator==(const PageMargins&, const PageMargins&) = default;
};

} // namespace wavelon
