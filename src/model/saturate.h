// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <concepts>
#include <limits>

namespace wavelon {

// `value` in the range of `To`, the nearest end of it where it lies outside:
// sizes and days computed in a wider type land back in their own.
template <std::integral To, std::integral From> constexpr To SaturatingCast(From value) {
    using Wide = std::common_type_t<From, To>;
    return static_cast<To>(std::clamp<Wide>(static_cast<Wide>(value),
                                            static_cast<Wide>(std::numeric_limits<To>::min()),
                                            static_cast<Wide>(std::numeric_limits<To>::max())));
}

} // namespace wavelon
