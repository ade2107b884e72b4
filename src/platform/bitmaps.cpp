// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/bitmaps.h"

#include "model/pixel_art_scale.h"

#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QLatin1String>
#include <algorithm>
#include <array>
#include <cmath>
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
constexpr std::array<BitmapPicture, 10> BitmapPictures{{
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
    // Faces for other scales, by name and scale.
    QHash<std::pair<QString, double>, QPixmap> scaledBitmaps;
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

QImage Scale2xOf(const QImage& picture) {
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    PixelGrid grid{source.width(), source.height(), {}};
    grid.pixels.reserve(static_cast<size_t>(grid.width) * grid.height);
    for (int y = 0; y < source.height(); ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(source.constScanLine(y));
        grid.pixels.insert(grid.pixels.end(), row, row + source.width());
    }
    const PixelGrid twice = Scale2x(grid);
    QImage out(twice.width, twice.height, QImage::Format_ARGB32);
    for (int y = 0; y < twice.height; ++y) {
        std::copy_n(twice.pixels.begin() + static_cast<qsizetype>(y) * twice.width, twice.width,
                    reinterpret_cast<uint32_t*>(out.scanLine(y)));
    }
    return out;
}

// The picture drawn at twice its size, then brought to the scale's own
// pixels: the 2x face exactly, others filtered from it, which keeps every
// stroke as wide as its neighbours.
QPixmap FaceAtScale(const QImage& picture, double devicePixelRatio) {
    QImage twice = Scale2xOf(picture);
    const QSize pixels(static_cast<int>(std::ceil(picture.width() * devicePixelRatio - 1e-9)),
                       static_cast<int>(std::ceil(picture.height() * devicePixelRatio - 1e-9)));
    if (pixels != twice.size()) {
        twice = twice.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    QPixmap face = QPixmap::fromImage(twice);
    face.setDevicePixelRatio(devicePixelRatio);
    return face;
}

} // namespace

QPixmap LoadBitmap(const QString& name, double devicePixelRatio) {
    if (devicePixelRatio > 0 && devicePixelRatio != 1) {
        QPixmap single = LoadBitmap(name);
        if (single.isNull()) {
            return single;
        }
        auto& scaled = Pictures().scaledBitmaps;
        const std::pair key(name, devicePixelRatio);
        if (const auto found = scaled.constFind(key); found != scaled.constEnd()) {
            return *found;
        }
        return *scaled.insert(key, FaceAtScale(single.toImage(), devicePixelRatio));
    }
    for (const BitmapPicture& picture : BitmapPictures) {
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
