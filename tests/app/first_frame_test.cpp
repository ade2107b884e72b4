// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <chrono>
#include <gtest/gtest.h>

namespace wavelon {
namespace {

// Runs the built program as a separate process and checks that, when WAVELON_FIRST_FRAME is set,
// it prints the time of its first chart frame and exits normally. The settings are written to a
// temporary folder, which the child finds through its environment, so the user's own settings are
// not touched. The printed stamp must lie between two times taken by the test around the run.
const QString ProgramPath = QStringLiteral(WAVELON_BIN_DIR "/wavelon");

long long NowNanoseconds() {
    // The system clock is used because its epoch is shared between processes; a steady clock's
    // starting point is unspecified.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Timed from outside, the program tells when its first chart frame is done
// and then ends by itself.
TEST(FirstFrame, IsStampedAndEndsTheProgramWhenAskedFor) {
    const QTemporaryDir config;
    ASSERT_TRUE(QDir(config.path()).mkpath(QStringLiteral("Wavelon")));
    QFile settings(config.filePath(QStringLiteral("Wavelon/Wavelon.ini")));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[Wavelon]\nPerson0=Ann Example:726969\nDisplayLegend=0\n");
    // Closing flushes the text to disk before the program reads it.
    settings.close();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    environment.insert(QStringLiteral("WAVELON_FIRST_FRAME"), QStringLiteral("1"));
    QProcess program;
    program.setProcessEnvironment(environment);
    const long long started = NowNanoseconds();
    program.start(ProgramPath, {});
    ASSERT_TRUE(program.waitForFinished(60000)) << "the program did not end by itself";
    const long long ended = NowNanoseconds();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);

    const QList<QByteArray> words = program.readAllStandardOutput().trimmed().split(' ');
    ASSERT_EQ(words.size(), 2);
    EXPECT_EQ(words[0], "first-frame");
    bool number = false;
    const long long stamp = words[1].toLongLong(&number);
    ASSERT_TRUE(number);
    EXPECT_GT(stamp, started);
    EXPECT_LT(stamp, ended);
}

} // namespace
} // namespace wavelon
