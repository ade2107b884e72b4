// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/margins.h"

#include <gtest/gtest.h>
#include <limits>

namespace wavelon {
namespace {

// Margins are kept as whole numbers of 1/25400 of the chosen unit, so "1.5" becomes 38100.
// Rounding happens once, on the whole value: "1.234" is 31343.6 and becomes 31344. Further
// decimals still count, as "0.00002" shows with 0.508 rounding to 1. An empty text reads as 0.
TEST(ParseMarginTest, ValueTimes25400RoundedToTheNearestStoredUnit) {
    const struct {
        const char* text;
        int32_t value;
    } cases[] = {
        {"1.5", 38100},
        {"0.25", 6350},
        {"12", 304800},
        {"", 0},
        {"0", 0},
        {"100", 2540000},
        {"100.01", 2540254},
        {".5", 12700},
        {"1.", 25400},
        {"2.54", 64516},
        {"1.2.3", 31242}, // a second point changes nothing
        {"1.234", 31344}, // 31343.6
        {"1.0", 25400},
        {"1.00", 25400},
        {"1.000", 25400},
        {"1.0000", 25400},
        {"1.2345", 31356},  // 31356.3
        {"1.23456", 31358}, // 31357.8
        {"0.0009", 23},     // 22.86
        {"0.00009", 2},     // 2.286
        {"0.00001", 0},     // 0.254
        {"0.00002", 1},     // 0.508
        {"0.25000000001", 6350},
        {"007", 177800},
        {"99.9999", 2539997},
    };
    for (const auto& c : cases) {
        const std::optional<int32_t> value = ParseMargin(c.text);
        ASSERT_TRUE(value.has_value()) << c.text;
        EXPECT_EQ(*value, c.value) << c.text;
    }
}

// Nothing is trimmed or ignored: blanks, units and exponents make the whole text invalid. The text
// is checked to its end, so the x in "1.23456x" is found even after many decimals.
TEST(ParseMarginTest, RefusesSignsSeparatorsLettersAndBlanks) {
    for (const char* text : {"-1", "+1", "1,5", "abc", " 1", "1 ", "1.5cm", "1.23456x", "1e3"}) {
        EXPECT_FALSE(ParseMargin(text).has_value()) << text;
    }
}

// A number that is too large is still returned as a value, so it is the range check that refuses
// it and not the syntax. "100000.5" would be 2540012700, more than the 2147483647 an int32_t can
// hold.
TEST(ParseMarginTest, HugeNumbersSaturateInsteadOfWrappingIntoRange) {
    // 4294967296 wraps to 0 in 32 bits, 171798692 × 25400 to about 1.7 units.
    for (const char* text : {"4294967296", "171798692", "99999999999999999999", "100000.5",
                             "99999999999999999999.999999999999"}) {
        const std::optional<int32_t> value = ParseMargin(text);
        ASSERT_TRUE(value.has_value()) << text;
        EXPECT_FALSE(MarginInRange(*value)) << text;
    }
    EXPECT_EQ(ParseMargin("99999999999999999999"), std::numeric_limits<int32_t>::max());
}

// Both ends belong to the range, and 100 units are 100 × 25400 = 2540000. The message takes the
// side as an index in the order Left, Right, Top, Bottom, the order in which a MarginSet is
// filled.
TEST(MarginRangeTest, ZeroToOneHundredUnits) {
    EXPECT_TRUE(MarginInRange(0));
    EXPECT_TRUE(MarginInRange(2540000));
    EXPECT_FALSE(MarginInRange(-1));
    EXPECT_FALSE(MarginInRange(2540001));
    EXPECT_EQ(MarginRangeMessage(0),
              "The Left margin setting is incorrect. It should be in the range 0 to 100.");
    EXPECT_EQ(MarginRangeMessage(3),
              "The Bottom margin setting is incorrect. It should be in the range 0 to 100.");
}

// Decimals are cut off, not rounded: 25653 is 1.0099 units and shows as 1.00. Reading a shown text
// back can therefore give a smaller margin, since 30850 shows as 1.21, which reads as 30734.
// Values above the range are shown too.
TEST(MarginTextTest, TruncatesToTwoDecimals) {
    const struct {
        int32_t margin;
        const char* text;
    } cases[] = {
        {6604, "0.26"},  {30850, "1.21"}, {0, "0.00"},         {25400, "1.00"},
        {25653, "1.00"}, {64516, "2.54"}, {2540000, "100.00"}, {2540254, "100.01"},
        {253, "0.00"},   {254, "0.01"},   {38100, "1.50"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MarginText(c.margin), c.text) << c.margin;
    }
}

// Unlike MarginText this rounds, with halves going up: 635 thousandths become 0.64, and 995
// carries into the whole number as 1.00.
TEST(FormatLengthTest, RoundsThousandthsToTwoDecimals) {
    const struct {
        int32_t thousandths;
        const char* text;
    } cases[] = {
        {8500, "8.50"}, {21590, "21.59"}, {11695, "11.70"}, {11694, "11.69"},
        {0, "0.00"},    {995, "1.00"},    {250, "0.25"},    {635, "0.64"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatLength(c.thousandths), c.text) << c.thousandths;
    }
}

// Pixels are divided by the resolution of their own axis, then multiplied by 2.54 for centimetres:
// 2550 / 300 is 8.50 inches or 21.59 cm. The orientation compares lengths, not pixels. The sheet
// of 1275 by 825 pixels is portrait, because at 150 and 75 dpi it measures 8.50 by 11.00.
TEST(PaperSizeTextTest, WidthByHeightInTheUnitWithTheOrientation) {
    const struct {
        PaperPixels paper;
        bool inches;
        const char* text;
    } cases[] = {
        {{2550, 3300, 300, 300}, true, "8.50 × 11.00 inches (portrait)."},
        {{2550, 3300, 300, 300}, false, "21.59 × 27.94 cm (portrait)."},
        {{3300, 2550, 300, 300}, true, "11.00 × 8.50 inches (landscape)."},
        {{1275, 1650, 150, 150}, true, "8.50 × 11.00 inches (portrait)."},
        {{2479, 3508, 300, 300}, true, "8.26 × 11.69 inches (portrait)."},
        {{1275, 825, 150, 75},
         true,
         "8.50 × 11.00 inches (portrait)."}, // each axis its own resolution
        {{3000, 3000, 300, 300}, true, "10.00 × 10.00 inches (portrait)."}, // square is portrait
        {{2550, 3300, 0, 0}, true, "0.00 × 0.00 inches (portrait)."}, // no resolution: no crash
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PaperSizeText(c.paper, c.inches), c.text) << c.text;
    }
}

// A known size in microns replaces the pixels altogether: 210000 / 25400 is 8.268, shown as 8.27.
// The orientation follows it as well, so the turned A5 is landscape although the pixels set below
// are those of a portrait page.
TEST(PaperSizeTextTest, ComesFromThePapersExactSizeWhereItIsKnown) {
    const struct {
        int32_t widthMicrons, heightMicrons;
        bool inches;
        const char* text;
    } cases[] = {
        {210000, 297000, true, "8.27 × 11.69 inches (portrait)."}, // A4
        {210000, 297000, false, "21.00 × 29.70 cm (portrait)."},   // A4
        {148000, 210000, true, "5.83 × 8.27 inches (portrait)."},  // A5
        {210000, 148000, false, "21.00 × 14.80 cm (landscape)."},  // A5 turned
        {215900, 279400, true, "8.50 × 11.00 inches (portrait)."}, // Letter
        {215900, 279400, false, "21.59 × 27.94 cm (portrait)."},   // Letter
        {250000, 353000, true, "9.84 × 13.90 inches (portrait)."}, // B4
    };
    for (const auto& c : cases) {
        PrinterMeasures paper;
        // A4 in whole points at 300 dpi, which alone would read 8.26 × 11.69.
        paper.PageWidth = 2479;
        paper.PageHeight = 3508;
        paper.LogPixelsX = paper.LogPixelsY = 300;
        paper.paperWidthMicrons = c.widthMicrons;
        paper.paperHeightMicrons = c.heightMicrons;
        EXPECT_EQ(PaperSizeText(paper, c.inches), c.text) << c.text;
    }
    // Without the exact size, the pixels.
    PrinterMeasures pixelsOnly;
    // The micron fields keep their defaults here, which makes PaperSizeText fall back to pixels
    // and resolution.
    pixelsOnly.PageWidth = 2550;
    pixelsOnly.PageHeight = 3300;
    pixelsOnly.LogPixelsX = pixelsOnly.LogPixelsY = 300;
    EXPECT_EQ(PaperSizeText(pixelsOnly, true), "8.50 × 11.00 inches (portrait).");
}

// The printer's minimum is converted to stored units and 254, a hundredth of the unit, is added:
// 75 pixels at 300 dpi are 6350, giving 6604. In centimetres 15 pixels at 150 dpi are 6451.6, and
// the sum is cut to 6705. With no resolution only the 254 remains.
TEST(DefaultMarginTest, PrinterMinimumPlusOneHundredthOfTheUnit) {
    const struct {
        int32_t minimum, resolution;
        bool inches;
        int32_t margin;
    } cases[] = {
        {75, 300, true, 6604},  {75, 300, false, 16383}, {60, 300, true, 5334},
        {90, 300, true, 7874},  {0, 300, true, 254},     {30, 150, true, 5334},
        {15, 150, false, 6705}, {0, 0, true, 254},
    };
    for (const auto& c : cases) {
        const int32_t margin = DefaultMargin(c.minimum, c.resolution, c.inches);
        EXPECT_EQ(margin, c.margin) << c.minimum << " at " << c.resolution;
        // The row without a resolution is left out, as it has no scale to convert back with.
        if (c.resolution > 0) {
            // Converted back, a default never falls below the printer's minimum.
            EXPECT_GE(MarginToPixels(margin, c.resolution, c.inches), c.minimum);
        }
    }
}

// The flag names the target unit: true converts to inches, false to centimetres. The result is not
// held to the range, so 100 inches become 254 cm, which MarginInRange would refuse.
TEST(ConvertMarginTest, TruncatingConversionBetweenUnits) {
    EXPECT_EQ(ConvertMargin(64516, true), 25400); // 2.54 cm is 1.00 inch
    EXPECT_EQ(ConvertMargin(25400, false), 64516);
    EXPECT_EQ(ConvertMargin(0, false), 0);
    EXPECT_EQ(ConvertMargin(2540000, false), 6451600);
    // There and back can lose a little in the last place.
    const int32_t there = ConvertMargin(6604, false);
    // 16764 is 6600 × 2.54, while 6604 × 2.54 would be 16774.16. The lost 4 does not come back,
    // and since MarginText cuts decimals, the margin that showed 0.26 now shows 0.25.
    EXPECT_EQ(there, 16764);
    EXPECT_EQ(ConvertMargin(there, true), 6600);
    EXPECT_EQ(MarginText(ConvertMargin(there, true)), "0.25");
}

// The result is rounded to the nearest pixel, and centimetres are divided by 2.54 first: 25400 in
// centimetres is 300 / 2.54 = 118.1, so 118. MarginProblem compares these pixels with the
// printer's minimum, so the rounding also decides which margins it accepts.
TEST(MarginToPixelsTest, AlongAnAxisOfTheGivenResolution) {
    const struct {
        int32_t margin, resolution;
        bool inches;
        int32_t pixels;
    } cases[] = {
        {25400, 300, true, 300},       {6604, 300, true, 78}, // 78.0
        {6350, 300, true, 75}, // 0.25" at 300 dpi is exactly 75 pixels
        {6392, 300, true, 75}, // 75.49
        {6393, 300, true, 76}, // 75.51
        {64516, 300, false, 300},      {25400, 300, false, 118},
        {16129, 300, false, 75}, // 0.635 cm, 0.25"
        {38100, 150, true, 225},       {0, 300, true, 0},
        {2540000, 600, true, 60000}, // more than 16 bits hold
        {2540000, 1200, false, 47244},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MarginToPixels(c.margin, c.resolution, c.inches), c.pixels)
            << c.margin << " at " << c.resolution;
    }
}

// Letter paper at 300 dpi with borders 75, 75, 60, 90.
PrinterMeasures Letter300() {
    PrinterMeasures paper;
    // The borders are in pixels, in the order left, right, top, bottom. At 300 dpi they are 0.25,
    // 0.25, 0.20 and 0.30 inches, and the different top and bottom values reveal a mix-up of those
    // sides.
    paper.MinMargins = {75, 75, 60, 90};
    paper.LogPixelsX = 300;
    paper.LogPixelsY = 300;
    paper.PageWidth = 2550;
    paper.PageHeight = 3300;
    return paper;
}

// The result is measured from the printer's border, not from the paper's edge: an inch at the top
// is 300 - 60 = 240 pixels. A margin that lies within the border gives 0, never a negative number,
// as with 6300, which is 74 pixels against a border of 75.
TEST(PageMarginsOfTest, TheUsersMarginsBeyondThePrintersBorders) {
    const struct {
        MarginSet margins;
        bool inches;
        PageMargins pixels;
    } cases[] = {
        {{25400, 25400, 25400, 25400}, true, {225, 225, 240, 210}},  // 1 inch is 300 pixels
        {{64516, 64516, 64516, 64516}, false, {225, 225, 240, 210}}, // 2.54 cm likewise
        {{0, 6300, 38100, 2540000}, true, {0, 0, 390, 29910}},       // below a border: 0
        {{25400, 0, 0, 0}, false, {43, 0, 0, 0}},                    // 1 cm is 118 pixels
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PageMarginsOf(c.margins, c.inches, Letter300()), c.pixels) << c.margins[0];
    }
}

// Left and right use the horizontal resolution, top and bottom the vertical one. With borders of 0
// the results are the plain conversions, so an inch is 300 pixels across but only 150 down.
TEST(PageMarginsOfTest, EachSideTakesTheResolutionOfItsAxis) {
    PrinterMeasures wideDots = Letter300();
    wideDots.LogPixelsY = 150;
    wideDots.MinMargins = {0, 0, 0, 0};
    EXPECT_EQ(PageMarginsOf({25400, 50800, 25400, 50800}, true, wideDots),
              (PageMargins{300, 600, 150, 300}));
}

// The first set is what DefaultMargin gives for these four borders in inches, so a fresh default
// must pass. An empty result means that the margins can be printed.
TEST(MarginProblemTest, DefaultsAndOrdinaryMarginsFit) {
    const PrinterMeasures paper = Letter300();
    EXPECT_EQ(MarginProblem({6604, 6604, 5334, 7874}, true, paper), std::nullopt);
    EXPECT_EQ(MarginProblem({25400, 25400, 25400, 25400}, true, paper), std::nullopt);
    EXPECT_EQ(MarginProblem({64516, 64516, 64516, 64516}, false, paper), std::nullopt);
}

TEST(MarginProblemTest, OneDeviceUnitBelowTheMinimumListsThePrinterMargins) {
    // 6300 is 74 pixels, one short of the left border.
    EXPECT_EQ(MarginToPixels(6300, 300, true), 74);
    // The message names the failing side but lists all four minimums, left and top on the first
    // line, right and bottom on the second. They are given in the reader's unit: 60 / 300 is shown
    // as 0.20".
    EXPECT_EQ(MarginProblem({6300, 6604, 5334, 7874}, true, Letter300()),
              "The Left margin is smaller than the minimum printer margin set by the driver. You "
              "can correct this by choosing a larger margin. The printer margins are:\r\n\r\n"
              "\tLeft =\t0.25\"\tTop =\t0.20\"\t\r\n\tRight =\t0.25\"\tBottom =\t0.30\"\t");
}

// Whoever types the numbers from the message must not be refused again. This works because the
// typed value is rounded to whole pixels before it is compared. The bottom minimum of 90 pixels is
// 0.762 cm and listed as 0.76, which is 89.8 pixels and rounds back to 90.
TEST(MarginProblemTest, MarginsTypedAsTheListedMinimumPass) {
    // The minimum margins as the message lists them: 0.25", 0.25", 0.20", 0.30".
    const std::optional<int32_t> left = ParseMargin("0.25");
    const std::optional<int32_t> top = ParseMargin("0.20");
    const std::optional<int32_t> bottom = ParseMargin("0.30");
    ASSERT_TRUE(left && top && bottom);
    EXPECT_EQ(MarginProblem({*left, *left, *top, *bottom}, true, Letter300()), std::nullopt);
    // In centimetres the listed 0.64 is 75.6 pixels: it passes, 0.63 (74.4) does not.
    EXPECT_EQ(MarginProblem({*ParseMargin("0.64"), *ParseMargin("0.64"), *ParseMargin("0.51"),
                             *ParseMargin("0.76")},
                            false, Letter300()),
              std::nullopt);
    EXPECT_NE(MarginProblem({*ParseMargin("0.63"), *ParseMargin("0.64"), *ParseMargin("0.51"),
                             *ParseMargin("0.76")},
                            false, Letter300()),
              std::nullopt);
}

// Right and Bottom are both 0 here, and only Right is reported, since the sides are checked in the
// order of their indexes. The second case does the same with Top before Bottom.
TEST(MarginProblemTest, TheFirstFailingSideInSideOrderIsNamedInTheUnit) {
    const auto problem = MarginProblem({64516, 0, 64516, 0}, false, Letter300());
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(*problem,
              "The Right margin is smaller than the minimum printer margin set by the driver. You "
              "can correct this by choosing a larger margin. The printer margins are:\r\n\r\n"
              "\tLeft =\t0.64 cm\tTop =\t0.51 cm\t\r\n\tRight =\t0.64 cm\tBottom =\t0.76 cm\t");
    const auto top = MarginProblem({25400, 25400, 0, 0}, true, Letter300());
    ASSERT_TRUE(top.has_value());
    // Searching backwards from position 0 can only match at the start, so this tests how the
    // message begins.
    EXPECT_EQ(top->rfind("The Top margin is smaller", 0), 0u) << *top;
}

// Margins fail as soon as their sum reaches the paper's size, because at least one pixel must
// remain. 1275 + 1275 fills the width of 2550, while 107900 rounds to 1274 and leaves one pixel.
// Each row clears the printer's borders, so the message about the minimum cannot come instead.
TEST(MarginProblemTest, MarginsThatReachTheEdgeLeaveNoSpace) {
    const std::string width =
        "The combination of paper width, left margin and right margin has left no space for "
        "printing. \r\nCorrect this using 'Setup printer...' and/or margin adjustments.";
    const std::string height =
        "The combination of paper height, top margin and bottom margin has left no space for "
        "printing. \r\nCorrect this using 'Setup printer...' and/or margin adjustments.";
    const struct {
        MarginSet margins;
        std::optional<std::string> problem;
    } cases[] = {
        {{107950, 107950, 25400, 25400}, width},        // 1275 + 1275 = 2550
        {{107950, 107900, 25400, 25400}, std::nullopt}, // 1275 + 1274.4
        {{25400, 25400, 139700, 139700}, height},       // 1650 + 1650 = 3300
        {{108000, 108000, 139700, 139700}, width},      // width first
        {{2540000, 2540000, 25400, 25400}, width},      // 60000 pixels: a 16-bit sum would wrap
        {{25400, 25400, 2540000, 2540000}, height},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MarginProblem(c.margins, true, Letter300()), c.problem) << c.margins[0];
    }
}

// The result is the index of the first side that cannot be accepted, or empty when all were read.
// Side 0 holds "abc" but is not marked as edited, so its text is never looked at. Side 1 is stored
// and its mark cleared, and side 3 is not reached.
TEST(ReadMarginEditsTest, ReadsOnlyEditedSidesAndStopsAtTheFirstBadOne) {
    MarginSet margins = {1, 2, 3, 4};
    bool marginsEdited = false;
    MarginEdits edits;
    edits.texts = {"abc", "1.5", "abc", "2"};
    edits.edited = {false, true, true, true};
    EXPECT_EQ(ReadMarginEdits(edits, margins, marginsEdited), 2);
    EXPECT_EQ(margins, (MarginSet{1, 38100, 3, 4})); // the bad side keeps its value
    EXPECT_EQ(edits.edited, (std::array<bool, 4>{false, false, true, true}));
    EXPECT_TRUE(marginsEdited);

    // The second call goes on from the marks the first one left, so only sides 2 and 3 are read.
    // Once all are accepted, no mark remains.
    edits.texts[2] = "0";
    EXPECT_EQ(ReadMarginEdits(edits, margins, marginsEdited), std::nullopt);
    EXPECT_EQ(margins, (MarginSet{1, 38100, 0, 50800}));
    EXPECT_EQ(edits.edited, (std::array<bool, 4>{}));
}

// A text that parses but lies out of range, such as "100.01", is refused in the same way as one
// that does not parse. marginsEdited is set only when a side was accepted, so it stays false when
// the only edited side fails. An empty text is accepted as 0.
TEST(ReadMarginEditsTest, RangeAndSyntaxDecideEachText) {
    const struct {
        const char* text;
        bool accepted;
    } cases[] = {
        {"0", true},       {"", true},    {"100", true},  {"99.99", true},
        {"100.01", false}, {"-1", false}, {"1,5", false}, {"abc", false},
    };
    for (const auto& c : cases) {
        MarginSet margins = {7, 7, 7, 7};
        bool marginsEdited = false;
        MarginEdits edits;
        edits.texts[3] = c.text;
        edits.edited[3] = true;
        const std::optional<int> failed = ReadMarginEdits(edits, margins, marginsEdited);
        EXPECT_EQ(failed.has_value(), !c.accepted) << c.text;
        EXPECT_EQ(marginsEdited, c.accepted) << c.text;
        if (c.accepted) {
            EXPECT_EQ(margins[3], ParseMargin(c.text)) << c.text;
        } else {
            EXPECT_EQ(*failed, 3);
            EXPECT_EQ(margins[3], 7) << c.text;
        }
    }
}

} // namespace
} // namespace wavelon
