// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/messages.h"
#include "print/print_job.h"
#include "print_job_fixture.h"

#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <set>

namespace wavelon {
namespace {

using test::CanvasCall;
using test::FakePrinter;
using test::HeadingsOf;
using test::PrintJobTest;
using test::PrintRecord;
using test::RecordingAlerts;

// Runs whole print jobs and checks them in two ways. The PrintJobTest cases record the escapes and
// drawing calls of a fake printer, whose printable area at 300 dots per inch is 2400 by 3150
// pixels, and step into a running job through record.onNewFrame, called as a page ends, or
// record.answer, which decides what an escape returns. The PdfPrintTest cases spool the job to a
// PDF file and look at the result, partly with outside tools. A test that prints several times
// resets record in between, as it gathers calls from job to job.
TEST_F(PrintJobTest, PagesComeOutInTheOrderOfContentAndFormat) {
    struct Case {
        const char* name;
        PageChoice choice;
        bool chart;        // page 1 holds the chart
        size_t textFrom;   // the first page with text, 0 for none
        bool textBelowMid; // page 1's first block starts below mid-page
    };
    const Case cases[] = {
        {"chart, full", {PrintChartOnly, FullPageChart}, true, 0, false},
        {"chart, half", {PrintChartOnly, HalfPageChart}, true, 0, false},
        {"chart, quarter", {PrintChartOnly, QuarterPageChart}, true, 0, false},
        {"text, full", {PrintInterpretationOnly, FullPageChart}, false, 1, false},
        {"text, quarter", {PrintInterpretationOnly, QuarterPageChart}, false, 1, false},
        {"both, full", {PrintChartAndInterpretation, FullPageChart}, true, 2, false},
        {"both, half", {PrintChartAndInterpretation, HalfPageChart}, true, 1, true},
        {"both, quarter", {PrintChartAndInterpretation, QuarterPageChart}, true, 1, true},
    };
    for (const Case& c : cases) {
        record = PrintRecord{};
        ASSERT_TRUE(print(c.choice)) << c.name;
        ASSERT_GE(record.pageCount(), 1u) << c.name;
        EXPECT_EQ(record.escapes.back(), "ENDDOC") << c.name;
        // The chart is recognised by its four polylines, which must be missing from a job of text
        // alone and from the pages after the first.
        EXPECT_EQ(record.callsOfPage(1, "Polyline").size(), c.chart ? 4u : 0u) << c.name;
        for (size_t page = 2; page <= record.pageCount(); ++page) {
            EXPECT_TRUE(record.callsOfPage(page, "Polyline").empty()) << c.name << page;
        }
        if (c.textFrom == 0) {
            EXPECT_EQ(record.pageCount(), 1u) << c.name;
            EXPECT_TRUE(printedHeadings().empty()) << c.name;
            // A chart alone has no headings to compare, so the checks below do not apply to it.
            continue;
        }
        // Comparing the whole list shows that no run of days is lost, doubled or moved where
        // columns and pages break.
        EXPECT_EQ(printedHeadings(), expectedHeadings()) << c.name;
        for (size_t page = 1; page < c.textFrom; ++page) {
            EXPECT_TRUE(HeadingsOf(record, page).empty()) << c.name << page;
        }
        const auto first = HeadingsOf(record, c.textFrom);
        ASSERT_FALSE(first.empty()) << c.name;
        // The printable height is 3300 pixels less borders of 60 and 90, which makes 3150, so
        // mid-page is 1575. Text under a half or quarter chart starts below it, and text on a page
        // of its own starts above.
        EXPECT_EQ(first.front().args[1] >= 3150 / 2, c.textBelowMid) << c.name;
    }
}

// The quarter chart fills the upper left of the page, so the left column has to start beneath it
// while the right one has the full height. The middle of the printable area lies at x = 1200 and y
// = 1575.
TEST_F(PrintJobTest, BesideAQuarterChartTheSecondColumnStartsAtTheTop) {
    ASSERT_TRUE(print({PrintChartAndInterpretation, QuarterPageChart}));
    // The first column lies below the chart, the second beside it.
    const auto headings = HeadingsOf(record, 1);
    ASSERT_GE(headings.size(), 2u);
    EXPECT_LT(headings.front().args[0], 1200);
    EXPECT_GE(headings.front().args[1], 1575);
    // Calls are kept in drawing order, so the first heading right of the middle is the top block
    // of the second column.
    const auto beside = std::find_if(headings.begin(), headings.end(),
                                     [](const CanvasCall& call) { return call.args[0] > 1200; });
    ASSERT_NE(beside, headings.end());
    EXPECT_LT(beside->args[1], 1575);
}

// Besides one NEWFRAME for each page there are SETABORTPROC and STARTDOC before them and ENDDOC
// after them, so a job of 3 pages makes 6 escapes.
TEST_F(PrintJobTest, EveryPageHasTitleAndFooter) {
    ASSERT_TRUE(print({PrintChartAndInterpretation, FullPageChart}));
    ASSERT_GE(record.pageCount(), 3u);
    EXPECT_EQ(record.escapes.size(), 2 + record.pageCount() + 1);
    for (size_t page = 1; page <= record.pageCount(); ++page) {
        const std::vector<std::string> texts = record.textsOfPage(page);
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "Wavelon biorhythms for Ann Example"), 1)
            << page;
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "Wavelon V1.1"), 1) << page;
    }
}

// The apostrophe lies outside ASCII, so the match also shows that the title keeps its characters
// on the way to the page.
TEST_F(PrintJobTest, AnEditedTitleIsPrintedAsItIs) {
    app().printOptions.Title = QStringLiteral("Ann’s year");
    ASSERT_TRUE(print({PrintChartOnly, FullPageChart}));
    const std::vector<std::string> texts = record.textsOfPage(1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Ann’s year"), 1);
}

// The dialog is not modal; what keeps the user out of the program is the disabled main window. The
// dialog is a child of that window, yet it must stay enabled itself so that the job can be
// cancelled.
TEST_F(PrintJobTest, ShowsThePageInTheProgressDialogWhileTheMainWindowIsDisabled) {
    struct Seen {
        bool windowEnabled = true;
        bool dialogShown = false;
        bool dialogEnabled = false;
        bool modal = true;
        QString caption, status, page;
    };
    std::vector<Seen> seen;
    // Called in the middle of the job, so the state is copied here and checked afterwards: the
    // dialog no longer exists once print() has returned.
    record.onNewFrame = [&](size_t) {
        AbortDialog* dialog = progressDialog();
        ASSERT_NE(dialog, nullptr);
        seen.push_back({window().isEnabled(), dialog->isVisible(), dialog->isEnabled(),
                        dialog->isModal(), dialog->windowTitle(), dialog->itemText(AbortStatusText),
                        dialog->itemText(AbortPageNumber)});
    };
    ASSERT_TRUE(print({PrintChartAndInterpretation, FullPageChart}));
    ASSERT_GE(seen.size(), 2u);
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_FALSE(seen[i].windowEnabled) << i;
        EXPECT_TRUE(seen[i].dialogShown) << i;
        EXPECT_TRUE(seen[i].dialogEnabled) << i;
        EXPECT_FALSE(seen[i].modal) << i;
        EXPECT_EQ(seen[i].caption, "Wavelon: Print") << i;
        EXPECT_EQ(seen[i].status, "Printing page") << i;
        EXPECT_EQ(seen[i].page, QString::number(i + 1)) << i;
    }
    // At its end the job has to undo its own preparations: enable the window, remove the dialog
    // and close the printer.
    EXPECT_TRUE(window().isEnabled());
    EXPECT_EQ(progressDialog(), nullptr);
    EXPECT_EQ(device->info.PrinterDC, nullptr);
    EXPECT_TRUE(fixture.alerts.events().empty());
}

// A cancel is the user's wish and not an error, so there is neither beep nor box. How the document
// ends depends on where the job notices the cancel: after a chart page it stops without a further
// escape, while a page break within the text sends ABORTDOC.
TEST_F(PrintJobTest, CancelStopsTheJobAfterThePageSilently) {
    struct Case {
        const char* name;
        PageChoice choice;
        std::vector<std::string> escapes;
    };
    const Case cases[] = {
        {"chart only", {PrintChartOnly, FullPageChart}, escapes({"NEWFRAME"})},
        {"chart before text", {PrintChartAndInterpretation, FullPageChart}, escapes({"NEWFRAME"})},
        // The text's own page break cancels the document.
        {"text only", {PrintInterpretationOnly, FullPageChart}, escapes({"NEWFRAME", "ABORTDOC"})},
    };
    for (const Case& c : cases) {
        record = PrintRecord{};
        fixture.alerts.clear();
        std::vector<bool> goOn;
        record.onNewFrame = [&](size_t page) {
            if (page == 1) {
                // The abort procedure still answers true, as the click has not been delivered yet.
                // That goOn ends with this single value shows that no second page was reached.
                goOn.push_back(record.abortProc());
                // The click waits in the queue while the page is sent.
                QMetaObject::invokeMethod(progressDialog()->button(IdCancel), "click",
                                          Qt::QueuedConnection);
            } else {
                goOn.push_back(record.abortProc());
            }
        };
        EXPECT_FALSE(print(c.choice)) << c.name;
        EXPECT_EQ(record.escapes, c.escapes) << c.name;
        EXPECT_EQ(goOn, std::vector<bool>{true}) << c.name;
        EXPECT_TRUE(fixture.alerts.events().empty()) << c.name;
        EXPECT_TRUE(window().isEnabled()) << c.name;
        EXPECT_EQ(progressDialog(), nullptr) << c.name;
        EXPECT_EQ(device->info.PrinterDC, nullptr) << c.name;
    }
}

// The mouse, Escape, Return on the button and closing the window must all mean the same: cancel
// the job but leave the dialog on screen. A dialog that closed itself at once would be gone while
// the job is still running.
TEST_F(PrintJobTest, EveryCommandOfTheProgressDialogCancels) {
    const std::vector<std::function<void(AbortDialog&)>> commands = {
        [](AbortDialog& dialog) { QTest::mouseClick(dialog.button(IdCancel), Qt::LeftButton); },
        [](AbortDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); },
        [](AbortDialog& dialog) { QTest::keyClick(dialog.button(IdCancel), Qt::Key_Return); },
        [](AbortDialog& dialog) { dialog.close(); },
    };
    for (size_t i = 0; i < commands.size(); ++i) {
        record = PrintRecord{};
        bool stayed = false;
        record.onNewFrame = [&](size_t) {
            AbortDialog* dialog = progressDialog();
            commands[i](*dialog);
            // The pointer is compared too, so that a dialog replaced by a new one would not pass.
            stayed = progressDialog() == dialog && dialog->isVisible();
        };
        EXPECT_FALSE(print({PrintChartAndInterpretation, FullPageChart})) << i;
        EXPECT_EQ(record.pageCount(), 1u) << i;
        EXPECT_TRUE(stayed) << "the dialog stays until the job ends, command " << i;
    }
}

// Both ways of asking send the same request, and neither counts as a cancel, since print() still
// returns true. A chart alone has one page, so the hook runs once and two calls are expected.
TEST_F(PrintJobTest, F1AndTheRightButtonInTheProgressDialogAskForPrintingHelp) {
    record.onNewFrame = [&](size_t) {
        AbortDialog* dialog = progressDialog();
        QTest::keyClick(dialog, Qt::Key_F1);
        QTest::mouseClick(dialog, Qt::RightButton, {}, QPoint(5, 5));
    };
    ASSERT_TRUE(print({PrintChartOnly, FullPageChart}));
    const test::RecordingHelpEngine::Call expected{&window(), app().helpFilePath,
                                                   HelpCommand::Context, 500};
    EXPECT_EQ(fixture.help.calls(), (std::vector{expected, expected}));
}

// The code of a failure tells whether the user already knows: the two plain spooler codes get a
// box from the job, the same codes passed through ReportedFailure() get none, and neither does the
// general SP_ERROR. In each case the job stops at the escape that failed.
TEST_F(PrintJobTest, SpoolerFailuresNobodyReportedAreReportedOnce) {
    struct Case {
        const char* escape;
        int16_t code;
        const char* message; // none: no box
    };
    const char* disk = "Insufficient free disk space for temporary print files.";
    const char* memory = "Insufficient free memory to complete printing.";
    const Case cases[] = {
        {"NEWFRAME", SP_OUTOFDISK, disk},
        {"NEWFRAME", SP_OUTOFMEMORY, memory},
        {"ENDDOC", SP_OUTOFMEMORY, memory},
        {"STARTDOC", SP_OUTOFDISK, disk},
        {"SETABORTPROC", SP_OUTOFMEMORY, memory},
        {"NEWFRAME", ReportedFailure(SP_OUTOFDISK), nullptr}, // the system told the user
        {"ENDDOC", ReportedFailure(SP_OUTOFMEMORY), nullptr},
        {"NEWFRAME", SP_ERROR, nullptr},
    };
    for (const Case& c : cases) {
        record = PrintRecord{};
        fixture.alerts.clear();
        // A positive answer means success, so 1 lets the other escapes pass and just the one under
        // test fails.
        record.answer = [&](const std::string& escape, size_t) -> int16_t {
            return escape == c.escape ? c.code : 1;
        };
        EXPECT_FALSE(print({PrintChartOnly, FullPageChart})) << c.escape << c.code;
        // Compared by its beginning because STARTDOC is recorded together with the document's
        // name.
        EXPECT_TRUE(record.escapes.back().starts_with(c.escape)) << "nothing after the failure";
        EXPECT_TRUE(window().isEnabled());
        EXPECT_EQ(progressDialog(), nullptr);
        const auto boxes = fixture.alerts.boxes();
        if (!c.message) {
            EXPECT_TRUE(fixture.alerts.events().empty()) << c.escape << c.code;
            continue;
        }
        // One beep and one box, so that a failure passed up through the job is not shown a second
        // time.
        ASSERT_EQ(fixture.alerts.events().size(), 2u) << c.escape << c.code;
        EXPECT_EQ(fixture.alerts.events()[0].kind, RecordingAlerts::Kind::Beep);
        EXPECT_EQ(fixture.alerts.events()[0].icon, AlertIcon::Exclamation);
        EXPECT_EQ(boxes[0].text, c.message);
        EXPECT_EQ(boxes[0].caption, "Wavelon: Print Error");
        EXPECT_EQ(boxes[0].icon, AlertIcon::Exclamation);
        EXPECT_EQ(boxes[0].owner, &window());
    }
}

// Without a printer the job ends before a document begins, so record stays empty through both
// passes and needs no reset. The message comes from opening the printer, and the job must not add
// one of its own.
TEST_F(PrintJobTest, NoPrinterNoJob) {
    struct Case {
        const char* name;
        std::optional<FakePrinter> printer;
        QString message;
    };
    FakePrinter unreachable = FakePrinter::OfficeLaser();
    unreachable.canOpen = false;
    const Case cases[] = {
        {"no default printer", std::nullopt,
         "Cannot identify default printer. Use the system's printer settings to set a default "
         "printer."},
        {"printer cannot be opened", unreachable,
         "Unable to print on Office Laser printer on Room 101"},
    };
    for (const Case& c : cases) {
        system.setDefault(c.printer);
        fixture.alerts.clear();
        EXPECT_FALSE(print({PrintChartAndInterpretation, HalfPageChart})) << c.name;
        EXPECT_TRUE(record.escapes.empty()) << c.name;
        const auto boxes = fixture.alerts.boxes();
        ASSERT_EQ(boxes.size(), 1u) << c.name;
        EXPECT_EQ(boxes[0].text, c.message) << c.name;
        EXPECT_TRUE(window().isEnabled()) << c.name;
        EXPECT_EQ(progressDialog(), nullptr) << c.name;
    }
}

// Grey could appear in two ways, as a FillRect and as a Rectangle with the light grey brush. The
// second job, on the finer printer, shows that both do occur there; without it the first checks
// could pass merely because nothing was drawn.
TEST_F(PrintJobTest, NothingIsGreyOnACoarsePrinter) {
    system.setDefault(FakePrinter::DraftMatrix());
    ASSERT_TRUE(print({PrintChartAndInterpretation, HalfPageChart}));
    EXPECT_TRUE(record.callsOfPage(1, "FillRect").empty());
    for (const CanvasCall& box : record.callsOfPage(1, "Rectangle")) {
        EXPECT_NE(box.state.brushObject, StockHandle(gdi::LTGRAY_BRUSH)) << box.str();
    }
    // The same job at 300 dots per inch has both greys.
    record = PrintRecord{};
    system.setDefault(FakePrinter::OfficeLaser());
    ASSERT_TRUE(print({PrintChartAndInterpretation, HalfPageChart}));
    EXPECT_EQ(record.callsOfPage(1, "FillRect").size(), 1u);
    const auto boxes = record.callsOfPage(1, "Rectangle");
    EXPECT_EQ(std::count_if(boxes.begin(), boxes.end(),
                            [](const CanvasCall& box) {
                                return box.state.brushObject == StockHandle(gdi::LTGRAY_BRUSH);
                            }),
              1);
}

// The settings name one person, so removing the selected one empties the list. The job must then
// return before it opens the printer, and without a message.
TEST_F(PrintJobTest, AnEmptyPeopleListPrintsNothing) {
    RemoveSelected(app().people);
    ASSERT_EQ(app().people.Count, 0);
    EXPECT_FALSE(print({PrintChartOnly, FullPageChart}));
    EXPECT_TRUE(system.opened().empty());
    EXPECT_TRUE(fixture.alerts.events().empty());
}

// The document has already been started when the file turns out to be missing, so it must be
// cancelled with ABORTDOC. The one box comes from opening the file; a box from the job as well
// would repeat the news.
TEST_F(PrintJobTest, AMissingMessageFileCancelsTheDocumentAfterItsOwnMessage) {
    setup.messageFile = fixture.folder.file("missing.dat").toStdString();
    EXPECT_FALSE(print({PrintChartAndInterpretation, HalfPageChart}));
    EXPECT_EQ(record.escapes, escapes({"ABORTDOC"}));
    const auto boxes = fixture.alerts.boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "File Open Error");
    EXPECT_TRUE(window().isEnabled());
    EXPECT_EQ(progressDialog(), nullptr);
    EXPECT_EQ(device->info.PrinterDC, nullptr);
}

TEST_F(PrintJobTest, ABlockTallerThanTheTextRoomIsRefused) {
    // Top and bottom margins leave 1100 rows: a block of the text fits the
    // whole page but not the half below a chart.
    app().settings.Margins = {0, 0, 91900, 94400};
    // Read as inches, 91900 counts are 91900 / 25400 × 300 = 1085 pixels and 94400 are 1115, which
    // leaves 3300 − 2200 = 1100 of the Letter sheet. Read as centimetres the margins would be 2.54
    // times smaller and the blocks would have more room.
    app().settings.MarginUnits = true;
    // Shows first that the blocks do fit a whole page of this height, so the refusal below is due
    // to the space the chart takes.
    EXPECT_TRUE(print({PrintInterpretationOnly, FullPageChart}));
    EXPECT_TRUE(fixture.alerts.events().empty());

    record = PrintRecord{};
    EXPECT_FALSE(print({PrintChartAndInterpretation, HalfPageChart}));
    EXPECT_EQ(record.escapes, escapes({"ABORTDOC"}));
    // The refusal comes before any drawing of text, so no block is left cut off on the page.
    EXPECT_TRUE(HeadingsOf(record, 1).empty());
    ASSERT_EQ(fixture.alerts.events().size(), 2u);
    EXPECT_EQ(fixture.alerts.events()[0].kind, RecordingAlerts::Kind::Beep);
    const auto boxes = fixture.alerts.boxes();
    EXPECT_EQ(boxes[0].text, MessageText(PageTooSmallText));
    EXPECT_EQ(boxes[0].caption, "Wavelon: Print Error");
    EXPECT_EQ(boxes[0].icon, AlertIcon::Exclamation);
    EXPECT_EQ(boxes[0].owner, &window());
    EXPECT_TRUE(window().isEnabled());
    EXPECT_EQ(progressDialog(), nullptr);
}

// Follows the text in the order it was drawn: a heading fixes the column, and the lines after it
// must lie 32 pixels to its right, each lower than the one before. A block carried over into
// another column would break the first rule, and usually the second as well.
TEST_F(PrintJobTest, BlocksNeverSplitAcrossColumnsOrPages) {
    ASSERT_TRUE(print({PrintInterpretationOnly, FullPageChart}));
    ASSERT_GE(record.pageCount(), 2u);
    // Each block is its heading and the lines up to the next heading; all
    // its lines lie in one column, one under the other.
    for (size_t page = 1; page <= record.pageCount(); ++page) {
        const auto texts = record.callsOfPage(page, "TextOut");
        // Starts anew for each page. If a page began with the rest of a block, its first line
        // would be compared with −1 + 32 = 31 and not with a real column, and the split would
        // show.
        int32_t columnX = -1;
        int32_t lastY = 0;
        for (const CanvasCall& text : texts) {
            if (text.state.textAlign != gdi::TA_LEFT) {
                continue; // title and footer
            }
            if (text.state.font.lfWeight == gdi::FW_BOLD) {
                columnX = text.args[0];
            } else {
                EXPECT_EQ(text.args[0], columnX + 32) << text.text;
                EXPECT_GT(text.args[1], lastY) << text.text;
            }
            lastY = text.args[1];
            EXPECT_LT(lastY + 48, 3150 - 48) << "clear of the footer band";
        }
    }
}

// The drawing state does not return to its start by itself after a page, so the job has to set
// alignment, background and font again. Without that, the headings from page 2 on would be centred
// around their x position.
TEST_F(PrintJobTest, TextAfterAPageBreakIsSetAsOnTheFirstPage) {
    // Finishing a page leaves centred, transparent text behind it.
    ASSERT_TRUE(print({PrintInterpretationOnly, FullPageChart}));
    ASSERT_GE(record.pageCount(), 2u);
    for (size_t page = 1; page <= record.pageCount(); ++page) {
        const auto headings = HeadingsOf(record, page);
        ASSERT_FALSE(headings.empty()) << page;
        for (const CanvasCall& heading : headings) {
            EXPECT_EQ(heading.state.textAlign, gdi::TA_LEFT | gdi::TA_TOP) << page << heading.text;
            EXPECT_EQ(heading.state.bkMode, gdi::OPAQUE) << page << heading.text;
            EXPECT_EQ(heading.state.font.lfFaceName, "Times") << page << heading.text;
        }
    }
}

// Printing for real: pages spooled into a PDF at 300 dots per inch.
class PdfPrintTest : public PrintJobTest {
protected:
    // The base class installs the recording hook, so it has to run first; clearing the hook
    // afterwards makes PrintJob() open the real document.
    void SetUp() override {
        PrintJobTest::SetUp();
        setup.openDocument = nullptr; // spooled to the printer
    }

    // Gives an empty string when the program is not on the search path, which the tests use to
    // skip themselves instead of failing.
    static QString Tool(const char* name) {
        return QStandardPaths::findExecutable(QString::fromLatin1(name));
    }

    // Waits at most 30 seconds. A tool that cannot be started gives an empty string, which then
    // fails the caller's checks.
    static QString Run(const QString& tool, const QStringList& arguments) {
        QProcess process;
        process.start(tool, arguments);
        process.waitForFinished(30000);
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    // Takes the number from a line such as "Pages:   3" by dropping its first 6 characters. The −1
    // for a missing line matches no real count, so a tool that failed is not mistaken for an empty
    // document.
    static int PageCountOf(const QString& pdf) {
        const QString info = Run(Tool("pdfinfo"), {pdf});
        for (const QString& line : info.split(u'\n')) {
            if (line.startsWith(u"Pages:")) {
                return line.mid(6).trimmed().toInt();
            }
        }
        return -1;
    }
};

TEST_F(PdfPrintTest, TitleFooterAndRunHeadingsReachThePaper) {
    if (Tool("pdftotext").isEmpty() || Tool("pdfinfo").isEmpty()) {
        GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed";
    }
    app().settings.DaysInView = 90;
    // Loaded again after the change so that view and setting agree, since expectedHeadings() takes
    // the first day from one and the number of days from the other.
    window().LoadPerson(false);
    const QString pdf = system.outputFile();
    ASSERT_TRUE(print({PrintChartAndInterpretation, QuarterPageChart}));
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(fixture.alerts.events().empty());
    const int pages = PageCountOf(pdf);
    EXPECT_GE(pages, 2);

    // The final "-" sends the text to standard output, where Run() collects it, and -layout keeps
    // the words at their places on the page.
    const QString text =
        Run(Tool("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    const qsizetype footers = text.count(QStringLiteral("Wavelon V1.1"));
    // Counted over the whole text, so a page without a footer or with a second one changes the
    // total.
    EXPECT_EQ(footers, pages);
    EXPECT_EQ(text.count(QStringLiteral("Wavelon biorhythms for Ann Example")), pages);
    for (const std::string& heading : expectedHeadings()) {
        EXPECT_TRUE(text.contains(QString::fromStdString(heading))) << heading;
    }
    for (const std::string_view name : CycleNames) {
        // A string view need not end in a null character, so the size is passed along.
        EXPECT_TRUE(text.contains(QString::fromUtf8(name.data(), name.size()))) << name;
    }
}

// Passes everything on to the real document, counting the pages ended.
class CountingDocument final : public PrintDocument {
public:
    // The counter is held by reference, so the caller's variable must outlive the document.
    CountingDocument(std::unique_ptr<PrintDocument> inner, int& pages)
        : inner_(std::move(inner)), pages_(pages) {}
    Canvas& canvas() override { return inner_->canvas(); }
    int16_t SetAbortProc(AbortProc proc) override { return inner_->SetAbortProc(std::move(proc)); }
    int16_t StartDoc(const QString& name) override { return inner_->StartDoc(name); }
    int16_t NewFrame() override {
        // Counted before the call goes on, so a page that the real document fails to end is
        // included and would show as a difference from the file.
        ++pages_;
        return inner_->NewFrame();
    }
    int16_t EndDoc() override { return inner_->EndDoc(); }
    int16_t AbortDoc() override { return inner_->AbortDoc(); }

private:
    std::unique_ptr<PrintDocument> inner_;
    int& pages_;
};

// Compares two independent counts, the pages the job ended and the pages in the finished file. A
// blank page added at the end or a page lost on the way makes them differ.
TEST_F(PdfPrintTest, EveryPageEndedComesOutOnce) {
    if (Tool("pdfinfo").isEmpty()) {
        GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
    }
    int pagesEnded = 0;
    setup.openDocument = [&pagesEnded](AppContext& app, PrinterInfo& printer) {
        // Wraps the document from OpenSpooledDocument(), so the pages still reach the PDF while
        // they are counted.
        return std::make_unique<CountingDocument>(OpenSpooledDocument(app, printer), pagesEnded);
    };
    const QString pdf = system.outputFile();
    ASSERT_TRUE(print({PrintChartAndInterpretation, FullPageChart}));
    EXPECT_GE(pagesEnded, 3);
    EXPECT_EQ(PageCountOf(pdf), pagesEnded);
}

// A cancelled document must leave no file behind, not even one with the page already finished.
TEST_F(PdfPrintTest, ACancelledJobPrintsNothing) {
    const QString pdf = system.outputFile();
    bool clicked = false;
    // No document hook here: cancel from the first page's event dispatch.
    QTimer::singleShot(0, [&] {
        // The timer fires when the job first dispatches events. If the dialog did not exist by
        // then, clicked would stay false and fail the test, instead of letting it go on with
        // nothing cancelled.
        if (AbortDialog* dialog = progressDialog()) {
            dialog->button(IdCancel)->click();
            clicked = true;
        }
    });
    EXPECT_FALSE(print({PrintChartAndInterpretation, FullPageChart}));
    EXPECT_TRUE(clicked);
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(fixture.alerts.events().empty());
    EXPECT_TRUE(window().isEnabled());
}

// The folder of the output path does not exist, so the file cannot be created and the document
// cannot start. The job has to report this in one box that names the printer.
TEST_F(PdfPrintTest, APrinterThatRefusesTheDocumentIsReportedOnce) {
    setup.openDocument = [](AppContext& app, PrinterInfo& printer) {
        // Set before the document is made, because QPrinter does not accept a new file name while
        // it is printing.
        printer.PrinterDC->printer().setOutputFileName(QStringLiteral("/nonexistent/folder/x.pdf"));
        return OpenSpooledDocument(app, printer);
    };
    EXPECT_FALSE(print({PrintChartOnly, FullPageChart}));
    const auto boxes = fixture.alerts.boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("Office Laser printer on Room 101")));
    EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("nothing was printed")));
    EXPECT_EQ(boxes[0].caption, "Wavelon: Print Error");
    EXPECT_TRUE(window().isEnabled());
}

} // namespace
} // namespace wavelon
