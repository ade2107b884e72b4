// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace wavelon {

// The kinds of file a chart can be exported to.
enum class ImageFormat { Png, Svg, Pdf };

} // namespace wavelon
