// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/settings.h"
#include "platform/app_context.h"
#include "platform/app_events.h"
#include "platform/help_engine.h"

#include <QString>
#include <memory>
#include <optional>

class QWidget;

namespace wavelon {

class Alerts;
class ChartWindow;
class Clock;
class FileChooser;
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
    FileChooser* files = nullptr;      // none: the system's file dialog
    // None: what the platform the program runs on can do.
    std::optional<WindowSystemAbilities> windowSystem = std::nullopt;
};

// The program's run: it owns the state and the services the features reach
// through AppContext, and the main window.
class Application final : public AppContext {
public:
    explicit Application(Services services);
    ~Application();

    // Fills every member in start-up order and constructs the main window
    // (not yet shown).
    void InitMainWindow();

    ChartWindow* MainWindow() const { return mainWindow_.get(); }

    // Writes the keys `mask` names (see SettingsKeys); false when the file
    // could not be written, or is not written in this run because it could
    // not be read at start-up. The operations below call it with the keys
    // they own.
    bool SaveSettings(uint16_t mask);
    bool commitMargins(const MarginChoices& choices, const MarginSet& margins,
                       bool inches) override;
    bool commitPeopleEdit(const PeopleEdit& edit) override;
    bool refreshPeople() override;
    void selectPerson(int16_t index) override;
    uint16_t applyView(const ViewChoices& choices) override;
    void setLegendShown(bool shown, ChangeLasts lasts) override;
    void setWindowState(int16_t state) override;
    void ShowHelp(HelpCommand command, uint32_t context, QWidget* window) override;

    const Clock& clock() const override { return services_.clock; }
    Alerts& alerts() const override { return services_.alerts; }
    HelpEngine& helpEngine() const override { return services_.help; }
    PrinterSystem& printers() const override;

    FileChooser& files() const override;
    MessageIndexCache& messageIndex() override { return messageIndex_; }
    AppEvents& events() override { return events_; }

    QWidget* ownerWindow() const override;
    ChartViewState* chartView() const override;

private:
    void reportUnreadableSettings();
    void reportSettingsNotSaved();

    Services services_;
    QString settingsUnreadable_; // why the settings file could not be read; empty when it could
    // The people list as this run last read it from the file or wrote it there.
    PeopleList peopleInFile_;
    MessageIndexCache messageIndex_;
    // Outlives the main window, whose windows follow it.
    AppEvents events_;
    std::unique_ptr<ProfileFile> settingsFile_;
    std::unique_ptr<PrinterSystem> systemPrinters_;
    std::unique_ptr<FileChooser> systemFiles_;
    std::unique_ptr<ChartWindow> mainWindow_;
};

} // namespace wavelon
