// SPDX-License-Identifier: GPL-3.0-or-later
// What the built program does with the file -o names when writing it fails,
// when it is a pipe or a folder, and when the settings cannot be read.
#include "support/small_disk.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wavelon {
namespace {

using test::SmallDisk;
using test::TempFolder;

// Runs the built program as a separate process and checks what is left at the target of -o, and
// what is reported, when a write succeeds or fails. The fixture gives each test a fresh folder
// with settings that list Ann; start() launches the program there, finish() collects its exit
// status and both streams, and run() does the two in turn. The loops over Writers put each output
// format before the same obstacle. The pipe test calls start() and finish() itself, since it must
// read while the program runs.
const QString Program = QStringLiteral(WAVELON_BIN_DIR "/wavelon");
const std::string OldBytes = "the file as it was before\n";

struct Outcome {
    // A crash also gives -1: the exit code of a Unix process lies between 0 and 255, so no normal
    // end can be mistaken for it.
    int status = -1;
    std::string out;
    std::string err;
};

// Each command that writes -o, with the extension of its file.
struct Writer {
    QStringList args;
    const char* extension;
};
// The three chart rows have equal arguments; only the extension given to the target's name tells
// them apart.
const Writer Writers[] = {
    {{"critical", "Ann"}, "txt"},
    {{"critical", "Ann", "--format", "csv"}, "csv"},
    {{"critical", "Ann", "--format", "ics"}, "ics"},
    {{"chart", "Ann"}, "png"},
    {{"chart", "Ann"}, "svg"},
    {{"chart", "Ann"}, "pdf"},
};

class OutputFileTest : public testing::Test {
protected:
    OutputFileTest() {
        QDir(folder.path()).mkpath(QStringLiteral("config/Wavelon"));
        folder.write(QStringLiteral("config/Wavelon/Wavelon.ini"),
                     "[Wavelon]\nPerson0=Ann:726953\n");
    }

    QString settingsPath() const {
        return folder.file(QStringLiteral("config/Wavelon/Wavelon.ini"));
    }

    // Starts the program, without a display, in the temporary folder.
    void start(QProcess& process, const QStringList& args) const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            environment.remove(QString::fromLatin1(variable));
        }
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           folder.file(QStringLiteral("config")));
        environment.insert(QStringLiteral("HOME"), folder.path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(folder.path());
        process.start(Program, args);
    }

    static Outcome finish(QProcess& process) {
        // waitForFinished() returns false for a process that has already ended, as the pipe test's
        // normally has by now, so that state is accepted first.
        EXPECT_TRUE(process.state() == QProcess::NotRunning || process.waitForFinished(30000));
        return Outcome{process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                       process.readAllStandardOutput().toStdString(),
                       process.readAllStandardError().toStdString()};
    }

    Outcome run(const QStringList& args) const {
        QProcess process;
        start(process, args);
        return finish(process);
    }

    TempFolder folder;
    QTemporaryDir runtime; // the chart's Qt asks for one, private to the user
};

// The one line a failed -o writes.
void ExpectCannotWrite(const Outcome& outcome, const QString& path, const std::string& reason) {
    EXPECT_EQ(outcome.status, 1);
    const std::string line = "wavelon: -o: cannot write " + path.toStdString() + ": " + reason +
                             "; a file that was already there is left as it was\n";
    EXPECT_EQ(outcome.err, line);
}

TEST_F(OutputFileTest, OnAFullDiskAnEarlierFileStaysAsItWasAndTheFailureIsReported) {
    const SmallDisk disk;
    if (!disk.unavailable().empty()) {
        GTEST_SKIP() << "no small disk to fill: " << disk.unavailable();
    }
    for (const Writer& writer : Writers) {
        const QString name = QStringLiteral("old.") + QLatin1String(writer.extension);
        const QString path = disk.file(name);
        SCOPED_TRACE(writer.args.join(u' ').toStdString() + " -o " + name.toStdString());
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(OldBytes.data(), static_cast<qint64>(OldBytes.size()));
        old.close();
        // Filled only after the old file is written, which itself needs space, and again in each
        // pass, because removing the file at the end frees some.
        ASSERT_TRUE(disk.fill());

        ExpectCannotWrite(run(writer.args + QStringList{"-o", path}), path,
                          "No space left on device");
        // Opening the target directly for writing would have truncated it before the full disk was
        // noticed.
        EXPECT_EQ(TempFolder::read(path), OldBytes);
        EXPECT_EQ(disk.names(), QStringList{name}); // no copy left over
        QFile::remove(path);
    }
}

TEST_F(OutputFileTest, OnAFullDiskNoNewFileIsLeftAndTheFailureIsReported) {
    const SmallDisk disk;
    if (!disk.unavailable().empty()) {
        GTEST_SKIP() << "no small disk to fill: " << disk.unavailable();
    }
    // One fill serves all the rows, since nothing is removed between the runs.
    ASSERT_TRUE(disk.fill());
    for (const Writer& writer : Writers) {
        const QString path = disk.file(QStringLiteral("new.") + QLatin1String(writer.extension));
        SCOPED_TRACE(writer.args.join(u' ').toStdString() + " -o " + path.toStdString());
        ExpectCannotWrite(run(writer.args + QStringList{"-o", path}), path,
                          "No space left on device");
        EXPECT_EQ(disk.names(), QStringList());
    }
}

TEST_F(OutputFileTest, APipeIsWrittenAsARedirectionWouldAndAFolderIsRefused) {
    for (const Writer& writer : Writers) {
        const QString extension = QLatin1String(writer.extension);
        SCOPED_TRACE(writer.args.join(u' ').toStdString() + " -o ." + extension.toStdString());

        const QString pipe = folder.file(QStringLiteral("pipe.") + extension);
        ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        // The reading end first, so that the program's open does not wait.
        const int reader = ::open(QFile::encodeName(pipe).constData(), O_RDONLY | O_NONBLOCK);
        ASSERT_GE(reader, 0);
        QProcess process;
        start(process, writer.args + QStringList{"-o", pipe});
        std::string received;
        char buffer[4096];
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // The pipe is drained while the program runs, because a writer stalls once the pipe's
        // buffer is full. The deadline ends the loop if the program hangs.
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd wait{reader, POLLIN, 0};
            ::poll(&wait, 1, 100);
            // A result of 0 means that no writer has the pipe open, which is also so before the
            // program opens it; an open but silent writer gives -1. Either way the loop goes round
            // again while the program runs.
            const ssize_t got = ::read(reader, buffer, sizeof buffer);
            if (got > 0) {
                received.append(buffer, static_cast<size_t>(got));
            } else if (got == 0 && process.state() == QProcess::NotRunning) {
                break; // the writer is gone and the pipe is empty
            }
            // No event loop runs here, so this call lets QProcess notice the program's end. The
            // state thus changes only after a read, and the next pass reads again before it may
            // stop, so the last bytes are not lost.
            process.waitForFinished(0);
        }
        ::close(reader);
        const Outcome outcome = finish(process);
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        EXPECT_GT(received.size(), 100U);
        struct stat status {};
        ASSERT_EQ(::stat(QFile::encodeName(pipe).constData(), &status), 0);
        // Moving a finished temporary file onto the target would have left a regular file under
        // this name.
        EXPECT_TRUE(S_ISFIFO(status.st_mode));

        const QString folderTarget = folder.file(QStringLiteral("folder.") + extension);
        ASSERT_TRUE(QDir().mkdir(folderTarget));
        ExpectCannotWrite(run(writer.args + QStringList{"-o", folderTarget}), folderTarget,
                          "it is a folder");
        EXPECT_TRUE(QFileInfo(folderTarget).isDir());
    }
}

TEST_F(OutputFileTest, AnUnreadableSettingsFileIsNamedWithTheReason) {
    ASSERT_TRUE(QFile::setPermissions(settingsPath(), QFileDevice::WriteOwner));
    const Outcome outcome = run({"critical", "Ann"});
    // Without the list Ann cannot be looked up, so two lines are expected: the cause first, then
    // its effect on the name.
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.err, "wavelon: cannot read the settings file " +
                               settingsPath().toStdString() +
                               ": its permissions do not allow reading it; the people list is "
                               "empty and the settings are the defaults\n"
                               "wavelon: 'Ann': the people list is empty; give a birth date with "
                               "--born YYYY-MM-DD\n");
    // A birth date needs no people list, so the same unreadable file costs only a warning and the
    // run succeeds.
    const Outcome born = run({"critical", "--born", "1991-05-01", "--days", "1"});
    EXPECT_EQ(born.status, 0);
    EXPECT_TRUE(born.err.starts_with("wavelon: cannot read the settings file ")) << born.err;
}

} // namespace
} // namespace wavelon
