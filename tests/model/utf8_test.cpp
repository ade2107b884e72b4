// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/utf8.h"

#include <gtest/gtest.h>

namespace wavelon {
namespace {

// Checks the UTF-8 helpers against tables of byte strings: cutting a text to a number of
// characters, replacing malformed bytes, and telling whether a text is valid. The repair and the
// validity check share one table, since a text is valid exactly when repairing it changes nothing.
// A last table tests validity alone at the limits of each sequence length.
TEST(Utf8, TruncateCountsCharactersNotBytes) {
    const struct {
        std::string_view text;
        int max;
        std::string_view cut;
    } cases[] = {
        {"abcdef", 3, "abc"},
        {"abc", 3, "abc"},
        {"", 3, ""},
        {"\xC3\xA9t\xC3\xA9", 2, "\xC3\xA9t"},           // été
        {"\xE6\x97\xA5\xE6\x9C\xAC", 1, "\xE6\x97\xA5"}, // 日本
        {"a\xF0\x9F\x98\x80z", 2, "a\xF0\x9F\x98\x80"},  // a😀z
    };
    // The limit counts characters while the result is compared in bytes: two characters of "été"
    // are three bytes. A text at or under the limit comes back whole.
    for (const auto& c : cases) {
        EXPECT_EQ(TruncateUtf8(c.text, c.max), c.cut) << c.text;
    }
}

TEST(Utf8, MalformedBytesBecomeReplacementCharacters) {
    const std::string_view replacement = "\xEF\xBF\xBD";
    // In these rows each malformed byte gives one replacement character of its own, so the
    // surrogate's three bytes yield three and the cut-off pair E6 97 yields two.
    const struct {
        std::string_view text;
        std::string expected;
    } cases[] = {
        {"plain", "plain"},
        {"\xC3\xA9", "\xC3\xA9"},
        {"a\xFFz", "a" + std::string(replacement) + "z"},
        {"\xC3", std::string(replacement)},                                // cut short
        {"\xC0\xAF", std::string(replacement) + std::string(replacement)}, // overlong
        {"\xED\xA0\x80", std::string(replacement) + std::string(replacement) +
                             std::string(replacement)}, // surrogate
        {"\xF4\x90\x80\x80", std::string(replacement) + std::string(replacement) +
                                 std::string(replacement) +
                                 std::string(replacement)}, // past U+10FFFF
        // Long plain runs around the characters, on and off eight-byte bounds.
        {"abcdefghijklmnop\xC3\xA9qrstuvwxyz", "abcdefghijklmnop\xC3\xA9qrstuvwxyz"},
        {"abcdefg\xE6\x97\xA5hijklmnop", "abcdefg\xE6\x97\xA5hijklmnop"},
        {"abcdefghijklmnopq\xFF", "abcdefghijklmnopq" + std::string(replacement)},
        {"abcdefg\xE6\x97", "abcdefg" + std::string(replacement) + std::string(replacement)},
        {"\x80"
         "abcdefghijklmnop\xC3",
         std::string(replacement) + "abcdefghijklmnop" + std::string(replacement)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ValidUtf8(c.text), c.expected);
        // Derives the second expectation from the first, so a row added to the table tests both
        // functions.
        EXPECT_EQ(IsValidUtf8(c.text), c.expected == c.text) << c.text;
    }
}

TEST(Utf8, EdgesOfEachSequenceLength) {
    // Overlong forms spell a value that fits a shorter sequence: C1 BF would be U+007F, E0 9F BF
    // U+07FF and F0 8F BF BF U+FFFF. The lead byte alone cannot settle this, so each is paired
    // with the next valid sequence, such as E0 A0 80. F5 as a lead is already past U+10FFFF.
    const struct {
        std::string_view text;
        bool valid;
    } cases[] = {
        {"\x7F", true},
        {"\xC1\xBF", false}, // overlong pair
        {"\xC2\x80", true},
        {"\xDF\xBF", true},
        {"\xE0\x9F\xBF", false}, // overlong triple
        {"\xE0\xA0\x80", true},
        {"\xEC\xBF\xBF", true},
        {"\xED\x9F\xBF", true}, // just below the surrogates
        {"\xED\xBF\xBF", false},
        {"\xEE\x80\x80", true},
        {"\xEF\xBF\xBF", true},
        {"\xF0\x8F\xBF\xBF", false}, // overlong quadruple
        {"\xF0\x90\x80\x80", true},
        {"\xF3\xBF\xBF\xBF", true},
        {"\xF4\x8F\xBF\xBF", true}, // U+10FFFF
        {"\xF5\x80\x80\x80", false},
        {"\xE1\x80\x41", false}, // a third byte that does not continue
        {"\xF1\x80\x80\xC0", false},
        {"\xF1\x80\x80", false}, // cut short
    };
    for (const auto& c : cases) {
        // PrintToString escapes the bytes, which keeps malformed text readable in a failure
        // message.
        EXPECT_EQ(IsValidUtf8(c.text), c.valid) << testing::PrintToString(c.text);
    }
}

} // namespace
} // namespace wavelon
