#pragma once

namespace wavelon {

// The kinds of file a chart can be exported to.
enum class ImageFormat { Png, Svg, Pdf };

} // namespace wavelon
