// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/canvas.h"
#include "model/cycles.h"

#include <array>

namespace wavelon {

inline constexpr int32_t CyclePenWidth = 1;

struct CyclePen {
    gdi::PenStyle style = gdi::PS_SOLID;
    ColorRef colour = 0;
    friend bool operator==(const CyclePen&, const CyclePen&) = default;
};

// The pen of cycle k at index k - 1.
using CyclePens = std::array<CyclePen, CycleCount>;

// In colour each cycle has its own colour; in black and white its own line
// style.
CyclePens MakeCyclePens(bool colour);

// The pens of a second person on the same chart: in colour each cycle's
// colour halfway to white, in black and white each cycle's line style in
// grey, since the four styles already tell the cycles apart.
CyclePens SecondPersonPens(bool colour);

// Creates the pen of every cycle on `canvas`; the caller deletes them.
std::array<CanvasObject, CycleCount> CreateCyclePens(Canvas& canvas, const CyclePens& pens);

} // namespace wavelon
