// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/critical_days.h"
#include "model/display_names.h"
#include "model/text_lookup.h"

#include <string>
#include <string_view>
#include <vector>

namespace wavelon {

// What the list of critical days shows of one day.
struct CriticalDayRow {
    std::string date;    // as the interface writes it short
    std::string weekday; // "Monday"
    std::string cycles;  // "Physical, Emotional"
    int count = 0;
    bool marked = false; // two or more cycles critical together
    friend bool operator==(const CriticalDayRow&, const CriticalDayRow&) = default;
};

CriticalDayRow CriticalDayRowOf(const CriticalDay& day, const DisplayNames& names = EnglishNames());

// The days a list covers, both included.
struct DayRange {
    DayNumber first = 0;
    DayNumber last = 0;
    friend bool operator==(const DayRange&, const DayRange&) = default;
};

inline constexpr int DefaultCriticalDayCount = 90;

// Today and the 89 days after it, ending at the last day the calendar allows.
DayRange DefaultCriticalRange(DayNumber today);

// "5 critical days, 2 of them with two or more cycles (in bold)." for the
// list's foot.
std::string CriticalDaysSummary(const std::vector<CriticalDay>& days,
                                TextLookup lookup = EnglishText);

// What a file made for a person holds: "critical days" in a CSV file for Ann.
struct FileNameParts {
    std::string_view personName;
    std::string_view what;
    std::string_view extension;
};

// A file name to offer for it: "Ann - critical days.csv". Characters no file
// system takes, and control characters, become "_"; an unnamed person is
// "Wavelon".
std::string SuggestedFileName(const FileNameParts& parts);

} // namespace wavelon
