#include "model/message_source.h"

#include "model/message_codec.h"
#include "model/message_index.h"
#include "model/utf8.h"

#include <array>
#include <map>
#include <utility>

namespace wavelon {
namespace {

constexpr std::string_view ParagraphBreak = "\r\n\r\n";
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

struct StateWord {
    CycleState state;
    std::string_view word;
};

constexpr std::array<StateWord, 3> StateWords = {{
    {CycleState::Positive, "positive"},
    {CycleState::Critical, "critical"},
    {CycleState::Negative, "negative"},
}};

std::string_view WordOf(CycleState state) {
    for (const StateWord& entry : StateWords) {
        if (entry.state == state) {
            return entry.word;
        }
    }
    return {};
}

std::optional<CycleState> StateNamed(std::string_view word) {
    for (const StateWord& entry : StateWords) {
        if (entry.word == word) {
            return entry.state;
        }
    }
    return std::nullopt;
}

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

std::string_view TrimEnd(std::string_view line) {
    const size_t end = line.find_last_not_of(" \t");
    return end == std::string_view::npos ? std::string_view{} : line.substr(0, end + 1);
}

std::string Join(const std::vector<std::string_view>& paragraphs) {
    std::string text;
    for (std::string_view paragraph : paragraphs) {
        if (!text.empty()) {
            text += ParagraphBreak;
        }
        text += paragraph;
    }
    return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    size_t at = 0;
    for (size_t found = text.find(from); found != std::string_view::npos;
         found = text.find(from, at)) {
        out.append(text.substr(at, found - at)).append(to);
        at = found + from.size();
    }
    out.append(text.substr(at));
    return out;
}

// Every combination of states, the Physical state changing slowest, as the
// source files are ordered.
std::vector<CycleStateSet> CombinationsInSourceOrder() {
    std::vector<CycleStateSet> all;
    for (int n = 0; n < 81; ++n) {
        CycleStateSet states{};
        int rest = n;
        for (int i = CycleCount - 1; i >= 0; --i) {
            states[i] = StateWords[rest % 3].state;
            rest /= 3;
        }
        all.push_back(states);
    }
    return all;
}

// Reads the sources entry by entry and lays the messages out as they come, so
// that every problem is found in one pass and in the order of the lines.
class MessageFileBuilder {
public:
    void add(const SourceFile& source);
    BuiltMessageFile finish();

private:
    struct Entry {
        CycleStateSet states{};
        int line = 0;
        std::vector<std::string_view> paragraphs;
    };

    void parseLine(std::string_view line, int number);
    void closeEntry();
    void problem(int line, std::string message) {
        problems_.push_back({file_, line, std::move(message)});
    }

    std::string file_;
    std::optional<Entry> entry_;
    bool inEntries_ = false;       // a heading, good or bad, has been seen in this file
    bool previousWasText_ = false; // the line before was a paragraph
    bool reportedStrayText_ = false;

    std::map<AttributeIndex, std::pair<std::string, int>> firstSeen_;
    MessageIndex index_;
    std::string messages_;
    bool reportedBeyondIndex_ = false;
    std::vector<SourceProblem> problems_;
};

void MessageFileBuilder::add(const SourceFile& source) {
    file_ = source.name;
    entry_.reset();
    inEntries_ = false;
    previousWasText_ = false;
    reportedStrayText_ = false;

    std::string_view rest = source.content;
    if (rest.starts_with(ByteOrderMark)) {
        rest.remove_prefix(ByteOrderMark.size());
    }
    int number = 0;
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        while (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        parseLine(line, ++number);
    }
    closeEntry();
}

void MessageFileBuilder::parseLine(std::string_view line, int number) {
    if (ValidUtf8(line) != line) {
        problem(number, "invalid UTF-8");
        // Keep the structure, so that the lines after it are not misread.
        if (line.starts_with('[')) {
            closeEntry();
            inEntries_ = true;
        }
        previousWasText_ = !line.starts_with('[');
        return;
    }
    if (line.starts_with('[')) {
        closeEntry();
        inEntries_ = true;
        previousWasText_ = false;
        if (const std::optional<CycleStateSet> states = ParseHeading(TrimEnd(line))) {
            entry_ = Entry{*states, number, {}};
        } else {
            problem(number, "malformed heading; expected [Physical S, Emotional S, Intellectual "
                            "S, Intuitional S] with each S positive, critical or negative");
        }
        return;
    }
    if (IsBlank(line)) {
        previousWasText_ = false;
        return;
    }
    if (line.starts_with('#')) {
        if (inEntries_) {
            problem(number, "comment inside an entry; comments go before the first heading");
        }
        return;
    }
    if (!inEntries_) {
        if (!reportedStrayText_) {
            problem(number, "text before the first heading");
            reportedStrayText_ = true;
        }
        return;
    }
    if (!entry_) {
        return; // the text of an entry whose heading was refused
    }
    if (previousWasText_) {
        problem(number, "paragraph continued on a second line; write each paragraph on one "
                        "line and separate paragraphs by a blank line");
        return;
    }
    entry_->paragraphs.push_back(line);
    previousWasText_ = true;
}

void MessageFileBuilder::closeEntry() {
    if (!entry_) {
        return;
    }
    const Entry entry = std::move(*entry_);
    entry_.reset();
    const std::string heading = HeadingOf(entry.states);
    const AttributeIndex k = AttributeIndexOf(entry.states);

    const auto [seen, isFirst] = firstSeen_.try_emplace(k, file_, entry.line);
    if (!isFirst) {
        problem(entry.line, "duplicate entry " + heading + ", first at " + seen->second.first +
                                ":" + std::to_string(seen->second.second));
        return;
    }
    if (entry.paragraphs.empty()) {
        problem(entry.line, "entry " + heading + " has no text");
        return;
    }
    std::string text = Join(entry.paragraphs);
    if (text.size() > MaxMessageLength) {
        problem(entry.line, "the text of " + heading + " is " + std::to_string(text.size()) +
                                " bytes; at most " + std::to_string(MaxMessageLength) +
                                " fit the window and the printed page");
    }
    const size_t offset = IndexBlockSize + messages_.size();
    if (offset > LastMessageStart) {
        if (!reportedBeyondIndex_) {
            problem(entry.line, "the message of " + heading + " would start at offset " +
                                    std::to_string(offset) + ", beyond " +
                                    std::to_string(LastMessageStart) +
                                    ", the last the index can hold; shorten the texts");
            reportedBeyondIndex_ = true;
        }
        return;
    }
    const auto start = static_cast<uint16_t>(offset);
    ScrambleMessage(text, start);
    index_[k] = {start, static_cast<uint16_t>(std::min<size_t>(text.size(), 0xFFFF))};
    messages_ += text;
}

BuiltMessageFile MessageFileBuilder::finish() {
    for (const CycleStateSet& states : CombinationsInSourceOrder()) {
        if (!firstSeen_.contains(AttributeIndexOf(states))) {
            problems_.push_back({"", 0, "missing entry " + HeadingOf(states)});
        }
    }
    BuiltMessageFile built;
    built.problems = std::move(problems_);
    if (built.problems.empty()) {
        IndexBlock block = EncodeIndex(index_);
        ScrambleIndexBlock(block);
        built.bytes.assign(block.begin(), block.end());
        built.bytes += messages_;
    }
    return built;
}

} // namespace

std::string DescribeProblem(const SourceProblem& problem) {
    if (problem.file.empty()) {
        return problem.message;
    }
    if (problem.line == 0) {
        return problem.file + ": " + problem.message;
    }
    return problem.file + ":" + std::to_string(problem.line) + ": " + problem.message;
}

std::string HeadingOf(const CycleStateSet& states) {
    std::string heading = "[";
    for (int i = 0; i < CycleCount; ++i) {
        if (i > 0) {
            heading += ", ";
        }
        heading += CycleNames[i];
        heading += ' ';
        heading += WordOf(states[i]);
    }
    return heading + "]";
}

std::optional<CycleStateSet> ParseHeading(std::string_view line) {
    if (!line.starts_with('[') || !line.ends_with(']')) {
        return std::nullopt;
    }
    std::string_view rest = line.substr(1, line.size() - 2);
    CycleStateSet states{};
    for (int i = 0; i < CycleCount; ++i) {
        if (i > 0) {
            if (!rest.starts_with(", ")) {
                return std::nullopt;
            }
            rest.remove_prefix(2);
        }
        if (!rest.starts_with(CycleNames[i]) || rest.substr(CycleNames[i].size(), 1) != " ") {
            return std::nullopt;
        }
        rest.remove_prefix(CycleNames[i].size() + 1);
        const std::string_view word = rest.substr(0, rest.find(','));
        const std::optional<CycleState> state = StateNamed(word);
        if (!state) {
            return std::nullopt;
        }
        states[i] = *state;
        rest.remove_prefix(word.size());
    }
    if (!rest.empty()) {
        return std::nullopt;
    }
    return states;
}

std::optional<CycleStateSet> StatesOfIndex(AttributeIndex index) {
    CycleStateSet states{};
    for (int i = 0; i < CycleCount; ++i) {
        const int field = (index >> (2 * i)) & 3;
        if (field == 3) {
            return std::nullopt;
        }
        states[i] = static_cast<CycleState>(field);
    }
    return states;
}

BuiltMessageFile BuildMessageFile(std::span<const SourceFile> sources) {
    MessageFileBuilder builder;
    for (const SourceFile& source : sources) {
        builder.add(source);
    }
    return builder.finish();
}

MessageListing ListMessageFile(std::string_view bytes) {
    MessageListing listing;
    if (bytes.size() < IndexBlockSize) {
        listing.problems.push_back("too short for a message file: " + std::to_string(bytes.size()) +
                                   " bytes, and the index alone takes " +
                                   std::to_string(IndexBlockSize));
        return listing;
    }
    IndexBlock block{};
    std::copy_n(bytes.begin(), block.size(), block.begin());
    DescrambleIndexBlock(block);
    const MessageIndex index = DecodeIndex(block);

    std::vector<std::pair<MessageIndexEntry, CycleStateSet>> entries;
    for (int k = 0; k < static_cast<int>(index.size()); ++k) {
        const MessageIndexEntry entry = index[k];
        const std::optional<CycleStateSet> states = StatesOfIndex(static_cast<AttributeIndex>(k));
        // Indexes that no day gives are never read, whatever they hold.
        if (!states) {
            continue;
        }
        if (entry.Offset == NoMessage) {
            listing.problems.push_back("no message for " + HeadingOf(*states));
        } else {
            entries.emplace_back(entry, *states);
        }
    }
    // File order; entries that share an offset keep index order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.first.Offset < b.first.Offset; });

    for (const auto& [entry, states] : entries) {
        const std::string heading = HeadingOf(states);
        const size_t start = std::min<size_t>(entry.Offset, bytes.size());
        std::string text(bytes.substr(start, entry.Length));
        if (text.size() < entry.Length) {
            listing.problems.push_back("the message of " + heading +
                                       " reaches past the end of the file");
        }
        DescrambleMessage(text, entry.Offset);
        if (!listing.source.empty()) {
            listing.source += '\n';
        }
        listing.source += heading + '\n';
        if (!text.empty()) {
            listing.source += ReplaceAll(text, ParagraphBreak, "\n\n") + '\n';
        }
    }
    return listing;
}

} // namespace wavelon
