// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <cstddef>
#include <string>

namespace wavelon::test {

// A folder on a tmpfs of its own, a few pages large, for what a full disk
// does to a save. It is mounted in a mount namespace that only this thread
// (and the programs it starts) sees, so it never shows elsewhere and goes
// when the test ends, however it ends. Mounting needs root: without it,
// `unavailable()` says why and the test skips.
class SmallDisk {
public:
    explicit SmallDisk(size_t bytes = 64 * 1024);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    // Empty when the disk is mounted; else why not.
    const std::string& unavailable() const { return unavailable_; }
    QString file(const QString& name) const;
    // Takes the last free byte, so that any further write fails with ENOSPC.
    // False when the disk did not fill (it is not what it claims to be).
    bool fill() const;
    // The names in the folder, in order, but the filler's.
    QStringList names() const;

private:
    QTemporaryDir mountPoint_;
    std::string unavailable_;
    bool mounted_ = false;
};

} // namespace wavelon::test
