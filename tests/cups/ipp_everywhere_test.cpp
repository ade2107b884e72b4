// SPDX-License-Identifier: GPL-3.0-or-later
// Prints through the private scheduler to a driverless network printer, on a
// queue made the way users' systems make one (`lpadmin -m everywhere`), and
// reads what the printer itself received: the job's attributes and the
// document it kept.
#include "app/application.h"
#include "app/chart_window.h"
#include "cups/test_spooler.h"
#include "model/calendar.h"
#include "model/page_layout.h"
#include "platform/dev_mode.h"
#include "platform/printer_setup_dialog.h"
#include "platform/qt_printer_system.h"
#include "print/print_dialog.h"
#include "print/print_job.h"
#include "print/printer_device.h"
#include "support/fixed_clock.h"
#include "support/ipp_printer.h"
#include "support/private_cups.h"
#include "support/recording_alerts.h"
#include "support/recording_help_engine.h"
#include "support/temp_folder.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace wavelon {
namespace {

using test::IppPrinter;
using test::PrivateCups;
using test::Spooler;

// The longest print() waits for the scheduler to end one job; when it runs out, the test fails
// with the scheduler's and the printer's logs.
constexpr auto JobTimeout = std::chrono::seconds(90);
// Used wherever the queue is made, made the default, reconfigured or removed, and encoded into the
// DevMode of the colour test, so these places have to agree on it. It differs from the PDF queue's
// name in Spooler().queue, which TearDown makes the default again.
const QString Queue = QStringLiteral("Wavelon_IPP");

// One margin of a media collection as the printer gives it, in hundredths
// of a millimetre.
std::optional<int> MarginOf(const QString& collection, const char* side) {
    // For the side "left", a collection holding media-left-margin=635 gives 635, a quarter of an
    // inch. Only the first match counts.
    const QRegularExpression pattern(
        QStringLiteral("media-%1-margin=(\\d+)").arg(QString::fromLatin1(side)));
    const QRegularExpressionMatch match = pattern.match(collection);
    // A margin that is not stated stays distinct from a margin of 0, which is what a borderless
    // paper has to show.
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    return match.captured(1).toInt();
}

// Whether the first page of the PDF has ink of some colour other than grey.
std::optional<bool> HasColouredInk(const QString& pdf) {
    const QString prefix = pdf + QStringLiteral("-page");
    QProcess render;
    // With -singlefile, pdftoppm renders one page and adds no page number to the prefix, so the
    // image's name is known in advance. At 50 dots per inch a letter page is about 425 by 550
    // pixels, which keeps the scan below short.
    render.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-singlefile"),
                  QStringLiteral("-png"), pdf, prefix});
    // A tool that does not start, hangs for a minute or fails gives no answer rather than "grey".
    // The empty optional equals neither true nor false, so the caller's comparison fails in both
    // cases.
    if (!render.waitForFinished(60000) || render.exitCode() != 0) {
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
            // The three channels of a grey are equal, so the spread between the largest and the
            // smallest measures colour: (128, 128, 128) gives 0, while (200, 120, 120) gives 80
            // and counts as coloured.
            const int low = std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
            const int high = std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)});
            if (high - low > Tint) {
                return true;
            }
        }
    }
    return false;
}

// The page size of the PDF's first page, in points.
std::optional<QSizeF> PageSizeOf(const QString& pdf) {
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    if (!info.waitForFinished(60000) || info.exitCode() != 0) {
        return std::nullopt;
    }
    // A line such as "Page size: 612 x 792 pts (letter)" gives 612 by 792. Fractions of a point
    // are kept.
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("Page size:\\s*([0-9.]+) x ([0-9.]+) pts"))
            .match(QString::fromUtf8(info.readAllStandardOutput()));
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    return QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble());
}

// The printer runs for all tests here, behind one queue of the private
// scheduler; each test makes that queue the default and gives the default
// back to the scheduler's PDF queue.
class IppEverywhereTest : public testing::Test {
protected:
    // Nothing is asserted here: the outcome is stored in `unavailable` or `failure`, and SetUp
    // turns it into a skip or a failure of each test.
    static void SetUpTestSuite() {
        // main sets Spooler().cups only after everything else has succeeded, so the pointer may be
        // used only once both strings are known to be empty.
        if (!Spooler().unavailable.isEmpty() || !Spooler().failure.isEmpty()) {
            return;
        }
        if (const std::optional<QString> reason = IppPrinter::unavailableReason()) {
            unavailable = *reason;
            return;
        }
        printer = std::make_unique<IppPrinter>();
        failure = printer->start();
        if (!failure.isEmpty()) {
            failure = QStringLiteral("ippeveprinter did not start: ") + failure;
            return;
        }
        // The printer has to be running by now, because `-m everywhere` builds the queue from what
        // the printer at that URI says about itself. The -E after -p enables the queue and lets it
        // accept jobs.
        const PrivateCups::ToolResult added = Spooler().cups->runTool(
            QStringLiteral("lpadmin"),
            {QStringLiteral("-p"), Queue, QStringLiteral("-E"), QStringLiteral("-v"),
             printer->uri(), QStringLiteral("-m"), QStringLiteral("everywhere")});
        if (!added.ok) {
            failure = QStringLiteral("lpadmin -m everywhere failed: ") + added.output +
                      printer->logTail() + Spooler().cups->logTail();
        }
    }

    static void TearDownTestSuite() {
        // A printer together with an empty `failure` means that lpadmin did add the queue;
        // otherwise there is none to remove. The queue goes before the printer it points to.
        if (printer && failure.isEmpty()) {
            Spooler().cups->runTool(QStringLiteral("lpadmin"), {QStringLiteral("-x"), Queue});
        }
        // Ended here because a static member would otherwise last until after main has returned,
        // and so past the stop of the scheduler.
        printer.reset();
    }

    // Something missing from the machine skips the test, while something that is present but did
    // not work fails it. GoogleTest runs TearDown even after a skip or a fatal failure here, so
    // each step that has to be undone leaves a mark TearDown can check.
    void SetUp() override {
        if (!Spooler().unavailable.isEmpty()) {
            GTEST_SKIP() << Spooler().unavailable.toStdString();
        }
        ASSERT_TRUE(Spooler().failure.isEmpty()) << Spooler().failure.toStdString();
        if (!unavailable.isEmpty()) {
            GTEST_SKIP() << unavailable.toStdString();
        }
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
        // PageSizeOf needs pdfinfo and HasColouredInk needs pdftoppm.
        for (const char* tool : {"pdfinfo", "pdftoppm"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
                GTEST_SKIP() << tool << " is not installed (Debian package poppler-utils)";
            }
        }
        admin({QStringLiteral("-d"), Queue});
        // Set at once, so that the default is also given back when one of the assertions below
        // ends SetUp early.
        madeDefault = true;
        const QString messages = QStringLiteral(WAVELON_BIN_DIR "/Wavelon.dat");
        ASSERT_TRUE(QFile::copy(messages, work.file(QStringLiteral("Wavelon.dat"))))
            << "the build makes " << messages.toStdString();
        // Saved before the change of folder; while it is empty, TearDown leaves the current folder
        // alone.
        previousFolder = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(work.path()));
        // The settings have to be on disk before the Application is made with their path. They
        // hold one person, already selected, so there is a chart to print without any input.
        work.write(QStringLiteral("Wavelon.ini"),
                   "[Wavelon]\nPerson0=Mira Sample:" + std::to_string(DayNumberOf(1990, 5, 17)) +
                       "\nSelectedPerson=0\nDaysInView=31\nShowIntuitional=1\n");
        app = std::make_unique<Application>(
            Services{clock, alerts, help, work.file(QStringLiteral("Wavelon.ini")),
                     work.file(QStringLiteral("bin/wavelon")), [] { return false; }, nullptr});
        app->InitMainWindow();
    }

    // The application goes first, while its work folder is still the current one. The process then
    // leaves that folder before the fixture's members, `work` among them, are destroyed.
    void TearDown() override {
        app.reset();
        if (!previousFolder.isEmpty()) {
            QDir::setCurrent(previousFolder);
        }
        if (madeDefault) {
            admin({QStringLiteral("-d"), Spooler().queue});
        }
    }

    // Needs Spooler().cups, so it may be called only after SetUp's first checks. A failed command
    // is reported without ending the test, which lets TearDown use it too.
    static void admin(const QStringList& arguments) {
        const PrivateCups::ToolResult result =
            Spooler().cups->runTool(QStringLiteral("lpadmin"), arguments);
        EXPECT_TRUE(result.ok) << "lpadmin " << arguments.join(QLatin1Char(' ')).toStdString()
                               << ": " << result.output.toStdString();
    }

    // Prints the chart through the program's own print path (or through
    // `system`), waits until the scheduler has handed the job on, and returns
    // what the printer received.
    std::optional<IppPrinter::ReceivedJob> print(PrinterSystem* system = nullptr) {
        const PrivateCups& cups = *Spooler().cups;
        // Both numbers have to be read before printing, as the checks below look for exactly one
        // more job. If the count cannot be read it is taken as 0, and a printer without jobs gives
        // the id 0.
        const int ended = cups.endedJobCount().value_or(0);
        const int before = printer->lastJob() ? printer->lastJob()->id : 0;
        app->printOptions.Content = PrintChartOnly;
        app->printOptions.ChartFormat = FullPageChart;
        PrinterDevice device(system ? *system : app->printers(), app->alerts());
        const bool printed = PrintJob(*app, device);
        // Reported ahead of the result, so that a print that failed also shows what the program
        // told the user.
        for (const test::RecordingAlerts::Event& event : alerts.boxes()) {
            ADD_FAILURE() << "box: " << event.caption.toStdString() << ": "
                          << event.text.toStdString();
        }
        if (!printed) {
            ADD_FAILURE() << "the job did not reach the scheduler";
            return std::nullopt;
        }
        if (!cups.waitForEndedJobs(ended + 1, JobTimeout)) {
            ADD_FAILURE() << "the scheduler did not finish the job\n"
                          << cups.logTail().toStdString() << printer->logTail().toStdString();
            return std::nullopt;
        }
        // Read only after the scheduler has ended the job. With 3 as the last id before, only 4 is
        // accepted: an old job or a second new one fails.
        std::optional<IppPrinter::ReceivedJob> job = printer->lastJob();
        if (!job || job->id != before + 1) {
            ADD_FAILURE() << "the printer received no new job\n"
                          << cups.logTail().toStdString() << printer->logTail().toStdString();
            return std::nullopt;
        }
        EXPECT_EQ(job->attributes.value(QStringLiteral("job-state")), QStringLiteral("completed"));
        // Kept under the format it came in: the PDF as the scheduler sent it.
        EXPECT_TRUE(job->document.endsWith(QStringLiteral(".pdf"))) << job->document.toStdString();
        return job;
    }

    QStringList offeredMargins(PrintDialog& dialog) {
        QStringList margins;
        // Relies on the four margin fields having consecutive ids from LeftMarginEdit, in the
        // order left, right, top, bottom. The lists of expected values follow the same order.
        for (int side = 0; side < 4; ++side) {
            margins << dialog.itemText(LeftMarginEdit + side);
        }
        return margins;
    }

    // Shared by the whole suite: set in SetUpTestSuite and read by each SetUp, where `unavailable`
    // leads to a skip and `failure` to a failed test.
    static inline std::unique_ptr<IppPrinter> printer;
    static inline QString unavailable;
    static inline QString failure;

    test::TempFolder work;
    QString previousFolder;
    bool madeDefault = false;
    FixedClock clock{Date{2026, 12, 20}};
    test::RecordingAlerts alerts;
    test::RecordingHelpEngine help;
    // Declared after the clock, alerts, help and folder it is built with, so that it would be
    // destroyed before them even without TearDown's reset.
    std::unique_ptr<Application> app;
};

// The queue's default is set to monochrome first, so the colour case can pass only if the job
// carries its own choice. Both the attribute the printer received and the ink in the document are
// checked.
TEST_F(IppEverywhereTest, TheColourChosenReachesThePrinterWhateverTheQueuesDefault) {
    admin({QStringLiteral("-p"), Queue, QStringLiteral("-o"),
           QStringLiteral("print-color-mode-default=monochrome")});
    const struct {
        const char* name;
        QPrinter::ColorMode mode;
        const char* received;
        bool coloured;
    } cases[] = {
        {"colour", QPrinter::Color, "color", true},
        {"grey", QPrinter::GrayScale, "monochrome", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PrinterSetup setup;
        setup.pageSize = QPageSize(QPageSize::Letter);
        setup.colorMode = c.mode;
        // The encoded setup names the queue as well as the colour mode. UseColour stays on in both
        // cases, so the mode is the only setting that differs between the two jobs.
        app->printOptions.DevMode = EncodeDevMode(Queue, setup);
        app->printOptions.UseColour = true;
        const std::optional<IppPrinter::ReceivedJob> job = print();
        ASSERT_TRUE(job);
        EXPECT_EQ(job->attributes.value(QStringLiteral("print-color-mode")),
                  QString::fromLatin1(c.received));
        EXPECT_EQ(HasColouredInk(job->document), c.coloured) << job->document.toStdString();
    }
    // The queue outlives this test and is shared with the others, so they are not left with a
    // monochrome default.
    admin({QStringLiteral("-p"), Queue, QStringLiteral("-o"),
           QStringLiteral("print-color-mode-default=color")});
}

TEST_F(IppEverywhereTest, TheDialogOffersThePrintersOwnSmallestMargins) {
    // The printer's letter paper, which the queue starts on, and its
    // unprintable borders.
    const std::optional<QString> paper =
        printer->printerAttribute(QStringLiteral("media-col-default"));
    ASSERT_TRUE(paper);
    // In hundredths of a millimetre: 215.9 by 279.4 mm, which is 8.5 by 11 inches.
    ASSERT_TRUE(paper->contains(QStringLiteral("x-dimension=21590 y-dimension=27940")))
        << paper->toStdString();
    QStringList expected;
    for (const char* side : {"left", "right", "top", "bottom"}) {
        const std::optional<int> margin = MarginOf(*paper, side);
        ASSERT_TRUE(margin) << side << " in " << paper->toStdString();
        // There are 2540 hundredths of a millimetre to the inch. A border of 635 is 0.25 inch, and
        // with the added hundredth the field has to read "0.26"; the text is compared, so two
        // decimals matter.
        expected << QString::number(*margin / 2540.0 + 0.01, 'f', 2);
    }
    // Below Qt's 10 points on one side, so that a layout's start cannot pass.
    ASSERT_LT(*MarginOf(*paper, "top") / 2540.0 * 72, 10);

    PrintDialog dialog(*app, app->printers(), "Mira Sample", app->MainWindow());
    ASSERT_TRUE(dialog.ready());
    dialog.show();
    // Left, Right, Top, Bottom: the printer's borders plus a hundredth.
    EXPECT_EQ(offeredMargins(dialog), expected);
    QTest::mouseClick(dialog.button(IdCancel), Qt::LeftButton);
    EXPECT_TRUE(alerts.events().empty());
}

TEST_F(IppEverywhereTest, ABorderlessPaperReachesThePrinterWithoutBorders) {
    // The printer's borderless sizes, as its queue names them.
    QString borderless;
    QSizeF sheet;
    // Stands in for the user in the setup dialog: it picks the first borderless size and accepts.
    // It writes to `borderless` and `sheet` by reference, so both are declared before the system
    // that holds it.
    QtPrinterSystem system([&](PrinterSetupDialog& setup) {
        QComboBox* sizes = setup.paperSizes();
        // The loop ends at the first match, since `borderless` is then no longer empty.
        for (int row = 0; row < sizes->count() && borderless.isEmpty(); ++row) {
            const QPageSize size = sizes->itemData(row).value<QPageSize>();
            if (size.key().endsWith(QStringLiteral(".Borderless")) ||
                size.key().endsWith(QStringLiteral(".Fullbleed"))) {
                borderless = size.key();
                sheet = size.size(QPageSize::Point);
                sizes->setCurrentIndex(row);
            }
        }
        EXPECT_EQ(setup.chosen().pageSize.key(), borderless);
        return int(QDialog::Accepted);
    });
    {
        PrintDialog dialog(*app, system, "Mira Sample", app->MainWindow());
        ASSERT_TRUE(dialog.ready());
        dialog.show();
        QTest::mouseClick(dialog.button(SetupPrinterButton), Qt::LeftButton);
        if (borderless.isEmpty()) {
            GTEST_SKIP() << "the printer offers no borderless paper";
        }
        // No unprintable border: the defaults are a hundredth of an inch.
        EXPECT_EQ(offeredMargins(dialog), QStringList({"0.01", "0.01", "0.01", "0.01"}));
        // print() sets only the content and the chart format, so the paper has to come from what
        // was chosen and confirmed here.
        QTest::mouseClick(dialog.button(IdOk), Qt::LeftButton);
        ASSERT_EQ(dialog.result(), IdOk);
        EXPECT_TRUE(alerts.events().empty());
    }
    // The same system as in the dialog, rather than the application's own.
    const std::optional<IppPrinter::ReceivedJob> job = print(&system);
    ASSERT_TRUE(job);
    const QString media = job->attributes.value(QStringLiteral("media-col"));
    SCOPED_TRACE(borderless.toStdString() + " reached the printer as " + media.toStdString());
    for (const char* side : {"left", "right", "top", "bottom"}) {
        // A side the printer did not mention gives an empty optional, which is not equal to 0 and
        // fails as well.
        EXPECT_EQ(MarginOf(media, side), 0) << side;
    }
    // Points are turned into the printer's unit: a sheet of 612 by 792 points becomes 21590 by
    // 27940. Rounding gives whole numbers, as the attribute's text has them.
    const QString size = QStringLiteral("x-dimension=%1 y-dimension=%2")
                             .arg(qRound(sheet.width() / 72 * 2540))
                             .arg(qRound(sheet.height() / 72 * 2540));
    EXPECT_TRUE(media.contains(size)) << size.toStdString();
    // The attributes show only what was asked for, so the page of the received document is
    // measured too, with a point of leeway for rounding.
    const std::optional<QSizeF> kept = PageSizeOf(job->document);
    ASSERT_TRUE(kept);
    EXPECT_NEAR(kept->width(), sheet.width(), 1);
    EXPECT_NEAR(kept->height(), sheet.height(), 1);
}

} // namespace
} // namespace wavelon
