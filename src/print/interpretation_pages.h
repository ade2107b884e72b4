// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interp/message_file.h"
#include "model/calendar.h"
#include "model/canvas.h"
#include "model/chart_view_state.h"
#include "model/cycles.h"
#include "model/display_names.h"
#include "model/page_layout.h"
#include "model/page_margins.h"
#include "model/printer_measures.h"
#include "print/page_sequence.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace wavelon {

inline constexpr char InterpretationFontFace[] = "Times";
// A block's heading and text, and the terminator, fit in this many bytes.
inline constexpr size_t TextBlockRoom = 2048;

// Consecutive days that share one interpretation.
struct DayRun {
    DayNumber first = 0;
    DayNumber last = 0;
    CycleStateSet states{}; // of the first day
    friend bool operator==(const DayRun&, const DayRun&) = default;
};

// The days from `first` to `last` grouped by their attribute index.
std::vector<DayRun> GroupRuns(DayNumber first, DayNumber last, DayNumber birthDay);

// "Mon 3 January 1994", "Wed 5 - Fri 7 January", "Sun 30 January - Tue 1
// February", followed by "\r\n\r\n". The year is shown on the first heading,
// on a run that starts on 1 January and on one that crosses a year's end;
// `yearShown` carries that from heading to heading. The names are those of
// `names`' language.
std::string RunHeading(DayNumber first, DayNumber last, bool& yearShown,
                       const DisplayNames& names = EnglishNames());

// The Times fonts of the interpretation, at 4/25 of an inch.
LogFont InterpretationFont(const PrinterMeasures& measures, bool bold);

// The fonts and measures a block is laid out with.
struct TextBlockStyle {
    CanvasObject normalFont;
    CanvasObject boldFont; // the block's first line, its heading
    int32_t lineHeight = 0;
    int32_t indent = 0;       // the normal font's average character width
    int32_t rightReserve = 0; // its widest character
};

// Widths of texts in a block's two fonts, each text measured once: the
// words of the interpretations repeat from block to block. The normal font
// must be selected when it is made.
class BlockWidths {
public:
    BlockWidths(Canvas& canvas, const TextBlockStyle& style) : canvas_(canvas), style_(style) {}

    int32_t operator()(bool firstLine, std::string_view text);
    // Selects the font of the first line, or of the others.
    void select(bool firstLine);
    Canvas& canvas() const { return canvas_; }
    const TextBlockStyle& style() const { return style_; }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };
    using Widths = std::unordered_map<std::string, int32_t, Hash, std::equal_to<>>;

    Canvas& canvas_;
    const TextBlockStyle& style_;
    bool boldSelected_ = false;
    std::array<Widths, 2> widths_; // normal, bold
};

// Measures (draw false) or draws the block `text` at the column's next free
// line; returns the height it takes. Leaves the normal font selected.
int32_t LayoutTextBlock(BlockWidths& widths, std::string_view text, const TextColumn& column,
                        bool draw);
int32_t LayoutTextBlock(Canvas& canvas, std::string_view text, const TextColumn& column,
                        const TextBlockStyle& style, bool draw);

// Everything the printed interpretation shows, and where it starts.
struct InterpretationContent {
    PrinterMeasures measures;
    PageMargins margins;
    PageChoice choice;
    ChartDays days;
    const DisplayNames* names = &EnglishNames(); // the headings' day and month names
    CanvasRect text;                             // the room on the first page
    int32_t titleHeight = 0;
    int16_t columns = 1;
};

// Prints the interpretation of every day of the chart, one block per run of
// days read from `messages`, on the first page and on further pages of
// `pages` as needed. On failure the job has been abandoned.
bool PrintInterpretation(PageSequence& pages, const InterpretationContent& content,
                         const MessageFileAccess& messages);

} // namespace wavelon
