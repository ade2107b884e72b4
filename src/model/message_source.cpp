// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/message_source.h"

#include "model/message_codec.h"
#include "model/message_index.h"
#include "model/utf8.h"

#include <algorithm>
#include <array>
#include <initializer_list>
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

constexpr bool FirstLettersDiffer() {
    for (size_t i = 0; i < StateWords.size(); ++i) {
        for (size_t j = i + 1; j < StateWords.size(); ++j) {
            if (StateWords[i].word.front() == StateWords[j].word.front()) {
                return false;
            }
        }
    }
    return true;
}
static_assert(FirstLettersDiffer(), "a heading is read by the first letter of each state");

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

std::string_view TrimEnd(std::string_view line) {
    const size_t end = line.find_last_not_of(" \t");
    return end == std::string_view::npos ? std::string_view{} : line.substr(0, end + 1);
}

// The size of the paragraphs once joined by paragraph breaks.
size_t JoinedSize(const std::vector<std::string_view>& paragraphs) {
    size_t size = 0;
    for (std::string_view paragraph : paragraphs) {
        size += paragraph.size();
    }
    return paragraphs.empty() ? 0 : size + ParagraphBreak.size() * (paragraphs.size() - 1);
}

void AppendJoined(std::string& out, const std::vector<std::string_view>& paragraphs) {
    for (size_t i = 0; i < paragraphs.size(); ++i) {
        if (i > 0) {
            out += ParagraphBreak;
        }
        out += paragraphs[i];
    }
}

// Every paragraph break in `text` from `from` on made two line feeds, in
// place: the text only shrinks.
void ParagraphBreaksToLineFeeds(std::string& text, size_t from) {
    size_t kept = from; // the end of what is already in place
    size_t at = from;   // the start of what is still to move
    for (size_t cr = text.find('\r', from); cr != std::string::npos; cr = text.find('\r', cr + 1)) {
        // Byte by byte: cheaper than a comparison call at every CR.
        if (cr + 3 < text.size() && text[cr + 1] == '\n' && text[cr + 2] == '\r' &&
            text[cr + 3] == '\n') {
            if (kept != at) {
                std::copy(text.begin() + at, text.begin() + cr, text.begin() + kept);
            }
            kept += cr - at;
            text[kept++] = '\n';
            text[kept++] = '\n';
            at = cr + ParagraphBreak.size();
            cr = at - 1;
        }
    }
    if (kept != at) {
        std::copy(text.begin() + at, text.end(), text.begin() + kept);
        text.resize(kept + (text.size() - at));
    }
}

// The parts one after another, in a string allocated once: every build and
// listing of a broken file says so dozens of times.
std::string Concat(std::initializer_list<std::string_view> parts) {
    size_t size = 0;
    for (std::string_view part : parts) {
        size += part.size();
    }
    std::string out;
    out.reserve(size);
    for (std::string_view part : parts) {
        out += part;
    }
    return out;
}

// "[Physical positive, ...]" for every combination, made once: every build
// and listing names all 81 of them.
std::string ComposeHeading(const CycleStateSet& states) {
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

bool AreStates(const CycleStateSet& states) {
    return std::ranges::all_of(states, [](CycleState state) { return !WordOf(state).empty(); });
}

// The heading of states that are all positive, critical or negative.
const std::string& Heading(const CycleStateSet& states) {
    static const std::array<std::string, 256> headings = [] {
        std::array<std::string, 256> all;
        for (int k = 0; k < static_cast<int>(all.size()); ++k) {
            if (const auto states = StatesOfIndex(static_cast<AttributeIndex>(k))) {
                all[k] = ComposeHeading(*states);
            }
        }
        return all;
    }();
    return headings[AttributeIndexOf(states)];
}

// Every combination of states, the Physical state changing slowest, as the
// source files are ordered.
const std::array<CycleStateSet, 81>& CombinationsInSourceOrder() {
    static const std::array<CycleStateSet, 81> all = [] {
        std::array<CycleStateSet, 81> combinations{};
        for (int n = 0; n < 81; ++n) {
            int rest = n;
            for (int i = CycleCount - 1; i >= 0; --i) {
                combinations[n][i] = StateWords[rest % 3].state;
                rest /= 3;
            }
        }
        return combinations;
    }();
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
        problems_.push_back({std::string(file_), line, std::move(message)});
    }

    // Where an entry was first seen; the sources outlive the builder.
    struct Seen {
        std::string_view file;
        int line = 0;
    };

    std::string_view file_;
    // The open entry, when there is one; its paragraphs keep their room from
    // one entry to the next.
    Entry entry_;
    bool entryOpen_ = false;
    bool inEntries_ = false;       // a heading, good or bad, has been seen in this file
    bool previousWasText_ = false; // the line before was a paragraph
    bool reportedStrayText_ = false;

    std::array<std::optional<Seen>, std::tuple_size_v<MessageIndex>> firstSeen_;
    MessageIndex index_;
    std::string messages_;
    bool reportedBeyondIndex_ = false;
    std::vector<SourceProblem> problems_;
};

void MessageFileBuilder::add(const SourceFile& source) {
    file_ = source.name;
    entryOpen_ = false;
    inEntries_ = false;
    previousWasText_ = false;
    reportedStrayText_ = false;

    // The messages take about as much room as their source.
    messages_.reserve(messages_.size() + source.content.size());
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
    if (!IsValidUtf8(line)) {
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
            entry_.states = *states;
            entry_.line = number;
            entry_.paragraphs.clear();
            entryOpen_ = true;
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
    if (!entryOpen_) {
        return; // the text of an entry whose heading was refused
    }
    if (previousWasText_) {
        problem(number, "paragraph continued on a second line; write each paragraph on one "
                        "line and separate paragraphs by a blank line");
        return;
    }
    entry_.paragraphs.push_back(line);
    previousWasText_ = true;
}

void MessageFileBuilder::closeEntry() {
    if (!entryOpen_) {
        return;
    }
    entryOpen_ = false;
    const Entry& entry = entry_;
    const std::string& heading = Heading(entry.states);
    const AttributeIndex k = AttributeIndexOf(entry.states);

    if (const std::optional<Seen>& seen = firstSeen_[k]) {
        problem(entry.line, Concat({"duplicate entry ", heading, ", first at ", seen->file, ":",
                                    std::to_string(seen->line)}));
        return;
    }
    firstSeen_[k] = Seen{file_, entry.line};
    if (entry.paragraphs.empty()) {
        problem(entry.line, Concat({"entry ", heading, " has no text"}));
        return;
    }
    const size_t length = JoinedSize(entry.paragraphs);
    if (length > MaxMessageLength) {
        problem(entry.line,
                Concat({"the text of ", heading, " is ", std::to_string(length), " bytes; at most ",
                        std::to_string(MaxMessageLength), " fit the window and the printed page"}));
    }
    const size_t offset = IndexBlockSize + messages_.size();
    if (offset > LastMessageStart) {
        if (!reportedBeyondIndex_) {
            problem(entry.line,
                    Concat({"the message of ", heading, " would start at offset ",
                            std::to_string(offset), ", beyond ", std::to_string(LastMessageStart),
                            ", the last the index can hold; shorten the texts"}));
            reportedBeyondIndex_ = true;
        }
        return;
    }
    const auto start = static_cast<uint16_t>(offset);
    // Joined and scrambled in place at the end of the messages.
    AppendJoined(messages_, entry.paragraphs);
    ScrambleMessage(std::span(messages_).subspan(messages_.size() - length), start);
    index_[k] = {start, static_cast<uint16_t>(std::min<size_t>(length, 0xFFFF))};
}

BuiltMessageFile MessageFileBuilder::finish() {
    const auto missing =
        std::ranges::count_if(CombinationsInSourceOrder(), [this](const CycleStateSet& states) {
            return !firstSeen_[AttributeIndexOf(states)];
        });
    problems_.reserve(problems_.size() + static_cast<size_t>(missing));
    for (const CycleStateSet& states : CombinationsInSourceOrder()) {
        if (!firstSeen_[AttributeIndexOf(states)]) {
            problems_.push_back({"", 0, Concat({"missing entry ", Heading(states)})});
        }
    }
    BuiltMessageFile built;
    built.problems = std::move(problems_);
    if (built.problems.empty()) {
        IndexBlock block = EncodeIndex(index_);
        ScrambleIndexBlock(block);
        built.bytes.reserve(block.size() + messages_.size());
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
        return Concat({problem.file, ": ", problem.message});
    }
    return Concat({problem.file, ":", std::to_string(problem.line), ": ", problem.message});
}

std::string HeadingOf(const CycleStateSet& states) {
    return AreStates(states) ? Heading(states) : ComposeHeading(states);
}

std::optional<CycleStateSet> ParseHeading(std::string_view line) {
    // The state words differ in their first letter, so that letter picks the
    // only heading the line can be; one comparison of the whole line then
    // decides, and tells the fuzzer every byte of the heading it missed.
    CycleStateSet states{};
    size_t at = 1; // past the "["
    for (int i = 0; i < CycleCount; ++i) {
        at += (i > 0 ? 2 : 0) + CycleNames[i].size() + 1; // ", ", the name and a space
        if (at >= line.size()) {
            return std::nullopt;
        }
        const auto entry = std::ranges::find(
            StateWords, line[at], [](const StateWord& state) { return state.word.front(); });
        if (entry == StateWords.end()) {
            return std::nullopt;
        }
        states[i] = entry->state;
        at += entry->word.size();
    }
    if (line != Heading(states)) {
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
        listing.problems.push_back(
            Concat({"too short for a message file: ", std::to_string(bytes.size()),
                    " bytes, and the index alone takes ", std::to_string(IndexBlockSize)}));
        return listing;
    }
    IndexBlock block{};
    std::copy_n(bytes.begin(), block.size(), block.begin());
    DescrambleIndexBlock(block);
    const MessageIndex index = DecodeIndex(block);

    std::vector<std::pair<MessageIndexEntry, CycleStateSet>> entries;
    entries.reserve(index.size());
    // The states without a message, said once the problems have their room.
    std::array<CycleStateSet, std::tuple_size_v<MessageIndex>> unlisted{};
    size_t unlistedCount = 0;
    for (int k = 0; k < static_cast<int>(index.size()); ++k) {
        const MessageIndexEntry entry = index[k];
        const std::optional<CycleStateSet> states = StatesOfIndex(static_cast<AttributeIndex>(k));
        // Indexes that no day gives are never read, whatever they hold.
        if (!states) {
            continue;
        }
        if (entry.Offset == NoMessage) {
            unlisted[unlistedCount++] = *states;
        } else {
            entries.emplace_back(entry, *states);
        }
    }
    // File order; entries that share an offset keep index order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.first.Offset < b.first.Offset; });

    // Room for every message and its heading, made once.
    size_t room = 0;
    size_t cutShort = 0;
    for (const auto& [entry, states] : entries) {
        const size_t start = std::min<size_t>(entry.Offset, bytes.size());
        const size_t present = std::min<size_t>(entry.Length, bytes.size() - start);
        room += present + Heading(states).size() + 3;
        cutShort += present < entry.Length ? 1 : 0;
    }
    listing.source.reserve(room);
    listing.problems.reserve(unlistedCount + cutShort);
    for (size_t i = 0; i < unlistedCount; ++i) {
        listing.problems.push_back(Concat({"no message for ", Heading(unlisted[i])}));
    }
    for (const auto& [entry, states] : entries) {
        const std::string& heading = Heading(states);
        const size_t start = std::min<size_t>(entry.Offset, bytes.size());
        const std::string_view stored = bytes.substr(start, entry.Length);
        if (stored.size() < entry.Length) {
            listing.problems.push_back(
                Concat({"the message of ", heading, " reaches past the end of the file"}));
        }
        if (!listing.source.empty()) {
            listing.source += '\n';
        }
        listing.source += heading;
        listing.source += '\n';
        if (!stored.empty()) {
            // Read in place at the end of the listing.
            const size_t at = listing.source.size();
            listing.source += stored;
            DescrambleMessage(std::span(listing.source).subspan(at), entry.Offset);
            ParagraphBreaksToLineFeeds(listing.source, at);
            listing.source += '\n';
        }
    }
    return listing;
}

} // namespace wavelon
