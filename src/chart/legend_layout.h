// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/canvas.h"
#include "model/cycle_pens.h"
#include "model/display_names.h"

#include <cstdint>

namespace wavelon {

// Where F1 and the right mouse button on the legend lead.

// The legend's font: a sans-serif face whose characters are nine tenths as
// tall as those of the font a fresh canvas of the window holds. Asked for by
// character height, not by cell: the cells of today's faces carry line
// spacing of very different size, and nine tenths of a tall cell matched in
// a face with a tall cell gave letters far smaller than the system font's.
LogFont LegendFontFor(int32_t systemCharacterHeight);

// The legend's size, measured in its own font.
struct LegendSize {
    int32_t width = 0;
    int32_t height = 0;
    int32_t textHeight = 0; // the height of one line of the names
    friend bool operator==(const LegendSize&, const LegendSize&) = default;
};

// The height for `numCycles` rows `ascent` apart: a line of the font
// (`lineHeight`) per row and a twentieth more, but never so little that the
// last name runs into the frame, as it would in a font whose internal
// leading is large beside its ascent.
int32_t LegendHeight(int32_t lineHeight, int32_t ascent, int16_t numCycles);

// All four names are measured, so the width does not change with the
// Intuitional cycle; the height is LegendHeight's. Leaves the canvas's
// selection as it found it.
LegendSize MeasureLegend(Canvas& canvas, const LogFont& font, int16_t numCycles,
                         const DisplayNames& names = EnglishNames());

// The legend's top left corner on the screen: at the bottom right of the
// main window's frame, above the chart's label band. `frameWidth` is the
// width of the main window's border.
CanvasPoint LegendTopLeft(const CanvasRect& mainWindowFrame, int32_t frameWidth, int32_t bandHeight,
                          const LegendSize& size);

// What the legend shows.
struct LegendLook {
    bool colourDisplay = true;
    int16_t numCycles = 4;
    CyclePens pens{};
    LogFont font;
    const DisplayNames* names = &EnglishNames();
};

// The legend's face: a framed box with a shadow and, for each cycle shown, a
// sample line in the cycle's pen beside its name. Deletes everything it
// creates and leaves the canvas's selection as it found it.
void DrawLegend(Canvas& canvas, const CanvasRect& client, const LegendLook& look);

} // namespace wavelon
