// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file as the program reads and replaces it on disk: what it
// refuses to read or to replace, and how it follows links.
#include "model/profile_file.h"
#include "platform/locked_file_storage.h"
#include "support/temp_folder.h"
#include "support/watchdog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <chrono>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wavelon {
namespace {

using test::TempFolder;

// Starting contents of most fixtures here. The [Other] section lets a test see that saving A in
// [Wavelon] changes nothing else: after A becomes 5 the file must read
// "[Wavelon]\nA=5\n[Other]\nB=2\n".
const std::string Original = "[Wavelon]\nA=1\n[Other]\nB=2\n";

// Makes a file of `size` bytes that costs no disk.
void MakeSparseFile(const QString& path, qint64 size) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Growing an empty file writes no data, so even the 4 GiB case is ready at once.
    ASSERT_TRUE(file.resize(size));
}

// One thing that may stand where the settings file should be. `make` puts it at the path; `reason`
// is a fragment that both the load's message and the save's error must contain. `name` becomes
// part of the test's name, so it must be unique and hold only letters, digits and underscores.
struct RefusedCase {
    const char* name;
    std::function<void(const TempFolder&, const QString& path)> make;
    const char* reason;
};

class RefusedFileTest : public testing::TestWithParam<RefusedCase> {};

// The load is tried first, then the save, and both must refuse for the same reason; what stands at
// the path is then compared with what stood there before.
TEST_P(RefusedFileTest, IsNeitherReadNorReplaced) {
    const RefusedCase& c = GetParam();
    TempFolder folder;
    const QString path = folder.file("Wavelon.ini");
    c.make(folder, path);
    const QFileInfo before(path);
    // Huge fixtures are compared by size only.
    const bool compareBytes = before.isFile() && before.size() < 1024;
    // A pipe or a link to /dev/zero does not count as a file for isFile(), so the test does not
    // read it: the first would block and the second has no end.
    const std::string bytesBefore = compareBytes ? TempFolder::read(path) : "";

    ProfileFile file = ProfileFileOnDisk(path, "Wavelon");
    const ProfileFile::Loaded loaded = file.load();
    EXPECT_THAT(loaded.unreadable, testing::HasSubstr(c.reason));
    // The Unreadable case holds A=1 on disk, yet no value may come out of a refused file.
    EXPECT_FALSE(loaded.text.value("A"));

    // Going ahead here would replace contents that were never read.
    EXPECT_FALSE(file.writeString("A", "2"));
    EXPECT_THAT(file.lastError(), testing::HasSubstr(c.reason));
    // QFileInfo caches what it has looked up, so the state after the save needs an object of its
    // own.
    const QFileInfo after(path);
    EXPECT_EQ(after.isSymLink(), before.isSymLink());
    EXPECT_EQ(after.isFile(), before.isFile());
    EXPECT_EQ(after.size(), before.size());
    if (compareBytes) {
        EXPECT_EQ(TempFolder::read(path), bytesBefore);
    }
    // QDir::System makes the listing include pipes and devices; without it the Fifo case would
    // list an empty folder.
    EXPECT_EQ(QDir(folder.path())
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
              QStringList{"Wavelon.ini"})
        << "no copy or lock is left";
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedFileTest,
    testing::Values(
        // Root may read any file; the owner's read bit still counts.
        RefusedCase{"Unreadable",
                    [](const TempFolder& folder, const QString& path) {
                        folder.write("Wavelon.ini", Original);
                        // This leaves mode 0200: writing is allowed, so only the missing read bit
                        // can be the cause of the refusal.
                        ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
                    },
                    "do not allow reading"},
        // Opening a pipe for reading would wait for a writer for ever.
        RefusedCase{"Fifo",
                    [](const TempFolder&, const QString& path) {
                        // With mode 0600 the owner may read and write, so the refusal has to come
                        // from the type, not the permissions.
                        ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
                    },
                    "not a regular file"},
        RefusedCase{"LinkToADevice",
                    [](const TempFolder&, const QString& path) {
                        // The link itself is harmless to look at; the refusal depends on judging
                        // what it leads to.
                        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path));
                    },
                    "not a regular file"},
        RefusedCase{"Folder",
                    [](const TempFolder&, const QString& path) { ASSERT_TRUE(QDir().mkdir(path)); },
                    "not a regular file"},
        RefusedCase{"OverTheSizeLimit",
                    [](const TempFolder&, const QString& path) {
                        // One byte over, the counterpart of the test that accepts a file of
                        // exactly the limit. The Huge case, 4 << 30 = 4294967296 bytes, has 32
                        // zero low bits, so a size cut to 32 bits would pass for an empty file.
                        MakeSparseFile(path, MaxProfileFileSize + 1);
                    },
                    "larger than 16 MB"},
        RefusedCase{
            "Huge",
            [](const TempFolder&, const QString& path) { MakeSparseFile(path, qint64{4} << 30); },
            "larger than 16 MB"}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

TEST(LockedFileStorage, AFileAtTheSizeLimitIsReadAndSaved) {
    TempFolder folder;
    std::string text = "[Wavelon]\nA=1\n[Padding]\n";
    // The text so far is 10 + 4 + 10 = 24 bytes; limit - 24 - 1 letters and the final newline
    // bring the file to exactly the limit.
    text += std::string(static_cast<size_t>(MaxProfileFileSize) - text.size() - 1, 'p') + "\n";
    const QString path = folder.write("Wavelon.ini", text);
    ProfileFile file = ProfileFileOnDisk(path, "Wavelon");
    const ProfileFile::Loaded loaded = file.load();
    EXPECT_TRUE(loaded.unreadable.empty()) << loaded.unreadable;
    EXPECT_EQ(loaded.text.readInt("A", 0), 1);
    // "A=2" is as long as "A=1", so the saved file is again exactly at the limit and must still be
    // readable.
    EXPECT_TRUE(file.writeString("A", "2")) << file.lastError();
    EXPECT_EQ(file.read().readInt("A", 0), 2);
}

// The user's settings kept as a link into a folder of their own.
struct LinkedFile {
    // The checks are EXPECT because a constructor cannot use ASSERT, which returns from the
    // function.
    LinkedFile() {
        EXPECT_TRUE(QDir().mkpath(folder.file("dotfiles")));
        target = folder.write("dotfiles/wavelon.ini", Original);
        link = folder.file("config/Wavelon.ini");
        EXPECT_TRUE(QDir().mkpath(folder.file("config")));
        // A relative link is resolved from the folder that holds it, here config, not from the
        // working folder.
        EXPECT_TRUE(QFile::link(QStringLiteral("../dotfiles/wavelon.ini"), link));
    }
    TempFolder folder;
    QString target;
    QString link;
};

TEST(LockedFileStorage, ALinkToTheUsersOwnFileIsFollowedAndStaysALink) {
    LinkedFile linked;
    // Mode 0640 is set outright so that the umask plays no part. The group's read bit tells a kept
    // mode from the plain 0600 of a private new file.
    ASSERT_TRUE(QFile::setPermissions(
        linked.target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(linked.target).constData(), &before), 0);

    ProfileFile file = ProfileFileOnDisk(linked.link, "Wavelon");
    EXPECT_EQ(file.read().readInt("A", 0), 1);
    ASSERT_TRUE(file.writeString("A", "5")) << file.lastError();

    EXPECT_EQ(TempFolder::read(linked.target), "[Wavelon]\nA=5\n[Other]\nB=2\n");
    // symLinkTarget() gives an absolute path although the link stores a relative one, hence the
    // absolute path on the other side.
    EXPECT_EQ(QFileInfo(linked.link).symLinkTarget(), QFileInfo(linked.target).absoluteFilePath());
    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(linked.target).constData(), &after), 0);
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    // Writing in place would keep the inode; a new file moved over the old one brings its own.
    EXPECT_NE(after.st_ino, before.st_ino) << "replaced, not written in place";
    // Both folders are listed, since leftovers could lie beside the link as well as beside its
    // target.
    EXPECT_EQ(QDir(linked.folder.file("dotfiles")).entryList(QDir::Files | QDir::Hidden),
              QStringList{"wavelon.ini"});
    EXPECT_EQ(QDir(linked.folder.file("config")).entryList(QDir::Files | QDir::Hidden),
              QStringList{"Wavelon.ini"});
}

// Loading and saving differ here: the load treats the missing target as no settings yet, while the
// save fails and creates neither the target nor its folder.
TEST(LockedFileStorage, ADanglingLinkIsNotWrittenThrough) {
    TempFolder folder;
    const QString link = folder.file("Wavelon.ini");
    const QString target = folder.file("elsewhere/wavelon.ini");
    ASSERT_TRUE(QFile::link(target, link));
    ProfileFile file = ProfileFileOnDisk(link, "Wavelon");
    EXPECT_TRUE(file.load().unreadable.empty()) << "a link to nothing reads as no file";
    EXPECT_FALSE(file.writeString("A", "1"));
    EXPECT_THAT(file.lastError(), testing::HasSubstr("does not exist"));
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_FALSE(QFileInfo::exists(folder.file("elsewhere")));
}

TEST(LockedFileStorage, AFileOfAnotherUserIsNotReplaced) {
    LinkedFile linked;
    constexpr uid_t Nobody = 65534;
    // Only root can give a file away; as root, the ownership check is all
    // that stands between the program and another user's file.
    if (::chown(QFile::encodeName(linked.target).constData(), Nobody, Nobody) != 0) {
        GTEST_SKIP() << "needs to run as root to make another user's file";
    }
    // Only the target was given away, so going through the link shows that the owner of the file
    // reached counts, not the link's.
    for (const QString& path : {linked.link, linked.target}) {
        ProfileFile file = ProfileFileOnDisk(path, "Wavelon");
        EXPECT_EQ(file.read().readInt("A", 0), 1) << "it may still be read";
        EXPECT_FALSE(file.writeString("A", "2"));
        EXPECT_THAT(file.lastError(), testing::HasSubstr("another user"));
        EXPECT_EQ(TempFolder::read(linked.target), Original);
        EXPECT_EQ(QFileInfo(linked.target).ownerId(), Nobody);
    }
}

TEST(LockedFileStorage, AFileTheUserMayNotWriteIsReadOnly) {
    TempFolder folder;
    const QString path = folder.write("Wavelon.ini", Original);
    // Replacing a file by renaming needs write permission on its folder only, and root passes mode
    // 0400 anyway, so the refusal must come from looking at the file's own permissions.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner));
    ProfileFile file = ProfileFileOnDisk(path, "Wavelon");
    EXPECT_FALSE(file.writeString("A", "2"));
    EXPECT_THAT(file.lastError(), testing::HasSubstr("read-only"));
    EXPECT_EQ(TempFolder::read(path), Original);
}

// The type of what stands at `path`, without following a link or opening it.
mode_t TypeAt(const QString& path) {
    struct stat status {};
    // 0 stands for a path that cannot be looked up; it matches none of the S_IF types.
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

// One obstacle at the lock path. `make` is given that path, not the settings file's, and `reason`
// is a fragment the save's error must contain.
struct LockPathCase {
    const char* name;
    std::function<void(const TempFolder&, const QString& lockPath)> make;
    const char* reason;
};

class LockPathTest : public testing::TestWithParam<LockPathCase> {};

// What stands at the lock path is not ours to take or to remove: the save
// fails at once and says what is wrong, never waiting on it for ever.
TEST_P(LockPathTest, ThatIsNoRegularFileFailsTheSaveAndSaysWhy) {
    const LockPathCase& c = GetParam();
    TempFolder folder;
    const QString path = folder.write("Wavelon.ini", Original);
    // Asking the storage for the path puts the obstacle exactly where the save will look.
    const QString lockPath = LockedFileStorage::lockPathFor(path);
    c.make(folder, lockPath);
    const mode_t typeBefore = TypeAt(lockPath);

    ProfileFile file = ProfileFileOnDisk(path, "Wavelon");
    {
        // The inner block ends the watch once the save returns, so the checks after it are not
        // timed.
        const test::Watchdog watchdog("a save beside a hostile lock path",
                                      std::chrono::seconds(10));
        EXPECT_FALSE(file.writeString("A", "2"));
    }
    EXPECT_THAT(file.lastError(), testing::HasSubstr(c.reason));
    EXPECT_THAT(file.lastError(), testing::HasSubstr(lockPath.toStdString()));
    EXPECT_EQ(TempFolder::read(path), Original);
    EXPECT_EQ(TypeAt(lockPath), typeBefore) << "left as it was";
}

INSTANTIATE_TEST_SUITE_P(
    LockPaths, LockPathTest,
    testing::Values(
        // Opening a pipe without O_NONBLOCK waits for a writer for ever.
        LockPathCase{"Fifo",
                     [](const TempFolder&, const QString& lockPath) {
                         ASSERT_EQ(::mkfifo(QFile::encodeName(lockPath).constData(), 0600), 0);
                     },
                     "is a pipe"},
        LockPathCase{
            "Folder",
            [](const TempFolder&, const QString& lockPath) { ASSERT_TRUE(QDir().mkdir(lockPath)); },
            "is a folder"},
        LockPathCase{"LinkToAFile",
                     [](const TempFolder& folder, const QString& lockPath) {
                         // The link leads to an ordinary file that could be locked, and is refused
                         // all the same: the link itself is judged, not its target.
                         ASSERT_TRUE(QFile::link(folder.write("elsewhere", "x"), lockPath));
                     },
                     "is a link"},
        LockPathCase{"DanglingLink",
                     [](const TempFolder& folder, const QString& lockPath) {
                         // Opening with O_CREAT alone would follow this link and create the file
                         // it names.
                         ASSERT_TRUE(QFile::link(folder.file("nothing"), lockPath));
                     },
                     "is a link"}),
    [](const testing::TestParamInfo<LockPathCase>& info) { return info.param.name; });

// Unlike the obstacles above this is a regular file, and no process holds it; neither its presence
// nor its text may stop the save.
TEST(LockedFileStorage, ALockFileLeftBehindIsTakenAndRemoved) {
    TempFolder folder;
    const QString path = folder.write("Wavelon.ini", Original);
    folder.write("Wavelon.ini.lock", "12345\nwavelon\nelsewhere\n");
    ProfileFile file = ProfileFileOnDisk(path, "Wavelon");
    EXPECT_TRUE(file.writeString("A", "2")) << file.lastError();
    EXPECT_EQ(file.read().readInt("A", 0), 2);
    EXPECT_FALSE(QFileInfo::exists(folder.file("Wavelon.ini.lock")));
}

// A copy killed in the middle of a save leaves its temporary copy; the next
// save removes it, and nothing that only looks like one.
TEST(LockedFileStorage, ASaveRemovesTemporaryCopiesThatAKilledSaveLeft) {
    // Saving through the link shows that the cleaning happens in the target's folder, where the
    // copies lie.
    LinkedFile linked;
    // A temporary copy's name is the settings file's plus ".saving-" and six letters or digits,
    // here Ab12Cd.
    const QString stale = linked.folder.write("dotfiles/wavelon.ini.saving-Ab12Cd", Original);
    // The near misses have no suffix, seven characters, or six with a dot among them. The settings
    // file comes first so that mid(1) leaves it out when the others are filled with "mine".
    const QStringList kept = {"wavelon.ini", "wavelon.ini.backup", "wavelon.ini.saving-",
                              "wavelon.ini.saving-Ab12Cd7", "wavelon.ini.saving-Ab.2Cd"};
    for (const QString& name : kept.mid(1)) {
        linked.folder.write("dotfiles/" + name, "mine");
    }
    ProfileFile file = ProfileFileOnDisk(linked.link, "Wavelon");
    ASSERT_TRUE(file.writeString("A", "2")) << file.lastError();
    EXPECT_FALSE(QFileInfo::exists(stale));
    QStringList left = QDir(linked.folder.file("dotfiles")).entryList(QDir::Files | QDir::Hidden);
    QStringList expected = kept;
    // Both lists are sorted because the folder's listing need not follow the order in `kept`.
    left.sort();
    expected.sort();
    EXPECT_EQ(left, expected);
    EXPECT_EQ(TempFolder::read(linked.folder.file("dotfiles/wavelon.ini.backup")), "mine");
}

} // namespace
} // namespace wavelon
