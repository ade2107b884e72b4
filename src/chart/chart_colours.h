// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/canvas.h"

class QPalette;

namespace wavelon {

// The grey the chart and the legend are filled with on a colour display.
inline constexpr ColorRef ChartFillGrey = MakeColorRef(192, 192, 192);

// The least contrast at which text reads well (the WCAG measure, 1 to 21).
inline constexpr double ReadableTextContrast = 4.5;

// The relative luminance of a colour in sRGB, 0 for black to 1 for white.
double RelativeLuminance(ColorRef colour);
// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on
// white.
double ContrastRatio(ColorRef a, ColorRef b);

// The system's window and text colours, as the chart and the legend use
// them: the window colour is what a chart without the grey fill is drawn on,
// the text colour that of every label and name.
struct ChartSystemColours {
    ColorRef window = 0;
    ColorRef windowText = 0;
    friend bool operator==(const ChartSystemColours&, const ChartSystemColours&) = default;
};

// The chart's grid, frames and curves are drawn in fixed dark colours, made
// for a light background, and its labels go on the grey fill or on the
// window colour. A window colour darker than the grey fill therefore gives
// way to white, and a text colour that does not read on both the fill and
// the window to black. A light desktop keeps its own colours.
ChartSystemColours ReadableChartColours(const ChartSystemColours& system);

// `palette` with the window and text colours made readable for the chart.
QPalette ReadableChartPalette(const QPalette& palette);

} // namespace wavelon
