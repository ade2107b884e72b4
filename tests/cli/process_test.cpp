// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <gtest/gtest.h>

namespace wavelon {
namespace {

using test::TempFolder;

const QString Program = QStringLiteral(WAVELON_BIN_DIR "/wavelon");
const std::string Settings = "[Wavelon]\nPerson0=Ann:726953\nPerson1=Bob:730179\n";

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// The built program, run as from a shell without any display: no X11 or
// Wayland display and no Qt platform in its environment.
class ProgramRun : public testing::Test {
protected:
    ProgramRun() {
        QDir(folder.path()).mkpath(QStringLiteral("config/Wavelon"));
        folder.write(QStringLiteral("config/Wavelon/Wavelon.ini"), Settings);
        QDir(folder.path()).mkpath(QStringLiteral("work"));
    }

    Outcome run(const QStringList& args) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            environment.remove(QString::fromLatin1(variable));
        }
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           folder.file(QStringLiteral("config")));
        environment.insert(QStringLiteral("HOME"), folder.path());
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(work());
        process.start(Program, args);
        EXPECT_TRUE(process.waitForFinished(30000));
        return Outcome{process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                       process.readAllStandardOutput().toStdString(),
                       process.readAllStandardError().toStdString()};
    }

    QString work() const { return folder.file(QStringLiteral("work")); }
    std::string settingsText() const {
        return TempFolder::read(folder.file(QStringLiteral("config/Wavelon/Wavelon.ini")));
    }

    TempFolder folder;
};

TEST_F(ProgramRun, ExitStatusAndMessages) {
    struct Case {
        QStringList args;
        int status;
        std::string out; // how standard output begins
        std::string err; // all of standard error, or how it begins when it ends in "..."
    };
    const Case cases[] = {
        {{},
         1,
         "",
         "wavelon: no display: the chart window needs an X11 or Wayland display (DISPLAY is not "
         "set); the commands of 'wavelon --help' run without one\n"},
        {{"--help"}, 0, "Usage: wavelon [COMMAND [OPTIONS]]\n", ""},
        {{"--version"}, 0, "wavelon 1.1\n", ""},
        {{"critical"},
         2,
         "",
         "wavelon: critical: needs a person: a name from the people list, --person-index N or "
         "--born YYYY-MM-DD\n"},
        {{"critical", "Ann", "--days", "x"},
         2,
         "",
         "wavelon: --days: 'x' is not a whole number from 1 to 366000\n"},
        {{"chart", "Ann", "-o", "c.png", "--from", "2801-01-01"},
         2,
         "",
         "wavelon: --from: 2801-01-01: Year should be between 1800 and 2800.\n"},
        {{"critical", "Nobody"},
         2,
         "",
         "wavelon: 'Nobody': not in the people list; known names: Ann, Bob\n"},
        // The message file beside the program, without one in the working folder.
        {{"day", "Ann", "--date", "2026-12-24"}, 0, "Ann (born 1991-05-01), 2026-12-24\n", ""},
        {{"compare", "Ann", "ann"},
         0,
         "Compatibility of Ann (born 1991-05-01) and Ann (born "
         "1991-05-01)\nPhysical      100.0%",
         ""},
        {{"critical", "--born", "2000-02-29", "--from", "2000-02-29", "--days", "1", "--format",
          "csv"},
         0,
         "Person,Date,Weekday,Critical cycles,Count\r\nsomeone born 2000-02-29,2000-02-29,"
         "Tuesday,\"Physical, Emotional, Intellectual, Intuitional\",4\r\n",
         ""},
    };
    for (const Case& c : cases) {
        const Outcome outcome = run(c.args);
        const std::string what = c.args.join(u' ').toStdString();
        EXPECT_EQ(outcome.status, c.status) << what << "\n" << outcome.err;
        EXPECT_TRUE(outcome.out.starts_with(c.out)) << what << "\n" << outcome.out;
        EXPECT_EQ(outcome.err, c.err) << what;
    }
    EXPECT_EQ(settingsText(), Settings);
}

TEST_F(ProgramRun, WritesFilesWithoutADisplay) {
    QFile::copy(QStringLiteral(WAVELON_BIN_DIR "/Wavelon.dat"),
                QDir(work()).filePath(QStringLiteral("Wavelon.dat")));
    const Outcome day = run({"day", "Bob", "--date", "2026-12-24"});
    EXPECT_EQ(day.status, 0) << day.err;
    EXPECT_NE(day.out.find("\nThursday 24 December 2026\n\n"), std::string::npos) << day.out;

    const Outcome chart = run({"chart", "Ann", "--size", "640x360", "-o", "chart.png"});
    EXPECT_EQ(chart.status, 0) << chart.err;
    const QImage image(QDir(work()).filePath(QStringLiteral("chart.png")));
    EXPECT_EQ(image.size(), QSize(640, 360));

    const Outcome calendar = run({"critical", "Ann", "--format", "ics", "--alarm", "-o", "a.ics"});
    EXPECT_EQ(calendar.status, 0) << calendar.err;
    const std::string ics = TempFolder::read(QDir(work()).filePath(QStringLiteral("a.ics")));
    EXPECT_TRUE(ics.starts_with("BEGIN:VCALENDAR\r\n")) << ics;
    EXPECT_NE(ics.find("BEGIN:VALARM\r\n"), std::string::npos);

    const Outcome unwritable = run({"critical", "Ann", "-o", "no/such/folder/x.txt"});
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_EQ(unwritable.err, "wavelon: -o: cannot write no/such/folder/x.txt: No such file or "
                              "directory; a file that was already there is left as it was\n");
    EXPECT_EQ(settingsText(), Settings);
}

} // namespace
} // namespace wavelon
