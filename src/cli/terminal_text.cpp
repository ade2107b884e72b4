// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/terminal_text.h"

#include <QString>
#include <QStringView>

namespace wavelon {

// Decodes UTF-8, folds line breaks to newlines and drops other control characters except tabs;
// CRLF pairs go first, or each would become two breaks.
std::string TerminalText(std::string_view text) {
    QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QChar(u'\r'), QChar(u'\n'));
    shown.removeIf([](QChar c) {
        return c.category() == QChar::Other_Control && c != QChar(u'\n') && c != QChar(u'\t');
    });
    return shown.toStdString();
}

} // namespace wavelon
