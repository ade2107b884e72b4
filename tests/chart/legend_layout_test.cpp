// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/legend_layout.h"
#include "support/recording_canvas.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace wavelon {
namespace {

using test::CanvasCall;
using test::RecordingCanvas;

// These tests check the legend's font, measured size, corner position and painted look without a
// screen. The layout and paint code draws into a RecordingCanvas, which keeps each call together
// with the pen, brush, font and text state selected at that moment, and the tests then pick out
// calls by name and compare them. Sizes are expected from the simple font metrics of that canvas,
// so the numbers can be worked out by hand. Several tests also look at the canvas after the call,
// to see that the code put the stock objects back and left no object of its own alive.
LogFont FontOfHeight(int32_t height) {
    LogFont font;
    font.lfHeight = height;
    font.lfPitchAndFamily = gdi::FF_SWISS;
    return font;
}

// Asked for by character height: a negative lfHeight.
TEST(LegendLayout, FontIsNineTenthsOfTheSystemCharacterHeightInASansSerifFace) {
    // Nine tenths are rounded down, not to the nearest: 13 × 9 / 10 is 11.7 and gives 11, 12 gives
    // 10 from 10.8, and 9 gives 8 from 8.1.
    const struct {
        int32_t systemCharacterHeight;
        int32_t legendCharacterHeight;
    } cases[] = {{16, 14}, {20, 18}, {13, 11}, {12, 10}, {10, 9}, {9, 8}};
    for (const auto& c : cases) {
        EXPECT_EQ(LegendFontFor(c.systemCharacterHeight), FontOfHeight(-c.legendCharacterHeight))
            << "system characters " << c.systemCharacterHeight;
    }
}

// The recording canvas's fonts are h high, h/2 per character, with h/4 of
// internal leading: a line is h - h/4 + 1 high, and "Intellectual" (12
// characters) is the widest name.
TEST(LegendLayout, MeasuresAllFourNamesAndOneLinePerCycleShown) {
    // For a font 14 high a line is 14 - 3 + 1 = 12, so four lines and their twentieth make 12 × 4
    // × 21 / 20 = 50.4, cut to 50. Multiplying before dividing matters, since 21 / 20 alone would
    // be 1 in integers. The 96 beside the text is the 88 to the left of the names, where the
    // samples stand, and 8 to their right. The last number is the full text height, leading
    // included.
    const struct {
        int32_t fontHeight;
        int16_t cycles;
        LegendSize expected;
    } cases[] = {
        {14, 4, {12 * 7 + 96, 12 * 4 * 21 / 20, 14}},  // 180 × 50
        {14, 3, {12 * 7 + 96, 12 * 3 * 21 / 20, 14}},  // 180 × 37
        {20, 4, {12 * 10 + 96, 16 * 4 * 21 / 20, 20}}, // 216 × 67
        {20, 3, {12 * 10 + 96, 16 * 3 * 21 / 20, 20}}, // 216 × 50
    };
    for (const auto& c : cases) {
        RecordingCanvas canvas;
        EXPECT_EQ(MeasureLegend(canvas, FontOfHeight(c.fontHeight), c.cycles), c.expected)
            << "font " << c.fontHeight << ", " << c.cycles << " cycles";
        // All four names are measured, also with three cycles shown.
        std::set<std::string> measured;
        // A set takes neither the order of the measurements nor repeated ones into account.
        for (const CanvasCall& call : canvas.callsNamed("GetTextExtent")) {
            measured.insert(call.text);
        }
        EXPECT_EQ(measured,
                  (std::set<std::string>{"Physical", "Emotional", "Intellectual", "Intuitional"}));
        // The font made for measuring must be deselected and deleted again, or each measurement
        // would leak one.
        EXPECT_EQ(canvas.liveObjectCount(), 0);
        EXPECT_EQ(canvas.state().fontObject, StockHandle(gdi::SYSTEM_FONT));
    }
}

// The height is the larger of two needs. Rows are one ascent apart, so with an ascent of 9 the
// fourth baseline lies at 36 and the expected 39 leaves 3 below it, while the line rule gives only
// 9 × 4 × 21 / 20 = 37. With a line of 14 and an ascent of 13 the baseline needs 52 + 3 = 55, and
// the line rule's 58 wins.
TEST(LegendLayout, HeightAllowsALinePerRowAndLeavesTheLastNameClearOfTheFrame) {
    const struct {
        int32_t lineHeight, ascent;
        int16_t cycles;
        int32_t expected;
    } cases[] = {
        {14, 13, 4, 58}, // 14 × 4 × 21 / 20 = 58.8
        {14, 13, 3, 44}, // 44.1
        {12, 11, 4, 50},
        {12, 11, 3, 37},
        // Rows as far apart as a line is high: the last baseline needs the
        // room above the frame.
        {9, 9, 4, 39},
        {9, 9, 3, 30},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LegendHeight(c.lineHeight, c.ascent, c.cycles), c.expected)
            << c.lineHeight << ", " << c.ascent << ", " << c.cycles;
    }
}

// The difference can exceed a row by one because the twentieth is added to the total before
// rounding down: 50 - 37 is 13 for rows of 12. The width stays because the widest name is measured
// whatever the number of cycles.
TEST(LegendLayout, ThreeCyclesMakeTheLegendAboutOneRowShorterAndNoNarrower) {
    RecordingCanvas canvas;
    const LogFont font = FontOfHeight(14);
    const LegendSize four = MeasureLegend(canvas, font, 4);
    const LegendSize three = MeasureLegend(canvas, font, 3);
    EXPECT_EQ(three.width, four.width);
    const int32_t row = 14 - 14 / 4 + 1;
    EXPECT_GE(four.height - three.height, row);
    EXPECT_LE(four.height - three.height, row + 1);
}

// Everything is subtracted from the right and bottom edges, so the left and top of the frame play
// no part and negative coordinates need no special case: -100 - 216 - 5 - 8 puts the last legend
// at x -329.
TEST(LegendLayout, SitsAtTheBottomRightAboveTheLabelBand) {
    const struct {
        CanvasRect frame;
        int32_t frameWidth;
        int32_t bandHeight;
        LegendSize size;
        CanvasPoint expected;
    } cases[] = {
        // right − width − frame − 8, bottom − height − band − 2 × text height
        {{100, 50, 740, 530}, 4, 60, {180, 50, 14}, {740 - 180 - 4 - 8, 530 - 50 - 60 - 28}},
        {{0, 0, 640, 400}, 0, 0, {180, 37, 14}, {452, 335}},
        // A screen to the left of the primary one has negative coordinates.
        {{-1920, 0, -100, 1000}, 5, 80, {216, 67, 20}, {-100 - 216 - 5 - 8, 1000 - 67 - 80 - 40}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LegendTopLeft(c.frame, c.frameWidth, c.bandHeight, c.size), c.expected);
    }
}

// The pens come from the same flag as the look, so the two cannot disagree in a test that uses
// this.
LegendLook LookOf(bool colour, int16_t cycles) {
    return LegendLook{colour, cycles, MakeCyclePens(colour), FontOfHeight(14)};
}

// The pen selected when each sample line was drawn.
std::vector<PenSpec> SamplePens(const RecordingCanvas& canvas) {
    std::vector<PenSpec> pens;
    for (const CanvasCall& call : canvas.callsNamed("LineTo")) {
        // The shadow is drawn with LineTo as well, but with a pen 2 wide, so the width tells the
        // samples apart.
        if (call.state.pen.width == CyclePenWidth) {
            pens.push_back(call.state.pen);
        }
    }
    return pens;
}

TEST(LegendPaint, BackgroundIsGreyOnlyInColourOnADisplayOfMoreThan350Rows) {
    constexpr ColorRef Grey = 0xC0C0C0;
    constexpr ColorRef Window = 0xFFFFFF; // the recording canvas's window colour
    // The rows 351 and 350 pin the limit: exactly 350 still gets the window colour.
    const struct {
        bool colour;
        int32_t rows;
        ColorRef background;
    } cases[] = {
        {true, 480, Grey},    {true, 351, Grey},     {true, 350, Window},
        {false, 480, Window}, {false, 1080, Window},
    };
    for (const auto& c : cases) {
        RecordingCanvas canvas;
        canvas.setDeviceCap(gdi::VERTRES, c.rows);
        DrawLegend(canvas, CanvasRect{0, 0, 180, 50}, LookOf(c.colour, 4));
        const auto rectangles = canvas.callsNamed("Rectangle");
        ASSERT_EQ(rectangles.size(), 2u);
        EXPECT_EQ(rectangles[0].state.brush, (BrushSpec{false, c.background}))
            << "colour " << c.colour << ", rows " << c.rows;
        // The first rectangle's pen has the colour of its brush, so its outline disappears into
        // the fill. The visible frame belongs to the second rectangle.
        EXPECT_EQ(rectangles[0].state.pen, (PenSpec{gdi::PS_SOLID, 2, c.background}));
        EXPECT_EQ(rectangles[1].state.brush, (BrushSpec{false, c.background}));
    }
}

TEST(LegendPaint, DrawsFrameShadowSamplesAndNames) {
    RecordingCanvas canvas;
    DrawLegend(canvas, CanvasRect{0, 0, 180, 50}, LookOf(true, 4));

    const auto rectangles = canvas.callsNamed("Rectangle");
    ASSERT_EQ(rectangles.size(), 2u);
    EXPECT_EQ(rectangles[0].args, (std::vector<int32_t>{0, 0, 180, 50}));
    // Two pixels less on the right and at the bottom leave room for the shadow.
    EXPECT_EQ(rectangles[1].args, (std::vector<int32_t>{0, 0, 178, 48}));
    EXPECT_EQ(rectangles[1].state.penObject, StockHandle(gdi::BLACK_PEN));

    // The font is 14 high with an ascent of 11: rows 11 apart, samples at
    // seven tenths of the ascent.
    std::vector<std::string> lines;
    for (const CanvasCall& call : canvas.callsNamed("LineTo")) {
        // A recorded LineTo prints only its end point, so the start is added from the call's first
        // point.
        lines.push_back(call.str() + " from " + std::to_string(call.points[0].x) + "," +
                        std::to_string(call.points[0].y) + " width " +
                        std::to_string(call.state.pen.width));
    }
    // Seven tenths of 11 is 7.7, cut to 7, and each further row adds 11: 18, 29, 40.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "LineTo(179, 49) from 3,49 width 2",  // shadow along the bottom
                         "LineTo(179, 3) from 179,49 width 2", // and up the right edge
                         "LineTo(79, 7) from 8,7 width 1",
                         "LineTo(79, 18) from 8,18 width 1",
                         "LineTo(79, 29) from 8,29 width 1",
                         "LineTo(79, 40) from 8,40 width 1",
                     }));
    EXPECT_EQ(canvas.callsNamed("LineTo")[0].state.pen, (PenSpec{gdi::PS_SOLID, 2, 0x505050}));

    std::vector<std::string> names;
    for (const CanvasCall& call : canvas.callsNamed("TextOut")) {
        names.push_back(call.str());
        // An opaque text background would paint a box behind each name.
        EXPECT_EQ(call.state.bkMode, gdi::TRANSPARENT);
        EXPECT_EQ(call.state.textColour, 0x000000u);
        EXPECT_EQ(call.state.textAlign, gdi::TA_LEFT | gdi::TA_TOP);
        EXPECT_EQ(call.state.font, FontOfHeight(14));
    }
    EXPECT_EQ(names, (std::vector<std::string>{
                         "TextOut(88, 0, \"Physical\")",
                         "TextOut(88, 11, \"Emotional\")",
                         "TextOut(88, 22, \"Intellectual\")",
                         "TextOut(88, 33, \"Intuitional\")",
                     }));

    // The caller's canvas must come back as it was, with the legend's own pens, brushes and font
    // deselected and deleted.
    EXPECT_EQ(canvas.liveObjectCount(), 0);
    EXPECT_EQ(canvas.state().penObject, StockHandle(gdi::BLACK_PEN));
    EXPECT_EQ(canvas.state().brushObject, StockHandle(gdi::WHITE_BRUSH));
    EXPECT_EQ(canvas.state().fontObject, StockHandle(gdi::SYSTEM_FONT));
    EXPECT_EQ(canvas.state().bkMode, gdi::OPAQUE);
}

// Each cycle shown gets a sample line in the pen it is given, in colour and
// in black and white alike.
TEST(LegendPaint, SamplesUseTheCyclePensOfEachCycleShown) {
    // These pens mix styles and colours in a way neither display mode would choose, so the test
    // fails if the drawing derives pens from the colour flag instead of using those it is given.
    const CyclePens given = {{{gdi::PS_DASH, 0x102030},
                              {gdi::PS_SOLID, 0x405060},
                              {gdi::PS_DOT, 0x708090},
                              {gdi::PS_DASHDOT, 0xA0B0C0}}};
    for (const bool colour : {true, false}) {
        for (const int16_t cycles : {int16_t{3}, int16_t{4}}) {
            std::vector<PenSpec> expected;
            for (int k = 0; k < cycles; ++k) {
                expected.push_back(PenSpec{given[k].style, CyclePenWidth, given[k].colour});
            }
            RecordingCanvas canvas;
            DrawLegend(canvas, CanvasRect{0, 0, 180, 50},
                       LegendLook{colour, cycles, given, FontOfHeight(14)});
            EXPECT_EQ(SamplePens(canvas), expected) << "colour " << colour << ", " << cycles;
            EXPECT_EQ(canvas.callsNamed("TextOut").size(), static_cast<size_t>(cycles));
            EXPECT_EQ(canvas.liveObjectCount(), 0);
        }
    }
}

} // namespace
} // namespace wavelon
