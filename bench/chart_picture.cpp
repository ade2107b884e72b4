// SPDX-License-Identifier: GPL-3.0-or-later
// The chart of the program's first frame as a QPicture, for the start-up's
// second floor: `bare_window 1 --picture FILE` plays it back, so that floor
// draws the same lines and texts in the same fonts with bare Qt and matches
// no font. Drawn by the program's own code for the start-up's settings (one
// person, 90 days, today) at the size of the main window's chart area;
// before the file is written, the playback is checked to paint the
// program's pixels.
//
//     chart_picture FILE
#include "chart/chart_colours.h"
#include "chart/chart_painter.h"
#include "model/clock.h"
#include "model/cycle_pens.h"
#include "model/navigation.h"
#include "platform/qt_canvas.h"
#include "platform/system_clock.h"
#include "support/bench_app.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QScreen>
#include <QScrollBar>
#include <cstdio>

namespace {

using namespace wavelon;

// What startup_pairs.py writes into the program's settings file.
constexpr DayNumber StartupBirthDay = 726969;
constexpr int16_t StartupDaysInView = 90;

struct FirstFrame {
    FirstFrame() {
        settings.DaysInView = StartupDaysInView;
        AppendPerson(people, PersonRecord{"Ann Example", StartupBirthDay});
        view = InitialViewState(clock, settings.DaysInView);
        LoadPerson(view, NavigationContext{settings.DaysInView, &people.People[0], false}, false);
    }

    // As the chart area paints it.
    void paint(QPaintDevice& device, const QSize& area) {
        QPainter painter(&device);
        QtCanvas canvas(painter, palette);
        canvas.overrideDeviceCap(gdi::HORZRES, screen.width());
        canvas.overrideDeviceCap(gdi::VERTRES, screen.height());
        ChartViewState painted = view;
        DrawChart(canvas, CanvasRect{0, 0, area.width(), area.height()}, false, settings, people,
                  pens, painted, TodayOf(clock), sineTable);
    }

    SystemClock clock;
    Settings settings;
    PeopleList people;
    CyclePens pens = MakeCyclePens(true);
    ChartViewState view;
    SineTable sineTable = BuildSineTable();
    QPalette palette = ReadableChartPalette(QApplication::palette());
    QSize screen = QGuiApplication::primaryScreen()->geometry().size();
};

QImage Blank(const QSize& size, const QPalette& palette) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(palette.color(QPalette::Window));
    return image;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: chart_picture FILE\n");
        return 2;
    }
    FirstFrame frame;
    // The main window's client area, four sixths of the screen, above its
    // scroll bar.
    const QSize area(frame.screen.width() / 6 * 4,
                     frame.screen.height() / 6 * 4 -
                         QScrollBar(Qt::Horizontal).sizeHint().height());
    QPicture picture;
    frame.paint(picture, area);

    QImage program = Blank(area, frame.palette);
    frame.paint(program, area);
    QImage playback = Blank(area, frame.palette);
    {
        QPainter painter(&playback);
        painter.drawPicture(0, 0, picture);
    }
    if (const qint64 different = wavelon::bench::DifferentPixels(program, playback);
        different != 0) {
        std::fprintf(stderr, "chart_picture: the playback paints %lld pixels differently\n",
                     static_cast<long long>(different));
        return 1;
    }
    if (!picture.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "chart_picture: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
