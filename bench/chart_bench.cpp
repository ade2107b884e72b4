// SPDX-License-Identifier: GPL-3.0-or-later
// What the chart costs against Qt's own cost for the same drawing: the full
// paint at several day counts and widths, and one navigation step from the
// key to the repainted window. Each floor plays back the very QPainter calls
// the program made, and is checked to paint the same pixels.
#include "app/application.h"
#include "app/chart_window.h"
#include "chart/chart_painter.h"
#include "model/clock.h"
#include "model/cycle_pens.h"
#include "platform/qt_canvas.h"
#include "support/bench_app.h"
#include "support/fixed_clock.h"
#include "support/paint_recording.h"
#include "support/paired_run.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScrollBar>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using namespace wavelon;
using namespace wavelon::bench;

constexpr int ScreenHeight = 1080; // the screen's VERTRES, above the grey fill's limit
constexpr int ChartHeight = 1080;

// Everything one chart paint reads, for one person.
struct ChartScene {
    explicit ChartScene(int16_t days) {
        settings.DaysInView = days;
        view.FirstDay = DayNumberOf(2026, 12, 3);
        view.SelectedDay = view.FirstDay + days / 2;
    }

    // The program's paint: the chart through the canvas.
    void paint(QPaintDevice& device) {
        QPainter painter(&device);
        QtCanvas canvas(painter);
        canvas.overrideDeviceCap(gdi::VERTRES, ScreenHeight);
        DrawChart(canvas, CanvasRect{0, 0, device.width(), device.height()}, false, settings,
                  &person, pens, view, DayNumberOf(2026, 12, 20), sineTable);
    }

    Settings settings;
    PersonRecord person{"Ann Example", DayNumberOf(1990, 5, 17)};
    CyclePens pens = MakeCyclePens(true);
    ChartViewState view;
    SineTable sineTable = BuildSineTable();
};

QImage BlankChart(int width) {
    QImage image(width, ChartHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

void BM_ChartPaint(benchmark::State& state) {
    StartQt();
    ChartScene scene(static_cast<int16_t>(state.range(0)));
    const int width = static_cast<int>(state.range(1));
    QImage programImage = BlankChart(width);
    QImage floorImage = programImage;

    RecordingDevice device(programImage);
    scene.paint(device);
    const PaintRecording& calls = device.recording();
    const auto program = [&] {
        programImage.fill(Qt::white);
        scene.paint(programImage);
    };
    const auto floor = [&] {
        floorImage.fill(Qt::white);
        QPainter painter(&floorImage);
        calls.replay(painter);
    };
    program();
    floor();
    if (const qint64 different = DifferentPixels(programImage, floorImage); different != 0) {
        state.SkipWithError(QStringLiteral("the floor paints %1 pixels differently")
                                .arg(different)
                                .toStdString()
                                .c_str());
        return;
    }
    PairedRun(state, program, floor);
    state.counters["texts"] = calls.count(PaintStep::Kind::Text);
}
BENCHMARK(BM_ChartPaint)
    ->ArgNames({"days", "width"})
    ->ArgsProduct({{7, 31, 90}, {800, 1920, 3840, 7680}})
    ->MinWarmUpTime(0.05)
    ->Unit(benchmark::kMillisecond);

// Counts the paints a widget has finished, and keeps the region the last
// one repainted.
class PaintCounter final : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            region = static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }
    int paints = 0;
    QRegion region;
};

// Sends the key and runs the event loop until `watched` has been repainted.
void StepAndRepaint(QWidget& target, int key, const PaintCounter& counter) {
    const int before = counter.paints;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(&target, &release);
    while (counter.paints == before) {
        QApplication::processEvents();
    }
    // The repaint's own flush comes within the same update request.
    QApplication::processEvents();
}

// Plays the program's chart area back, toolbar buttons included.
class PlaybackArea final : public QWidget {
public:
    PlaybackArea(const PaintRecording& calls, QWidget* parent) : QWidget(parent), calls_(calls) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        calls_.replay(painter);
    }

private:
    const PaintRecording& calls_;
};

// A bare window with a scroll bar: a key moves the bar and repaints the
// region of the area the program repaints for it.
class BareScrollingWindow final : public QWidget {
public:
    BareScrollingWindow(const PaintRecording& calls, QSize areaSize, int barHeight)
        : area_(calls, this), bar_(Qt::Horizontal, this) {
        resize(areaSize.width(), areaSize.height() + barHeight);
        area_.setGeometry(0, 0, areaSize.width(), areaSize.height());
        bar_.setGeometry(0, areaSize.height(), areaSize.width(), barHeight);
        bar_.setRange(0, 10000);
        setFocusPolicy(Qt::StrongFocus);
    }
    QWidget& area() { return area_; }
    void repaintOnKey(const QRegion& region) { region_ = region; }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        bar_.setValue(bar_.value() + (event->key() == Qt::Key_Right ? 1 : -1));
        area_.update(region_);
    }

private:
    PlaybackArea area_;
    QRegion region_;
    QScrollBar bar_;
};

void BM_NavigationStep(benchmark::State& state) {
    StartQt();
    QTemporaryDir folder;
    QFile settingsFile(folder.filePath(QStringLiteral("Wavelon.ini")));
    settingsFile.open(QIODevice::WriteOnly);
    settingsFile.write(QStringLiteral("[Wavelon]\nPerson0=Ann Example:726969\nDaysInView=%1\n")
                           .arg(state.range(0))
                           .toUtf8());
    settingsFile.close();
    FixedClock clock{Date{2026, 12, 20}};
    SilentAlerts alerts;
    NoHelp help;
    Application app(Services{clock, alerts, help, settingsFile.fileName(),
                             folder.filePath(QStringLiteral("wavelon")), [] { return false; }});
    app.InitMainWindow();
    ChartWindow& window = *app.MainWindow();
    window.show();
    window.activateWindow();
    QApplication::processEvents();
    QWidget& area = *window.chartArea();

    RecordingDevice device(area);
    area.render(&device);
    BareScrollingWindow bare(device.recording(), area.size(), window.scrollBar()->height());
    bare.show();
    QApplication::processEvents();

    if (const qint64 different =
            DifferentPixels(area.grab().toImage(), bare.area().grab().toImage());
        different != 0) {
        state.SkipWithError(QStringLiteral("the floor paints %1 pixels differently")
                                .arg(different)
                                .toStdString()
                                .c_str());
        return;
    }
    PaintCounter programPaints;
    area.installEventFilter(&programPaints);
    PaintCounter floorPaints;
    bare.area().installEventFilter(&floorPaints);
    // A step each way shows what the program repaints for a key.
    StepAndRepaint(window, Qt::Key_Right, programPaints);
    const QRegion forward = programPaints.region;
    StepAndRepaint(window, Qt::Key_Left, programPaints);
    if (programPaints.region != forward) {
        state.SkipWithError("the program repaints other regions for Right and Left");
        return;
    }
    bare.repaintOnKey(forward);
    StepAndRepaint(bare, Qt::Key_Right, floorPaints);
    if (floorPaints.region != forward) {
        state.SkipWithError("the floor repaints another region than the program");
        return;
    }
    StepAndRepaint(bare, Qt::Key_Left, floorPaints);
    state.counters["repainted_rows"] = forward.boundingRect().height();
    // Back and forth, so the view stays where it was measured.
    int step = 0;
    PairedRun(
        state,
        [&] {
            StepAndRepaint(window, step % 2 == 0 ? Qt::Key_Right : Qt::Key_Left, programPaints);
        },
        [&] {
            StepAndRepaint(bare, step % 2 == 0 ? Qt::Key_Right : Qt::Key_Left, floorPaints);
            ++step;
        });
}
BENCHMARK(BM_NavigationStep)->ArgName("days")->Arg(31)->Arg(90)->Unit(benchmark::kMillisecond);

} // namespace
