// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/chart_painter.h"

#include "model/chart_geometry.h"
#include "model/saturate.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace wavelon {

namespace {

// Room for 333 columns of three curve points and the closing point.
constexpr int32_t MaxCurveColumns = 333;
using CurvePoints = std::array<CanvasPoint, 3 * MaxCurveColumns + 1>;

// DrawChart stores the chart's rectangle in the view as 16-bit edges; an edge outside that range
// is held at the limit instead of wrapping to the other sign.
Rect16 ToRect16(const CanvasRect& rect) {
    return Rect16{SaturatingCast<int16_t>(rect.left), SaturatingCast<int16_t>(rect.top),
                  SaturatingCast<int16_t>(rect.right), SaturatingCast<int16_t>(rect.bottom)};
}

// Days since the birth, brought into 0 .. length - 1 also for a day before
// the birth, so that no sample index can leave the table.
int32_t CyclePhaseDay(int32_t daysSinceBirth, int32_t length) {
    // The remainder takes the sign of the dividend: with a length of 23, five days before the
    // birth give -5, which becomes 18.
    const int32_t phase = daysSinceBirth % length;
    return phase < 0 ? phase + length : phase;
}

void DrawGridAndLabels(Canvas& canvas, const DayScale& scale) {
    const DayScaleTools& tools = scale.tools;
    const DisplayNames& names = *scale.names;
    // Measured before the loop selects a font of its own, so the widths are those of the font the
    // caller left selected. Selecting a font above this line could change which form of the
    // weekday names is chosen.
    const WeekdayLength weekdayLength =
        WeekdayLengthFor(scale.DayWidth8 / 8, {.whole = canvas.GetTextExtent(names.widestDay).cx,
                                               .threeLetters = canvas.GetTextExtent("MMM").cx});
    canvas.SelectObject(tools.dottedPen);
    bool yearShown = false;
    const int32_t monthRowTop = scale.rect.bottom - scale.MonthRowHeight;
    // Runs one step past the last column to draw the closing line: 31 days take 32 lines.
    for (int32_t i = 0; i <= scale.DaysInView; ++i) {
        const DayNumber day = scale.FirstDay + i;
        const Date date = DateOf(day);
        const int32_t x = ColumnX(i, scale.DayWidth8);
        if (date.day == 1) {
            // A new month: the line runs through the whole label band.
            canvas.SelectObject(tools.solidPen);
            DrawLine(canvas, x, scale.yTop, scale.rect.bottom, false);
            canvas.SelectObject(tools.dottedPen);
        } else {
            // Other days stop at the top of the month row, so that a month's name can run across
            // several columns without lines through it.
            DrawLine(canvas, x, scale.yTop, monthRowTop, false);
        }
        if (i == scale.DaysInView) {
            break; // the closing line has no column
        }
        // The leftmost column gets a month label too, so that a view starting in mid-month still
        // says which month it is.
        if (date.day == 1 || i == 0) {
            canvas.SelectObject(tools.monthFont);
            const auto label = FittingMonthLabel(
                i, date, scale.DaysInView, yearShown, names,
                MonthLabelRoom(i, date, scale.DayWidth8, scale.rect.right),
                [&canvas](std::string_view text) { return canvas.GetTextExtent(text).cx; });
            if (label) {
                // The month name starts at its column's line, while weekdays and day numbers are
                // centred. The centred alignment has to be put back for the labels that follow.
                canvas.SetTextAlign(gdi::TA_LEFT | gdi::TA_TOP);
                canvas.TextOut(x, scale.yBand + 2 * scale.smallRowHeight, label->view());
                canvas.SetTextAlign(gdi::TA_CENTER);
            }
        }
        canvas.SelectObject(tools.smallFont);
        // Half a column, from a width in eighths: a DayWidth8 of 200 is 25 units, and the centre
        // lies 12 units right of the line.
        const int32_t centre = x + scale.DayWidth8 / 16;
        canvas.TextOut(centre, scale.yBand, WeekdayLabel(WeekdayOf(day), weekdayLength, names));
        std::array<char, 12> digits{};
        // A day of the month has at most two digits, so the conversion cannot run out of room. It
        // writes no terminating zero; the length comes from the returned end pointer.
        const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), date.day).ptr;
        canvas.TextOut(centre, scale.yBand + scale.smallRowHeight,
                       std::string_view(digits.data(), static_cast<size_t>(end - digits.data())));
    }
}

// Draws one polyline for each of the first NumCycles cycles, with the pen at index k - 1. Days are
// taken relative to `birthDay`, so the same routine serves both people.
void DrawCurvesOf(Canvas& canvas, const DayScale& scale, DayNumber birthDay,
                  const std::array<CanvasObject, CycleCount>& pens, const SineTable& sineTable) {
    // The cap keeps the points inside the fixed array. A view of 31 days uses 31 * 3 + 1 = 94 of
    // them.
    const int32_t columns = std::min<int32_t>(scale.DaysInView, MaxCurveColumns);
    if (columns <= 0) {
        return;
    }
    // The sample 1000 ends one unit below the top line.
    const int16_t amplitude = SaturatingCast<int16_t>(scale.rect.top + 1);
    CurvePoints points{};
    for (int k = 1; k <= std::min<int>(scale.NumCycles, CycleCount); ++k) {
        canvas.SelectObject(pens[static_cast<size_t>(k - 1)]);
        const int32_t length = CycleLengths[static_cast<size_t>(k - 1)];
        size_t count = 0;
        for (int32_t j = 0; j < columns; ++j) {
            const int32_t phaseDay = CyclePhaseDay(scale.FirstDay - birthDay + j, length);
            const int32_t columnX = ColumnX(j, scale.DayWidth8);
            // A column ends where the next one begins, so samples 0 to 2 are enough for each; only
            // the last column adds sample 3, to carry the curve to the right edge.
            const int lastSample = j == columns - 1 ? 3 : 2;
            for (int l = 0; l <= lastSample; ++l) {
                const int16_t index = SampleIndex({.t = phaseDay, .k = k, .l = l});
                points[count++] = CanvasPoint{SampleX(columnX, l, scale.DayWidth8),
                                              SampleValue(sineTable, index, amplitude)};
            }
        }
        // Only the first `count` points belong to the curve; the rest of the array is still at its
        // initial value.
        canvas.Polyline(std::span<const CanvasPoint>(points.data(), count));
    }
}

void DrawCurves(Canvas& canvas, const DayScale& scale, const SineTable& sineTable) {
    // The first person's curves on top, so they look as on their own chart.
    if (scale.second) {
        DrawCurvesOf(canvas, scale, scale.second->BirthDay, scale.second->cyclePens, sineTable);
    }
    DrawCurvesOf(canvas, scale, scale.BirthDay, scale.tools.cyclePens, sineTable);
}

void DrawSelectionFrame(Canvas& canvas, const DayScale& scale) {
    if (!scale.SelectedDay) {
        return;
    }
    const DayNumber offset = *scale.SelectedDay - scale.FirstDay;
    // The closing line at DaysInView is not a day, so an offset equal to it is out of view as
    // well.
    if (offset < 0 || offset >= scale.DaysInView) {
        return;
    }
    canvas.SelectObject(canvas.GetStockObject(gdi::BLACK_PEN));
    // Without the empty brush the rectangle would be filled and hide the grid, curves and labels
    // already drawn inside it.
    canvas.SelectObject(canvas.GetStockObject(gdi::NULL_BRUSH));
    // The frame takes in the curves, the weekday and the day number, but not the month row. GDI's
    // Rectangle leaves out its bottom edge, so the + 1 puts the frame's lower side on the line
    // above the month row.
    canvas.Rectangle(ColumnX(offset, scale.DayWidth8), scale.yTop,
                     ColumnX(offset + 1, scale.DayWidth8),
                     scale.rect.bottom - scale.MonthRowHeight + 1);
}

// The row of an initial in the minimised picture, by the cycle's state.
int32_t IconRow(CycleState state) {
    switch (state) {
    case CycleState::Positive:
        return 0;
    case CycleState::Critical:
        return 1;
    case CycleState::Negative:
        return 2;
    }
    // A value outside the three cases is placed in the top row.
    return 0;
}

// The light grey behind the chart, on a colour screen tall enough for it.
void FillBackground(Canvas& canvas, const CanvasRect& client, const Settings& settings) {
    // The test asks for the height of the display, not of the client area. When it fails nothing
    // is painted here, and what is already on the canvas stays as the background.
    if (settings.ColourDisplay && canvas.GetDeviceCaps(gdi::VERTRES) > 350) {
        canvas.SelectObject(canvas.GetStockObject(gdi::LTGRAY_BRUSH));
        canvas.Rectangle(client.left, client.top, client.right, client.bottom);
    }
}

// The label band's two lines in the selected pen, the text modes of the
// labels, then the chart's top line and the zero line.
void DrawChartLines(Canvas& canvas, const CanvasRect& logical, const LabelBand& band) {
    DrawLine(canvas, 0, logical.bottom - band.height, logical.right, true);
    // The top of the month row: with a band of 44 and small rows of 14, the two lines lie 44 and
    // 16 units above the bottom.
    DrawLine(canvas, 0, logical.bottom - (band.height - 2 * band.smallRowHeight), logical.right,
             true);

    canvas.SetTextAlign(gdi::TA_CENTER);
    canvas.SetBkColor(canvas.GetSysColor(gdi::COLOR_WINDOW));
    canvas.SetTextColor(canvas.GetSysColor(gdi::COLOR_WINDOWTEXT));
    // Before any dotted line, so that its gaps show the fill below.
    canvas.SetBkMode(gdi::TRANSPARENT);

    DrawLine(canvas, 0, logical.top, logical.right, true);
    DrawLine(canvas, 0, 0, logical.right, true);
}

// The objects must no longer be selected in the canvas; DrawChart selects others before it calls
// this.
void DeleteAll(Canvas& canvas, std::span<const CanvasObject> objects) {
    for (const CanvasObject object : objects) {
        canvas.DeleteObject(object);
    }
}

} // namespace

// The order decides what covers what: the curves go over the grid, and the selection frame over
// both.
void DrawDayScale(Canvas& canvas, const DayScale& scale, const SineTable& sineTable) {
    DrawGridAndLabels(canvas, scale);
    DrawCurves(canvas, scale, sineTable);
    DrawSelectionFrame(canvas, scale);
}

void DrawIconState(Canvas& canvas, const CanvasRect& client, const Settings& settings,
                   const CyclePens& pens, DayNumber today, DayNumber birthDay,
                   const DisplayNames& names) {
    const CycleStateSet states = CycleStates(today, birthDay);
    // At least one cycle, which also keeps the column width below from dividing by zero.
    const int cycles = std::clamp<int>(settings.NumCycles, 1, CycleCount);
    const TextMetrics metrics = canvas.GetTextMetrics();
    // Half the height left over by one line of text. A client 36 high with an ascent of 13 and a
    // leading of 3 gives a step of 10, so the rows start at 0, 10 and 20.
    const int32_t step = (client.bottom - metrics.tmAscent - metrics.tmInternalLeading) / 2;
    const int32_t columnWidth = client.right / cycles;
    canvas.SetTextAlign(gdi::TA_CENTER);
    canvas.SetBkMode(gdi::TRANSPARENT);
    canvas.SelectObject(canvas.GetStockObject(gdi::BLACK_BRUSH));
    canvas.Rectangle(client.left, client.top, client.right, client.bottom);
    for (int k = 1; k <= cycles; ++k) {
        const auto index = static_cast<size_t>(k - 1);
        canvas.SetTextColor(settings.ColourDisplay ? pens[index].colour : 0x00FFFFFF);
        // The text is centred on a point 5 units into its column: a width of 32 with four cycles
        // puts the centres at 5, 13, 21 and 29.
        canvas.TextOut((k - 1) * columnWidth + 5, IconRow(states[index]) * step,
                       names.cycleInitials[index]);
    }
}

DayScale LayOutDayScale(const CanvasRect& logical, int32_t dayWidth8, const LabelBand& band,
                        const ChartDays& days) {
    DayScale scale;
    scale.rect = logical;
    scale.DayWidth8 = dayWidth8;
    scale.yTop = logical.top;
    scale.MonthRowHeight = band.height - 2 * band.smallRowHeight;
    // The band is measured up from the bottom. With a bottom of 220, a band of 44 and small rows
    // of 14, yBand is 176 and the month row starts at 204, which is also yBand plus two small
    // rows.
    scale.yBand = logical.bottom - band.height;
    scale.smallRowHeight = band.smallRowHeight;
    scale.FirstDay = days.FirstDay;
    scale.BirthDay = days.BirthDay;
    scale.DaysInView = days.DaysInView;
    scale.NumCycles = days.NumCycles;
    return scale;
}

// Works in a fixed order: measure the fonts, store the measures in `view`, move the origin to the
// zero line, create the pens, draw, then release everything. Each step uses results of the ones
// before it.
ChartPainted DrawChart(Canvas& canvas, const CanvasRect& client, bool minimised,
                       const Settings& settings, const PersonRecord* person, const CyclePens& pens,
                       ChartViewState& view, DayNumber today, const SineTable& sineTable,
                       const SecondPerson* second, const DisplayNames& names) {
    // This return and the minimised one come before anything is written to `view`, which therefore
    // keeps the measures of the last full paint.
    if (person == nullptr) {
        return ChartPainted::Nothing;
    }
    if (minimised) {
        DrawIconState(canvas, client, settings, pens, today, person->BirthDay, names);
        return ChartPainted::Icon;
    }

    canvas.SetMapMode(gdi::MM_TEXT);
    FillBackground(canvas, client, settings);

    CanvasRect chart = client;
    // Only the top edge moves; the bottom stays that of the client. The picture export therefore
    // passes a client taller by ChartTop and shifts its painter up by as much.
    chart.top = ChartTop;
    view.ChartRect = ToRect16(chart);
    const int32_t dayWidth8 = DayWidth8For(chart.right, settings.DaysInView);
    // Only the stored copy is narrowed to 16 bits; the drawing below goes on with the full value.
    view.DayWidth8 = SaturatingCast<int16_t>(dayWidth8);

    const LogFont smallRequest = SmallChartFont(dayWidth8);
    const CanvasObject smallFont = canvas.CreateFontIndirect(smallRequest);
    // Text metrics describe the selected font, so each font is selected before it is measured. The
    // font found here is kept to be put back at the end.
    const CanvasObject previousFont = canvas.SelectObject(smallFont);
    const int32_t smallRowHeight = SmallRowHeightOf(canvas.GetTextMetrics());
    const CanvasObject monthFont = canvas.CreateFontIndirect(MonthChartFont(smallRequest.lfHeight));
    canvas.SelectObject(monthFont);
    const LabelBand band{.height = 2 * smallRowHeight + canvas.GetTextMetrics().tmHeight,
                         .smallRowHeight = smallRowHeight};
    view.BandHeight = SaturatingCast<int16_t>(band.height);
    view.MonthRowHeight = SaturatingCast<int16_t>(band.height - 2 * smallRowHeight);

    // Logical y 0 is the zero line, halfway between the toolbar and the band.
    canvas.SetViewportOrg(0, (ChartTop + chart.bottom - band.height) / 2);
    // Has to follow the move of the origin. If ChartTop were 40, with a bottom of 540 and a band
    // of 44, the origin would be at 268, giving a logical top of -228, a bottom of 272 and a band
    // top of 228, as far below zero as the top is above it.
    const CanvasRect logical = canvas.DPtoLP(chart);

    const CanvasObject dottedPen = canvas.CreatePen(gdi::PS_DOT, 1, GridGrey);
    const CanvasObject solidPen = canvas.CreatePen(gdi::PS_SOLID, 1, GridGrey);
    const std::array<CanvasObject, CycleCount> cyclePens = CreateCyclePens(canvas, pens);

    // DrawChartLines draws with whatever pen is selected, so the solid one must be in place first.
    canvas.SelectObject(solidPen);
    DrawChartLines(canvas, logical, band);

    DayScale scale = LayOutDayScale(
        logical, dayWidth8, band,
        ChartDays{view.FirstDay, person->BirthDay, settings.DaysInView, settings.NumCycles});
    scale.SelectedDay = view.SelectedDay;
    scale.names = &names;
    scale.tools = DayScaleTools{dottedPen, solidPen, smallFont, monthFont, cyclePens};
    // Declared outside the condition because the pens must still be at hand for deletion after the
    // drawing.
    std::array<CanvasObject, CycleCount> secondPens{};
    if (second) {
        secondPens = CreateCyclePens(canvas, second->pens);
        scale.second = SecondCurves{second->BirthDay, secondPens};
    }
    DrawDayScale(canvas, scale, sineTable);

    // Puts the caller's font back first, since GDI does not delete an object that is still
    // selected.
    canvas.SelectObject(previousFont);
    DeleteAll(canvas, std::array{smallFont, monthFont});
    // The last curve's pen may still be selected when no frame was drawn; a stock pen takes its
    // place before the pens are deleted.
    canvas.SelectObject(canvas.GetStockObject(gdi::BLACK_PEN));
    DeleteAll(canvas, std::array{dottedPen, solidPen});
    DeleteAll(canvas, cyclePens);
    if (second) {
        DeleteAll(canvas, secondPens);
    }
    return ChartPainted::Chart;
}

} // namespace wavelon
