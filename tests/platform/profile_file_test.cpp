// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/profile_file.h"
#include "platform/locked_file_storage.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace wavelon {
namespace {

using test::TempFolder;

// Checks how a ProfileFile built by ProfileFileOnDisk reads and rewrites a sectioned key=value
// file on the real disk. Each test works in its own TempFolder, gives a path and a section name,
// and in most cases compares the exact text left on disk instead of asking the object again.
// Failure shows as false from writeString or removeKey.
TEST(ProfileFile, MissingFileReadsEmptyAndIsCreatedByTheFirstWrite) {
    TempFolder folder;
    const QString path = folder.file("sub/Wavelon.ini");
    ProfileFile file = ProfileFileOnDisk(path, "Wavelon");
    EXPECT_EQ(file.read().readInt("A", 7), 7);
    EXPECT_TRUE(file.removeKey("A"));
    // Removing a key from a missing file succeeds, yet must not create the file.
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(file.writeString("A", "1"));
    EXPECT_EQ(TempFolder::read(path), "[Wavelon]\nA=1\n");
}

TEST(ProfileFile, EachWriteRereadsTheFile) {
    TempFolder folder;
    const QString path = folder.write("Wavelon.ini", "[Wavelon]\nA=1\n");
    ProfileFile file = ProfileFileOnDisk(path, "Wavelon");
    EXPECT_TRUE(file.writeString("B", "2"));
    // Someone else changes the file between our writes: their change survives.
    folder.write("Wavelon.ini", TempFolder::read(path) + "[Theirs]\nC=3\n");
    EXPECT_TRUE(file.writeString("A", "4"));
    // A is replaced in its old place ahead of B. A copy kept from the first write would have lost
    // the [Theirs] section.
    EXPECT_EQ(TempFolder::read(path), "[Wavelon]\nA=4\nB=2\n[Theirs]\nC=3\n");
}

TEST(ProfileFile, ReadOnlyFileIsLeftIntact) {
    TempFolder folder;
    const std::string original = "[Wavelon]\nA=1\n";
    const QString path = folder.write("Wavelon.ini", original);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadUser);
    ProfileFile file = ProfileFileOnDisk(path, "Wavelon");
    EXPECT_FALSE(file.writeString("A", "2"));
    EXPECT_FALSE(file.removeKey("A"));
    EXPECT_EQ(TempFolder::read(path), original);
}

TEST(ProfileFile, FolderThatCannotBeMadeFailsTheWrite) {
    TempFolder folder;
    const QString blocker = folder.write("not-a-folder", "x");
    // The parent of this path is a plain file, so no folder can be made there.
    ProfileFile file = ProfileFileOnDisk(blocker + "/Wavelon.ini", "Wavelon");
    EXPECT_FALSE(file.writeString("A", "1"));
    EXPECT_EQ(TempFolder::read(blocker), "x");
}

TEST(ProfileFile, NoTemporaryFilesAreLeftBehind) {
    TempFolder folder;
    ProfileFile file = ProfileFileOnDisk(folder.file("Wavelon.ini"), "Wavelon");
    for (int i = 0; i < 20; ++i) {
        // Keys cycle through Key0, Key1 and Key2, so the writes both add and replace entries.
        ASSERT_TRUE(file.writeString("Key" + std::to_string(i % 3), std::to_string(i)));
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"Wavelon.ini"});
}

} // namespace
} // namespace wavelon
