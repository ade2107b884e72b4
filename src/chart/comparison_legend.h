// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/canvas.h"
#include "model/cycle_pens.h"
#include "model/display_names.h"

#include <array>
#include <string>

namespace wavelon {

// The legend of a chart of two people: a column for each person, headed by
// the name, with a sample of each cycle's line in that person's pen.
struct ComparisonLegendLook {
    bool colourDisplay = true;
    int16_t numCycles = 4;
    std::array<std::string, 2> names;
    std::array<CyclePens, 2> pens{};
    LogFont font;
    const DisplayNames* cycleNames = &EnglishNames();
};

// Where the parts of the legend lie, measured in its font.
struct ComparisonLegendLayout {
    int32_t width = 0;
    int32_t height = 0;
    int32_t rowHeight = 0;
    std::array<int32_t, 2> columnLeft{}; // where each person's column begins
    std::array<int32_t, 2> columnWidth{};
    friend bool operator==(const ComparisonLegendLayout&, const ComparisonLegendLayout&) = default;
};

// Leaves the canvas's selection as it found it.
ComparisonLegendLayout MeasureComparisonLegend(Canvas& canvas, const ComparisonLegendLook& look);

// Draws the legend with its top left corner at the canvas's origin.
void DrawComparisonLegend(Canvas& canvas, const ComparisonLegendLook& look);

} // namespace wavelon
