// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/interpretation_pages.h"

#include "model/date_forms.h"
#include "model/messages.h"
#include "model/text_wrap.h"
#include "platform/print_document.h"

namespace wavelon {

namespace {

// The settings every block is drawn with; a finished page leaves its own.
void SelectTextSettings(Canvas& canvas, CanvasObject normalFont) {
    canvas.SelectObject(normalFont);
    canvas.SetTextAlign(gdi::TA_LEFT | gdi::TA_TOP);
    canvas.SetBkMode(gdi::OPAQUE);
}

} // namespace

// Stretches each run while the next day has the same attribute index, then moves the loop on to
// the run's end, so the runs cover the range without gaps or overlap. Days 10 to 14 with indexes
// 7, 7, 3, 7, 7 give 10-11, 12-12 and 13-14: equal days that are apart do not merge. If last is
// before first, the result is empty.
std::vector<DayRun> GroupRuns(DayNumber first, DayNumber last, DayNumber birthDay) {
    std::vector<DayRun> runs;
    for (DayNumber day = first; day <= last; ++day) {
        DayRun run{day, day, CycleStates(day, birthDay)};
        const AttributeIndex index = AttributeIndexOf(run.states);
        while (run.last < last && AttributeIndexOf(CycleStates(run.last + 1, birthDay)) == index) {
            ++run.last;
        }
        day = run.last;
        runs.push_back(run);
    }
    return runs;
}

std::string RunHeading(DayNumber first, DayNumber last, bool& yearShown,
                       const DisplayNames& names) {
    // The language's long form with short day names; a range names its month
    // once where both ends share it, and the year once a page or where it
    // changes.
    const std::string form = WithShortDayNames(names.longDateForm);
    const Date start = DateOf(first);
    const Date end = DateOf(last);
    std::string heading;
    if (last != first) {
        // The left end never carries a year. From 30 December 1993 to 2 January 1994 only the
        // second date shows one, forced by the differing years below.
        heading += FormatDate(
            first, end.month != start.month ? WithoutYear(form) : UpToDayOfMonth(form), names);
        heading += " - ";
    }
    const bool newYear = start.month == 1 && start.day == 1;
    const bool withYear = !yearShown || newYear || start.year != end.year;
    heading += FormatDate(last, withYear ? form : WithoutYear(form), names);
    yearShown = yearShown || withYear;
    heading += "\r\n\r\n";
    return heading;
}

LogFont InterpretationFont(const PrinterMeasures& measures, bool bold) {
    LogFont font;
    font.lfHeight = TwentyFifths(4, measures.LogPixelsY);
    // Multiplied before dividing, as 4 / 75 alone would be 0 in integers. At 300 dots per inch the
    // width is 16, a third of the height of 48.
    font.lfWidth = measures.LogPixelsX * 4 / 75;
    font.lfPitchAndFamily = gdi::VARIABLE_PITCH | gdi::FF_ROMAN;
    font.lfFaceName = InterpretationFontFace;
    font.lfWeight = bold ? gdi::FW_BOLD : gdi::FW_DONTCARE;
    return font;
}

// Looks the text up in the cache of its font and measures it only on a miss. A hit leaves the
// selected font as it was, so select() must be called before drawing.
int32_t BlockWidths::operator()(bool firstLine, std::string_view text) {
    Widths& widths = widths_[firstLine ? 1 : 0];
    if (const auto found = widths.find(text); found != widths.end()) {
        return found->second;
    }
    select(firstLine);
    const int32_t width = canvas_.GetTextExtent(text).cx;
    widths.emplace(text, width);
    return width;
}

// Trusts boldSelected_ to match the canvas; code that selects a font directly must do so only
// while the normal font is the one recorded here.
void BlockWidths::select(bool firstLine) {
    if (firstLine != boldSelected_) {
        canvas_.SelectObject(firstLine ? style_.boldFont : style_.normalFont);
        boldSelected_ = firstLine;
    }
}

// Measuring and drawing go through the same wrapping, so the two calls agree on the height as long
// as the column's width is the same.
int32_t LayoutTextBlock(BlockWidths& widths, std::string_view text, const TextColumn& column,
                        bool draw) {
    // The heading is measured in the bold it is drawn in, so that the height
    // measured is the height drawn.
    const TextBlockStyle& style = widths.style();
    const BlockFrame frame{column.left,  column.top,         column.right,
                           style.indent, style.rightReserve, style.lineHeight};
    const WrappedBlock block =
        WrapTextBlock(text, frame, [&widths](bool firstLine, std::string_view part) {
            return widths(firstLine, part);
        });
    if (draw) {
        for (size_t i = 0; i < block.lines.size(); ++i) {
            const WrappedLine& line = block.lines[i];
            if (line.end > line.begin) {
                widths.select(i == 0);
                widths.canvas().TextOut(line.x, line.y,
                                        text.substr(line.begin, line.end - line.begin));
            }
        }
    }
    // Wrapping or drawing may end in bold. Going back to normal keeps the record true when a new
    // page selects the normal font directly.
    widths.select(false);
    return block.height;
}

// Starts with an empty width cache, so nothing is reused between calls; the normal font must
// already be selected.
int32_t LayoutTextBlock(Canvas& canvas, std::string_view text, const TextColumn& column,
                        const TextBlockStyle& style, bool draw) {
    BlockWidths widths(canvas, style);
    return LayoutTextBlock(widths, text, column, draw);
}

// Takes each run through the same steps: build the block, measure it, find it a place, then draw
// it. A block is measured as a whole before any of it is drawn, so a move to another column or
// page never splits it.
bool PrintInterpretation(PageSequence& pages, const InterpretationContent& content,
                         const MessageFileAccess& messages) {
    Canvas& canvas = pages.canvas();
    TextBlockStyle style;
    style.normalFont = canvas.CreateFontIndirect(InterpretationFont(content.measures, false));
    style.boldFont = canvas.CreateFontIndirect(InterpretationFont(content.measures, true));
    const CanvasObject earlierFont = canvas.SelectObject(style.normalFont);
    const TextMetrics metrics = canvas.GetTextMetrics();
    style.lineHeight = metrics.tmHeight + metrics.tmExternalLeading;
    style.indent = metrics.tmAveCharWidth;
    style.rightReserve = metrics.tmMaxCharWidth;
    SelectTextSettings(canvas, style.normalFont);
    const auto releaseFonts = [&canvas, &style, earlierFont] {
        canvas.SelectObject(earlierFont);
        canvas.DeleteObject(style.normalFont);
        canvas.DeleteObject(style.boldFont);
    };
    // The fonts are released first, while the job and its canvas still exist, because abandoning
    // ends the job.
    const auto abandon = [&pages, &releaseFonts](int16_t code, std::string_view message) {
        releaseFonts();
        pages.abandon(code, message);
        return false;
    };

    const ChartDays& days = content.days;
    const DayNumber last = days.FirstDay + days.DaysInView - 1;
    TextFlow flow(content.measures, content.margins, content.choice, content.text,
                  {.title = content.titleHeight, .line = style.lineHeight}, content.columns);
    // Shared by all the blocks so that repeated words are measured once. It keeps a reference to
    // style, whose measures must be filled in by now.
    BlockWidths widths(canvas, style);
    std::string block;
    block.reserve(TextBlockRoom);
    bool yearShown = false;
    for (const DayRun& dayRun : GroupRuns(days.FirstDay, last, days.BirthDay)) {
        block = RunHeading(dayRun.first, dayRun.last, yearShown, *content.names);
        // The heading has already used part of the room, and one byte is kept for the terminator:
        // after a heading of 30 bytes the message may take 2017.
        const auto room = static_cast<uint16_t>(TextBlockRoom - 1 - block.size());
        if (!ReadMessage(messages, dayRun.states, block, room)) {
            return abandon(SP_APPABORT, {});
        }
        const int32_t height = LayoutTextBlock(widths, block, flow.column(), false);
        // Checked before place(), so that a block too tall for the layout stops the job instead of
        // being moved on.
        if (height > flow.tallestBlock()) {
            return abandon(SP_APPABORT, PageTooSmallText);
        }
        if (flow.place(height) == TextFlow::Move::NextPage) {
            const int16_t result = pages.EndPage();
            if (result < 0) {
                return abandon(result, {});
            }
            SelectTextSettings(canvas, style.normalFont);
        }
        // The column is asked for again, since place() may have moved the flow since the block was
        // measured.
        flow.advance(LayoutTextBlock(widths, block, flow.column(), true));
    }
    // The page that holds the last block is not ended here; EndPage() is called only to make room
    // for a further block.
    releaseFonts();
    return true;
}

} // namespace wavelon
