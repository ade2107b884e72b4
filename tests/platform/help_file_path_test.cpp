#include "platform/help_file_path.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace wavelon {
namespace {

struct PathCase {
    const char* executable;
    const char* helpFile;
};

class HelpFilePathForTest : public testing::TestWithParam<PathCase> {};

TEST_P(HelpFilePathForTest, ReplacesOrAppendsTheFileNamesExtension) {
    const PathCase& c = GetParam();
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
    const QString folder = QStringLiteral("/") + QString(300, QLatin1Char('f'));
    EXPECT_EQ(HelpFilePathFor(folder + QStringLiteral("/wavelon.bin")),
              folder + QStringLiteral("/wavelon.hlp"));
}

TEST(ProgramHelpFilePath, LiesBesideTheRunningProgramUnderItsName) {
    // The test program stands in for the program here.
    EXPECT_EQ(ProgramHelpFilePath(),
              QCoreApplication::applicationDirPath() + QStringLiteral("/platform_tests.hlp"));
}

} // namespace
} // namespace wavelon
