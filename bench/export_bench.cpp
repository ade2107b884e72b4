// SPDX-License-Identifier: GPL-3.0-or-later
// What a 90-day chart export costs beside the same picture painted with
// QPainter alone, and how fast the critical days of a century come.
#include "chart/chart_export.h"
#include "cli/command_run.h"
#include "model/clock.h"
#include "model/critical_days.h"
#include "support/fixed_clock.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <numbers>
#include <sstream>

namespace {

using namespace wavelon;

// Times a chart export of 960 by 540 pixels as PNG, SVG and PDF beside a hand-written QPainter
// drawing of the same scene, then both paintings without a file, and last the search for critical
// days over a century. The benchmarks that paint call StartQt first, because drawing text needs a
// Qt application. The program's side takes its input from Picture, while PaintBare works from the
// same constants directly. The exported files share one temporary folder and have one name per
// format, so a pass writes over the file of the pass before it.
constexpr int Width = 960;
constexpr int Height = 540;
constexpr int Days = 90;
constexpr DayNumber Birth = 726953; // 1 May 1991
constexpr DayNumber Today = 739970; // 20 December 2026

// The first call builds the application and later calls return the same one. It is not deleted,
// and argc and argv are static because QGuiApplication refers to them for as long as it lives.
QGuiApplication& StartQt() {
    static int argc = 1;
    static char name[] = "export_bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        // Qt picks its platform plugin while the application is constructed, so the variable has
        // to be set before that. The offscreen plugin needs no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);
    }();
    return *app;
}

// Made on first use and removed with its files when the program exits, because the object is
// static.
const QTemporaryDir& Folder() {
    static const QTemporaryDir folder;
    return folder;
}

// Days / 4 is a whole-number division, 90 / 4 = 22, so the view opens 22 days before today and the
// selected day stands in the column with index 22. PaintBare repeats the expression for its curves
// and its frame, so the two have to change together.
ChartPicture Picture() {
    ChartPicture picture;
    picture.settings.DaysInView = Days;
    picture.person = PersonRecord{"Ann", Birth};
    picture.view.FirstDay = Today - Days / 4;
    picture.view.SelectedDay = Today;
    picture.today = Today;
    picture.width = Width;
    picture.height = Height;
    return picture;
}

// The same chart drawn straight with QPainter: background, day grid, two
// rows of day labels and the month row, four curves of three points a day,
// the frame of the selected day and the legend.
void PaintBare(QPainter& painter) {
    painter.fillRect(0, 0, Width, Height, QColor(192, 192, 192));
    // A column is 960 / 90, about 10.67 pixels. It stays a double and positions are cut to whole
    // pixels only after multiplying, so the rounding does not add up over 90 days.
    const double column = double(Width) / Days;
    const int band = 60;
    const int zero = (Height - band) / 2;
    QPen dotted(QColor(0x50, 0x50, 0x50), 1, Qt::DotLine);
    QPen solid(QColor(0x50, 0x50, 0x50), 1, Qt::SolidLine);
    painter.setPen(solid);
    painter.drawLine(0, zero, Width, zero);
    painter.drawLine(0, Height - band, Width, Height - band);
    painter.drawLine(0, Height - band / 3, Width, Height - band / 3);
    QFont small = QGuiApplication::font();
    small.setPixelSize(11);
    QFont month = small;
    month.setPixelSize(15);
    painter.setFont(small);
    // Runs one step past the last day, so 91 grid lines enclose 90 columns. The break leaves the
    // last line without labels.
    for (int i = 0; i <= Days; ++i) {
        const int x = int(i * column);
        painter.setPen(dotted);
        painter.drawLine(x, 0, x, Height - band / 3);
        if (i == Days) {
            break;
        }
        painter.setPen(Qt::black);
        const QRect cell(x, Height - band, int(column), band / 3);
        painter.drawText(cell, Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("M"));
        // The band of 60 pixels holds three rows of 20: letters from y 480, numbers from 500 and
        // the month names below 520. The numbers start again after 31, so index 30 shows 31 and
        // index 31 shows 1.
        painter.drawText(cell.translated(0, band / 3), Qt::AlignHCenter | Qt::AlignTop,
                         QString::number(i % 31 + 1));
    }
    painter.setFont(month);
    for (int i = 0; i < 3; ++i) {
        painter.drawText(int(i * 30 * column), Height - 4, QStringLiteral("December 2026"));
    }
    const std::array<QColor, 4> colours = {Qt::red, Qt::darkGreen, Qt::yellow, Qt::blue};
    std::vector<QPoint> points(3 * Days + 1);
    for (int k = 0; k < 4; ++k) {
        const double length = CycleLengths[static_cast<size_t>(k)];
        for (size_t j = 0; j < points.size(); ++j) {
            // The samples start a third of a day early. On the first day in view the person is
            // 13017 - 22 = 12995 days old, so point 0 takes about 12994.67 at x 0, and point 1
            // takes 12995 at x 3.
            const double t = (Today - Days / 4 - Birth) + j / 3.0 - 1.0 / 3;
            // Painter coordinates grow downwards, so the sine is subtracted from the zero line at
            // 240. Values from 1 to -1 give y from 0 to 480, the top edge of the label band.
            points[j] = QPoint(int(j * column / 3),
                               zero - int(zero * std::sin(2 * std::numbers::pi * t / length)));
        }
        painter.setPen(QPen(colours[static_cast<size_t>(k)], 1));
        painter.drawPolyline(points.data(), int(points.size()));
    }
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(int(Days / 4 * column), 0, int(column), Height - band / 3);
    const QRect legend(Width - 130, Height - band - 80, 120, 60);
    // The shadow is painted first, 3 pixels to the right and down, so that the grey box leaves
    // only its right and lower edges showing.
    painter.fillRect(legend.translated(3, 3), Qt::black);
    painter.fillRect(legend, QColor(192, 192, 192));
    painter.drawRect(legend);
    painter.setFont(small);
    for (int k = 0; k < 4; ++k) {
        const int y = legend.top() + 8 + 13 * k;
        painter.setPen(QPen(colours[static_cast<size_t>(k)], 1));
        painter.drawLine(legend.left() + 5, y, legend.left() + 45, y);
        painter.setPen(Qt::black);
        painter.drawText(legend.left() + 50, y + 4,
                         QString::fromUtf8(CycleNames[static_cast<size_t>(k)].data(),
                                           qsizetype(CycleNames[static_cast<size_t>(k)].size())));
    }
}

QString PathOf(const char* name) {
    return QDir(Folder().path()).filePath(QString::fromLatin1(name));
}

// The painter has to finish before a file is complete. The PNG case ends it with an inner block
// before saving. In the other two the painter is declared after its device, so it is destroyed
// first when the case is left.
void BareExport(ImageFormat format, const QString& path) {
    switch (format) {
    case ImageFormat::Png: {
        QImage image(Width, Height, QImage::Format_RGB32);
        {
            QPainter painter(&image);
            PaintBare(painter);
        }
        image.save(path, "PNG");
        break;
    }
    case ImageFormat::Svg: {
        QSvgGenerator generator;
        generator.setFileName(path);
        generator.setSize(QSize(Width, Height));
        generator.setViewBox(QRect(0, 0, Width, Height));
        generator.setResolution(96);
        QPainter painter(&generator);
        PaintBare(painter);
        break;
    }
    case ImageFormat::Pdf: {
        QPdfWriter writer(path);
        writer.setResolution(96);
        // 960 * 0.75 = 720 and 540 * 0.75 = 405 points are 10 by 5.625 inches, which at 96 dots
        // per inch gives back the 960 by 540 units PaintBare draws in. ExactMatch keeps Qt from
        // settling on a standard size close to this one.
        writer.setPageSize(QPageSize(QSizeF(Width * 0.75, Height * 0.75), QPageSize::Point,
                                     QString(), QPageSize::ExactMatch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        PaintBare(painter);
        break;
    }
    }
}

const char* FileNameOf(ImageFormat format) {
    switch (format) {
    case ImageFormat::Png:
        return "chart.png";
    case ImageFormat::Svg:
        return "chart.svg";
    case ImageFormat::Pdf:
        return "chart.pdf";
    }
    return "chart";
}

void BM_ExportChart(benchmark::State& state) {
    StartQt();
    const auto format = static_cast<ImageFormat>(state.range(0));
    const ChartPicture picture = Picture();
    const SineTable table = BuildSineTable();
    const QString path = PathOf(FileNameOf(format));
    for (auto _ : state) {
        benchmark::DoNotOptimize(ExportChartPicture(picture, table, format, path));
    }
}
BENCHMARK(BM_ExportChart)
    ->ArgName("png0_svg1_pdf2")
    ->Arg(int(ImageFormat::Png))
    ->Arg(int(ImageFormat::Svg))
    ->Arg(int(ImageFormat::Pdf))
    ->Unit(benchmark::kMillisecond);

void BM_BareQPainterChart(benchmark::State& state) {
    StartQt();
    const auto format = static_cast<ImageFormat>(state.range(0));
    const QString path = PathOf(FileNameOf(format));
    for (auto _ : state) {
        BareExport(format, path);
    }
}
BENCHMARK(BM_BareQPainterChart)
    ->ArgName("png0_svg1_pdf2")
    ->Arg(int(ImageFormat::Png))
    ->Arg(int(ImageFormat::Svg))
    ->Arg(int(ImageFormat::Pdf))
    ->Unit(benchmark::kMillisecond);

// The painting alone, into an image, without encoding a file.
void BM_PaintChartPictureIntoImage(benchmark::State& state) {
    StartQt();
    const ChartPicture picture = Picture();
    const SineTable table = BuildSineTable();
    QImage image(Width, Height, QImage::Format_RGB32);
    for (auto _ : state) {
        // The painter is opened and closed inside the loop, as in the bare counterpart below, so
        // both pay for it. The image is allocated once and reused.
        QPainter painter(&image);
        PaintChartPicture(painter, picture, table);
    }
}
BENCHMARK(BM_PaintChartPictureIntoImage)->Unit(benchmark::kMillisecond);

void BM_BareQPainterIntoImage(benchmark::State& state) {
    StartQt();
    QImage image(Width, Height, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        PaintBare(painter);
    }
}
BENCHMARK(BM_BareQPainterIntoImage)->Unit(benchmark::kMillisecond);

// A hundred years of 365.25 days: 36500 days and 25 leap days.
constexpr int32_t CenturyOfDays = 36525;

void BM_CriticalDaysOfACentury(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(CriticalDaysIn(Birth, Today, Today + CenturyOfDays - 1));
    }
}
BENCHMARK(BM_CriticalDaysOfACentury)->Unit(benchmark::kMillisecond);

// The whole `wavelon critical` command for a century, in each format, but
// the start of the process.
void BM_CriticalCommandOfACentury(benchmark::State& state) {
    static const char* const formats[] = {"text", "csv", "ics"};
    const std::vector<std::string> args = {"critical",
                                           "--born",
                                           "1991-05-01",
                                           "--from",
                                           "2026-12-20",
                                           "--days",
                                           std::to_string(CenturyOfDays),
                                           "--format",
                                           formats[state.range(0)]};
    // Parsed once ahead of the loop, so a pass times running the command and collecting its
    // output. The line is taken out of the result directly, so the arguments above have to stay a
    // valid command.
    const CommandLine line = *ParseCommandLine(args).line;
    const FixedClock clock(Date{2026, 12, 20});
    std::ostringstream err;
    for (auto _ : state) {
        // A new stream for each pass keeps the output from growing from one pass to the next.
        std::ostringstream out;
        const CommandEnvironment environment{
            out, err, clock, PathOf("none.ini"), "Wavelon.dat", UtcTime{{2026, 12, 20}, 9}};
        benchmark::DoNotOptimize(RunCommand(line, environment));
        benchmark::DoNotOptimize(out.str().size());
    }
}
BENCHMARK(BM_CriticalCommandOfACentury)
    ->ArgName("text0_csv1_ics2")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond);

} // namespace
