// SPDX-License-Identifier: GPL-3.0-or-later
// The text commands start as fast as Qt Core lets them: the program loads
// Qt Gui, and its own libraries that hold the window and the pictures, only
// for the window or a picture, and for a picture no widgets.
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace wavelon {
namespace {

const QString Program = QStringLiteral(WAVELON_BIN_DIR "/wavelon");

struct Outcome {
    int status = -1;
    QString err;
    QSet<QString> libraries; // the file names the dynamic loader loaded, when asked
};

// The program run without a display; `traced`, the loader tells every file
// it loads on standard error.
Outcome RunProgram(const test::TempFolder& folder, const QStringList& args, bool traced,
                   const QString& program = Program) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(variable));
    }
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.path());
    if (traced) {
        environment.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder.path());
    process.start(program, args);
    EXPECT_TRUE(process.waitForFinished(30000));
    Outcome outcome;
    outcome.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    outcome.err = QString::fromLocal8Bit(process.readAllStandardError());
    static const QRegularExpression fileLine(QStringLiteral("\\bfile=(\\S+)"));
    for (const QRegularExpressionMatch& match : fileLine.globalMatch(outcome.err)) {
        outcome.libraries.insert(QFileInfo(match.captured(1)).fileName());
    }
    return outcome;
}

QStringList QtLibraries(const Outcome& outcome) {
    QStringList qt;
    for (const QString& library : outcome.libraries) {
        if (library.startsWith(QStringLiteral("libQt6"))) {
            qt << library;
        }
    }
    qt.sort();
    return qt;
}

TEST(LoadedLibraries, TheTextCommandsLoadQtCoreAlone) {
    test::TempFolder folder;
    QDir(folder.path()).mkpath(QStringLiteral("Wavelon"));
    folder.write(QStringLiteral("Wavelon/Wavelon.ini"),
                 "[Wavelon]\nPerson0=Ann:726953\nPerson1=Bob:730179\n");
    struct Case {
        QStringList args;
        int status;
    };
    const Case cases[] = {
        {{"critical", "Ann", "--from", "2027-01-01"}, 0},
        {{"critical", "Ann", "--format", "ics", "--alarm"}, 0},
        {{"critical", "Ann", "--format", "csv", "--language", "de"}, 0},
        {{"day", "Ann", "--date", "2026-12-24", "--format", "json"}, 0},
        {{"compare", "Ann", "Bob"}, 0},
        {{"--help"}, 0},
        {{"--version"}, 0},
        {{"critical", "Nobody"}, 2},
        {{"critical", "--days", "x"}, 2},
        {{}, 1}, // no display for the window
    };
    for (const Case& c : cases) {
        const std::string what = c.args.join(QLatin1Char(' ')).toStdString();
        const Outcome outcome = RunProgram(folder, c.args, true);
        EXPECT_EQ(outcome.status, c.status) << what;
        EXPECT_EQ(QtLibraries(outcome), QStringList{QStringLiteral("libQt6Core.so.6")}) << what;
        EXPECT_FALSE(outcome.libraries.contains(QStringLiteral("wavelon-gui.so"))) << what;
        EXPECT_FALSE(outcome.libraries.contains(QStringLiteral("wavelon-pictures.so"))) << what;
    }
}

TEST(LoadedLibraries, AChartLoadsThePicturesLibraryAndNoWidgets) {
    test::TempFolder folder;
    for (const char* format : {"png", "svg", "pdf"}) {
        const QString picture = folder.file(QStringLiteral("chart.") + format);
        const Outcome outcome =
            RunProgram(folder, {"chart", "--born", "1990-05-17", "-o", picture}, true);
        EXPECT_EQ(outcome.status, 0) << format;
        EXPECT_TRUE(outcome.libraries.contains(QStringLiteral("wavelon-pictures.so"))) << format;
        EXPECT_FALSE(outcome.libraries.contains(QStringLiteral("wavelon-gui.so"))) << format;
        const QStringList qt = QtLibraries(outcome);
        EXPECT_TRUE(qt.contains(QStringLiteral("libQt6Gui.so.6"))) << format;
        for (const char* unneeded : {"libQt6Widgets.so.6", "libQt6PrintSupport.so.6"}) {
            EXPECT_FALSE(qt.contains(QString::fromLatin1(unneeded))) << format << " " << unneeded;
        }
        EXPECT_GT(QFileInfo(picture).size(), 0) << format;
    }
}

// A program copied away from its libraries still runs its text commands, and
// for a picture says in one line that it cannot load the rest.
TEST(LoadedLibraries, WithoutItsLibrariesAPictureFailsInOneLine) {
    test::TempFolder folder;
    const QString copy = folder.file(QStringLiteral("wavelon"));
    ASSERT_TRUE(QFile::copy(Program, copy));
    EXPECT_EQ(
        RunProgram(folder, {"compare", "--born", "1990-05-17", "--born", "1991-01-01"}, false, copy)
            .status,
        0);
    const QString picture = folder.file(QStringLiteral("chart.png"));
    const Outcome chart =
        RunProgram(folder, {"chart", "--born", "1990-05-17", "-o", picture}, false, copy);
    EXPECT_EQ(chart.status, 1);
    EXPECT_TRUE(
        chart.err.startsWith(QStringLiteral("wavelon: cannot load the program's pictures: ")))
        << chart.err.toStdString();
    EXPECT_EQ(chart.err.count(QLatin1Char('\n')), 1) << chart.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(picture));
}

} // namespace
} // namespace wavelon
