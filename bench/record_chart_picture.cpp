// SPDX-License-Identifier: GPL-3.0-or-later
// `record_chart_picture CALLS chart ARGUMENTS...`: draws the picture that
// `wavelon chart ARGUMENTS...` draws, with the same settings file, today and
// arguments, on a device that keeps its paint calls, and writes them to CALLS
// for bare_picture to play back. It stops with the reason unless the playback
// gives the command's own picture: the same pixels, and says whether the same
// bytes.
#include "chart/chart_export.h"
#include "cli/chart_picture.h"
#include "cli/command_run.h"
#include "model/cycles.h"
#include "platform/locked_file_storage.h"
#include "platform/system_clock.h"
#include "support/bench_app.h"
#include "support/picture_calls.h"

#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTemporaryDir>
#include <iostream>
#include <sstream>

namespace {

using namespace wavelon;
using namespace wavelon::bench;

QString keptPath;

// Draws as the chart command does, keeping the calls; then checks them.
int KeepCalls(const CommandLine& line, const PersonRecord& person, const Settings& settings,
              const CommandEnvironment& env) {
    const ChartPicture picture = ChartPictureOf(line, person, settings, env.clock);
    const SineTable table = BuildSineTable();
    const QTemporaryDir folder;
    const QString exported = folder.filePath(QStringLiteral("chart.png"));
    if (const QString why = ExportChartPicture(picture, table, ImageFormat::Png, exported);
        !why.isEmpty()) {
        env.err << "record_chart_picture: the export failed: " << why.toStdString() << "\n";
        return 1;
    }
    const QImage commands(exported);
    PictureCalls kept{QSize(picture.width, picture.height), commands.dotsPerMeterX(), {}};
    {
        const QImage like(kept.size, QImage::Format_RGB32);
        RecordingDevice device(like);
        {
            QPainter painter(&device);
            PaintChartPicture(painter, picture, table);
        }
        kept.calls = device.recording();
    }
    if (const qint64 different = DifferentPixels(commands, PlayedBack(kept)); different != 0) {
        env.err << "record_chart_picture: the playback paints " << different
                << " pixels differently\n";
        return 1;
    }
    QFile file(exported);
    file.open(QIODevice::ReadOnly);
    env.out << (file.readAll() == PngOf(kept) ? "the playback writes the command's bytes\n"
                                              : "the playback paints the command's pixels\n");
    QSaveFile out(keptPath);
    if (!out.open(QIODevice::WriteOnly) || out.write(Serialised(kept)) < 0 || !out.commit()) {
        env.err << "record_chart_picture: cannot write " << keptPath.toStdString() << "\n";
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3 || std::string(argv[2]) != "chart") {
        std::cerr << "usage: record_chart_picture CALLS chart ARGUMENTS...\n";
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    const QGuiApplication app(qtArgc, argv);
    // Where the command finds its settings file.
    QCoreApplication::setApplicationName(QStringLiteral("Wavelon"));
    keptPath = QFile::decodeName(argv[1]);
    const ParsedCommandLine parsed =
        ParseCommandLine(std::vector<std::string>(argv + 2, argv + argc));
    if (!parsed.line) {
        std::cerr << parsed.error << "\n";
        return 2;
    }
    const SystemClock clock;
    const CommandEnvironment environment{std::cout, std::cerr, clock, DefaultSettingsPath(),
                                         {},        UtcNow()};
    return RunCommandWith(*parsed.line, environment, KeepCalls);
}
