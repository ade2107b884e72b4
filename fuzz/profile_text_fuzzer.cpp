// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as an initialisation file: every read agrees with the strict
// number reader, writing the text out and reading it again changes nothing,
// and setting or removing one key changes that key only.
#include "fuzz_support.h"
#include "model/profile_text.h"

#include <algorithm>
#include <array>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

using wavelon::ProfileText;
using wavelon::fuzz::Require;

constexpr char Section[] = "Wavelon";
// Only space and tab are trimmed, so a NUL or any other control character inside a line stays part
// of the name or value.
constexpr std::string_view Blanks = " \t";

// Keys the program itself writes, beside those the file holds.
constexpr std::array<std::string_view, 4> ProgramKeys = {"DaysInView", "Person0", "lmargin",
                                                         "NewKey"};

// Blank text has to return early: find_first_not_of gives npos there, and substr would throw on
// it. Otherwise, with " a b\t", first is 1 and the last kept character is at 3, so 3 - 1 + 1 = 3
// characters, "a b", are returned.
std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

// Folds ASCII letters only ('A' is 65, plus 32 gives 'a', 97), so bytes of UTF-8 text must match
// exactly and the locale plays no part. Names of different length are unequal.
bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        return lower(x) == lower(y);
    });
}

// CR and LF each end a line, so "a\r\nb" gives "a", "" and "b"; the extra empty line holds no '['
// or '=' and adds no name. The min turns npos into the size for the last line, after which start
// passes the size and the loop ends. The results are views into `bytes`.
std::vector<std::string_view> LinesOf(std::string_view bytes) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start <= bytes.size()) {
        const auto end = std::min(bytes.find_first_of("\r\n", start), bytes.size());
        lines.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Every name that stands before a '=' and every section name, in any
// section: the keys whose reads must survive a change to another key. Each
// once: a name read again reads the same, and a section is found whatever
// the case of its letters.
struct Names {
    std::vector<std::string> keys;
    std::vector<std::string> sections;
};

// An owned lower-case copy, because the hash set compares exactly; the folding must stay the same
// as in SameName.
std::string Lowered(std::string_view name) {
    std::string lowered(name);
    std::ranges::transform(lowered, lowered.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
    });
    return lowered;
}

Names NamesIn(std::string_view bytes) {
    Names names;
    // Views into `bytes`, compared exactly, so "Key" and "key" are both kept as separate spellings
    // to read.
    std::unordered_set<std::string_view> keysSeen;
    std::unordered_set<std::string> sectionsSeen;
    for (const std::string_view line : LinesOf(bytes)) {
        const auto text = Trimmed(line);
        if (text.starts_with('[')) {
            // For "[abc]" the bracket is found at 4, so 3 characters from position 1 are taken.
            // Without a ']' the count is npos - 1, which substr cuts to the rest of the line.
            const auto name = Trimmed(text.substr(1, text.find(']') - 1));
            // The section under test is left out, since the later change to it would break the
            // promise that the listed sections are untouched.
            if (!SameName(name, Section) && sectionsSeen.insert(Lowered(name)).second) {
                names.sections.emplace_back(name);
            }
        } else if (const auto equals = text.find('='); equals != std::string_view::npos) {
            const auto key = Trimmed(text.substr(0, equals));
            if (keysSeen.insert(key).second) {
                names.keys.emplace_back(key);
            }
        }
    }
    // Added without a check for duplicates: a key listed twice is merely read twice. It also means
    // the list is never empty.
    names.keys.insert(names.keys.end(), ProgramKeys.begin(), ProgramKeys.end());
    return names;
}

// Missing on both sides counts as the same read. An empty `except` matches only an empty key, so
// callers passing {} still compare every named key.
void RequireSameReads(const ProfileText& a, const ProfileText& b,
                      const std::vector<std::string>& keys, std::string_view except,
                      const char* promise) {
    for (const std::string& key : keys) {
        if (!SameName(key, except)) {
            Require(a.value(key) == b.value(key), promise);
        }
    }
}

// A key that is present but empty splits the two readers: readString must return the empty value,
// readInt its fallback. A value that ParseDecimal32 rejects is held to nothing here.
void CheckReads(const ProfileText& text, const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
        const auto value = text.value(key);
        Require(text.readString(key, "\x01") == (value ? std::string(*value) : "\x01"),
                "readString gives the value or the fallback");
        if (!value || value->empty()) {
            Require(text.readInt(key, -77) == -77, "a missing or empty integer gives its fallback");
        } else if (const auto number = wavelon::ParseDecimal32(*value)) {
            Require(text.readInt(key, -77) == *number, "readInt reads a plain number as it is");
        }
    }
}

// A key name as the program writes them: letters and digits.
std::string KeyToSet(FuzzedDataProvider& choices, const std::vector<std::string>& fileKeys) {
    // The range includes one value past the last key, which asks for a new name: with 4 keys, 0 to
    // 3 pick a key and 4 falls through to "Fresh0" to "Fresh255". A picked key that is not plain
    // falls through as well.
    const auto pick = choices.ConsumeIntegralInRange<size_t>(0, fileKeys.size());
    if (pick < fileKeys.size()) {
        const std::string& key = fileKeys[pick];
        const bool plain = !key.empty() && std::ranges::all_of(key, [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        });
        if (plain) {
            return key;
        }
    }
    return "Fresh" + std::to_string(choices.ConsumeIntegral<uint8_t>());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The choices come from the input's end, so a plain file makes a fine seed.
    FuzzedDataProvider choices(data, size);
    const auto valueStart = choices.ConsumeIntegral<uint16_t>();
    const auto valueLength = choices.ConsumeIntegral<uint8_t>();
    // 32 of 256 values remove, one in eight. An input of three bytes or fewer has nothing left at
    // this point and reads as 0, so it removes too.
    const bool removing = choices.ConsumeIntegral<uint8_t>() < 32;
    // Set aside now, before the remainder becomes the text, but decoded only once the number of
    // keys is known. ConsumeBytes takes them from the front of the input. Three are enough for a
    // two-byte index and the number of a fresh key.
    const auto keyBytes = std::min<size_t>(choices.remaining_bytes(), 3);
    const std::vector<uint8_t> keyChoice = choices.ConsumeBytes<uint8_t>(keyBytes);
    const std::string bytes = choices.ConsumeRemainingBytesAsString();

    const ProfileText text(bytes, Section);
    const Names names = NamesIn(bytes);
    CheckReads(text, names.keys);

    // The reference for all later comparisons. Nothing is required of it against `bytes`; only a
    // second writing has to match it.
    const std::string written = text.bytes();
    const ProfileText reread(written, Section);
    Require(reread.bytes() == written, "text written and read again is written the same");
    RequireSameReads(text, reread, names.keys, {}, "writing a text out keeps every read");

    FuzzedDataProvider keyChoices(keyChoice.data(), keyChoice.size());
    const std::string key = KeyToSet(keyChoices, names.keys);
    // The value is a piece of the file, so it may hold line breaks and NULs.
    const std::string_view rest =
        std::string_view(bytes).substr(std::min<size_t>(valueStart, bytes.size()));
    // With 100 bytes, a start of 90 and a length of 20 give the last 10; a start past the end was
    // clamped and gives an empty value.
    const std::string_view value = rest.substr(0, valueLength);

    ProfileText changed = text;
    const bool didChange =
        removing ? changed.set(key, std::nullopt) : changed.set(key, std::string(value));
    if (removing) {
        Require(!changed.value(key), "a removed key is gone");
    } else {
        // The raw value goes into set, so the expectation is cleaned and trimmed here. If only
        // blanks remain, the key must read back as present and empty, not as missing.
        const std::string expected(Trimmed(wavelon::SanitisedValue(value)));
        Require(changed.value(key) == expected, "a key reads back as it was set");
    }
    // Checked one way only: a set that reports a change is not required to alter the bytes.
    if (!didChange) {
        Require(changed.bytes() == written, "a set that changes nothing leaves the text alone");
    }
    RequireSameReads(text, changed, names.keys, key, "setting a key leaves the others alone");

    const std::string changedBytes = changed.bytes();
    const ProfileText changedReread(changedBytes, Section);
    RequireSameReads(changed, changedReread, names.keys, {}, "a changed text reads back the same");
    Require(changedReread.value(key) == changed.value(key), "the set key survives writing");
    // Both sides are written texts, so a difference can only come from the set itself and not from
    // the first writing.
    for (const std::string& section : names.sections) {
        RequireSameReads(ProfileText(written, section), ProfileText(changedBytes, section),
                         names.keys, {}, "other sections are untouched");
    }

    ProfileText again = changed;
    Require(!(removing ? again.set(key, std::nullopt) : again.set(key, std::string(value))),
            "setting the same again changes nothing");
    return 0;
}
