// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/navigation_keys.h"

#include <Qt>
#include <algorithm>
#include <array>

namespace wavelon {
namespace {

// Maps Qt key codes to virtual-key codes by three rules tried in turn. Letters and digits pass
// through unchanged, function keys keep their distance from F1, and the cursor block is looked up
// in a table. A key that none of the rules covers gives no value, so callers have to check the
// result.
struct KeyPair {
    int qtKey;
    uint16_t virtualKey;
};

constexpr std::array<KeyPair, 8> CursorKeys = {{
    {Qt::Key_PageUp, 33},
    {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35},
    {Qt::Key_Home, 36},
    {Qt::Key_Left, 37},
    {Qt::Key_Up, 38},
    {Qt::Key_Right, 39},
    {Qt::Key_Down, 40},
}};

constexpr uint16_t VirtualKeyF1 = 0x70;
constexpr int FunctionKeyCount = 24;

} // namespace

std::optional<uint16_t> VirtualKeyOfQtKey(int qtKey) {
    // Qt numbers letters and digits by their upper-case character, as the
    // virtual-key codes do.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) {
        return static_cast<uint16_t>(qtKey);
    }
    if (qtKey >= Qt::Key_F1 && qtKey < Qt::Key_F1 + FunctionKeyCount) {
        // F5 lies 4 past F1 and gives 0x74; F24, the last one accepted, gives 0x87.
        return static_cast<uint16_t>(VirtualKeyF1 + (qtKey - Qt::Key_F1));
    }
    const auto* found = std::find_if(CursorKeys.begin(), CursorKeys.end(),
                                     [qtKey](const KeyPair& pair) { return pair.qtKey == qtKey; });
    if (found == CursorKeys.end()) {
        return std::nullopt;
    }
    return found->virtualKey;
}

} // namespace wavelon
