// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/canvas.h"
#include "model/page_margins.h"
#include "model/printer_measures.h"

#include <array>
#include <cstdint>
#include <optional>

namespace wavelon {

// What PrintOptions.Content holds: the ids of the Print dialog's buttons.
inline constexpr int16_t PrintChartOnly = 102;
inline constexpr int16_t PrintInterpretationOnly = 103;
inline constexpr int16_t PrintChartAndInterpretation = 104;
// What PrintOptions.ChartFormat holds.
inline constexpr int16_t FullPageChart = 106;
inline constexpr int16_t HalfPageChart = 107;
inline constexpr int16_t QuarterPageChart = 108;

// What a job prints, and how large its chart is.
struct PageChoice {
    int16_t Content = PrintChartOnly;
    int16_t ChartFormat = FullPageChart;

    bool printsChart() const { return Content != PrintInterpretationOnly; }
    bool printsText() const { return Content != PrintChartOnly; }
    bool chartOnly() const { return Content == PrintChartOnly; }
    bool chartAndText() const { return Content == PrintChartAndInterpretation; }
};

// n twenty-fifths of an inch at `logPixels` dots per inch.
constexpr int32_t TwentyFifths(int32_t n, int32_t logPixels) {
    return n * logPixels / 25;
}

// The band at the page's foot that holds "Wavelon V1.1"; also the footer
// font's cell height.
int32_t FooterHeight(const PrinterMeasures& measures);

// The title band's height: it follows the page inside its margins (or the
// chart-only half of it) from 4/25 to 9/25 of an inch.
int32_t TitleHeight(const PrinterMeasures& measures, const PageMargins& margins, PageChoice choice);

// The fonts of the printed chart, each sized by the room it is given.
enum class PageFontSlot : int { Title = 1, Small = 2, Month = 3, Legend = 4 };

struct FontSize {
    int32_t height = 0; // cell height
    int32_t width = 0;  // average character width
    friend bool operator==(const FontSize&, const FontSize&) = default;
};

FontSize PageFontSize(PageFontSlot slot, int32_t space, const PrinterMeasures& measures);

// A font's width for a cell `height`, keeping its shape on printers whose
// two resolutions differ.
int32_t FontWidthFor(int32_t height, const PrinterMeasures& measures);

// Where a job puts its chart and its text on the first page.
struct JobLayout {
    CanvasRect chart;
    CanvasRect text;
    int32_t TitleHeight = 0;
    int16_t TextColumns = 1;
    // A full-page chart with text: the text begins on page 2.
    bool textOnNextPage = false;
};

JobLayout LayOutJob(const PrinterMeasures& measures, const PageMargins& margins, PageChoice choice);

// The frame, title and footer that finish every page.
struct PageFrame {
    CanvasRect frame;    // hollow, in the black pen
    CanvasRect titleBox; // grey on fine printers, else white
    CanvasPoint titleAt; // centre of the title's top edge
    CanvasRect footerBox;
    CanvasPoint footerAt;
    bool titleCentred = false; // else the title box spans the frame
    bool greyTitle = false;
};

// The sizes of the page's title and footer: the title band's height, and
// the extents of the two texts in their fonts.
struct FrameTexts {
    int32_t titleHeight = 0;
    int32_t titleWidth = 0;
    int32_t footerWidth = 0;
};

PageFrame LayOutPageFrame(const PrinterMeasures& measures, const PageMargins& margins,
                          PageChoice choice, int16_t pageNumber, const FrameTexts& texts);

// The chart inside the rectangle a job gave it.
struct ChartPageGeometry {
    CanvasRect area; // the curves and the label band; the legend lies below
    std::optional<CanvasRect> greyStrip;
    bool separatorBelow = false;   // a line between chart and text below it
    bool separatorsBeside = false; // lines on both sides of a quarter-page chart
    int32_t DayWidth8 = 0;         // a day column in eighths of a pixel
    int32_t smallFontSpace = 0;    // the room for weekday names and day numbers
};

// `legendHeight` is the legend font's cell height.
ChartPageGeometry LayOutChartPage(const PrinterMeasures& measures, PageChoice choice,
                                  const CanvasRect& chart, int32_t legendHeight,
                                  int16_t daysInView);

// The zero line of a chart whose label band is `bandHeight` high: halfway
// between the area's top and the band.
int32_t ChartZeroLine(const CanvasRect& area, int32_t bandHeight);

// The cycles' names with a sample of each line below the chart.
struct LegendLayout {
    bool shown = false;
    int32_t sampleLength = 0; // the widest name's extent
    int16_t cycles = 0;
    std::array<CanvasPoint, 4> samples{}; // where the line of cycle k starts, at k - 1
    std::array<CanvasPoint, 4> names{};   // the top left of the name of cycle k
};

LegendLayout LayOutLegend(const CanvasRect& area, int32_t chartBottom, int32_t legendHeight,
                          int32_t widestName, int16_t cycles);

// A column of interpretation text being filled.
struct TextColumn {
    int32_t left = 0;
    int32_t top = 0; // the next free line
    int32_t right = 0;
    int32_t bottom = 0;
    int16_t number = 1;
    friend bool operator==(const TextColumn&, const TextColumn&) = default;
};

// The room between two text columns.
int32_t ColumnGap(const PrinterMeasures& measures);

// How interpretation blocks flow from column to column and page to page.
// Blocks never split: one that does not fit the rest of its column moves
// whole to the next column or page.
class TextFlow {
public:
    enum class Move { None, NextColumn, NextPage };

    // The heights of the title band and of a line of text.
    struct Heights {
        int32_t title = 0;
        int32_t line = 0;
    };

    TextFlow(const PrinterMeasures& measures, const PageMargins& margins, PageChoice choice,
             const CanvasRect& text, Heights heights, int16_t columns);

    const TextColumn& column() const { return column_; }
    // The tallest block that may be printed: the text rectangle less half a line.
    int32_t tallestBlock() const;
    // Where a block of `height` goes; the column moves there. The caller ends
    // the page before drawing on a NextPage.
    Move place(int32_t height);
    // The block just drawn took `height`.
    void advance(int32_t height) { column_.top += height; }

private:
    TextColumn nextPageColumn() const;
    int32_t firstColumnRight() const;

    PrinterMeasures measures_;
    PageMargins margins_;
    CanvasRect text_;
    int32_t titleHeight_ = 0;
    int32_t lineHeight_ = 0;
    int16_t columns_ = 1;
    TextColumn column_;
};

} // namespace wavelon
