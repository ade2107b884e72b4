// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/critical_day_rows.h"

#include "model/date_forms.h"
#include "model/text_lookup.h"

#include <algorithm>

namespace wavelon {

// Turns critical days into what a list shows of them: the texts of a row, the range to start with,
// the summary at the foot and a file name to offer. The functions keep no state, and the language
// comes from the names or the lookup passed in.
CriticalDayRow CriticalDayRowOf(const CriticalDay& day, const DisplayNames& names) {
    return CriticalDayRow{ShortDate(day.day, names),
                          names.days[static_cast<size_t>(WeekdayOf(day.day))],
                          CriticalCycleNames(day, names.cycles), day.cycleCount(), day.multiple()};
}

// Both ends count, hence the minus one: day 1000 gives 1000 to 1089. A today after
// LastEnterableDay gives a range whose last day lies before its first, in which CriticalDaysIn
// finds nothing.
DayRange DefaultCriticalRange(DayNumber today) {
    return DayRange{today,
                    std::min<DayNumber>(today + DefaultCriticalDayCount - 1, LastEnterableDay)};
}

std::string CriticalDaysSummary(const std::vector<CriticalDay>& days, TextLookup lookup) {
    const auto multiple = std::count_if(days.begin(), days.end(),
                                        [](const CriticalDay& day) { return day.multiple(); });
    const bool one = days.size() == 1;
    const char* format =
        days.empty()    ? WAVELON_TEXT("CriticalDays", "No critical days.")
        : multiple == 0 ? (one ? WAVELON_TEXT("CriticalDays", "1 critical day.")
                               : WAVELON_TEXT("CriticalDays", "%1 critical days."))
        : one           ? WAVELON_TEXT("CriticalDays",
                                       "1 critical day, %2 of them with two or more cycles (in bold).")
                        : WAVELON_TEXT("CriticalDays",
                                       "%1 critical days, %2 of them with two or more cycles (in bold).");
    // Both counts are passed whichever format was chosen, so %1 and %2 mean the same in all of
    // them.
    return FormatText(lookup("CriticalDays", format),
                      {std::to_string(days.size()), std::to_string(multiple)});
}

std::string SuggestedFileName(const FileNameParts& parts) {
    constexpr std::string_view Refused = "/\\:*?\"<>|";
    // The substitute for an empty name also makes sure that name.front() below has a character to
    // read.
    std::string name(parts.personName.empty() ? std::string_view("Wavelon") : parts.personName);
    for (char& c : name) {
        // Without the cast, bytes of UTF-8 letters would be negative where char is signed, and
        // would be replaced as control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F ||
            Refused.find(c) != std::string_view::npos) {
            c = '_';
        }
    }
    // A leading dot would hide the file.
    if (name.front() == '.') {
        name.front() = '_';
    }
    return name + " - " + std::string(parts.what) + "." + std::string(parts.extension);
}

} // namespace wavelon
