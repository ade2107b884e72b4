// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_output.h"

#include "cli/terminal_text.h"
#include "platform/output_target.h"
#include "platform/safe_file_write.h"

#include <QFile>
#include <ostream>

namespace wavelon {

// An output that was not given and "-" mean the same here. Deliver asks this before WriteOutput,
// which treats the output as a file name.
bool ToStandardOutput(const CommandLine& line) {
    return line.output.empty() || line.output == StandardOutputName;
}

int WriteOutput(const CommandLine& line, const CommandEnvironment& env,
                const std::function<QString(const QString&)>& write) {
    // The name comes as bytes from the command line; decodeName turns them into the QString that
    // Qt's file functions take.
    const OutputTarget target = ResolveOutputTarget(QFile::decodeName(line.output.c_str()));
    // An empty path means the target was refused, and `write` is then not called. `write` itself
    // returns an empty text on success.
    const QString reason = target.path.isEmpty() ? target.refusal : write(target.path);
    if (reason.isEmpty()) {
        return 0;
    }
    env.err << "wavelon: -o: cannot write " << line.output << ": " << reason.toStdString()
            << "; a file that was already there is left as it was\n";
    return ExitFailed;
}

int Deliver(std::string text, const CommandLine& line, const CommandEnvironment& env) {
    // Only text meant for reading is passed through TerminalText; CSV, iCalendar and JSON go out
    // unchanged.
    if (line.format == OutputFormat::Text) {
        text = TerminalText(text);
    }
    if (ToStandardOutput(line)) {
        env.out << text;
        return env.out ? 0 : ExitFailed;
    }
    return WriteOutput(line, env, [&text](const QString& path) {
        return WriteFileSafely(path,
                               QByteArrayView(text.data(), static_cast<qsizetype>(text.size())),
                               SpecialTarget::WriteInto);
    });
}

// Hands back the status, so that a caller can report and leave in one return statement.
int Refuse(const CommandEnvironment& env, std::string_view argument, std::string_view reason,
           int status) {
    env.err << "wavelon: " << argument << ": " << reason << "\n";
    return status;
}

} // namespace wavelon
