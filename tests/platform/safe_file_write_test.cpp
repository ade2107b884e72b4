// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/safe_file_write.h"
#include "support/small_disk.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wavelon {
namespace {

using test::SmallDisk;
using test::TempFolder;

// Checks WriteFileSafely on real files in a temporary folder of each test's own, and once on a
// small disk filled to the brim. The function answers with an empty string when the bytes are
// written and with the reason when they are not, so the tests compare that text and then look at
// what stands on disk. File modes are read without following links, so a link or a pipe shows as
// itself, and a path where nothing stands gives 0.
mode_t ModeOf(const QString& path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode : 0;
}

// Hidden and system entries are listed too, so a leftover working copy shows up even if its name
// starts with a dot.
QStringList Names(const TempFolder& folder) {
    return QDir(folder.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                   QDir::Name);
}

TEST(WriteFileSafely, ReplacesAFileKeepingItsModeAndLeavesNothingBeside) {
    TempFolder folder;
    const QString path = folder.write("list.csv", "old");
    // Mode 0640 differs from the 0644 that a new file gets further down, so the check can tell a
    // kept mode from a default one.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    EXPECT_EQ(WriteFileSafely(path, "new bytes"), "");
    EXPECT_EQ(TempFolder::read(path), "new bytes");
    EXPECT_EQ(ModeOf(path) & 07777, 0640U);
    EXPECT_EQ(Names(folder), QStringList{"list.csv"});

    // The umask belongs to the whole process, so it is put back right after the write. With 022 a
    // new file gets 0666 less the write bits of group and others, which is 0644.
    const mode_t mask = ::umask(022);
    const QString fresh = folder.file("fresh.csv");
    EXPECT_EQ(WriteFileSafely(fresh, ""), "");
    ::umask(mask);
    EXPECT_EQ(TempFolder::read(fresh), "");
    EXPECT_EQ(ModeOf(fresh) & 07777, 0644U);
}

// The link and its target are in different folders. Replacing the file by name alone would turn
// the link into a plain file and leave the target with its old text.
TEST(WriteFileSafely, ALinkStaysALinkAndItsFileIsReplaced) {
    TempFolder folder;
    QDir(folder.path()).mkdir("elsewhere");
    const QString target = folder.write("elsewhere/chart.svg", "old");
    const QString link = folder.file("chart.svg");
    ASSERT_TRUE(QFile::link(target, link));
    EXPECT_EQ(WriteFileSafely(link, "<svg/>"), "");
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(TempFolder::read(target), "<svg/>");
}

// A link someone planted in a shared folder leads nowhere the user did not
// mean to write.
TEST(WriteFileSafely, ALinkToNothingOrToAnotherUsersFileIsRefused) {
    TempFolder folder;
    const QString dangling = folder.file("gone.csv");
    ASSERT_TRUE(QFile::link(folder.file("nothing-here"), dangling));
    EXPECT_EQ(WriteFileSafely(dangling, "x"), "it is a link to a file that does not exist");
    EXPECT_FALSE(QFileInfo::exists(folder.file("nothing-here")));

    const QString theirs = folder.write("theirs.csv", "their own");
    // Giving a file away needs root. Without it the test is skipped from here on, after the
    // dangling link has been checked.
    if (::chown(QFile::encodeName(theirs).constData(), 65534, 65534) != 0) {
        GTEST_SKIP() << "cannot give a file to another user here (not root)";
    }
    const QString planted = folder.file("planted.csv");
    ASSERT_TRUE(QFile::link(theirs, planted));
    EXPECT_EQ(WriteFileSafely(planted, "x"), "it is a link to a file of another user");
    EXPECT_EQ(TempFolder::read(theirs), "their own");
}

TEST(WriteFileSafely, WhatIsNoRegularFileIsRefusedOrWrittenInto) {
    TempFolder folder;
    const QString pipe = folder.file("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString subfolder = folder.file("folder");
    ASSERT_TRUE(QDir().mkdir(subfolder));
    const QString notAPlainFile = "it is not a regular file but a pipe, a device or a socket";
    struct Case {
        QString path;
        SpecialTarget special;
        QString reason;
    };
    // A folder is refused in both modes, as there is no writing into it, while the pipe is refused
    // only when special targets are. For a missing parent folder the system's own error text is
    // passed on.
    const Case cases[] = {
        {pipe, SpecialTarget::Refuse, notAPlainFile},
        {subfolder, SpecialTarget::Refuse, "it is a folder"},
        {subfolder, SpecialTarget::WriteInto, "it is a folder"},
        {folder.file("missing/file"), SpecialTarget::Refuse, "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(WriteFileSafely(c.path, "bytes", c.special), c.reason);
    }
    EXPECT_TRUE(S_ISFIFO(ModeOf(pipe)));
    EXPECT_TRUE(QDir(subfolder).isEmpty());

    // Written into, as a shell would, once someone reads the pipe.
    const int reader = ::open(QFile::encodeName(pipe).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(WriteFileSafely(pipe, "through the pipe", SpecialTarget::WriteInto), "");
    // Zero-filled and longer than the 16 bytes sent, so what is read ends in a zero and can be
    // compared as a string.
    char received[64] = {};
    EXPECT_EQ(::read(reader, received, sizeof received), 16);
    ::close(reader);
    EXPECT_STREQ(received, "through the pipe");
    EXPECT_TRUE(S_ISFIFO(ModeOf(pipe)));
}

TEST(WriteFileSafely, OnAFullDiskTheOldFileStaysAndNoCopyIsLeft) {
    const SmallDisk disk;
    if (!disk.unavailable().empty()) {
        GTEST_SKIP() << "no small disk to fill: " << disk.unavailable();
    }
    const QString path = disk.file("kept.ics");
    // The old file has to be written before the disk is filled. Afterwards both replacing it and
    // making a new one must fail, with the old text intact and no partial file in the listing.
    ASSERT_EQ(WriteFileSafely(path, "old"), "");
    ASSERT_TRUE(disk.fill());
    EXPECT_EQ(WriteFileSafely(path, std::string(10000, 'x')), "No space left on device");
    EXPECT_EQ(WriteFileSafely(disk.file("new.ics"), "x"), "No space left on device");
    EXPECT_EQ(TempFolder::read(path), "old");
    EXPECT_EQ(disk.names(), QStringList{"kept.ics"});
}

} // namespace
} // namespace wavelon
