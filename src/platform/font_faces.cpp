#include "platform/font_faces.h"

#include <QFontDatabase>
#include <algorithm>
#include <array>

namespace wavelon {

namespace {

// Names that stand for the one sans-serif face of the old printers and
// displays.
constexpr std::array<std::string_view, 3> HelveticaNames = {"Helvetica", "Arial", "Helv"};

bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return QChar::toLower(static_cast<char16_t>(x)) == QChar::toLower(static_cast<char16_t>(y));
    });
}

} // namespace

QString FirstInstalledFace(std::span<const std::u16string_view> wanted,
                           const QStringList& installed) {
    for (const std::u16string_view face : wanted) {
        const QString name = QString::fromUtf16(face.data(), static_cast<qsizetype>(face.size()));
        if (installed.contains(name, Qt::CaseInsensitive)) {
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

QString InstalledFace(std::string_view requested) {
    const bool helvetica = std::ranges::any_of(
        HelveticaNames, [requested](std::string_view name) { return SameName(name, requested); });
    if (helvetica && !SansSerifFace().isEmpty()) {
        return SansSerifFace();
    }
    return QString::fromUtf8(requested.data(), static_cast<qsizetype>(requested.size()));
}

} // namespace wavelon
