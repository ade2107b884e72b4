// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/canvas.h"
#include "model/cycles.h"
#include "model/display_names.h"
#include "model/page_layout.h"
#include "print/print_run.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace wavelon {

inline constexpr char FooterText[] = "Wavelon V1.1";
inline constexpr char PageFontFace[] = "Helvetica";
inline constexpr ColorRef White = 0x00FFFFFF;
inline constexpr ColorRef Black = 0x00000000;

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

// A LOGFONT of the page's Helvetica.
LogFont PageFont(FontSize size);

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
void DrawChartPage(PrintRun& run, const CanvasRect& chart);

// The cycles' names, each after a sample of its line, in the strip below
// `area`; nothing when fewer than two fit across.
void DrawPageLegend(Canvas& canvas, const CanvasRect& area, const CanvasRect& chart,
                    CanvasObject legendFont, int32_t legendHeight,
                    const std::array<CanvasObject, CycleCount>& cyclePens, int16_t cycles,
                    const DisplayNames& names = EnglishNames());

// The frame, the title box and the footer of a page.
void DrawPageFrame(Canvas& canvas, const PrinterMeasures& measures, const PageMargins& margins,
                   PageChoice choice, int16_t pageNumber, std::string_view title);

// Finishes the page: frame, title and footer, then hands it on and shows
// the next page number. The printer's result, or SP_APPABORT once the user
// cancelled; negative means the job must stop.
int16_t EndPage(PrintRun& run);

} // namespace wavelon
