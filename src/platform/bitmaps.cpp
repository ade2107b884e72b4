// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/bitmaps.h"

#include <QCoreApplication>
#include <QHash>
#include <QImageReader>
#include <QLatin1String>
#include <array>
#include <utility>

namespace wavelon {
namespace {

struct BitmapFile {
    const char* name;
    const char* path;
};

// Resource names and the files compiled into the program.
constexpr std::array<BitmapFile, 10> kBitmapFiles{{
    {"PEOPLEUP", ":/bitmaps/people_up.xpm"},
    {"PEOPLEDOWN", ":/bitmaps/people_down.xpm"},
    {"VIEWUP", ":/bitmaps/view_up.xpm"},
    {"VIEWDOWN", ":/bitmaps/view_down.xpm"},
    {"INTERPUP", ":/bitmaps/interp_up.xpm"},
    {"INTERPDOWN", ":/bitmaps/interp_down.xpm"},
    {"PRINTUP", ":/bitmaps/print_up.xpm"},
    {"PRINTDOWN", ":/bitmaps/print_down.xpm"},
    {"HELPUP", ":/bitmaps/help_up.xpm"},
    {"HELPDOWN", ":/bitmaps/help_down.xpm"},
}};

constexpr const char* kIconFile = ":/bitmaps/icon1.xpm";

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

// Decoded by the built-in reader named by the file's format: left to find
// the reader itself, Qt first loads every image plugin installed to ask each
// whether it reads the file.
QPixmap DecodeXpm(const char* path) {
    QImageReader reader(QLatin1String(path), QByteArrayLiteral("xpm"));
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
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
    for (const BitmapFile& file : kBitmapFiles) {
        if (name == QLatin1String(file.name)) {
            QHash<QString, QPixmap>& bitmaps = Pictures().bitmaps;
            if (const auto found = bitmaps.constFind(name); found != bitmaps.constEnd()) {
                return *found;
            }
            return *bitmaps.insert(name, DecodeXpm(file.path));
        }
    }
    return {};
}

QIcon ProgramIcon() {
    QIcon& icon = Pictures().icon;
    if (icon.isNull()) {
        icon = QIcon(DecodeXpm(kIconFile));
    }
    return icon;
}

} // namespace wavelon
