// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/locked_file_storage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace wavelon {
namespace {

// The system's reason for `error`, to follow a colon in a sentence.
QString ReasonOf(int error) {
    QString reason = QString::fromLocal8Bit(std::strerror(error));
    if (!reason.isEmpty()) {
        reason[0] = reason[0].toLower();
    }
    return reason;
}

QString TooLarge() {
    return QCoreApplication::translate("SettingsFile",
                                       "it is larger than %1 MB, far more than any settings file")
        .arg(MaxProfileFileSize >> 20);
}

// Whether `status` is a file that may be read at all. The owner's read bit
// counts even for a user (such as root) whom the system would let read it.
QString RefusalToRead(const struct stat& status) {
    if (!S_ISREG(status.st_mode)) {
        return QCoreApplication::translate("SettingsFile", "it is not a regular file");
    }
    if (!(status.st_mode & S_IRUSR)) {
        return QCoreApplication::translate("SettingsFile",
                                           "its permissions do not allow reading it");
    }
    if (status.st_size > MaxProfileFileSize) {
        return TooLarge();
    }
    return {};
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now, so that a failed close (a late write error) is seen.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

struct FileContents {
    std::string bytes;
    QString unreadable; // why the bytes could not be read; empty when they could
};

// The bytes of the file at `native`, with `exists` false (and no reason)
// when there is no file there.
FileContents ReadFile(const QByteArray& native, bool* exists = nullptr) {
    if (exists) {
        *exists = true;
    }
    struct stat status {};
    // The type is checked before opening: opening a device or a pipe can block
    // or have effects of its own.
    if (::stat(native.constData(), &status) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            if (exists) {
                *exists = false;
            }
            return {};
        }
        return {{}, ReasonOf(errno)};
    }
    if (QString refusal = RefusalToRead(status); !refusal.isEmpty()) {
        return {{}, refusal};
    }
    // Non-blocking, in case the file was swapped for a pipe since.
    Descriptor fd(::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        return {{}, ReasonOf(errno)};
    }
    if (::fstat(fd.get(), &status) != 0) {
        return {{}, ReasonOf(errno)};
    }
    if (QString refusal = RefusalToRead(status); !refusal.isEmpty()) {
        return {{}, refusal};
    }

    std::string bytes;
    bytes.resize(static_cast<size_t>(status.st_size) + 1);
    size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (static_cast<int64_t>(bytes.size()) > MaxProfileFileSize) {
                return {{}, TooLarge()}; // it grew while being read
            }
            bytes.resize(std::min<size_t>(bytes.size() * 2, MaxProfileFileSize + 1));
        }
        const ssize_t got = ::read(fd.get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return {{}, ReasonOf(errno)};
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<size_t>(got);
    }
    bytes.resize(filled);
    return {std::move(bytes), {}};
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            if (written == 0) {
                errno = EIO;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Asked for often rather than with QLockFile's own growing pauses, so that a
// copy that saves again and again cannot keep the lock from one that waits.
bool TakeLock(QLockFile& lock, std::chrono::milliseconds wait) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (lock.tryLock(0)) {
            return true;
        }
        if (lock.error() != QLockFile::LockFailedError ||
            std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Puts `bytes` in place of the file at `target` through a temporary file in
// the same folder. `old` is the file there now, if any: the new one gets its
// owner and mode.
QString ReplaceFile(const QByteArray& target, std::string_view bytes, const struct stat* old) {
    QByteArray temporary = target + ".XXXXXX";
    Descriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (fd.get() < 0) {
        return QCoreApplication::translate("SettingsFile",
                                           "a new copy could not be made beside it: ") +
               ReasonOf(errno);
    }
    auto fail = [&](const QString& what) {
        const QString reason = what + ReasonOf(errno);
        ::unlink(temporary.constData());
        return reason;
    };

    mode_t mode = old ? old->st_mode & 07777 : NewFileMode();
    // The group is kept where the system allows; where not, the new file is
    // the owner's alone rather than open to a group the old one was not.
    if (old && ::fchown(fd.get(), old->st_uid, old->st_gid) != 0) {
        mode &= S_IRWXU;
    }
    if (::fchmod(fd.get(), mode) != 0) {
        return fail(
            QCoreApplication::translate("SettingsFile", "its permissions could not be kept: "));
    }
    if (!WriteAll(fd.get(), bytes) || ::fdatasync(fd.get()) != 0 || !fd.close()) {
        return fail(
            QCoreApplication::translate("SettingsFile", "the new copy could not be written: "));
    }
    if (::rename(temporary.constData(), target.constData()) != 0) {
        return fail(QCoreApplication::translate("SettingsFile", "it could not be replaced: "));
    }
    return {};
}

} // namespace

LockedFileStorage::LockedFileStorage(QString path, std::chrono::milliseconds lockWait)
    : path_(std::move(path)), lockWait_(lockWait) {}

QString LockedFileStorage::lockPathFor(const QString& target) {
    return target + QStringLiteral(".lock");
}

ProfileStorage::Contents LockedFileStorage::read() const {
    FileContents contents = ReadFile(QFile::encodeName(path_));
    return {std::move(contents.bytes), contents.unreadable.toStdString()};
}

std::string LockedFileStorage::update(const Change& change) {
    return replace(change).toStdString();
}

QString LockedFileStorage::replace(const Change& change) {
    // A link is followed to the file it names, which is replaced in its own
    // folder; the link stays a link.
    QString target = path_;
    if (QFileInfo(path_).isSymLink()) {
        target = QFileInfo(path_).canonicalFilePath();
        if (target.isEmpty()) {
            return QCoreApplication::translate("SettingsFile",
                                               "it is a link to a file that does not exist");
        }
    }
    // Nothing to change in a file that is not there: no folder, no lock.
    if (!QFileInfo::exists(target) && !change({})) {
        return {};
    }
    if (!QDir().mkpath(QFileInfo(target).absolutePath())) {
        return QCoreApplication::translate("SettingsFile", "its folder could not be made");
    }

    QLockFile lock(lockPathFor(target));
    if (!TakeLock(lock, lockWait_)) {
        if (lock.error() == QLockFile::LockFailedError) {
            return QCoreApplication::translate(
                       "SettingsFile", "another copy of Wavelon kept it in use for more than %1 "
                                       "seconds")
                .arg(static_cast<double>(lockWait_.count()) / 1000.0);
        }
        return QCoreApplication::translate(
            "SettingsFile", "no lock against other copies of Wavelon could be made beside it (is "
                            "the folder read-only or the disk full?)");
    }

    const QByteArray native = QFile::encodeName(target);
    bool exists = false;
    const FileContents current = ReadFile(native, &exists);
    if (!current.unreadable.isEmpty()) {
        return QCoreApplication::translate("SettingsFile", "it could not be read: ") +
               current.unreadable;
    }
    const std::optional<std::string> bytes = change(current.bytes);
    if (!bytes) {
        return {};
    }
    struct stat old {};
    if (exists) {
        if (::stat(native.constData(), &old) != 0) {
            return ReasonOf(errno);
        }
        if (old.st_uid != ::geteuid()) {
            return QCoreApplication::translate("SettingsFile", "it belongs to another user");
        }
        // A file the user has made read-only stays as it is, even for a user
        // (such as root) whom the system would let replace it.
        if (!(old.st_mode & S_IWUSR)) {
            return QCoreApplication::translate("SettingsFile", "it is read-only");
        }
    }

    return ReplaceFile(native, *bytes, exists ? &old : nullptr);
}

ProfileFile ProfileFileOnDisk(QString path, std::string section) {
    return ProfileFile(std::make_unique<LockedFileStorage>(std::move(path)), std::move(section));
}

QString DefaultSettingsPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("Wavelon.ini"));
}

} // namespace wavelon
