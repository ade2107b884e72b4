// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/text_lookup.h"

#include <QLocale>
#include <QString>
#include <string>
#include <string_view>

namespace wavelon {

// The language the files for people (CSV, iCalendar) are written in.
struct ExportLanguage {
    TextLookup lookup = EnglishText;
    std::string error; // why the language asked for is refused; empty when it is not
};

// Installs the translation for `asked` ("de", "fr_FR"), or without it for
// the locale's language. English, the C and POSIX locales and a locale the
// program has no translation for write English; a language asked for that
// has none is refused, naming those there are.
ExportLanguage InstallExportLanguage(std::string_view asked, const QLocale& locale,
                                     const QString& executablePath);

} // namespace wavelon
