// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/export_language.h"

#include "platform/translation.h"

#include <QDir>
#include <QRegularExpression>
#include <set>

namespace wavelon {
namespace {

// "en, de, es, fr": English, then each language a translation of ours is
// found for.
std::string KnownLanguages(const QString& executablePath) {
    static const QRegularExpression Name(QStringLiteral("^wavelon_(.+)\\.qm$"));
    // A set, so that a language found in several folders is named once and the codes come out
    // sorted.
    std::set<std::string> codes;
    for (const QString& folder : TranslationFolders(executablePath)) {
        for (const QString& file : QDir(folder).entryList({QStringLiteral("wavelon_*.qm")})) {
            codes.insert(Name.match(file).captured(1).toStdString());
        }
    }
    std::string known = "en";
    for (const std::string& code : codes) {
        known += ", " + code;
    }
    return known;
}

// QLocale reports the C and POSIX locales as the language C, which has to count as English here.
bool SpeaksEnglish(const QLocale& locale) {
    return locale.language() == QLocale::English || locale.language() == QLocale::C;
}

} // namespace

ExportLanguage InstallExportLanguage(std::string_view asked, const QLocale& locale,
                                     const QString& executablePath) {
    if (asked.empty()) {
        // The English test comes first, so no translation is installed for an English locale.
        // Failing to find one is no error here, since nobody asked for it.
        const bool translated =
            !SpeaksEnglish(locale) && InstallTranslations(locale, executablePath).program;
        return {translated ? TranslatedCoreText : EnglishText, ""};
    }
    // QLocale turns a name it does not recognise into the C locale, which is why C is refused
    // below but accepted from the system.
    const QLocale wanted(QString::fromUtf8(asked.data(), static_cast<qsizetype>(asked.size())));
    if (wanted.language() == QLocale::English) {
        // The defaults of ExportLanguage are English text and no error.
        return {};
    }
    if (wanted.language() != QLocale::C && InstallTranslations(wanted, executablePath).program) {
        return {TranslatedCoreText, ""};
    }
    return {EnglishText, "wavelon: --language: '" + std::string(asked) + "' is not one of " +
                             KnownLanguages(executablePath)};
}

} // namespace wavelon
