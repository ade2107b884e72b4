// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/small_disk.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>
#include <vector>

namespace wavelon::test {
namespace {

// Gives a test a tmpfs of a chosen size that it can fill up. The constructor detaches the thread's
// mounts, makes them private and mounts the disk, stopping at the first failure with the reason in
// `unavailable_`. `fill` uses up the space through a filler file, which `names` leaves out of its
// listing.
const QString FillerName = QStringLiteral(".filler");

std::string Failed(const char* what) {
    return std::string(what) + ": " + std::strerror(errno) + " (mounting a tmpfs needs root)";
}

// Writes `chunk` bytes at a time until the disk refuses.
void WriteUntilFull(int fd, size_t chunk) {
    const std::vector<char> zeros(chunk, 0);
    while (::write(fd, zeros.data(), zeros.size()) > 0) {
    }
}

} // namespace

SmallDisk::SmallDisk(size_t bytes) {
    if (!mountPoint_.isValid()) {
        unavailable_ = "no temporary folder";
        return;
    }
    // A namespace of this thread's own, with no mount shared back out of it.
    if (::unshare(CLONE_NEWNS) != 0) {
        unavailable_ = Failed("unshare(CLONE_NEWNS)");
        return;
    }
    // A new namespace takes over the propagation type of the mounts it copies, so under a shared
    // "/" the tmpfs would spread to other namespaces unless this comes first.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        unavailable_ = Failed("making the mounts private");
        return;
    }
    const QByteArray where = QFile::encodeName(mountPoint_.path());
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0777";
    if (::mount("tmpfs", where.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
        unavailable_ = Failed("mount -t tmpfs");
        return;
    }
    mounted_ = true;
}

SmallDisk::~SmallDisk() {
    if (mounted_) {
        ::umount2(QFile::encodeName(mountPoint_.path()).constData(), MNT_DETACH);
    }
}

QString SmallDisk::file(const QString& name) const {
    return QDir(mountPoint_.path()).filePath(name);
}

bool SmallDisk::fill() const {
    const QByteArray filler = QFile::encodeName(file(FillerName));
    const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    WriteUntilFull(fd, 4096);
    // Single bytes use up what room is left once 4096 at a time no longer go in.
    WriteUntilFull(fd, 1);
    // The disk counts as full if one more byte fails with ENOSPC; a failure for another reason
    // gives false.
    const bool full = ::write(fd, "x", 1) < 0 && errno == ENOSPC;
    ::close(fd);
    return full;
}

QStringList SmallDisk::names() const {
    QStringList names =
        QDir(mountPoint_.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDir::Name);
    names.removeAll(FillerName);
    return names;
}

} // namespace wavelon::test
