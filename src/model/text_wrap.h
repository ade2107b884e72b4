// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace wavelon {

// Where a block of text goes, and how its lines are indented.
struct BlockFrame {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t indent = 0;       // every line starts this far in from `left`
    int32_t rightReserve = 0; // lines after the first start this much further in,
                              // and every line ends at least this far before `right`
    int32_t lineHeight = 0;
};

// One line of a block: the text from `begin` to `end` (exclusive) at (x, y).
struct WrappedLine {
    size_t begin = 0;
    size_t end = 0;
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(const WrappedLine&, const WrappedLine&) = default;
};

struct WrappedBlock {
    std::vector<WrappedLine> lines;
    int32_t height = 0; // from the block's top to below its last line
};

// The width of `text` as drawn on the block's first line or on a later one
// (the first line may be set in another font).
using TextMeasure = std::function<int32_t(bool firstLine, std::string_view text)>;

// Breaks `text` into lines at blanks so that each fits its room; a carriage
// return or line feed ends a line, and "\r\n" counts as one. The first line
// is followed by a quarter line, every other line by a whole one, so that a
// heading ended by "\r\n\r\n" stands 1¼ lines above the text under it. A
// word too wide for a whole line is cut where it stops fitting and goes on
// over the next lines.
WrappedBlock WrapTextBlock(std::string_view text, const BlockFrame& frame,
                           const TextMeasure& measure);

} // namespace wavelon
