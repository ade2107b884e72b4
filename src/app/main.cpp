#include "app/application.h"
#include "chart/chart_window.h"
#include "platform/display.h"
#include "platform/help_viewer.h"
#include "platform/profile_file.h"
#include "platform/qt_alerts.h"
#include "platform/system_clock.h"
#include "platform/window_size_memory.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication qtApp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Wavelon"));
    // So that task bars match the window to the installed desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.wavelon.wavelon"));

    wavelon::SystemClock clock;
    wavelon::QtAlerts alerts;
    // Beside the settings file, which keeps only the keys of its own format.
    wavelon::HelpViewer help(wavelon::WindowSizeMemory::FileBeside(wavelon::DefaultSettingsPath()));
    {
        wavelon::Application app({clock, alerts, help, wavelon::DefaultSettingsPath(),
                                  QCoreApplication::applicationFilePath(),
                                  wavelon::DisplayIsMonochrome});
        app.InitMainWindow();
        app.MainWindow()->show();
        QApplication::exec();
    }
    return 0;
}
