// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/messages.h"
#include "print/interpretation_pages.h"
#include "print_job_fixture.h"
#include "support/recording_canvas.h"
#include "support/sized_font.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <sstream>

namespace wavelon {
namespace {

using test::CanvasCall;
using test::HeadingsOf;
using test::PrintJobTest;
using test::RecordingCanvas;

// A font asked for by its cell height and average width only.
using test::SizedFont;

// One yearShown goes through all the rows, so their order counts. The year appears in the first
// heading, in one whose days run into a new year and in one that starts on 1 January. A range
// names its month once unless its ends lie in different months.
TEST(RunHeading, NamesFirstAndLastDayAndTheYearWhereItMatters) {
    struct Case {
        Date first;
        Date last;
        const char* heading;
    };
    // One view after the other, as the headings of one job.
    const Case cases[] = {
        {{1994, 1, 3}, {1994, 1, 3}, "Mon 3 January 1994"},    // the first shows the year
        {{1994, 1, 4}, {1994, 1, 4}, "Tue 4 January"},         //
        {{1994, 1, 5}, {1994, 1, 7}, "Wed 5 - Fri 7 January"}, //
        {{1994, 1, 30}, {1994, 2, 1}, "Sun 30 January - Tue 1 February"}, //
        {{1993, 12, 31}, {1994, 1, 2}, "Fri 31 December - Sun 2 January 1994"},
        {{1994, 1, 1}, {1994, 1, 1}, "Sat 1 January 1994"}, // New Year's Day
        {{1994, 1, 1}, {1994, 1, 3}, "Sat 1 - Mon 3 January 1994"},
        {{1994, 2, 2}, {1994, 2, 2}, "Wed 2 February"},
    };
    bool yearShown = false;
    for (const Case& c : cases) {
        const DayNumber first = DayNumberOf(c.first.year, c.first.month, c.first.day);
        const DayNumber last = DayNumberOf(c.last.year, c.last.month, c.last.day);
        EXPECT_EQ(RunHeading(first, last, yearShown), std::string(c.heading) + "\r\n\r\n");
        EXPECT_TRUE(yearShown);
    }
}

// The checks work together: the ends match the span asked for and each run starts the day after
// the one before, so no day is missed or taken twice. Neighbours with different indexes show that
// no run was split without need.
TEST(GroupRuns, CoversEveryDayOnceAndSplitsWhereTheTextChanges) {
    const DayNumber birth = test::Birth;
    for (DayNumber first = birth; first < birth + 400; first += 13) {
        const DayNumber last = first + 89;
        const std::vector<DayRun> runs = GroupRuns(first, last, birth);
        ASSERT_FALSE(runs.empty());
        EXPECT_EQ(runs.front().first, first);
        EXPECT_EQ(runs.back().last, last);
        for (size_t i = 0; i < runs.size(); ++i) {
            const AttributeIndex index = AttributeIndexOf(runs[i].states);
            // A run keeps the states of its first day. Its other days need only give the same
            // attribute index, because the index picks the text.
            EXPECT_EQ(runs[i].states, CycleStates(runs[i].first, birth));
            for (DayNumber day = runs[i].first; day <= runs[i].last; ++day) {
                EXPECT_EQ(AttributeIndexOf(CycleStates(day, birth)), index) << day;
            }
            if (i > 0) {
                EXPECT_EQ(runs[i].first, runs[i - 1].last + 1);
                EXPECT_NE(AttributeIndexOf(runs[i - 1].states), index) << runs[i].first;
            }
        }
    }
    EXPECT_EQ(GroupRuns(birth + 5, birth + 5, birth).size(), 1u);
}

class TextBlockTest : public testing::Test {
protected:
    void SetUp() override {
        style.normalFont = canvas.CreateFontIndirect(SizedFont(48, 16));
        LogFont bold = SizedFont(48, 16);
        bold.lfWeight = gdi::FW_BOLD;
        style.boldFont = canvas.CreateFontIndirect(bold);
        canvas.SelectObject(style.normalFont);
        style.lineHeight = 54;
        style.indent = 16;
        style.rightReserve = 32;
        // Drops the calls made while setting up, so that a test finds only those of the layout
        // itself.
        canvas.clear();
    }

    RecordingCanvas canvas;
    TextBlockStyle style;
    const TextColumn column{100, 200, 1000, 3000, 1};
    const std::string block =
        "Mon 3 January 1994\r\n\r\nA day to take as it comes: energy rises and falls, and "
        "plans made in the morning may need a second look by the evening.\r\n\r\nRest well, "
        "and let the small things wait until tomorrow, when they will look smaller still.";
};

TEST_F(TextBlockTest, HeadingInBoldThenTheTextIndentedFurther) {
    const int32_t height = LayoutTextBlock(canvas, block, column, style, true);
    const auto texts = canvas.callsNamed("TextOut");
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "Mon 3 January 1994");
    EXPECT_EQ(texts[0].args, (std::vector<int32_t>{116, 200}));
    EXPECT_EQ(texts[0].state.font.lfWeight, gdi::FW_BOLD);
    // The empty line is not drawn; the text starts 1¼ lines below the heading.
    EXPECT_EQ(texts[1].args[1], 200 + 54 / 4 + 54);
    for (size_t i = 1; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].args[0], 148) << i;
        EXPECT_NE(texts[i].state.font.lfWeight, gdi::FW_BOLD) << i;
        // Each line ends at least one widest character before the right edge.
        const int32_t width = static_cast<int32_t>(texts[i].text.size()) * 16;
        // From 148 to 968 there are 820 pixels, so a line holds at most 51 characters of 16.
        EXPECT_LE(148 + width, 1000 - 32) << texts[i].text;
    }
    EXPECT_EQ(height, texts.back().args[1] + 54 - 200);
    EXPECT_EQ(canvas.state().fontObject, style.normalFont);
}

TEST_F(TextBlockTest, MeasuringDrawsNothingAndTakesTheSameHeight) {
    const int32_t measured = LayoutTextBlock(canvas, block, column, style, false);
    EXPECT_TRUE(canvas.callsNamed("TextOut").empty());
    EXPECT_EQ(canvas.state().fontObject, style.normalFont);
    // If measuring and drawing broke the lines differently, a block judged to fit could run past
    // the column's foot.
    EXPECT_EQ(LayoutTextBlock(canvas, block, column, style, true), measured);
    // A column as wide elsewhere takes the same height.
    const TextColumn moved{1200, 40, 2100, 3000, 2};
    // Both columns are 900 wide, and only the width may decide the line breaks; the left side and
    // the top differ and must not matter.
    EXPECT_EQ(LayoutTextBlock(canvas, block, moved, style, false), measured);
}

TEST_F(TextBlockTest, AHeadingTooWideInBoldIsMeasuredAsItIsDrawn) {
    LogFont wideBold = SizedFont(48, 40);
    wideBold.lfWeight = gdi::FW_BOLD;
    style.boldFont = canvas.CreateFontIndirect(wideBold);
    // The heading's 18 characters fit 500 at 16 wide but not at 40.
    const TextColumn narrow{100, 200, 100 + 16 + 32 + 500, 3000, 1};
    // Measuring must use the bold font for the heading too. In the normal font its 18 characters
    // take 288 of the 500 pixels and one line, in bold 720 and two, so a height measured in the
    // normal font would come out a line short.
    const int32_t measured = LayoutTextBlock(canvas, block, narrow, style, false);
    const int32_t drawn = LayoutTextBlock(canvas, block, narrow, style, true);
    EXPECT_EQ(measured, drawn);
    const auto texts = canvas.callsNamed("TextOut");
    ASSERT_GE(texts.size(), 2u);
    // With the month the line would take 13 × 40 = 520, so it breaks before January; the 12
    // characters left take 480 and fit.
    EXPECT_EQ(texts[0].text, "Mon 3");
    EXPECT_EQ(texts[1].text, "January 1994");
}

// The view of `days` days from the first day after `from` for which `wanted`
// holds of its runs.
template <typename Wanted> DayNumber FindView(DayNumber from, int16_t days, Wanted wanted) {
    // The search tries the starting day itself first and gives up after 20000 days, so a condition
    // that no view meets cannot hang the test.
    for (DayNumber first = from; first < from + 20000; ++first) {
        if (wanted(GroupRuns(first, first + days - 1, test::Birth))) {
            return first;
        }
    }
    // ADD_FAILURE notes the failure but does not return, so a day has to be given back for the
    // test to go on.
    ADD_FAILURE() << "no such view";
    return from;
}

class InterpretationJobTest : public PrintJobTest {
protected:
    // The days to print are taken from the app's settings and the window's view, so both are set
    // before the job starts. Headings come back in page order, with pages counted from 1.
    std::vector<std::string> headingsOfView(DayNumber first, int16_t days) {
        app().settings.DaysInView = days;
        window().viewState().FirstDay = first;
        // A fresh record keeps the pages of an earlier print out of the headings.
        record = test::PrintRecord{};
        // ASSERT_TRUE cannot be used here: on failure it returns without a value, and this
        // function has a result.
        EXPECT_TRUE(print({PrintInterpretationOnly, FullPageChart}));
        std::vector<std::string> headings;
        for (size_t page = 1; page <= record.pageCount(); ++page) {
            for (const CanvasCall& call : HeadingsOf(record, page)) {
                headings.push_back(call.text);
            }
        }
        return headings;
    }
};

TEST_F(InterpretationJobTest, AViewOfOneTextPrintsOneBlockForAllItsDays) {
    const DayNumber first = FindView(
        test::Birth + 1000, 7, [](const std::vector<DayRun>& runs) { return runs.size() == 1; });
    bool yearShown = false;
    std::string expected = RunHeading(first, first + 6, yearShown);
    // Takes off the two line ends, four characters, which are not drawn with the heading.
    expected.resize(expected.size() - 4);
    EXPECT_EQ(headingsOfView(first, 7), std::vector<std::string>{expected});
    EXPECT_NE(expected.find(" - "), std::string::npos);
}

TEST_F(InterpretationJobTest, AViewOfDaysThatAllDifferPrintsABlockADay) {
    const DayNumber first = FindView(
        test::Birth + 1000, 7, [](const std::vector<DayRun>& runs) { return runs.size() == 7; });
    const std::vector<std::string> headings = headingsOfView(first, 7);
    ASSERT_EQ(headings.size(), 7u);
    for (const std::string& heading : headings) {
        // Seven runs in seven days mean one day each, so no heading may hold the dash of a range.
        EXPECT_EQ(heading.find(" - "), std::string::npos) << heading;
    }
}

TEST_F(InterpretationJobTest, EachBlockGetsTheTextOfItsDays) {
    app().settings.DaysInView = 7;
    ASSERT_TRUE(print({PrintInterpretationOnly, FullPageChart}));
    const ChartViewState& view = window().viewState();
    const std::vector<DayRun> runs = GroupRuns(view.FirstDay, view.FirstDay + 6, test::Birth);
    const std::vector<std::string> texts = record.textsOfPage(1);
    for (const DayRun& run : runs) {
        // The full stop after the number keeps Text 1 from matching the opening of Text 12.
        const std::string opening =
            "Text " + std::to_string(AttributeIndexOf(run.states)) + ". lorem";
        EXPECT_NE(std::find_if(texts.begin(), texts.end(),
                               [&](const std::string& text) { return text.starts_with(opening); }),
                  texts.end())
            << opening;
    }
}

// Pages whose ends answer as a test says, and that note how the text gave
// up on them.
class ScriptedPages final : public PageSequence {
public:
    struct Abandoned {
        int16_t code = 0;
        std::string message;
        int liveObjects = 0; // on the canvas when the text gave up
    };

    Canvas& canvas() override { return canvas_; }
    int16_t EndPage() override {
        ++pagesEnded;
        // The number of calls so far marks where the next page begins. Before the first EndPage it
        // is 0, and textsSinceLastEnd then counts from the start.
        callsAtLastEnd = canvas_.calls().size();
        return endAnswer;
    }
    void abandon(int16_t code, std::string_view message) override {
        // The live objects are counted at the time of the call, so fonts deleted only afterwards
        // would still show. The message is copied because a string_view does not own its
        // characters.
        abandoned = Abandoned{code, std::string(message), canvas_.liveObjectCount()};
    }

    size_t textsSinceLastEnd() const {
        return static_cast<size_t>(std::count_if(
            canvas_.calls().begin() + static_cast<std::ptrdiff_t>(callsAtLastEnd),
            canvas_.calls().end(), [](const CanvasCall& call) { return call.name == "TextOut"; }));
    }

    RecordingCanvas canvas_;
    int16_t endAnswer = 1;
    int pagesEnded = 0;
    size_t callsAtLastEnd = 0;
    std::optional<Abandoned> abandoned;
};

// The interpretation of 31 days on a 300 dots-per-inch page, which takes
// more than one page, drawn on pages of its own rather than a job's.
class InterpretationPagesTest : public testing::Test {
protected:
    InterpretationPagesTest() {
        content.measures.HorzRes = 2400;
        content.measures.VertRes = 3150;
        content.measures.LogPixelsX = 300;
        content.measures.LogPixelsY = 300;
        content.margins = PageMargins{75, 75, 90, 60};
        content.choice = PageChoice{PrintInterpretationOnly, FullPageChart};
        content.days = ChartDays{test::Birth + 1000, test::Birth, 31, 4};
        // The text's room and columns come from LayOutJob rather than from numbers written here,
        // so they stay in step with the measures, margins and choice set above.
        const JobLayout layout = LayOutJob(content.measures, content.margins, content.choice);
        content.text = layout.text;
        content.titleHeight = layout.TitleHeight;
        content.columns = layout.TextColumns;
        // Each open gets a new buffer with its own copy of the bytes and so reads from the start.
        // Nothing is read from disk, whatever path is passed.
        messages.open = [bytes = test::MessageFile()](const std::filesystem::path&) {
            return std::make_shared<std::stringbuf>(bytes);
        };
    }

    size_t runsShown() const {
        const ChartDays& days = content.days;
        return GroupRuns(days.FirstDay, days.FirstDay + days.DaysInView - 1, days.BirthDay).size();
    }

    InterpretationContent content;
    MessageIndexCache index;
    test::RecordingAlerts alerts;
    // Members are initialised in the order declared, so index and alerts have to stand above this
    // one.
    MessageFileAccess messages{index, "Wavelon.dat", alerts};
    ScriptedPages pages;
};

TEST_F(InterpretationPagesTest, EveryRunGetsItsBlockAcrossThePagesEnded) {
    ASSERT_TRUE(PrintInterpretation(pages, content, messages));
    EXPECT_FALSE(pages.abandoned);
    EXPECT_GE(pages.pagesEnded, 1);
    const auto bold = [](const CanvasCall& call) {
        return call.state.font.lfWeight == gdi::FW_BOLD;
    };
    const std::vector<CanvasCall> texts = pages.canvas_.callsNamed("TextOut");
    // One bold text for each run also means that no heading was broken over two lines.
    EXPECT_EQ(static_cast<size_t>(std::count_if(texts.begin(), texts.end(), bold)), runsShown());
    // The last page is the job's to end.
    EXPECT_GT(pages.textsSinceLastEnd(), 0u);
    EXPECT_EQ(pages.canvas_.liveObjectCount(), 0);
}

// A refused page end stops everything: the answer goes on to abandon unchanged, no second page end
// is tried and no text follows. The fonts have to be deleted before abandon is called, not merely
// before PrintInterpretation returns.
TEST_F(InterpretationPagesTest, APageEndRefusedStopsTheTextWithItsFontsGivenBack) {
    constexpr std::array<int16_t, 3> Answers = {
        SP_ERROR, SP_APPABORT, static_cast<int16_t>(SP_OUTOFDISK | SP_NOTREPORTED)};
    for (const int16_t answer : Answers) {
        pages = ScriptedPages{};
        pages.endAnswer = answer;
        EXPECT_FALSE(PrintInterpretation(pages, content, messages));
        ASSERT_TRUE(pages.abandoned) << answer;
        EXPECT_EQ(pages.abandoned->code, answer);
        EXPECT_EQ(pages.abandoned->message, "");
        EXPECT_EQ(pages.abandoned->liveObjects, 0) << answer;
        EXPECT_EQ(pages.pagesEnded, 1);
        EXPECT_EQ(pages.textsSinceLastEnd(), 0u) << answer;
    }
}

TEST_F(InterpretationPagesTest, TextThatCannotBeReadOrPlacedIsAbandonedAsCancelled) {
    const struct {
        const char* name;
        bool readable;
        int32_t textHeight;
        std::string_view message;
    } cases[] = {
        {"no message file", false, 0, {}},
        {"a block taller than the room", true, 300, PageTooSmallText},
    };
    for (const auto& c : cases) {
        pages = ScriptedPages{};
        InterpretationContent small = content;
        if (c.textHeight > 0) {
            // Moves the foot of the text's room to 300 pixels below its top, too little for a
            // block.
            small.text.bottom = small.text.top + c.textHeight;
        }
        MessageFileAccess file = messages;
        if (!c.readable) {
            // A null buffer stands for a file that could not be opened.
            file.open = [](const std::filesystem::path&) {
                return std::shared_ptr<std::streambuf>();
            };
        }
        EXPECT_FALSE(PrintInterpretation(pages, small, file)) << c.name;
        ASSERT_TRUE(pages.abandoned) << c.name;
        EXPECT_EQ(pages.abandoned->code, SP_APPABORT) << c.name;
        EXPECT_EQ(pages.abandoned->message, c.message) << c.name;
        EXPECT_EQ(pages.abandoned->liveObjects, 0) << c.name;
        // Both failures have to be found before anything is drawn. A block's height must therefore
        // be known before its first line goes out, or the page would be left with part of a block.
        EXPECT_EQ(pages.pagesEnded, 0) << c.name;
        EXPECT_TRUE(pages.canvas_.callsNamed("TextOut").empty()) << c.name;
    }
}

} // namespace
} // namespace wavelon
