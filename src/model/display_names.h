// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/cycles.h"
#include "model/text_lookup.h"

#include <array>
#include <string>

namespace wavelon {

// The names the chart, the legend and the printed page show, in the user's
// language. The core's own tables (DayNames, MonthNames, CycleNames) stay
// English for the files and the command line.
struct DisplayNames {
    std::array<std::string, 7> days;      // indexed by WeekdayOf: 0 is Sunday
    std::array<std::string, 7> shortDays; // where a whole name does not fit
    std::array<std::string, 7> dayInitials;
    std::array<std::string, 13> months;      // 1..12; entry 0 is empty
    std::array<std::string, 13> shortMonths; // where a whole name does not fit
    std::array<std::string, CycleCount> cycles;
    std::array<std::string, CycleCount> cycleInitials;
    std::array<std::string, 3> states; // indexed by CycleState
    // The day name whose width decides whether whole names fit a column.
    std::string widestDay;
    // How dates are written for a person, in the notation of date_forms.h;
    // files and the command line keep ISO 8601.
    std::string longDateForm = "dddd d MMMM yyyy";
    std::string shortDateForm = "yyyy-MM-dd";
};

// The names as `lookup` gives them. Initials are the first character of the
// whole names; the widest day is the longest name in characters, the first
// of equals.
DisplayNames DisplayNamesFrom(TextLookup lookup);

// The names in English, as the core's tables have them.
const DisplayNames& EnglishNames();

} // namespace wavelon
