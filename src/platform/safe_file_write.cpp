// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/safe_file_write.h"

#include "platform/output_target.h"
#include "platform/system_reason.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace wavelon {
namespace {

bool IsStream(mode_t mode) {
    return S_ISFIFO(mode) || S_ISCHR(mode);
}

// A pipe or a device cannot be replaced, only written into.
QString WriteInto(const QString& path, QByteArrayView bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return file.errorString();
    }
    if (file.write(bytes.data(), bytes.size()) != bytes.size()) {
        return file.errorString();
    }
    file.close();
    return file.error() == QFileDevice::NoError ? QString() : file.errorString();
}

} // namespace

QString WriteFileSafely(const QString& path, QByteArrayView bytes, SpecialTarget special) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) == 0 && !S_ISREG(status.st_mode)) {
        if (S_ISDIR(status.st_mode)) {
            return QCoreApplication::translate("SafeFileWrite", "it is a folder");
        }
        if (special == SpecialTarget::WriteInto && IsStream(status.st_mode)) {
            return WriteInto(path, bytes);
        }
        return QCoreApplication::translate(
            "SafeFileWrite", "it is not a regular file but a pipe, a device or a socket");
    }

    // A link someone planted in a shared folder is not followed to another
    // user's file.
    const OutputTarget target = ResolveOutputTarget(path);
    if (target.path.isEmpty()) {
        return target.refusal;
    }
    QSaveFile file(target.path);
    // No fallback to writing the target itself where no temporary file can
    // be made beside it: that is what could leave it half-written.
    file.setDirectWriteFallback(false);
    // Unbuffered, so that each write reports its own failure: a buffered
    // write's failure while committing goes unseen, and the empty temporary
    // file would be renamed into place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return file.errorString();
    }
    // A failed save is cancelled by the QSaveFile going without a commit,
    // which removes the temporary file.
    if (file.write(bytes.data(), bytes.size()) != bytes.size()) {
        return file.errorString();
    }
    // On disk before the rename, which commit() does not check.
    if (::fdatasync(file.handle()) != 0) {
        return SystemReason(errno);
    }
    if (!file.commit()) {
        return file.errorString();
    }
    return {};
}

} // namespace wavelon
