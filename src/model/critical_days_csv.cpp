// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/critical_days_csv.h"

#include "model/iso_date.h"

namespace wavelon {

// Writes critical days as CSV text, quoting a field only when its content calls for it.
// CriticalDaysCsv passes the free text through CsvField and adds the separators itself.
std::string CsvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        return std::string(text);
    }
    std::string field = "\"";
    for (const char c : text) {
        // A quote is written twice: a"b becomes "a""b".
        if (c == '"') {
            field += '"';
        }
        field += c;
    }
    field += '"';
    return field;
}

std::string CriticalDaysCsv(std::string_view personName, const std::vector<CriticalDay>& days) {
    std::string csv = "Person,Date,Weekday,Critical cycles,Count\r\n";
    const std::string person = CsvField(personName);
    for (const CriticalDay& day : days) {
        csv += person;
        csv += ',';
        csv += IsoDate(day.Day);
        csv += ',';
        csv += DayNames[static_cast<size_t>(WeekdayOf(day.Day))];
        csv += ',';
        // Two or more names are joined with a comma, so this field is then quoted to remain one
        // column.
        csv += CsvField(CriticalCycleNames(day));
        csv += ',';
        csv += std::to_string(day.cycleCount());
        csv += "\r\n";
    }
    return csv;
}

} // namespace wavelon
