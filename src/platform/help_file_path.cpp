#include "platform/help_file_path.h"

#include <QCoreApplication>

namespace wavelon {

QString HelpFilePathFor(const QString& executablePath) {
    const qsizetype nameStart = executablePath.lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype lastDot = executablePath.lastIndexOf(QLatin1Char('.'));
    const bool hasExtension = lastDot > nameStart;
    const QString stem = hasExtension ? executablePath.left(lastDot) : executablePath;
    return stem + QStringLiteral(".hlp");
}

QString ProgramHelpFilePath() {
    return HelpFilePathFor(QCoreApplication::applicationFilePath());
}

} // namespace wavelon
