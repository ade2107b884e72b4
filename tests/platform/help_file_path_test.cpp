// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/help_file_path.h"
#include "support/temp_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace wavelon {
namespace {

// Checks how the help file's path is derived from the program's path and which of two candidate
// places is used. HelpFilePathFor and InstalledHelpFileFor are first compared on plain strings,
// with no file needed. The LocateHelpFile cases then build a folder tree from their flags, derive
// both candidates with those same two functions and compare the choice. The last test ties
// ProgramHelpFilePath to the folder of the running test program.
struct PathCase {
    const char* executable;
    const char* helpFile;
};

class HelpFilePathForTest : public testing::TestWithParam<PathCase> {};

TEST_P(HelpFilePathForTest, ReplacesOrAppendsTheFileNamesExtension) {
    const PathCase& c = GetParam();
    // Both sides are decoded as UTF-8, so a folder such as Zoë is compared by its letters and not
    // by its bytes.
    EXPECT_EQ(HelpFilePathFor(QString::fromUtf8(c.executable)), QString::fromUtf8(c.helpFile));
}

INSTANTIATE_TEST_SUITE_P(
    Paths, HelpFilePathForTest,
    testing::Values(PathCase{"/usr/bin/wavelon", "/usr/bin/wavelon.hlp"},
                    PathCase{"/opt/a.b/wvl.exe", "/opt/a.b/wvl.hlp"},
                    // a dot in a folder name is not an extension
                    PathCase{"/opt/a.b/wvl", "/opt/a.b/wvl.hlp"},
                    PathCase{"/opt/v1.1/bin.d/wavelon", "/opt/v1.1/bin.d/wavelon.hlp"},
                    PathCase{"C:/TOOLS/WVL.EXE", "C:/TOOLS/WVL.hlp"},
                    // only the last extension goes
                    PathCase{"/x/wvl.tar.gz", "/x/wvl.tar.hlp"}, PathCase{"/x/wvl.", "/x/wvl.hlp"},
                    // a hidden file's leading dot does not start an extension
                    PathCase{"/x/.wavelon", "/x/.wavelon.hlp"},
                    PathCase{"/x/.wavelon.bin", "/x/.wavelon.hlp"},
                    PathCase{"wavelon", "wavelon.hlp"}, PathCase{"wvl.exe", "wvl.hlp"},
                    PathCase{"/home/Zoë/wavelon", "/home/Zoë/wavelon.hlp"}));

TEST(HelpFilePathFor, LongPathsAreKeptWhole) {
    // A slash and 300 letters, 301 characters in all: longer than common file systems allow for
    // one name, so this works on the string alone.
    const QString folder = QStringLiteral("/") + QString(300, QLatin1Char('f'));
    EXPECT_EQ(HelpFilePathFor(folder + QStringLiteral("/wavelon.bin")),
              folder + QStringLiteral("/wavelon.hlp"));
}

TEST(InstalledHelpFileFor, LiesInTheDataFolderBesideTheProgramsFolder) {
    EXPECT_EQ(InstalledHelpFileFor(QStringLiteral("/usr/bin/wavelon")),
              QStringLiteral("/usr/share/wavelon/wavelon.hlp"));
    // The guide's name does not follow a renamed program.
    EXPECT_EQ(InstalledHelpFileFor(QStringLiteral("/opt/w/bin/wvl.exe")),
              QStringLiteral("/opt/w/share/wavelon/wavelon.hlp"));
}

// Which of the two places the program uses, by what lies in them.
struct LocateCase {
    const char* name;
    // Not set together with besideFolder, since both would need the same path.
    bool besideFile;
    bool besideFolder; // a folder of the help file's name beside the program
    bool installedFile;
    // False also when neither place holds a file: the path beside the program is then the answer.
    bool expectInstalled;
};

class LocateHelpFileTest : public testing::TestWithParam<LocateCase> {};

TEST_P(LocateHelpFileTest, PrefersTheFileBesideTheProgram) {
    const LocateCase& c = GetParam();
    test::TempFolder root;
    // The program lies in bin so that the installed path, in a share folder next to bin, still
    // falls inside the temporary folder.
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("bin")));
    const QString program = root.write(QStringLiteral("bin/wvl"), "");
    const QString beside = HelpFilePathFor(program);
    const QString installed = InstalledHelpFileFor(program);
    // Guards the steps below: an installed path outside the root would make them create folders
    // and files elsewhere.
    ASSERT_TRUE(installed.startsWith(root.path() + QLatin1Char('/'))) << installed.toStdString();
    if (c.besideFile) {
        root.write(QStringLiteral("bin/wvl.hlp"), "<p>beside</p>");
    }
    if (c.besideFolder) {
        ASSERT_TRUE(QDir().mkpath(beside));
    }
    if (c.installedFile) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(installed).absolutePath()));
        // The absolute path is made relative to the root, giving share/wavelon/wavelon.hlp, as
        // write is given its paths that way.
        root.write(QDir(root.path()).relativeFilePath(installed), "<p>installed</p>");
        ASSERT_TRUE(QFileInfo(installed).isFile());
    }
    EXPECT_EQ(LocateHelpFile(program), c.expectInstalled ? installed : beside) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Places, LocateHelpFileTest,
                         testing::Values(LocateCase{"both", true, false, true, false},
                                         LocateCase{"beside only", true, false, false, false},
                                         LocateCase{"installed only", false, false, true, true},
                                         // the viewer names the file beside the program as missing
                                         LocateCase{"neither", false, false, false, false},
                                         LocateCase{"a folder beside", false, true, true, true}),
                         [](const testing::TestParamInfo<LocateCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores here, so "a
                             // folder beside" becomes a_folder_beside.
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST(ProgramHelpFilePath, LiesBesideTheRunningProgramUnderItsName) {
    // The test program stands in for the program here.
    EXPECT_EQ(ProgramHelpFilePath(),
              QCoreApplication::applicationDirPath() + QStringLiteral("/platform_tests.hlp"));
}

} // namespace
} // namespace wavelon
