// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/chart_painter.h"
#include "model/chart_geometry.h"
#include "platform/qt_canvas.h"
#include "support/recording_canvas.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <numeric>

namespace wavelon {
namespace {

using test::CanvasCall;
using test::RecordingCanvas;
using ::testing::ElementsAre;

// A table whose sample i is i, so that with an amplitude of -1000 a curve
// point's y is minus the table index it was taken from.
SineTable IndexTable() {
    SineTable table;
    // Counting up from 0 means a sample's value names its own index, so a test can read the index
    // straight out of a drawn coordinate.
    std::iota(table.T.begin(), table.T.end(), int16_t{0});
    return table;
}

// Filters a call list that is already at hand, keeping drawing order. The matches are copied, so
// they stay valid after the canvas is cleared.
std::vector<CanvasCall> Only(const std::vector<CanvasCall>& calls, std::string_view name) {
    std::vector<CanvasCall> found;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(found),
                 [name](const CanvasCall& call) { return call.name == name; });
    return found;
}

// Keeps one entry per call, in drawing order, so a position in the result matches the position in
// the list passed in. Some tests rely on the first text being the month label.
std::vector<std::string> Texts(const std::vector<CanvasCall>& calls) {
    std::vector<std::string> texts;
    for (const CanvasCall& call : calls) {
        texts.push_back(call.text);
    }
    return texts;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A LineTo call carries its start in points[0] and its end in points[1]. The name is tested first,
// so the points of other kinds of call are not indexed.
bool IsVertical(const CanvasCall& line) {
    return line.name == "LineTo" && line.points[0].x == line.points[1].x;
}

// Works like IsVertical, with the name test guarding the points in the same way. It looks at
// direction only, so callers that want particular lines also check the pen.
bool IsHorizontal(const CanvasCall& line) {
    return line.name == "LineTo" && line.points[0].y == line.points[1].y;
}

// The grid lines of a scale: the vertical lines, in drawing order.
std::vector<CanvasCall> GridLines(const RecordingCanvas& canvas) {
    std::vector<CanvasCall> lines;
    // Cycle curves do not get in here because they are recorded as Polyline, and the horizontal
    // frame lines drop out through IsVertical.
    for (const CanvasCall& call : canvas.callsNamed("LineTo")) {
        if (IsVertical(call)) {
            lines.push_back(call);
        }
    }
    return lines;
}

// One person, a 600 × 442 window and 31 days, the view starting on Monday
// 4 March 2024.
class ChartPaint : public ::testing::Test {
protected:
    // Selects column 7, which is 11 March 2024 and also the fixture's today. The body runs after
    // the members below have their initial values, so firstDay can be used here.
    ChartPaint() {
        view.FirstDay = firstDay;
        view.SelectedDay = firstDay + 7;
    }

    // Draws with whatever the members hold at the moment of the call, so a test changes client,
    // settings, person or view first and paints afterwards. DrawChart writes its measures back
    // into view, and calls pile up in canvas across paints until the test clears or replaces it.
    ChartPainted paint(bool minimised = false) {
        return DrawChart(canvas, client, minimised, settings, person,
                         MakeCyclePens(settings.ColourDisplay), view, today, sineTable);
    }

    const DayNumber birthDay = DayNumberOf(1990, 5, 17);
    const DayNumber firstDay = DayNumberOf(2024, 3, 4);
    const DayNumber today = DayNumberOf(2024, 3, 11);
    const SineTable sineTable = BuildSineTable();
    RecordingCanvas canvas;
    // The window in device units. Tests that need another width replace it before painting, since
    // the day width, and from it the fonts, follow from it.
    CanvasRect client{0, 0, 600, 442};
    Settings settings;
    const PersonRecord ann{"Ann", birthDay};
    // Points at the member above, so it stays valid for the life of the fixture. Setting it to
    // nullptr is how a test empties the people list.
    const PersonRecord* person = &ann; // none: the people list is empty
    ChartViewState view;
};

// With a 600-unit window the small and month fonts are 22 units high, so a
// small row would be 22 - 22 div 4 = 17, but the recording font's ascent is
// 17 too, so the row is one more, 18, and the band 2 × 18 + 22 = 58; the zero
// line lies at (42 + 442 - 58) div 2 = 213, the top line at 42 - 213.
constexpr int32_t SmallRow = 18;
constexpr int32_t Band = 2 * SmallRow + 22;
constexpr int32_t Origin = 213;
// Logical y, measured from the zero line: 42 - 213 = -171. The band's top line comes out at +171,
// so the zero line is exactly midway between the two.
constexpr int32_t YTop = 42 - Origin;
// The window's bottom edge in logical units, 442 - 213 = 229. Taking the band's 58 off it gives
// YBand = 171, and taking the month row's 22 off gives MonthRowTop = 207.
constexpr int32_t LogicalBottom = 442 - Origin;
constexpr int32_t YBand = LogicalBottom - Band;
constexpr int32_t MonthRowTop = LogicalBottom - 22;

// Checks the measures that the other tests in this fixture build on. The day width is kept in
// eighths of a unit: 8 × 600 / 31 = 154, which stands for a column of 19.25 units.
TEST_F(ChartPaint, WorkedExampleMeasures) {
    EXPECT_EQ(paint(), ChartPainted::Chart);

    EXPECT_EQ(view.DayWidth8, 154);
    EXPECT_EQ(view.BandHeight, Band);
    EXPECT_EQ(view.MonthRowHeight, 22);
    EXPECT_EQ(view.ChartRect, (Rect16{0, 42, 600, 442}));

    const auto fonts = canvas.callsNamed("CreateFontIndirect");
    ASSERT_EQ(fonts.size(), 2u);
    // The small and the month font come out alike at this width: 22 high and 22 / 3 = 7 wide. They
    // differ in narrower windows, where the month font stops shrinking.
    for (const CanvasCall& font : fonts) {
        EXPECT_THAT(font.args, ElementsAre(22, 7, gdi::FF_SWISS)) << font.str();
        EXPECT_EQ(font.font.lfFaceName, "");
        EXPECT_EQ(font.font.lfWeight, 0);
    }
    // Moves logical y = 0 to window row 213. ChartRect above is in window coordinates, while the
    // lines and texts checked in the other tests are relative to this origin.
    EXPECT_THAT(canvas.callsNamed("SetViewportOrg")[0].args, ElementsAre(0, Origin));
}

// Follows the selected day's column through grid, frame and labels. Each x is i × 154 / 8 rounded
// down from the full product, so rounding does not add up across columns: 7 gives 134, 8 gives
// 154.
TEST_F(ChartPaint, WorkedExampleColumnAndFrame) {
    paint();
    const auto grid = GridLines(canvas);
    ASSERT_EQ(grid.size(), 32u); // one line more than there are columns
    // The column of FirstDay + 7 lies between the lines of i = 7 and i = 8.
    EXPECT_EQ(grid[7].points[0], (CanvasPoint{134, YTop}));
    EXPECT_EQ(grid[8].points[0], (CanvasPoint{154, YTop}));
    // Comes to 596, so the last grid line falls 4 units short of the 600-unit window: the day
    // width was rounded down.
    EXPECT_EQ(grid[31].points[0].x, 31 * 154 / 8);

    const auto frames = canvas.callsNamed("Rectangle");
    ASSERT_FALSE(frames.empty());
    // The last rectangle is the selection frame. When the grey background is painted as well, that
    // rectangle comes first.
    const CanvasCall& frame = frames.back();
    // Right and bottom are exclusive, as in GDI. The frame therefore covers x 134 to 153, leaving
    // the grid line at 154 visible, and its lower edge falls exactly on the month row's line.
    EXPECT_THAT(frame.args, ElementsAre(134, YTop, 154, MonthRowTop + 1));
    EXPECT_EQ(frame.state.penObject, StockHandle(gdi::BLACK_PEN));
    EXPECT_EQ(frame.state.brushObject, StockHandle(gdi::NULL_BRUSH));

    // Columns 19 units wide hold neither "Wednesday" (63) nor "MMM" (21) at
    // 7 units a letter: weekdays are initials, centred at x + 154 div 16.
    const auto texts = canvas.callsNamed("TextOut");
    // Finds the label by position, not by text, because the initial "M" occurs in several columns.
    // 134 + 154 / 16 = 143 is the middle of the selected column.
    const auto weekday = std::find_if(texts.begin(), texts.end(), [](const CanvasCall& call) {
        return call.args == std::vector<int32_t>{134 + 9, YBand};
    });
    ASSERT_NE(weekday, texts.end());
    EXPECT_EQ(weekday->text, "M"); // 11 March 2024 is a Monday
    EXPECT_EQ(weekday->state.textAlign, gdi::TA_CENTER);
    // Relies on the day number being drawn directly after the weekday of the same column, one
    // small row lower. Drawing all weekdays first and then all numbers would break this.
    EXPECT_EQ(std::next(weekday)->text, "11");
    EXPECT_THAT(std::next(weekday)->args, ElementsAre(134 + 9, YBand + SmallRow));
}

// Walks the whole call log once, because the relative order of different kinds of call matters
// here and a list filtered by name would lose it.
TEST_F(ChartPaint, FrameLinesAndTextSettingsInOrder) {
    paint();
    const auto& calls = canvas.calls();
    std::vector<std::vector<int32_t>> solidFullWidth;
    size_t firstDotted = calls.size();
    // The log's size stands for "not found". If the transparent mode were never set, this value
    // would remain and the comparison further down would fail.
    size_t transparent = calls.size();
    for (size_t n = 0; n < calls.size(); ++n) {
        const CanvasCall& call = calls[n];
        // The pen sorts out the frame lines: solid, one unit wide and grey. What is stored is
        // start x, y and end x, in the order drawn.
        if (IsHorizontal(call) && call.state.pen == PenSpec{gdi::PS_SOLID, 1, GridGrey}) {
            solidFullWidth.push_back({call.points[0].x, call.points[0].y, call.points[1].x});
        }
        if (call.name == "LineTo" && call.state.pen.style == gdi::PS_DOT) {
            firstDotted = std::min(firstDotted, n);
        }
        if (call.name == "SetBkMode" && call.args[0] == gdi::TRANSPARENT) {
            transparent = std::min(transparent, n);
        }
    }
    EXPECT_THAT(solidFullWidth,
                ElementsAre(ElementsAre(0, YBand, 600), ElementsAre(0, MonthRowTop, 600),
                            ElementsAre(0, YTop, 600), ElementsAre(0, 0, 600)));
    // A dotted pen fills its gaps with the background colour while the background mode is opaque,
    // so transparent mode has to be set before the first dotted line.
    EXPECT_LT(transparent, firstDotted);
    EXPECT_EQ(Only(calls, "SetTextColor")[0].args[0], 0x000000);
    EXPECT_EQ(Only(calls, "SetBkColor")[0].args[0], 0xFFFFFF);
}

TEST_F(ChartPaint, GridLinesSolidThroughTheBandOnlyOnFirsts) {
    view.FirstDay = DayNumberOf(2024, 2, 20); // 1 March is column 10
    paint();
    const auto grid = GridLines(canvas);
    ASSERT_EQ(grid.size(), 32u);
    for (size_t i = 0; i < grid.size(); ++i) {
        // The index runs to 31, one past the last column, so the closing line is judged by the
        // date of the day after the view.
        const bool first = DateOf(view.FirstDay + static_cast<int32_t>(i)).day == 1;
        EXPECT_EQ(grid[i].state.pen.style, first ? gdi::PS_SOLID : gdi::PS_DOT) << i;
        EXPECT_EQ(grid[i].state.pen.colour, GridGrey) << i;
        // A line at the first of a month cuts through the month row and separates two month names.
        // The others stop at the row's top line, so they do not run through the labels.
        EXPECT_EQ(grid[i].points[1].y, first ? LogicalBottom : MonthRowTop) << i;
    }
    EXPECT_EQ(grid[10].points[0].x, 10 * 154 / 8);
}

// The closing line belongs to no column, yet follows the same rule as the rest. With 31 days from
// 1 March, the front and back lines both fall on a first.
TEST_F(ChartPaint, ClosingLineIsSolidWhenTheNextDayIsAFirst) {
    view.FirstDay = DayNumberOf(2024, 3, 1); // 31 days: the line after them is 1 April
    paint();
    const auto grid = GridLines(canvas);
    ASSERT_EQ(grid.size(), 32u);
    EXPECT_EQ(grid.front().state.pen.style, gdi::PS_SOLID);
    EXPECT_EQ(grid.back().state.pen.style, gdi::PS_SOLID);
    EXPECT_EQ(grid.back().points[0].x, 596);
    EXPECT_EQ(grid.back().points[1].y, LogicalBottom);
}

TEST_F(ChartPaint, SelectionFrameOnlyWhenTheSelectedDayIsInView) {
    const struct {
        int32_t offset;
        bool framed;
    } cases[] = {{-1, false}, {0, true}, {30, true}, {31, false}, {400, false}};
    for (const auto& c : cases) {
        canvas.clear();
        view.SelectedDay = firstDay + c.offset;
        paint();
        // Only the frame uses a hollow brush, so this count leaves out the grey background whether
        // or not it was painted.
        const auto hollow =
            std::count_if(canvas.calls().begin(), canvas.calls().end(), [](const CanvasCall& call) {
                return call.name == "Rectangle" && call.state.brush.hollow;
            });
        EXPECT_EQ(hollow, c.framed ? 1 : 0) << c.offset;
        if (c.framed) {
            // At offset 30 the frame runs from 30 × 154 / 8 = 577 to 596, so even the last
            // column's frame ends at the closing grid line.
            EXPECT_THAT(
                canvas.callsNamed("Rectangle").back().args,
                ElementsAre(c.offset * 154 / 8, YTop, (c.offset + 1) * 154 / 8, MonthRowTop + 1));
        }
    }
}

// The device must be more than 350 units tall: 351 gets the fill and 350 does not. In black and
// white, height makes no difference.
TEST_F(ChartPaint, GreyFillOnlyInColourOnATallEnoughDevice) {
    const struct {
        bool colour;
        int32_t vertres;
        bool filled;
    } cases[] = {{true, 480, true}, {true, 351, true}, {true, 350, false}, {false, 480, false}};
    for (const auto& c : cases) {
        // Each case has a device of its own with its own height, so DrawChart is called directly;
        // paint() would draw on the fixture's canvas.
        RecordingCanvas device;
        device.setDeviceCap(gdi::VERTRES, c.vertres);
        settings.ColourDisplay = c.colour;
        DrawChart(device, client, false, settings, person, MakeCyclePens(c.colour), view, today,
                  sineTable);
        const auto rectangles = device.callsNamed("Rectangle");
        const bool filled =
            !rectangles.empty() &&
            rectangles.front().args == std::vector<int32_t>{0, 0, 600, 442} &&
            rectangles.front().state.brushObject == StockHandle(gdi::LTGRAY_BRUSH) &&
            rectangles.front().state.penObject == StockHandle(gdi::BLACK_PEN);
        EXPECT_EQ(filled, c.filled) << c.colour << " " << c.vertres;
        EXPECT_EQ(rectangles.size(), c.filled ? 2u : 1u); // and the selection frame
    }
}

// The curves are drawn in the pens the chart is given, cycle by cycle,
// whatever the display.
TEST_F(ChartPaint, CurvesInTheCyclePens) {
    const CyclePens given = {{{gdi::PS_DASH, 0x102030},
                              {gdi::PS_SOLID, 0x405060},
                              {gdi::PS_DOT, 0x708090},
                              {gdi::PS_DASHDOT, 0xA0B0C0}}};
    // Built from the given table plus the fixed curve width, so the comparison covers the order of
    // the cycles as well as style and colour.
    std::vector<PenSpec> expected;
    for (const CyclePen& pen : given) {
        expected.push_back(PenSpec{pen.style, CyclePenWidth, pen.colour});
    }
    for (const bool colour : {true, false}) {
        canvas.clear();
        settings.ColourDisplay = colour;
        DrawChart(canvas, client, false, settings, person, given, view, today, sineTable);
        std::vector<PenSpec> used;
        for (const CanvasCall& curve : canvas.callsNamed("Polyline")) {
            used.push_back(curve.state.pen);
            // Three samples for each of the 31 days and one closing point at the right edge, 94 in
            // all.
            EXPECT_EQ(curve.points.size(), 3u * 31 + 1);
        }
        EXPECT_EQ(used, expected) << colour;
    }
}

// NumCycles limits the curves drawn but not the pens created, so the number of objects to delete
// afterwards is the same for three cycles and four.
TEST_F(ChartPaint, ThreeOrFourCurvesButAlwaysFourPens) {
    for (const int16_t cycles : {int16_t{3}, int16_t{4}}) {
        canvas.clear();
        settings.NumCycles = cycles;
        paint();
        EXPECT_EQ(canvas.callsNamed("Polyline").size(), static_cast<size_t>(cycles));
        EXPECT_EQ(canvas.callsNamed("CreatePen").size(), 6u); // two grid pens, four cycle pens
    }
}

// Eight deletions match two grid pens, four cycle pens and two fonts. GDI objects must not be
// deleted while selected, so the stock font and pen have to be selected again first; the last two
// checks confirm they are.
TEST_F(ChartPaint, RestoresTheFontAndDeletesEverythingItMade) {
    paint();
    EXPECT_EQ(canvas.liveObjectCount(), 0);
    EXPECT_EQ(canvas.callsNamed("DeleteObject").size(), 8u);
    for (const CanvasCall& deletion : canvas.callsNamed("DeleteObject")) {
        EXPECT_TRUE(deletion.result) << deletion.str();
    }
    EXPECT_EQ(canvas.state().fontObject, StockHandle(gdi::SYSTEM_FONT));
    EXPECT_EQ(canvas.state().penObject, StockHandle(gdi::BLACK_PEN));
}

// A missing person takes precedence over the minimised state: both runs return Nothing and leave
// the canvas and the stored day width alone.
TEST_F(ChartPaint, EmptyPeopleListDrawsNothing) {
    person = nullptr;
    for (const bool minimised : {false, true}) {
        canvas.clear();
        const ChartViewState before = view;
        EXPECT_EQ(paint(minimised), ChartPainted::Nothing);
        // The streamed message is evaluated only when the check fails, that is when there are
        // calls, so front() is not reached on an empty log.
        EXPECT_TRUE(canvas.calls().empty()) << canvas.log().front();
        EXPECT_EQ(view.DayWidth8, before.DayWidth8);
    }
}

// The narrow extreme: 8 × 260 / 90 = 23 eighths, under 3 units a column. The small font shrinks to
// 3 units with a width of 1, while the month font is held at its floor of 16.
TEST_F(ChartPaint, NarrowestWindowWithNinetyDays) {
    client = CanvasRect{0, 0, 260, 300};
    settings.DaysInView = 90;
    paint();
    EXPECT_EQ(view.DayWidth8, 23);
    const auto fonts = canvas.callsNamed("CreateFontIndirect");
    ASSERT_EQ(fonts.size(), 2u);
    EXPECT_THAT(fonts[0].args, ElementsAre(3, 1, gdi::FF_SWISS));
    EXPECT_THAT(fonts[1].args, ElementsAre(16, 5, gdi::FF_SWISS));
    // Every column has its initial and its day number.
    const auto texts = canvas.callsNamed("TextOut");
    // The font tells the column labels from the month names. 90 initials and 90 day numbers make
    // the 180.
    const auto small = std::count_if(texts.begin(), texts.end(), [&](const CanvasCall& call) {
        return call.state.fontObject == fonts[0].object;
    });
    EXPECT_EQ(small, 180);
    for (const CanvasCall& text : texts) {
        if (text.state.fontObject == fonts[0].object && !IsDigit(text.text[0])) {
            EXPECT_EQ(text.text.size(), 1u) << text.text;
        }
    }
}

// The wide extreme: 8 × 5000 = 40000 exceeds the 32767 of a signed 16-bit number, so the product
// needs 32 bits even though the result, 40000 / 7 = 5714, would fit.
TEST_F(ChartPaint, SevenDaysInAWideWindowWithout16BitOverflow) {
    client = CanvasRect{0, 0, 5000, 1200};
    settings.DaysInView = 7;
    view.SelectedDay = firstDay + 6;
    paint();
    EXPECT_EQ(view.DayWidth8, 5714); // 8 × 5000 is beyond 16 bits
    const auto fonts = canvas.callsNamed("CreateFontIndirect");
    EXPECT_THAT(fonts[0].args, ElementsAre(25, 8, gdi::FF_SWISS));
    EXPECT_THAT(fonts[1].args, ElementsAre(25, 8, gdi::FF_SWISS));
    const auto grid = GridLines(canvas);
    ASSERT_EQ(grid.size(), 8u);
    EXPECT_EQ(grid[7].points[0].x, 4999);
    const auto curve = canvas.callsNamed("Polyline").front();
    // Point 19 is 3 × 6 + 1, the second sample of column 6. The column starts at 6 × 5714 / 8 =
    // 4285 and a third of a day is 5714 / 24 = 238.
    EXPECT_EQ(curve.points[19].x, 4285 + 238); // l = 1 of the last column
    // The closing point adds three thirds, 3 × 5714 / 24 = 714, and so meets the last grid line at
    // 4999.
    EXPECT_EQ(curve.points.back().x, 4285 + 714);
    EXPECT_EQ(canvas.callsNamed("Rectangle").back().args[0], 4285);
    EXPECT_EQ(canvas.callsNamed("Rectangle").back().args[2], 4999);
    // Whole weekday names fit a 714-unit column.
    const auto texts = Texts(canvas.callsNamed("TextOut"));
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Wednesday"), texts.end());
}

// The limit on days that can be entered does not cut off the view. The last such day sits in
// column 7, and the columns after it run on into January 2801 with labels and curves.
TEST_F(ChartPaint, DaysBeyondTheLastSelectableDayDrawNormally) {
    view.FirstDay = LastEnterableDay - 7; // 24 December 2800
    view.SelectedDay = LastEnterableDay;
    paint();
    const auto texts = Texts(canvas.callsNamed("TextOut"));
    EXPECT_EQ(texts[0], " December 2800");
    EXPECT_NE(std::find(texts.begin(), texts.end(), " January 2801"), texts.end());
    // A leading digit marks a day number, since month labels start with a space and weekdays with
    // a letter. There must be one for each of the 31 columns, including those past the limit.
    const auto labels = std::count_if(texts.begin(), texts.end(), [](const std::string& text) {
        return !text.empty() && IsDigit(text[0]);
    });
    EXPECT_EQ(labels, 31);
    for (const CanvasCall& curve : canvas.callsNamed("Polyline")) {
        for (const CanvasPoint& point : curve.points) {
            // Curves keep one unit inside the chart area, between -170 and 170, so they do not
            // touch the top line at -171 or the band's line at 171.
            ASSERT_GE(point.y, YTop + 1);
            ASSERT_LE(point.y, -(YTop + 1));
        }
    }
    EXPECT_THAT(canvas.callsNamed("Rectangle").back().args,
                ElementsAre(7 * 154 / 8, YTop, 8 * 154 / 8, MonthRowTop + 1));
}

// January's label repeats the year although December's already shows one, because the year has
// changed.
TEST_F(ChartPaint, MonthLabelsCrossingNewYear) {
    view.FirstDay = DayNumberOf(2023, 12, 20);
    paint();
    std::vector<std::string> months;
    for (const CanvasCall& text : canvas.callsNamed("TextOut")) {
        if (text.text.starts_with(" ")) {
            months.push_back(text.text);
            EXPECT_EQ(text.state.textAlign, gdi::TA_LEFT | gdi::TA_TOP);
            // 171 + 2 × 18 = 207, which is MonthRowTop: month names start below both small rows.
            EXPECT_EQ(text.args[1], YBand + 2 * SmallRow);
        }
    }
    EXPECT_THAT(months, ElementsAre(" December 2023", " January 2024"));
}

TEST_F(ChartPaint, MonthLabelReachingTheRightEdgeIsLeftOut) {
    view.FirstDay = DayNumberOf(2024, 3, 2); // 1 April in the last column, at x 577
    paint();
    std::vector<std::string> months;
    for (const CanvasCall& text : canvas.callsNamed("TextOut")) {
        if (text.text.starts_with(" ")) {
            months.push_back(text.text);
        }
    }
    // " April" is 6 × 7 = 42 units wide, more than the 23 left.
    EXPECT_THAT(months, ElementsAre(" March 2024"));
    // The label's width was measured, which shows that it was considered and then dropped for lack
    // of room, not passed over as a column without a label.
    const auto extents = canvas.callsNamed("GetTextExtent");
    EXPECT_NE(std::find_if(extents.begin(), extents.end(),
                           [](const CanvasCall& call) { return call.text == " April"; }),
              extents.end());
    // Dropping the label does not affect the line: column 30 is still 1 April and its grid line
    // stays solid.
    EXPECT_EQ(GridLines(canvas)[30].state.pen.style, gdi::PS_SOLID);
}

// The month labels a paint draws, with where they start and end.
struct DrawnMonth {
    // Includes the leading space, which counts towards the width.
    std::string text;
    int32_t left = 0;
    int32_t right = 0;
};

// Works out each label's extent from the font that was selected when it was drawn. Width is the
// number of characters times the average character width: " Dec 2026" has 9 characters of 5 units
// and is 45 wide.
std::vector<DrawnMonth> MonthLabelsDrawn(const RecordingCanvas& canvas) {
    std::vector<DrawnMonth> months;
    for (const CanvasCall& text : canvas.callsNamed("TextOut")) {
        if (text.text.starts_with(" ")) {
            const int32_t width = static_cast<int32_t>(text.text.size()) *
                                  RecordingCanvas::MetricsOf(text.state.font).tmAveCharWidth;
            months.push_back(DrawnMonth{text.text, text.args[0], text.args[0] + width});
        }
    }
    return months;
}

// At the window's narrowest, 260 units, the month font is 16 units high and
// 5 wide a character.
TEST_F(ChartPaint, MonthLabelsShortenToTheirPartOfTheRowAtTheNarrowestWindow) {
    // A label must be narrower than its month's part of the row, not merely as wide. In the last
    // case " Nov" needs 4 × 5 = 20 units and has exactly 20, so it is left out. In the first, "
    // December 2026" would need 70 of 67 units and is shortened.
    const struct {
        int16_t days;
        Date first;
        std::vector<std::string> labels;
    } cases[] = {
        // 8 columns of 67 / 8 units leave 67 for December: " Dec 2026" is 45.
        {31, {2026, 12, 24}, {" Dec 2026", " January 2027"}},
        // 9 columns of 23 / 8 units leave 25: " Mar" is 20; the year goes
        // to April. May has 89 units, too few for " May 2026" (45).
        {90, {2026, 3, 23}, {" Mar", " April 2026", " May", " June"}},
        // 20 units for November: nothing fits, so December has the year.
        {90, {2026, 11, 24}, {" December 2026", " January 2027", " February"}},
    };
    client = CanvasRect{0, 0, 260, 442};
    for (const auto& c : cases) {
        canvas = RecordingCanvas();
        settings.DaysInView = c.days;
        view.FirstDay = DayNumberOf(c.first.year, c.first.month, c.first.day);
        paint();
        std::vector<std::string> texts;
        for (const DrawnMonth& month : MonthLabelsDrawn(canvas)) {
            texts.push_back(month.text);
        }
        EXPECT_EQ(texts, c.labels)
            << c.days << " days from " << c.first.month << "/" << c.first.day;
    }
}

// Tries each starting day from November to the end of March with four view lengths, so month
// changes, a year change and short February fall at many different columns.
TEST_F(ChartPaint, NoTwoMonthLabelsOverlapAtTheNarrowestWindow) {
    client = CanvasRect{0, 0, 260, 442};
    for (const int16_t days : {int16_t{7}, int16_t{31}, int16_t{62}, int16_t{90}}) {
        settings.DaysInView = days;
        for (DayNumber first = DayNumberOf(2026, 11, 1); first < DayNumberOf(2027, 4, 1); ++first) {
            canvas = RecordingCanvas();
            view.FirstDay = first;
            paint();
            const std::vector<DrawnMonth> months = MonthLabelsDrawn(canvas);
            for (size_t i = 0; i < months.size(); ++i) {
                // The last label has no neighbour and is held against the window's right edge
                // instead. The comparison is strict, so at least one unit stays free after each
                // label.
                const int32_t end = i + 1 < months.size() ? months[i + 1].left : 260;
                EXPECT_LT(months[i].right, end)
                    << months[i].text << " with " << days << " days from day " << first;
            }
        }
    }
}

// Four texts are the four initials of the icon picture; grid labels would add many more, and the
// absence of a Polyline shows that no curve was drawn.
TEST_F(ChartPaint, MinimisedDrawsTheIconPictureOnly) {
    client = CanvasRect{0, 0, 32, 32};
    EXPECT_EQ(paint(true), ChartPainted::Icon);
    EXPECT_TRUE(canvas.callsNamed("Polyline").empty());
    EXPECT_EQ(canvas.callsNamed("TextOut").size(), 4u);
    EXPECT_EQ(view.DayWidth8, 0); // the measures of the full chart stay as they were
}

TEST_F(ChartPaint, PaintsIntoAnImage) {
    QImage image(600, 442, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner scope ends the painter before the pixels are read. The canvas is declared
        // after the painter it draws with, so it is destroyed first.
        QPainter painter(&image);
        QtCanvas qt(painter);
        EXPECT_EQ(DrawChart(qt, client, false, settings, person, MakeCyclePens(true), view, today,
                            sineTable),
                  ChartPainted::Chart);
        EXPECT_EQ(qt.liveObjectCount(), 0);
    }
    const QRgb black = qRgb(0, 0, 0);
    const QRgb fill = qRgb(192, 192, 192);
    const QRgb grid = qRgb(0x50, 0x50, 0x50);
    EXPECT_EQ(image.pixel(300, 20), fill);
    EXPECT_EQ(image.pixel(0, 20), black);   // the one-unit frame of the grey area
    EXPECT_EQ(image.pixel(599, 20), black); // at right - 1
    EXPECT_EQ(image.pixel(300, 41), fill);
    // Window row 42 is the logical top line, -171 + 213, which ties the recorded coordinates of
    // the other tests to real pixels.
    EXPECT_EQ(image.pixel(300, 42), grid); // the top line; curves stay below it
    // The selected day's frame from x 134 to 153, drawn over the curves.
    for (int y = 43; y < 300; y += 16) {
        EXPECT_EQ(image.pixel(134, y), black) << y;
        EXPECT_EQ(image.pixel(153, y), black) << y;
        // The column right of the frame must not be black, which pins down the exclusive right
        // edge at 154.
        EXPECT_NE(image.pixel(154, y), black) << y;
    }
    const QRgb curveColours[] = {qRgb(255, 0, 0), qRgb(0, 143, 0), qRgb(255, 255, 0),
                                 qRgb(0, 0, 255)};
    // Colours are compared exactly, so blended pixels would not count. Rows 43 to 379 lie between
    // the top line and the band's line at row 384, which leaves only the chart area.
    for (const QRgb colour : curveColours) {
        int found = 0;
        for (int y = 43; y < 380; ++y) {
            for (int x = 0; x < 600; ++x) {
                found += image.pixel(x, y) == colour;
            }
        }
        EXPECT_GT(found, 300) << std::hex << colour;
    }
    // Labels: dark text in the band below the curves, away from the frames.
    int text = 0;
    // Rows 385 to 440 lie between the band's top line at 384 and the bottom line of the grey
    // area's frame at 441. Columns 0 and 599 are skipped because that frame runs there too.
    for (int y = 385; y < 441; ++y) {
        for (int x = 1; x < 599; ++x) {
            const bool selectionFrame = x >= 134 && x <= 153;
            // The limit of 60 lies below the grid's grey, 0x50 = 80, and far below the fill's 192,
            // so neither grid lines nor background are counted as text.
            text += !selectionFrame && qGray(image.pixel(x, y)) < 60;
        }
    }
    EXPECT_GT(text, 500);
}

// Birth day + 14: Physical negative (14 of 23), Emotional critical (14 of
// 28), Intellectual and Intuitional positive. The stock font's ascent 12 and
// internal leading 4 give a step of (32 - 12 - 4) div 2 = 8 in a 32-unit
// picture; four columns of 8.
TEST(IconState, InitialsPlacedByTodaysStates) {
    const DayNumber birth = DayNumberOf(2000, 1, 1);
    // In colour each initial takes its cycle's colour; in black and white all
    // are white on the black picture.
    std::vector<ColorRef> cycleColours;
    // Taken from the same table that is passed to DrawIconState, so a change of the cycle colours
    // does not break this test.
    for (const CyclePen& pen : MakeCyclePens(true)) {
        cycleColours.push_back(pen.colour);
    }
    const struct {
        bool colour;
        std::vector<ColorRef> colours;
    } cases[] = {
        {true, cycleColours},
        {false, {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}},
    };
    for (const auto& c : cases) {
        RecordingCanvas canvas;
        Settings settings;
        settings.ColourDisplay = c.colour;
        DrawIconState(canvas, CanvasRect{0, 0, 32, 32}, settings, MakeCyclePens(c.colour),
                      birth + 14, birth);

        const auto background = canvas.callsNamed("Rectangle");
        ASSERT_EQ(background.size(), 1u);
        EXPECT_THAT(background[0].args, ElementsAre(0, 0, 32, 32));
        EXPECT_EQ(background[0].state.brushObject, StockHandle(gdi::BLACK_BRUSH));

        std::vector<std::string> drawn;
        std::vector<ColorRef> colours;
        for (const CanvasCall& text : canvas.callsNamed("TextOut")) {
            // The recorded string holds position and letter together, so one comparison covers
            // order, column and height.
            drawn.push_back(text.str());
            colours.push_back(text.state.textColour);
            EXPECT_EQ(text.state.textAlign, gdi::TA_CENTER);
            EXPECT_EQ(text.state.bkMode, gdi::TRANSPARENT);
        }
        // Height shows the state: positive at 0, critical one step down at 8, negative two steps
        // down at 16. Each x is 5 plus the cycle's place times the column width of 8.
        EXPECT_THAT(drawn, ElementsAre("TextOut(5, 16, \"P\")", "TextOut(13, 8, \"E\")",
                                       "TextOut(21, 0, \"I\")", "TextOut(29, 0, \"I\")"));
        EXPECT_EQ(colours, c.colours);
    }
}

// A picture that is not square keeps the two measures apart: the column width comes from the 36
// units of width, the step from the 40 of height. With columns of 12 the initials stand at 5, 17
// and 29.
TEST(IconState, ThreeCyclesShareTheWidth) {
    const DayNumber birth = DayNumberOf(2000, 1, 1);
    RecordingCanvas canvas;
    Settings settings;
    settings.NumCycles = 3;
    // Birth day + 11: Physical at its half period (critical), Emotional and
    // Intellectual positive.
    DrawIconState(canvas, CanvasRect{0, 0, 36, 40}, settings, MakeCyclePens(true), birth + 11,
                  birth);
    std::vector<std::string> drawn;
    for (const CanvasCall& text : canvas.callsNamed("TextOut")) {
        drawn.push_back(text.str());
    }
    // step (40 - 12 - 4) div 2 = 12; columns of 36 div 3 = 12.
    EXPECT_THAT(drawn, ElementsAre("TextOut(5, 12, \"P\")", "TextOut(17, 0, \"E\")",
                                   "TextOut(29, 0, \"I\")"));
}

// DrawDayScale alone, as the printed page calls it: its own measures, no
// selection.
class DayScaleDrawing : public ::testing::Test {
protected:
    // Does what the caller of DrawDayScale has to do: create pens and fonts, select the font
    // weekdays are measured in, and fill in the measures. SelectedDay is left unset.
    DayScaleDrawing() {
        tools.dottedPen = canvas.CreatePen(gdi::PS_DOT, 1, GridGrey);
        tools.solidPen = canvas.CreatePen(gdi::PS_SOLID, 1, GridGrey);
        tools.smallFont = canvas.CreateFontIndirect(SmallChartFont(160));
        tools.monthFont = canvas.CreateFontIndirect(MonthChartFont(22));
        tools.cyclePens = CreateCyclePens(canvas, MakeCyclePens(true));
        canvas.SelectObject(tools.monthFont);
        // 620 is 31 columns of 160 / 8 = 20 units, so the scale fills its rectangle without a
        // remainder.
        scale.rect = CanvasRect{0, -1001, 620, 300};
        scale.DayWidth8 = 160;
        // Curves reach up to one unit below the top line, so a top of -1001 gives the amplitude of
        // -1000 with which IndexTable turns indexes into coordinates.
        scale.yTop = -1001;
        scale.MonthRowHeight = 22;
        // The band is 56 units high: two small rows of 17 and the month row of 22.
        scale.yBand = 300 - 56;
        scale.smallRowHeight = 17;
        scale.FirstDay = DayNumberOf(2024, 3, 4);
        // With the birth on the first day, column 0 is day 0 of each cycle. Tests that need
        // another age move one of the two dates.
        scale.BirthDay = scale.FirstDay;
        scale.DaysInView = 31;
        scale.NumCycles = 4;
        // Must come after the handles are created. The fixture keeps its own tools too, so tests
        // can compare the handles recorded in calls with them.
        scale.tools = tools;
        // Drops the calls made by this setup, so tests see only what DrawDayScale does. The pens
        // and fonts stay usable and the month font stays selected.
        canvas.clear();
    }

    RecordingCanvas canvas;
    DayScaleTools tools;
    DayScale scale;
};

// The second of a day's three samples falls on the cycle's start, index 0; the first lies a third
// of a day before it and wraps to the table's end. For the 23-day cycle, 1000 / 69 is about 14.5,
// giving 985 and 14.
TEST_F(DayScaleDrawing, FirstColumnSampleIndexesFromTheBirthDay) {
    DrawDayScale(canvas, scale, IndexTable());
    const auto curves = canvas.callsNamed("Polyline");
    ASSERT_EQ(curves.size(), 4u);
    const std::vector<std::vector<int32_t>> indexes = {
        {985, 0, 14}, {988, 0, 11}, {989, 0, 10}, {991, 0, 8}};
    for (size_t k = 0; k < curves.size(); ++k) {
        EXPECT_EQ(curves[k].state.penObject, tools.cyclePens[k]);
        ASSERT_EQ(curves[k].points.size(), 94u);
        std::vector<int32_t> firstColumn;
        for (size_t l = 0; l < 3; ++l) {
            // Undoes the amplitude's sign: y is minus the index, so its negative is the index
            // again.
            firstColumn.push_back(-curves[k].points[l].y);
        }
        EXPECT_EQ(firstColumn, indexes[k]) << "cycle " << k + 1;
        EXPECT_EQ(curves[k].points[0].x, 0);
        EXPECT_EQ(curves[k].points[1].x, 160 / 24);
        EXPECT_EQ(curves[k].points[2].x, 2 * 160 / 24);
        // The last column starts at 600 and three thirds of a day add 20, so the curve ends at
        // 620, the right edge of the scale.
        EXPECT_EQ(curves[k].points.back().x, 30 * 160 / 8 + 3 * 160 / 24);
    }
}

// Uses the real table and an age of 40 days, more than the longest cycle of 38, so the day count
// has to be reduced to a position within each cycle.
TEST_F(DayScaleDrawing, CurvesFollowTheSineTable) {
    const SineTable table = BuildSineTable();
    scale.FirstDay += 40; // 40 days after the birth
    DrawDayScale(canvas, scale, table);
    const auto curves = canvas.callsNamed("Polyline");
    ASSERT_EQ(curves.size(), 4u);
    for (int k = 1; k <= 4; ++k) {
        const auto& points = curves[static_cast<size_t>(k - 1)].points;
        for (int32_t j = 0; j < 31; ++j) {
            // The last column has a fourth sample, the closing point. With j = 30 and l = 3 it
            // lands at 3 × 30 + 3 = 93, the last of the 94 points.
            for (int l = 0; l < (j == 30 ? 4 : 3); ++l) {
                const int16_t index = SampleIndex({.t = 40 + j, .k = k, .l = l});
                const size_t n = static_cast<size_t>(3 * j + l);
                // The amplitude is negative because y grows downwards: positive samples have to
                // appear above the zero line.
                ASSERT_EQ(points[n].y, SampleValue(table, index, -1000)) << k << " " << j;
            }
        }
    }
}

TEST_F(DayScaleDrawing, BeforeTheBirthTheCurvesRunOnBackwards) {
    // A view that starts before the birth keeps every sample inside the
    // table, on the same curve continued to the left.
    scale.BirthDay = scale.FirstDay + 5;
    DrawDayScale(canvas, scale, IndexTable());
    const auto curves = canvas.callsNamed("Polyline");
    ASSERT_EQ(curves.size(), 4u);
    for (int k = 1; k <= 4; ++k) {
        // Column 0 is five days before the birth. On a curve that repeats, that is the same place
        // as five days before the end of a cycle, such as day 18 of the 23-day one, which gives
        // the expected index below.
        const int32_t length = CycleLengths[static_cast<size_t>(k - 1)];
        const auto& points = curves[static_cast<size_t>(k - 1)].points;
        for (int l = 0; l < 3; ++l) {
            EXPECT_EQ(-points[static_cast<size_t>(l)].y,
                      SampleIndex({.t = length - 5, .k = k, .l = l}))
                << k;
        }
        // Point 15 is 3 × 5, the first sample of column 5.
        EXPECT_EQ(-points[15].y, SampleIndex({.t = 0, .k = k, .l = 0}))
            << k; // the birth day's column
    }
}

TEST_F(DayScaleDrawing, NoFrameWithoutASelectedDay) {
    DrawDayScale(canvas, scale, IndexTable());
    EXPECT_TRUE(canvas.callsNamed("Rectangle").empty());
    scale.SelectedDay = scale.FirstDay + 2;
    // The canvas is not cleared, so back() picks the frame from this second drawing. Column 2
    // spans 2 × 20 = 40 to 60.
    DrawDayScale(canvas, scale, IndexTable());
    EXPECT_THAT(canvas.callsNamed("Rectangle").back().args,
                ElementsAre(40, -1001, 60, 300 - 22 + 1));
}

TEST_F(DayScaleDrawing, WeekdaysMeasuredInTheFontSelectedOnEntry) {
    // Column width 20: "MMM" in the 7-unit month font is 21 wide, in a
    // 3-unit font 9 wide.
    DrawDayScale(canvas, scale, IndexTable());
    const auto texts = canvas.callsNamed("TextOut");
    // Text 0 is the month label of the first column, so text 1 is its weekday.
    EXPECT_EQ(texts[1].text, "M"); // after the month label
    canvas.clear();
    LogFont narrowFont;
    narrowFont.lfHeight = 9;
    narrowFont.lfWidth = 3;
    // Selected but not put into the tools: it changes only what the weekday names are measured
    // with. At 3 units a letter "Wednesday" is 27 wide and still too long for 20, so three letters
    // are used, not the whole name.
    const CanvasObject narrow = canvas.CreateFontIndirect(narrowFont);
    canvas.SelectObject(narrow);
    DrawDayScale(canvas, scale, IndexTable());
    EXPECT_EQ(canvas.callsNamed("TextOut")[1].text, "Mon");
}

// Guards against labels being drawn in the font that was selected on entry, which serves for
// measuring the weekdays.
TEST_F(DayScaleDrawing, LabelsUseTheirFonts) {
    DrawDayScale(canvas, scale, IndexTable());
    for (const CanvasCall& text : canvas.callsNamed("TextOut")) {
        const bool month = text.text.starts_with(" ");
        EXPECT_EQ(text.state.fontObject, month ? tools.monthFont : tools.smallFont) << text.str();
    }
}

// 8 × 4095 = 32760 is just within a signed 16-bit number and 8 × 5000 is beyond it. For 32000
// units even the result, 36571, no longer fits, so the width has to be held in 32 bits.
TEST(DayWidth, EighthsOfAUnit) {
    const struct {
        int32_t width;
        int16_t days;
        int32_t expected;
    } cases[] = {
        {600, 31, 154}, {260, 90, 23}, {5000, 7, 5714}, {4095, 7, 4680}, {32000, 7, 36571}};
    for (const auto& c : cases) {
        EXPECT_EQ(DayWidth8For(c.width, c.days), c.expected) << c.width << "/" << c.days;
    }
}

// The small font is a seventh of DayWidth8, up to 25: 154 gives 22, 175 gives 25, and 5714 still
// gives 25. The month font follows it down to 16, so 112 is where the two part. Character widths
// are a third of the height.
TEST(ChartFonts, SmallFontGrowsToALimitAndTheMonthFontHasAFloor) {
    const struct {
        int32_t dayWidth8;
        int32_t small;
        int32_t month;
    } cases[] = {{23, 3, 16},   {154, 22, 22}, {120, 17, 17},
                 {112, 16, 16}, {175, 25, 25}, {5714, 25, 25}};
    for (const auto& c : cases) {
        const LogFont small = SmallChartFont(c.dayWidth8);
        const LogFont month = MonthChartFont(small.lfHeight);
        EXPECT_EQ(small.lfHeight, c.small) << c.dayWidth8;
        EXPECT_EQ(small.lfWidth, c.small / 3) << c.dayWidth8;
        EXPECT_EQ(month.lfHeight, c.month) << c.dayWidth8;
        EXPECT_EQ(month.lfWidth, c.month / 3) << c.dayWidth8;
        EXPECT_EQ(month.lfPitchAndFamily, gdi::FF_SWISS);
    }
}

// A name needs a column wider than itself: at exactly 63 units the whole name gives way to three
// letters, and at exactly 21 those give way to the initial. The widths are passed in, so no font
// is involved.
TEST(WeekdayLabels, LengthByColumnWidth) {
    const struct {
        int32_t column;
        WeekdayLength length;
        std::string_view thursday;
    } cases[] = {{64, WeekdayLength::Whole, "Thursday"},
                 {63, WeekdayLength::ThreeLetters, "Thu"},
                 {22, WeekdayLength::ThreeLetters, "Thu"},
                 {21, WeekdayLength::Initial, "T"},
                 {0, WeekdayLength::Initial, "T"}};
    for (const auto& c : cases) {
        const WeekdayLength length = WeekdayLengthFor(c.column, {.whole = 63, .threeLetters = 21});
        EXPECT_EQ(length, c.length) << c.column;
        EXPECT_EQ(WeekdayLabel(4, length), c.thursday) << c.column;
    }
}

// In the first column the day that still earns a label depends on the view's length: with 31 days
// the 24th does and the 25th does not, with 10 days the 26th does and the 27th does not. In later
// columns only a first gets one.
TEST(MonthLabels, WhichColumnsCarryALabelAndTheYear) {
    const struct {
        int32_t column;
        Date date;
        int16_t days;
        bool yearShownBefore;
        const char* label; // nullptr: none
    } cases[] = {
        {0, {2024, 3, 24}, 31, false, " March 2024"}, // enough of the month is left
        {0, {2024, 3, 25}, 31, false, nullptr},
        {0, {2024, 3, 25}, 11, false, nullptr},
        {0, {2024, 3, 26}, 10, false, " March 2024"}, // a short view labels later days
        {0, {2024, 3, 27}, 10, false, nullptr},
        {0, {2024, 3, 1}, 31, false, " March 2024"},
        {5, {2024, 4, 1}, 31, false, " April 2024"}, // the first label carries the year
        {5, {2024, 4, 1}, 31, true, " April"},
        {5, {2025, 1, 1}, 31, true, " January 2025"},
        {5, {2024, 4, 2}, 31, false, nullptr},
        {1, {2024, 4, 20}, 7, false, nullptr}, // only the first column has the exception
    };
    for (const auto& c : cases) {
        // Passed on as a variable because MonthLabel both reads and updates it. A label sets it to
        // true, and a column without a label leaves it as it was, so the year waits for the first
        // label drawn.
        bool yearShown = c.yearShownBefore;
        const auto label = MonthLabel(c.column, c.date, c.days, yearShown);
        if (c.label == nullptr) {
            EXPECT_FALSE(label.has_value()) << c.column << " " << c.date.day;
            EXPECT_EQ(yearShown, c.yearShownBefore);
        } else {
            // Asserted, not merely expected, because the next check dereferences the label.
            ASSERT_TRUE(label.has_value()) << c.label;
            EXPECT_EQ(label->view(), c.label);
            EXPECT_TRUE(yearShown);
        }
    }
}

// Each pen is created in its cycle's place, one unit wide, as the table gives it.
TEST(CyclePenTable, CreatesEachCyclesPenInOrder) {
    for (const bool colour : {true, false}) {
        RecordingCanvas canvas;
        const CyclePens table = MakeCyclePens(colour);
        const auto pens = CreateCyclePens(canvas, table);
        const auto created = canvas.callsNamed("CreatePen");
        ASSERT_EQ(created.size(), 4u);
        for (size_t k = 0; k < created.size(); ++k) {
            // Ties the returned handles to the creation calls, so a pen stored in another cycle's
            // place would be noticed even if all four were created correctly.
            EXPECT_EQ(created[k].object, pens[k]);
            EXPECT_THAT(created[k].args,
                        ElementsAre(table[k].style, 1, static_cast<int32_t>(table[k].colour)))
                << colour << " " << k;
        }
    }
}

} // namespace
} // namespace wavelon
