#include "platform/bitmaps.h"

#include <QLatin1String>
#include <array>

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

} // namespace

QPixmap LoadBitmap(const QString& name) {
    for (const BitmapFile& file : kBitmapFiles) {
        if (name == QLatin1String(file.name)) {
            return QPixmap(QLatin1String(file.path));
        }
    }
    return {};
}

QIcon ProgramIcon() {
    return QIcon(QPixmap(QLatin1String(kIconFile)));
}

} // namespace wavelon
