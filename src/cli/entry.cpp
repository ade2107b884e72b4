// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/entry.h"

#include "cli/command_line.h"
#include "cli/command_run.h"
#include "cli/export_language.h"
#include "cli/gui_library.h"
#include "interp/message_file.h"
#include "platform/locked_file_storage.h"
#include "platform/standard_output.h"
#include "platform/system_clock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <clocale>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace wavelon {
namespace {

// Qt's own remarks (a missing XDG_RUNTIME_DIR, font warnings) are not the
// command's: a command that succeeds says nothing on standard error, and one
// that fails says why in its own words.
void KeepQtQuiet(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        qt_message_output(type, context, message);
    }
}

QtMessageHandler previousHandler = nullptr;
bool displayOpened = false;

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
std::vector<HeldMessage>& HeldMessages() {
    static std::vector<HeldMessage> held;
    return held;
}

// The display the environment names, for the one line that says it cannot
// be reached.
std::string DisplayNamed() {
    std::string named;
    for (const char* variable : {"WAYLAND_DISPLAY", "DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!qEnvironmentVariableIsEmpty(variable)) {
            named += std::string(named.empty() ? "" : ", ") + variable + "=" +
                     qEnvironmentVariable(variable).toStdString();
        }
    }
    return named.empty() ? "none" : named;
}

// While the window system opens: Qt ends a failure to open any with an abort
// and a core dump after lines meant for developers.
void WhileOpeningDisplay(QtMsgType type, const QMessageLogContext& context,
                         const QString& message) {
    if (type == QtFatalMsg) {
        std::cerr << "wavelon: no display: cannot connect to the display (" << DisplayNamed()
                  << "); the commands of 'wavelon --help' run without one" << std::endl;
        std::_Exit(1);
    }
    HeldMessages().push_back(
        {type, QByteArray(context.category ? context.category : "default"), message});
}

} // namespace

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

DisplayOpening::DisplayOpening() {
    displayOpened = false;
    previousHandler = qInstallMessageHandler(WhileOpeningDisplay);
}

void DisplayOpening::opened() {
    if (displayOpened) {
        return;
    }
    displayOpened = true;
    qInstallMessageHandler(previousHandler);
    // The display opened after all: what Qt said on the way is said now.
    for (const HeldMessage& held : HeldMessages()) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.category.constData());
        qt_message_output(held.type, context, held.text);
    }
    HeldMessages().clear();
}

DisplayOpening::~DisplayOpening() {
    opened();
}

std::optional<int> RunWithoutWindow(int argc, char** argv, const PictureCommands* pictures) {
    GuardClosedStandardStreams();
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
    const bool drawsPicture = line.command == Subcommand::Chart;
    if (drawsPicture && !pictures) {
        return RunGuiLibrary(GuiPart::Pictures, argc, argv);
    }
    qInstallMessageHandler(KeepQtQuiet);
    // Only a chart is drawn; nothing else needs more than the core of Qt.
    int qtArgc = 1;
    const std::unique_ptr<QCoreApplication> qtApp =
        drawsPicture ? pictures->application(qtArgc, argv)
                     : std::make_unique<QCoreApplication>(qtArgc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Wavelon"));
    // Qt took the whole locale from the user; numbers in files do not change
    // with it.
    std::setlocale(LC_NUMERIC, "C");
    // Files for people are in their language; JSON and the text lists are not.
    ExportLanguage exportLanguage;
    if (line.format == OutputFormat::Csv || line.format == OutputFormat::Ics) {
        exportLanguage = InstallExportLanguage(line.language, QLocale::system(),
                                               QCoreApplication::applicationFilePath());
        if (!exportLanguage.error.empty()) {
            std::cerr << exportLanguage.error << "\n";
            return 2;
        }
    }
    SystemClock clock;
    StandardOutput standardOutput;
    std::ostream out(&standardOutput);
    const CommandEnvironment environment{out,
                                         std::cerr,
                                         clock,
                                         DefaultSettingsPath(),
                                         LocateMessageFile(QCoreApplication::applicationFilePath()),
                                         UtcNow(),
                                         exportLanguage.lookup};
    const int status = RunCommandWith(line, environment, pictures ? pictures->draw : nullptr);
    return standardOutput.finish("wavelon", status);
}

} // namespace wavelon
