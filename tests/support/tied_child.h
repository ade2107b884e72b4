// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>
#include <sys/types.h>
#include <vector>

namespace wavelon::test {

// What becomes of the log a child writes into.
enum class ChildLog { Fresh, Appended };

// Starts `arguments` (the program's whole path first) with exactly
// `environment`, its output and errors into `logPath`, as a child that the
// kernel kills when this program ends, however it ends, and even while the
// child is stopped. Gives the child's process id, or -1 with errno set.
pid_t StartTiedChild(std::vector<std::string> arguments, std::vector<std::string> environment,
                     const QString& logPath, ChildLog log);

} // namespace wavelon::test
