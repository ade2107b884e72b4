// SPDX-License-Identifier: GPL-3.0-or-later
// Prints through a real CUPS scheduler into PDF files and reads the pages
// back with poppler's pdfinfo and pdftotext.
#include "app/application.h"
#include "app/chart_window.h"
#include "cups/test_spooler.h"
#include "interp/message_file.h"
#include "model/calendar.h"
#include "model/clock.h"
#include "model/cycles.h"
#include "model/page_layout.h"
#include "platform/printer_setup_dialog.h"
#include "platform/qt_printer_system.h"
#include "print/abort_dialog.h"
#include "print/print_dialog.h"
#include "print/print_job.h"
#include "print/printer_device.h"
#include "support/fixed_clock.h"
#include "support/private_cups.h"
#include "support/recording_alerts.h"
#include "support/recording_help_engine.h"
#include "support/temp_folder.h"
#include "support/typing.h"
#include "support/watchdog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPageSize>
#include <QProcess>
#include <QRadioButton>
#include <QRectF>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>
#include <algorithm>
#include <chrono>
#include <cups/cups.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

// Boxes in failure messages, in points.
void PrintTo(const QRectF& box, std::ostream* out) {
    *out << "(" << box.left() << ", " << box.top() << ") to (" << box.right() << ", "
         << box.bottom() << ")";
}

namespace wavelon {
namespace {

using test::PrivateCups;
using test::RecordingAlerts;
using test::RecordingHelpEngine;
using test::Spooler;
using test::TempFolder;

// Bounds the wait for a job that PrintJob has already handed over. When it runs out,
// waitForEndedJobs reports failure and the test fails with the tail of the scheduler's log instead
// of hanging.
constexpr auto JobTimeout = std::chrono::seconds(90);
// In milliseconds, as QProcess::waitForFinished takes it. It applies to one run of one poppler
// tool, not to a whole test.
constexpr int ToolTimeoutMs = 60000;

// Mira Sample, born 17 May 1990, seen on 20 December 2026: the chart shows the
// 31 days from Sunday 13 December 2026 to Tuesday 12 January 2027, which fall
// into these runs of days with the same cycle states.
const QString Title = QStringLiteral("Wavelon biorhythms for Mira Sample");
// Compared as a complete line of the page, so a change to the footer the program prints has to be
// made here too, or the footer checks of PageOrderTest fail.
const QString Footer = QStringLiteral("Wavelon V1.1");
// Depends on the fixture: its clock stands at 20 December 2026, a week after this day. Moving the
// clock or changing the length of the view moves the window, and then the day row and the table of
// runs below no longer fit.
const QDate FirstShown(2026, 12, 13);
// Has to equal DaysInView in the Wavelon.ini that CupsPrintTest::SetUp writes.
constexpr int DaysShown = 31;

// One block of the printed interpretation. The heading is matched character by character against a
// whole printed line. The first day stands for the run when its message is looked up, which works
// because the cycle states are the same on all its days.
struct ExpectedRun {
    const char* heading;
    QDate first;
};

// In date order without gaps: the lengths 4, 1, 1, 1, 4, 1, 3 and so on add up to the 31 days
// shown. HeadingPages returns its results in this order, and PageOrderTest compares neighbours to
// check the printing order. The year stands in the first heading and again where it changes.
const std::vector<ExpectedRun> Runs = {
    {"Sun 13 - Wed 16 December 2026", {2026, 12, 13}},
    {"Thu 17 December", {2026, 12, 17}},
    {"Fri 18 December", {2026, 12, 18}},
    {"Sat 19 December", {2026, 12, 19}},
    {"Sun 20 - Wed 23 December", {2026, 12, 20}},
    {"Thu 24 December", {2026, 12, 24}},
    {"Fri 25 - Sun 27 December", {2026, 12, 25}},
    {"Mon 28 December", {2026, 12, 28}},
    {"Tue 29 December", {2026, 12, 29}},
    {"Wed 30 December", {2026, 12, 30}},
    {"Thu 31 December - Sun 3 January 2027", {2026, 12, 31}},
    {"Mon 4 January", {2027, 1, 4}},
    {"Tue 5 - Wed 6 January", {2027, 1, 5}},
    {"Thu 7 January", {2027, 1, 7}},
    {"Fri 8 January", {2027, 1, 8}},
    {"Sat 9 January", {2027, 1, 9}},
    {"Sun 10 - Tue 12 January", {2027, 1, 10}},
};

// The day numbers under the chart's columns, as one line of text.
QString DayNumberRow() {
    QStringList days;
    for (int offset = 0; offset < DaysShown; ++offset) {
        // addDays carries over month and year ends. Offset 18 is 31 December and offset 19 is 1
        // January, so the row reads "13 14 ... 31 1 2 ... 12".
        days << QString::number(FirstShown.addDays(offset).day());
    }
    return days.join(QLatin1Char(' '));
}

// Lines that only the printed chart has: its day numbers, its months and its
// legend.
QStringList ChartLines() {
    // These are looked up as whole lines, which keeps "December 2026" apart from the run heading
    // "Sun 13 - Wed 16 December 2026". The last entry is printed because SetUp writes
    // ShowIntuitional=1; without that setting HasChart would fail.
    return {DayNumberRow(),
            QStringLiteral("December 2026"),
            QStringLiteral("January 2027"),
            QStringLiteral("Physical"),
            QStringLiteral("Emotional"),
            QStringLiteral("Intellectual"),
            QStringLiteral("Intuitional")};
}

// ---- Reading the PDF back

struct TextLine {
    QString text; // its words, one blank between them
    QRectF box;   // in points, y downward from the top of the sheet
};

// One sheet as pdftotext reports it. The position checks are made against fractions of `size`, so
// they hold for whatever paper the queue uses.
struct PdfPage {
    QSizeF size;
    std::vector<TextLine> lines;

    // Exact comparison of the whole line, case included. It returns every copy rather than the
    // first, so that callers can tell a line printed once from one printed twice.
    std::vector<TextLine> linesReading(const QString& text) const {
        std::vector<TextLine> found;
        for (const TextLine& line : lines) {
            if (line.text == text) {
                found.push_back(line);
            }
        }
        return found;
    }
    bool has(const QString& text) const { return !linesReading(text).empty(); }
    // Whether some line starts with these words.
    bool hasLineStarting(const QString& words) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const TextLine& line) { return line.text.startsWith(words); });
    }
    // Whether every one of these words is printed somewhere on the page.
    bool hasAllWords(const QString& text) const {
        // A message is wrapped over several lines, so it can't be compared line by line. The words
        // of the page go into one set instead, which ignores their order and how often they occur.
        // PageOrderTest pairs this with hasLineStarting, since the words alone could come from
        // several messages.
        QSet<QString> printed;
        for (const TextLine& line : lines) {
            const QStringList words = line.text.split(QLatin1Char(' '));
            printed.unite(QSet<QString>(words.begin(), words.end()));
        }
        // simplified() turns line breaks and runs of blanks into single blanks, so the split
        // yields no stray empty words that the page could not contain.
        const QStringList wanted = text.simplified().split(QLatin1Char(' '));
        return std::all_of(wanted.begin(), wanted.end(),
                           [&](const QString& word) { return printed.contains(word); });
    }
    // The origin is the upper left corner and y grows downward, so the upper half starts at 0.
    QRectF upperHalf() const { return {0, 0, size.width(), size.height() / 2}; }
    QRectF upperLeftQuarter() const { return {0, 0, size.width() / 2, size.height() / 2}; }
};

// pageCount comes from pdfinfo and pages from pdftotext, two separate runs. PageOrderTest checks
// that they agree before it uses the count to index the vector.
struct PdfDocument {
    int pageCount = 0; // as pdfinfo reports it
    QString title;     // the document name the job gave
    std::vector<PdfPage> pages;
};

// The tool's standard output, or nothing when the tool could not be started, ran out of time,
// crashed or returned an exit code other than 0. A caller can't tell these apart, so it reports
// the file or fails the comparison.
std::optional<QString> RunTool(const QString& program, const QStringList& arguments) {
    // Local on purpose of cleaning up: the destructor of QProcess kills a process that is still
    // running, so a tool that ran out of time doesn't outlive this function.
    QProcess process;
    process.start(program, arguments);
    // The order matters, because the exit status means something only once the process has
    // finished, and the exit code only after a normal exit.
    if (!process.waitForFinished(ToolTimeoutMs) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        return std::nullopt;
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString InfoField(const QString& info, const QString& field) {
    // MultilineOption lets ^ and $ match at each line of pdfinfo's output, so "Pages:   2" gives
    // "2" for the field "Pages". The field name goes into the pattern unescaped and must hold no
    // characters special to regular expressions. A field that isn't there gives an empty string,
    // which ReadPdf turns into a page count of 0.
    const QRegularExpression pattern(QStringLiteral("^%1:\\s*(.*)$").arg(field),
                                     QRegularExpression::MultilineOption);
    return pattern.match(info).captured(1).trimmed();
}

// The reader must stand on a start element. A missing attribute reads as an empty value and so
// becomes 0.
qreal Attribute(const QXmlStreamReader& xml, const char* name) {
    return xml.attributes().value(QLatin1String(name)).toDouble();
}

// The pages of pdftotext's word boxes, line by line.
std::vector<PdfPage> ParseWordBoxes(const QString& xhtml) {
    // pdftotext nests words in lines, lines in blocks, blocks in flows and flows in pages. Only
    // page, line and word matter here; the reader walks through the levels between them. Each line
    // joins the last page begun and each word the last line begun, so the order of the output is
    // kept.
    std::vector<PdfPage> pages;
    QXmlStreamReader xml(xhtml);
    // atEnd() also becomes true after a parse error. The loop then ends with the pages read so
    // far, and a shortfall shows when the number of pages is compared with pdfinfo's count.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        // The local name without a prefix, so the XHTML namespace of the output plays no part in
        // the comparisons.
        const auto name = xml.name();
        if (name == QLatin1String("page")) {
            pages.push_back(PdfPage{{Attribute(xml, "width"), Attribute(xml, "height")}, {}});
        } else if (name == QLatin1String("line") && !pages.empty()) {
            // Built from two corner points, because the attributes give the right and bottom edges
            // and not a width and a height.
            const QRectF box(QPointF(Attribute(xml, "xMin"), Attribute(xml, "yMin")),
                             QPointF(Attribute(xml, "xMax"), Attribute(xml, "yMax")));
            pages.back().lines.push_back(TextLine{{}, box});
        } else if (name == QLatin1String("word") && !pages.empty() && !pages.back().lines.empty()) {
            QString& text = pages.back().lines.back().text;
            // readElementText() moves the reader to the end of the word element, and the loop goes
            // on from there. The blank goes before every word but the first of its line, so the
            // words "Wavelon" and "V1.1" become "Wavelon V1.1", which equals Footer.
            text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + xml.readElementText();
        }
    }
    return pages;
}

// Both tools have to succeed, or there is no document at all. The final "-" sends pdftotext's
// result to standard output, where RunTool picks it up, instead of into a file beside the PDF.
std::optional<PdfDocument> ReadPdf(const QString& path) {
    const std::optional<QString> info = RunTool(QStringLiteral("pdfinfo"), {path});
    const std::optional<QString> boxes = RunTool(
        QStringLiteral("pdftotext"), {QStringLiteral("-bbox-layout"), path, QStringLiteral("-")});
    if (!info || !boxes) {
        return std::nullopt;
    }
    PdfDocument document;
    document.pageCount = InfoField(*info, QStringLiteral("Pages")).toInt();
    document.title = InfoField(*info, QStringLiteral("Title"));
    document.pages = ParseWordBoxes(*boxes);
    return document;
}

// True only for a complete chart. A page with part of one fails here and still passes
// HasAnyChartLine.
bool HasChart(const PdfPage& page) {
    const QStringList lines = ChartLines();
    return std::all_of(lines.begin(), lines.end(),
                       [&](const QString& text) { return page.has(text); });
}

// Not the opposite of HasChart. Tests that want no chart on a page use this one, since a single
// stray line such as the legend's "Physical" is enough to make it true.
bool HasAnyChartLine(const PdfPage& page) {
    const QStringList lines = ChartLines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const QString& text) { return page.has(text); });
}

// What the chart's own lines cover on the page.
QRectF ChartBounds(const PdfPage& page) {
    QRectF bounds;
    for (const QString& text : ChartLines()) {
        for (const TextLine& line : page.linesReading(text)) {
            // Uniting with a null rectangle gives the other one, so the first line found sets the
            // bounds. A page without chart lines returns a null rectangle. Only text counts here;
            // the curves and the grid are not measured.
            bounds = bounds.united(line.box);
        }
    }
    return bounds;
}

// The heading boxes of the runs on one page.
std::vector<QRectF> HeadingBoxes(const PdfPage& page) {
    // The boxes come in the order of Runs and not by their place on the page. A heading printed
    // twice adds two boxes, and a page of chart alone gives an empty list.
    std::vector<QRectF> boxes;
    for (const ExpectedRun& run : Runs) {
        for (const TextLine& line : page.linesReading(QString::fromUtf8(run.heading))) {
            boxes.push_back(line.box);
        }
    }
    return boxes;
}

// The pages (from 1) the runs' headings are printed on, in run order; 0 for
// a heading printed nowhere, -1 for one printed more than once.
std::vector<int> HeadingPages(const PdfDocument& document) {
    std::vector<int> pages;
    for (const ExpectedRun& run : Runs) {
        int found = 0;
        for (size_t page = 0; page < document.pages.size(); ++page) {
            const size_t copies =
                document.pages[page].linesReading(QString::fromUtf8(run.heading)).size();
            if (copies > 0) {
                // Any further find makes the result -1, and it stays there because -1 is not 0
                // either. A heading found once on the second page gives 2; one on pages 1 and 2,
                // or twice on one page, gives -1.
                found = (found != 0 || copies > 1) ? -1 : static_cast<int>(page) + 1;
            }
        }
        pages.push_back(found);
    }
    return pages;
}

// Joins the words with single blanks, the way ParseWordBoxes joins those of a printed line, so the
// result can be used as the start of a line. A text with fewer words than `count` is returned
// whole.
QString FirstWords(const std::string& text, int count) {
    return QString::fromStdString(text)
        .simplified()
        .split(QLatin1Char(' '))
        .mid(0, count)
        .join(QLatin1Char(' '));
}

// Whether the first page has ink of some colour other than grey, as
// poppler renders it.
std::optional<bool> HasColouredInk(const QString& pdf) {
    // pdftoppm adds ".png" to this prefix, and -singlefile keeps it from adding a page number,
    // which makes the name of the picture predictable. SetUp doesn't look for pdftoppm: where it
    // can't be run the result is empty, and an empty result equals neither true nor false in the
    // caller's comparison.
    const QString prefix = pdf + QStringLiteral("-page");
    if (!RunTool(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-singlefile"),
                  QStringLiteral("-png"), pdf, prefix})) {
        return std::nullopt;
    }
    const QImage page(prefix + QStringLiteral(".png"));
    if (page.isNull()) {
        return std::nullopt;
    }
    constexpr int Tint = 60; // far beyond what smoothing a grey edge leaves
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QRgb pixel = page.pixel(x, y);
            const int low = std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
            const int high = std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)});
            // A grey pixel has equal channels and a spread of 0, whatever its brightness. A pixel
            // of 200, 120, 120 has a spread of 80 and counts as coloured; one of 130, 120, 110 has
            // 20 and doesn't.
            if (high - low > Tint) {
                return true;
            }
        }
    }
    return false;
}

DayNumber DayOf(const QDate& date) {
    return DayNumberOf(static_cast<uint16_t>(date.year()), static_cast<uint16_t>(date.month()),
                       static_cast<uint16_t>(date.day()));
}

// ---- Printing

class CupsPrintTest : public testing::Test {
protected:
    // Skips where the machine can't run the test and fails where the scheduler should have worked
    // but didn't. Leaving early in either way skips the test's body, but TearDown still runs, with
    // `app` null and `previousFolder` empty.
    void SetUp() override {
        if (!Spooler().unavailable.isEmpty()) {
            GTEST_SKIP() << Spooler().unavailable.toStdString();
        }
        ASSERT_TRUE(Spooler().failure.isEmpty()) << Spooler().failure.toStdString();
        for (const char* tool : {"pdfinfo", "pdftotext"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
                GTEST_SKIP() << tool << " is not installed (Debian package poppler-utils)";
            }
        }
        const QString messages = QStringLiteral(WAVELON_BIN_DIR "/Wavelon.dat");
        // QFile::copy returns false when the source is missing, so a build without the message
        // file ends here and not in some later check of the text.
        ASSERT_TRUE(QFile::copy(messages, work.file(QStringLiteral("Wavelon.dat"))))
            << "the build makes " << messages.toStdString();
        // The program reads its message file from the working folder.
        previousFolder = QDir::currentPath();
        // previousFolder is stored before this line, so that TearDown can change back even if a
        // later step of the set-up fails.
        ASSERT_TRUE(QDir::setCurrent(work.path()));
        // These settings carry the assumptions behind the expected data: the birthday behind the
        // cycle states, the 31 days of DaysShown and the fourth cycle in ChartLines. The file has
        // to exist before the Application that is given its path.
        work.write(QStringLiteral("Wavelon.ini"),
                   "[Wavelon]\nPerson0=Mira Sample:" + std::to_string(Birth) +
                       "\nSelectedPerson=0\nDaysInView=31\nShowIntuitional=1\n");
        // No printer system is passed in: the program's own, over Qt and CUPS.
        app = std::make_unique<Application>(
            Services{clock, alerts, help, work.file(QStringLiteral("Wavelon.ini")),
                     work.file(QStringLiteral("bin/wavelon")), [] { return false; }, nullptr});
        app->InitMainWindow();
    }

    // The program goes first, while its working folder is still the current one. The process then
    // leaves that folder before `work` is destroyed with the fixture. An empty previousFolder
    // means that SetUp never got as far as changing it.
    void TearDown() override {
        app.reset();
        if (!previousFolder.isEmpty()) {
            QDir::setCurrent(previousFolder);
        }
    }

    // Prints as `choice` says, waits for the spooler to finish the job and
    // returns the PDF that came out, kept under `name`.
    // The job goes through `system`, or the program's own printing system.
    std::optional<PdfDocument> print(PageChoice choice, const QString& name,
                                     PrinterSystem* system = nullptr) {
        const PrivateCups& cups = *Spooler().cups;
        // Read before the job starts, because the wait below is for exactly one more than this. If
        // the scheduler gives no count, 0 is assumed.
        const int ended = cups.endedJobCount().value_or(0);
        // Removes what an earlier job left, so that a file found after the wait can only come from
        // this one.
        QFile::remove(Spooler().outputFile);
        // Only these two options are set. Others, such as DevMode and UseColour, keep what the
        // test or an accepted Print dialog put there, which is how the tests of paper and colour
        // get their choices into the job.
        app->printOptions.Content = choice.Content;
        app->printOptions.ChartFormat = choice.ChartFormat;
        PrinterDevice printer(system ? *system : app->printers(), app->alerts());
        const bool printed = PrintJob(*app, printer);
        // A box is a failure even if the job went through. The alerts are not cleared here, so
        // boxes left over from earlier in the same test are reported as well.
        for (const RecordingAlerts::Event& event : alerts.boxes()) {
            ADD_FAILURE() << "box: " << event.caption.toStdString() << ": "
                          << event.text.toStdString();
        }
        if (!printed) {
            ADD_FAILURE() << "the job did not reach the printer";
            return std::nullopt;
        }
        if (!cups.waitForEndedJobs(ended + 1, JobTimeout)) {
            ADD_FAILURE() << "the spooler did not finish the job\n" << cups.logTail().toStdString();
            return std::nullopt;
        }
        // The wait shows that the job ended; this shows that no second one ended with it. For
        // example, a document sent as one job per page would be caught here.
        EXPECT_EQ(cups.endedJobCount(), ended + 1) << "one document, one job";
        const QString pdf = work.file(name + QStringLiteral(".pdf"));
        // Moving the file frees the queue's output path for the next job and lets a test print
        // several times under different names.
        // TheColourChosenReachesTheFiltersWhateverTheQueuesDefault opens the PDF again by this
        // name.
        if (!QFile::rename(Spooler().outputFile, pdf)) {
            ADD_FAILURE() << "the queue wrote no file\n" << cups.logTail().toStdString();
            return std::nullopt;
        }
        // Done before the PDF is read, so a file that poppler can't read is kept for inspection
        // too.
        keep(pdf, name);
        std::optional<PdfDocument> document = ReadPdf(pdf);
        if (!document) {
            ADD_FAILURE() << "poppler cannot read " << pdf.toStdString();
        }
        return document;
    }

    // Where WAVELON_PRINT_OUTPUT names a folder, the PDFs stay there to be looked at.
    static void keep(const QString& pdf, const QString& name) {
        const QString folder = qEnvironmentVariable("WAVELON_PRINT_OUTPUT");
        if (folder.isEmpty() || !QDir().mkpath(folder)) {
            return;
        }
        const QString copy = QDir(folder).filePath(name + QStringLiteral(".pdf"));
        // QFile::copy doesn't overwrite, so without this the copy of an earlier run would stay in
        // place.
        QFile::remove(copy);
        QFile::copy(pdf, copy);
    }

    // Runs a job that the printing system is expected not to print, with
    // `setup`; the boxes it showed.
    std::vector<RecordingAlerts::Event> printRefused(const PrintJobSetup& setup = {}) {
        // Clearing first makes the returned boxes those of this job alone, so callers can insist
        // on exactly one. It also checks that the main window is enabled again after the failed
        // job, and it doesn't wait for the spooler.
        alerts.clear();
        PrinterDevice printer(app->printers(), app->alerts());
        EXPECT_FALSE(PrintJob(*app, printer, setup));
        EXPECT_TRUE(app->MainWindow()->isEnabled());
        return alerts.boxes();
    }

    // Runs lpadmin, failing the test when it does not succeed.
    static void admin(const QStringList& arguments) {
        // Static, so that the lambdas given to Undo can call it without holding on to the fixture.
        const PrivateCups::ToolResult result =
            Spooler().cups->runTool(QStringLiteral("lpadmin"), arguments);
        EXPECT_TRUE(result.ok) << "lpadmin " << arguments.join(QLatin1Char(' ')).toStdString()
                               << ": " << result.output.toStdString();
    }

    // Runs a CUPS tool on the queue, failing the test when it does not succeed.
    void onQueue(const char* tool) {
        const PrivateCups::ToolResult result =
            Spooler().cups->runTool(QString::fromLatin1(tool), {Spooler().queue});
        // ASSERT leaves only this function. The test goes on after a failed tool, so the steps
        // that put the queue back still get their turn.
        ASSERT_TRUE(result.ok) << tool << ": " << result.output.toStdString();
    }

    // The expected text comes from the program's own message file, looked up with the cycle states
    // of the run's first day. The tests therefore check which message is printed where, and go on
    // working when its wording changes.
    std::string message(const ExpectedRun& run) {
        std::string text;
        EXPECT_TRUE(
            ReadMessage(MessageFileOf(*app), CycleStates(DayOf(run.first), Birth), text, 2047))
            << run.heading;
        return text;
    }

    // Written to Wavelon.ini by SetUp and used by message(). Both must use the same day, or the
    // expected messages would belong to other cycle states than the printed ones.
    const DayNumber Birth = DayNumberOf(1990, 5, 17);
    TempFolder work;
    QString previousFolder;
    FixedClock clock{Date{2026, 12, 20}};
    RecordingAlerts alerts;
    RecordingHelpEngine help;
    // Declared last and so destroyed first, before the clock, alerts and help engine that SetUp
    // hands to it.
    std::unique_ptr<Application> app;
};

// ---- What each choice of the Print dialog puts on which page

enum class Area { WholePage, UpperHalf, UpperLeftQuarter };

// Fields left out of a table entry keep these defaults. The entries that print an interpretation
// leave `pages` at 0, because their page count depends on how the text flows on the queue's paper.
struct PageOrderCase {
    const char* name;
    PageChoice choice;
    bool chart = false;               // page 1 has the chart
    Area chartArea = Area::WholePage; // where it lies
    int firstTextPage = 0;            // 0: no interpretation
    int pages = 0;                    // the exact count where it is fixed, else 0
};

// GoogleTest finds this through the argument's namespace and prints the name where it would
// otherwise dump the bytes of the struct.
void PrintTo(const PageOrderCase& entry, std::ostream* out) {
    *out << entry.name;
}

class PageOrderTest : public CupsPrintTest, public testing::WithParamInterface<PageOrderCase> {};

// First each page is checked for its title, footer, chart and headings, then each run for its
// place and its text. The second part needs the first: it relies on the page vector matching the
// page count.
TEST_P(PageOrderTest, PagesCarryWhatTheChoiceAsksFor) {
    const PageOrderCase& entry = GetParam();
    const std::optional<PdfDocument> document =
        print(entry.choice, QString::fromLatin1(entry.name));
    ASSERT_TRUE(document);
    // Keeps the index `number - 1` below within the vector. ASSERT and not EXPECT, since going on
    // with fewer pages would read past the end.
    ASSERT_EQ(static_cast<int>(document->pages.size()), document->pageCount);
    ASSERT_GE(document->pageCount, 1);
    if (entry.pages != 0) {
        EXPECT_EQ(document->pageCount, entry.pages);
    }
    EXPECT_EQ(document->title, QStringLiteral("Wavelon: Mira Sample"));

    // Only a chart printed alone shrinks the page frame. With an interpretation beside or below it
    // the frame spans the whole sheet even for a half or quarter page chart, so the footer is then
    // expected at the bottom.
    const bool halfFrame = entry.choice.chartOnly() && entry.choice.ChartFormat != FullPageChart;
    for (int number = 1; number <= document->pageCount; ++number) {
        SCOPED_TRACE(testing::Message() << "page " << number);
        const PdfPage& page = document->pages[number - 1];
        const std::vector<TextLine> titles = page.linesReading(Title);
        ASSERT_EQ(titles.size(), 1u);
        // The title belongs to the top tenth of the sheet: on a page 792 points high it has to end
        // above 79.2.
        EXPECT_LT(titles[0].box.bottom(), page.size.height() / 10);
        const std::vector<TextLine> footers = page.linesReading(Footer);
        ASSERT_EQ(footers.size(), 1u);
        if (halfFrame) {
            // The frame of a chart-only page ends with its half or quarter.
            EXPECT_LT(footers[0].box.bottom(), page.size.height() / 2);
        } else {
            EXPECT_GT(footers[0].box.top(), page.size.height() * 9 / 10);
        }
        if (entry.choice.ChartFormat == QuarterPageChart && entry.choice.chartOnly()) {
            // A quarter page frame is centred in the left half, so its footer lies left of the
            // middle. In the other layouts the footer is centred on the sheet, give or take 20
            // points.
            EXPECT_LT(footers[0].box.center().x(), page.size.width() / 2);
        } else {
            EXPECT_NEAR(footers[0].box.center().x(), page.size.width() / 2, 20);
        }

        if (number == 1 && entry.chart) {
            ASSERT_TRUE(HasChart(page));
            const QRectF chart = ChartBounds(page);
            if (entry.chartArea == Area::UpperHalf) {
                EXPECT_TRUE(page.upperHalf().contains(chart)) << testing::PrintToString(chart);
            } else if (entry.chartArea == Area::UpperLeftQuarter) {
                EXPECT_TRUE(page.upperLeftQuarter().contains(chart))
                    << testing::PrintToString(chart);
            } else {
                // A full page chart must really fill the sheet. On paper of 612 by 792 points its
                // text has to reach below 594 and spread over more than 459.
                EXPECT_GT(chart.bottom(), page.size.height() * 3 / 4);
                EXPECT_GT(chart.width(), page.size.width() * 3 / 4);
            }
            // The text keeps out of the chart's half or quarter.
            for (const QRectF& heading : HeadingBoxes(page)) {
                if (entry.chartArea == Area::UpperHalf) {
                    EXPECT_GT(heading.top(), page.size.height() / 2);
                } else if (entry.chartArea == Area::UpperLeftQuarter) {
                    // Text may stand to the right of the quarter or below it, so one comparison of
                    // edges isn't enough; the heading just must not overlap it.
                    EXPECT_FALSE(heading.intersects(page.upperLeftQuarter()))
                        << testing::PrintToString(heading);
                }
            }
        } else {
            // Uses the check for any chart line, so that even part of a chart on a later page
            // fails, as does one on an interpretation printed alone.
            EXPECT_FALSE(HasAnyChartLine(page));
        }
        // With firstTextPage 2, page 1 must have no heading and every page from 2 on at least one.
        // With 0 no page may have any.
        const bool textPage = entry.firstTextPage != 0 && number >= entry.firstTextPage;
        // Blocks never split, so every page of the interpretation starts one.
        EXPECT_EQ(HeadingBoxes(page).empty(), !textPage);
    }

    if (entry.firstTextPage == 0) {
        return;
    }
    const std::vector<int> pages = HeadingPages(*document);
    EXPECT_EQ(pages.front(), entry.firstTextPage);
    // The last run ends the document, so there can be no page after it that carries just a title
    // and a footer.
    EXPECT_EQ(pages.back(), document->pageCount);
    for (size_t run = 0; run < Runs.size(); ++run) {
        SCOPED_TRACE(Runs[run].heading);
        // Both 0 (missing) and -1 (printed more than once) fail here. It has to be an ASSERT,
        // because the value minus 1 is used as an index further down.
        ASSERT_GT(pages[run], 0) << "printed once";
        if (run > 0) {
            EXPECT_GE(pages[run], pages[run - 1]) << "runs in the order of their days";
        }
        // The run's whole message goes with its heading.
        const std::string text = message(Runs[run]);
        const PdfPage& page = document->pages[pages[run] - 1];
        // The opening words have to start a line and the rest has to be on the same page. The
        // first check ties the page to this very message; the second shows that none of its words
        // moved to another page.
        EXPECT_TRUE(page.hasLineStarting(FirstWords(text, 4))) << text;
        EXPECT_TRUE(page.hasAllWords(QString::fromStdString(text))) << text;
    }
}

// The names serve as test names and as names of the PDFs, so they must be unique and consist of
// letters, digits and underscores only. Half and quarter page charts leave room for text, so the
// interpretation starts on page 1 there, but on page 2 after a full page chart.
const PageOrderCase PageOrderCases[] = {
    {"ChartOnlyFullPage", {PrintChartOnly, FullPageChart}, true, Area::WholePage, 0, 1},
    {"ChartOnlyHalfPage", {PrintChartOnly, HalfPageChart}, true, Area::UpperHalf, 0, 1},
    {"ChartOnlyQuarterPage",
     {PrintChartOnly, QuarterPageChart},
     true,
     Area::UpperLeftQuarter,
     0,
     1},
    {"InterpretationOnly", {PrintInterpretationOnly, FullPageChart}, false, Area::WholePage, 1},
    {"FullPageChartThenInterpretation",
     {PrintChartAndInterpretation, FullPageChart},
     true,
     Area::WholePage,
     2},
    {"HalfPageChartAboveInterpretation",
     {PrintChartAndInterpretation, HalfPageChart},
     true,
     Area::UpperHalf,
     1},
    {"QuarterPageChartBesideInterpretation",
     {PrintChartAndInterpretation, QuarterPageChart},
     true,
     Area::UpperLeftQuarter,
     1},
};

INSTANTIATE_TEST_SUITE_P(Cups, PageOrderTest, testing::ValuesIn(PageOrderCases),
                         [](const testing::TestParamInfo<PageOrderCase>& info) {
                             return std::string(info.param.name);
                         });

// Which headings each page carries.
std::vector<std::vector<QRectF>> HeadingsByPage(const PdfDocument& document) {
    // One entry per page, empty for a page without headings. Comparing two of these compares both
    // the page breaks and the positions of the headings, which shows that two prints have the same
    // layout without comparing the files.
    std::vector<std::vector<QRectF>> pages;
    for (const PdfPage& page : document.pages) {
        pages.push_back(HeadingBoxes(page));
    }
    return pages;
}

TEST_F(CupsPrintTest, PagesComeOnTheQueuesDefaultPaper) {
    const QString name = QPageSize::name(Spooler().paper);
    // In whole points, 595 by 842 for A4, while the true size has fractions (595.28 by 841.89).
    // That is why the sizes below may differ by a point.
    const QSizeF paper = QPageSize(Spooler().paper).size(QPageSize::Point);
    const std::optional<PdfDocument> document =
        print({PrintChartAndInterpretation, FullPageChart}, QStringLiteral("paper"));
    ASSERT_TRUE(document);
    for (const PdfPage& page : document->pages) {
        EXPECT_NEAR(page.size.width(), paper.width(), 1) << name.toStdString();
        EXPECT_NEAR(page.size.height(), paper.height(), 1) << name.toStdString();
    }
}

TEST_F(CupsPrintTest, FullPageChartIsFollowedByTheInterpretationOnlyPages) {
    const std::optional<PdfDocument> text =
        print({PrintInterpretationOnly, FullPageChart}, QStringLiteral("interpretation"));
    const std::optional<PdfDocument> both =
        print({PrintChartAndInterpretation, FullPageChart}, QStringLiteral("chart-and-text"));
    ASSERT_TRUE(text && both);
    // ASSERT, because the comparison below skips the first page of the longer document and expects
    // as many after it as the text alone has.
    ASSERT_EQ(both->pageCount, text->pageCount + 1);
    const std::vector<std::vector<QRectF>> textPages = HeadingsByPage(*text);
    const std::vector<std::vector<QRectF>> bothPages = HeadingsByPage(*both);
    EXPECT_TRUE(bothPages.front().empty());
    // Drops the chart page and compares the rest, so the interpretation has to break and stand
    // just as it does when printed alone.
    EXPECT_EQ(std::vector(bothPages.begin() + 1, bothPages.end()), textPages);
}

TEST_F(CupsPrintTest, InterpretationOnlyIgnoresTheChartFormat) {
    const std::optional<PdfDocument> full =
        print({PrintInterpretationOnly, FullPageChart}, QStringLiteral("text-full"));
    ASSERT_TRUE(full);
    for (const int16_t format : {HalfPageChart, QuarterPageChart}) {
        SCOPED_TRACE(format);
        const std::optional<PdfDocument> other =
            print({PrintInterpretationOnly, format}, QStringLiteral("text-%1").arg(format));
        // Guards the dereference below. The format number in the file name keeps the PDFs of the
        // two passes apart.
        ASSERT_TRUE(other);
        EXPECT_EQ(HeadingsByPage(*other), HeadingsByPage(*full));
    }
}

TEST_F(CupsPrintTest, QuarterPageChartLeavesTheTextTwoColumnsBesideAndBelowIt) {
    const std::optional<PdfDocument> document =
        print({PrintChartAndInterpretation, QuarterPageChart}, QStringLiteral("quarter"));
    ASSERT_TRUE(document);
    const PdfPage& first = document->pages.front();
    const qreal middleX = first.size.width() / 2;
    const qreal middleY = first.size.height() / 2;
    const std::vector<QRectF> headings = HeadingBoxes(first);
    // Takes `auto` because each lambda passed to it has a type of its own.
    const auto count = [&](auto where) {
        return std::count_if(headings.begin(), headings.end(), where);
    };
    // The left column starts below the chart, the right one at the top.
    EXPECT_GT(
        count([&](const QRectF& box) { return box.right() < middleX && box.top() > middleY; }), 0);
    EXPECT_GT(count([&](const QRectF& box) { return box.left() > middleX && box.top() < middleY; }),
              0);
    // The quarter that holds the chart must stay free of headings. Together with the two counts
    // above it shows that the text flows around the chart and doesn't merely start below it.
    EXPECT_EQ(
        count([&](const QRectF& box) { return box.right() < middleX && box.top() < middleY; }), 0);
    // The first run opens the left column.
    const std::vector<TextLine> opening = first.linesReading(QString::fromUtf8(Runs[0].heading));
    ASSERT_EQ(opening.size(), 1u);
    EXPECT_LT(opening[0].box.right(), middleX);
    EXPECT_GT(opening[0].box.top(), middleY);
}

// ---- What the printing system says about a job

TEST_F(CupsPrintTest, AJobTheQueueRefusesIsReportedOnceNamingThePrinter) {
    const int ended = Spooler().cups->endedJobCount().value_or(0);
    onQueue("cupsreject");
    const std::vector<RecordingAlerts::Event> boxes = printRefused();
    // The queue serves the other tests too, so it accepts jobs again before the first ASSERT that
    // could leave this test.
    onQueue("cupsaccept");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, QStringLiteral("Wavelon: Print Error"));
    EXPECT_TRUE(boxes[0].text.contains(Spooler().queue + QStringLiteral(" printer on ")))
        << boxes[0].text.toStdString();
    EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("refused"))) << boxes[0].text.toStdString();
    EXPECT_EQ(boxes[0].owner, app->MainWindow());
    // Together with the next line this shows that the refused job left nothing behind, neither as
    // an ended job nor as a waiting one.
    EXPECT_EQ(Spooler().cups->endedJobCount(), ended);
    EXPECT_EQ(Spooler().cups->unfinishedJobCount(), 0);
}

TEST_F(CupsPrintTest, AJobForASchedulerThatWentAwayIsReportedOnce) {
    const QByteArray gone = QFile::encodeName(work.file(QStringLiteral("gone.sock")));
    // The scheduler goes while the pages are drawn: the printer is named.
    PrintJobSetup setup;
    // The document is opened while the scheduler can still be reached, and only then do the CUPS
    // calls of this thread point to a socket that doesn't exist. The job has its printer by then
    // and fails later, when it is handed over.
    setup.openDocument = [&gone](AppContext& application, PrinterInfo& printer) {
        std::unique_ptr<PrintDocument> document = OpenSpooledDocument(application, printer);
        cupsSetServer(gone.constData());
        return document;
    };
    std::vector<RecordingAlerts::Event> boxes = printRefused(setup);
    cupsSetServer(nullptr); // back to the private scheduler
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, QStringLiteral("Wavelon: Print Error"));
    EXPECT_TRUE(boxes[0].text.contains(Spooler().queue)) << boxes[0].text.toStdString();

    // Gone before the job starts: the printer cannot even be found.
    cupsSetServer(gone.constData());
    // Here even the opening of the printer meets the missing scheduler, so the text isn't checked
    // for the queue's name, just the caption and the number of boxes.
    boxes = printRefused();
    cupsSetServer(nullptr);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, QStringLiteral("Wavelon: Print Error"));
    EXPECT_EQ(Spooler().cups->unfinishedJobCount(), 0);
}

TEST_F(CupsPrintTest, APausedQueueHoldsTheJobWithoutAWord) {
    const PrivateCups& cups = *Spooler().cups;
    const int ended = cups.endedJobCount().value_or(0);
    // Unlike cupsreject in the test above, this stops the printing but still lets the queue take
    // jobs. PrintJob therefore succeeds and the job waits.
    onQueue("cupsdisable");
    PrinterDevice printer(app->printers(), app->alerts());
    const bool printed = PrintJob(*app, printer);
    // Counted while the queue is still stopped. Once it is enabled the job can finish at any
    // moment and the number would depend on timing.
    const std::optional<int> held = cups.unfinishedJobCount();
    onQueue("cupsenable");
    EXPECT_TRUE(printed);
    EXPECT_TRUE(alerts.events().empty());
    EXPECT_EQ(held, 1);
    // Waiting isn't only a check: a job still running here could end during the next test and
    // upset its count of ended jobs.
    EXPECT_TRUE(cups.waitForEndedJobs(ended + 1, JobTimeout)) << cups.logTail().toStdString();
}

// ---- The paper chosen in the printer's set-up

struct PaperCase {
    // The margins are the texts of the edit fields in the order Left, Right, Top, Bottom. The
    // sheet is given with its short side first, as the test sorts the sides of the printed page
    // the same way.
    const char* name;
    QPageSize::PageSizeId paper;
    bool landscape;
    const char* paperText; // what the Print dialog shows after the set-up
    QStringList margins;   // the default margins it then offers
    QSizeF sheet;          // the printed sheet, in points, either way up
};

void PrintTo(const PaperCase& entry, std::ostream* out) {
    *out << entry.name;
}

class SetupPaperTest : public CupsPrintTest, public testing::WithParamInterface<PaperCase> {};

// Follows one choice from the set-up dialog through the Print dialog into the PDF. The function
// given to QtPrinterSystem plays the user: it receives the set-up dialog and returns the result
// code.
TEST_P(SetupPaperTest, TheChosenPaperReachesTheDialogAndTheJob) {
    const PaperCase& entry = GetParam();
    // The user picks the paper and orientation in the set-up dialog and presses OK.
    QtPrinterSystem system([&entry](PrinterSetupDialog& setup) {
        // It opens on the queue's default paper, under its own name.
        EXPECT_EQ(setup.chosen().pageSize.key(), QPageSize::key(Spooler().paper));
        EXPECT_EQ(setup.chosen().orientation, QPageLayout::Portrait);
        EXPECT_TRUE(setup.choosePaper(entry.paper));
        (entry.landscape ? setup.landscape() : setup.portrait())->setChecked(true);
        return int(QDialog::Accepted);
    });
    {
        PrintDialog dialog(*app, system, "Mira Sample", app->MainWindow());
        ASSERT_TRUE(dialog.ready());
        dialog.show();
        // The text before the set-up ties this test to a queue whose default paper is Letter,
        // upright.
        EXPECT_EQ(dialog.itemText(PaperSizeLabel),
                  QStringLiteral("8.50 × 11.00 inches (portrait)."));
        QTest::mouseClick(dialog.button(SetupPrinterButton), Qt::LeftButton);
        EXPECT_EQ(dialog.itemText(PaperSizeLabel), QString::fromUtf8(entry.paperText));
        QStringList margins;
        for (int side = 0; side < 4; ++side) {
            // The four margin fields have consecutive identifiers starting with LeftMarginEdit;
            // renumbering them would break this loop and the same one in later tests.
            margins << dialog.itemText(LeftMarginEdit + side);
        }
        EXPECT_EQ(margins, entry.margins);
        QTest::mouseClick(dialog.button(IdOk), Qt::LeftButton);
        ASSERT_EQ(dialog.result(), IdOk);
        EXPECT_TRUE(alerts.events().empty());
    }
    // print() sets nothing but the content and the chart format, so the paper has to come from
    // what the accepted dialog left behind.
    const std::optional<PdfDocument> document =
        print({PrintChartOnly, FullPageChart}, QString::fromLatin1(entry.name), &system);
    ASSERT_TRUE(document);
    ASSERT_EQ(document->pages.size(), 1u);
    const QSizeF size = document->pages[0].size;
    EXPECT_NEAR(std::min(size.width(), size.height()), entry.sheet.width(), 1);
    EXPECT_NEAR(std::max(size.width(), size.height()), entry.sheet.height(), 1);
    // Everything printed keeps clear of the printer's borders, which lie on
    // the sheet as it was fed: a quarter inch at its sides, half an inch at
    // its ends, whichever way up the queue put the page.
    const bool wide = size.width() > size.height();
    // A page wider than high has the sheet's ends at its left and right, so the half inch (36
    // points) lies there and the quarter inch (18 points) at top and bottom. On A4 842 points
    // wide, text may run from 35 to 807, which includes a point of tolerance.
    const qreal sideBorder = wide ? 36 : 18;
    const qreal endBorder = wide ? 18 : 36;
    for (const TextLine& line : document->pages[0].lines) {
        EXPECT_GE(line.box.left(), sideBorder - 1) << line.text.toStdString();
        EXPECT_LE(line.box.right(), size.width() - sideBorder + 1) << line.text.toStdString();
        EXPECT_GE(line.box.top(), endBorder - 1) << line.text.toStdString();
        EXPECT_LE(line.box.bottom(), size.height() - endBorder + 1) << line.text.toStdString();
    }
}

const PaperCase PaperCases[] = {
    {"A4Portrait",
     QPageSize::A4,
     false,
     "8.27 × 11.69 inches (portrait).",
     {"0.26", "0.26", "0.51", "0.51"},
     {595, 842}},
    {"A4Landscape",
     QPageSize::A4,
     true,
     "11.69 × 8.27 inches (landscape).",
     {"0.51", "0.51", "0.26", "0.26"},
     {595, 842}},
    {"LetterLandscape",
     QPageSize::Letter,
     true,
     "11.00 × 8.50 inches (landscape).",
     {"0.51", "0.51", "0.26", "0.26"},
     {612, 792}},
};

INSTANTIATE_TEST_SUITE_P(Cups, SetupPaperTest, testing::ValuesIn(PaperCases),
                         [](const testing::TestParamInfo<PaperCase>& info) {
                             return std::string(info.param.name);
                         });

// Runs `undo` when the test leaves, whichever way it does.
class Undo {
public:
    // The function must not be empty, since calling an empty std::function throws and an exception
    // can't leave the destructor.
    explicit Undo(std::function<void()> undo) : undo_(std::move(undo)) {}
    // Also runs when an ASSERT returns from the test early, which a plain call on the last line
    // would not. Copying is disabled so that the undo happens once.
    ~Undo() { undo_(); }
    Undo(const Undo&) = delete;
    Undo& operator=(const Undo&) = delete;

private:
    std::function<void()> undo_;
};

// ---- Colour

TEST_F(CupsPrintTest, TheColourChosenReachesTheFiltersWhateverTheQueuesDefault) {
    const QString queue = Spooler().queue;
    // With the queue's default set to grey, the colour case can pass only if the job itself
    // carries its colour mode.
    admin({QStringLiteral("-p"), queue, QStringLiteral("-o"),
           QStringLiteral("print-color-mode-default=monochrome")});
    const Undo restore([queue] {
        admin({QStringLiteral("-p"), queue, QStringLiteral("-o"),
               QStringLiteral("print-color-mode-default=color")});
    });
    const struct {
        const char* name;
        QPrinter::ColorMode mode;
        const char* logged;
        bool coloured;
    } cases[] = {
        {"colour", QPrinter::Color, "color", true},
        {"grey", QPrinter::GrayScale, "monochrome", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PrinterSetup setup;
        setup.pageSize = QPageSize(Spooler().paper);
        setup.colorMode = c.mode;
        app->printOptions.DevMode = EncodeDevMode(queue, setup);
        // On in both cases, so the grey output has to come from the colour mode of the printer's
        // set-up and not from this option.
        app->printOptions.UseColour = true;
        ASSERT_TRUE(print({PrintChartOnly, FullPageChart}, QString::fromLatin1(c.name)));
        const std::optional<PrivateCups::LoggedJob> job = Spooler().cups->lastLoggedJob();
        ASSERT_TRUE(job) << Spooler().cups->logTail().toStdString();
        EXPECT_EQ(job->queue, queue);
        EXPECT_EQ(job->colourMode, QString::fromLatin1(c.logged));
        // The log shows which mode reached the scheduler, this shows what came out as a page. If
        // the page can't be rendered the empty result differs from both expected values and fails.
        EXPECT_EQ(HasColouredInk(work.file(QString::fromLatin1(c.name) + QStringLiteral(".pdf"))),
                  c.coloured);
    }
}

// ---- A printer that prints nearly to the edge

TEST_F(CupsPrintTest, APrinterThatPrintsNearlyToTheEdgeOffersItsOwnSmallMargins) {
    // The generic PDF printer with its letter paper printable but for 2.89
    // points at the top: below the 10 points Qt starts a layout's margins at.
    QFile generic(QString::fromLatin1(PrivateCups::PdfPrinterPpd));
    ASSERT_TRUE(generic.open(QIODevice::ReadOnly));
    const QByteArray border = "*ImageableArea Letter/Letter: \"18 36 594 756\"";
    QByteArray ppd = generic.readAll();
    // replace() does nothing when the text isn't found. Without this check a differently written
    // PPD would leave the ordinary borders in place, and the test would fail further down for no
    // visible reason.
    ASSERT_TRUE(ppd.contains(border));
    ppd.replace(border, "*ImageableArea Letter/Letter: \"0 0 612 789.11\"");
    work.write(QStringLiteral("edge.ppd"), ppd.toStdString());

    PrivateCups& cups = *Spooler().cups;
    const QString queue = QStringLiteral("Wavelon_Edge");
    const QString output = cups.folder() + QStringLiteral("/edge.pdf");
    // addPdfFileQueue returns an error text, so an empty string means success.
    ASSERT_EQ(cups.addPdfFileQueue(queue, output, QStringLiteral("Letter"),
                                   work.file(QStringLiteral("edge.ppd"))),
              QString());
    // The dialog and the job below name no queue and so use the default one. On leaving, the
    // default goes back to the shared queue first, and then the queue made here is deleted.
    const Undo restore([queue] {
        admin({QStringLiteral("-d"), Spooler().queue});
        admin({QStringLiteral("-x"), queue});
    });

    {
        PrintDialog dialog(*app, app->printers(), "Mira Sample", app->MainWindow());
        ASSERT_TRUE(dialog.ready());
        dialog.show();
        QStringList margins;
        for (int side = 0; side < 4; ++side) {
            margins << dialog.itemText(LeftMarginEdit + side);
        }
        // The printer's borders plus a hundredth: Left, Right, Top, Bottom.
        EXPECT_EQ(margins, QStringList({"0.01", "0.01", "0.05", "0.01"}));
        // Below the offered 0.01 but not below the printer's own left border of 0, so OK has to
        // accept it without a box.
        test::ReplaceText(dialog.edit(LeftMarginEdit), QStringLiteral("0"));
        QTest::mouseClick(dialog.button(IdOk), Qt::LeftButton);
        EXPECT_EQ(dialog.result(), IdOk);
        for (const RecordingAlerts::Event& box : alerts.boxes()) {
            ADD_FAILURE() << box.text.toStdString();
        }
    }

    // The job is laid out to the printer's borders, not to 10 points.
    alerts.clear();
    // Does by hand what print() does, because this queue writes to a file of its own while print()
    // looks for the shared queue's output.
    const int ended = cups.endedJobCount().value_or(0);
    PrinterDevice printer(app->printers(), app->alerts());
    ASSERT_TRUE(PrintJob(*app, printer));
    EXPECT_TRUE(alerts.events().empty());
    ASSERT_TRUE(cups.waitForEndedJobs(ended + 1, JobTimeout)) << cups.logTail().toStdString();
    // 2.89 points are 12.04 pixels; Qt keeps the page's margins in whole
    // points, which makes them 3, or 12.5 pixels.
    EXPECT_EQ(printer.info.MinMargins[0], 0);
    EXPECT_EQ(printer.info.MinMargins[1], 0);
    // At 300 pixels to the inch, 2.89 points give 12.04 and 3 points give 12.5. The range from 12
    // to 13 allows for rounding 12.5 either way.
    EXPECT_THAT(printer.info.MinMargins[2], testing::AllOf(testing::Ge(12), testing::Le(13)));
    EXPECT_EQ(printer.info.MinMargins[3], 0);
    const std::optional<PdfDocument> document = ReadPdf(output);
    ASSERT_TRUE(document);
    ASSERT_FALSE(document->pages.empty());
    const QRectF chart = ChartBounds(document->pages[0]);
    // A layout held to Qt's margins of 10 points could not put text this far left.
    EXPECT_LT(chart.left(), 10) << "the chart starts at the paper's edge";
    EXPECT_GE(chart.top(), 2.89 - 0.5);
}

// ---- A borderless paper

TEST_F(CupsPrintTest, ABorderlessPaperKeepsItsOwnNameAndBordersThroughSetupAndJob) {
    const QString borderless = QStringLiteral("Letter.Fullbleed");
    const auto chooseBorderless = [&borderless](PrinterSetupDialog& setup) {
        QComboBox* sizes = setup.paperSizes();
        for (int row = 0; row < sizes->count(); ++row) {
            // Compared by key, as the borderless paper and plain Letter are the same size. If no
            // row matches the selection stays as it was, and the check after the loop reports it.
            if (sizes->itemData(row).value<QPageSize>().key() == borderless) {
                sizes->setCurrentIndex(row);
            }
        }
        EXPECT_EQ(setup.chosen().pageSize.key(), borderless);
        return int(QDialog::Accepted);
    };
    QString reopenedOn;
    const auto reopen = [&reopenedOn](PrinterSetupDialog& setup) {
        reopenedOn = setup.paperSizes()->currentText();
        EXPECT_EQ(setup.chosen().pageSize.key(), QStringLiteral("Letter.Fullbleed"));
        return int(QDialog::Rejected);
    };
    bool reopening = false;
    // One printer system serves both dialogs and the job. `reopening` is captured by reference and
    // decides at each opening whether the set-up chooses the paper or just looks at what was kept.
    QtPrinterSystem system([&](PrinterSetupDialog& setup) {
        return reopening ? reopen(setup) : chooseBorderless(setup);
    });
    {
        PrintDialog dialog(*app, system, "Mira Sample", app->MainWindow());
        ASSERT_TRUE(dialog.ready());
        dialog.show();
        QTest::mouseClick(dialog.button(SetupPrinterButton), Qt::LeftButton);
        QStringList margins;
        for (int side = 0; side < 4; ++side) {
            margins << dialog.itemText(LeftMarginEdit + side);
        }
        // No unprintable border: the defaults are a hundredth of an inch.
        EXPECT_EQ(margins, QStringList({"0.01", "0.01", "0.01", "0.01"}));
        QTest::mouseClick(dialog.button(IdOk), Qt::LeftButton);
        ASSERT_EQ(dialog.result(), IdOk);
        EXPECT_TRUE(alerts.events().empty());
    }
    {
        // The saved set-up opens on the paper chosen, not on plain Letter.
        reopening = true;
        PrintDialog dialog(*app, system, "Mira Sample", app->MainWindow());
        ASSERT_TRUE(dialog.ready());
        QTest::mouseClick(dialog.button(SetupPrinterButton), Qt::LeftButton);
        // Stays empty if the set-up never opened, so this also proves that the button brought it
        // up.
        EXPECT_TRUE(reopenedOn.contains(QStringLiteral("Borderless"))) << reopenedOn.toStdString();
        // Left with Cancel, so that the job below prints with the set-up accepted in the first
        // dialog.
        QTest::mouseClick(dialog.button(IdCancel), Qt::LeftButton);
    }
    const std::optional<PdfDocument> document =
        print({PrintChartOnly, FullPageChart}, QStringLiteral("borderless"), &system);
    ASSERT_TRUE(document);
    const std::optional<PrivateCups::LoggedJob> job = Spooler().cups->lastLoggedJob();
    ASSERT_TRUE(job) << Spooler().cups->logTail().toStdString();
    EXPECT_EQ(job->media, borderless);
    // The chart reaches into what would be the plain Letter's borders.
    const QRectF chart = ChartBounds(document->pages[0]);
    // 18 points is the side border of plain Letter on this printer, so text left of that shows
    // that the borderless paper's own borders were used.
    EXPECT_LT(chart.left(), 18) << testing::PrintToString(chart);
}

// ---- Cancel once the pages are drawn

// The spooled document, with `beforeEnd` run once every page is drawn and
// before the document is written out and handed over.
class AfterTheLastPage final : public PrintDocument {
public:
    // Takes over the real document and passes each call on to it, so the job runs as usual apart
    // from the added step. `beforeEnd` must not be empty, because EndDoc calls it without a check.
    AfterTheLastPage(std::unique_ptr<PrintDocument> inner, std::function<void()> beforeEnd)
        : inner_(std::move(inner)), beforeEnd_(std::move(beforeEnd)) {}
    Canvas& canvas() override { return inner_->canvas(); }
    int16_t SetAbortProc(AbortProc proc) override { return inner_->SetAbortProc(proc); }
    void setHandOverNotice(HandOverNotice notice) override { inner_->setHandOverNotice(notice); }
    int16_t StartDoc(const QString& name) override { return inner_->StartDoc(name); }
    int16_t NewFrame() override { return inner_->NewFrame(); }
    int16_t EndDoc() override {
        // By now the pages are drawn and nothing has been written out, so whatever the function
        // sets up takes effect during the real EndDoc.
        beforeEnd_();
        return inner_->EndDoc();
    }
    int16_t AbortDoc() override { return inner_->AbortDoc(); }

private:
    std::unique_ptr<PrintDocument> inner_;
    std::function<void()> beforeEnd_;
};

// Looks through the window's children each time it is called, since the dialog exists only while a
// job runs. Gives null without a window or without a dialog.
AbortDialog* ProgressDialogOf(QWidget* window) {
    return window ? window->findChild<AbortDialog*>() : nullptr;
}

TEST_F(CupsPrintTest, CancelAfterTheLastPageIsDrawnPrintsNothing) {
    const PrivateCups& cups = *Spooler().cups;
    const int ended = cups.endedJobCount().value_or(0);
    app->printOptions.Content = PrintChartAndInterpretation;
    app->printOptions.ChartFormat = FullPageChart;
    QString statusAfterCancel;
    PrintJobSetup setup;
    setup.openDocument = [&](AppContext& application, PrinterInfo& printer) {
        return std::make_unique<AfterTheLastPage>(
            OpenSpooledDocument(application, printer), [&, window = application.ownerWindow()] {
                // Looked up here and not when the document is opened, so the hook finds the dialog
                // that is up once the pages are drawn.
                AbortDialog* dialog = ProgressDialogOf(window);
                ASSERT_NE(dialog, nullptr);
                // Pressed while the document is written out.
                QTimer::singleShot(0, dialog, [dialog, &statusAfterCancel] {
                    QTest::mouseClick(dialog->button(IdCancel), Qt::LeftButton);
                    statusAfterCancel = dialog->itemText(AbortStatusText);
                });
            });
    };
    PrinterDevice printer(app->printers(), app->alerts());
    EXPECT_FALSE(PrintJob(*app, printer, setup));
    // Cancelling is the user's own choice, so the job fails without a box.
    EXPECT_TRUE(alerts.events().empty());
    EXPECT_EQ(statusAfterCancel, QStringLiteral("Cancelling"));
    EXPECT_TRUE(app->MainWindow()->isEnabled());
    EXPECT_EQ(cups.endedJobCount(), ended);
    EXPECT_EQ(cups.unfinishedJobCount(), 0);
}

TEST_F(CupsPrintTest, OnceHandedOverTheDialogSaysSoAndCancelIsOff) {
    const PrivateCups& cups = *Spooler().cups;
    const int ended = cups.endedJobCount().value_or(0);
    QStringList seen;
    bool cancelOffDuringHandOver = true;
    QTimer sampler;
    // An interval of 0 fires on each pass through the event loop, so even a status shown briefly
    // can be caught.
    sampler.setInterval(0);
    PrintJobSetup setup;
    setup.openDocument = [&](AppContext& application, PrinterInfo& printer) {
        return std::make_unique<AfterTheLastPage>(
            OpenSpooledDocument(application, printer), [&, window = application.ownerWindow()] {
                QObject::connect(&sampler, &QTimer::timeout, [&, window] {
                    if (AbortDialog* dialog = ProgressDialogOf(window)) {
                        const QString status = dialog->itemText(AbortStatusText);
                        if (status.startsWith(QStringLiteral("Handing"))) {
                            // Can only go from true to false, so one sample with Cancel enabled is
                            // enough to fail. It would stay true if the status never appeared,
                            // which is why the test also requires that text among those seen.
                            cancelOffDuringHandOver &= !dialog->button(IdCancel)->isEnabled();
                        }
                        // Stores a status only when it changes, which keeps the list in a failure
                        // message short however often the timer fires.
                        if (seen.isEmpty() || seen.back() != status) {
                            seen << status;
                        }
                    }
                });
                sampler.start();
            });
    };
    PrinterDevice printer(app->printers(), app->alerts());
    EXPECT_TRUE(PrintJob(*app, printer, setup));
    sampler.stop();
    EXPECT_TRUE(alerts.events().empty());
    EXPECT_TRUE(seen.contains(QStringLiteral("Handing the job to the printer")))
        << seen.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(cancelOffDuringHandOver);
    EXPECT_TRUE(cups.waitForEndedJobs(ended + 1, JobTimeout)) << cups.logTail().toStdString();
}

// ---- A scheduler that is not there

TEST_F(CupsPrintTest, AStoppedSchedulerIsToldApartFromAMissingDefaultPrinter) {
    // A second scheduler of our own, with no printers at all.
    PrivateCups other;
    ASSERT_EQ(other.start(), QString());
    const QByteArray socket = QFile::encodeName(other.socketPath());
    cupsSetServer(socket.constData());
    // Declared after `other` and the socket name, so it is undone before either is destroyed and
    // the CUPS calls no longer point to them.
    const Undo back([] { cupsSetServer(nullptr); });
    // Opens a Print dialog that can't become ready and returns its box. With no box it returns a
    // blank event, so the comparisons fail instead of reading from an empty list.
    const auto shown = [this] {
        alerts.clear();
        PrintDialog dialog(*app, app->printers(), "Mira Sample", app->MainWindow());
        EXPECT_FALSE(dialog.ready());
        EXPECT_EQ(alerts.boxes().size(), 1u);
        return alerts.boxes().empty() ? RecordingAlerts::Event{} : alerts.boxes().back();
    };

    // The scheduler answers here but has no printers. Stopping it below changes only that, so the
    // two texts show that the program tells the cases apart.
    const RecordingAlerts::Event noDefault = shown();
    EXPECT_EQ(noDefault.text, QStringLiteral("Cannot identify default printer. Use the system's "
                                             "printer settings to set a default printer."));
    EXPECT_EQ(noDefault.caption, QStringLiteral("Wavelon: Print Error"));

    other.stop();
    EXPECT_FALSE(QFileInfo::exists(other.socketPath())) << "the scheduler's socket is gone";
    const RecordingAlerts::Event down = shown();
    EXPECT_EQ(down.text,
              QStringLiteral("The printing system (CUPS) is not running or not answering."));
    EXPECT_EQ(down.caption, QStringLiteral("Wavelon: Print Error"));
}

// ---- A scheduler that stops answering

// A scheduler of our own with a default queue, pointed at from this thread,
// that a test stops (SIGSTOP) and lets go on again whatever happens; and a
// timer that counts its ticks, which fire only while the window's events flow.
class StoppedSchedulerTest : public CupsPrintTest {
protected:
    // Two ticks are required below, so a wait has to last about two seconds with events flowing
    // before a test can pass.
    static constexpr auto Tick = std::chrono::seconds(1);
    static constexpr auto Limit = std::chrono::seconds(60); // the freeze lasted two minutes

    void SetUp() override {
        CupsPrintTest::SetUp();
        // A skip or failed ASSERT in the base class returns only from the base's SetUp. Without
        // this check the second scheduler would be started for a test that won't run.
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        ASSERT_EQ(other.start(), QString());
        ASSERT_EQ(other.addPdfFileQueue(QStringLiteral("Halting_PDF"),
                                        other.folder() + QStringLiteral("/out.pdf"),
                                        QStringLiteral("A4")),
                  QString())
            << other.logTail().toStdString();
        socket = QFile::encodeName(other.socketPath());
        cupsSetServer(socket.constData());
        // The timer belongs to the test's own thread, which also runs the window. A call that
        // blocks this thread stops the counting, and that is what the tests look for.
        QObject::connect(&ticker, &QTimer::timeout, [this] { ++ticks; });
        ticker.setInterval(Tick);
    }

    void TearDown() override {
        ticker.stop();
        // Resumed before it is stopped, because a process held by SIGSTOP doesn't act on an
        // ordinary request to end. These calls also run after a SetUp that left early, when the
        // scheduler was never started.
        other.resume();
        cupsSetServer(nullptr);
        other.stop();
        CupsPrintTest::TearDown();
    }

    // Stops the scheduler and starts counting ticks.
    void halt() {
        // The scheduler is stopped before the count starts at 0, so the ticks belong to the time
        // in which it doesn't answer.
        other.pause();
        ticks = 0;
        ticker.start();
    }

    // The one box shown, which must say that the printing system does not answer.
    void expectOneSchedulerDownBox() {
        // Has to be an ASSERT, as the lines after it read the first box.
        ASSERT_EQ(alerts.boxes().size(), 1u);
        EXPECT_EQ(alerts.boxes()[0].text,
                  QStringLiteral("The printing system (CUPS) is not running or not answering."));
        EXPECT_EQ(alerts.boxes()[0].caption, QStringLiteral("Wavelon: Print Error"));
    }

    PrivateCups other;
    QByteArray socket;
    QTimer ticker;
    int ticks = 0;
};

TEST_F(StoppedSchedulerTest, OpeningThePrintDialogKeepsTheWindowAnswering) {
    halt();
    {
        // Guards against the opposite failure: ticks show that events flow, and the watchdog sets
        // a limit to how long the whole attempt may take.
        const test::Watchdog watchdog("opening the Print dialog", Limit);
        PrintDialog dialog(*app, app->printers(), "Mira Sample", app->MainWindow());
        EXPECT_FALSE(dialog.ready());
    }
    EXPECT_GE(ticks, 2) << "the window's events stopped while the scheduler was asked";
    expectOneSchedulerDownBox();
}

TEST_F(StoppedSchedulerTest, PressingPrintKeepsTheWindowAnswering) {
    halt();
    {
        const test::Watchdog watchdog("the print job", Limit);
        PrinterDevice printer(app->printers(), app->alerts());
        EXPECT_FALSE(PrintJob(*app, printer));
    }
    EXPECT_GE(ticks, 2) << "the window's events stopped while the scheduler was asked";
    expectOneSchedulerDownBox();
    EXPECT_TRUE(app->MainWindow()->isEnabled());
}

TEST_F(StoppedSchedulerTest, SettingUpThePrinterKeepsTheWindowAnswering) {
    bool setupShown = false;
    QtPrinterSystem system([&setupShown](PrinterSetupDialog&) {
        setupShown = true;
        return int(QDialog::Rejected);
    });
    PrinterDevice printer(system, app->alerts());
    // Read while the scheduler still answers, so that the printer is known and the set-up itself
    // is the step that meets the stopped one.
    ASSERT_TRUE(printer.ReadDefaultPrinter());
    halt();
    {
        const test::Watchdog watchdog("the printer's set-up", Limit);
        QByteArray copy;
        EXPECT_FALSE(printer.RunDriverSetup(app->MainWindow(), copy, {}));
    }
    // The set-up dialog must not open at all when the printer can't be asked what it offers.
    EXPECT_FALSE(setupShown);
    EXPECT_GE(ticks, 2) << "the window's events stopped while the scheduler was asked";
    expectOneSchedulerDownBox();
}

TEST_F(StoppedSchedulerTest, HandingOverKeepsTheProgressDialogAndSaysTheSchedulerIsDown) {
    bool progressShownWhileWaiting = false;
    PrintJobSetup setup;
    setup.openDocument = [&](AppContext& application, PrinterInfo& printer) {
        return std::make_unique<AfterTheLastPage>(
            OpenSpooledDocument(application, printer), [&, window = application.ownerWindow()] {
                QObject::connect(&ticker, &QTimer::timeout, [&, window] {
                    const AbortDialog* dialog = ProgressDialogOf(window);
                    // One tick with the dialog visible is enough, and the value stays true after
                    // the dialog closes.
                    progressShownWhileWaiting |= dialog != nullptr && dialog->isVisible();
                });
                // Stopped only now, with the pages drawn, so opening the printer and drawing went
                // normally and the hand-over is what has to wait. The second slot is connected
                // before the ticker starts and sees the first tick too.
                halt();
            });
    };
    {
        const test::Watchdog watchdog("the hand-over", Limit);
        PrinterDevice printer(app->printers(), app->alerts());
        EXPECT_FALSE(PrintJob(*app, printer, setup));
    }
    EXPECT_GE(ticks, 2) << "the window's events stopped while the job was handed over";
    EXPECT_TRUE(progressShownWhileWaiting);
    expectOneSchedulerDownBox();
    EXPECT_TRUE(app->MainWindow()->isEnabled());
}

} // namespace
} // namespace wavelon
