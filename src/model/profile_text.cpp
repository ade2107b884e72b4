// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/profile_text.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

namespace wavelon {
namespace {

constexpr std::string_view Blanks = " \t";

// A plain loop rather than find_first_not_of, which tests each character
// against the whole set: every line of a file passes here.
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trimmed(std::string_view text) {
    size_t first = 0;
    size_t end = text.size();
    while (first < end && IsBlank(text[first])) {
        ++first;
    }
    while (end > first && IsBlank(text[end - 1])) {
        --end;
    }
    return text.substr(first, end - first);
}

// The index of the first CR or LF at or after `from`, or the size. Searched
// with memchr, since every byte of a file passes here.
size_t NextLineBreak(std::string_view text, size_t from) {
    const char* begin = text.data() + from;
    const size_t length = text.size() - from;
    const void* lf = length ? std::memchr(begin, '\n', length) : nullptr;
    const size_t untilLf = lf ? static_cast<size_t>(static_cast<const char*>(lf) - begin) : length;
    const void* cr = untilLf ? std::memchr(begin, '\r', untilLf) : nullptr;
    const size_t found = cr ? static_cast<size_t>(static_cast<const char*>(cr) - begin) : untilLf;
    return from + found;
}

// How often `c` stands in `text`, counted with memchr, which passes plain
// bytes far quicker than a loop of our own.
size_t CountOf(std::string_view text, char c) {
    size_t count = 0;
    const char* at = text.data();
    const char* const end = at + text.size();
    while (at != end) {
        const void* found = std::memchr(at, c, static_cast<size_t>(end - at));
        if (!found) {
            break;
        }
        ++count;
        at = static_cast<const char*>(found) + 1;
    }
    return count;
}

// A table rather than two comparisons: every key name looked up or read
// passes here character by character.
constexpr std::array<char, 256> LowerAsciiTable = [] {
    std::array<char, 256> table{};
    for (int c = 0; c < 256; ++c) {
        table[c] = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return table;
}();

char LowerAscii(char c) {
    return LowerAsciiTable[static_cast<unsigned char>(c)];
}

// FNV-1a of the name without regard to ASCII case.
uint32_t NameHash(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash = (hash ^ static_cast<unsigned char>(LowerAscii(c))) * 16777619u;
    }
    return hash;
}

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return LowerAscii(x) == LowerAscii(y);
           });
}

// The section named by a header line, or nothing when the line is not one.
std::optional<std::string_view> HeaderName(std::string_view line) {
    const auto text = Trimmed(line);
    if (text.empty() || text.front() != '[') {
        return std::nullopt;
    }
    auto name = text.substr(1);
    name = name.substr(0, name.find(']'));
    return Trimmed(name);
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

bool IsLineBreakOrNul(char c) {
    return c == '\r' || c == '\n' || c == '\0';
}

// Whether `line` is the line that setting `key` to `value` writes, compared
// where it stands rather than built apart first.
bool IsLineOf(std::string_view line, std::string_view key, std::string_view value) {
    if (line.size() != key.size() + 1 + value.size() || !line.starts_with(key) ||
        line[key.size()] != '=') {
        return false;
    }
    const std::string_view written = line.substr(key.size() + 1);
    for (size_t i = 0; i < value.size(); ++i) {
        if (written[i] != (IsLineBreakOrNul(value[i]) ? ' ' : value[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

ProfileText::ProfileText(std::string_view bytes, std::string section)
    : section_(std::move(section)) {
    text_.assign(bytes);
    parse();
}

ProfileText ProfileText::owning(std::string bytes, std::string section) {
    ProfileText text;
    text.section_ = std::move(section);
    text.text_ = std::move(bytes);
    text.parse();
    return text;
}

void ProfileText::parse() {
    constexpr std::string_view Bom = "\xEF\xBB\xBF";
    if (std::string_view(text_).starts_with(Bom)) {
        byteOrderMark_ = true;
        text_.erase(0, Bom.size());
    }
    const std::string_view bytes = text_;
    const auto firstBreak = NextLineBreak(bytes, 0);
    if (bytes.substr(firstBreak, 2) == "\r\n") {
        lineEnd_ = "\r\n";
    }

    // Room for every line at once (a CR LF counts twice): growing the list
    // copies every line read so far.
    lines_.reserve(CountOf(bytes, '\n') + CountOf(bytes, '\r') + 1);
    keys_.reserve(CountOf(bytes, '=')); // each key has one
    bool inSection = false;
    size_t start = 0;
    while (start < bytes.size()) {
        const auto end = NextLineBreak(bytes, start);
        Line line = makeLine(start, end - start, inSection);
        if (line.isHeader) {
            inSection = line.inSection = SameName(*HeaderName(textOf(line)), section_);
        }
        if (line.inSection && line.isKey) {
            keys_.push_back({line.keyHash, lines_.size()});
        }
        lines_.push_back(line);
        start = end + 1;
        if (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n') {
            ++start;
        }
    }
    std::ranges::sort(keys_);
}

ProfileText::Line ProfileText::makeLine(size_t start, size_t length, bool inSection) const {
    Line line{start, length, inSection};
    // Trimmed once: a header starts with '[', a comment with ';', and any
    // other line with a '=' in it is a key and its value, each trimmed.
    const std::string_view text = Trimmed(textOf(line));
    if (text.empty() || text.front() == ';') {
        return line;
    }
    if (text.front() == '[') {
        line.isHeader = true;
        return line;
    }
    if (const auto equals = text.find('='); equals != std::string_view::npos) {
        const std::string_view key = Trimmed(text.substr(0, equals));
        const std::string_view value = Trimmed(text.substr(equals + 1));
        const char* lineStart = text_.data() + start;
        line.isKey = true;
        line.keyStart = static_cast<size_t>(key.data() - lineStart);
        line.keyLength = key.size();
        line.keyHash = NameHash(key);
        line.valueStart = static_cast<size_t>(value.data() - lineStart);
        line.valueLength = value.size();
    }
    return line;
}

ProfileText::Line ProfileText::appendLine(std::string_view text, bool inSection) {
    const size_t start = text_.size();
    text_ += text;
    return makeLine(start, text.size(), inSection);
}

ProfileText::Line ProfileText::appendKeyLine(std::string_view key, std::string_view value) {
    const size_t start = text_.size();
    text_ += key;
    text_ += '=';
    const size_t valueStart = text_.size();
    text_ += value;
    std::replace_if(text_.begin() + static_cast<std::ptrdiff_t>(valueStart), text_.end(),
                    IsLineBreakOrNul, ' ');
    return makeLine(start, text_.size() - start, true);
}

std::optional<size_t> ProfileText::findKey(std::string_view key) const {
    const uint32_t hash = NameHash(key);
    for (auto it = std::ranges::lower_bound(keys_, KeyLine{hash, 0});
         it != keys_.end() && it->hash == hash; ++it) {
        const Line& line = lines_[it->line];
        if (SameName(textOf(line).substr(line.keyStart, line.keyLength), key)) {
            return it->line;
        }
    }
    return std::nullopt;
}

std::vector<size_t> ProfileText::linesOfKey(std::string_view key) const {
    const uint32_t hash = NameHash(key);
    std::vector<size_t> found;
    for (auto it = std::ranges::lower_bound(keys_, KeyLine{hash, 0});
         it != keys_.end() && it->hash == hash; ++it) {
        const Line& line = lines_[it->line];
        if (SameName(textOf(line).substr(line.keyStart, line.keyLength), key)) {
            found.push_back(it->line);
        }
    }
    return found;
}

void ProfileText::eraseLines(const std::vector<size_t>& sorted) {
    if (sorted.empty()) {
        return;
    }
    constexpr size_t Gone = std::numeric_limits<size_t>::max();
    // Where each line goes; the order of what stays is kept, so keys_ stays
    // sorted without sorting it again.
    std::vector<size_t> moved(lines_.size());
    size_t kept = 0;
    auto next = sorted.begin();
    for (size_t at = 0; at < lines_.size(); ++at) {
        if (next != sorted.end() && *next == at) {
            moved[at] = Gone;
            ++next;
            continue;
        }
        moved[at] = kept;
        lines_[kept++] = lines_[at];
    }
    lines_.resize(kept);
    std::erase_if(keys_, [&](KeyLine& key) {
        key.line = moved[key.line];
        return key.line == Gone;
    });
}

void ProfileText::insertLine(size_t at, const Line& line) {
    // A line added at the end, as most are, moves none.
    if (at < lines_.size()) {
        for (KeyLine& key : keys_) {
            key.line += key.line >= at ? 1 : 0;
        }
    }
    if (line.inSection && line.isKey) {
        const KeyLine entry{line.keyHash, at};
        keys_.insert(std::ranges::lower_bound(keys_, entry), entry);
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), line);
}

std::optional<std::string_view> ProfileText::value(std::string_view key) const {
    if (const auto line = findKey(key)) {
        const Line& found = lines_[*line];
        return textOf(found).substr(found.valueStart, found.valueLength);
    }
    return std::nullopt;
}

std::string ProfileText::readString(std::string_view key, std::string_view fallback) const {
    return std::string(value(key).value_or(fallback));
}

int32_t ProfileText::readInt(std::string_view key, int32_t fallback) const {
    const auto text = value(key);
    if (!text || text->empty()) {
        return fallback;
    }
    return Clamped32(ReadLeadingNumber(*text).value);
}

bool ProfileText::set(std::string_view key, std::optional<std::string_view> value) {
    std::vector<size_t> copies = linesOfKey(key);
    const std::optional<size_t> first =
        copies.empty() ? std::nullopt : std::optional<size_t>(copies.front());

    // Later copies of the key go, so that the file says one thing. Lines
    // before the first stay where they are.
    const bool changed = copies.size() > 1;
    if (changed) {
        copies.erase(copies.begin());
        eraseLines(copies);
    }

    if (!value) {
        if (first) {
            eraseLines({*first});
            return true;
        }
        return changed;
    }

    if (first) {
        if (IsLineOf(textOf(lines_[*first]), key, *value)) {
            return changed;
        }
        // The same key in other letters has the same hash: keys_ holds.
        lines_[*first] = appendKeyLine(key, *value);
        return true;
    }

    // A new key goes after the last key of the first section of ours, or into
    // a new section at the end of the file.
    auto header =
        std::find_if(lines_.begin(), lines_.end(), [](const Line& l) { return l.inSection; });
    if (header == lines_.end()) {
        insertLine(lines_.size(), appendLine("[" + section_ + "]", true));
        insertLine(lines_.size(), appendKeyLine(key, *value));
        return true;
    }
    auto insertAt = header + 1;
    for (auto it = header + 1; it != lines_.end() && it->inSection && !it->isHeader; ++it) {
        if (it->isKey) {
            insertAt = it + 1;
        }
    }
    const auto at = static_cast<size_t>(insertAt - lines_.begin());
    insertLine(at, appendKeyLine(key, *value));
    return true;
}

std::string ProfileText::bytes() const {
    size_t size = 3;
    for (const auto& line : lines_) {
        size += line.length + lineEnd_.size();
    }
    std::string out;
    out.reserve(size);
    if (byteOrderMark_) {
        out = "\xEF\xBB\xBF";
    }
    for (const auto& line : lines_) {
        out += textOf(line);
        out += lineEnd_;
    }
    return out;
}

std::string SanitisedValue(std::string_view value) {
    std::string out(value);
    std::replace_if(out.begin(), out.end(), IsLineBreakOrNul, ' ');
    return out;
}

std::optional<int32_t> ParseDecimal32(std::string_view text) {
    const auto number = ReadLeadingNumber(text);
    if (!number.hasDigits || !Trimmed(text.substr(number.end)).empty()) {
        return std::nullopt;
    }
    if (number.value != Clamped32(number.value)) {
        return std::nullopt;
    }
    return static_cast<int32_t>(number.value);
}

} // namespace wavelon
