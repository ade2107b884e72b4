// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/markup_nesting.h"

#include <algorithm>
#include <array>
#include <vector>

namespace wavelon {
namespace {

// Measures nesting depth in one forward pass, without building a tree. MarkupNesting jumps from
// one "<" to the next, skips comments and declarations, and keeps a stack of the names of open
// elements; the greatest height of that stack is the result. TagEnd and RawTextEnd move the
// position past attributes and raw text, so that a "<" or ">" in there is not taken for markup.
// The three name tables decide which start tags never reach the stack or leave it as it is. The
// stack holds views into the text, so nothing is copied.
constexpr std::array<std::string_view, 14> EmptyElements = {
    "area",  "base", "br",   "col",   "embed",  "hr",    "img",
    "input", "link", "meta", "param", "source", "track", "wbr"};
// Their text is not markup: it runs to their end tag.
constexpr std::array<std::string_view, 4> RawTextElements = {"script", "style", "textarea",
                                                             "title"};
// Opened beside an unclosed one of their kind, they close it.
constexpr std::array<std::string_view, 8> SiblingClosedElements = {"p",  "li", "dt", "dd",
                                                                   "tr", "td", "th", "option"};

// ASCII only and independent of the locale.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return Lower(x) == Lower(y); });
}

template <size_t N>
bool IsOneOf(std::string_view name, const std::array<std::string_view, N>& set) {
    return std::ranges::any_of(set,
                               [name](std::string_view entry) { return SameName(name, entry); });
}

bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == ':' || c == '_';
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Where the tag whose attributes start at `at` ends, past its ">"; a ">"
// inside a quoted value does not end it. Sets `selfClosed` for "/>".
size_t TagEnd(std::string_view html, size_t at, bool& selfClosed) {
    char quote = 0;
    for (; at < html.size(); ++at) {
        const char c = html[at];
        // Inside quotes only the same kind of quote ends the value, so the other kind and ">" are
        // plain text there.
        if (quote != 0) {
            quote = c == quote ? '\0' : quote;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            selfClosed = at > 0 && html[at - 1] == '/';
            return at + 1;
        }
    }
    // A tag that is never closed takes the rest of the text.
    return html.size();
}

// Where the end tag of the raw text element `name` starts, from `at` on.
size_t RawTextEnd(std::string_view html, size_t at, std::string_view name) {
    for (size_t close = html.find("</", at); close != std::string_view::npos;
         close = html.find("</", close + 2)) {
        // Near the end of the text the piece is shorter than the name and so cannot match.
        if (SameName(html.substr(close + 2, name.size()), name)) {
            return close;
        }
    }
    return html.size();
}

} // namespace

size_t MarkupNesting(std::string_view html, size_t limit) {
    std::vector<std::string_view> open;
    size_t deepest = 0;
    size_t at = 0;
    // Each start tag adds at most one level, so with a limit of 2 a third nested div ends the loop
    // with 3, meaning "too deep", and the rest is not read.
    while (deepest <= limit) {
        at = html.find('<', at);
        if (at == std::string_view::npos || at + 1 >= html.size()) {
            break;
        }
        const char next = html[at + 1];
        // Tested before the other "<!" forms, because a comment may contain ">" and ends only at
        // "-->".
        if (html.substr(at, 4) == "<!--") {
            const size_t end = html.find("-->", at + 4);
            at = end == std::string_view::npos ? html.size() : end + 3;
            continue;
        }
        if (next == '!' || next == '?') {
            const size_t end = html.find('>', at);
            at = end == std::string_view::npos ? html.size() : end + 1;
            continue;
        }
        const bool closing = next == '/';
        const size_t nameStart = at + (closing ? 2 : 1);
        // Text such as "a < b" or "<3" opens nothing.
        if (nameStart >= html.size() || !IsLetter(html[nameStart])) {
            ++at; // a "<" in the text
            continue;
        }
        size_t nameEnd = nameStart;
        while (nameEnd < html.size() && IsNameChar(html[nameEnd])) {
            ++nameEnd;
        }
        const std::string_view name = html.substr(nameStart, nameEnd - nameStart);
        bool selfClosed = false;
        at = TagEnd(html, nameEnd, selfClosed);
        if (closing) {
            // Searched from the innermost element outwards. An end tag that matches nothing open
            // is ignored.
            const auto match = std::find_if(open.rbegin(), open.rend(), [name](std::string_view o) {
                return SameName(o, name);
            });
            if (match != open.rend()) {
                // std::next(match).base() is the forward iterator to the matched element itself,
                // so it goes along with everything inside it: with div, b and i open, "</b>"
                // leaves div.
                open.erase(std::next(match).base(), open.end());
            }
            continue;
        }
        if (selfClosed || IsOneOf(name, EmptyElements)) {
            continue;
        }
        if (IsOneOf(name, RawTextElements)) {
            // Stops at the end tag, which the next round reads; it closes nothing, as these
            // elements are never pushed.
            at = RawTextEnd(html, at, name);
            continue;
        }
        // Only the innermost open element counts, so an li in a ul inside another li still nests.
        if (!open.empty() && SameName(open.back(), name) && IsOneOf(name, SiblingClosedElements)) {
            continue; // replaces the one before it
        }
        open.push_back(name);
        deepest = std::max(deepest, open.size());
    }
    return std::min(deepest, limit + 1);
}

} // namespace wavelon
