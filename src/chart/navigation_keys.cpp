// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/navigation_keys.h"

#include <Qt>
#include <algorithm>
#include <array>

namespace wavelon {
namespace {

// Translates Qt key codes into scroll codes through a fixed table searched from the front. Left
// and Right step by a line, Up and Down by a page, and the Page keys by a year.
struct QtNavigationKey {
    int qtKey;
    ScrollCode code;
};

constexpr std::array<QtNavigationKey, 8> QtNavigationKeys = {{
    {Qt::Key_PageUp, ScrollCode::YearBack},
    {Qt::Key_PageDown, ScrollCode::YearForward},
    {Qt::Key_End, ScrollCode::Bottom},
    {Qt::Key_Home, ScrollCode::Top},
    {Qt::Key_Left, ScrollCode::LineUp},
    {Qt::Key_Up, ScrollCode::PageUp},
    {Qt::Key_Right, ScrollCode::LineDown},
    {Qt::Key_Down, ScrollCode::PageDown},
}};

} // namespace

std::optional<ScrollCode> ScrollCodeOfQtKey(int qtKey) {
    const auto* found =
        std::find_if(QtNavigationKeys.begin(), QtNavigationKeys.end(),
                     [qtKey](const QtNavigationKey& key) { return key.qtKey == qtKey; });
    // A key missing from the table gives an empty result, which callers must check before using
    // the code.
    if (found == QtNavigationKeys.end()) {
        return std::nullopt;
    }
    return found->code;
}

} // namespace wavelon
