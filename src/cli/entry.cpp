// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/entry.h"

#include "cli/command_line.h"
#include "cli/command_run.h"
#include "interp/message_file.h"
#include "platform/locked_file_storage.h"
#include "platform/system_clock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace wavelon {

// Decides at program start whether to run a command in the terminal or let the window open.
// RunWithoutWindow first asks whether the arguments are a command; only if they are not does it
// ask DisplayAvailable, so commands run without a display. An empty result means the window should
// open, and any number is the exit status. The display test only looks for non-empty variables or
// a platform argument and does not try to connect.
bool DisplayAvailable(int argc, char** argv) {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!qEnvironmentVariableIsEmpty(variable)) {
            return true;
        }
    }
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "-platform" || argument == "--platform" ||
            argument.starts_with("-platform=")) {
            return true;
        }
    }
    return false;
}

std::optional<int> RunWithoutWindow(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (!WantsCommandLine(args)) {
        if (DisplayAvailable(argc, argv)) {
            return std::nullopt;
        }
        std::cerr << "wavelon: no display: the chart window needs an X11 or Wayland display "
                     "(DISPLAY is not set); the commands of 'wavelon --help' run without one\n";
        return 1;
    }
    const ParsedCommandLine parsed = ParseCommandLine(args);
    if (!parsed.line) {
        std::cerr << parsed.error << "\n";
        return 2;
    }
    const CommandLine& line = *parsed.line;
    // Only a chart is drawn, and it is drawn off screen; nothing else needs
    // more than the core of Qt.
    std::unique_ptr<QCoreApplication> qtApp;
    // Qt is told of the program's name alone, so it does not take the command's arguments for its
    // own options.
    int qtArgc = 1;
    if (line.command == Subcommand::Chart) {
        // Has to be set before the application object is built, because Qt picks its platform
        // plugin in that constructor.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qtApp = std::make_unique<QGuiApplication>(qtArgc, argv);
    } else {
        qtApp = std::make_unique<QCoreApplication>(qtArgc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("Wavelon"));
    SystemClock clock;
    const CommandEnvironment environment{std::cout,       std::cerr, clock, DefaultSettingsPath(),
                                         MessageFileName, UtcNow()};
    const int status = RunCommand(line, environment);
    std::cout.flush();
    return status;
}

} // namespace wavelon
