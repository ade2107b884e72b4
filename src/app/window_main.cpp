// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window_main.h"

#include "app/application.h"
#include "app/chart_window.h"
#include "cli/entry.h"
#include "platform/display.h"
#include "platform/font_choices.h"
#include "platform/help_viewer.h"
#include "platform/locked_file_storage.h"
#include "platform/qt_alerts.h"
#include "platform/system_clock.h"
#include "platform/translation.h"
#include "platform/window_size_memory.h"

#include <QApplication>
#include <QStandardPaths>
#include <clocale>

namespace wavelon {

int RunChartWindow(int argc, char** argv) {
    DisplayOpening displayOpening;
    QApplication qtApp(argc, argv);
    displayOpening.opened();
    QApplication::setApplicationName(QStringLiteral("Wavelon"));
    // Fonts matched in an earlier run are made again without searching; one
    // file for each platform, as X11 and Wayland sessions take turns.
    KeepFontChoicesIn(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
                      QStringLiteral("/font-choices-") + QGuiApplication::platformName());
    // So that task bars match the window to the installed desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.wavelon.wavelon"));
    // The interface speaks the user's language; numbers, dates and files do
    // not change with it (QApplication took the whole locale from the user).
    std::setlocale(LC_NUMERIC, "C");
    InstallTranslations(QLocale::system(), QCoreApplication::applicationFilePath());

    SystemClock clock;
    QtAlerts alerts;
    // Beside the settings file, which keeps only the keys of its own format.
    HelpViewer help(WindowSizeMemory::fileBeside(DefaultSettingsPath()));
    {
        Application app({clock, alerts, help, DefaultSettingsPath(),
                         QCoreApplication::applicationFilePath(), DisplayIsMonochrome});
        app.InitMainWindow();
        // The mouse's way to the About box, beside the window menu's entry.
        help.setAboutCommand([&app] {
            if (ChartWindow* window = app.MainWindow()) {
                window->aboutCommand();
            }
        });
        app.MainWindow()->show();
        QApplication::exec();
        help.setAboutCommand(nullptr);
    }
    return 0;
}

} // namespace wavelon
