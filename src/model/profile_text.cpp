#include "model/profile_text.h"

#include <algorithm>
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

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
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

struct KeyValue {
    std::string_view key;
    std::string_view value;
};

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
    if (bytes.starts_with(Bom)) {
        byteOrderMark_ = true;
        bytes.remove_prefix(Bom.size());
    }
    const auto firstBreak = NextLineBreak(bytes, 0);
    if (bytes.substr(firstBreak, 2) == "\r\n") {
        lineEnd_ = "\r\n";
    }

    text_.assign(bytes);
    lines_.reserve(bytes.size() / 24 + 1); // a guess from typical lines, to grow seldom
    bool inSection = false;
    size_t start = 0;
    while (start < bytes.size()) {
        const auto end = NextLineBreak(bytes, start);
        Line line = makeLine(start, end - start, inSection);
        if (line.isHeader) {
            inSection = line.inSection = SameName(*HeaderName(textOf(line)), section_);
        }
        lines_.push_back(line);
        start = end + 1;
        if (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n') {
            ++start;
        }
    }
}

ProfileText::Line ProfileText::makeLine(size_t start, size_t length, bool inSection) const {
    Line line{start, length, inSection};
    const std::string_view text = textOf(line);
    line.isHeader = HeaderName(text).has_value();
    if (const auto kv = SplitKeyValue(text)) {
        line.isKey = true;
        line.keyStart = static_cast<size_t>(kv->key.data() - text.data());
        line.keyLength = kv->key.size();
        line.keyHash = NameHash(kv->key);
    }
    return line;
}

ProfileText::Line ProfileText::appendLine(std::string_view text, bool inSection) {
    const size_t start = text_.size();
    text_ += text;
    return makeLine(start, text.size(), inSection);
}

std::optional<size_t> ProfileText::findKey(std::string_view key, size_t from) const {
    const uint32_t hash = NameHash(key);
    for (size_t i = from; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        if (line.keyHash == hash && line.inSection && line.isKey &&
            SameName(textOf(line).substr(line.keyStart, line.keyLength), key)) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::string_view> ProfileText::value(std::string_view key) const {
    if (const auto line = findKey(key, 0)) {
        return SplitKeyValue(textOf(lines_[*line]))->value;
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
    const auto first = findKey(key, 0);
    bool changed = false;

    // Later copies of the key go, so that the file says one thing.
    if (first) {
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

    std::string text;
    text.reserve(key.size() + 1 + value->size());
    text += key;
    text += '=';
    text += *value;
    std::replace_if(
        text.begin() + static_cast<std::ptrdiff_t>(key.size() + 1), text.end(),
        [](char c) { return c == '\r' || c == '\n' || c == '\0'; }, ' ');
    if (first) {
        if (textOf(lines_[*first]) == text) {
            return changed;
        }
        lines_[*first] = appendLine(text, true);
        return true;
    }

    // A new key goes after the last key of the first section of ours, or into
    // a new section at the end of the file.
    auto header =
        std::find_if(lines_.begin(), lines_.end(), [](const Line& l) { return l.inSection; });
    if (header == lines_.end()) {
        lines_.push_back(appendLine("[" + section_ + "]", true));
        lines_.push_back(appendLine(text, true));
        return true;
    }
    auto insertAt = header + 1;
    for (auto it = header + 1; it != lines_.end() && it->inSection && !it->isHeader; ++it) {
        if (it->isKey) {
            insertAt = it + 1;
        }
    }
    const auto at = insertAt - lines_.begin();
    const Line line = appendLine(text, true);
    lines_.insert(lines_.begin() + at, line);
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
    std::replace_if(
        out.begin(), out.end(), [](char c) { return c == '\r' || c == '\n' || c == '\0'; }, ' ');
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
