// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/temp_folder.h"

#include <QFile>

namespace wavelon::test {

// Moves whole byte strings between tests and files without text translation, so line endings and
// zero bytes survive; a file that cannot be opened for reading yields a marker text instead of an
// error.
QString TempFolder::write(const QString& name, const std::string& bytes) const {
    const QString path = file(name);
    QFile out(path);
    if (out.open(QIODevice::WriteOnly)) {
        out.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    return path;
}

std::string TempFolder::read(const QString& path) {
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        return "<missing>";
    }
    return in.readAll().toStdString();
}

} // namespace wavelon::test
