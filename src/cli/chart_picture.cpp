// SPDX-License-Identifier: GPL-3.0-or-later
// The one command that draws, apart from the text commands, so that those
// run with Qt Core alone.
#include "cli/chart_picture.h"

#include "chart/chart_export.h"
#include "cli/command_output.h"
#include "cli/command_run.h"
#include "cli/entry.h"
#include "model/clock.h"
#include "model/navigation.h"
#include "model/settings.h"
#include "model/view_choices.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <ostream>

namespace wavelon {
namespace {

// The size in pixels when --size is not given: CommandLine then leaves width and height at 0, and
// ChartPictureOf puts these in their place.
constexpr int DefaultPictureWidth = 960;
constexpr int DefaultPictureHeight = 540;

// The export writes files only: the picture is made in a private folder and
// copied out.
int WritePictureToStandardOutput(const ChartPicture& picture, const SineTable& sineTable,
                                 const CommandLine& line, const CommandEnvironment& env) {
    // Declared before the file, so it is destroyed after it: the file is closed before the folder
    // and the picture in it are removed.
    const QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("chart"));
    // An empty reason means the picture was written; without a folder the export is not tried.
    const QString reason = folder.isValid()
                               ? ExportChartPicture(picture, sineTable, line.imageFormat, path)
                               : QStringLiteral("no temporary folder");
    QFile file(path);
    // The file is opened only after a successful export, so its own error text is used just when
    // the reason is empty.
    if (!reason.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        env.err << "wavelon: -o: cannot make the picture: "
                << (reason.isEmpty() ? file.errorString() : reason).toStdString() << "\n";
        return ExitFailed;
    }
    // The picture is read whole before the first byte goes out, so a failed export leaves standard
    // output empty.
    const QByteArray bytes = file.readAll();
    env.out.write(bytes.constData(), bytes.size());
    return env.out ? 0 : ExitFailed;
}

} // namespace

ChartPicture ChartPictureOf(const CommandLine& line, const PersonRecord& person,
                            const Settings& settings, const Clock& clock) {
    ChartPicture picture;
    picture.settings = settings;
    // Changes the copy only, and before InitialViewState, which takes the number of days from it.
    // ReadDays has already held the value to the chart's limits.
    if (line.days) {
        picture.settings.DaysInView = static_cast<int16_t>(*line.days);
    }
    picture.settings.NumCycles = static_cast<int16_t>(ShownCycles(line, settings));
    if (line.mono) {
        picture.settings.ColourDisplay = false;
    }
    picture.person = person;
    picture.today = TodayOf(clock);
    picture.width = line.width > 0 ? line.width : DefaultPictureWidth;
    picture.height = line.height > 0 ? line.height : DefaultPictureHeight;
    // The view a new main window shows, or the one that starts on --from.
    picture.view = InitialViewState(clock, picture.settings.DaysInView);
    LoadPerson(picture.view, NavigationContext{picture.settings.DaysInView, &person, false}, false);
    // Set last, so that --from wins over whatever first day the two calls above chose.
    if (line.from) {
        picture.view.FirstDay = *line.from;
    }
    return picture;
}

int DrawChartPicture(const CommandLine& line, const PersonRecord& person, const Settings& settings,
                     const CommandEnvironment& env) {
    // Checked before anything is drawn or written. The day of birth itself is accepted; a person
    // without a name is called by PersonLabel in the message.
    if (line.from && *line.from < person.BirthDay) {
        return Refuse(env, "--from",
                      BeforeBirthText(person.Name.empty() ? PersonLabel(person) : person.Name));
    }
    const ChartPicture picture = ChartPictureOf(line, person, settings, env.clock);
    const SineTable sineTable = BuildSineTable();
    if (line.output == StandardOutputName) {
        return WritePictureToStandardOutput(picture, sineTable, line, env);
    }
    return WriteOutput(line, env, [&](const QString& path) {
        return ExportChartPicture(picture, sineTable, line.imageFormat, path,
                                  SpecialTarget::WriteInto);
    });
}

int RunCommand(const CommandLine& line, const CommandEnvironment& environment) {
    return RunCommandWith(line, environment, DrawChartPicture);
}

const PictureCommands& OffscreenPictures() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const PictureCommands pictures{
        [](int& argc, char** argv) -> std::unique_ptr<QCoreApplication> {
            // The chart is drawn off screen: no display is needed.
            qputenv("QT_QPA_PLATFORM", "offscreen");
            // Qt picks its platform plugin while this object is constructed, so the variable has
            // to be set first. The object also refers to argc and argv for its whole life, hence
            // the reference parameter.
            return std::make_unique<QGuiApplication>(argc, argv);
        },
        DrawChartPicture};
    return pictures;
}

} // namespace wavelon
