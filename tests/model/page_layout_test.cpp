// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/page_layout.h"
#include "support/page_measures.h"

#include <gtest/gtest.h>

namespace wavelon {
namespace {

using test::Page;

// Letter paper at 300 dots per inch, printable 2400 × 3150, with the user's
// margins 75, 75, 90 and 60 pixels beyond the printer's own borders.
constexpr PrinterMeasures Laser = Page(2400, 3150, 300, 300);
// Left, right, top and bottom. Most expected numbers below start from these: the sides lie at 75
// and 2400 − 75 = 2325, the top at 90 and the foot at 3150 − 60 = 3090, which leaves 2250 × 3000
// pixels.
constexpr PageMargins LaserMargins{75, 75, 90, 60};
// Letter paper at 150 dots per inch, printable 1215 × 1590, margins of 15.
constexpr PrinterMeasures Matrix = Page(1215, 1590, 150, 150);
// Leaves 1590 − 30 = 1560 rows. Half the resolution of Laser shows that limits given in inches are
// turned into pixels for each printer.
constexpr PageMargins MatrixMargins{15, 15, 15, 15};

constexpr PageChoice ChartFull{PrintChartOnly, FullPageChart};
constexpr PageChoice ChartHalf{PrintChartOnly, HalfPageChart};
constexpr PageChoice ChartQuarter{PrintChartOnly, QuarterPageChart};
// The half-page format is there to be ignored: with no chart to print, the expected layouts are
// those of a full page.
constexpr PageChoice TextOnly{PrintInterpretationOnly, HalfPageChart};
constexpr PageChoice BothFull{PrintChartAndInterpretation, FullPageChart};
constexpr PageChoice BothHalf{PrintChartAndInterpretation, HalfPageChart};
constexpr PageChoice BothQuarter{PrintChartAndInterpretation, QuarterPageChart};

// Takes the measures by value, so Laser and Matrix stay as they are. Only the height changes;
// width and resolution, and with them the limits in pixels, remain.
PrinterMeasures WithHeight(PrinterMeasures measures, int32_t vertRes) {
    measures.VertRes = vertRes;
    return measures;
}

// The title height is the usable height divided by 23, rounded down, then held between 4/25 and
// 9/25 inch: 48 to 108 pixels on Laser, 24 to 54 on Matrix. A chart-only half or quarter page
// counts half the height; with text the full height counts.
TEST(TitleHeight, FollowsThePageBetweenFourAndNineTwentyFifths) {
    struct Case {
        PrinterMeasures measures;
        PageMargins margins;
        PageChoice choice;
        int32_t expected;
    };
    const Case cases[] = {
        {Laser, LaserMargins, ChartFull, 108},   // 3000 / 23 = 130, capped at 9/25 inch
        {Laser, LaserMargins, BothHalf, 108},    // with text the whole page counts
        {Laser, LaserMargins, ChartHalf, 65},    // a chart-only half: 1500 / 23
        {Laser, LaserMargins, ChartQuarter, 65}, //
        {WithHeight(Laser, 1300), LaserMargins, ChartHalf,
         48}, // 575 / 23 = 25, raised to 4/25 inch
        {WithHeight(Laser, 2540), LaserMargins, ChartFull, 103}, // 2390 / 23, between the limits
        {Matrix, MatrixMargins, ChartFull, 54},                  // 9/25 inch at 150 dots per inch
        {WithHeight(Matrix, 500), MatrixMargins, ChartFull, 24}, // 4/25 inch at 150 dots per inch
    };
    for (const Case& c : cases) {
        // The page height in the message tells apart the cases made with WithHeight.
        EXPECT_EQ(TitleHeight(c.measures, c.margins, c.choice), c.expected) << c.measures.VertRes;
    }
}

// Legend text is a 27th of its space, while the Small and Month slots take the space itself. The
// limits are applied to the height first, and the width is a third of the result, rounded down:
// 1200 / 27 = 44, and 44 / 3 = 14.
TEST(PageFontSize, EachSlotKeepsWithinItsLimits) {
    struct Case {
        PageFontSlot slot;
        int32_t space;
        FontSize expected;
    };
    const Case cases[] = {
        {PageFontSlot::Legend, 2844, {60, 20}}, // 2844 / 27 = 105, capped at 5/25 inch
        {PageFontSlot::Legend, 1200, {44, 14}}, // 1200 / 27
        {PageFontSlot::Legend, 500, {36, 12}},  // raised to 3/25 inch
        {PageFontSlot::Small, 13, {13, 4}},     // no lower limit
        {PageFontSlot::Small, 200, {72, 24}},   // capped at 6/25 inch
        {PageFontSlot::Month, 13, {24, 8}},     // never below 2/25 inch
        {PageFontSlot::Month, 40, {40, 13}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PageFontSize(c.slot, c.space, Laser), c.expected) << c.space;
    }
    // The footer is 4/25 inch on both printers: 4 × 300 / 25 = 48 and 4 × 150 / 25 = 24. The
    // layouts below subtract this 48 from the foot of the page.
    EXPECT_EQ(FooterHeight(Laser), 48);
    EXPECT_EQ(FooterHeight(Matrix), 24);
}

TEST(PageFontSize, KeepsTheShapeOnPrintersWithTwoResolutions) {
    // Dots half as wide as they are high. Heights must use the vertical resolution and widths the
    // ratio of the two, or letters would come out at half their width. For the legend, 100 / 27 =
    // 3 is raised to 3 × 150 / 25 = 18 rows, and 18 × 300 / 150 / 3 gives a width of 12.
    const PrinterMeasures wideDots = Page(2400, 1575, 300, 150);
    // 4/25 inch is 24 rows at 150 dots, and as wide as 24 × 300 / 150 / 3.
    EXPECT_EQ(PageFontSize(PageFontSlot::Legend, 100, wideDots), (FontSize{18, 12}));
    EXPECT_EQ(FontWidthFor(24, wideDots), 16);
}

// The chart starts below the title, at 90 + 108 = 198 or 90 + 65 = 155. A full page ends above the
// footer at 3090 − 48 = 3042. A half page ends at 90 + 3000 / 2 = 1590, less the same 48, so at
// 1542, and text below starts at 1590. A quarter ends at the middle of the width, 75 + 2250 / 2 =
// 1200. Only a full chart with text sends the text to the next page.
TEST(LayOutJob, PlacesChartAndTextForEachChoice) {
    struct Case {
        const char* name;
        PageChoice choice;
        CanvasRect chart;
        CanvasRect text;
        int32_t titleHeight;
        bool textOnNextPage;
    };
    const Case cases[] = {
        {"chart, full page", ChartFull, {75, 198, 2325, 3042}, {75, 198, 2325, 3042}, 108, false},
        {"chart, half page", ChartHalf, {75, 155, 2325, 1542}, {75, 1590, 2325, 3042}, 65, false},
        {"chart, quarter page",
         ChartQuarter,
         {75, 155, 1200, 1542},
         {75, 1590, 2325, 3042},
         65,
         false},
        // Without a chart the format changes nothing.
        {"text only", TextOnly, {75, 198, 2325, 3042}, {75, 198, 2325, 3042}, 108, false},
        {"both, full page", BothFull, {75, 198, 2325, 3042}, {75, 198, 2325, 3042}, 108, true},
        {"both, half page", BothHalf, {75, 198, 2325, 1542}, {75, 1590, 2325, 3042}, 108, false},
        // The quarter chart moves in by 1/25 inch from the lines around it, and
        // the text starts level with it.
        {"both, quarter page",
         BothQuarter,
         {87, 210, 1200, 1542},
         {75, 210, 2325, 3042},
         108,
         false},
    };
    for (const Case& c : cases) {
        const JobLayout layout = LayOutJob(Laser, LaserMargins, c.choice);
        EXPECT_EQ(layout.chart, c.chart) << c.name;
        EXPECT_EQ(layout.text, c.text) << c.name;
        EXPECT_EQ(layout.TitleHeight, c.titleHeight) << c.name;
        EXPECT_EQ(layout.textOnNextPage, c.textOnNextPage) << c.name;
    }
}

// The width between the margins decides, not the paper's: margins of 300 leave 2400 − 600 = 1800
// pixels, exactly 6 inches at 300 dots per inch, and that still gives one column. A quarter chart
// overrides the width only when text is printed with it.
TEST(LayOutJob, TwoTextColumnsOnTextWiderThanSixInchesOrBesideAQuarterChart) {
    struct Case {
        int32_t horizontalMargins; // each side
        PageChoice choice;
        int16_t columns;
    };
    const Case cases[] = {
        {75, BothHalf, 2},      // 2250 pixels: 7.5 inches
        {300, BothHalf, 1},     // exactly 6 inches
        {299, TextOnly, 2},     // one pixel more than 6 inches
        {300, BothQuarter, 2},  // beside a quarter-page chart always two
        {300, ChartQuarter, 1}, // a quarter chart alone: no text beside it
    };
    for (const Case& c : cases) {
        PageMargins margins = LaserMargins;
        // Both sides change together and keep the text centred; top and bottom stay those of
        // LaserMargins.
        margins.left = margins.right = c.horizontalMargins;
        EXPECT_EQ(LayOutJob(Laser, margins, c.choice).TextColumns, c.columns)
            << c.horizontalMargins;
    }
}

// The frame ends half a footer above the foot of its area: 3090 − 24 = 3066 for the page, 1590 −
// 24 = 1566 for a half. The footer box is centred on the frame, not on the paper: for the quarter,
// (75 + 1200) / 2 = 637, and 637 − 103 = 534. With text below the chart the frame takes in the
// whole page again.
TEST(LayOutPageFrame, ChartOnlyPagesFrameOnlyTheirChart) {
    struct Case {
        const char* name;
        PageChoice choice;
        CanvasRect frame;
        CanvasRect footerBox;
    };
    // A footer 200 pixels wide gets a box of 206.
    const Case cases[] = {
        {"full", ChartFull, {75, 92, 2325, 3066}, {1097, 3042, 1303, 3090}},
        {"half", ChartHalf, {75, 92, 2325, 1566}, {1097, 1542, 1303, 1590}},
        {"quarter", ChartQuarter, {75, 92, 1200, 1566}, {534, 1542, 740, 1590}},
        {"both", BothHalf, {75, 92, 2325, 3066}, {1097, 3042, 1303, 3090}},
    };
    for (const Case& c : cases) {
        // The last argument holds the title height, the title's width and the footer's width. The
        // height must be the one for the same choice, since a half or quarter chart alone has a
        // title of 65 and not 108.
        const PageFrame frame =
            LayOutPageFrame(Laser, LaserMargins, c.choice, 1,
                            {TitleHeight(Laser, LaserMargins, c.choice), 1000, 200});
        EXPECT_EQ(frame.frame, c.frame) << c.name;
        EXPECT_EQ(frame.footerBox, c.footerBox) << c.name;
        // The footer box straddles the frame's lower line.
        EXPECT_LT(frame.footerBox.top, frame.frame.bottom) << c.name;
        EXPECT_GT(frame.footerBox.bottom, frame.frame.bottom) << c.name;
        EXPECT_EQ(frame.footerAt,
                  (CanvasPoint{(frame.frame.left + frame.frame.right) / 2, frame.footerBox.top}))
            << c.name;
    }
}

// The title box fills the width of the first page when a chart reaches across it. Beside a quarter
// chart, without a chart, or on a later page it is only as wide as its text, here 1000 + 6, around
// the middle at 1200.
TEST(LayOutPageFrame, TitleSpansTheFirstPageOrSitsCentredOnTheFrameLine) {
    struct Case {
        const char* name;
        PageChoice choice;
        int16_t page;
        bool centred;
    };
    const Case cases[] = {
        {"chart page", ChartFull, 1, false},
        {"half chart with text", BothHalf, 1, false},
        {"full chart before text", BothFull, 1, false},
        {"quarter chart beside text", BothQuarter, 1, true},
        {"text only", TextOnly, 1, true},
        {"second page", BothFull, 2, true},
        {"later page", BothHalf, 7, true},
    };
    for (const Case& c : cases) {
        // One title height of 108 serves every case, as no choice in this table is a half or
        // quarter chart alone.
        const PageFrame frame =
            LayOutPageFrame(Laser, LaserMargins, c.choice, c.page, {108, 1000, 200});
        EXPECT_EQ(frame.titleCentred, c.centred) << c.name;
        if (c.centred) {
            // 1006 wide, centred; the frame starts half a title band lower, so
            // the box straddles its top line.
            EXPECT_EQ(frame.titleBox, (CanvasRect{697, 92, 1703, 198})) << c.name;
            EXPECT_EQ(frame.frame.top, 146) << c.name;
        } else {
            EXPECT_EQ(frame.titleBox, (CanvasRect{75, 92, 2325, 198})) << c.name;
            EXPECT_EQ(frame.frame.top, 92) << c.name;
        }
        // The text position is the same in both forms; only the box and the top of the frame
        // change.
        EXPECT_EQ(frame.titleAt, (CanvasPoint{1200, 90})) << c.name;
    }
}

// 300 dots across are not enough: with 150 down, the title stays without grey, as it does on the
// 150 × 150 printer.
TEST(LayOutPageFrame, GreyTitleOnlyOnFinePrinters) {
    EXPECT_TRUE(LayOutPageFrame(Laser, LaserMargins, ChartFull, 1, {108, 10, 10}).greyTitle);
    EXPECT_FALSE(LayOutPageFrame(Matrix, MatrixMargins, ChartFull, 1, {54, 10, 10}).greyTitle);
    EXPECT_FALSE(
        LayOutPageFrame(Page(2400, 1575, 300, 150), {}, ChartFull, 1, {24, 10, 10}).greyTitle);
}

// The fourth argument is the height of a legend line: 3042 − 2 × 48 = 2946 is the foot of the area
// left to the chart. The last argument is the number of days across.
TEST(LayOutChartPage, LeavesTwoLegendLinesBelowTheChart) {
    const CanvasRect chart{75, 198, 2325, 3042};
    const ChartPageGeometry geometry = LayOutChartPage(Laser, ChartFull, chart, 48, 31);
    EXPECT_EQ(geometry.area, (CanvasRect{75, 198, 2325, 2946}));
    // Day width is kept in eighths of a pixel. 18000 / 31 rounds down to 580, or 72.5 pixels a
    // day; whole pixels would lose the half day by day across the chart.
    EXPECT_EQ(geometry.DayWidth8, 580); // 2250 × 8 / 31
    EXPECT_EQ(geometry.smallFontSpace, 72);
    EXPECT_FALSE(geometry.separatorBelow);
    EXPECT_FALSE(geometry.separatorsBeside);
}

// The strip begins where the two legend lines do, 1542 − 96 = 1446. With no text below on the same
// page it goes 24 pixels beyond the chart's foot, to 1566; with text below it must stop at 1542.
// At 150 dots per inch there is no strip at all.
TEST(LayOutChartPage, GreyUnderTheLegendReachesTheFrameWhenTheChartIsAlone) {
    struct Case {
        const char* name;
        PrinterMeasures measures;
        PageChoice choice;
        std::optional<CanvasRect> strip;
    };
    const CanvasRect chart{75, 198, 2325, 1542};
    const Case cases[] = {
        {"chart only", Laser, ChartHalf, CanvasRect{75, 1446, 2325, 1566}},
        {"full chart before text", Laser, BothFull, CanvasRect{75, 1446, 2325, 1566}},
        {"half chart above text", Laser, BothHalf, CanvasRect{75, 1446, 2325, 1542}},
        {"150 dots per inch", Matrix, ChartHalf, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LayOutChartPage(c.measures, c.choice, chart, 48, 31).greyStrip, c.strip)
            << c.name;
    }
    // Its foot meets the frame's lower line of a chart-only half page.
    const CanvasRect halfChart = LayOutJob(Laser, LaserMargins, ChartHalf).chart;
    EXPECT_EQ(LayOutChartPage(Laser, ChartHalf, halfChart, 48, 31).greyStrip->bottom,
              LayOutPageFrame(Laser, LaserMargins, ChartHalf, 1, {65, 0, 0}).frame.bottom);
}

// Separators depend on the choice, as every case passes the same rectangle. A full chart has none
// even with text, because that text goes to the next page; a quarter chart has text both below and
// beside it.
TEST(LayOutChartPage, SeparatesChartFromTextBelowAndBeside) {
    const CanvasRect chart{75, 198, 1200, 1542};
    struct Case {
        PageChoice choice;
        bool below;
        bool beside;
    };
    const Case cases[] = {
        {ChartFull, false, false}, {ChartQuarter, false, false}, {BothFull, false, false},
        {BothHalf, true, false},   {BothQuarter, true, true},
    };
    for (const Case& c : cases) {
        const ChartPageGeometry geometry = LayOutChartPage(Laser, c.choice, chart, 48, 31);
        EXPECT_EQ(geometry.separatorBelow, c.below) << c.choice.Content << c.choice.ChartFormat;
        EXPECT_EQ(geometry.separatorsBeside, c.beside) << c.choice.Content << c.choice.ChartFormat;
    }
}

TEST(LayOutChartPage, DayWidthOfWidePaperDoesNotWrapAround) {
    // Legal paper across at 300 dots per inch: eight times its width is
    // beyond 16 bits.
    const PrinterMeasures legalAcross = Page(4200, 2550, 300, 300);
    // 4150 − 50 = 4100 pixels, and 4100 × 8 = 32800, just above the 32767 of a signed 16-bit
    // number. Wrapped, the product would be −32736 and the day width negative. Divided by 7 and by
    // 90 days, the results fit easily.
    const CanvasRect chart{50, 150, 4150, 2400};
    EXPECT_EQ(LayOutChartPage(legalAcross, ChartFull, chart, 48, 7).DayWidth8, 4685);
    EXPECT_EQ(LayOutChartPage(legalAcross, ChartFull, chart, 48, 90).DayWidth8, 364);
}

// The band is taken off the foot first: 2946 − 120 = 2826, and (198 + 2826) / 2 = 1512.
TEST(ChartZeroLine, LiesHalfwayBetweenTopAndBand) {
    EXPECT_EQ(ChartZeroLine(CanvasRect{75, 198, 2325, 2946}, 120), 1512);
}

// The 100 pixels left over are shared among five gaps, so samples start 225 + 20 = 245 apart. A
// name starts half an item, 112, after its sample. The single row lies in the middle of the two
// legend lines at 600 − 40 = 560, and names start half a line higher so that their middle meets
// the sample.
TEST(LayOutLegend, OneRowWhenAllCyclesFit) {
    // Items of 9/4 × 100 = 225 across 1000 pixels: four fit, 20 apart.
    const LegendLayout legend = LayOutLegend({0, 0, 1000, 500}, 600, 40, 100, 4);
    ASSERT_TRUE(legend.shown);
    EXPECT_EQ(legend.sampleLength, 100);
    const std::array<CanvasPoint, 4> samples{{{20, 560}, {265, 560}, {510, 560}, {755, 560}}};
    const std::array<CanvasPoint, 4> names{{{132, 540}, {377, 540}, {622, 540}, {867, 540}}};
    EXPECT_EQ(legend.samples, samples);
    EXPECT_EQ(legend.names, names);
}

// 500 / 225 leaves room for two, and 700 / 225 for three, but four cycles are then split two and
// two rather than three and one. The gaps are (500 − 450) / 3 = 16 and (700 − 450) / 3 = 83; a
// lone item starts at (500 − 225) / 2 = 137.
TEST(LayOutLegend, TwoRowsWhenOnlySomeFit) {
    struct Case {
        const char* name;
        int32_t width;
        int16_t cycles;
        std::array<int32_t, 4> x; // of the cycles shown
    };
    const Case cases[] = {
        // Physical and Emotional above, Intellectual alone and centred below.
        {"three cycles, room for two", 500, 3, {16, 257, 137, 0}},
        // Two rows of two.
        {"four cycles, room for three", 700, 4, {83, 391, 83, 391}},
    };
    for (const Case& c : cases) {
        const LegendLayout legend = LayOutLegend({0, 0, c.width, 500}, 600, 40, 100, c.cycles);
        ASSERT_TRUE(legend.shown) << c.name;
        // Only the cycles asked for are compared, so the last 0 in the three-cycle case is just
        // filler.
        for (size_t k = 0; k < static_cast<size_t>(c.cycles); ++k) {
            EXPECT_EQ(legend.samples[k].x, c.x[k]) << c.name << " cycle " << k + 1;
            EXPECT_EQ(legend.samples[k].y, k < 2 ? 540 : 580) << c.name << " cycle " << k + 1;
        }
    }
    // An area that does not start at 0 shows that its left edge is added: 100 + 137 + 112 = 349.
    // Rounding down twice is why one pixel of difference is allowed from the true middle, 350.
    const LegendLayout three = LayOutLegend({100, 0, 600, 500}, 600, 40, 100, 3);
    const int32_t loneCentre = three.samples[2].x + 225 / 2;
    EXPECT_NEAR(loneCentre, 350, 1);
}

// Two items need 2 × 225 = 450 pixels, so 449 is one too few. A sample length of 0 also gives no
// legend, however wide the area.
TEST(LayOutLegend, NothingWhenFewerThanTwoFit) {
    EXPECT_FALSE(LayOutLegend({0, 0, 449, 500}, 600, 40, 100, 4).shown);
    EXPECT_TRUE(LayOutLegend({0, 0, 450, 500}, 600, 40, 100, 4).shown);
    EXPECT_FALSE(LayOutLegend({0, 0, 1000, 500}, 600, 40, 0, 4).shown);
}

class TextFlowTest : public testing::Test {
protected:
    // Half of this, 30, is kept free above and below the text in each column.
    static constexpr int32_t LineHeight = 60;
    const CanvasRect fullText{75, 198, 2325, 3042};
};

// place() only asks whether a block fits, and moves on when it does not; the caller must then call
// advance() for the height used. A column holds 3012 − 228 = 2784 pixels, so 784 are left after
// 2000. The two columns keep 48 pixels clear on each side of the middle at 1200.
TEST_F(TextFlowTest, FillsTwoColumnsAndThenAnotherPage) {
    TextFlow flow(Laser, LaserMargins, TextOnly, fullText, {.title = 108, .line = LineHeight}, 2);
    EXPECT_EQ(flow.column(), (TextColumn{75, 228, 1152, 3012, 1}));
    EXPECT_EQ(flow.place(2000), TextFlow::Move::None);
    flow.advance(2000);
    EXPECT_EQ(flow.place(784), TextFlow::Move::None); // exactly to the bottom
    EXPECT_EQ(flow.place(785), TextFlow::Move::NextColumn);
    EXPECT_EQ(flow.column(), (TextColumn{1248, 228, 2325, 3012, 2}));
    flow.advance(2700);
    EXPECT_EQ(flow.place(100), TextFlow::Move::NextPage);
    EXPECT_EQ(flow.column(), (TextColumn{75, 228, 1152, 3012, 1}));
}

// The first column is 3012 − 1620 = 1392 high, so 1393 is one too many. tallestBlock() counts from
// the top of the text area, 3012 − 1590 = 1422, and so includes the half line above the column.
TEST_F(TextFlowTest, OneColumnGoesStraightToTheNextPage) {
    TextFlow flow(Laser, LaserMargins, BothHalf, CanvasRect{75, 1590, 2325, 3042},
                  {.title = 108, .line = LineHeight}, 1);
    EXPECT_EQ(flow.column(), (TextColumn{75, 1620, 2325, 3012, 1}));
    EXPECT_EQ(flow.tallestBlock(), 1422);
    EXPECT_EQ(flow.place(1393), TextFlow::Move::NextPage);
    // The new page is clear of the title band and of the footer band.
    EXPECT_EQ(flow.column(), (TextColumn{75, 228, 2325, 3012, 1}));
}

// The text area starts level with the chart at 210, so the flow itself must push the first column
// below the chart, to 1590 + 30, while the second starts at 210 + 30. The tallest block is
// measured from the area's top: 3012 − 210 = 2802.
TEST_F(TextFlowTest, BesideAQuarterChartTheSecondColumnStartsAtTheTop) {
    const JobLayout layout = LayOutJob(Laser, LaserMargins, BothQuarter);
    TextFlow flow(Laser, LaserMargins, BothQuarter, layout.text,
                  {.title = layout.TitleHeight, .line = LineHeight}, 2);
    EXPECT_EQ(flow.column(), (TextColumn{75, 1620, 1152, 3012, 1})); // below the chart
    EXPECT_EQ(flow.place(1500), TextFlow::Move::NextColumn);
    EXPECT_EQ(flow.column(), (TextColumn{1248, 240, 2325, 3012, 2})); // beside it
    EXPECT_EQ(flow.tallestBlock(), 2802);
}

} // namespace
} // namespace wavelon
