// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/critical_days.h"
#include "model/text_lookup.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wavelon {

// A moment in UTC, for the time stamp of an export.
struct UtcTime {
    Date date;
    uint16_t hour = 0;
    uint16_t minute = 0;
    uint16_t second = 0;
};

struct CriticalCalendarOptions {
    UtcTime stamp;      // when the calendar was made (DTSTAMP)
    bool alarm = false; // a reminder at 18:00 the evening before each day
    // The language of the events' titles and descriptions; the dates and
    // UIDs do not change with it.
    TextLookup lookup = EnglishText;
};

// TEXT as iCalendar escapes it: backslash, semicolon, comma and line breaks;
// other control characters are dropped.
std::string ICalendarText(std::string_view text);

// One content line, folded so that no line is longer than 75 octets (never
// inside a UTF-8 character), each ending in CRLF.
std::string FoldedLine(std::string_view line);

// The identity of one critical day of one person: the same person and day
// give the same UID in every export, so a calendar that imports the file
// again updates its events instead of adding copies.
std::string CriticalDayUid(std::string_view personName, DayNumber birthDay, DayNumber day);

// An RFC 5545 calendar with one all-day event for each critical day.
std::string CriticalDaysICalendar(std::string_view personName, DayNumber birthDay,
                                  const std::vector<CriticalDay>& days,
                                  const CriticalCalendarOptions& options);

} // namespace wavelon
