// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

namespace wavelon {

// What becomes of a target that is there and is not a regular file.
enum class SpecialTarget {
    // Refused: opening a pipe blocks until someone reads it, and a device
    // has effects of its own. For the windows.
    Refuse,
    // A pipe or a character device is written into, as a shell's
    // redirection would. For the command line.
    WriteInto,
};

// Writes `bytes` as the file at `path`, whole or not at all: into a
// temporary file in the same folder, every write checked, flushed to disk,
// and only then renamed over the target, so a full disk, a failed write or a
// crash leaves the file that was there as it was and no partial copy beside
// it. A link is followed and stays a link; an existing file keeps its mode.
// A folder is always refused. Returns an empty text, or why the file was not
// written (to follow a colon).
QString WriteFileSafely(const QString& path, QByteArrayView bytes,
                        SpecialTarget special = SpecialTarget::Refuse);

} // namespace wavelon
