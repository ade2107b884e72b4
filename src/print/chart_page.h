// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/canvas.h"
#include "model/chart_view_state.h"
#include "model/cycles.h"
#include "model/display_names.h"
#include "model/page_layout.h"
#include "print/page_frame.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace wavelon {

// The Helvetica fonts of a printed chart, one per slot, each sized by the
// room offered; the first one created remembers the font it replaced.
class PageFonts {
public:
    PageFonts(Canvas& canvas, const PrinterMeasures& measures)
        : canvas_(canvas), measures_(measures) {}
    ~PageFonts() { release(); }
    PageFonts(const PageFonts&) = delete;
    PageFonts& operator=(const PageFonts&) = delete;

    // Creates and selects the font of `slot` for `space` and records its
    // cell height.
    CanvasObject CreatePageFont(PageFontSlot slot, int32_t space);
    CanvasObject font(PageFontSlot slot) const { return fonts_[index(slot)]; }
    int32_t height(PageFontSlot slot) const { return heights_[index(slot)]; }
    // Selects the remembered font back and deletes every page font.
    void release();

private:
    static size_t index(PageFontSlot slot) { return static_cast<size_t>(slot) - 1; }

    Canvas& canvas_;
    PrinterMeasures measures_;
    std::array<CanvasObject, 4> fonts_{};
    std::array<int32_t, 4> heights_{};
    CanvasObject earlier_;
};

// Everything a printed chart shows.
struct ChartPageContent {
    PrinterMeasures measures;
    PageChoice choice;
    bool colour = false; // coloured curves: a colour printer and the user's wish
    ChartDays days;
    const SineTable* sineTable = nullptr;
    const DisplayNames* names = &EnglishNames(); // the labels and the legend's names
};

// The chart with its label band and legend in `chart`, drawn by the same day
// scale as the screen's, without a selection frame. Leaves the viewport
// origin moved.
void DrawChartPage(Canvas& canvas, const ChartPageContent& content, const CanvasRect& chart);

// The cycles' names, each after a sample of its line, in the strip below
// `area`; nothing when fewer than two fit across.
void DrawPageLegend(Canvas& canvas, const CanvasRect& area, const CanvasRect& chart,
                    CanvasObject legendFont, int32_t legendHeight,
                    const std::array<CanvasObject, CycleCount>& cyclePens, int16_t cycles,
                    const DisplayNames& names = EnglishNames());

} // namespace wavelon
