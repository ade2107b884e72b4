// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/critical_days_ical.h"
#include "model/text_lookup.h"

#include <QString>
#include <filesystem>
#include <iosfwd>

namespace wavelon {

class Clock;

// What a command reads and where it writes, so that tests can run one.
struct CommandEnvironment {
    std::ostream& out;
    std::ostream& err;
    const Clock& clock;
    QString settingsPath;              // read, never written
    std::filesystem::path messageFile; // the interpretation messages; empty when none was found
    UtcTime now;                       // the time stamp of a calendar export
    // The language of the CSV and iCalendar files; the rest stays English.
    TextLookup exportText = EnglishText;
};

} // namespace wavelon
