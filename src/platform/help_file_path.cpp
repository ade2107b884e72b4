// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/help_file_path.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace wavelon {

// Derives help file paths from an executable's path. Only LocateHelpFile checks the disk; the two
// functions it calls just build strings, so either may name a file that does not exist.
// ProgramHelpFilePath supplies the running program's path.
QString HelpFilePathFor(const QString& executablePath) {
    const qsizetype nameStart = executablePath.lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype lastDot = executablePath.lastIndexOf(QLatin1Char('.'));
    // In "/opt/a.b/wavelon" the name starts at 9 and the last dot is at 6, so nothing is cut off.
    // A missing dot gives -1, which fails too.
    const bool hasExtension = lastDot > nameStart;
    const QString stem = hasExtension ? executablePath.left(lastDot) : executablePath;
    return stem + QStringLiteral(".hlp");
}

QString InstalledHelpFileFor(const QString& executablePath) {
#ifdef WAVELON_HELP_FROM_BINDIR
    const QString folder = QFileInfo(executablePath).absolutePath();
    return QDir::cleanPath(folder + QLatin1Char('/') + QStringLiteral(WAVELON_HELP_FROM_BINDIR));
#else
    Q_UNUSED(executablePath);
    return {};
#endif
}

QString LocateHelpFile(const QString& executablePath) {
    const QString beside = HelpFilePathFor(executablePath);
    if (QFileInfo(beside).isFile()) {
        return beside;
    }
    const QString installed = InstalledHelpFileFor(executablePath);
    return !installed.isEmpty() && QFileInfo(installed).isFile() ? installed : beside;
}

QString ProgramHelpFilePath() {
    return LocateHelpFile(QCoreApplication::applicationFilePath());
}

} // namespace wavelon
