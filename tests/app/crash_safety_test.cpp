// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file survives a program killed while it saves, a full disk, a
// read-only file and a second copy of the program saving at the same time: it
// always holds the keys of one save or of the one before, never a mixture.
#include "model/profile_file.h"
#include "model/settings.h"
#include "platform/locked_file_storage.h"
#include "support/settings_generations.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <chrono>
#include <csignal>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <iostream>
#include <random>
#include <sys/resource.h>
#include <thread>

namespace wavelon {
namespace {

using test::KeysOfGeneration;
using test::TempFolder;
using Snapshot = std::map<std::string, std::optional<std::string>>;

// The saves under test run in this helper, a process of its own, so that SIGKILL can end one
// midway while the test lives on to look at the file. The first argument picks what it does:
// "loop" saves one generation after another until killed, "once" makes a single save, "hold" sits
// on the lock and "rounds" writes one group of keys again and again.
const QString WriterPath = QStringLiteral(WAVELON_BIN_DIR "/settings_writer");
// Each kill costs a process start and a delay of up to 40 ms.
constexpr int Kills = 250;

// Each key the writer knows, as the file holds it now.
Snapshot ReadSnapshot(const QString& path) {
    const ProfileText text = ProfileFileOnDisk(path, "Wavelon").read();
    Snapshot snapshot;
    // Generation 0 lends only its key names here, its values are not used. A key absent from the
    // file is stored as nullopt rather than left out, so every snapshot has the same keys and
    // comparing two maps compares key by key.
    for (const auto& [key, value] : KeysOfGeneration(0)) {
        const auto stored = text.value(key);
        snapshot[key] = stored ? std::optional<std::string>(*stored) : std::nullopt;
    }
    return snapshot;
}

// A whole file: the header, then one line per key the writer knows, each
// ended. A file cut short ends without a line break or with a stray line.
void ExpectWholeFile(const std::string& text) {
    // The text that stands for an absent file. A kill before the first save is finished may leave
    // none, which counts as the old state.
    if (text == "<missing>") {
        return;
    }
    // A failed ASSERT leaves only this function, and the caller goes on. The kill loop therefore
    // asks HasFailure() at the end of each round.
    ASSERT_TRUE(text.starts_with("[Wavelon]\n")) << text;
    ASSERT_TRUE(text.ends_with('\n')) << text;
    const Snapshot known = KeysOfGeneration(0);
    // The first line after the header. The check above that the text ends with a line break lets
    // every find below succeed; otherwise end would be npos and end + 1 would wrap round to 0,
    // back to the header.
    size_t start = text.find('\n') + 1;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        const std::string line = text.substr(start, end - start);
        const size_t equals = line.find('=');
        ASSERT_NE(equals, std::string::npos) << line;
        EXPECT_TRUE(known.contains(line.substr(0, equals))) << line;
        start = end + 1;
    }
}

// The generations the writer began, from its output.
std::vector<int> GenerationsBegun(QProcess& writer) {
    std::vector<int> begun;
    // The pieces that are not numbers drop out, such as the empty one after the last line break:
    // "7\n8\n" splits into "7", "8" and "" and gives 7 and 8. The "ready" line is gone by now,
    // read by WaitForReady.
    for (const QByteArray& line : writer.readAllStandardOutput().split('\n')) {
        bool number = false;
        const int generation = line.toInt(&number);
        if (number) {
            begun.push_back(generation);
        }
    }
    return begun;
}

// A wait may end with only part of a line there, hence the loop. The ten seconds apply to each
// wait, not to the whole. Only the first line is taken, so the generation numbers that follow stay
// for GenerationsBegun.
bool WaitForReady(QProcess& writer) {
    while (!writer.canReadLine()) {
        if (!writer.waitForReadyRead(10000)) {
            return false;
        }
    }
    return writer.readLine().trimmed() == "ready";
}

TEST(CrashSafety, AKilledSaveLeavesAllOfTheOldSaveOrAllOfTheNew) {
    TempFolder folder;
    const QString path = folder.file("Wavelon.ini");
    // Each run tries other moments. The seed is shown with a failure, so that the same delays can
    // be tried again.
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("random seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // Counted from the "ready" line, so the time the process needs to start does not use up the
    // delay.
    std::uniform_int_distribution<int> delayMicroseconds(0, 40000);

    // Taken before any save: a kill that comes before the first one is complete must leave the
    // file like this.
    Snapshot before = ReadSnapshot(path);
    int nextGeneration = 1;
    int tornSaves = 0;
    for (int kill = 0; kill < Kills; ++kill) {
        QProcess writer;
        writer.start(WriterPath, {"loop", path, QString::number(nextGeneration)});
        ASSERT_TRUE(writer.waitForStarted()) << WriterPath.toStdString();
        ASSERT_TRUE(WaitForReady(writer));
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        // The loop variable hides the function of the same name, so the :: is needed.
        ASSERT_EQ(::kill(static_cast<pid_t>(writer.processId()), SIGKILL), 0);
        // The file may be read only once the writer is gone. CrashExit then shows that the signal
        // ended it and that it did not stop by itself.
        ASSERT_TRUE(writer.waitForFinished());
        ASSERT_EQ(writer.exitStatus(), QProcess::CrashExit);

        const std::vector<int> begun = GenerationsBegun(writer);
        // With nextGeneration at 8 and the output 8 and 9, last is 9 and both are allowed in the
        // file. With no output last is 7, the loop below adds nothing, and only the earlier state
        // is allowed.
        const int last = begun.empty() ? nextGeneration - 1 : begun.back();
        std::map<int, Snapshot> written;
        for (int generation = nextGeneration; generation <= last; ++generation) {
            written[generation] = KeysOfGeneration(generation);
        }

        const std::string text = TempFolder::read(path);
        SCOPED_TRACE("after kill " + std::to_string(kill + 1) + ":\n" + text);
        ExpectWholeFile(text);
        // All of one save, every key of it, or the file as it was.
        const Snapshot after = ReadSnapshot(path);
        // A mixture of two saves equals none of these maps, as each comparison covers all the
        // keys.
        const bool wholeSave = after == before || std::ranges::any_of(written, [&](const auto& g) {
                                   return g.second == after;
                               });
        EXPECT_TRUE(wholeSave);
        // The kill came before the last generation begun was in place: 8 and 9 were begun, say,
        // and the file still holds 8.
        if (!written.empty() && after != written.rbegin()->second) {
            ++tornSaves;
        }

        // And the program can start from it.
        Settings settings;
        PeopleList people;
        LoadSettings(ProfileFileOnDisk(path, "Wavelon"), settings, people, [] { return false; });
        EXPECT_LE(people.Count, test::MostGenerationPeople);

        // What the file holds now is the old state for the next writer, which goes on with the
        // first unused generation number.
        before = after;
        nextGeneration = last + 1;
        if (testing::Test::HasFailure()) {
            break;
        }
    }
    std::cout << "[ figures  ] " << Kills << " kills survived, " << nextGeneration - 1
              << " saves begun, " << tornSaves << " kills in the middle of a save\n";
    // Without torn saves the kills proved nothing.
    EXPECT_GT(tornSaves, 0);
}

// The old file of generation 5 (eight people), written in full.
std::string WriteOldFile(const QString& path) {
    ProfileFile file = ProfileFileOnDisk(path, "Wavelon");
    Settings settings;
    PeopleList people;
    test::FillGeneration(5, settings, people);
    // EXPECT and not ASSERT, which cannot be used in a function that returns a value.
    EXPECT_TRUE(SaveSettings(file, test::EveryKey, settings, people));
    return TempFolder::read(path);
}

// Hidden files are listed too, so a temporary copy or a lock file cannot escape the comparison by
// a leading dot.
QStringList FilesIn(const TempFolder& folder) {
    return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
}

TEST(CrashSafety, AFullDiskLeavesTheOldFileIntact) {
    TempFolder folder;
    const QString path = folder.file("Wavelon.ini");
    const std::string old = WriteOldFile(path);
    // The old file must be well above the 100 bytes allowed below, since a save small enough to
    // fit would succeed and show nothing.
    ASSERT_GT(old.size(), 200u);

    // No file may grow beyond 100 bytes: every new copy of the file fails.
    QProcess writer;
    // This runs in the child between fork and exec, so the limit binds the writer and not the
    // test. Both the limit and the ignored signal stay in force across exec.
    writer.setChildProcessModifier([] {
        const rlimit limit{100, 100};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails instead of killing
    });
    writer.start(WriterPath, {"once", path, "6"});
    ASSERT_TRUE(writer.waitForFinished());
    ASSERT_EQ(writer.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(writer.exitCode(), 1) << "SaveSettings must report the failure";
    EXPECT_EQ(TempFolder::read(path), old);
    EXPECT_EQ(FilesIn(folder), QStringList{"Wavelon.ini"}) << "no half-written copy is left";
}

TEST(CrashSafety, AReadOnlyFileLeavesTheOldFileIntact) {
    TempFolder folder;
    const QString path = folder.file("Wavelon.ini");
    const std::string old = WriteOldFile(path);
    // The folder itself stays writable, so a new file could still be renamed over this one. The
    // save has to respect the permission of the file it would replace.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));

    ProfileFile file = ProfileFileOnDisk(path, "Wavelon");
    Settings settings;
    PeopleList people;
    LoadSettings(file, settings, people, [] { return false; });
    test::FillGeneration(6, settings, people);
    EXPECT_FALSE(SaveSettings(file, test::EveryKey, settings, people));
    EXPECT_EQ(TempFolder::read(path), old);
    EXPECT_EQ(FilesIn(folder), QStringList{"Wavelon.ini"});
}

// A writer that holds the file's lock, as a save does, until it is killed.
class LockHolder {
public:
    // Returns once the writer has said "locked", so started() being true means that the lock is
    // held. Each step runs only if the one before it succeeded.
    explicit LockHolder(const QString& path) {
        process_.start(WriterPath, {"hold", path});
        started_ = process_.waitForStarted() && process_.waitForReadyRead(10000) &&
                   process_.readLine().trimmed() == "locked";
    }
    // Covers a test that leaves early through an ASSERT. After an explicit kill() the process is
    // no longer running and nothing is done.
    ~LockHolder() {
        if (process_.state() != QProcess::NotRunning) {
            kill();
        }
    }
    bool started() const { return started_; }
    void kill() {
        ::kill(static_cast<pid_t>(process_.processId()), SIGKILL);
        // Returns only when the process has ended, so the caller's next save meets a lock whose
        // owner no longer exists.
        process_.waitForFinished();
    }

private:
    QProcess process_;
    bool started_ = false;
};

TEST(CrashSafety, ASaveWaitsBrieflyForAnotherCopyAndTakesOverTheLockOfOneThatCrashed) {
    TempFolder folder;
    const QString path = folder.file("Wavelon.ini");
    const std::string old = WriteOldFile(path);
    const QString lockPath = LockedFileStorage::lockPathFor(path);
    // Built by hand to set how long a save waits for the lock: 300 ms, after which it gives up
    // while the holder lives on.
    ProfileFile file(std::make_unique<LockedFileStorage>(path, std::chrono::milliseconds(300)),
                     "Wavelon");
    Settings settings;
    PeopleList people;
    LoadSettings(file, settings, people, [] { return false; });
    settings.DaysInView = 77;

    LockHolder holder(path);
    ASSERT_TRUE(holder.started());
    // The refused save leaves the 77 in settings, so the same call can be repeated once the holder
    // is dead.
    EXPECT_FALSE(SaveSettings(file, SaveDaysInView, settings, people));
    EXPECT_THAT(file.lastError(), testing::HasSubstr("another copy"));
    EXPECT_EQ(TempFolder::read(path), old);

    // Killed while it held the lock: its lock file stays behind.
    holder.kill();
    // SIGKILL gives the holder no chance to tidy up. Without a lock file left behind, the save
    // below would have nothing to take over.
    ASSERT_TRUE(QFile::exists(lockPath));
    EXPECT_TRUE(SaveSettings(file, SaveDaysInView, settings, people)) << file.lastError();
    EXPECT_EQ(ProfileFileOnDisk(path, "Wavelon").read().readInt("DaysInView", 0), 77);
    EXPECT_FALSE(QFile::exists(lockPath));
}

TEST(CrashSafety, TwoCopiesSavingDifferentKeysLoseNothing) {
    TempFolder folder;
    // Neither key is in the file yet: each writer sees the other's values grow.
    const QString path = folder.write("Wavelon.ini", "[Wavelon]\nPerson0=Kept:727364\n");
    constexpr int Rounds = 1000;
    QProcess margins;
    QProcess window;
    margins.start(WriterPath, {"rounds", path, "margins", QString::number(Rounds)});
    window.start(WriterPath, {"rounds", path, "window", QString::number(Rounds)});
    for (QProcess* writer : {&margins, &window}) {
        // Five minutes instead of the 30 seconds QProcess waits by default, as the two writers
        // hold each other up for a thousand rounds.
        ASSERT_TRUE(writer->waitForFinished(300000));
        EXPECT_EQ(writer->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(writer->exitCode(), 0) << writer->readAllStandardError().toStdString();
    }
    const ProfileText text = ProfileFileOnDisk(path, "Wavelon").read();
    // Each writer ends on the value 1000. A save that put back its own older reading of the
    // other's keys would leave a smaller number here, and Person0, which neither writes, must come
    // through untouched.
    EXPECT_EQ(text.readInt("LMargin", 0), Rounds);
    EXPECT_EQ(text.readInt("BMargin", 0), Rounds);
    EXPECT_EQ(text.readInt("WindowState", 0), Rounds);
    EXPECT_EQ(text.readString("Person0", ""), "Kept:727364");
    EXPECT_EQ(FilesIn(folder), QStringList{"Wavelon.ini"});
}

// Whether a temporary copy of `path` stands beside it.
bool CopyLeftBeside(const QString& path) {
    const QFileInfo file(path);
    // The pattern wants a dot and at least one more character after the file name, and the
    // expression then drops the lock file. "Wavelon.ini.a1" counts as a copy, "Wavelon.ini.lock"
    // and "Wavelon.ini" do not.
    return !QDir(file.absolutePath())
                .entryList({file.fileName() + ".?*"}, QDir::Files | QDir::Hidden)
                .filter(QRegularExpression("^" + QRegularExpression::escape(file.fileName()) +
                                           "\\.(?!lock$)"))
                .isEmpty();
}

TEST(CrashSafety, TemporaryCopiesOfKilledSavesDoNotPileUp) {
    TempFolder folder;
    const QString path = folder.file("Wavelon.ini");
    constexpr int Kills = 60;
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> delayMicroseconds(0, 40000);
    int killsThatLeftACopy = 0;
    // Steps of 1000 keep the generations of two writers apart, as long as none begins a thousand
    // saves before its kill.
    for (int kill = 0, generation = 1; kill < Kills; ++kill, generation += 1000) {
        QProcess writer;
        writer.start(WriterPath, {"loop", path, QString::number(generation)});
        ASSERT_TRUE(writer.waitForStarted()) << WriterPath.toStdString();
        ASSERT_TRUE(WaitForReady(writer));
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ASSERT_EQ(::kill(static_cast<pid_t>(writer.processId()), SIGKILL), 0);
        ASSERT_TRUE(writer.waitForFinished());
        killsThatLeftACopy += CopyLeftBeside(path) ? 1 : 0;
    }
    // The next save clears what the killed ones left.
    QProcess writer;
    writer.start(WriterPath, {"once", path, "1"});
    ASSERT_TRUE(writer.waitForFinished());
    EXPECT_EQ(writer.exitCode(), 0);
    std::cout << "[ figures  ] " << killsThatLeftACopy << " of " << Kills
              << " kills left a temporary copy\n";
    // With no copy ever left behind, the check below would pass without anything having been
    // cleared.
    EXPECT_GT(killsThatLeftACopy, 0) << "no kill came in the middle of a save";
    EXPECT_EQ(FilesIn(folder), QStringList{"Wavelon.ini"});
}

} // namespace
} // namespace wavelon
