// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/comparison_legend.h"

#include "chart/chart_colours.h"
#include "model/cycles.h"

#include <algorithm>

namespace wavelon {
namespace {

// Sizes and paints a two-column table with people's names across the top and a row per cycle
// beneath, each row holding the cycle's name and one pen sample per person. Drawing starts by
// measuring, so both steps share the same columns and row height. Each step creates its own font
// from the look and puts the earlier selection back before deleting it.
constexpr int32_t Margin = 6;
constexpr int32_t Gap = 10;
constexpr int32_t SampleWidth = 40;

// Bounds the row count so that a negative setting gives no rows and a large one cannot index past
// the pens and names. Measuring and drawing both use it, so the height matches the rows drawn.
int CyclesShown(const ComparisonLegendLook& look) {
    return std::clamp<int>(look.numCycles, 0, CycleCount);
}

} // namespace

ComparisonLegendLayout MeasureComparisonLegend(Canvas& canvas, const ComparisonLegendLook& look) {
    const CanvasObject font = canvas.CreateFontIndirect(look.font);
    const CanvasObject previousFont = canvas.SelectObject(font);
    ComparisonLegendLayout layout;
    int32_t namesWidth = 0;
    // Every cycle name is measured, even those not shown, so the columns stay put when the number
    // of cycles changes.
    for (const std::string& name : look.cycleNames->cycles) {
        namesWidth = std::max(namesWidth, canvas.GetTextExtent(name).cx);
    }
    layout.rowHeight = canvas.GetTextMetrics().tmHeight;
    int32_t x = Margin + namesWidth + Gap;
    for (size_t i = 0; i < 2; ++i) {
        layout.columnLeft[i] = x;
        // A short name still leaves room for the whole sample line. With cycle names 50 wide and
        // people's names 30 and 60 wide, the columns start at 66 and 116, are 40 and 60 wide, and
        // the total width is 182.
        layout.columnWidth[i] = std::max(SampleWidth, canvas.GetTextExtent(look.names[i]).cx);
        x += layout.columnWidth[i] + Gap;
    }
    layout.width = x - Gap + Margin;
    // The extra row is the heading: rows 16 high and four cycles give 12 + 16 * 5 = 92.
    layout.height = 2 * Margin + layout.rowHeight * (1 + CyclesShown(look));
    canvas.SelectObject(previousFont);
    canvas.DeleteObject(font);
    return layout;
}

void DrawComparisonLegend(Canvas& canvas, const ComparisonLegendLook& look) {
    const ComparisonLegendLayout layout = MeasureComparisonLegend(canvas, look);
    const ColorRef background =
        look.colourDisplay ? ChartFillGrey : canvas.GetSysColor(gdi::COLOR_WINDOW);
    const CanvasObject brush = canvas.CreateSolidBrush(background);
    const CanvasObject previousBrush = canvas.SelectObject(brush);
    const CanvasObject previousPen = canvas.SelectObject(canvas.GetStockObject(gdi::BLACK_PEN));
    canvas.Rectangle(0, 0, layout.width, layout.height);

    const CanvasObject font = canvas.CreateFontIndirect(look.font);
    const CanvasObject previousFont = canvas.SelectObject(font);
    const gdi::BkMode previousMode = canvas.SetBkMode(gdi::TRANSPARENT);
    const ColorRef previousTextColour =
        canvas.SetTextColor(canvas.GetSysColor(gdi::COLOR_WINDOWTEXT));
    const uint16_t previousAlign = canvas.SetTextAlign(gdi::TA_LEFT | gdi::TA_TOP);

    for (size_t i = 0; i < 2; ++i) {
        canvas.TextOut(layout.columnLeft[i], Margin, look.names[i]);
    }
    for (int k = 0; k < CyclesShown(look); ++k) {
        // Row 0 belongs to the headings, so cycle k sits one row further down.
        const int32_t top = Margin + layout.rowHeight * (k + 1);
        canvas.TextOut(Margin, top, look.cycleNames->cycles[static_cast<size_t>(k)]);
        for (size_t i = 0; i < 2; ++i) {
            const CyclePen& pen = look.pens[i][static_cast<size_t>(k)];
            const CanvasObject sample = canvas.CreatePen(pen.style, CyclePenWidth, pen.colour);
            canvas.SelectObject(sample);
            const int32_t y = top + layout.rowHeight / 2;
            canvas.MoveTo(layout.columnLeft[i], y);
            canvas.LineTo(layout.columnLeft[i] + SampleWidth, y);
            // The sample pen must be out of the canvas before it is deleted, and the next pass
            // creates another.
            canvas.SelectObject(canvas.GetStockObject(gdi::BLACK_PEN));
            canvas.DeleteObject(sample);
        }
    }

    canvas.SetTextAlign(previousAlign);
    canvas.SetTextColor(previousTextColour);
    canvas.SetBkMode(previousMode);
    canvas.SelectObject(previousFont);
    canvas.DeleteObject(font);
    canvas.SelectObject(previousPen);
    canvas.SelectObject(previousBrush);
    canvas.DeleteObject(brush);
}

} // namespace wavelon
