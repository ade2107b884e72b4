// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/text_wrap.h"

#include "model/utf8.h"

#include <algorithm>

namespace wavelon {

namespace {

bool EndsLine(char c) {
    return c == '\r' || c == '\n';
}

bool IsBreak(char c) {
    return c == ' ' || EndsLine(c);
}

// The start of the UTF-8 character after the one at `at`.
size_t NextCharacter(std::string_view text, size_t at) {
    ++at;
    while (at < text.size() && IsUtf8Continuation(text[at])) {
        ++at;
    }
    return at;
}

// Where the line from `start` breaks: at the last blank, line end or the end
// of the text up to which it still fits; npos when not even its first word
// fits. Widths are summed from the pieces between blanks, which repeat and
// cost little to measure; near the room's edge, where kerning and rounding
// could tip the balance, the line is measured whole.
size_t FindBreak(std::string_view text, size_t start, int32_t room, int32_t tolerance,
                 bool firstLine, const TextMeasure& measure) {
    size_t found = std::string_view::npos;
    int32_t width = 0; // up to `found`
    size_t previous = start;
    for (size_t at = start;; ++at) {
        const bool atEnd = at >= text.size();
        if (!atEnd && !IsBreak(text[at])) {
            continue;
        }
        int32_t estimate = width + measure(firstLine, text.substr(previous, at - previous));
        if (estimate > room - tolerance && estimate <= room + tolerance) {
            estimate = measure(firstLine, text.substr(start, at - start));
        }
        if (estimate > room) {
            return found;
        }
        found = at;
        width = estimate;
        previous = at;
        if (atEnd || EndsLine(text[at])) {
            return found;
        }
    }
}

// A word wider than the room: as many of its characters as fit, and at
// least one so that every line makes progress.
size_t CutWord(std::string_view text, size_t start, int32_t room, bool firstLine,
               const TextMeasure& measure) {
    size_t cut = NextCharacter(text, start);
    while (cut < text.size() && !IsBreak(text[cut])) {
        const size_t next = NextCharacter(text, cut);
        if (measure(firstLine, text.substr(start, next - start)) > room) {
            break;
        }
        cut = next;
    }
    return cut;
}

} // namespace

WrappedBlock WrapTextBlock(std::string_view text, const BlockFrame& frame,
                           const TextMeasure& measure) {
    WrappedBlock block;
    int32_t x = frame.left + frame.indent;
    int32_t y = frame.top;
    int32_t room = frame.right - frame.left - frame.indent - frame.rightReserve;
    // Far beyond what sums of rounded widths can stray from the whole.
    const int32_t tolerance = std::max(1, frame.lineHeight / 2);
    size_t start = 0;
    bool firstLine = true;
    while (true) {
        size_t end = FindBreak(text, start, room, tolerance, firstLine, measure);
        if (end == std::string_view::npos) {
            const bool atBreak = start >= text.size() || IsBreak(text[start]);
            end = atBreak ? start : CutWord(text, start, room, firstLine, measure);
        }
        block.lines.push_back(WrappedLine{start, end, x, y});
        if (firstLine) {
            x += frame.rightReserve;
            room -= frame.rightReserve;
            y += frame.lineHeight / 4;
            firstLine = false;
        } else {
            y += frame.lineHeight;
        }
        if (end >= text.size()) {
            break;
        }
        start = end;
        if (IsBreak(text[start])) {
            // The blank or line end the line broke at, with the line feed of a
            // "\r\n" pair.
            const char separator = text[start++];
            if (separator != '\n' && start < text.size() && text[start] == '\n') {
                ++start;
            }
        }
    }
    block.height = y - frame.top;
    return block;
}

} // namespace wavelon
