#include "app/application.h"

#include "chart/chart_window.h"
#include "platform/alerts.h"
#include "platform/file_chooser.h"
#include "platform/help_file_path.h"
#include "platform/profile_file.h"
#include "print/qt_printer_system.h"

namespace wavelon {

Application::Application(Services services)
    : services_(std::move(services)),
      settingsFile_(std::make_unique<ProfileFile>(services_.settingsPath, "Wavelon")),
      systemPrinters_(std::make_unique<QtPrinterSystem>()),
      systemFiles_(std::make_unique<QtFileChooser>()) {}

PrinterSystem& Application::printers() const {
    return services_.printers ? *services_.printers : *systemPrinters_;
}

FileChooser& Application::files() const {
    return services_.files ? *services_.files : *systemFiles_;
}

Application::~Application() {
    // The main window goes first: its destruction still reads this object.
    mainWindow_.reset();
}

void Application::InitMainWindow() {
    timerHandle = 0;
    printOptions = PrintOptions{};
    currentLegend = nullptr;
    currentInterpretation = nullptr;
    quietClose = false;
    LoadSettings(*settingsFile_, settings, people, services_.displayIsMonochrome);
    sineTable = BuildSineTable();
    messageIndex.fill(MessageIndexEntry{});
    messageIndexLoaded = false;
    helpUsed = false;
    helpContext = 10;
    helpFilePath = LocateHelpFile(services_.executablePath);
    mainWindow_ = std::make_unique<ChartWindow>(*this);
}

bool Application::SaveSettings(uint16_t mask) {
    if (wavelon::SaveSettings(*settingsFile_, mask, settings, people)) {
        return true;
    }
    // The change holds for this run; the file keeps what it had.
    const QString text =
        QStringLiteral("Wavelon could not save this change in its settings file %1. The file "
                       "keeps its earlier contents. Make sure the file is not read-only and the "
                       "disk is not full.")
            .arg(settingsFile_->path());
    services_.alerts.beep(AlertIcon::Exclamation);
    services_.alerts.messageBox(mainWindow_.get(), text,
                                QStringLiteral("Wavelon: Settings Not Saved"),
                                AlertIcon::Exclamation);
    return false;
}

void Application::ShowHelp(HelpCommand command, uint32_t context, QWidget* window) {
    if (command == HelpCommand::Context && context == 10) {
        command = HelpCommand::Index;
        context = 0;
    }
    services_.help.WinHelp(window, helpFilePath, command, context);
    helpUsed = true;
}

} // namespace wavelon
