// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the wavelon-dat program itself, as the build does.
#include "interp/message_file.h"
#include "model/cycles.h"
#include "support/recording_alerts.h"
#include "support/temp_folder.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace wavelon {
namespace {

// Starts the built tool as a child process on fixture sources and judges it by its exit code, its
// two output streams and the file it leaves. One test lists a built file back, another reads it
// through the program's own message reader, and the rest cover bad sources, unreadable files and
// wrong command lines. The expected codes are 0 for success, 1 for files that are refused and 2
// for misuse.
const QString Tool = QStringLiteral(WAVELON_BIN_DIR "/wavelon-dat");
const QString Fixtures = QStringLiteral(WAVELON_TEST_DATA "/interpretations");
// The order matters: the listing is compared with these files joined in this order, and the
// bad-source test puts its own file in place of the first.
const QStringList FixtureFiles = {Fixtures + "/physical-positive.txt",
                                  Fixtures + "/physical-critical.txt",
                                  Fixtures + "/physical-negative.txt"};

struct ToolRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// A tool that does not start, crashes or takes over 30 seconds leaves exitCode at -1, which no
// test expects, with the reason in err. Arguments go over as a list without a shell, so paths with
// blanks need no quoting.
ToolRun RunTool(const QStringList& arguments) {
    QProcess process;
    process.start(Tool, arguments);
    ToolRun run;
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit) {
        run.err = "did not run: " + process.errorString().toStdString();
        return run;
    }
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput().toStdString();
    run.err = process.readAllStandardError().toStdString();
    return run;
}

// GoogleTest makes a new fixture object for each test, so no test finds another's files in the
// folder. The check in SetUp names an unbuilt tool as the cause before a test body runs.
class WavelonDatTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QFileInfo(Tool).isExecutable()) << Tool.toStdString() << " is not built";
    }
    test::TempFolder folder;
};

TEST_F(WavelonDatTest, BuiltFileListsBackAsItsSources) {
    const QString out = folder.file("Wavelon.dat");
    const ToolRun build = RunTool((QStringList{"-o", out} << FixtureFiles));
    ASSERT_EQ(build.exitCode, 0) << build.err;
    EXPECT_EQ(build.err, "");
    EXPECT_FALSE(QFile::exists(out + ".tmp"));

    // The expected listing is the sources byte for byte, with one more newline between files for
    // the blank line that parts their entries.
    std::string sources;
    for (const QString& file : FixtureFiles) {
        if (!sources.empty()) {
            sources += '\n';
        }
        sources += test::TempFolder::read(file);
    }
    const ToolRun list = RunTool({"--list", out});
    EXPECT_EQ(list.exitCode, 0) << list.err;
    EXPECT_EQ(list.err, "");
    EXPECT_EQ(list.out, sources);
}

TEST_F(WavelonDatTest, ProgramReadsTheMessagesOfABuiltFile) {
    const QString out = folder.file("Wavelon.dat");
    ASSERT_EQ(RunTool((QStringList{"-o", out} << FixtureFiles)).exitCode, 0);

    // The index, alerts and owner are declared before the access object, so they outlive it. A
    // QWidget needs a QApplication, so the test's main has to create one.
    MessageIndexCache index;
    test::RecordingAlerts alerts;
    QWidget owner;
    const MessageFileAccess file{index, out.toStdString(), alerts, &owner};
    struct Case {
        CycleStateSet states;
        std::string expected;
    };
    using enum CycleState;
    // The states stand for body, mood, mind and instinct in that order: a Negative in third place
    // gives "mind low". The texts also cover UTF-8 characters of two, three and four bytes,
    // paragraphs parted by \r\n pairs, and blanks kept at the start and end of a paragraph.
    const Case cases[] = {
        {{Positive, Positive, Positive, Positive},
         "Body high, mood high, mind high, instinct high.\r\n\r\nCaf\xC3\xA9 au lait and a walk "
         "\xE2\x80\x94 a fine pairing.\r\n\r\n  Indented third paragraph, trailing space kept. "},
        {{Critical, Critical, Critical, Critical},
         "Body at a turning point, mood at a turning point, mind at a turning point, instinct at "
         "a turning point."},
        {{Positive, Positive, Negative, Positive},
         "Body high, mood high, mind low, instinct high.\r\n\r\nKeep calm \xF0\x9F\x98\x80 and "
         "carry on."},
        {{Negative, Negative, Negative, Negative}, "Body low, mood low, mind low, instinct low."},
    };
    for (const Case& c : cases) {
        std::string dest;
        EXPECT_TRUE(ReadMessage(file, c.states, dest, 4073));
        EXPECT_EQ(dest, c.expected);
    }
    // A message that reads well must not raise an alert on the way.
    EXPECT_TRUE(alerts.events().empty());
}

TEST_F(WavelonDatTest, BadSourceIsRefusedAndNothingWritten) {
    const std::string good = test::TempFolder::read(FixtureFiles[0]);
    const std::string firstHeading = good.substr(0, good.find('\n'));
    // The line after a blank line appended to the good file.
    const std::string appended =
        ":" + std::to_string(std::count(good.begin(), good.end(), '\n') + 2) + ": ";
    const QString bad = folder.file("bad.txt");
    const std::string badName = bad.toStdString();
    struct Case {
        const char* name;
        std::string source; // takes the place of the first fixture file
        std::string expected;
    };
    const Case cases[] = {
        {"malformed heading", "\n[Physical positive]\n" + good.substr(good.find('\n') + 1),
         badName + ":2: malformed heading"},
        {"duplicate", good + "\n" + firstHeading + "\nAgain.\n",
         badName + appended + "duplicate entry " + firstHeading + ", first at " + badName + ":1"},
        {"invalid UTF-8", good + "\nBroken \xE2\x82.\n", badName + appended + "invalid UTF-8"},
        {"missing", "", "missing entry " + firstHeading},
    };
    // The output file already holds "previous" before each run, so a tool that emptied or replaced
    // it before finding the fault would be noticed.
    for (const Case& c : cases) {
        folder.write("bad.txt", c.source);
        const QString out = folder.write("Wavelon.dat", "previous");
        const ToolRun run = RunTool({"-o", out, bad, FixtureFiles[1], FixtureFiles[2]});
        EXPECT_EQ(run.exitCode, 1) << c.name;
        EXPECT_NE(run.err.find(c.expected), std::string::npos) << c.name << ": " << run.err;
        EXPECT_EQ(test::TempFolder::read(out), "previous") << c.name;
        EXPECT_FALSE(QFile::exists(out + ".tmp")) << c.name;
    }
}

TEST_F(WavelonDatTest, UnreadableFilesAreReported) {
    const QString absent = folder.file("absent.txt");
    const ToolRun build = RunTool({"-o", folder.file("Wavelon.dat"), absent});
    EXPECT_EQ(build.exitCode, 1);
    EXPECT_EQ(build.err,
              "wavelon-dat: cannot read " + absent.toStdString() + ": No such file or directory\n");
    EXPECT_FALSE(QFile::exists(folder.file("Wavelon.dat")));

    // Built by count, because a literal would end at its first null. At 100 bytes the file is
    // shorter than the 1024 of the index, so its length alone is the reason given.
    const QString shortFile = folder.write("short.dat", std::string(100, '\0'));
    const ToolRun list = RunTool({"--list", shortFile});
    EXPECT_EQ(list.exitCode, 1);
    EXPECT_EQ(list.err, shortFile.toStdString() +
                            ": not a message file: too short for a message file: 100 bytes, and "
                            "the index alone takes 1024\n");
}

TEST_F(WavelonDatTest, HelpAndMisuse) {
    const ToolRun help = RunTool({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.starts_with("Usage: wavelon-dat -o OUT SOURCE...\n"
                                     "       wavelon-dat --list FILE\n"))
        << help.out;

    const ToolRun version = RunTool({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "wavelon-dat 1.1\n");
    EXPECT_EQ(RunTool({"--bogus"}).err,
              "wavelon-dat: unknown option '--bogus'\nTry 'wavelon-dat --help' for more "
              "information.\n");

    // In order: no arguments, an unknown option, -o without a file, -o without sources, --list
    // without a file, and --list with two.
    const QStringList misuses[] = {{},         {"--bogus"},         {"-o"}, {"-o", "out.dat"},
                                   {"--list"}, {"--list", "a", "b"}};
    for (const QStringList& arguments : misuses) {
        const ToolRun run = RunTool(arguments);
        // One line that names the fault, and where to read more.
        EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(run.err.starts_with("wavelon-dat: ")) << run.err;
        EXPECT_TRUE(run.err.ends_with("\nTry 'wavelon-dat --help' for more information.\n"))
            << run.err;
        // Two newlines mean exactly the fault and the hint, with no usage text between them.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 2) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

} // namespace
} // namespace wavelon
