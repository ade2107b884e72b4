// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/calendar.h"
#include "print/chart_page.h"
#include "print/page_frame.h"
#include "support/page_measures.h"
#include "support/recording_canvas.h"
#include "support/sized_font.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace wavelon {
namespace {

using test::CanvasCall;
using test::RecordingCanvas;

// A font asked for by its cell height and average width only.
using test::SizedFont;

// Letter paper at 300 dots per inch with the user's margins beyond the
// printer's borders, and a coarse 150 dots-per-inch printer.
constexpr PrinterMeasures Laser = test::Page(2400, 3150, 300, 300);
constexpr PageMargins LaserMargins{75, 75, 90, 60};
constexpr PrinterMeasures Matrix = test::Page(1215, 1590, 150, 150);
constexpr PageMargins MatrixMargins{15, 15, 15, 15};

const DayNumber Birth = DayNumberOf(1992, 5, 5);
const DayNumber FirstShown = DayNumberOf(2026, 12, 14); // a Monday

// The content keeps only a pointer to the table, so the table has to outlive it. A static local
// does, and is built once, at the first call.
const SineTable& Sines() {
    static const SineTable table = BuildSineTable();
    return table;
}

ChartPageContent Content(PrinterMeasures measures, PageChoice choice, int16_t cycles = 4,
                         bool colour = false) {
    ChartPageContent content;
    content.measures = measures;
    content.choice = choice;
    content.colour = colour;
    content.days = ChartDays{FirstShown, Birth, 31, cycles};
    content.sineTable = &Sines();
    return content;
}

// The canvas as a printer context shows it.
void SetPrinterCaps(RecordingCanvas& canvas, const PrinterMeasures& measures) {
    canvas.setDeviceCap(gdi::HORZRES, measures.HorzRes);
    canvas.setDeviceCap(gdi::VERTRES, measures.VertRes);
    canvas.setDeviceCap(gdi::LOGPIXELSX, measures.LogPixelsX);
    canvas.setDeviceCap(gdi::LOGPIXELSY, measures.LogPixelsY);
}

// Lines drawn as (from, to) pairs, with the pen each was drawn in.
struct Line {
    CanvasPoint from;
    CanvasPoint to;
    // std::find in Contains needs this. The comparison is exact and minds the direction: a line
    // drawn from the other end is not equal.
    friend bool operator==(const Line&, const Line&) = default;
};

std::vector<Line> LinesOf(const RecordingCanvas& canvas) {
    std::vector<Line> lines;
    // A recorded LineTo holds its start as well as its end, so no MoveTo has to be followed. The
    // cycles' curves are Polyline calls and do not turn up here.
    for (const CanvasCall& call : canvas.callsNamed("LineTo")) {
        lines.push_back(Line{call.points[0], call.points[1]});
    }
    return lines;
}

bool Contains(const std::vector<Line>& lines, const Line& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::vector<CanvasCall> TextsNamed(const RecordingCanvas& canvas, std::string_view text) {
    std::vector<CanvasCall> found;
    for (const CanvasCall& call : canvas.callsNamed("TextOut")) {
        if (call.text == text) {
            found.push_back(call);
        }
    }
    return found;
}

class ChartPageTest : public testing::Test {
protected:
    void draw(const ChartPageContent& content, const CanvasRect& chart) {
        SetPrinterCaps(canvas, content.measures);
        DrawChartPage(canvas, content, chart);
    }

    RecordingCanvas canvas;
    // The room the page frame leaves on Laser with LaserMargins: from the title box's foot at 198
    // to the top of the version box at 3042.
    const CanvasRect fullChart{75, 198, 2325, 3042};
};

// The 580 is a day's column in eighths of a pixel: 2250 × 8 / 31 = 580, and 580 / 8 = 72 whole
// pixels. The legend's 2844 / 27 = 105 is cut to 300 × 5 / 25 = 60.
TEST_F(ChartPageTest, SizesItsFontsByTheRoomTheyHave) {
    draw(Content(Laser, {PrintChartOnly, FullPageChart}), fullChart);
    std::vector<LogFont> fonts;
    for (const CanvasCall& call : canvas.callsNamed("CreateFontIndirect")) {
        fonts.push_back(call.font);
    }
    // Legend 2844 / 27 capped at 5/25 inch; the small font follows the
    // 580/8-pixel column, capped at 6/25 inch; the month font matches it.
    ASSERT_EQ(fonts.size(), 3u);
    EXPECT_EQ(fonts[0], PageFont(FontSize{60, 20}));
    EXPECT_EQ(fonts[1], PageFont(FontSize{72, 24}));
    EXPECT_EQ(fonts[2], PageFont(FontSize{72, 24}));
    EXPECT_EQ(fonts[0].lfFaceName, "Helvetica");
    EXPECT_EQ(fonts[0].lfPitchAndFamily, gdi::VARIABLE_PITCH | gdi::FF_SWISS);
}

TEST_F(ChartPageTest, ZeroLineLiesHalfwayBetweenTopAndLabelBand) {
    draw(Content(Laser, {PrintChartOnly, FullPageChart}), fullChart);
    // Legend 60 high: the chart area ends at 3042 - 120. Small rows are
    // 72 - 18 high, one more than the recording font's ascent of 54: 55; the
    // month row is 72, the band 182.
    const auto origins = canvas.callsNamed("SetViewportOrg");
    ASSERT_EQ(origins.size(), 1u);
    // Between the chart's top at 198 and the label band's top at 2922 - 182 = 2740 the middle is
    // 1469. The band is two small rows of 55 and the month row of 72.
    EXPECT_EQ(origins[0].args, (std::vector<int32_t>{75, (198 + 2922 - 182) / 2}));
    // In logical units the area runs from -1271 to 1453; lines at the band's
    // top, the month row's top, the foot, the top and the zero line.
    const std::vector<Line> lines = LinesOf(canvas);
    // Each value is a page position less the origin's 1469: 198 gives -1271, 2740 gives 1271 and
    // 2922 gives 1453. The month row starts 72 above the foot, at 1381. With the origin 75 across,
    // the lines run from 0 to 2250.
    for (const int32_t y : {1271, 1381, 1453, -1271, 0}) {
        EXPECT_TRUE(Contains(lines, Line{{0, y}, {2250, y}})) << y;
    }
}

TEST_F(ChartPageTest, ShowsTheDaysInViewWithoutASelectionFrame) {
    draw(Content(Laser, {PrintChartOnly, FullPageChart}), fullChart);
    // The day numbers run from 14 December to 13 January.
    std::vector<std::string> numbers;
    for (const CanvasCall& call : canvas.callsNamed("TextOut")) {
        // The length limit keeps out longer texts that start with a digit, such as a year. Without
        // the cast, a negative char would be undefined behaviour in isdigit.
        if (!call.text.empty() && std::isdigit(static_cast<unsigned char>(call.text[0])) &&
            call.text.size() <= 2) {
            numbers.push_back(call.text);
        }
    }
    ASSERT_EQ(numbers.size(), 31u);
    EXPECT_EQ(numbers.front(), "14");
    EXPECT_EQ(numbers[17], "31");
    EXPECT_EQ(numbers[18], "1");
    EXPECT_EQ(numbers.back(), "13");
    // Columns 72 wide take only the weekdays' initials.
    EXPECT_EQ(TextsNamed(canvas, "M").size(), 5u);
    EXPECT_EQ(canvas.callsNamed("Rectangle").size(), 0u);
    const auto curves = canvas.callsNamed("Polyline");
    ASSERT_EQ(curves.size(), 4u);
    EXPECT_EQ(curves[0].points.size(), 94u); // three points a day and the right edge
    // In whole numbers this is 2247, three pixels short of the chart's 2250, because the fraction
    // dropped from the column width adds up over 31 days.
    EXPECT_EQ(curves[0].points.back().x, 580 * 31 / 8);
}

TEST_F(ChartPageTest, CurvesInColourOrInLineStyles) {
    struct Case {
        bool colour;
        std::array<PenSpec, 4> pens;
    };
    // GDI colours hold red in the lowest byte, so these pens are red, green, yellow and blue.
    // Without colour only the line style tells the cycles apart, and GDI's plain pens show dashes
    // and dots only at width 1.
    const Case cases[] = {
        {true,
         {{{gdi::PS_SOLID, 1, 0x0000FF},
           {gdi::PS_SOLID, 1, 0x008F00},
           {gdi::PS_SOLID, 1, 0x00FFFF},
           {gdi::PS_SOLID, 1, 0xFF0000}}}},
        {false,
         {{{gdi::PS_SOLID, 1, 0},
           {gdi::PS_DASH, 1, 0},
           {gdi::PS_DOT, 1, 0},
           {gdi::PS_DASHDOT, 1, 0}}}},
    };
    for (const Case& c : cases) {
        // The fixture's canvas would gather the curves of both cases, and the count of four below
        // would fail.
        RecordingCanvas recorded;
        SetPrinterCaps(recorded, Laser);
        DrawChartPage(recorded, Content(Laser, {PrintChartOnly, FullPageChart}, 4, c.colour),
                      fullChart);
        const auto curves = recorded.callsNamed("Polyline");
        ASSERT_EQ(curves.size(), 4u);
        for (size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(curves[k].state.pen, c.pens[k]) << "colour " << c.colour << " cycle " << k;
        }
    }
}

TEST_F(ChartPageTest, LegendNamesEachCycleAfterASampleOfItsLine) {
    draw(Content(Laser, {PrintChartOnly, FullPageChart}), fullChart);
    // "Intellectual" is widest: 12 × 20. Four items of 540 fit the 2250
    // pixels, 18 apart, on the line 60 above the chart's foot.
    const std::vector<Line> lines = LinesOf(canvas);
    // An item is a 240 sample, a gap of 30, a 240 name and another 30. Four take 2160 of the 2250
    // pixels, and the 90 left make five gaps of 18. The first sample starts at 75 + 18 = 93, each
    // next one 558 further on.
    const std::array<int32_t, 4> x = {93, 651, 1209, 1767};
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_TRUE(Contains(lines, Line{{x[k], 2982}, {x[k] + 240, 2982}})) << k;
        const auto names = TextsNamed(canvas, CycleNames[k]);
        ASSERT_EQ(names.size(), 1u) << k;
        // The name begins after the sample and its gap, 240 + 30. Its top is half the font's
        // height of 60 above the sample's line, 2982 - 30 = 2952, so the line points at the middle
        // of the text.
        EXPECT_EQ(names[0].args, (std::vector<int32_t>{x[k] + 270, 2952})) << k;
        EXPECT_EQ(names[0].state.textAlign, gdi::TA_LEFT | gdi::TA_TOP);
        EXPECT_EQ(names[0].state.bkMode, gdi::TRANSPARENT);
    }
}

// Two items take 648 of the 700 pixels and three would need 972, so the third goes to a row of its
// own.
TEST_F(ChartPageTest, ThreeCyclesWithRoomForTwoPutIntellectualAloneBelow) {
    // The legend font at its smallest, 36 × 12: items of 324 in 700 pixels.
    draw(Content(Laser, {PrintChartOnly, FullPageChart}, 3), CanvasRect{100, 198, 800, 900});
    const auto physical = TextsNamed(canvas, "Physical");
    const auto emotional = TextsNamed(canvas, "Emotional");
    const auto intellectual = TextsNamed(canvas, "Intellectual");
    ASSERT_EQ(physical.size(), 1u);
    ASSERT_EQ(emotional.size(), 1u);
    ASSERT_EQ(intellectual.size(), 1u);
    EXPECT_TRUE(TextsNamed(canvas, "Intuitional").empty());
    EXPECT_EQ(physical[0].args[1], emotional[0].args[1]);
    EXPECT_EQ(intellectual[0].args[1], physical[0].args[1] + 36);
    // Centred: its sample starts (100 + 800 - 324) / 2 in.
    EXPECT_EQ(intellectual[0].args[0], 288 + 144 + 18);
}

// The chart is 600 wide here, less than the 648 that two items take even in the smallest legend
// font.
TEST_F(ChartPageTest, NoLegendWhenTwoItemsDoNotFit) {
    draw(Content(Laser, {PrintChartOnly, FullPageChart}), CanvasRect{100, 198, 700, 900});
    for (const std::string_view name : CycleNames) {
        EXPECT_TRUE(TextsNamed(canvas, name).empty()) << name;
    }
}

TEST_F(ChartPageTest, GreyUnderTheLegendOnlyOnFinePrinters) {
    draw(Content(Laser, {PrintChartOnly, FullPageChart}), fullChart);
    const auto fills = canvas.callsNamed("FillRect");
    ASSERT_EQ(fills.size(), 1u);
    // The grey starts two legend lines above the chart's foot, 3042 - 120, and goes on 24 below it
    // to 3066, where the page frame has its bottom line.
    EXPECT_EQ(fills[0].args, (std::vector<int32_t>{75, 2922, 2325, 3066}));
    EXPECT_EQ(fills[0].object, StockHandle(gdi::LTGRAY_BRUSH));

    RecordingCanvas coarse;
    SetPrinterCaps(coarse, Matrix);
    DrawChartPage(coarse, Content(Matrix, {PrintChartOnly, FullPageChart}), {15, 69, 1200, 1551});
    EXPECT_TRUE(coarse.callsNamed("FillRect").empty());
}

TEST_F(ChartPageTest, QuarterChartWithTextIsFencedOnThreeSides) {
    const CanvasRect quarter{87, 210, 1200, 1542};
    draw(Content(Laser, {PrintChartAndInterpretation, QuarterPageChart}), quarter);
    const std::vector<Line> lines = LinesOf(canvas);
    // The foot is drawn from the left and both sides upwards from it; Contains would miss a line
    // drawn the other way. The right side lies at 1199, the last pixel before the rectangle's
    // right edge.
    EXPECT_TRUE(Contains(lines, Line{{87, 1542}, {1200, 1542}}));
    EXPECT_TRUE(Contains(lines, Line{{87, 1542}, {87, 210}}));
    EXPECT_TRUE(Contains(lines, Line{{1199, 1542}, {1199, 210}}));
}

TEST_F(ChartPageTest, FullPageChartHasNoSeparators) {
    draw(Content(Laser, {PrintChartAndInterpretation, FullPageChart}), fullChart);
    for (const Line& line : LinesOf(canvas)) {
        // Separators start at the chart's foot in page units. The chart's own lines are recorded
        // relative to the zero line, where they reach no lower than 1453, so they cannot be
        // mistaken for one.
        EXPECT_NE(line.from.y, 3042) << "a line along the chart's foot";
        EXPECT_FALSE(line.from.x == line.to.x && line.from.y == 3042) << "a line up the side";
    }
}

TEST_F(ChartPageTest, LeavesNothingOfItsOwnBehind) {
    draw(Content(Laser, {PrintChartAndInterpretation, QuarterPageChart}), fullChart);
    EXPECT_EQ(canvas.liveObjectCount(), 0);
    // A new device context has the system font and the black pen selected. They must be back
    // before the page's own objects are deleted, since GDI objects should not be deleted while
    // selected.
    EXPECT_EQ(canvas.state().fontObject, StockHandle(gdi::SYSTEM_FONT));
    EXPECT_EQ(canvas.state().penObject, StockHandle(gdi::BLACK_PEN));
    for (const CanvasCall& call : canvas.callsNamed("DeleteObject")) {
        EXPECT_TRUE(call.result) << call.str();
    }
}

class PageFrameTest : public testing::Test {
protected:
    void draw(const PrinterMeasures& measures, const PageMargins& margins, PageChoice choice,
              int16_t page) {
        SetPrinterCaps(canvas, measures);
        DrawPageFrame(canvas, measures, margins, choice, page, Title);
    }
    std::vector<CanvasCall> rectangles() const { return canvas.callsNamed("Rectangle"); }

    static constexpr std::string_view Title = "Wavelon biorhythms for Ann"; // 26 characters
    RecordingCanvas canvas;
};

TEST_F(PageFrameTest, FirstPageOfAChart) {
    draw(Laser, LaserMargins, {PrintChartOnly, FullPageChart}, 1);
    // The order of the boxes matters: Rectangle fills with the selected brush, so the title and
    // version boxes must come after the frame to cover its line where they meet it.
    const auto boxes = rectangles();
    ASSERT_EQ(boxes.size(), 3u);
    // The hollow frame, ending half a footer band above the margin.
    EXPECT_EQ(boxes[0].args, (std::vector<int32_t>{75, 92, 2325, 3066}));
    // The null brush leaves the page inside the frame as it was. The frame's foot is 3090 - 48 / 2
    // = 3066, halfway down the version line.
    EXPECT_EQ(boxes[0].state.brushObject, StockHandle(gdi::NULL_BRUSH));
    EXPECT_EQ(boxes[0].state.penObject, StockHandle(gdi::BLACK_PEN));
    // The title box spans the frame, in grey.
    EXPECT_EQ(boxes[1].args, (std::vector<int32_t>{75, 92, 2325, 198}));
    EXPECT_EQ(boxes[1].state.brushObject, StockHandle(gdi::LTGRAY_BRUSH));
    EXPECT_EQ(boxes[1].state.bkMode, gdi::OPAQUE);
    // "Wavelon V1.1" is 12 × 16: its white box of 198 is centred.
    EXPECT_EQ(boxes[2].args, (std::vector<int32_t>{1101, 3042, 1299, 3090}));
    // The box is the text's 192 plus 6, so it spans 1200 - 99 to 1200 + 99.
    EXPECT_EQ(boxes[2].state.brushObject, StockHandle(gdi::WHITE_BRUSH));

    const auto texts = canvas.callsNamed("TextOut");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, Title);
    EXPECT_EQ(texts[0].args, (std::vector<int32_t>{1200, 90}));
    EXPECT_EQ(texts[0].state.font, PageFont(FontSize{108, 36}));
    EXPECT_EQ(texts[1].text, "Wavelon V1.1");
    EXPECT_EQ(texts[1].args, (std::vector<int32_t>{1200, 3042}));
    EXPECT_EQ(texts[1].state.font, PageFont(FontSize{48, 16}));
    for (const CanvasCall& text : texts) {
        EXPECT_EQ(text.state.textAlign, gdi::TA_CENTER);
        EXPECT_EQ(text.state.bkMode, gdi::TRANSPARENT);
    }
}

TEST_F(PageFrameTest, LaterPagesCentreTheTitleOnTheFrameLine) {
    draw(Laser, LaserMargins, {PrintChartAndInterpretation, HalfPageChart}, 2);
    const auto boxes = rectangles();
    ASSERT_EQ(boxes.size(), 3u);
    // The title is 26 × 36 = 936 wide; the frame starts 54 lower.
    EXPECT_EQ(boxes[0].args, (std::vector<int32_t>{75, 146, 2325, 3066}));
    // Again 6 wider than its text: 942, or 471 to each side of 1200. The frame's line at 146
    // passes behind the middle of the box.
    EXPECT_EQ(boxes[1].args, (std::vector<int32_t>{729, 92, 1671, 198}));
}

TEST_F(PageFrameTest, CoarsePrintersGetAWhiteTitleBox) {
    draw(Matrix, MatrixMargins, {PrintChartOnly, FullPageChart}, 1);
    const auto boxes = rectangles();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[1].state.brushObject, StockHandle(gdi::WHITE_BRUSH));
}

TEST_F(PageFrameTest, LeavesTheFontItFoundSelected) {
    const CanvasObject own = canvas.CreateFontIndirect(SizedFont(30, 10));
    canvas.SelectObject(own);
    draw(Laser, LaserMargins, {PrintInterpretationOnly, FullPageChart}, 1);
    // The frame must select back the handle it found, not a stock font. The one object still alive
    // is this font; those the frame made are deleted.
    EXPECT_EQ(canvas.state().fontObject, own);
    EXPECT_EQ(canvas.liveObjectCount(), 1);
}

} // namespace
} // namespace wavelon
