// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/text_lookup.h"

#include <cstddef>

namespace wavelon {

// Supplies the English default lookup, and fills numbered placeholders in one pass from left to
// right, so that a %2 inside an inserted argument stays as text.
std::string EnglishText(const char* /*context*/, const char* english) {
    return english;
}

std::string FormatText(std::string_view format, std::initializer_list<std::string_view> args) {
    std::string text;
    text.reserve(format.size());
    for (size_t i = 0; i < format.size(); ++i) {
        const char next = i + 1 < format.size() ? format[i + 1] : '\0';
        // For a character below '0' this wraps to a huge number, so the digit range is tested
        // before it is used.
        const auto number = static_cast<size_t>(next - '0');
        if (format[i] == '%' && next >= '1' && next <= '9' && number <= args.size()) {
            text += *(args.begin() + static_cast<std::ptrdiff_t>(number - 1));
            ++i;
        } else {
            text += format[i];
        }
    }
    return text;
}

} // namespace wavelon
