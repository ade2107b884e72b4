// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

namespace wavelon {

// What the default printer measures, in device pixels, as a printer context
// tells it. Everything is 32-bit: at today's resolutions sizes and sums of
// margins outgrow 16 bits.
struct PrinterMeasures {
    bool ColourPrinter = false; // PLANES > 1
    int32_t HorzRes = 0;        // printable width
    int32_t VertRes = 0;        // printable height
    int32_t LogPixelsX = 0;     // pixels per inch across
    int32_t LogPixelsY = 0;     // pixels per inch down
    int32_t PageWidth = 0;      // the whole sheet
    int32_t PageHeight = 0;
    // The sheet's exact size in micrometres, as it lies; 0 when unknown. Whole
    // pixels (or points) cut ISO sizes short: A4 is 595 points, not 595.28.
    int32_t paperWidthMicrons = 0;
    int32_t paperHeightMicrons = 0;
    int32_t PrintOffsetX = 0; // the printable area's corner on the sheet
    int32_t PrintOffsetY = 0;
    int32_t PrintRight = 0; // PrintOffsetX + HorzRes
    int32_t PrintBottom = 0;
    std::array<int32_t, 4> MinMargins{}; // unprintable border: Left, Right, Top, Bottom

    friend bool operator==(const PrinterMeasures&, const PrinterMeasures&) = default;

    // The resolution along the axis of `side` (0, 1 across; 2, 3 down).
    int32_t resolutionOf(int side) const { return side < 2 ? LogPixelsX : LogPixelsY; }
    // Light grey comes out as a dither on coarse printers; only fine ones get it.
    bool printsGrey() const { return LogPixelsX > 200 && LogPixelsY > 200; }
};

} // namespace wavelon
