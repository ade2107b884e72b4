// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/utf8.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace wavelon {
namespace {

// The length of the well-formed character at `at` in `text`, or 0. The lead
// byte gives the length and the range its second byte must fall in, which
// rules out overlong forms, surrogates and code points past U+10FFFF without
// decoding the code point.
size_t CharacterLength(std::string_view text, size_t at) {
    const auto lead = static_cast<uint8_t>(text[at]);
    if (lead < 0x80) {
        return 1;
    }
    size_t length = 0;
    uint8_t lowest = 0x80;
    uint8_t highest = 0xBF;
    if (lead < 0xC2) {
        return 0; // a continuation byte, or the lead of an overlong pair
    } else if (lead < 0xE0) {
        length = 2;
    } else if (lead < 0xF0) {
        length = 3;
        if (lead == 0xE0) {
            lowest = 0xA0; // below: overlong
        } else if (lead == 0xED) {
            highest = 0x9F; // above: surrogates
        }
    } else if (lead < 0xF5) {
        length = 4;
        if (lead == 0xF0) {
            lowest = 0x90; // below: overlong
        } else if (lead == 0xF4) {
            highest = 0x8F; // above: past U+10FFFF
        }
    } else {
        return 0;
    }
    if (text.size() - at < length) {
        return 0;
    }
    const auto second = static_cast<uint8_t>(text[at + 1]);
    if (second < lowest || second > highest) {
        return 0;
    }
    for (size_t i = 2; i < length; ++i) {
        if (!IsUtf8Continuation(text[at + i])) {
            return 0;
        }
    }
    return length;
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
