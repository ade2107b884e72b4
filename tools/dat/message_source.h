// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/cycles.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wavelon {

// Interpretation texts are written as UTF-8 source files: comment lines ("#")
// before the first entry, then entries, each a heading line naming the four
// cycle states followed by paragraphs of one line each, separated by blank
// lines. A message stores the paragraphs joined by "\r\n\r\n".

// Every message must fit behind the longest heading both in the window's
// 4095-byte text and in a printed block of 2047 bytes. The printed heading of
// a run across two months is the longer one; here each of its fields is at
// its widest.
inline constexpr std::string_view LongestWindowHeading = "Wednesday 30 September 2800\r\n\r\n";
inline constexpr std::string_view LongestPrintedHeading =
    "Wed 30 September - Thu 31 December 2800\r\n\r\n";
inline constexpr size_t WindowTextRoom = 4095;
inline constexpr size_t PrintedBlockRoom = 2047;
inline constexpr size_t MaxMessageLength = std::min(
    WindowTextRoom - LongestWindowHeading.size(), PrintedBlockRoom - LongestPrintedHeading.size());

// Offsets are 16-bit and 0xFFFF stands for "no message".
inline constexpr uint32_t LastMessageStart = 0xFFFE;

struct SourceFile {
    std::string name;
    std::string content;
};

// What is wrong with a source or a message file, held as what it is and the
// values it names: a broken file may have a problem on every line, and the
// text is only made when it is shown.
enum class ProblemKind : uint8_t {
    Text, // a text given as it stands
    InvalidUtf8,
    MalformedHeading,
    CommentInEntry,
    TextBeforeHeading,
    ParagraphOnTwoLines,
    DuplicateEntry,
    EntryWithoutText,
    TextTooLong,
    BeyondIndex,
    MissingEntry,
    FileTooShort,
    NoMessage,
    MessagePastEnd,
};

class ProblemMessage {
public:
    ProblemMessage() = default;
    ProblemMessage(std::string text) : text_(std::move(text)) {}
    ProblemMessage(const char* text) : text_(text) {}
    // `states` is the entry it concerns; `number` a length, offset or size.
    explicit ProblemMessage(ProblemKind kind, AttributeIndex states = 0, size_t number = 0)
        : kind_(kind), states_(states), number_(number) {}
    // A duplicate of the entry first seen at `file`:`line`.
    static ProblemMessage Duplicate(AttributeIndex states, std::string_view file, int line);

    ProblemKind kind() const { return kind_; }
    void appendTo(std::string& out) const;
    std::string text() const;

    bool operator==(const ProblemMessage& other) const { return text() == other.text(); }

private:
    ProblemKind kind_ = ProblemKind::Text;
    AttributeIndex states_ = 0;
    int firstLine_ = 0;
    size_t number_ = 0;
    std::string text_; // the text itself, or the file a duplicate was first seen in
};

// Something wrong in the source; line 0 when it belongs to no line.
struct SourceProblem {
    std::string file;
    int line = 0;
    ProblemMessage message;

    bool operator==(const SourceProblem&) const = default;
};

// "file:line: message", as compilers write it.
std::string DescribeProblem(const SourceProblem& problem);
void AppendDescription(std::string& out, const SourceProblem& problem);

// "[Physical positive, Emotional critical, Intellectual negative, Intuitional positive]"
std::string HeadingOf(const CycleStateSet& states);
std::optional<CycleStateSet> ParseHeading(std::string_view line);

// The states an attribute index stands for; none when one of its two-bit
// fields is 3, which no day gives.
std::optional<CycleStateSet> StatesOfIndex(AttributeIndex index);

struct BuiltMessageFile {
    std::string bytes; // empty when there are problems
    std::vector<SourceProblem> problems;
};

// The message file for these sources, which together must hold every
// combination of states exactly once. Messages are laid out in source order.
BuiltMessageFile BuildMessageFile(std::span<const SourceFile> sources);
// The same into `built`, whose bytes and problems keep their room from one
// build to the next.
void BuildMessageFile(std::span<const SourceFile> sources, BuiltMessageFile& built);

// The problems of a listing, read as their texts.
class ListingProblems {
public:
    class const_iterator {
    public:
        using value_type = std::string;
        using difference_type = std::ptrdiff_t;
        using reference = std::string;
        using pointer = void;
        using iterator_category = std::input_iterator_tag;

        const_iterator() = default;
        explicit const_iterator(std::vector<ProblemMessage>::const_iterator at) : at_(at) {}
        std::string operator*() const { return at_->text(); }
        const_iterator& operator++() {
            ++at_;
            return *this;
        }
        const_iterator operator++(int) {
            const const_iterator before = *this;
            ++at_;
            return before;
        }
        bool operator==(const const_iterator&) const = default;

    private:
        std::vector<ProblemMessage>::const_iterator at_;
    };
    using iterator = const_iterator;
    using value_type = std::string;

    bool empty() const { return messages_.empty(); }
    size_t size() const { return messages_.size(); }
    std::string operator[](size_t i) const { return messages_[i].text(); }
    std::string front() const { return messages_.front().text(); }
    const_iterator begin() const { return const_iterator(messages_.begin()); }
    const_iterator end() const { return const_iterator(messages_.end()); }
    const std::vector<ProblemMessage>& messages() const { return messages_; }

    void push_back(ProblemMessage message) { messages_.push_back(std::move(message)); }
    void reserve(size_t count) { messages_.reserve(count); }
    void clear() { messages_.clear(); }

    bool operator==(const std::vector<std::string>& texts) const {
        return std::ranges::equal(messages_, texts, {}, &ProblemMessage::text);
    }

private:
    std::vector<ProblemMessage> messages_;
};

struct MessageListing {
    std::string source;
    ListingProblems problems;
};

// The source that gives back `bytes` when built, its entries in file order.
// What cannot be listed faithfully is named in `problems`.
MessageListing ListMessageFile(std::string_view bytes);
// The same into `listing`, whose source and problems keep their room from
// one listing to the next.
void ListMessageFile(std::string_view bytes, MessageListing& listing);

} // namespace wavelon
