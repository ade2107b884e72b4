// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/application.h"
#include "model/clock.h"
#include "support/fake_printer_system.h"
#include "support/fixed_clock.h"
#include "support/recording_alerts.h"
#include "support/recording_help_engine.h"
#include "support/scripted_file_chooser.h"
#include "support/temp_folder.h"

#include <memory>
#include <string>

namespace wavelon::test {

// A whole program for a test: a settings file in a temporary folder, today
// fixed, boxes and help recorded. start() runs the start-up with the
// settings file as it is then.
class AppFixture {
public:
    explicit AppFixture(Date today = Date{2026, 12, 20}) : clock(today) {}

    // Writes the settings file (before start()).
    void writeSettings(const std::string& text) { folder.write("Wavelon.ini", text); }
    std::string settingsText() const { return TempFolder::read(settingsPath()); }
    QString settingsPath() const { return folder.file("Wavelon.ini"); }

    Application& start(bool monochrome = false);
    // Starts with `settings` as the file (none when empty), shows the main
    // window at 640 x 400 and paints it once, since hit tests and the legend
    // read the measures of a paint.
    ChartWindow& startShown(const std::string& settings);
    ChartWindow& window() const { return *app->MainWindow(); }

    TempFolder folder;
    FixedClock clock;
    RecordingAlerts alerts;
    RecordingHelpEngine help;
    FakePrinterSystem printers;
    ScriptedFileChooser files;
    // What the window system lets the program do; by default all of it, as
    // the offscreen platform does.
    WindowSystemAbilities windowSystem = FullWindowControl;
    std::unique_ptr<Application> app;
};

} // namespace wavelon::test
