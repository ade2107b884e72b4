// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/cycles.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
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

// Something wrong in the source; line 0 when it belongs to no line.
struct SourceProblem {
    std::string file;
    int line = 0;
    std::string message;

    bool operator==(const SourceProblem&) const = default;
};

// "file:line: message", as compilers write it.
std::string DescribeProblem(const SourceProblem& problem);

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

struct MessageListing {
    std::string source;
    std::vector<std::string> problems;
};

// The source that gives back `bytes` when built, its entries in file order.
// What cannot be listed faithfully is named in `problems`.
MessageListing ListMessageFile(std::string_view bytes);

} // namespace wavelon
