/*
 * Holds the text of an initialisation file as a list of lines and reads or changes the keys of one
 * section in it. The constructor splits the bytes and marks each line that belongs to the section;
 * lookups and edits then go through findKey, which skips unmarked lines. Lines are parsed afresh
 * whenever they are looked at, so comments, blank lines and other sections keep their text.
 * bytes() joins the lines again, with one kind of line ending throughout.
 */
#include "platform/profile_text.h"

#include <algorithm>
#include <limits>

namespace wavelon {
namespace {

constexpr std::string_view Blanks = " \t";

// The result is a view into `text`, so it lives no longer than the text does.
std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(Blanks);
    return text.substr(first, last - first + 1);
}

// Folds ASCII letters only, whatever the locale; other bytes must match exactly. The sizes are
// compared first because std::equal would otherwise read past the end of `b`.
bool SameName(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

// The section named by a header line, or nothing when the line is not one.
std::optional<std::string_view> HeaderName(std::string_view line) {
    const auto text = Trimmed(line);
    if (text.empty() || text.front() != '[') {
        return std::nullopt;
    }
    auto name = text.substr(1);
    // A missing ']' is accepted: find gives npos and the rest of the line is the name, so "[Print"
    // names Print.
    name = name.substr(0, name.find(']'));
    return Trimmed(name);
}

struct KeyValue {
    std::string_view key;
    std::string_view value;
};

// The first '=' divides the line: "a = b=c" gives key "a" and value "b=c".
std::optional<KeyValue> SplitKeyValue(std::string_view line) {
    const auto text = Trimmed(line);
    if (text.empty() || text.front() == ';' || text.front() == '[') {
        return std::nullopt;
    }
    const auto equals = text.find('=');
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    return KeyValue{Trimmed(text.substr(0, equals)), Trimmed(text.substr(equals + 1))};
}

// Optional blanks and sign, then digits. Saturates at the int64 range, which
// is wide enough for every caller to clamp further.
struct LeadingNumber {
    int64_t value = 0;
    bool hasDigits = false;
    size_t end = 0; // index after the last digit read
};

LeadingNumber ReadLeadingNumber(std::string_view text) {
    LeadingNumber number;
    size_t i = text.find_first_not_of(Blanks);
    if (i == std::string_view::npos) {
        return number;
    }
    bool negative = false;
    if (text[i] == '+' || text[i] == '-') {
        negative = text[i] == '-';
        ++i;
    }
    // Below this limit another digit cannot overflow: the largest result is 9223372036854775789,
    // under the int64 maximum. Further digits are skipped but still move `end`, and the value is
    // by then far outside the int32 range, so Clamped32 still gives the right bound.
    constexpr int64_t Limit = std::numeric_limits<int64_t>::max() / 10 - 1;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        number.hasDigits = true;
        if (number.value < Limit) {
            number.value = number.value * 10 + (text[i] - '0');
        }
    }
    number.end = i;
    if (negative) {
        number.value = -number.value;
    }
    return number;
}

int32_t Clamped32(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

} // namespace

ProfileText::ProfileText(std::string_view bytes, std::string section)
    : section_(std::move(section)) {
    constexpr std::string_view Bom = "\xEF\xBB\xBF";
    // Left in place, the mark would hide a header on the first line, since that line would not
    // begin with '['. bytes() puts it back.
    if (bytes.starts_with(Bom)) {
        byteOrderMark_ = true;
        bytes.remove_prefix(Bom.size());
    }
    const auto firstBreak = bytes.find_first_of("\r\n");
    if (firstBreak != std::string_view::npos && bytes.substr(firstBreak, 2) == "\r\n") {
        lineEnd_ = "\r\n";
    }

    bool inSection = false;
    size_t start = 0;
    while (start < bytes.size()) {
        auto end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            end = bytes.size();
        }
        const auto text = bytes.substr(start, end - start);
        // The flag is set before the line is stored, so a header counts as part of its own
        // section. Several sections of the same name are all marked.
        if (const auto header = HeaderName(text)) {
            inSection = SameName(*header, section_);
        }
        lines_.push_back({std::string(text), inSection});
        start = end + 1;
        // "\r\n" is one break: for "a\r\nb" `end` is 1 and `start` moves to 3. Otherwise an empty
        // line would appear between the two.
        if (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n') {
            ++start;
        }
    }
}

std::optional<size_t> ProfileText::findKey(std::string_view key, size_t from) const {
    for (size_t i = from; i < lines_.size(); ++i) {
        if (!lines_[i].inSection) {
            continue;
        }
        if (const auto kv = SplitKeyValue(lines_[i].text); kv && SameName(kv->key, key)) {
            return i;
        }
    }
    return std::nullopt;
}

// The view points into lines_, so it must not be used after set() has changed them.
std::optional<std::string_view> ProfileText::value(std::string_view key) const {
    if (const auto line = findKey(key, 0)) {
        return SplitKeyValue(lines_[*line].text)->value;
    }
    return std::nullopt;
}

// A key with an empty value gives the empty text, not the fallback.
std::string ProfileText::readString(std::string_view key, std::string_view fallback) const {
    return std::string(value(key).value_or(fallback));
}

// Here an empty value does give the fallback, but text without leading digits gives 0. "12px"
// reads as 12 and "99999999999" as 2147483647.
int32_t ProfileText::readInt(std::string_view key, int32_t fallback) const {
    const auto text = value(key);
    if (!text || text->empty()) {
        return fallback;
    }
    return Clamped32(ReadLeadingNumber(*text).value);
}

bool ProfileText::set(std::string_view key, std::optional<std::string_view> value) {
    const auto first = findKey(key, 0);
    bool changed = false;

    // Later copies of the key go, so that the file says one thing.
    if (first) {
        // After the erase the following line has moved to index *next, so the search resumes there
        // and not one further. `first` stays valid, as it lies before all erased lines.
        for (auto next = findKey(key, *first + 1); next; next = findKey(key, *next)) {
            lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*next));
            changed = true;
        }
    }

    if (!value) {
        if (first) {
            lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*first));
            changed = true;
        }
        return changed;
    }

    const std::string line = std::string(key) + "=" + SanitisedValue(*value);
    if (first) {
        // Whole lines are compared, so "Key = 1" rewritten as "Key=1" counts as a change.
        changed = changed || lines_[*first].text != line;
        lines_[*first].text = line;
        return changed;
    }

    // A new key goes after the last key of the first section of ours, or into
    // a new section at the end of the file.
    auto header =
        std::find_if(lines_.begin(), lines_.end(), [](const Line& l) { return l.inSection; });
    if (header == lines_.end()) {
        lines_.push_back({"[" + section_ + "]", true});
        lines_.push_back({line, true});
        return true;
    }
    auto insertAt = header + 1;
    // The header test also stops at a second section of the same name, whose lines are marked too.
    // Comments and blank lines after the last key stay below the new one; without keys it goes
    // right under the header.
    for (auto it = header + 1; it != lines_.end() && it->inSection && !HeaderName(it->text); ++it) {
        if (SplitKeyValue(it->text)) {
            insertAt = it + 1;
        }
    }
    lines_.insert(insertAt, {line, true});
    return true;
}

// The last line gets a line ending too, even if the text read had none there.
std::string ProfileText::bytes() const {
    std::string out = byteOrderMark_ ? "\xEF\xBB\xBF" : "";
    for (const auto& line : lines_) {
        out += line.text;
        out += lineEnd_;
    }
    return out;
}

// A line break in a value would start a new line in the file. Each byte is replaced singly, so
// "\r\n" becomes two spaces.
std::string SanitisedValue(std::string_view value) {
    std::string out(value);
    std::replace_if(
        out.begin(), out.end(), [](char c) { return c == '\r' || c == '\n' || c == '\0'; }, ' ');
    return out;
}

// Stricter than readInt: " 12 " is 12, but "12px" and a lone sign give nothing.
std::optional<int32_t> ParseDecimal32(std::string_view text) {
    const auto number = ReadLeadingNumber(text);
    if (!number.hasDigits || !Trimmed(text.substr(number.end)).empty()) {
        return std::nullopt;
    }
    // Clamping alters just what does not fit: 2147483648 becomes 2147483647, differs and is
    // refused.
    if (number.value != Clamped32(number.value)) {
        return std::nullopt;
    }
    return static_cast<int32_t>(number.value);
}

} // namespace wavelon
