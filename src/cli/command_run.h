// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/command_environment.h"
#include "cli/command_line.h"
#include "model/people.h"

#include <optional>
#include <string>

namespace wavelon {

struct Settings;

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

// The cycles a command shows: as --intuitional or --no-intuitional says,
// else as the settings do.
int ShownCycles(const CommandLine& line, const Settings& settings);

// Draws the chart command's picture of `person` and returns its exit status.
using ChartDrawing = int (*)(const CommandLine& line, const PersonRecord& person,
                             const Settings& settings, const CommandEnvironment& environment);

// Runs a parsed command and returns its exit status: 0 done, 1 failed, 2
// wrong arguments. The chart command's picture is drawn by `drawChart`; the
// other commands need only the core of Qt, and run where no drawing is at
// hand (a chart command then fails).
int RunCommandWith(const CommandLine& line, const CommandEnvironment& environment,
                   ChartDrawing drawChart);

// Every command, the chart drawn by DrawChartPicture (cli/chart_picture.h),
// which needs a QGuiApplication.
int RunCommand(const CommandLine& line, const CommandEnvironment& environment);

} // namespace wavelon
