#pragma once

#include <string>
#include <string_view>

namespace wavelon {

// `text` with every byte that is not part of a well-formed UTF-8 character
// replaced by U+FFFD, so that text from an edited file can be shown and
// counted safely.
std::string ValidUtf8(std::string_view text);

// Whether every byte of `text` is part of a well-formed UTF-8 character, that
// is whether ValidUtf8 would give it back unchanged.
bool IsValidUtf8(std::string_view text);

// `text` cut to at most `maxCharacters` characters (code points), never
// inside one.
std::string_view TruncateUtf8(std::string_view text, int maxCharacters);

} // namespace wavelon
