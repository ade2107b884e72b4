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
    std::array<std::string, 7> Days;      // indexed by WeekdayOf: 0 is Sunday
    std::array<std::string, 7> ShortDays; // where a whole name does not fit
    std::array<std::string, 7> DayInitials;
    std::array<std::string, 13> Months;      // 1..12; entry 0 is empty
    std::array<std::string, 13> ShortMonths; // where a whole name does not fit
    std::array<std::string, CycleCount> Cycles;
    std::array<std::string, CycleCount> CycleInitials;
    std::array<std::string, 3> States; // indexed by CycleState
    // The day name whose width decides whether whole names fit a column.
    std::string WidestDay;
    // How dates are written for a person, in the notation of date_forms.h;
    // files and the command line keep ISO 8601.
    std::string LongDateForm = "dddd d MMMM yyyy";
    std::string ShortDateForm = "yyyy-MM-dd";
};

// The names as `lookup` gives them. Initials are the first character of the
// whole names; the widest day is the longest name in characters, the first
// of equals.
DisplayNames DisplayNamesFrom(TextLookup lookup);

// The names in English, as the core's tables have them.
const DisplayNames& EnglishNames();

} // namespace wavelon
