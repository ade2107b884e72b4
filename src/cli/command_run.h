// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/command_line.h"
#include "model/critical_days_ical.h"
#include "model/people.h"

#include <QString>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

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

// A person the command line names, found in the people list.
struct FoundPerson {
    std::optional<PersonRecord> person;
    std::string error; // one line naming the argument
};

// A name is found as typed, or else by a name that differs only in the case
// of its ASCII letters; two people it finds are refused, naming the
// --person-index of each. A place in the list is that person; a birth date
// stands for itself.
FoundPerson FindPerson(const PersonArgument& argument, const PeopleList& people);

// "Ann (born 1990-05-01)", or "someone born 1990-05-01" without a name.
std::string PersonLabel(const PersonRecord& person);

// Runs a parsed command and returns its exit status: 0 done, 1 failed, 2
// wrong arguments. The chart command needs a QGuiApplication; the others
// need only the core of Qt.
int RunCommand(const CommandLine& line, const CommandEnvironment& environment);

} // namespace wavelon
