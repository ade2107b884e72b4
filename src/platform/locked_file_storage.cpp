// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/locked_file_storage.h"

#include "platform/system_reason.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace wavelon {
namespace {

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
        return {{}, SystemReason(errno)};
    }
    if (QString refusal = RefusalToRead(status); !refusal.isEmpty()) {
        return {{}, refusal};
    }
    // Non-blocking, in case the file was swapped for a pipe since.
    Descriptor fd(::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        return {{}, SystemReason(errno)};
    }
    if (::fstat(fd.get(), &status) != 0) {
        return {{}, SystemReason(errno)};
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
            return {{}, SystemReason(errno)};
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

// What stands at a lock path that is not a regular file, for the user.
struct NotALockFile {
    mode_t type;
    const char* reason;
};
constexpr NotALockFile NotALockFileReasons[] = {
    {S_IFDIR,
     QT_TRANSLATE_NOOP("SettingsFile", "its lock file %1 is a folder, not a regular file")},
    {S_IFIFO, QT_TRANSLATE_NOOP("SettingsFile", "its lock file %1 is a pipe, not a regular file")},
    {S_IFLNK, QT_TRANSLATE_NOOP("SettingsFile", "its lock file %1 is a link, not a regular file")},
};

QString NotALockFileReason(mode_t mode, const QString& path) {
    const char* reason =
        QT_TRANSLATE_NOOP("SettingsFile", "its lock file %1 is not a regular file");
    for (const NotALockFile& known : NotALockFileReasons) {
        if ((mode & S_IFMT) == known.type) {
            reason = known.reason;
        }
    }
    return QCoreApplication::translate("SettingsFile", reason).arg(path);
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The lock beside a file: a regular file that a save holds locked with
// flock(2). The system lets go of it when its holder ends, however it ends,
// so a lock left by a copy that crashed never stands in the way. Nothing is
// opened that might block (a pipe, a device) or lie elsewhere (a link).
class FileLock {
public:
    explicit FileLock(QString path) : path_(std::move(path)), native_(QFile::encodeName(path_)) {}
    ~FileLock() {
        if (fd_ < 0) {
            return;
        }
        // Removed while still held, so that whoever waits on this file sees
        // that it is gone and makes a new one.
        struct stat own {};
        struct stat there {};
        if (::fstat(fd_, &own) == 0 && ::lstat(native_.constData(), &there) == 0 &&
            SameFile(own, there)) {
            ::unlink(native_.constData());
        }
        ::close(fd_);
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Waits up to `wait` for the lock, asking often rather than with growing
    // pauses, so that a copy that saves again and again cannot keep it from
    // one that waits. Returns why it was not taken; empty when it was.
    QString take(std::chrono::milliseconds wait) {
        const auto deadline = std::chrono::steady_clock::now() + wait;
        for (;;) {
            if (const std::optional<QString> outcome = tryOnce()) {
                return *outcome;
            }
            if (std::chrono::steady_clock::now() >= deadline) {
                return QCoreApplication::translate(
                           "SettingsFile",
                           "another copy of Wavelon kept it in use for more than %1 seconds")
                    .arg(static_cast<double>(wait.count()) / 1000.0);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

private:
    // Empty when the lock was taken, a reason when it cannot be, nothing
    // when it is in use and may be asked for again.
    std::optional<QString> tryOnce() {
        struct stat there {};
        if (::lstat(native_.constData(), &there) == 0 && !S_ISREG(there.st_mode)) {
            return NotALockFileReason(there.st_mode, path_);
        }
        Descriptor fd(::open(native_.constData(),
                             O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                             0666));
        if (fd.get() < 0) {
            if (errno == ELOOP) {
                return NotALockFileReason(S_IFLNK, path_);
            }
            return QCoreApplication::translate(
                "SettingsFile", "no lock against other copies of Wavelon could be made beside "
                                "it (is the folder read-only or the disk full?)");
        }
        struct stat own {};
        if (::fstat(fd.get(), &own) != 0) {
            return SystemReason(errno);
        }
        if (!S_ISREG(own.st_mode)) {
            return NotALockFileReason(own.st_mode, path_); // swapped since the look
        }
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK || errno == EINTR) {
                return std::nullopt;
            }
            return SystemReason(errno);
        }
        // Its holder may have removed it before we had it: then it guards
        // nothing, and the lock is asked for again.
        if (::lstat(native_.constData(), &there) != 0 || !SameFile(own, there)) {
            return std::nullopt;
        }
        fd_ = ::fcntl(fd.get(), F_DUPFD_CLOEXEC, 0);
        return fd_ >= 0 ? QString() : SystemReason(errno);
    }

    QString path_;
    QByteArray native_;
    int fd_ = -1;
};

// Temporary copies of `target` are named after it and this, with six letters
// or digits after it.
constexpr std::string_view TemporaryInfix = ".saving-";
constexpr size_t TemporaryRandomLength = 6;

// Removes temporary copies of `target` (of ours, by their name) that a copy
// of the program killed in the middle of a save left behind. Only called
// under the lock: no save is under way then, so every one is stale.
void RemoveStaleCopies(const QByteArray& target) {
    const auto slash = target.lastIndexOf('/');
    const QByteArray folder =
        slash < 0 ? QByteArray(".") : target.left(std::max<qsizetype>(slash, 1));
    const std::string prefix = target.mid(slash + 1).toStdString() + std::string(TemporaryInfix);
    DIR* entries = ::opendir(folder.constData());
    if (!entries) {
        return;
    }
    const uid_t self = ::geteuid();
    while (const dirent* entry = ::readdir(entries)) {
        const std::string_view name = entry->d_name;
        if (name.size() != prefix.size() + TemporaryRandomLength || !name.starts_with(prefix) ||
            !std::ranges::all_of(name.substr(prefix.size()), [](char c) {
                return std::isalnum(static_cast<unsigned char>(c));
            })) {
            continue;
        }
        struct stat status {};
        if (::fstatat(::dirfd(entries), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(status.st_mode) && status.st_uid == self) {
            ::unlinkat(::dirfd(entries), entry->d_name, 0);
        }
    }
    ::closedir(entries);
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
    QByteArray temporary =
        target + QByteArray(TemporaryInfix.data(), static_cast<qsizetype>(TemporaryInfix.size())) +
        QByteArray(static_cast<qsizetype>(TemporaryRandomLength), 'X');
    Descriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (fd.get() < 0) {
        return QCoreApplication::translate("SettingsFile",
                                           "a new copy could not be made beside it: ") +
               SystemReason(errno);
    }
    auto fail = [&](const QString& what) {
        QString reason = what + SystemReason(errno);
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
    const QByteArray native = QFile::encodeName(target);
    // Nothing to change in a file that is not there: no folder, no lock.
    struct stat there {};
    if (::stat(native.constData(), &there) != 0) {
        if (!change({})) {
            return {};
        }
    } else if (QString refusal = RefusalToRead(there); !refusal.isEmpty()) {
        // Nor a lock beside what is no settings file (a link to a device
        // would put it among the devices).
        return QCoreApplication::translate("SettingsFile", "it could not be read: ") + refusal;
    }
    if (!QDir().mkpath(QFileInfo(target).absolutePath())) {
        return QCoreApplication::translate("SettingsFile", "its folder could not be made");
    }

    FileLock lock(lockPathFor(target));
    if (QString refused = lock.take(lockWait_); !refused.isEmpty()) {
        return refused;
    }
    RemoveStaleCopies(native);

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
            return SystemReason(errno);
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
