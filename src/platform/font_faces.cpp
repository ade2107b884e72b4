// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/font_faces.h"

#include <QFontDatabase>
#include <algorithm>
#include <array>

namespace wavelon {

// Picks an installed font face by name, comparing without regard to case and with any bracketed
// foundry cut off. SansSerifFace does this once, on its first call, and keeps the answer, even an
// empty one, so the application object must exist by then.
QString WithoutFoundry(const QString& family) {
    const qsizetype bracket = family.indexOf(QStringLiteral(" ["));
    return bracket < 0 ? family : family.left(bracket);
}

QString FirstInstalledFace(std::span<const std::u16string_view> wanted,
                           const QStringList& installed) {
    for (const std::u16string_view face : wanted) {
        QString name = QString::fromUtf16(face.data(), static_cast<qsizetype>(face.size()));
        const bool found = std::ranges::any_of(installed, [&name](const QString& family) {
            return WithoutFoundry(family).compare(name, Qt::CaseInsensitive) == 0;
        });
        if (found) {
            // Returns the wanted spelling, not the database's: an installed "dejavu sans [x]"
            // gives "DejaVu Sans".
            return name;
        }
    }
    return QString();
}

QString SansSerifFace() {
    // Fonts are not installed while the program runs.
    static const QString face =
        FirstInstalledFace(ShippedSansSerifFaces, QFontDatabase::families());
    return face;
}

} // namespace wavelon
