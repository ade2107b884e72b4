// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace wavelon {

// Whether `byte` continues a UTF-8 character rather than starting one.
constexpr bool IsUtf8Continuation(char byte) {
    return (static_cast<uint8_t>(byte) & 0xC0) == 0x80;
}

// How many bytes a UTF-8 character with this lead byte has; 0 when the byte
// cannot start one.
constexpr size_t Utf8SequenceLength(uint8_t lead) {
    if (lead < 0x80) {
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        return 2;
    }
    if ((lead & 0xF0) == 0xE0) {
        return 3;
    }
    if ((lead & 0xF8) == 0xF0) {
        return 4;
    }
    return 0;
}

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
