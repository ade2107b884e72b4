// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/profile_file.h"
#include "model/profile_storage.h"

#include <QString>
#include <chrono>
#include <string>

namespace wavelon {

// A settings file on disk, read and replaced with care:
// - only a regular file of at most MaxProfileFileSize bytes is read, and
//   reading never blocks on a device or a pipe;
// - each update holds a lock file beside the file, so that two running copies
//   of the program take turns and neither undoes the other's change; the
//   system lets go of the lock of a copy that crashed, and a lock path that is
//   not a regular file (a folder, a pipe, a link) fails the update at once;
// - the new bytes go to a temporary file beside the file, flushed to disk and
//   renamed over it, so a crash or a full disk leaves the old file or the
//   new one, never a mixture; a temporary file left by a copy killed in the
//   middle is removed by the next update;
// - a link is followed to a file of the user's own, which is replaced in its
//   own folder with its owner and mode kept; a dangling link, a file of
//   someone else's, a read-only file and one that cannot be read are left
//   alone.
class LockedFileStorage final : public ProfileStorage {
public:
    static constexpr std::chrono::milliseconds DefaultLockWait{3000};

    explicit LockedFileStorage(QString path, std::chrono::milliseconds lockWait = DefaultLockWait);

    std::string name() const override { return path_.toStdString(); }
    Contents read() const override;
    std::string update(const Change& change) override;

    // The lock file that guards updates of the file at `target` (a link's
    // target, not the link).
    static QString lockPathFor(const QString& target);

private:
    QString replace(const Change& change);

    QString path_;
    std::chrono::milliseconds lockWait_;
};

// One section of the file at `path` on disk, created with its folder by the
// first update that changes something.
ProfileFile ProfileFileOnDisk(QString path, std::string section);

// ~/.config/Wavelon/Wavelon.ini or the platform's equivalent.
QString DefaultSettingsPath();

} // namespace wavelon
