// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/critical_days_ical.h"

#include "model/display_names.h"
#include "model/iso_date.h"
#include "model/utf8.h"

#include <array>
#include <cstdio>

namespace wavelon {
namespace {

// "20261220": the form of a DATE value.
std::string BasicDate(DayNumber day) {
    std::string iso = IsoDate(day);
    std::erase(iso, '-');
    return iso;
}

std::string BasicDateTime(const UtcTime& time) {
    std::array<char, 24> text{};
    // A four-digit year gives 16 characters, as in 20261220T180000Z, so the length returned lies
    // within the buffer. The Z marks UTC, so the time passed in must already be UTC.
    const int length =
        std::snprintf(text.data(), text.size(), "%04u%02u%02uT%02u%02u%02uZ",
                      unsigned{time.date.year}, unsigned{time.date.month}, unsigned{time.date.day},
                      unsigned{time.hour}, unsigned{time.minute}, unsigned{time.second});
    return std::string(text.data(), static_cast<size_t>(length));
}

// FNV-1a: a fixed, well-spread hash, so that a UID does not spell out the
// name and stays the same on every machine.
uint64_t Fnv1a(std::string_view text) {
    uint64_t hash = 14695981039346656037ULL;
    for (const char c : text) {
        // The cast keeps the hash the same on every platform: a signed char above 0x7F would be
        // sign-extended and change the upper bits as well.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

std::string SummaryOf(std::string_view personName, const std::string& cycles, TextLookup lookup) {
    // The formats number their arguments differently: %1 is the cycles when there is no name, but
    // the person when there is one.
    if (personName.empty()) {
        return FormatText(
            lookup("CriticalDaysExport", WAVELON_TEXT("CriticalDaysExport", "Critical day: %1")),
            {cycles});
    }
    return FormatText(
        lookup("CriticalDaysExport", WAVELON_TEXT("CriticalDaysExport", "Critical day for %1: %2")),
        {personName, cycles});
}

std::string DescriptionOf(const CriticalDay& day, const std::string& cycles, TextLookup lookup) {
    const char* format =
        day.multiple()
            ? WAVELON_TEXT("CriticalDaysExport",
                           "Critical cycles: %1. Two or more cycles are critical on this day.")
            : WAVELON_TEXT("CriticalDaysExport", "Critical cycles: %1.");
    return FormatText(lookup("CriticalDaysExport", format), {cycles});
}

} // namespace

// Escapes a TEXT value, so that "Physical, Emotional" gets a backslash before its comma. This has
// to come before FoldedLine, because the added characters count towards the line length.
std::string ICalendarText(std::string_view text) {
    std::string escaped;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
        case '\\':
        case ';':
        case ',':
            escaped += '\\';
            escaped += c;
            break;
        case '\r':
            // CR LF is taken as one line break; a lone CR or LF counts as one too.
            if (i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            escaped += "\\n";
            break;
        case '\n':
            escaped += "\\n";
            break;
        default:
            // Other control characters, tabs included, are dropped. The cast lets the bytes of
            // UTF-8 letters through where char is signed.
            if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) {
                escaped += c;
            }
        }
    }
    return escaped;
}

// Adds the closing CRLF itself, so the line must come without one. A line of 150 ASCII characters
// is split into 75, 74 and 1, the last two each after a space.
std::string FoldedLine(std::string_view line) {
    constexpr size_t MaxOctets = 75;
    std::string folded;
    size_t room = MaxOctets;
    while (line.size() > room) {
        size_t cut = room;
        // Moves the cut back to the start of a character: if octet 76 is the second byte of a
        // letter, the cut falls after 74 octets and the letter goes whole to the next line.
        while (cut > 0 && IsUtf8Continuation(line[cut])) {
            --cut;
        }
        folded.append(line.substr(0, cut));
        folded += "\r\n ";
        line.remove_prefix(cut);
        room = MaxOctets - 1; // the leading space counts
    }
    folded.append(line);
    folded += "\r\n";
    return folded;
}

// The same name, birth day and day give the same UID, so a calendar can recognise an event that is
// imported again. A changed name or birth day gives new UIDs, and the events then count as
// different ones.
std::string CriticalDayUid(std::string_view personName, DayNumber birthDay, DayNumber day) {
    std::array<char, 20> hash{};
    // Sixteen digits with leading zeros keep the UID's length fixed and, with the terminator, fit
    // the 20 characters.
    std::snprintf(hash.data(), hash.size(), "%016llx",
                  static_cast<unsigned long long>(Fnv1a(personName)));
    return BasicDate(day) + "-" + BasicDate(birthDay) + "-" + hash.data() + "@critical.wavelon";
}

std::string CriticalDaysICalendar(std::string_view personName, DayNumber birthDay,
                                  const std::vector<CriticalDay>& days,
                                  const CriticalCalendarOptions& options) {
    std::string calendar;
    // Every line goes through here, so each one is folded and ends in CRLF.
    const auto line = [&calendar](std::string_view text) { calendar += FoldedLine(text); };
    line("BEGIN:VCALENDAR");
    line("VERSION:2.0");
    line("PRODID:-//Wavelon//Wavelon critical days//EN");
    line("CALSCALE:GREGORIAN");
    // All events share one stamp, taken from the options and not from the system clock, so equal
    // input gives equal text.
    const std::string stamp = BasicDateTime(options.stamp);
    const DisplayNames names = DisplayNamesFrom(options.lookup);
    for (const CriticalDay& day : days) {
        const std::string cycles = CriticalCycleNames(day, names.cycles);
        // Escaped once and used twice, for the event and for its alarm.
        const std::string summary = ICalendarText(SummaryOf(personName, cycles, options.lookup));
        line("BEGIN:VEVENT");
        line("UID:" + CriticalDayUid(personName, birthDay, day.day));
        line("DTSTAMP:" + stamp);
        line("DTSTART;VALUE=DATE:" + BasicDate(day.day));
        // DTEND is exclusive: an event for 20 December ends on the 21st and covers one day.
        line("DTEND;VALUE=DATE:" + BasicDate(day.day + 1));
        line("SUMMARY:" + summary);
        line("DESCRIPTION:" + ICalendarText(DescriptionOf(day, cycles, options.lookup)));
        // The day stays free in the calendar's free/busy time.
        line("TRANSP:TRANSPARENT");
        if (options.alarm) {
            line("BEGIN:VALARM");
            line("ACTION:DISPLAY");
            // A DISPLAY alarm must carry a description of its own; it does not take the event's.
            line("DESCRIPTION:" + summary);
            line("TRIGGER:-PT6H"); // 18:00 the evening before the day begins
            line("END:VALARM");
        }
        line("END:VEVENT");
    }
    line("END:VCALENDAR");
    return calendar;
}

} // namespace wavelon
