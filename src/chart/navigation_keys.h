// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

namespace wavelon {

// The virtual-key code of a Qt key (QKeyEvent::key()), so that the keyboard
// tables of the main window and of navigation read the same on every
// platform: the cursor block (33 to 40), letters and digits (their upper-case
// character codes) and the function keys F1 to F24 (0x70 on). Nothing for
// any other key.
std::optional<uint16_t> VirtualKeyOfQtKey(int qtKey);

} // namespace wavelon
