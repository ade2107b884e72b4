// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/output_target.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>
#include <unistd.h>

namespace wavelon {

// Picks the path to write for a name the user gave. Anything that is not a link, a file not yet
// there included, passes through unchecked; a link yields its final file or a refusal.
OutputTarget ResolveOutputTarget(const QString& path) {
    if (!QFileInfo(path).isSymLink()) {
        return {path, {}};
    }
    const QString target = QFileInfo(path).canonicalFilePath();
    struct stat status {};
    if (target.isEmpty() || ::stat(QFile::encodeName(target).constData(), &status) != 0) {
        return {{},
                QCoreApplication::translate("OutputTarget",
                                            "it is a link to a file that does not exist")};
    }
    // The effective user counts, so even root is refused another user's file here.
    if (status.st_uid != ::geteuid()) {
        return {
            {},
            QCoreApplication::translate("OutputTarget", "it is a link to a file of another user")};
    }
    return {target, {}};
}

} // namespace wavelon
