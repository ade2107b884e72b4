// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/page_margins.h"
#include "model/printer_measures.h"
#include "model/text_lookup.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wavelon {

// A margin is a count of 1/25400 of the current unit (inch or centimetre);
// 25400 is 1.00 unit. Sides in the order Left, Right, Top, Bottom.
inline constexpr int32_t MarginsPerUnit = 25400;
using MarginSet = std::array<int32_t, 4>;

// The text's value in stored units, rounded to the nearest: "1.5" -> 38100,
// "0.25" -> 6350, "1.234" -> 31344, "" -> 0. Digits and points only (a
// second point changes nothing), and `decimalPoint` as a point where the
// language writes another: a German reader types "1,5" and a copied "1.5"
// alike. Values too large for 32 bits saturate.
std::optional<int32_t> ParseMargin(std::string_view text, char decimalPoint = '.');

// A margin truncated to two decimals: 6604 -> "0.26".
std::string MarginText(int32_t margin, char decimalPoint = '.');

// Thousandths of a unit rounded to two decimals: 11695 -> "11.70".
std::string FormatLength(int32_t thousandths, char decimalPoint = '.');

// A paper's size in pixels of a resolution in pixels to the inch, along
// each axis.
struct PaperPixels {
    int32_t width = 0;
    int32_t height = 0;
    int32_t logPixelsX = 0;
    int32_t logPixelsY = 0;
};

// The paper's width and height in the unit, e.g. "8.50 × 11.00 inches (portrait).".
std::string PaperSizeText(const PaperPixels& paper, bool inches, TextLookup lookup = EnglishText,
                          char decimalPoint = '.');

// The same from the paper's exact size where it is known (an ISO size is
// not a whole number of pixels), else from its pixels.
std::string PaperSizeText(const PrinterMeasures& paper, bool inches,
                          TextLookup lookup = EnglishText, char decimalPoint = '.');

// The printer's minimum margin of `minMargin` pixels at `resolution`, raised
// by 0.01 unit so that it never converts back below the minimum.
int32_t DefaultMargin(int32_t minMargin, int32_t resolution, bool inches);

// One margin converted between inches and centimetres, truncating.
int32_t ConvertMargin(int32_t margin, bool toInches);

// A margin in device pixels along an axis of `resolution` pixels per inch,
// rounded to the nearest pixel.
int32_t MarginToPixels(int32_t margin, int32_t resolution, bool inches);

// The margins of the page on `printer`: `margins` in device pixels, less
// the border the printer cannot print on, and never below 0.
PageMargins PageMarginsOf(const MarginSet& margins, bool inches, const PrinterMeasures& printer);

// A margin the user may set: 0 to 100 units.
bool MarginInRange(int32_t margin);

// The message for a margin text that is not a number from 0 to 100.
std::string MarginRangeMessage(int side, TextLookup lookup = EnglishText);

// Why the margins do not fit the printer: below a minimum margin (naming
// the first such side) or leaving no room on the paper. Nothing when they fit.
std::optional<std::string> MarginProblem(const MarginSet& margins, bool inches,
                                         const PrinterMeasures& paper,
                                         TextLookup lookup = EnglishText, char decimalPoint = '.');

// The margin texts of the sides marked in `edited`, read into `margins` in
// side order. A side that reads is unmarked and counts as the user's. Stops
// at the first side that is not a number from 0 to 100, which keeps its
// mark and its old value, and returns that side.
struct MarginEdits {
    std::array<std::string, 4> texts;
    std::array<bool, 4> edited{};
    char decimalPoint = '.'; // as ParseMargin reads it
};
std::optional<int> ReadMarginEdits(MarginEdits& edits, MarginSet& margins, bool& marginsEdited);

} // namespace wavelon
