#pragma once

#include <QString>

namespace wavelon {

// The help file that lies beside an executable under its name: the file
// name's extension becomes ".hlp", or ".hlp" is appended when the file name
// has none. Dots in folder names and a file name's leading dot (a hidden file)
// do not start an extension.
QString HelpFilePathFor(const QString& executablePath);

// The help file of the running program.
QString ProgramHelpFilePath();

} // namespace wavelon
