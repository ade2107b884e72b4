// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/chart_page.h"

#include "chart/chart_painter.h"
#include "model/chart_geometry.h"
#include "model/cycle_pens.h"

#include <algorithm>

namespace wavelon {

namespace {

// Draws a printed chart on a Canvas. The legend font comes first because its height feeds the page
// layout; legend and separators are then drawn in page coordinates, and only after that does the
// viewport origin move for the grid and the day scale. PageFonts owns the fonts and remembers the
// one it displaced, while the pens are deleted by hand at the end, once none of them is selected.
std::array<CanvasObject, CycleCount> CreatePrinterCyclePens(Canvas& canvas, bool colour) {
    return CreateCyclePens(canvas, MakeCyclePens(colour));
}

void DeletePens(Canvas& canvas, std::span<const CanvasObject> pens) {
    for (const CanvasObject pen : pens) {
        canvas.DeleteObject(pen);
    }
}

} // namespace

// Selects the new font before deleting the slot's old one, so a slot can be filled again while its
// font is the selected one.
CanvasObject PageFonts::CreatePageFont(PageFontSlot slot, int32_t space) {
    const CanvasObject made =
        canvas_.CreateFontIndirect(PageFont(PageFontSize(slot, space, measures_)));
    const CanvasObject previous = canvas_.SelectObject(made);
    // Must be tested before the new font is stored: only while all slots are empty is the
    // displaced font the canvas's own and not one of these.
    const bool first = std::none_of(fonts_.begin(), fonts_.end(),
                                    [](CanvasObject font) { return static_cast<bool>(font); });
    if (first) {
        earlier_ = previous;
    }
    CanvasObject& kept = fonts_[index(slot)];
    if (kept) {
        canvas_.DeleteObject(kept); // no longer selected
    }
    kept = made;
    // The metrics are those of the selected font, so this has to be read while the new font is
    // still selected.
    heights_[index(slot)] = canvas_.GetTextMetrics().tmHeight;
    return made;
}

// Deselects before deleting, and empties what it has dealt with, so the destructor's call after an
// explicit release() finds nothing left to do.
void PageFonts::release() {
    if (earlier_) {
        canvas_.SelectObject(earlier_);
        earlier_ = CanvasObject{};
    }
    for (CanvasObject& font : fonts_) {
        if (font) {
            canvas_.DeleteObject(font);
            font = CanvasObject{};
        }
    }
}

void DrawPageLegend(Canvas& canvas, const CanvasRect& area, const CanvasRect& chart,
                    CanvasObject legendFont, int32_t legendHeight,
                    const std::array<CanvasObject, CycleCount>& cyclePens, int16_t cycles,
                    const DisplayNames& names) {
    // A negative count becomes 0 and one above CycleCount is cut to it, which keeps the loops
    // inside the pen and name arrays.
    const int16_t shown = std::clamp<int16_t>(cycles, 0, CycleCount);
    canvas.SelectObject(legendFont);
    int32_t widest = 0;
    for (int k = 0; k < shown; ++k) {
        widest = std::max(widest, canvas.GetTextExtent(names.cycles[static_cast<size_t>(k)]).cx);
    }
    const LegendLayout legend = LayOutLegend(area, chart.bottom, legendHeight, widest, shown);
    if (!legend.shown) {
        return;
    }
    canvas.SetBkMode(gdi::TRANSPARENT);
    for (size_t k = 0; k < static_cast<size_t>(shown); ++k) {
        canvas.SelectObject(cyclePens[k]);
        const CanvasPoint sample = legend.samples[k];
        DrawLine(canvas, sample.x, sample.y, sample.x + legend.sampleLength, true);
        canvas.TextOut(legend.names[k].x, legend.names[k].y, names.cycles[k]);
    }
}

void DrawChartPage(Canvas& canvas, const ChartPageContent& content, const CanvasRect& chart) {
    const PrinterMeasures& measures = content.measures;
    const std::array<CanvasObject, CycleCount> cyclePens =
        CreatePrinterCyclePens(canvas, content.colour);
    PageFonts fonts(canvas, measures);
    const CanvasObject legendFont =
        fonts.CreatePageFont(PageFontSlot::Legend, chart.bottom - chart.top);
    canvas.SetTextAlign(gdi::TA_LEFT | gdi::TA_TOP);
    canvas.SetBkColor(White);
    canvas.SetTextColor(Black);

    const int32_t legendHeight = fonts.height(PageFontSlot::Legend);
    const ChartPageGeometry geometry =
        LayOutChartPage(measures, content.choice, chart, legendHeight, content.days.DaysInView);
    const CanvasRect& area = geometry.area;
    if (geometry.greyStrip) {
        canvas.FillRect(*geometry.greyStrip, canvas.GetStockObject(gdi::LTGRAY_BRUSH));
    }
    DrawPageLegend(canvas, area, chart, legendFont, legendHeight, cyclePens, content.days.NumCycles,
                   *content.names);

    canvas.SetBkMode(gdi::TRANSPARENT);
    canvas.SetTextAlign(gdi::TA_CENTER);
    canvas.SelectObject(canvas.GetStockObject(gdi::BLACK_PEN));
    if (geometry.separatorBelow) {
        DrawLine(canvas, area.left, chart.bottom, area.right, true);
    }
    if (geometry.separatorsBeside) {
        // With false the last coordinate is a y, so these lines run vertically; the right one
        // stands one unit inside the area's edge.
        DrawLine(canvas, area.left, chart.bottom, chart.top, false);
        DrawLine(canvas, area.right - 1, chart.bottom, chart.top, false);
    }

    fonts.CreatePageFont(PageFontSlot::Small, geometry.smallFontSpace);
    // Read before the month font is created, because that call selects another font.
    const int32_t smallRowHeight = SmallRowHeightOf(canvas.GetTextMetrics());
    // The month font stays selected: the day scale measures weekday names in it.
    fonts.CreatePageFont(PageFontSlot::Month, fonts.height(PageFontSlot::Small));
    // Two rows of small text and one month row: with small rows of 40 and a month font of 60 the
    // band is 140 high, and monthRowHeight below comes back as 60.
    const int32_t bandHeight = 2 * smallRowHeight + fonts.height(PageFontSlot::Month);

    // From here on y = 0 is the chart's zero line, so the area has to be converted to logical
    // coordinates before it is used again.
    canvas.SetViewportOrg(chart.left, ChartZeroLine(area, bandHeight));
    const CanvasRect logical = canvas.DPtoLP(area);
    const int32_t monthRowHeight = bandHeight - 2 * smallRowHeight;
    const int32_t yBand = logical.bottom - bandHeight;

    const CanvasObject dottedPen = canvas.CreatePen(gdi::PS_DOT, 1, GridGrey);
    const CanvasObject solidPen = canvas.CreatePen(gdi::PS_SOLID, 1, GridGrey);
    canvas.SelectObject(solidPen);
    // The band's top, the month row's top, the area's bottom and top, and the zero line. With the
    // bottom at 500, a band of 140 and a month row of 60, the first three are at 360, 440 and 500.
    for (const int32_t y :
         {yBand, logical.bottom - monthRowHeight, logical.bottom, logical.top, int32_t{0}}) {
        DrawLine(canvas, 0, y, logical.right, true);
    }

    DayScale scale =
        LayOutDayScale(logical, geometry.DayWidth8,
                       {.height = bandHeight, .smallRowHeight = smallRowHeight}, content.days);
    scale.tools = DayScaleTools{dottedPen, solidPen, fonts.font(PageFontSlot::Small),
                                fonts.font(PageFontSlot::Month), cyclePens};
    scale.names = content.names;
    DrawDayScale(canvas, scale, *content.sineTable);

    // The fonts and pens were lent to the day scale, so they can go only after it is drawn.
    // Selecting the stock pen first makes sure that no pen about to be deleted is still selected.
    fonts.release();
    canvas.SelectObject(canvas.GetStockObject(gdi::BLACK_PEN));
    DeletePens(canvas, std::array{dottedPen, solidPen});
    DeletePens(canvas, cyclePens);
}

} // namespace wavelon
