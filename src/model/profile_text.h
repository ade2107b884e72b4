// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wavelon {

// The text of an initialisation file: "[Section]" headers and "key=value"
// lines. It reads keys the way Windows profile files are read and changes one
// key at a time, keeping every other line (other sections, comments, lines it
// does not understand) exactly as it was.
//
// Reading rules: a UTF-8 byte-order mark is skipped; lines end at LF, CR LF
// or a lone CR; section and key names compare without regard to ASCII case;
// blanks around names and values are ignored; lines starting with ';' are
// comments. When a key appears more than once, its first appearance counts.
class ProfileText {
public:
    ProfileText() = default;
    explicit ProfileText(std::string_view bytes, std::string section);
    // The same, keeping `bytes` as its text instead of a copy.
    static ProfileText owning(std::string bytes, std::string section);

    // The value of `key` in the section, or nothing when the key is missing.
    std::optional<std::string_view> value(std::string_view key) const;

    // As GetPrivateProfileString: the value, or `fallback` when the key is
    // missing.
    std::string readString(std::string_view key, std::string_view fallback) const;

    // As GetPrivateProfileInt: a missing or empty value gives `fallback`;
    // otherwise leading blanks, a sign and the digits that follow are read
    // (none gives 0), and a number out of range is held at the nearest end.
    int32_t readInt(std::string_view key, int32_t fallback) const;

    // Sets `key` to `value` (CR, LF and NUL in it become blanks, so a value can
    // never start a line of its own) or, with no value, removes the key.
    // Returns whether the text changed.
    bool set(std::string_view key, std::optional<std::string_view> value);

    std::string bytes() const;

private:
    // What a line is, worked out once, since every key looked up passes
    // every line. Its text is a piece of text_, so that a file's lines cost
    // one allocation rather than one each.
    struct Line {
        size_t start = 0;
        size_t length = 0;
        bool inSection = false; // below a header of our section, or that header
        bool isHeader = false;
        bool isKey = false; // a "key=value" line; its key is [keyStart, + keyLength) of it
        // Beside the flags rather than last, where it would pad the line out
        // by another eight bytes: lists of lines are copied whole.
        uint32_t keyHash = 0; // of the key without regard to case, to pass most lines quickly
        size_t keyStart = 0;
        size_t keyLength = 0;
        size_t valueStart = 0; // and its value [valueStart, + valueLength)
        size_t valueLength = 0;
    };
    // Reads the lines of text_, which holds the file's bytes.
    void parse();
    std::string_view textOf(const Line& line) const {
        return std::string_view(text_).substr(line.start, line.length);
    }
    // A line of `length` bytes at `start` in text_.
    Line makeLine(size_t start, size_t length, bool inSection) const;
    // A new line whose text is appended to text_.
    Line appendLine(std::string_view text, bool inSection);
    // A new line "key=value", CR, LF and NUL in the value made blanks,
    // written straight behind text_.
    Line appendKeyLine(std::string_view key, std::string_view value);
    std::optional<size_t> findKey(std::string_view key) const;
    // Every line of our section that holds `key`, in the file's order.
    std::vector<size_t> linesOfKey(std::string_view key) const;
    // Takes out the lines at `sorted` (ascending) in one pass however many
    // they are, keeping keys_ in step: a file may repeat a key a million times.
    void eraseLines(const std::vector<size_t>& sorted);
    // Keeps keys_ in step when a line is put in at `at`.
    void insertLine(size_t at, const Line& line);

    // The key lines of our section by their key's hash, then by position, so
    // that a lookup passes only the lines that may hold its key.
    struct KeyLine {
        uint32_t hash = 0;
        size_t line = 0;
        auto operator<=>(const KeyLine&) const = default;
    };

    // The file's own bytes, then the texts of lines set since.
    std::string text_;
    std::string section_;
    std::vector<Line> lines_;
    std::vector<KeyLine> keys_;
    bool byteOrderMark_ = false;
    std::string lineEnd_ = "\n";
};

// Replaces CR, LF and NUL with blanks.
std::string SanitisedValue(std::string_view value);

// A whole signed decimal number with optional blanks around it; nothing when
// the text is not one or does not fit 32 bits.
std::optional<int32_t> ParseDecimal32(std::string_view text);

} // namespace wavelon
