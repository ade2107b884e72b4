// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/legend_layout.h"

#include "chart/chart_colours.h"
#include "model/cycles.h"

#include <algorithm>

namespace wavelon {
namespace {

// The sample lines run from x 8 to 79, the names start at 88.
constexpr int32_t SampleLeft = 8;
constexpr int32_t SampleRight = 79;
constexpr int32_t NameLeft = 88;
// Room for the samples, the gap and the frame beside the widest name.
constexpr int32_t RoomBesideNames = 96;
constexpr int32_t MarginRight = 8;
// The frame and its shadow take the bottom three rows of pixels.
constexpr int32_t FrameBelowText = 3;

constexpr ColorRef ShadowGrey = MakeColorRef(80, 80, 80);
constexpr int32_t EdgePenWidth = 2;
// A grey background needs a display of more rows than the old monochrome
// adapters had.
constexpr int32_t GreyBackgroundAboveRows = 350;

} // namespace

LogFont LegendFontFor(int32_t systemCharacterHeight) {
    LogFont font;
    font.lfPitchAndFamily = gdi::FF_SWISS;
    // A negative height asks for the character height.
    font.lfHeight = -(systemCharacterHeight * 9 / 10);
    return font;
}

int32_t LegendHeight(int32_t lineHeight, int32_t ascent, int16_t numCycles) {
    // With four cycles, a line height of 14 and an ascent of 13, the first term wins: 58 against
    // 55. With 12 and 14 the second wins: 59 against 50.
    return std::max(lineHeight * numCycles * 21 / 20, ascent * numCycles + FrameBelowText);
}

LegendSize MeasureLegend(Canvas& canvas, const LogFont& font, int16_t numCycles,
                         const DisplayNames& names) {
    const CanvasObject legendFont = canvas.CreateFontIndirect(font);
    const CanvasObject previousFont = canvas.SelectObject(legendFont);
    LegendSize size;
    for (const std::string& name : names.cycles) {
        size.width = std::max(size.width, canvas.GetTextExtent(name).cx);
    }
    // One name stands for the line height of all; LegendTopLeft uses it to lift the legend clear
    // of the bottom.
    size.textHeight = canvas.GetTextExtent(names.cycles.back()).cy;
    const TextMetrics metrics = canvas.GetTextMetrics();
    // Takes the internal leading off the cell and adds one pixel between lines: a cell of 16 with
    // a leading of 3 gives 14.
    const int32_t lineHeight = metrics.tmHeight - metrics.tmInternalLeading + 1;
    canvas.SelectObject(previousFont);
    canvas.DeleteObject(legendFont);

    // The 96 covers NameLeft, 88, plus 8 pixels to the right of the widest name.
    size.width += RoomBesideNames;
    size.height = LegendHeight(lineHeight, metrics.tmAscent, numCycles);
    return size;
}

CanvasPoint LegendTopLeft(const CanvasRect& mainWindowFrame, int32_t frameWidth, int32_t bandHeight,
                          const LegendSize& size) {
    // The legend stays two text lines above the label band. For a frame ending at 800, 600, a
    // border of 4, a band of 20 and a legend 150 by 58 with text 16 high, the corner is 638, 490.
    return CanvasPoint{
        mainWindowFrame.right - size.width - frameWidth - MarginRight,
        mainWindowFrame.bottom - size.height - bandHeight - 2 * size.textHeight,
    };
}

void DrawLegend(Canvas& canvas, const CanvasRect& client, const LegendLook& look) {
    const CanvasRect& r = client;
    // The comparison is strict, so a display of exactly 350 rows gets the window colour, as does
    // one without colour.
    const ColorRef background =
        look.colourDisplay && canvas.GetDeviceCaps(gdi::VERTRES) > GreyBackgroundAboveRows
            ? ChartFillGrey
            : canvas.GetSysColor(gdi::COLOR_WINDOW);

    const CanvasObject brush = canvas.CreateSolidBrush(background);
    // An edge in the background colour makes the first rectangle a plain fill with no visible
    // outline.
    const CanvasObject edgePen = canvas.CreatePen(gdi::PS_SOLID, EdgePenWidth, background);
    const CanvasObject previousBrush = canvas.SelectObject(brush);
    const CanvasObject previousPen = canvas.SelectObject(edgePen);
    canvas.Rectangle(r.left, r.top, r.right, r.bottom);

    canvas.SelectObject(canvas.GetStockObject(gdi::BLACK_PEN));
    // The black frame stops two pixels short at the right and bottom, leaving a strip there for
    // the shadow.
    canvas.Rectangle(r.left, r.top, r.right - 2, r.bottom - 2);

    const CanvasObject shadowPen = canvas.CreatePen(gdi::PS_SOLID, EdgePenWidth, ShadowGrey);
    canvas.SelectObject(shadowPen);
    // Starting and ending three pixels in from the corners makes the shadow look offset from the
    // box.
    canvas.MoveTo(r.left + 3, r.bottom - 1);
    canvas.LineTo(r.right - 1, r.bottom - 1);
    canvas.LineTo(r.right - 1, r.top + 3);

    const CanvasObject font = canvas.CreateFontIndirect(look.font);
    const CanvasObject previousFont = canvas.SelectObject(font);
    // Rows are one ascent apart, the same step LegendHeight counts on when it keeps the last name
    // off the frame.
    const int32_t ascent = canvas.GetTextMetrics().tmAscent;
    const gdi::BkMode previousMode = canvas.SetBkMode(gdi::TRANSPARENT);
    const ColorRef previousTextColour =
        canvas.SetTextColor(canvas.GetSysColor(gdi::COLOR_WINDOWTEXT));
    const uint16_t previousAlign = canvas.SetTextAlign(gdi::TA_LEFT | gdi::TA_TOP);

    // Keeps k within the pens and names whatever the setting holds.
    const int cycles = std::clamp<int>(look.numCycles, 0, CycleCount);
    int32_t y = 0;
    for (int k = 0; k < cycles; ++k) {
        const CanvasObject samplePen =
            canvas.CreatePen(look.pens[k].style, CyclePenWidth, look.pens[k].colour);
        canvas.SelectObject(samplePen);
        // Puts the sample at seven tenths of the ascent, level with the lower part of the letters:
        // an ascent of 13 gives 9, then 22 for the next row.
        DrawLine(canvas, SampleLeft, 7 * ascent / 10 + y, SampleRight, true);
        // Any longer-lived pen would do here; it only releases the sample pen so that it can be
        // deleted.
        canvas.SelectObject(shadowPen);
        canvas.DeleteObject(samplePen);
        canvas.TextOut(NameLeft, y, look.names->cycles[k]);
        y += ascent;
    }

    canvas.SetTextAlign(previousAlign);
    canvas.SetTextColor(previousTextColour);
    canvas.SetBkMode(previousMode);
    canvas.SelectObject(previousFont);
    canvas.DeleteObject(font);
    // The earlier pen and brush go back first, since the shadow pen or the brush may still be
    // selected and must not be deleted while in use.
    canvas.SelectObject(previousPen);
    canvas.SelectObject(previousBrush);
    canvas.DeleteObject(shadowPen);
    canvas.DeleteObject(edgePen);
    canvas.DeleteObject(brush);
}

} // namespace wavelon
