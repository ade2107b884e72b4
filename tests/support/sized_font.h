// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/canvas.h"

#include <cstdint>

namespace wavelon::test {

// A font asked for by its cell height and average width alone.
inline LogFont SizedFont(int32_t height, int32_t width) {
    LogFont font;
    font.lfHeight = height;
    font.lfWidth = width;
    return font;
}

} // namespace wavelon::test
