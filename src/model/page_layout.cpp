// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/page_layout.h"

#include <algorithm>

namespace wavelon {

namespace {

// The room a font of each slot may take: {divisor, largest, smallest}, the
// limits in twenty-fifths of an inch.
struct SlotRule {
    int32_t divisor;
    int32_t largest;
    // With a smallest of 0 the size has no floor, so a slot's font can shrink to nothing when its
    // space does.
    int32_t smallest;
};

constexpr std::array<SlotRule, 4> SlotRules = {{
    {23, 9, 4}, // title band
    {1, 6, 0},  // weekday names and day numbers
    {1, 6, 2},  // month names
    {27, 5, 3}, // legend
}};

const SlotRule& RuleOf(PageFontSlot slot) {
    // Slots count from 1 and the table from 0, so Title (1) reads row 0; the rows must stay in the
    // order of the enum.
    return SlotRules[static_cast<size_t>(static_cast<int>(slot) - 1)];
}

int32_t SlotHeight(PageFontSlot slot, int32_t space, int32_t logPixelsY) {
    const SlotRule& rule = RuleOf(slot);
    // The floor is applied last and so wins over a small space. At 300 dots per inch a title with
    // 3000 pixels of space would get 3000 / 23 = 130 and is held to 108; with 1000 pixels it would
    // get 43 and is raised to 48.
    return std::max(TwentyFifths(rule.smallest, logPixelsY),
                    std::min(TwentyFifths(rule.largest, logPixelsY), space / rule.divisor));
}

// The line halfway down between the top and the bottom margin.
int32_t MidPage(const PrinterMeasures& measures, const PageMargins& margins) {
    // The same as halving the sum of the two edges, margins.top and VertRes - margins.bottom: 3000
    // rows with margins of 100 and 200 give 1450, midway between 100 and 2800.
    return (measures.VertRes + margins.top - margins.bottom) / 2;
}

// The line halfway across between the left and the right margin.
int32_t MidWidth(const PrinterMeasures& measures, const PageMargins& margins) {
    return (measures.HorzRes + margins.left - margins.right) / 2;
}

// The chart of a chart-only page has only the half or the quarter of it.
bool ChartOnlyPart(PageChoice choice) {
    return choice.chartOnly() && choice.ChartFormat != FullPageChart;
}

} // namespace

int32_t FooterHeight(const PrinterMeasures& measures) {
    return TwentyFifths(4, measures.LogPixelsY);
}

int32_t TitleHeight(const PrinterMeasures& measures, const PageMargins& margins,
                    PageChoice choice) {
    int32_t space = measures.VertRes - margins.bottom - margins.top;
    if (ChartOnlyPart(choice)) {
        // A quarter-page chart is narrower than a half-page one but just as high, so both halve
        // the space.
        space /= 2;
    }
    return SlotHeight(PageFontSlot::Title, space, measures.LogPixelsY);
}

int32_t FontWidthFor(int32_t height, const PrinterMeasures& measures) {
    // Multiplying before dividing keeps the fraction until the end. A height of 60 gives a width
    // of 20 where both resolutions are equal, and 40 at 600 across by 300 down.
    return height * measures.LogPixelsX / measures.LogPixelsY / 3;
}

FontSize PageFontSize(PageFontSlot slot, int32_t space, const PrinterMeasures& measures) {
    const int32_t height = SlotHeight(slot, space, measures.LogPixelsY);
    return FontSize{height, FontWidthFor(height, measures)};
}

JobLayout LayOutJob(const PrinterMeasures& measures, const PageMargins& margins,
                    PageChoice choice) {
    JobLayout layout;
    layout.TitleHeight = TitleHeight(measures, margins, choice);
    const int32_t footer = FooterHeight(measures);
    layout.chart =
        CanvasRect{margins.left, margins.top + layout.TitleHeight, measures.HorzRes - margins.right,
                   measures.VertRes - margins.bottom - footer};
    // Copied before the chart is cut down, so that a job of text alone, or one with a full-page
    // chart, keeps the whole area for its text.
    layout.text = layout.chart;
    if (choice.ChartFormat != FullPageChart && choice.printsChart()) {
        const int32_t middle = MidPage(measures, margins);
        // On a chart-only page LayOutPageFrame puts the page's bottom at this middle line and the
        // footer box directly above it, so the chart has to stop one footer height earlier.
        layout.chart.bottom = middle - footer;
        layout.text.top = middle;
    }
    const bool quarter = choice.ChartFormat == QuarterPageChart;
    if (quarter) {
        layout.chart.right = MidWidth(measures, margins);
        if (choice.chartAndText()) {
            // Clear of the separator lines around it.
            layout.chart.top += measures.LogPixelsY / 25;
            layout.chart.left += measures.LogPixelsX / 25;
            // Replaces the middle line set above: the text rectangle now includes the room beside
            // the chart, which the second column uses. TextFlow moves the first column below the
            // chart itself.
            layout.text.top = layout.chart.top;
        }
    }
    const int32_t printableWidth = measures.HorzRes - margins.right - margins.left;
    const bool wide = measures.LogPixelsX * 6 < printableWidth; // wider than six inches
    // The condition of ?: is the whole || expression. Text beside a quarter-page chart takes two
    // columns whatever the width; otherwise, at 300 dots per inch, the printable width must exceed
    // 1800 pixels.
    layout.TextColumns = (quarter && choice.chartAndText()) || wide ? 2 : 1;
    layout.textOnNextPage = choice.ChartFormat == FullPageChart && choice.chartAndText();
    return layout;
}

PageFrame LayOutPageFrame(const PrinterMeasures& measures, const PageMargins& margins,
                          PageChoice choice, int16_t pageNumber, const FrameTexts& texts) {
    const int32_t titleHeight = texts.titleHeight;
    PageFrame frame;
    frame.titleCentred = pageNumber > 1 ||
                         (choice.ChartFormat == QuarterPageChart && !choice.chartOnly()) ||
                         choice.Content == PrintInterpretationOnly;
    // A centred title box straddles the frame's top line, so the frame starts half a title lower.
    // With a title height of 48 the box spans top + 2 to top + 48 and the line lies at top + 26. A
    // title that isn't centred shares its top edge with the frame.
    const int32_t offset = frame.titleCentred ? titleHeight / 2 : 0;
    const int32_t left = margins.left;
    const int32_t top = margins.top;
    int32_t right = measures.HorzRes - margins.right;
    int32_t bottom = measures.VertRes - margins.bottom;
    // Without text, the page itself shrinks to the chart's part, and the frame, title and footer
    // below all follow from right and bottom.
    if (choice.chartOnly()) {
        if (choice.ChartFormat != FullPageChart) {
            bottom = MidPage(measures, margins);
        }
        if (choice.ChartFormat == QuarterPageChart) {
            right = MidWidth(measures, margins);
        }
    }
    const int32_t footer = FooterHeight(measures);
    // The frame's bottom line runs through the middle of the footer box, which reaches from bottom
    // - footer to bottom.
    frame.frame = CanvasRect{left, top + 2 + offset, right, bottom - footer / 2};

    // Six extra pixels leave three on each side of the centred text.
    const int32_t titleBoxWidth = texts.titleWidth + 6;
    if (frame.titleCentred) {
        const int32_t x1 = (right + left - titleBoxWidth) / 2;
        frame.titleBox = CanvasRect{x1, top + 2, x1 + titleBoxWidth, top + titleHeight};
    } else {
        frame.titleBox = CanvasRect{left, top + 2, right, top + titleHeight};
    }
    frame.titleAt = CanvasPoint{(right + left) / 2, top};
    frame.greyTitle = measures.printsGrey();

    const int32_t footerBoxWidth = texts.footerWidth + 6;
    const int32_t footerLeft = (right + left - footerBoxWidth) / 2;
    frame.footerBox = CanvasRect{footerLeft, bottom - footer, footerLeft + footerBoxWidth, bottom};
    frame.footerAt = CanvasPoint{(right + left) / 2, bottom - footer};
    return frame;
}

ChartPageGeometry LayOutChartPage(const PrinterMeasures& measures, PageChoice choice,
                                  const CanvasRect& chart, int32_t legendHeight,
                                  int16_t daysInView) {
    ChartPageGeometry geometry;
    geometry.area = chart;
    // Room for two legend rows, kept free even if the legend needs one row or isn't shown.
    geometry.area.bottom = chart.bottom - 2 * legendHeight;
    // The chart rectangle from LayOutJob ends a full footer height above the page's bottom and the
    // frame line lies half a footer height above it, so 4/50 of an inch, half of the footer's
    // 4/25, closes the distance. Without grey printing the strip stays empty.
    if (measures.printsGrey()) {
        // Alone on its page the chart's grey reaches down to the frame line.
        const int32_t below = choice.chartOnly() || choice.ChartFormat == FullPageChart
                                  ? measures.LogPixelsY * 4 / 50
                                  : 0;
        geometry.greyStrip =
            CanvasRect{chart.left, geometry.area.bottom, chart.right, chart.bottom + below};
    }
    geometry.separatorBelow = choice.chartAndText() && choice.ChartFormat != FullPageChart;
    geometry.separatorsBeside = choice.chartAndText() && choice.ChartFormat == QuarterPageChart;
    // 32-bit: eight times a landscape page's width passes 32767 pixels.
    geometry.DayWidth8 =
        daysInView > 0 ? (geometry.area.right - geometry.area.left) * 8 / daysInView : 0;
    // A day's width is converted from horizontal to vertical pixels, and the final 8 undoes the
    // eighths. At 300 dots per inch both ways, 2400 pixels over 31 days give a DayWidth8 of 619
    // and a space of 77, below the limit of 108.
    geometry.smallFontSpace =
        std::min(geometry.DayWidth8 * measures.LogPixelsY / measures.LogPixelsX / 8,
                 TwentyFifths(9, measures.LogPixelsY));
    return geometry;
}

int32_t ChartZeroLine(const CanvasRect& area, int32_t bandHeight) {
    return (area.top + area.bottom - bandHeight) / 2;
}

LegendLayout LayOutLegend(const CanvasRect& area, int32_t chartBottom, int32_t legendHeight,
                          int32_t widestName, int16_t cycles) {
    LegendLayout legend;
    // An item is the sample, an eighth of a width, the name, and another eighth as clearance. A
    // widest name of 80 gives 180: sample to 80, name from 90 to 170.
    const int32_t itemWidth = 9 * widestName / 4;
    const int32_t width = area.right - area.left;
    // The item width is tested first because the last test divides by it. If not even two items
    // fit side by side, the legend is left out, even for a single cycle.
    if (itemWidth <= 0 || cycles <= 0 || width / itemWidth < 2) {
        return legend;
    }
    legend.shown = true;
    legend.sampleLength = widestName;
    legend.cycles = cycles;
    const int32_t fit = width / itemWidth;
    std::array<int32_t, 2> rows{};
    std::array<int32_t, 4> x{};
    if (fit >= cycles) {
        // Both rows get the same height, so the lookup by row below works for one row too.
        rows = {chartBottom - legendHeight, chartBottom - legendHeight};
        // Equal gaps stand before, between and after the items: three items of 180 in 1000 pixels
        // leave gaps of 115.
        const int32_t gap = (width - cycles * itemWidth) / (cycles + 1);
        for (int32_t j = 0; j < 4; ++j) {
            x[static_cast<size_t>(j)] = area.left + gap + j * (gap + itemWidth);
        }
    } else {
        // Reached only with three or more cycles, since at least two items fit. Names start half a
        // legend height above their line, so the two rows together fill exactly two legend heights
        // above chartBottom.
        rows[0] = chartBottom - 3 * legendHeight / 2;
        rows[1] = rows[0] + legendHeight;
        const int32_t gap = (width - 2 * itemWidth) / 3;
        x[0] = area.left + gap;
        x[1] = x[0] + itemWidth + gap;
        // A third item alone on its row is centred.
        x[2] = cycles == 4 ? x[0] : (area.left + area.right - itemWidth) / 2;
        x[3] = x[1];
    }
    // The arrays hold four places, so the loop ends there even for a larger count.
    for (int k = 1; k <= cycles && k <= 4; ++k) {
        const auto index = static_cast<size_t>(k - 1);
        const int32_t y = rows[static_cast<size_t>(k / 3)]; // cycles 1, 2 above; 3, 4 below
        legend.samples[index] = CanvasPoint{x[index], y};
        legend.names[index] =
            CanvasPoint{x[index] + widestName + widestName / 8, y - legendHeight / 2};
    }
    return legend;
}

int32_t ColumnGap(const PrinterMeasures& measures) {
    return measures.LogPixelsX * 8 / 25;
}

TextFlow::TextFlow(const PrinterMeasures& measures, const PageMargins& margins, PageChoice choice,
                   const CanvasRect& text, Heights heights, int16_t columns)
    : measures_(measures), margins_(margins), text_(text), titleHeight_(heights.title),
      lineHeight_(heights.line), columns_(columns) {
    column_ = TextColumn{text.left, text.top, text.right, text.bottom - lineHeight_ / 2, 1};
    if (choice.chartAndText() && choice.ChartFormat == QuarterPageChart) {
        // The text rectangle of a quarter-page job starts level with the chart, which the first
        // column must not run into.
        column_.top = MidPage(measures, margins); // below the chart
    }
    column_.top += lineHeight_ / 2;
    if (columns_ == 2) {
        column_.right = firstColumnRight();
    }
}

int32_t TextFlow::firstColumnRight() const {
    // Both columns come out equally wide. With 2400 pixels across, margins of 100 and a gap of 96,
    // the first runs from 100 to 1152 and the second from 1248 to 2300.
    return (measures_.HorzRes + margins_.left - margins_.right - ColumnGap(measures_)) / 2;
}

int32_t TextFlow::tallestBlock() const {
    return text_.bottom - text_.top - lineHeight_ / 2;
}

// Only chooses the position and moves at most once per call; the block's height isn't counted
// until the caller passes it to advance, without which the next block would land on the same spot.
TextFlow::Move TextFlow::place(int32_t height) {
    if (column_.top + height <= column_.bottom) {
        return Move::None;
    }
    if (column_.number < columns_) {
        // The second column of the first page starts at the text's top, which
        // for a quarter-page chart lies beside the chart.
        column_.number = 2;
        column_.top = text_.top + lineHeight_ / 2;
        // Must come before right is overwritten, as it needs the first column's right edge.
        column_.left = column_.right + ColumnGap(measures_);
        column_.right = text_.right;
        return Move::NextColumn;
    }
    column_ = nextPageColumn();
    return Move::NextPage;
}

// Measured from the margins and the title band instead of text_, whose top may have been lowered
// to make room for the first page's chart.
TextColumn TextFlow::nextPageColumn() const {
    TextColumn next;
    next.left = margins_.left;
    next.top = margins_.top + titleHeight_ + lineHeight_ / 2;
    // Clear of the footer band, as on the first page.
    next.bottom = measures_.VertRes - margins_.bottom - FooterHeight(measures_) - lineHeight_ / 2;
    next.right = columns_ == 2 ? firstColumnRight() : measures_.HorzRes - margins_.right;
    next.number = 1;
    return next;
}

} // namespace wavelon
