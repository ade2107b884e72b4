// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace wavelon {

// Whether the primary screen shows only black and white or shades of grey.
bool DisplayIsMonochrome();

} // namespace wavelon
