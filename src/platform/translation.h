// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/display_names.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <string_view>

namespace wavelon {

// The folders the program's translations are looked for in, in order: beside
// the executable (a build), then among the data files installed with it.
QStringList TranslationFolders(const QString& executablePath);

// What InstallTranslations found for a locale.
struct InstalledTranslations {
    bool program = false; // the program's own texts
    bool qt = false;      // the texts of Qt's standard buttons and dialogs
};

// Installs the translation of the program's texts for `locale`, and Qt's own
// where the system has it, in place of any installed before. English needs
// none: the program's texts are English.
InstalledTranslations InstallTranslations(const QLocale& locale, const QString& executablePath);

// The language of the installed translation; English when none is.
QLocale::Language TranslatedLanguage();

// Takes out what InstallTranslations installed: the texts are English again.
void RemoveTranslations();

// The locale numbers are written and read in for a person: the interface
// language's, or for English the program's own (a decimal point, no
// grouping). Files and the command line do not use it.
QLocale NumberLocale();

// NumberLocale's decimal point, or a point where it is not one character of
// ASCII.
char DecimalPoint();

// A text the core marks with WAVELON_TEXT, in the interface's language.
QString TranslatedText(const char* context, std::string_view english);

// The same as a TextLookup for the core.
std::string TranslatedCoreText(const char* context, const char* english);

// The locale of the installed translation of the program's texts; none for
// English.
std::optional<QLocale> TranslationLocale();

// The day, month and cycle names and the date forms in the interface's
// language (translated_display_names.cpp, as it needs Qt Gui). The widest day is the translated
// name widest in the chart's face; English keeps its own date forms, whatever the country.
DisplayNames TranslatedDisplayNames();

} // namespace wavelon
