// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <string>

namespace wavelon::test {

// A folder that lives as long as the test, for settings and other files.
class TempFolder {
public:
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }

    // Writes `bytes` to the file `name` in the folder and returns its path.
    QString write(const QString& name, const std::string& bytes) const;
    // The whole content of `path`, or "<missing>" when there is no such file.
    static std::string read(const QString& path);

private:
    QTemporaryDir dir_;
};

} // namespace wavelon::test
