// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/recording_help_engine.h"

namespace wavelon::test {

// Appends each help request to a list in the order received, and prints such entries as text.
void RecordingHelpEngine::WinHelp(QWidget* window, const QString& helpFile, HelpCommand command,
                                  uint32_t data) {
    calls_.push_back({.window = window, .helpFile = helpFile, .command = command, .data = data});
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Call.
void PrintTo(const RecordingHelpEngine::Call& call, std::ostream* out) {
    *out << "{window " << static_cast<const void*>(call.window) << ", file \""
         << call.helpFile.toStdString() << "\", command " << static_cast<int>(call.command)
         << ", data " << call.data << "}";
}

} // namespace wavelon::test
