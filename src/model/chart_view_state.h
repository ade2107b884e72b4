// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/calendar.h"

#include <cstdint>

namespace wavelon {

// The toolbar's strip along the top of the chart window, in pixels: the
// buttons fill it and the chart begins below it.
inline constexpr int32_t ToolbarHeight = 42;

// A rectangle in device units; right and bottom lie just outside it.
struct Rect16 {
    int16_t left = 0;
    int16_t top = 0;
    int16_t right = 0;
    int16_t bottom = 0;
    friend bool operator==(const Rect16&, const Rect16&) = default;
};

// The days a chart shows, on the screen or on paper.
struct ChartDays {
    DayNumber FirstDay = 0; // the leftmost column
    DayNumber BirthDay = 0; // at or before FirstDay
    int16_t DaysInView = 31;
    int16_t NumCycles = 4;
};

// Which days the chart shows, and the measures of the last paint that hit
// tests and the legend read. Whose chart it is, the people list says.
struct ChartViewState {
    DayNumber FirstDay = 0;    // the leftmost column
    DayNumber SelectedDay = 0; // the framed day
    DayNumber LatestDay = LastEnterableDay;
    uint16_t TimerDay = 0; // day of month seen by the last check while minimised

    int16_t DayWidth8 = 0;      // column width in eighths of a device unit
    int16_t BandHeight = 0;     // height of the label band
    int16_t MonthRowHeight = 0; // height of the month row
    Rect16 ChartRect;           // client area below the toolbar
};

} // namespace wavelon
