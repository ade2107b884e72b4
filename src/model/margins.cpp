// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/margins.h"

#include "model/saturate.h"
#include "model/settings.h"

#include <algorithm>
#include <limits>

namespace wavelon {

namespace {

// Nine decimals resolve far finer than a stored unit; digits beyond a value
// far out of range no longer change whether it is in range.
constexpr int64_t MaxDivisor = 1'000'000'000;
// With this cap the largest product in ParseMargin, 10^14 × 25400 = 2.54 × 10^18, still fits 64
// bits. Even with nine decimals read it stands for 100000 units, far out of range.
constexpr int64_t MaxDigits = 100'000'000'000'000;

// length × unit div resolution; a printer that reports no resolution
// measures nothing rather than dividing by zero.
int32_t PerResolution(int32_t length, int32_t unit, int32_t resolution) {
    if (resolution <= 0) {
        return 0;
    }
    // Widened before multiplying, since the product can outgrow 32 bits. The division truncates:
    // 2550 pixels at 300 to the inch give 2550 × 1000 / 300 = 8500 thousandths.
    return SaturatingCast<int32_t>(int64_t{length} * unit / resolution);
}

// Only for 0 to 9; anything else gives a character that is no digit. MarginText and FormatLength
// therefore need values that are not negative.
std::string Digit(int32_t value) {
    return std::string(1, static_cast<char>('0' + value));
}

int32_t ThousandthsPerUnit(bool inches) {
    return inches ? 1000 : 2540;
}

// The texts of the margin messages; a side's name stands for %1.
constexpr const char* MinimumMarginText = WAVELON_TEXT(
    "Messages", "The %1 margin is smaller than the minimum printer margin set by the driver. You "
                "can correct this by choosing a larger margin. The printer margins are:");
constexpr const char* NoWidthText =
    WAVELON_TEXT("Messages", "The combination of paper width, left margin and right margin has "
                             "left no space for printing. \r\nCorrect this using 'Setup "
                             "printer...' and/or margin adjustments.");
constexpr const char* NoHeightText =
    WAVELON_TEXT("Messages", "The combination of paper height, top margin and bottom margin has "
                             "left no space for printing. \r\nCorrect this using 'Setup "
                             "printer...' and/or margin adjustments.");
// The range is spelled out in the text, so it has to change together with the limit that
// MarginInRange tests.
constexpr const char* MarginRangeText = WAVELON_TEXT(
    "Messages", "The %1 margin setting is incorrect. It should be in the range 0 to 100.");
// The paper's width and height for %1 and %2.
constexpr std::array<const char*, 4> PaperSizeTexts = {
    WAVELON_TEXT("Messages", "%1 × %2 cm (portrait)."),
    WAVELON_TEXT("Messages", "%1 × %2 cm (landscape)."),
    WAVELON_TEXT("Messages", "%1 × %2 inches (portrait)."),
    WAVELON_TEXT("Messages", "%1 × %2 inches (landscape)."),
};

std::string SideName(int side, TextLookup lookup) {
    return lookup("Margins", SideNames[static_cast<size_t>(side)].data());
}

// Lists the minimums of all four sides, not only the one at fault, so that the user can correct
// them in one go.
std::string MinimumMarginMessage(int side, bool inches, const PrinterMeasures& paper,
                                 TextLookup lookup, char decimalPoint) {
    const std::string unit = inches ? "\"\t" : " cm\t";
    // For example, a minimum of 75 pixels at 300 to the inch is 250 thousandths, listed as 0.25
    // inches.
    const auto entry = [&](int i) {
        return SideName(i, lookup) + " =\t" +
               FormatLength(PerResolution(paper.MinMargins[i], ThousandthsPerUnit(inches),
                                          paper.resolutionOf(i)),
                            decimalPoint) +
               unit;
    };
    // Left and top share the first row, right and bottom the second; the tab that ends each unit
    // sets the columns apart.
    return FormatText(lookup("Messages", MinimumMarginText), {SideName(side, lookup)}) +
           "\r\n\r\n\t" + entry(0) + entry(2) + "\r\n\t" + entry(1) + entry(3);
}

} // namespace

// Gathers all digits into one whole number and counts the decimals in `divisor`, so no floating
// point is involved. "1.5" gives 15 and 10, then (15 × 25400 + 5) / 10 = 38100.
std::optional<int32_t> ParseMargin(std::string_view text, char decimalPoint) {
    int64_t value = 0;
    int64_t divisor = 1; // 10 to the number of decimals read
    bool pointSeen = false;
    for (const char c : text) {
        if (c == '.' || c == decimalPoint) {
            pointSeen = true;
            continue;
        }
        // A sign or a space is refused as well, so a value that is returned is never negative.
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        if (pointSeen) {
            // Further decimals are far below one stored unit.
            if (divisor == MaxDivisor) {
                // The digit is left out of `value` too, which keeps it in step with `divisor`.
                // Later characters are still checked.
                continue;
            }
            divisor *= 10;
        }
        value = std::min(value * 10 + (c - '0'), MaxDigits);
    }
    // value / divisor units, rounded to the nearest 1/25400.
    return SaturatingCast<int32_t>((value * MarginsPerUnit + divisor / 2) / divisor);
}

// A tenth of a unit is 2540 counts and a hundredth 254. As the rest is cut off, reading the text
// back can lower the margin: 6603 shows as "0.25", which reads as 6350.
std::string MarginText(int32_t margin, char decimalPoint) {
    return std::to_string(margin / MarginsPerUnit) + decimalPoint +
           Digit(margin % MarginsPerUnit / 2540) + Digit(margin % 2540 / 254);
}

std::string FormatLength(int32_t thousandths, char decimalPoint) {
    int32_t t = thousandths;
    // The last digit is dropped below, so adding 10 rounds up and carries where needed: 1996
    // becomes 2006 and shows as "2.00".
    if (t % 10 > 4) {
        t += 10;
    }
    return std::to_string(t / 1000) + decimalPoint + Digit(t % 1000 / 100) + Digit(t % 100 / 10);
}

std::string PaperSizeText(const PaperPixels& paper, bool inches, TextLookup lookup,
                          char decimalPoint) {
    const int32_t width = PerResolution(paper.width, ThousandthsPerUnit(inches), paper.logPixelsX);
    const int32_t height =
        PerResolution(paper.height, ThousandthsPerUnit(inches), paper.logPixelsY);
    // The inch texts start at 2 and the landscape ones are odd. Lengths are compared rather than
    // pixels, as the axes may differ in resolution; a square paper counts as portrait.
    const char* format = PaperSizeTexts[(inches ? 2 : 0) + (width > height ? 1 : 0)];
    return FormatText(lookup("Messages", format),
                      {FormatLength(width, decimalPoint), FormatLength(height, decimalPoint)});
}

std::string PaperSizeText(const PrinterMeasures& paper, bool inches, TextLookup lookup,
                          char decimalPoint) {
    // One missing dimension is enough to fall back to the pixels for both.
    if (paper.paperWidthMicrons <= 0 || paper.paperHeightMicrons <= 0) {
        return PaperSizeText(
            PaperPixels{paper.PageWidth, paper.PageHeight, paper.LogPixelsX, paper.LogPixelsY},
            inches, lookup, decimalPoint);
    }
    // Micrometres are pixels of a resolution of 25400 to the inch.
    constexpr int32_t MicronsPerInch = 25400;
    // For example, 210000 micrometres × 2540 / 25400 = 21000 thousandths, shown as 21.00 cm.
    return PaperSizeText(PaperPixels{paper.paperWidthMicrons, paper.paperHeightMicrons,
                                     MicronsPerInch, MicronsPerInch},
                         inches, lookup, decimalPoint);
}

int32_t DefaultMargin(int32_t minMargin, int32_t resolution, bool inches) {
    // The added 254 counts are the 0.01 unit; they make up for truncation here and in MarginText.
    // 50 pixels at 300 to the inch give 4233 + 254 = 4487, shown as "0.17"; typed back, that is
    // 4318, or 51 pixels.
    return PerResolution(minMargin, inches ? MarginsPerUnit : 64516, resolution) + 254;
}

int32_t ConvertMargin(int32_t margin, bool toInches) {
    if (toInches) {
        return SaturatingCast<int32_t>(int64_t{margin} * 100 / 254);
    }
    // The last digit goes before the multiplication, so converting there and back can lose a
    // little: 6604 in inches becomes 16764 in centimetres, and that becomes 6600.
    return SaturatingCast<int32_t>(int64_t{margin / 10} * 254 / 10);
}

int32_t MarginToPixels(int32_t margin, int32_t resolution, bool inches) {
    // A centimetre is 1/2.54 inch: 64516 counts of it make an inch.
    const int64_t perInch = inches ? MarginsPerUnit : 64516;
    const int64_t scaled = int64_t{margin} * resolution;
    // Rounded to the nearest pixel, so that a margin typed as the minimum the
    // printer lists is that minimum.
    const int64_t half = scaled < 0 ? -perInch / 2 : perInch / 2;
    // The division truncates toward zero, so the half takes the sign of the product and negative
    // values round alike. 6350 counts of an inch at 600 pixels give 3822700 / 25400 = 150.
    return SaturatingCast<int32_t>((scaled + half) / perInch);
}

PageMargins PageMarginsOf(const MarginSet& margins, bool inches, const PrinterMeasures& printer) {
    std::array<int32_t, 4> pixels{};
    for (int side = 0; side < 4; ++side) {
        const int32_t margin = MarginToPixels(margins[side], printer.resolutionOf(side), inches);
        // Page margins count from the edge of the printable area: 150 pixels with a border of 100
        // leave 50, and a margin inside the border leaves 0.
        pixels[side] = std::max(0, margin - printer.MinMargins[side]);
    }
    // Filled by position, so the order of the sides has to match that of MarginSet.
    return PageMargins{pixels[0], pixels[1], pixels[2], pixels[3]};
}

bool MarginInRange(int32_t margin) {
    return margin >= 0 && margin <= MaxMargin;
}

std::string MarginRangeMessage(int side, TextLookup lookup) {
    return FormatText(lookup("Messages", MarginRangeText), {SideName(side, lookup)});
}

// Checks every side's minimum before the room on the paper, so a margin that is too small is
// reported first even if the sums fail too.
std::optional<std::string> MarginProblem(const MarginSet& margins, bool inches,
                                         const PrinterMeasures& paper, TextLookup lookup,
                                         char decimalPoint) {
    std::array<int64_t, 4> pixels{};
    for (int side = 0; side < 4; ++side) {
        pixels[side] = MarginToPixels(margins[side], paper.resolutionOf(side), inches);
    }
    for (int side = 0; side < 4; ++side) {
        // A margin equal to the minimum is accepted.
        if (pixels[side] < paper.MinMargins[side]) {
            return MinimumMarginMessage(side, inches, paper, lookup, decimalPoint);
        }
    }
    // Sums in 64 bits: two large margins at a high resolution outgrow 16 and 32 bits alike.
    if (pixels[0] + pixels[1] >= paper.PageWidth) {
        // A sum equal to the width is refused as well, since it leaves no pixel to print on: 1275
        // + 1275 on a page 2550 wide.
        return lookup("Messages", NoWidthText);
    }
    if (pixels[2] + pixels[3] >= paper.PageHeight) {
        return lookup("Messages", NoHeightText);
    }
    return std::nullopt;
}

std::optional<int> ReadMarginEdits(MarginEdits& edits, MarginSet& margins, bool& marginsEdited) {
    for (int side = 0; side < 4; ++side) {
        // An untouched side keeps its stored value; reading its text back would replace it with
        // the two decimals shown.
        if (!edits.edited[side]) {
            continue;
        }
        const std::optional<int32_t> value = ParseMargin(edits.texts[side], edits.decimalPoint);
        if (!value || !MarginInRange(*value)) {
            // The sides before this one are already stored and unmarked, so a second call after a
            // correction resumes here.
            return side;
        }
        margins[side] = *value;
        edits.edited[side] = false;
        // Only ever set here, never cleared, so an earlier true survives a call that reads
        // nothing.
        marginsEdited = true;
    }
    return std::nullopt;
}

} // namespace wavelon
