// SPDX-License-Identifier: GPL-3.0-or-later
// What a 90-day chart export costs beside its own paint calls played back
// with bare Qt on the same device (checked to give the same file to the
// eye), and how fast the critical days of a century come.
#include "chart/chart_export.h"
#include "cli/command_run.h"
#include "model/clock.h"
#include "model/critical_days.h"
#include "support/bench_app.h"
#include "support/fixed_clock.h"
#include "support/paint_recording.h"
#include "support/paired_run.h"
#include "support/pdf_look.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>
#include <sstream>

namespace {

using namespace wavelon;
using namespace wavelon::bench;

// Times the export of one fixed picture, a 90-day chart for one person, as PNG, SVG and PDF, along
// with the critical days of a century. Picture gives the scene and Draw sets up the device of a
// format, so the export's paint calls can be recorded by CallsOf and played back by Replay on the
// same kind of device. The paired benchmark first writes both files and compares them with
// Difference, and it measures only if they match. Files go into one temporary folder shared by the
// benchmarks.
constexpr int Width = 960;
constexpr int Height = 540;
constexpr int Days = 90;
constexpr DayNumber Birth = 726953; // 1 May 1991
constexpr DayNumber Today = 739970; // 20 December 2026

// Created on first use and kept until the process ends, when QTemporaryDir removes it with its
// contents.
const QTemporaryDir& Folder() {
    static const QTemporaryDir folder;
    return folder;
}

ChartPicture Picture() {
    ChartPicture picture;
    picture.settings.DaysInView = Days;
    picture.person = PersonRecord{"Ann", Birth};
    // 90 / 4 is 22 in whole numbers, so the view starts at day 739948 and today lies 22 days into
    // it.
    picture.view.FirstDay = Today - Days / 4;
    picture.view.SelectedDay = Today;
    picture.today = Today;
    picture.width = Width;
    picture.height = Height;
    return picture;
}

QString PathOf(const char* name) {
    return QDir(Folder().path()).filePath(QString::fromLatin1(name));
}

constexpr int PictureDpi = 96;
constexpr double InchesPerMetre = 1 / 0.0254;

// Sets the format's device up as the export does, lets `paint` paint on it
// and gives the file's bytes.
QByteArray Draw(ImageFormat format, const std::function<void(QPaintDevice&)>& paint) {
    // The device writes through the buffer into this array, so `paint` must have ended its painter
    // before it returns: QSvgGenerator and QPdfWriter complete their document when painting ends.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QString title = QStringLiteral("Wavelon: Ann");
    switch (format) {
    case ImageFormat::Png: {
        QImage image(Width, Height, QImage::Format_RGB32);
        paint(image);
        // 96 dots an inch come to 3779.5 a metre, rounded to 3780. This is set after painting
        // because an image's density also decides the DPI a painter sees; here it only reaches the
        // saved file.
        image.setDotsPerMeterX(qRound(PictureDpi * InchesPerMetre));
        image.setDotsPerMeterY(qRound(PictureDpi * InchesPerMetre));
        image.save(&buffer, "PNG");
        break;
    }
    case ImageFormat::Svg: {
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        // Size, view box, resolution and title have to be in place before a painter begins on the
        // generator, as they go into the head of the document.
        generator.setSize(QSize(Width, Height));
        generator.setViewBox(QRect(0, 0, Width, Height));
        generator.setResolution(PictureDpi);
        generator.setTitle(title);
        paint(generator);
        break;
    }
    case ImageFormat::Pdf: {
        QPdfWriter writer(&buffer);
        writer.setResolution(PictureDpi);
        // Page sizes are in points, 72 to the inch: 960 x 540 pixels at 96 DPI make 720 x 405
        // points. ExactMatch keeps Qt from swapping in a standard size close to it, and with zero
        // margins the paintable area is the whole page.
        writer.setPageSize(QPageSize(QSizeF(Width * 72.0 / PictureDpi, Height * 72.0 / PictureDpi),
                                     QPageSize::Point, QString(), QPageSize::ExactMatch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Wavelon"));
        paint(writer);
        break;
    }
    }
    return bytes;
}

// The export's own paint calls, recorded on a device that answers as the
// format's device does.
PaintRecording CallsOf(ImageFormat format) {
    const ChartPicture picture = Picture();
    const SineTable table = BuildSineTable();
    PaintRecording calls;
    // The returned bytes are dropped; Draw runs only to supply a device that is set up for the
    // format.
    Draw(format, [&](QPaintDevice& target) {
        RecordingDevice device(target);
        {
            // The inner scope ends the painter before the recording is taken. The recording is
            // then copied out, since the device is gone once the callback returns.
            QPainter painter(&device);
            PaintChartPicture(painter, picture, table);
        }
        calls = device.recording();
    });
    return calls;
}

QByteArray Replay(ImageFormat format, const PaintRecording& calls) {
    return Draw(format, [&](QPaintDevice& device) {
        QPainter painter(&device);
        calls.replay(painter);
    });
}

// Whole or not at all, as the export writes.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    file.open(QIODevice::WriteOnly);
    // The bytes go to a temporary file that replaces `path` only on commit; without the commit
    // QSaveFile would discard them.
    file.write(bytes);
    file.commit();
}

QImage SvgPixels(const QString& path) {
    QSvgRenderer renderer(path);
    QImage image(Width, Height, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so whatever the SVG leaves unpainted needs a known
    // colour or two renderings could not be compared.
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// Why the floor's file would look different from the export's, or nothing:
// the same pixels for PNG and SVG, the same text and pages for PDF.
QString Difference(ImageFormat format, const QString& exported, const QString& floor) {
    if (format == ImageFormat::Pdf) {
        // PDFs are compared by DifferenceBetween rather than by bytes or pixels; an empty string
        // means no difference, as in the other formats.
        return DifferenceBetween(exported, floor);
    }
    const QImage a = format == ImageFormat::Png ? QImage(exported) : SvgPixels(exported);
    const QImage b = format == ImageFormat::Png ? QImage(floor) : SvgPixels(floor);
    if (a.isNull() || b.isNull()) {
        return QStringLiteral("a file could not be read");
    }
    if (const qint64 different = DifferentPixels(a, b); different != 0) {
        return QStringLiteral("the floor paints %1 pixels differently").arg(different);
    }
    return {};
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
    // The benchmark's argument is the enumerator's number, so the label "png0_svg1_pdf2" has to
    // keep step with the order in ImageFormat.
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

// The export against its own paint calls played back on the same device
// with bare Qt, the file written as it writes.
void BM_ExportAgainstItsOwnCalls(benchmark::State& state) {
    StartQt();
    const auto format = static_cast<ImageFormat>(state.range(0));
    const ChartPicture picture = Picture();
    const SineTable table = BuildSineTable();
    // Recorded once, outside the measured part, so the floor pays for playback, encoding and
    // writing but not for recording.
    const PaintRecording calls = CallsOf(format);
    const QString path = PathOf(FileNameOf(format));
    // Keeps the part after the last slash: a path ending in "/chart.svg" gives "floor-chart.svg",
    // so the floor never overwrites the export's file in the same folder.
    const QString floorPath = QStringLiteral("floor-") + path.section(QLatin1Char('/'), -1);
    const QString floor = PathOf(qPrintable(floorPath));
    ExportChartPicture(picture, table, format, path);
    WriteFile(floor, Replay(format, calls));
    if (const QString why = Difference(format, path, floor); !why.isEmpty()) {
        state.SkipWithError(why.toStdString().c_str());
        return;
    }
    PairedRun(
        state, [&] { benchmark::DoNotOptimize(ExportChartPicture(picture, table, format, path)); },
        [&] { WriteFile(floor, Replay(format, calls)); });
}
BENCHMARK(BM_ExportAgainstItsOwnCalls)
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
        // The painter is made anew in each round, so its start and end are part of the measured
        // time, as in the playback benchmark below.
        QPainter painter(&image);
        PaintChartPicture(painter, picture, table);
    }
}
BENCHMARK(BM_PaintChartPictureIntoImage)->Unit(benchmark::kMillisecond);

// Its own calls played back into the image.
void BM_OwnCallsIntoImage(benchmark::State& state) {
    StartQt();
    // The PNG calls fit here because Draw uses the same kind of image for that format: same size,
    // same pixel format.
    const PaintRecording calls = CallsOf(ImageFormat::Png);
    QImage image(Width, Height, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        calls.replay(painter);
    }
}
BENCHMARK(BM_OwnCallsIntoImage)->Unit(benchmark::kMillisecond);

constexpr int32_t CenturyOfDays = 36525;

void BM_CriticalDaysOfACentury(benchmark::State& state) {
    for (auto _ : state) {
        // The last day is 739970 + 36525 - 1 = 776494, so with both ends counted the range holds
        // 36525 days, the number the command below gets as `--days`.
        benchmark::DoNotOptimize(CriticalDaysIn(Birth, Today, Today + CenturyOfDays - 1));
    }
}
BENCHMARK(BM_CriticalDaysOfACentury)->Unit(benchmark::kMillisecond);

// The whole `wavelon critical` command for a century, in each format, but
// the start of the process.
void BM_CriticalCommandOfACentury(benchmark::State& state) {
    // Indexed by the benchmark's argument, so the range 0 to 2 registered below must match the
    // number of entries.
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
    // Parsed once outside the loop, so parsing is not measured. The result is dereferenced
    // unchecked: the arguments above must stay valid for the command line.
    const CommandLine line = *ParseCommandLine(args).line;
    const FixedClock clock(Date{2026, 12, 20});
    std::ostringstream err;
    for (auto _ : state) {
        // A fresh stream each round; a shared one would keep growing with the output of earlier
        // rounds. The environment is built inside the loop to go with it.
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
