// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/spool_canvas.h"
#include "support/recording_canvas.h"
#include "support/sized_font.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace wavelon {
namespace {

using test::RecordingCanvas;

// A font asked for by its cell height and average width only.
using test::SizedFont;

// Calls that only ask and draw nothing; a replay makes none of them.
const std::set<std::string> Questions = {"GetTextExtent", "GetTextMetrics", "GetDeviceCaps",
                                         "DPtoLP", "GetSysColor"};

// Keeps the remaining calls in order, each as one string, so comparing two lists compares the
// sequence as well. A direct recording has questions mixed in with its drawing, and they must go
// before it can equal a replay.
std::vector<std::string> WithoutQuestions(const RecordingCanvas& canvas) {
    std::vector<std::string> calls;
    for (const test::CanvasCall& call : canvas.calls()) {
        if (!Questions.contains(call.name)) {
            calls.push_back(call.str());
        }
    }
    return calls;
}

// A little of everything a page does, measuring as it goes.
void DrawSample(Canvas& canvas, int32_t shift) {
    canvas.SetMapMode(gdi::MM_TEXT);
    const CanvasObject pen = canvas.CreatePen(gdi::PS_DOT, 1, 0x505050);
    const CanvasObject font = canvas.CreateFontIndirect(SizedFont(40, 12));
    // The font found here is kept so that it can be put back before the new one is deleted.
    const CanvasObject previousFont = canvas.SelectObject(font);
    canvas.SelectObject(pen);
    canvas.SetTextAlign(gdi::TA_CENTER);
    canvas.SetBkMode(gdi::TRANSPARENT);
    canvas.SetBkColor(0xFFFFFF);
    canvas.SetTextColor(0x000000);
    // The answer goes into the next coordinate, so a spool has to answer while it records. Seven
    // characters at 12 wide are 84, and with no shift the text lands at x = 184.
    const int32_t width = canvas.GetTextExtent("Wavelon").cx;
    canvas.TextOut(100 + width + shift, 50, "Wavelon");
    canvas.SetViewportOrg(10, 400);
    // With the origin at (10, 400) the device rectangle becomes {0, -300, 600, 300}, so the line
    // below runs from (0, -300) to (600, -300).
    const CanvasRect logical = canvas.DPtoLP(CanvasRect{10, 100, 610, 700});
    canvas.MoveTo(0, logical.top);
    canvas.LineTo(logical.right, logical.top);
    const std::array<CanvasPoint, 3> points{{{0, 0}, {5, -20}, {10, 0}}};
    canvas.Polyline(points);
    canvas.Rectangle(1, 2, 30, 40);
    canvas.FillRect(CanvasRect{0, 0, 5, 5}, canvas.GetStockObject(gdi::LTGRAY_BRUSH));
    // Both objects are deselected before they are deleted, because GDI does not allow deleting a
    // pen or font that is still selected.
    canvas.SelectObject(previousFont);
    canvas.SelectObject(canvas.GetStockObject(gdi::BLACK_PEN));
    canvas.DeleteObject(font);
    canvas.DeleteObject(pen);
}

TEST(SpoolCanvas, ReplaysWhatWasDrawnAsIfDrawnDirectly) {
    RecordingCanvas direct;
    DrawSample(direct, 0);

    RecordingCanvas measure;
    SpoolCanvas spool(measure);
    DrawSample(spool, 0);
    RecordingCanvas target;
    // The sample never ends a page, so the replay has a single page and no turn to ask for.
    EXPECT_TRUE(spool.replay(target, [] { return true; }));

    EXPECT_EQ(WithoutQuestions(target), WithoutQuestions(direct));
    EXPECT_EQ(target.liveObjectCount(), 0);
    // Nothing was drawn on the canvas that measured.
    EXPECT_TRUE(measure.callsNamed("TextOut").empty());
    EXPECT_TRUE(measure.callsNamed("LineTo").empty());
    // The one question was put while recording; the replay did not ask it again.
    EXPECT_EQ(measure.callsNamed("GetTextExtent").size(), 1u);
}

TEST(SpoolCanvas, AnswersQuestionsFromTheMeasuringCanvas) {
    RecordingCanvas measure;
    measure.setDeviceCap(gdi::LOGPIXELSY, 300);
    SpoolCanvas spool(measure);
    EXPECT_EQ(spool.GetDeviceCaps(gdi::LOGPIXELSY), 300);
    spool.SelectObject(spool.CreateFontIndirect(SizedFont(48, 16)));
    // The measuring canvas can give this height only if the font was created and selected there
    // too, not just recorded.
    EXPECT_EQ(spool.GetTextMetrics().tmHeight, 48);
    EXPECT_EQ(spool.GetTextExtent("abc").cx, 48);
    spool.SetViewportOrg(5, 7);
    // Taking the origin (5, 7) from both corners gives (0, 0) and (10, 10).
    EXPECT_EQ(spool.DPtoLP(CanvasRect{5, 7, 15, 17}), (CanvasRect{0, 0, 10, 10}));
}

TEST(SpoolCanvas, TurnsPagesOnlyBetweenPages) {
    RecordingCanvas measure;
    SpoolCanvas spool(measure);
    std::vector<std::string> sequence;
    for (const char* text : {"one", "two", "three"}) {
        spool.TextOut(0, 0, text);
        spool.endPage();
    }
    // What a job does after its last page: restore and delete, drawing nothing.
    spool.SelectObject(spool.GetStockObject(gdi::SYSTEM_FONT));
    EXPECT_EQ(spool.pageCount(), 3u);

    RecordingCanvas target;
    // The callback reads the latest text on the target at the moment of the turn, which fixes the
    // order: a page is drawn in full, then turned.
    EXPECT_TRUE(spool.replay(target, [&] {
        sequence.push_back("turn after " + target.callsNamed("TextOut").back().text);
        return true;
    }));
    // Three pages need two turns; none follows the last page.
    EXPECT_EQ(sequence, (std::vector<std::string>{"turn after one", "turn after two"}));
    // The selection made after the last page still reaches the target, though it belongs to no
    // page of its own.
    EXPECT_EQ(target.callsNamed("SelectObject").size(), 1u);

    // Drawing after the last page ended makes a page of its own.
    spool.TextOut(0, 0, "four");
    EXPECT_EQ(spool.pageCount(), 4u);
    RecordingCanvas again;
    int turns = 0;
    // The count is above zero at each call, so the callback counts the turns and never stops the
    // replay. Four pages make three turns.
    spool.replay(again, [&] { return ++turns > 0; });
    EXPECT_EQ(turns, 3);
}

TEST(SpoolCanvas, StopsWhereThePrinterCannotTurnThePage) {
    RecordingCanvas measure;
    SpoolCanvas spool(measure);
    spool.TextOut(0, 0, "one");
    spool.endPage();
    spool.TextOut(0, 0, "two");
    spool.endPage();
    RecordingCanvas target;
    // A callback that returns false ends the replay, and replay() passes the failure on. The first
    // page is already drawn by then and the second is never started.
    EXPECT_FALSE(spool.replay(target, [] { return false; }));
    ASSERT_EQ(target.callsNamed("TextOut").size(), 1u);
    EXPECT_EQ(target.callsNamed("TextOut")[0].text, "one");
}

TEST(SpoolCanvas, ObjectsAreTheTargetsOwn) {
    RecordingCanvas measure;
    SpoolCanvas spool(measure);
    const CanvasObject pen = spool.CreatePen(gdi::PS_SOLID, 1, 0x0000FF);
    spool.SelectObject(pen);
    spool.LineTo(10, 10);
    spool.SelectObject(spool.GetStockObject(gdi::BLACK_PEN));
    spool.DeleteObject(pen);

    RecordingCanvas target;
    target.CreatePen(gdi::PS_DASH, 1, 0); // the target already has objects of its own
    target.CreatePen(gdi::PS_DASH, 1, 0);
    spool.replay(target, [] { return true; });
    const auto lines = target.callsNamed("LineTo");
    ASSERT_EQ(lines.size(), 1u);
    // The target's two dashed pens were created first, so a handle passed on just as the spool
    // gave it out could mean one of them. The line drawn in the solid red pen shows that handles
    // are translated.
    EXPECT_EQ(lines[0].state.pen, (PenSpec{gdi::PS_SOLID, 1, 0x0000FF}));
    const auto deletes = target.callsNamed("DeleteObject");
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_TRUE(deletes[0].result);
    // The two left are the target's own dashed pens; the replayed pen was deleted.
    EXPECT_EQ(target.liveObjectCount(), 2);
}

TEST(SpoolCanvas, DiscardForgetsEveryPage) {
    RecordingCanvas measure;
    SpoolCanvas spool(measure);
    spool.TextOut(0, 0, "one");
    spool.endPage();
    spool.TextOut(0, 0, "two");
    // One page has ended and another is still open here, and both must go.
    spool.discard();
    EXPECT_EQ(spool.pageCount(), 0u);
    RecordingCanvas target;
    spool.replay(target, [] { return true; });
    EXPECT_TRUE(target.calls().empty());
}

} // namespace
} // namespace wavelon
