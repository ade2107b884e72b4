// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>
#include <algorithm>
#include <optional>
#include <vector>

namespace wavelon {

namespace {

// Keeps the application's translators and the locale they serve in step, and answers lookups of
// texts and number formats from them. InstallTranslations() first removes the earlier set, then
// loads the program's texts and, only if that worked, Qt's. The two function-local statics here
// hold this state; an empty locale stands for English, which the number functions fall back on.
// The pointers are guarded because the application object owns the translators and may delete them
// first.
std::vector<QPointer<QTranslator>>& Installed() {
    static std::vector<QPointer<QTranslator>> translators;
    return translators;
}

// The locale whose translation of ours is installed.
std::optional<QLocale>& Translated() {
    static std::optional<QLocale> locale;
    return locale;
}

// Tries the folders in order and stops at the first that has a fitting file. The translator is
// released to its parent only once installed; when nothing loads, the unique_ptr frees it.
bool Install(const QLocale& locale, const QString& name, const QStringList& folders) {
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    for (const QString& folder : folders) {
        // Qt joins name, "_" and a language of the locale and tries shorter forms too: for
        // Austrian German, wavelon_de_AT before wavelon_de.
        if (translator->load(locale, name, QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(translator.get());
            Installed().emplace_back(translator.release());
            return true;
        }
    }
    return false;
}

} // namespace

// For /opt/app/bin/wavelon the first folder is /opt/app/bin/translations.
QStringList TranslationFolders(const QString& executablePath) {
    const QString folder = QFileInfo(executablePath).absolutePath();
    QStringList folders{folder + QStringLiteral("/translations")};
#ifdef WAVELON_TRANSLATIONS_FROM_BINDIR
    folders.append(QDir::cleanPath(folder + QLatin1Char('/') +
                                   QStringLiteral(WAVELON_TRANSLATIONS_FROM_BINDIR)));
#endif
    return folders;
}

InstalledTranslations InstallTranslations(const QLocale& locale, const QString& executablePath) {
    RemoveTranslations();
    InstalledTranslations found;
    // Qt's texts only beside a translation of ours, so that a language we do
    // not speak shows no mixture of English and Qt's words.
    found.program = Install(locale, QStringLiteral("wavelon"), TranslationFolders(executablePath));
    if (found.program) {
        // This is the locale asked for, not the one of the file found, so de_AT keeps its own
        // number and date forms with a plain de translation.
        Translated() = locale;
        found.qt = Install(locale, QStringLiteral("qtbase"),
                           {QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
    }
    return found;
}

QLocale::Language TranslatedLanguage() {
    const std::optional<QLocale>& locale = Translated();
    return locale ? locale->language() : QLocale::English;
}

void RemoveTranslations() {
    for (const QPointer<QTranslator>& translator : Installed()) {
        if (translator) {
            QCoreApplication::removeTranslator(translator);
            // Deleted here rather than left to the application, so that switching languages
            // repeatedly does not pile up translators.
            delete translator.data();
        }
    }
    Installed().clear();
    Translated().reset();
}

QLocale NumberLocale() {
    // English writes its numbers as the program always has, whatever the
    // country: with a point and without grouping.
    QLocale locale = Translated().value_or(QLocale::c());
    // German then writes 1234.5 as "1234,5", not "1.234,5".
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

char DecimalPoint() {
    const QString point = NumberLocale().decimalPoint();
    // A separator such as the Arabic U+066B does not fit one ASCII char, so it gives '.'.
    return point.size() == 1 && point.front().unicode() < 0x80 ? point.front().toLatin1() : '.';
}

QString TranslatedText(const char* context, std::string_view english) {
    // The copy adds the closing zero that a string_view need not have and translate() relies on.
    return QCoreApplication::translate(context, std::string(english).c_str());
}

std::string TranslatedCoreText(const char* context, const char* english) {
    return QCoreApplication::translate(context, english).toStdString();
}

std::optional<QLocale> TranslationLocale() {
    return Translated();
}

} // namespace wavelon
