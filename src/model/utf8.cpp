#include "model/utf8.h"

#include <cstdint>

namespace wavelon {
namespace {

// The length of the well-formed character at the start of `text`, or 0.
size_t CharacterLength(std::string_view text) {
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
    const uint8_t lead = byte(0);
    if (lead < 0x80) {
        return 1;
    }
    size_t length = 0;
    uint32_t lowest = 0;
    uint32_t code = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, lowest = 0x80, code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, lowest = 0x800, code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, lowest = 0x10000, code = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() < length) {
        return 0;
    }
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return 0;
        }
        code = (code << 6) | (byte(i) & 0x3F);
    }
    const bool overlong = code < lowest;
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return overlong || surrogate || code > 0x10FFFF ? 0 : length;
}

} // namespace

std::string ValidUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Runs of well-formed characters are copied whole.
    size_t runStart = 0;
    size_t at = 0;
    while (at < text.size()) {
        const size_t length = CharacterLength(text.substr(at));
        if (length == 0) {
            out += text.substr(runStart, at - runStart);
            out += "\xEF\xBF\xBD";
            runStart = ++at;
        } else {
            at += length;
        }
    }
    out += text.substr(runStart);
    return out;
}

std::string_view TruncateUtf8(std::string_view text, int maxCharacters) {
    int characters = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // Continuation bytes (10xxxxxx) belong to the character before them.
        const bool startsCharacter = (static_cast<uint8_t>(text[i]) & 0xC0) != 0x80;
        if (startsCharacter && ++characters > maxCharacters) {
            return text.substr(0, i);
        }
    }
    return text;
}

} // namespace wavelon
