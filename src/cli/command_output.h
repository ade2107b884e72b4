// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/command_environment.h"
#include "cli/command_line.h"

#include <QString>
#include <functional>
#include <string>
#include <string_view>

namespace wavelon {

// The exit statuses besides 0, done.
inline constexpr int ExitFailed = 1;
inline constexpr int ExitWrongArguments = 2;

// Whether the result goes to standard output: without -o, or with -o -.
bool ToStandardOutput(const CommandLine& line);

// The file -o names, whole or not at all; a pipe or a device is written
// into, as a shell's redirection would. `write` writes the file at a path
// and returns why it could not, empty when it could.
int WriteOutput(const CommandLine& line, const CommandEnvironment& env,
                const std::function<QString(const QString&)>& write);

// Writes to the file -o names, or to standard output without one. Text is
// for a terminal, which must not get control characters from the files.
int Deliver(std::string text, const CommandLine& line, const CommandEnvironment& env);

// One line that names the argument and why it is refused; returns `status`.
int Refuse(const CommandEnvironment& env, std::string_view argument, std::string_view reason,
           int status = ExitWrongArguments);

} // namespace wavelon
