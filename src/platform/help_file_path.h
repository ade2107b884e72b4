// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

namespace wavelon {

// The help file that lies beside an executable under its name: the file
// name's extension becomes ".hlp", or ".hlp" is appended when the file name
// has none. Dots in folder names and a file name's leading dot (a hidden file)
// do not start an extension.
QString HelpFilePathFor(const QString& executablePath);

// The user guide among the data files installed with the program, found from
// the executable's folder so that an installed tree works under any prefix.
// Empty when the build installs no guide.
QString InstalledHelpFileFor(const QString& executablePath);

// The help file the program uses: the one beside its executable when that is
// a file, else the installed guide when that is one. When neither is, the one
// beside the executable, which the help viewer then reports missing.
QString LocateHelpFile(const QString& executablePath);

// The guide in the interface's `language`: the help file as LocateHelpFile
// finds it with "_" and the language's code ("de") before ".hlp", beside the
// executable or installed. English, a language without a guide of its own and
// a guide that is missing give the English guide.
QString LocateHelpFile(const QString& executablePath, QLocale::Language language);

// The help file of the running program.
QString ProgramHelpFilePath();

} // namespace wavelon
