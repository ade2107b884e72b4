// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/chart_colours.h"

#include <QPalette>
#include <algorithm>
#include <cmath>

namespace wavelon {

namespace {

// Adjusts a palette so that the chart's text reads on its background. Window and text colours are
// judged by luminance and contrast, and white or black replaces one that fails. The window is
// settled first, because the text is measured against the result.
constexpr ColorRef White = MakeColorRef(255, 255, 255);
constexpr ColorRef Black = MakeColorRef(0, 0, 0);

// Undoes the sRGB curve, since luminance weights must apply to linear light: 128 gives about
// 0.216, not 0.5.
double Linear(uint8_t channel) {
    const double value = channel / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

ColorRef ToColorRef(const QColor& colour) {
    return MakeColorRef(static_cast<uint8_t>(colour.red()), static_cast<uint8_t>(colour.green()),
                        static_cast<uint8_t>(colour.blue()));
}

QColor ToQColor(ColorRef colour) {
    return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

} // namespace

double RelativeLuminance(ColorRef colour) {
    return 0.2126 * Linear(RedOf(colour)) + 0.7152 * Linear(GreenOf(colour)) +
           0.0722 * Linear(BlueOf(colour));
}

double ContrastRatio(ColorRef a, ColorRef b) {
    const double first = RelativeLuminance(a);
    const double second = RelativeLuminance(b);
    // The 0.05 keeps black from dividing by zero; white and black give 1.05 / 0.05 = 21 in either
    // order.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

ChartSystemColours ReadableChartColours(const ChartSystemColours& system) {
    ChartSystemColours readable = system;
    if (RelativeLuminance(system.window) < RelativeLuminance(ChartFillGrey)) {
        readable.window = White;
    }
    // Text lies on the grey fill as well as the window. White text on a black window fails at 1:1,
    // the window having just become white.
    const bool textReads =
        ContrastRatio(system.windowText, readable.window) >= ReadableTextContrast &&
        ContrastRatio(system.windowText, ChartFillGrey) >= ReadableTextContrast;
    if (!textReads) {
        readable.windowText = Black;
    }
    return readable;
}

QPalette ReadableChartPalette(const QPalette& palette) {
    // The roles the canvas reads for COLOR_WINDOW and COLOR_WINDOWTEXT.
    const ChartSystemColours readable = ReadableChartColours(
        {ToColorRef(palette.color(QPalette::Base)), ToColorRef(palette.color(QPalette::Text))});
    QPalette chart = palette;
    // The canvas reads Base, but Qt fills the widget's background from Window, so both must agree.
    for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Window}) {
        chart.setColor(role, ToQColor(readable.window));
    }
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText}) {
        chart.setColor(role, ToQColor(readable.windowText));
    }
    return chart;
}

} // namespace wavelon
