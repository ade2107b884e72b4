// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/critical_days.h"
#include "model/text_lookup.h"

#include <string>
#include <string_view>
#include <vector>

namespace wavelon {

// One CSV field as RFC 4180 writes it: quoted, with its quotes doubled, when
// it holds a comma, a quote or a line break.
std::string CsvField(std::string_view text);

// The critical days as RFC 4180 CSV in UTF-8: a header row, then one record
// a day with the person, the ISO 8601 date, the weekday, the critical cycles
// and how many they are; every line ends in CRLF. The header, the weekdays
// and the cycles are in `lookup`'s language; the dates and numbers are not.
std::string CriticalDaysCsv(std::string_view personName, const std::vector<CriticalDay>& days,
                            TextLookup lookup = EnglishText);

} // namespace wavelon
