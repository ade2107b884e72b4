// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/bitmaps.h"

#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QLatin1String>
#include <array>
#include <utility>

namespace wavelon {
namespace {

// The pictures are XPM files, which are C source: compiled in, they are
// decoded from memory by the same reader, with no file or image plugin to
// look up.
#include "bitmaps/help_down.xpm"
#include "bitmaps/help_up.xpm"
#include "bitmaps/icon1.xpm"
#include "bitmaps/interp_down.xpm"
#include "bitmaps/interp_up.xpm"
#include "bitmaps/people_down.xpm"
#include "bitmaps/people_up.xpm"
#include "bitmaps/print_down.xpm"
#include "bitmaps/print_up.xpm"
#include "bitmaps/view_down.xpm"
#include "bitmaps/view_up.xpm"

struct BitmapPicture {
    const char* name;
    const char* const* xpm;
};

// Resource names and their pictures.
constexpr std::array<BitmapPicture, 10> kBitmapPictures{{
    {"PEOPLEUP", peopleup},
    {"PEOPLEDOWN", peopledown},
    {"VIEWUP", viewup},
    {"VIEWDOWN", viewdown},
    {"INTERPUP", interpup},
    {"INTERPDOWN", interpdown},
    {"PRINTUP", printup},
    {"PRINTDOWN", printdown},
    {"HELPUP", helpup},
    {"HELPDOWN", helpdown},
}};

// Pictures are decoded once for the run; they must go while the
// application still exists.
struct DecodedPictures {
    QHash<QString, QPixmap> bitmaps;
    QIcon icon;
};

DecodedPictures* Decoded = nullptr;

void DropDecodedPictures() {
    delete std::exchange(Decoded, nullptr);
}

QPixmap DecodeXpm(const char* const* xpm) {
    return QPixmap::fromImage(QImage(xpm));
}

DecodedPictures& Pictures() {
    if (Decoded == nullptr) {
        Decoded = new DecodedPictures;
        qAddPostRoutine(DropDecodedPictures);
    }
    return *Decoded;
}

} // namespace

QPixmap LoadBitmap(const QString& name) {
    for (const BitmapPicture& picture : kBitmapPictures) {
        if (name == QLatin1String(picture.name)) {
            QHash<QString, QPixmap>& bitmaps = Pictures().bitmaps;
            if (const auto found = bitmaps.constFind(name); found != bitmaps.constEnd()) {
                return *found;
            }
            return *bitmaps.insert(name, DecodeXpm(picture.xpm));
        }
    }
    return {};
}

QIcon ProgramIcon() {
    QIcon& icon = Pictures().icon;
    if (icon.isNull()) {
        icon = QIcon(DecodeXpm(icon1));
    }
    return icon;
}

} // namespace wavelon
