// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace wavelon {

// `text` (UTF-8) as a JSON string, quotes included.
std::string JsonString(std::string_view text);

} // namespace wavelon
