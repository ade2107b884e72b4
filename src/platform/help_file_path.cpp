// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/help_file_path.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <array>

namespace wavelon {

// Works out paths to help files by editing the executable's path as text, then tests candidates on
// disk. The file beside the executable is tried before the installed one. The lookup by language
// tries both places for a translation before falling back to the plain lookup, so an installed
// translation wins over an English file beside the executable.
QString HelpFilePathFor(const QString& executablePath) {
    const qsizetype nameStart = executablePath.lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype lastDot = executablePath.lastIndexOf(QLatin1Char('.'));
    // In "/opt/a.b/run" the name starts at 9 and the last dot is at 6, so nothing is cut.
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
    QString beside = HelpFilePathFor(executablePath);
    if (QFileInfo(beside).isFile()) {
        return beside;
    }
    const QString installed = InstalledHelpFileFor(executablePath);
    return !installed.isEmpty() && QFileInfo(installed).isFile() ? installed : beside;
}

namespace {

// The languages the guide is written in besides English.
constexpr std::array<QLocale::Language, 1> GuideLanguages{QLocale::German};

// Drops the last four characters unchecked, so `helpFile` must end in ".hlp": "run.hlp" becomes
// "run_de.hlp" for German.
QString InLanguage(const QString& helpFile, QLocale::Language language) {
    return helpFile.left(helpFile.size() - 4) + QLatin1Char('_') +
           QLocale::languageToCode(language) + QStringLiteral(".hlp");
}

} // namespace

QString LocateHelpFile(const QString& executablePath, QLocale::Language language) {
    const bool written = std::ranges::find(GuideLanguages, language) != GuideLanguages.end();
    if (written) {
        for (const QString& english :
             {HelpFilePathFor(executablePath), InstalledHelpFileFor(executablePath)}) {
            // An empty path would become the relative "_de.hlp", looked up in the working
            // directory.
            if (!english.isEmpty() && QFileInfo(InLanguage(english, language)).isFile()) {
                return InLanguage(english, language);
            }
        }
    }
    return LocateHelpFile(executablePath);
}

QString ProgramHelpFilePath() {
    // Needs the application object to exist already.
    return LocateHelpFile(QCoreApplication::applicationFilePath());
}

} // namespace wavelon
