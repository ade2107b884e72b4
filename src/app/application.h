#pragma once

#include "model/cycles.h"
#include "model/message_index.h"
#include "model/people.h"
#include "model/settings.h"
#include "platform/help_engine.h"
#include "platform/print_options.h"

#include <QPointer>
#include <QString>
#include <memory>

class QWidget;

namespace wavelon {

class Alerts;
class ChartWindow;
class Clock;
class PrinterSystem;
class ProfileFile;

// What the program talks to outside itself. The program passes the real
// system services; tests pass fixed clocks, recorders and temporary files.
struct Services {
    Clock& clock;
    Alerts& alerts;
    HelpEngine& help;
    QString settingsPath;   // the settings file
    QString executablePath; // the help file is found from it
    MonochromeQuery displayIsMonochrome;
    PrinterSystem* printers = nullptr; // none: the system's own printers
};

// All state that outlives a window or a dialog, for the whole run.
class Application {
public:
    explicit Application(Services services);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Fills every member in start-up order and constructs the main window
    // (not yet shown).
    void InitMainWindow();

    ChartWindow* MainWindow() const { return mainWindow_.get(); }

    // Writes the keys `mask` names (see SettingsKeys); false when the file
    // could not be written, or is not written in this run because it could
    // not be read at start-up.
    bool SaveSettings(uint16_t mask);

    // The one way to the help engine. The context 10 (no dialog open) shows
    // the contents.
    void ShowHelp(HelpCommand command, uint32_t context, QWidget* window);

    const Clock& clock() const { return services_.clock; }
    Alerts& alerts() const { return services_.alerts; }
    HelpEngine& helpEngine() const { return services_.help; }
    PrinterSystem& printers() const;

    Settings settings;
    PeopleList people;
    SineTable sineTable;
    MessageIndex messageIndex;
    bool messageIndexLoaded = false;
    PrintOptions printOptions;

    QPointer<QWidget> currentLegend;
    QPointer<QWidget> currentInterpretation;
    bool quietClose = false;
    bool legendRepositionPending = false;
    int timerHandle = 0; // the minimised-state timer, 0 when none runs

    bool helpUsed = false;
    uint32_t helpContext = 10;
    QString helpFilePath;

private:
    void ReportUnreadableSettings();

    Services services_;
    QString settingsUnreadable_; // why the settings file could not be read; empty when it could
    std::unique_ptr<ProfileFile> settingsFile_;
    std::unique_ptr<PrinterSystem> systemPrinters_;
    std::unique_ptr<ChartWindow> mainWindow_;
};

} // namespace wavelon
