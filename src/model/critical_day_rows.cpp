// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/critical_day_rows.h"

#include "model/iso_date.h"

#include <algorithm>

namespace wavelon {

CriticalDayRow CriticalDayRowOf(const CriticalDay& day) {
    return CriticalDayRow{IsoDate(day.Day),
                          std::string(DayNames[static_cast<size_t>(WeekdayOf(day.Day))]),
                          CriticalCycleNames(day), day.cycleCount(), day.multiple()};
}

DayRange DefaultCriticalRange(DayNumber today) {
    return DayRange{today,
                    std::min<DayNumber>(today + DefaultCriticalDayCount - 1, LastEnterableDay)};
}

std::string CriticalDaysSummary(const std::vector<CriticalDay>& days) {
    const auto multiple = std::count_if(days.begin(), days.end(),
                                        [](const CriticalDay& day) { return day.multiple(); });
    if (days.empty()) {
        return "No critical days.";
    }
    std::string text =
        std::to_string(days.size()) + (days.size() == 1 ? " critical day" : " critical days");
    if (multiple == 0) {
        return text + ".";
    }
    return text + ", " + std::to_string(multiple) + " of them with two or more cycles (in bold).";
}

std::string SuggestedFileName(std::string_view personName, std::string_view what,
                              std::string_view extension) {
    constexpr std::string_view Refused = "/\\:*?\"<>|";
    std::string name(personName.empty() ? std::string_view("Wavelon") : personName);
    for (char& c : name) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F ||
            Refused.find(c) != std::string_view::npos) {
            c = '_';
        }
    }
    // A leading dot would hide the file.
    if (name.front() == '.') {
        name.front() = '_';
    }
    return name + " - " + std::string(what) + "." + std::string(extension);
}

} // namespace wavelon
