// SPDX-License-Identifier: GPL-3.0-or-later
// wavelon-dat writes the file it is asked to and nothing else: not through a
// link someone planted beside it, not into a pipe, a device or a folder.
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace wavelon {
namespace {

using test::TempFolder;

const QString Tool = QStringLiteral(WAVELON_BIN_DIR "/wavelon-dat");
const QString Fixtures = QStringLiteral(WAVELON_TEST_DATA "/interpretations");
const QStringList Sources = {Fixtures + "/physical-positive.txt",
                             Fixtures + "/physical-critical.txt",
                             Fixtures + "/physical-negative.txt"};
const std::string Victim = "the victim's own text\n";

struct ToolRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

ToolRun RunTool(const QStringList& arguments) {
    QProcess process;
    process.start(Tool, arguments);
    ToolRun run;
    if (!process.waitForFinished(20000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished(5000);
        run.err = "did not end: " + process.errorString().toStdString();
        return run;
    }
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput().toStdString();
    run.err = process.readAllStandardError().toStdString();
    return run;
}

mode_t KindOf(const QString& path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

class WavelonDatTarget : public testing::Test {
protected:
    void SetUp() override {
        // The victim lies outside the folder the tool writes in.
        QDir(folder.path()).mkpath(QStringLiteral("out"));
        victim = folder.write(QStringLiteral("victim"), Victim);
        ASSERT_EQ(RunTool((QStringList{"-o", folder.file("expected.dat")} << Sources)).exitCode, 0);
    }
    QString out(const char* name) const { return folder.file(QStringLiteral("out/") + name); }
    std::string expected() const { return TempFolder::read(folder.file("expected.dat")); }

    TempFolder folder;
    QString victim;
};

TEST_F(WavelonDatTarget, ALinkPlantedBesideTheTargetIsLeftAlone) {
    // The name the tool once wrote through first.
    ASSERT_TRUE(QFile::link(victim, out("Wavelon.dat.tmp")));
    const ToolRun run = RunTool((QStringList{"-o", out("Wavelon.dat")} << Sources));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(TempFolder::read(victim), Victim);
    EXPECT_EQ(KindOf(out("Wavelon.dat.tmp")), S_IFLNK);
    EXPECT_EQ(KindOf(out("Wavelon.dat")), S_IFREG);
    EXPECT_EQ(TempFolder::read(out("Wavelon.dat")), expected());
    EXPECT_EQ(QDir(folder.file("out"))
                  .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"Wavelon.dat", "Wavelon.dat.tmp"}));
}

TEST_F(WavelonDatTarget, WhatIsNoRegularFileIsRefusedAndKept) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(out("pipe")).constData(), 0600), 0);
    ASSERT_TRUE(QDir(folder.file("out")).mkdir(QStringLiteral("folder")));
    struct Case {
        QString path;
        mode_t kind;
    };
    std::vector<Case> cases = {{out("pipe"), S_IFIFO}, {out("folder"), S_IFDIR}};
    // A device of the test's own, the full device's twin: the real one is
    // never pointed at.
    if (::mknod(QFile::encodeName(out("device")).constData(), S_IFCHR | 0600, ::makedev(1, 7)) ==
        0) {
        cases.push_back({out("device"), S_IFCHR});
    }
    for (const Case& c : cases) {
        const ToolRun run = RunTool((QStringList{"-o", c.path} << Sources));
        EXPECT_EQ(run.exitCode, 1) << c.path.toStdString();
        EXPECT_TRUE(
            run.err.starts_with("wavelon-dat: cannot write " + c.path.toStdString() + ": it is "))
            << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_EQ(KindOf(c.path), c.kind) << c.path.toStdString();
    }
    // Listing one does not wait for a writer that never comes.
    const ToolRun list = RunTool({"--list", out("pipe")});
    EXPECT_EQ(list.exitCode, 1) << list.err;
    EXPECT_EQ(list.err, "wavelon-dat: cannot read " + out("pipe").toStdString() +
                            ": it is not a regular file\n");
}

TEST_F(WavelonDatTarget, ALinkIsFollowedOnlyToTheUsersOwnFile) {
    // To the user's own file: that file is replaced, the link stays.
    const QString own = folder.write(QStringLiteral("own.dat"), "old");
    ASSERT_TRUE(QFile::link(own, out("own-link")));
    EXPECT_EQ(RunTool((QStringList{"-o", out("own-link")} << Sources)).exitCode, 0);
    EXPECT_EQ(KindOf(out("own-link")), S_IFLNK);
    EXPECT_EQ(TempFolder::read(own), expected());

    // To nothing: nothing is made where it points.
    ASSERT_TRUE(QFile::link(folder.file("made-by-link"), out("dangling")));
    const ToolRun dangling = RunTool((QStringList{"-o", out("dangling")} << Sources));
    EXPECT_EQ(dangling.exitCode, 1);
    EXPECT_NE(dangling.err.find("a link to a file that does not exist"), std::string::npos)
        << dangling.err;
    EXPECT_FALSE(QFileInfo::exists(folder.file("made-by-link")));

    // To someone else's file, as one planted in a shared folder would be.
    if (::geteuid() != 0) {
        GTEST_SKIP() << "giving a file to another user needs root";
    }
    ASSERT_EQ(::chown(QFile::encodeName(victim).constData(), 65534, 65534), 0);
    ASSERT_TRUE(QFile::link(victim, out("planted")));
    const ToolRun planted = RunTool((QStringList{"-o", out("planted")} << Sources));
    EXPECT_EQ(planted.exitCode, 1);
    EXPECT_NE(planted.err.find("a link to a file of another user"), std::string::npos)
        << planted.err;
    EXPECT_EQ(TempFolder::read(victim), Victim);
}

TEST_F(WavelonDatTarget, WhatIsNoMessageFileIsNotListed) {
    // Text of many kilobytes, as /etc/passwd or a source file is.
    std::string text;
    for (const QString& source : Sources) {
        text += TempFolder::read(source);
    }
    ASSERT_GT(text.size(), 4096U);
    const QString notMessages = folder.write(QStringLiteral("text.txt"), text);
    const ToolRun run = RunTool({"--list", notMessages});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with(notMessages.toStdString() + ": not a message file: "))
        << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

} // namespace
} // namespace wavelon
