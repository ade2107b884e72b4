// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the paint calls of the program's first frame for the start-up's
// floor: starts the program's windows in this process as the program starts
// them (its settings file, today, its platform), records what the chart
// area, its toolbar buttons and the floating legend hand their paint engine,
// writes them, reads them back and checks that `bare_window --replay FILE`'s
// windows paint the program's pixels. It writes nothing else and stops
// with the reason when they differ. With FONT_CHOICES the program's font
// choices are kept in that file, as the program keeps them in its cache
// folder.
//
//     record_first_frame FILE [FONT_CHOICES]
#include "app/application.h"
#include "app/chart_window.h"
#include "platform/display.h"
#include "platform/font_choices.h"
#include "platform/locked_file_storage.h"
#include "platform/system_clock.h"
#include "platform/translation.h"
#include "support/bench_app.h"
#include "support/first_frame_calls.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QScrollBar>
#include <QWindow>
#include <clocale>
#include <cstdio>
#include <functional>

namespace {

using namespace wavelon;
using namespace wavelon::bench;

bool Exposed(const QWidget* widget) {
    return widget != nullptr && widget->isVisible() &&
           (!widget->isWindow() ||
            (widget->windowHandle() != nullptr && widget->windowHandle()->isExposed()));
}

// Runs the event loop until `ready`, then a moment more for the paints
// it brings.
bool WaitFor(const std::function<bool()>& ready) {
    QElapsedTimer clock;
    clock.start();
    while (!ready()) {
        if (clock.elapsed() > 10000) {
            return false;
        }
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    clock.restart();
    while (clock.elapsed() < 200) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

PaintRecording Record(QWidget& widget) {
    RecordingDevice device(widget);
    widget.render(&device);
    return device.recording();
}

FirstFrameCalls Record(ChartWindow& window, QWidget* legend) {
    FirstFrameCalls calls;
    QWidget& area = *window.chartArea();
    const QScrollBar& bar = *window.scrollBar();
    calls.window = window.geometry();
    calls.area = area.geometry();
    calls.bar = bar.geometry();
    calls.barMinimum = bar.minimum();
    calls.barMaximum = bar.maximum();
    calls.barPageStep = bar.pageStep();
    calls.barValue = bar.value();
    calls.chart = Record(area);
    if (legend != nullptr && legend->isWindow()) {
        calls.legendIsWindow = true;
        calls.legend = legend->geometry();
        calls.legendCalls = Record(*legend);
    }
    return calls;
}

// Why the floor's window would look different from the program's, or nothing.
QString Difference(const char* what, QWidget& program, QWidget* floor) {
    if (floor == nullptr) {
        return QStringLiteral("the floor has no %1").arg(QLatin1String(what));
    }
    if (program.geometry() != floor->geometry()) {
        return QStringLiteral("the floor's %1 stands elsewhere").arg(QLatin1String(what));
    }
    const qint64 different = DifferentPixels(program.grab().toImage(), floor->grab().toImage());
    if (different != 0) {
        return QStringLiteral("the floor's %1 paints %2 pixels differently")
            .arg(QLatin1String(what))
            .arg(different);
    }
    return {};
}

int Fail(const QString& why) {
    std::fprintf(stderr, "record_first_frame: %s\n", qPrintable(why));
    return 1;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication qtApp(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: record_first_frame FILE [FONT_CHOICES]\n");
        return 2;
    }
    if (argc == 3) {
        KeepFontChoicesIn(QString::fromLocal8Bit(argv[2]));
    }
    // As the program starts.
    QApplication::setApplicationName(QStringLiteral("Wavelon"));
    std::setlocale(LC_NUMERIC, "C");
    InstallTranslations(QLocale::system(), QCoreApplication::applicationFilePath());
    SystemClock clock;
    SilentAlerts alerts;
    NoHelp help;
    Application app({clock, alerts, help, DefaultSettingsPath(),
                     QCoreApplication::applicationFilePath(), DisplayIsMonochrome});
    app.InitMainWindow();
    ChartWindow& window = *app.MainWindow();
    window.show();
    const bool legendWanted = app.settings.DisplayLegend;
    if (!WaitFor([&] {
            return Exposed(&window) && (!legendWanted || Exposed(app.currentLegend.data()));
        })) {
        return Fail(QStringLiteral("the program's first frame did not come"));
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    if (!SaveFirstFrameCalls(path, Record(window, app.currentLegend.data()))) {
        return Fail(QStringLiteral("cannot write ") + path);
    }

    FirstFrameCalls kept;
    if (!LoadFirstFrameCalls(path, kept)) {
        QFile::remove(path);
        return Fail(QStringLiteral("cannot read back ") + path);
    }
    BareFirstFrame floor(kept);
    floor.show();
    WaitFor([&] {
        return Exposed(&floor.window()) && (!kept.legendIsWindow || Exposed(floor.legend()));
    });
    QString why = Difference("main window", window, &floor.window());
    if (why.isEmpty() && kept.legendIsWindow) {
        why = Difference("legend", *app.currentLegend, floor.legend());
    }
    if (!why.isEmpty()) {
        QFile::remove(path);
        return Fail(why);
    }
    std::printf("record_first_frame: %zu calls of the main window, %zu of the legend window, "
                "the same pixels\n",
                kept.chart.steps().size(), kept.legendCalls.steps().size());
    return 0;
}
