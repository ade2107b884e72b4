// SPDX-License-Identifier: GPL-3.0-or-later
#include "dat/message_source.h"

#include "model/message_codec.h"
#include "model/message_index.h"
#include "model/utf8.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>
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

// Text descrambled from a damaged file holds a CR in about every twentieth
// byte, but hardly ever a CR followed by an LF: blocks of 64 bytes are passed
// by that test on whole words, so that only blocks with a pair in them are
// looked at byte by byte.
constexpr size_t ScanBlock = 64;
constexpr uint64_t EveryByte = 0x0101010101010101u;

// Whether a CR followed by an LF starts in the 64 bytes at `at`, of which
// eight more are read.
bool MayHoldBreak(std::string_view text, size_t at) {
    if constexpr (std::endian::native != std::endian::little) {
        return true;
    }
    std::array<uint64_t, ScanBlock / sizeof(uint64_t) + 1> words{};
    std::memcpy(words.data(), text.data() + at, sizeof words);
    uint64_t zeros = 0;
    for (size_t i = 0; i + 1 < words.size(); ++i) {
        // Zero where a byte is a CR and the one after it an LF.
        const uint64_t pair = (words[i] ^ ('\r' * EveryByte)) |
                              (((words[i] >> 8) | (words[i + 1] << 56)) ^ ('\n' * EveryByte));
        zeros |= (pair - EveryByte) & ~pair & (0x80 * EveryByte);
    }
    return zeros != 0;
}

// Where the next paragraph break at or after `from` starts, or npos.
size_t NextParagraphBreak(std::string_view text, size_t from) {
    while (from < text.size()) {
        while (text.size() - from >= ScanBlock + sizeof(uint64_t) && !MayHoldBreak(text, from)) {
            from += ScanBlock;
        }
        const std::string_view block = text.substr(from, ScanBlock);
        for (size_t cr = block.find('\r'); cr != std::string_view::npos;
             cr = block.find('\r', cr + 1)) {
            if (text.substr(from + cr, ParagraphBreak.size()) == ParagraphBreak) {
                return from + cr;
            }
        }
        from += block.size();
    }
    return std::string_view::npos;
}

// A damaged file's index may send most of its entries into the same bytes,
// each read to the end of the file. A message's bytes after its first depend
// only on the file, not on where the message starts: the file is descrambled
// and searched for paragraph breaks once, for every entry.
struct PlainFile {
    std::string text;           // each byte XOR the one before it; a message's first byte differs
    std::vector<size_t> breaks; // where a paragraph break starts in it, overlapping ones too
};

PlainFile Descrambled(std::string_view bytes) {
    PlainFile plain{std::string(bytes), {}};
    DescrambleMessage(plain.text, 0);
    for (size_t at = NextParagraphBreak(plain.text, 1); at != std::string_view::npos;
         at = NextParagraphBreak(plain.text, at + 1)) {
        plain.breaks.push_back(at);
    }
    return plain;
}

// Appends the message at `start` in the file, `present` bytes of it, each
// paragraph break made two line feeds: breaks are taken from the left, and
// one that overlaps the last taken is not one.
void AppendMessage(std::string& out, std::string_view bytes, const PlainFile& plain, size_t start,
                   size_t present) {
    const auto first = static_cast<char>(static_cast<uint8_t>(bytes[start]) ^ (start & 0xFF));
    // The message's bytes but its first.
    const std::string_view text = std::string_view(plain.text).substr(start, present);
    size_t written = 0; // of the message
    const auto writeUpTo = [&](size_t end) {
        if (written == 0 && end > 0) {
            out += first;
            written = 1;
        }
        out += text.substr(written, end - written);
        written = end;
    };
    const auto writeBreak = [&](size_t at) {
        writeUpTo(at);
        out += "\n\n";
        written = at + ParagraphBreak.size();
    };
    if (present >= ParagraphBreak.size() && first == ParagraphBreak.front() &&
        text.substr(1, 3) == ParagraphBreak.substr(1)) {
        writeBreak(0);
    }
    for (auto at = std::ranges::upper_bound(plain.breaks, start);
         at != plain.breaks.end() && *at + ParagraphBreak.size() <= start + present; ++at) {
        if (*at - start >= written) {
            writeBreak(*at - start);
        }
    }
    writeUpTo(present);
}

void AppendNumber(std::string& out, size_t number) {
    std::array<char, 20> digits{};
    const auto end = std::to_chars(digits.begin(), digits.end(), number).ptr;
    out.append(digits.begin(), end);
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

// The heading of an attribute index; empty for one that no day gives.
const std::string& HeadingOfIndex(AttributeIndex k) {
    static const std::array<std::string, 256> headings = [] {
        std::array<std::string, 256> all;
        for (int k = 0; k < static_cast<int>(all.size()); ++k) {
            if (const auto states = StatesOfIndex(static_cast<AttributeIndex>(k))) {
                all[k] = ComposeHeading(*states);
            }
        }
        return all;
    }();
    return headings[k];
}

// The heading of states that are all positive, critical or negative.
const std::string& Heading(const CycleStateSet& states) {
    return HeadingOfIndex(AttributeIndexOf(states));
}

// The attribute index of every combination of states, the Physical state
// changing slowest, as the source files are ordered.
const std::array<AttributeIndex, 81>& CombinationsInSourceOrder() {
    static const std::array<AttributeIndex, 81> all = [] {
        std::array<AttributeIndex, 81> combinations{};
        for (int n = 0; n < 81; ++n) {
            CycleStateSet states{};
            int rest = n;
            for (int i = CycleCount - 1; i >= 0; --i) {
                states[i] = StateWords[rest % 3].state;
                rest /= 3;
            }
            combinations[n] = AttributeIndexOf(states);
        }
        return combinations;
    }();
    return all;
}

// The attribute indexes that some day gives, in index order.
const std::array<AttributeIndex, 81>& CombinationsInIndexOrder() {
    static const std::array<AttributeIndex, 81> all = [] {
        std::array<AttributeIndex, 81> combinations = CombinationsInSourceOrder();
        std::ranges::sort(combinations);
        return combinations;
    }();
    return all;
}

// Reads the sources entry by entry and lays the messages out as they come, so
// that every problem is found in one pass and in the order of the lines.
class MessageFileBuilder {
public:
    // Builds into `built`, whose bytes and problems keep their room.
    explicit MessageFileBuilder(BuiltMessageFile& built)
        : bytes_(built.bytes), problems_(built.problems) {
        // The index goes in front once the messages are laid out.
        bytes_.assign(IndexBlockSize, '\0');
        problems_.clear();
    }
    void add(const SourceFile& source);
    void finish();

private:
    struct Entry {
        CycleStateSet states{};
        int line = 0;
        std::vector<std::string_view> paragraphs;
    };

    void parseLine(std::string_view line, int number);
    void closeEntry();
    void problem(int line, ProblemMessage message) {
        problems_.push_back({std::string(file_), line, std::move(message)});
    }
    void problem(int line, ProblemKind kind, AttributeIndex states = 0, size_t number = 0) {
        problem(line, ProblemMessage(kind, states, number));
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
    bool checkEachLine_ = true; // the file holds malformed UTF-8 somewhere

    std::array<std::optional<Seen>, std::tuple_size_v<MessageIndex>> firstSeen_;
    MessageIndex index_;
    std::string& bytes_;
    bool reportedBeyondIndex_ = false;
    std::vector<SourceProblem>& problems_;
};

void MessageFileBuilder::add(const SourceFile& source) {
    file_ = source.name;
    entryOpen_ = false;
    inEntries_ = false;
    previousWasText_ = false;
    reportedStrayText_ = false;

    // The messages take about as much room as their source.
    bytes_.reserve(bytes_.size() + source.content.size());
    std::string_view rest = source.content;
    if (rest.starts_with(ByteOrderMark)) {
        rest.remove_prefix(ByteOrderMark.size());
    }
    // Most sources are well-formed throughout: then no line needs a look of its own.
    checkEachLine_ = !IsValidUtf8(rest);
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
    if (checkEachLine_ && !IsValidUtf8(line)) {
        problem(number, ProblemKind::InvalidUtf8);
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
            problem(number, ProblemKind::MalformedHeading);
        }
        return;
    }
    if (IsBlank(line)) {
        previousWasText_ = false;
        return;
    }
    if (line.starts_with('#')) {
        if (inEntries_) {
            problem(number, ProblemKind::CommentInEntry);
        }
        return;
    }
    if (!inEntries_) {
        if (!reportedStrayText_) {
            problem(number, ProblemKind::TextBeforeHeading);
            reportedStrayText_ = true;
        }
        return;
    }
    if (!entryOpen_) {
        return; // the text of an entry whose heading was refused
    }
    if (previousWasText_) {
        problem(number, ProblemKind::ParagraphOnTwoLines);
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
    const AttributeIndex k = AttributeIndexOf(entry.states);

    if (const std::optional<Seen>& seen = firstSeen_[k]) {
        problem(entry.line, ProblemMessage::Duplicate(k, seen->file, seen->line));
        return;
    }
    firstSeen_[k] = Seen{file_, entry.line};
    if (entry.paragraphs.empty()) {
        problem(entry.line, ProblemKind::EntryWithoutText, k);
        return;
    }
    const size_t length = JoinedSize(entry.paragraphs);
    if (length > MaxMessageLength) {
        problem(entry.line, ProblemKind::TextTooLong, k, length);
    }
    const size_t offset = bytes_.size();
    if (offset > LastMessageStart) {
        if (!reportedBeyondIndex_) {
            problem(entry.line, ProblemKind::BeyondIndex, k, offset);
            reportedBeyondIndex_ = true;
        }
        return;
    }
    const auto start = static_cast<uint16_t>(offset);
    // Joined and scrambled in place at the end of the messages.
    AppendJoined(bytes_, entry.paragraphs);
    ScrambleMessage(std::span(bytes_).subspan(bytes_.size() - length), start);
    index_[k] = {start, static_cast<uint16_t>(std::min<size_t>(length, 0xFFFF))};
}

void MessageFileBuilder::finish() {
    const auto missing = std::ranges::count_if(CombinationsInSourceOrder(),
                                               [this](AttributeIndex k) { return !firstSeen_[k]; });
    problems_.reserve(problems_.size() + static_cast<size_t>(missing));
    for (const AttributeIndex k : CombinationsInSourceOrder()) {
        if (!firstSeen_[k]) {
            problems_.push_back({"", 0, ProblemMessage(ProblemKind::MissingEntry, k)});
        }
    }
    if (!problems_.empty()) {
        bytes_.clear();
        return;
    }
    IndexBlock block = EncodeIndex(index_);
    ScrambleIndexBlock(block);
    std::ranges::copy(block, bytes_.begin());
}

} // namespace

ProblemMessage ProblemMessage::Duplicate(AttributeIndex states, std::string_view file, int line) {
    ProblemMessage message(ProblemKind::DuplicateEntry, states);
    message.text_ = file;
    message.firstLine_ = line;
    return message;
}

void ProblemMessage::appendTo(std::string& out) const {
    const std::string& heading = HeadingOfIndex(states_);
    switch (kind_) {
    case ProblemKind::Text:
        out += text_;
        return;
    case ProblemKind::InvalidUtf8:
        out += "invalid UTF-8";
        return;
    case ProblemKind::MalformedHeading:
        out += "malformed heading; expected [Physical S, Emotional S, Intellectual S, Intuitional "
               "S] with each S positive, critical or negative";
        return;
    case ProblemKind::CommentInEntry:
        out += "comment inside an entry; comments go before the first heading";
        return;
    case ProblemKind::TextBeforeHeading:
        out += "text before the first heading";
        return;
    case ProblemKind::ParagraphOnTwoLines:
        out += "paragraph continued on a second line; write each paragraph on one line and "
               "separate paragraphs by a blank line";
        return;
    case ProblemKind::DuplicateEntry:
        out += "duplicate entry ";
        out += heading;
        out += ", first at ";
        out += text_;
        out += ':';
        AppendNumber(out, static_cast<size_t>(firstLine_));
        return;
    case ProblemKind::EntryWithoutText:
        out += "entry ";
        out += heading;
        out += " has no text";
        return;
    case ProblemKind::TextTooLong:
        out += "the text of ";
        out += heading;
        out += " is ";
        AppendNumber(out, number_);
        out += " bytes; at most ";
        AppendNumber(out, MaxMessageLength);
        out += " fit the window and the printed page";
        return;
    case ProblemKind::BeyondIndex:
        out += "the message of ";
        out += heading;
        out += " would start at offset ";
        AppendNumber(out, number_);
        out += ", beyond ";
        AppendNumber(out, LastMessageStart);
        out += ", the last the index can hold; shorten the texts";
        return;
    case ProblemKind::MissingEntry:
        out += "missing entry ";
        out += heading;
        return;
    case ProblemKind::FileTooShort:
        out += "too short for a message file: ";
        AppendNumber(out, number_);
        out += " bytes, and the index alone takes ";
        AppendNumber(out, IndexBlockSize);
        return;
    case ProblemKind::NoMessage:
        out += "no message for ";
        out += heading;
        return;
    case ProblemKind::MessagePastEnd:
        out += "the message of ";
        out += heading;
        out += " reaches past the end of the file";
        return;
    }
}

std::string ProblemMessage::text() const {
    std::string out;
    appendTo(out);
    return out;
}

void AppendDescription(std::string& out, const SourceProblem& problem) {
    if (!problem.file.empty()) {
        out += problem.file;
        if (problem.line != 0) {
            out += ':';
            out += std::to_string(problem.line);
        }
        out += ": ";
    }
    problem.message.appendTo(out);
}

std::string DescribeProblem(const SourceProblem& problem) {
    std::string out;
    AppendDescription(out, problem);
    return out;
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
    BuiltMessageFile built;
    BuildMessageFile(sources, built);
    return built;
}

void BuildMessageFile(std::span<const SourceFile> sources, BuiltMessageFile& built) {
    MessageFileBuilder builder(built);
    for (const SourceFile& source : sources) {
        builder.add(source);
    }
    builder.finish();
}

MessageListing ListMessageFile(std::string_view bytes) {
    MessageListing listing;
    ListMessageFile(bytes, listing);
    return listing;
}

void ListMessageFile(std::string_view bytes, MessageListing& listing) {
    listing.source.clear();
    listing.problems.clear();
    if (bytes.size() < IndexBlockSize) {
        listing.problems.push_back(ProblemMessage(ProblemKind::FileTooShort, 0, bytes.size()));
        return;
    }
    IndexBlock block{};
    std::copy_n(bytes.begin(), block.size(), block.begin());
    DescrambleIndexBlock(block);
    const MessageIndex index = DecodeIndex(block);

    // The entries with a message, each as its offset and attribute index in
    // one key, and the states without one, in index order.
    std::array<uint32_t, 81> listed{};
    size_t listedCount = 0;
    std::array<AttributeIndex, 81> unlisted{};
    size_t unlistedCount = 0;
    // Indexes that no day gives are never read, whatever they hold.
    for (const AttributeIndex k : CombinationsInIndexOrder()) {
        if (index[k].Offset == NoMessage) {
            unlisted[unlistedCount++] = k;
        } else {
            listed[listedCount++] = uint32_t{index[k].Offset} << 8 | k;
        }
    }
    // File order; entries that share an offset keep index order.
    std::sort(listed.begin(), listed.begin() + listedCount);
    struct Listed {
        MessageIndexEntry entry;
        AttributeIndex k;
    };
    std::array<Listed, 81> entries{};
    std::ranges::transform(listed.begin(), listed.begin() + listedCount, entries.begin(),
                           [&index](uint32_t key) {
                               const auto k = static_cast<AttributeIndex>(key & 0xFF);
                               return Listed{index[k], k};
                           });
    const std::span inFileOrder(entries.data(), listedCount);

    // Room for every message and its heading, made once.
    size_t room = 0;
    bool anyPresent = false;
    size_t cutShort = 0;
    for (const auto& [entry, k] : inFileOrder) {
        const size_t start = std::min<size_t>(entry.Offset, bytes.size());
        const size_t present = std::min<size_t>(entry.Length, bytes.size() - start);
        room += present + HeadingOfIndex(k).size() + 3;
        anyPresent = anyPresent || present > 0;
        cutShort += present < entry.Length ? 1 : 0;
    }
    listing.source.reserve(room);
    listing.problems.reserve(unlistedCount + cutShort);
    for (size_t i = 0; i < unlistedCount; ++i) {
        listing.problems.push_back(ProblemMessage(ProblemKind::NoMessage, unlisted[i]));
    }
    const PlainFile plain = anyPresent ? Descrambled(bytes) : PlainFile{};
    for (const auto& [entry, k] : inFileOrder) {
        const size_t start = std::min<size_t>(entry.Offset, bytes.size());
        const size_t present = std::min<size_t>(entry.Length, bytes.size() - start);
        if (present < entry.Length) {
            listing.problems.push_back(ProblemMessage(ProblemKind::MessagePastEnd, k));
        }
        if (!listing.source.empty()) {
            listing.source += '\n';
        }
        listing.source += HeadingOfIndex(k);
        listing.source += '\n';
        if (present > 0) {
            AppendMessage(listing.source, bytes, plain, start, present);
            listing.source += '\n';
        }
    }
}

} // namespace wavelon
