// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/critical_days_csv.h"

#include "model/display_names.h"
#include "model/iso_date.h"

#include <array>

namespace wavelon {

// Writes critical days as CSV text, built up in one string. Names and translated texts pass
// through CsvField, since they may hold commas or quotes; dates and counts are written as they
// are.
std::string CsvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        return std::string(text);
    }
    std::string field = "\"";
    for (const char c : text) {
        if (c == '"') {
            field += '"';
        }
        field += c;
    }
    field += '"';
    return field;
}

namespace {

// The loop over the days writes its fields in this same order, so a change here needs the same
// change there.
constexpr std::array<const char*, 5> ColumnNames = {
    WAVELON_TEXT("CriticalDaysExport", "Person"),
    WAVELON_TEXT("CriticalDaysExport", "Date"),
    WAVELON_TEXT("CriticalDaysExport", "Weekday"),
    WAVELON_TEXT("CriticalDaysExport", "Critical cycles"),
    WAVELON_TEXT("CriticalDaysExport", "Count"),
};

} // namespace

std::string CriticalDaysCsv(std::string_view personName, const std::vector<CriticalDay>& days,
                            TextLookup lookup) {
    std::string csv;
    for (const char* column : ColumnNames) {
        if (!csv.empty()) {
            csv += ',';
        }
        csv += CsvField(lookup("CriticalDaysExport", column));
    }
    csv += "\r\n";
    const DisplayNames names = DisplayNamesFrom(lookup);
    // The person is the same in every record, so the field is quoted once.
    const std::string person = CsvField(personName);
    for (const CriticalDay& day : days) {
        csv += person;
        csv += ',';
        csv += IsoDate(day.day);
        csv += ',';
        csv += CsvField(names.days[static_cast<size_t>(WeekdayOf(day.day))]);
        csv += ',';
        // Two or more names are joined with a comma, so they get quoted and remain one field.
        csv += CsvField(CriticalCycleNames(day, names.cycles));
        csv += ',';
        csv += std::to_string(day.cycleCount());
        csv += "\r\n";
    }
    return csv;
}

} // namespace wavelon
