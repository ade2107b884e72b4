// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/calendar.h"
#include "model/canvas.h"
#include "model/chart_view_state.h"
#include "model/cycle_pens.h"
#include "model/cycles.h"
#include "model/display_names.h"
#include "model/people.h"
#include "model/settings.h"

#include <array>
#include <optional>

namespace wavelon {

// The chart begins below the toolbar strip.
inline constexpr int32_t ChartTop = ToolbarHeight;
inline constexpr ColorRef GridGrey = 0x00505050;

// The pens and fonts DrawDayScale draws with. The caller creates them and,
// after the call, selects its own objects back and deletes them.
struct DayScaleTools {
    CanvasObject dottedPen;
    CanvasObject solidPen;
    CanvasObject smallFont; // weekday names and day numbers
    CanvasObject monthFont;
    std::array<CanvasObject, CycleCount> cyclePens{}; // cycle k at index k - 1
};

// A second person's curves on the same days, drawn below the first
// person's, in pens of their own (created by the caller).
struct SecondCurves {
    DayNumber BirthDay = 0;
    std::array<CanvasObject, CycleCount> cyclePens{};
};

// Everything DrawDayScale draws, in logical units with y 0 on the zero line.
struct DayScale {
    CanvasRect rect;       // only its top, right and bottom edges are used
    int32_t DayWidth8 = 0; // width of a day column in eighths of a unit
    int32_t yTop = 0;      // top of the curve area: rect.top
    int32_t MonthRowHeight = 0;
    int32_t yBand = 0; // top of the label band
    int32_t smallRowHeight = 0;
    DayNumber FirstDay = 0; // the leftmost column
    DayNumber BirthDay = 0; // at or before FirstDay
    int16_t DaysInView = 31;
    int16_t NumCycles = 4;
    std::optional<DayNumber> SelectedDay; // framed when it is in view
    DayScaleTools tools;
    std::optional<SecondCurves> second;          // none: one person's chart
    const DisplayNames* names = &EnglishNames(); // the weekday and month labels
};

// The day grid, the weekday, day and month labels, the curves of the first
// NumCycles cycles and the frame around the selected day. The weekday names
// are measured in the font selected on entry. Leaves a pen, a font and the
// text alignment of its own selected; the caller restores them.
void DrawDayScale(Canvas& canvas, const DayScale& scale, const SineTable& sineTable);

// The label band at the foot of the chart: two rows of `smallRowHeight`
// (weekdays and day numbers) and the month row below them, `height` in all.
struct LabelBand {
    int32_t height = 0;
    int32_t smallRowHeight = 0;
};

// The day scale of `days` over `logical`, the chart's rectangle in logical
// units with y 0 on the zero line, with `band` at its foot. No day is
// selected; the tools are the caller's to fill in.
DayScale LayOutDayScale(const CanvasRect& logical, int32_t dayWidth8, const LabelBand& band,
                        const ChartDays& days);

// The picture of the minimised window: each cycle's initial placed high,
// middle or low by its state on `today`.
void DrawIconState(Canvas& canvas, const CanvasRect& client, const Settings& settings,
                   const CyclePens& pens, DayNumber today, DayNumber birthDay,
                   const DisplayNames& names = EnglishNames());

enum class ChartPainted {
    Nothing, // no one to draw: only the window's background shows
    Icon,    // the minimised picture
    Chart,   // the full chart; the legend may now be created or placed
};

// Another person whose curves share the chart, in pens of their own.
struct SecondPerson {
    DayNumber BirthDay = 0;
    CyclePens pens{};
};

// The paint of the main window's client area: the chart of `person`, or
// nothing while there is no one. Writes the measures of this paint
// (ChartRect, DayWidth8, BandHeight, MonthRowHeight) into `view`. With
// `second`, that person's curves are drawn too, below the first's.
ChartPainted DrawChart(Canvas& canvas, const CanvasRect& client, bool minimised,
                       const Settings& settings, const PersonRecord* person, const CyclePens& pens,
                       ChartViewState& view, DayNumber today, const SineTable& sineTable,
                       const SecondPerson* second = nullptr,
                       const DisplayNames& names = EnglishNames());

} // namespace wavelon
