// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/utf8.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace wavelon {
namespace {

// The length of the well-formed character at `at` in `text`, or 0.
size_t CharacterLength(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[at + i]); };
    const uint8_t lead = byte(0);
    const size_t length = Utf8SequenceLength(lead);
    if (length <= 1) {
        return length;
    }
    // By length: the smallest code point that needs it, and the lead byte's payload bits.
    constexpr uint32_t Lowest[] = {0, 0, 0x80, 0x800, 0x10000};
    constexpr uint8_t LeadBits[] = {0, 0, 0x1F, 0x0F, 0x07};
    if (text.size() - at < length) {
        return 0;
    }
    uint32_t code = lead & LeadBits[length];
    for (size_t i = 1; i < length; ++i) {
        if (!IsUtf8Continuation(text[at + i])) {
            return 0;
        }
        code = (code << 6) | (byte(i) & 0x3F);
    }
    const bool overlong = code < Lowest[length];
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return overlong || surrogate || code > 0x10FFFF ? 0 : length;
}

// Where the first byte at or after `at` that is not part of a well-formed
// character stands, or the size. Plain ASCII, most of any text, is passed
// eight bytes at a time.
size_t FirstMalformed(std::string_view text, size_t at) {
    constexpr uint64_t HighBits = 0x8080808080808080u;
    while (at < text.size()) {
        if (text.size() - at >= sizeof(uint64_t)) {
            uint64_t eight = 0;
            std::memcpy(&eight, text.data() + at, sizeof eight);
            if ((eight & HighBits) == 0) {
                at += sizeof eight;
                continue;
            }
        }
        const size_t length = CharacterLength(text, at);
        if (length == 0) {
            return at;
        }
        at += length;
    }
    return text.size();
}

} // namespace

std::string ValidUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Runs of well-formed characters are copied whole.
    size_t runStart = 0;
    for (size_t bad = FirstMalformed(text, 0); bad < text.size();
         bad = FirstMalformed(text, runStart)) {
        out.append(text, runStart, bad - runStart);
        out += "\xEF\xBF\xBD";
        runStart = bad + 1;
    }
    out.append(text, runStart);
    return out;
}

bool IsValidUtf8(std::string_view text) {
    return FirstMalformed(text, 0) == text.size();
}

std::string_view TruncateUtf8(std::string_view text, int maxCharacters) {
    // A character has at least one byte.
    if (text.size() <= static_cast<size_t>(std::max(maxCharacters, 0))) {
        return text;
    }
    int characters = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // Continuation bytes belong to the character before them.
        if (!IsUtf8Continuation(text[i]) && ++characters > maxCharacters) {
            return text.substr(0, i);
        }
    }
    return text;
}

} // namespace wavelon
