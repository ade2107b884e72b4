// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/json_text.h"

#include <array>
#include <cstdio>

namespace wavelon {

// Puts quotes around the text and escapes quotes, backslashes and control characters; all other
// bytes, UTF-8 sequences included, pass through unchanged.
std::string JsonString(std::string_view text) {
    std::string json = "\"";
    for (const char c : text) {
        switch (c) {
        case '"':
            json += "\\\"";
            break;
        case '\\':
            json += "\\\\";
            break;
        case '\n':
            json += "\\n";
            break;
        case '\r':
            json += "\\r";
            break;
        case '\t':
            json += "\\t";
            break;
        default:
            // Where char is signed, bytes from 0x80 up are negative; without the cast they would
            // be escaped as control characters.
            if (static_cast<unsigned char>(c) < 0x20) {
                std::array<char, 8> escape{};
                std::snprintf(escape.data(), escape.size(), "\\u%04x", unsigned(c));
                json += escape.data();
            } else {
                json += c;
            }
        }
    }
    return json + "\"";
}

} // namespace wavelon
