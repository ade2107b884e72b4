// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_printer_system.h"

#include "platform/cups_client.h"
#include "platform/dev_mode.h"
#include "platform/printer_setup_dialog.h"
#include "platform/scheduler_connection.h"
#include "platform/while_events_flow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <atomic>
#include <memory>

namespace wavelon {

namespace {

bool SupportsColour(const QPrinterInfo& info) {
    return info.supportedColorModes().contains(QPrinter::Color);
}

// The printer's own size of the name `key` (else of the name of `size`),
// which is what its queue knows.
QPageSize PrintersOwn(const QPrinterInfo& info, const QPageSize& size, const QString& key) {
    const QList<QPageSize> sizes = info.supportedPageSizes();
    for (const QString& wanted : {key, size.key()}) {
        for (const QPageSize& own : sizes) {
            if (!wanted.isEmpty() && own.key() == wanted) {
                return own;
            }
        }
    }
    // A printer may list one size twice, with and without borders: the first.
    for (const QPageSize& own : sizes) {
        if (own.isEquivalentTo(size)) {
            return own;
        }
    }
    return size;
}

// The printer's unprintable borders on `paper` held upright, in points: its
// minimum margins, not the layout's margins, which Qt starts at 10 points.
QMarginsF PortraitBorders(const QPrinterInfo& info, const QPageSize& paper) {
    QPrinter probe(info, QPrinter::HighResolution);
    probe.setPageOrientation(QPageLayout::Portrait);
    probe.setPageSize(paper);
    QPageLayout layout = probe.pageLayout();
    layout.setUnits(QPageLayout::Point);
    return layout.minimumMargins();
}

#ifdef WAVELON_HAVE_CUPS

// CUPS's names for what the set-up chose beyond the paper.
const char* SidesOf(QPrinter::DuplexMode duplex) {
    switch (duplex) {
    case QPrinter::DuplexLongSide:
        return "two-sided-long-edge";
    case QPrinter::DuplexShortSide:
        return "two-sided-short-edge";
    default:
        return "one-sided";
    }
}

const char* ColourModeOf(bool colour) {
    return colour ? "color" : "monochrome";
}

// Gives the PDF file to the queue of `server`, on a connection of our own
// whose waits are bounded. Taken when the scheduler took the job (a paused
// queue holds it), else the scheduler's reason or that it did not answer.
HandOverOutcome SubmitToCups(const CupsClient& cups, const QByteArray& server, const QString& queue,
                             const QString& file, const QString& title, const PrinterSetup& setup,
                             bool colour) {
    const SchedulerConnection connection(cups, server);
    if (connection.http() == nullptr) {
        const QString reason = QString::fromUtf8(cups.lastErrorString());
        return {reason.isEmpty() ? QCoreApplication::translate("Printing", "no answer") : reason};
    }
    cups_option_t* options = nullptr;
    int count = 0;
    count = cups.addOption("media", setup.pageSize.key().toUtf8().constData(), count, &options);
    count = cups.addOption("sides", SidesOf(setup.duplex), count, &options);
    // Always named: left out, the queue's default applies, which may be monochrome.
    count = cups.addOption("print-color-mode", ColourModeOf(colour), count, &options);
    const int job = cups.printFile2(connection.http(), queue.toUtf8().constData(),
                                    QFile::encodeName(file).constData(), title.toUtf8().constData(),
                                    count, options);
    cups.freeOptions(count, options);
    if (job > 0) {
        return {};
    }
    const QString reason = QString::fromUtf8(cups.lastErrorString());
    // A refusal is an answer; silence is told apart by asking once more.
    if (!connection.answers()) {
        return {reason, true};
    }
    return {reason.isEmpty() ? QCoreApplication::translate("Printing", "no answer") : reason};
}

// Gives the file to the queue off the window's thread, through the
// scheduler the calling thread would ask (the library keeps it per thread).
HandOverOutcome SubmitWhileEventsFlow(const QString& queue, const QString& file,
                                      const QString& title, const PrinterSetup& setup,
                                      bool colour) {
    QString problem;
    const CupsClient* cups = LoadedCups(&problem);
    if (cups == nullptr) {
        return {problem};
    }
    const QByteArray server = cups->server();
    HandOverOutcome outcome;
    // Every wait on the connection is bounded, so this ends by itself.
    RunWhileEventsFlow(
        [&] { outcome = SubmitToCups(*cups, server, queue, file, title, setup, colour); });
    return outcome;
}

// A printer that paints the job into a PDF file of its own, laid out on the
// chosen paper with the printer's borders turned with the sheet, and the
// hand-over that gives that file to the printer's queue.
std::unique_ptr<PrinterContext> SpooledContext(const QPrinterInfo& info, const PrinterSetup& setup,
                                               bool colour) {
    auto folder =
        std::make_shared<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/wavelon-job-XXXXXX"));
    if (!folder->isValid()) {
        return nullptr;
    }
    const QString file = folder->filePath(QStringLiteral("job.pdf"));
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(file);
    printer->setResolution(QtPrinterSystem::Resolution);
    printer->setColorMode(colour ? QPrinter::Color : QPrinter::GrayScale);
    const QMarginsF borders =
        TurnedMargins(PortraitBorders(info, setup.pageSize), setup.orientation);
    printer->setPageLayout(
        QPageLayout(setup.pageSize, setup.orientation, borders, QPageLayout::Point));
    const PrinterMeasures measures = MeasuresOf(*printer, colour);
    QPrinter* painted = printer.get();
    // The queue's own name, without an instance after a slash.
    const QString queue = info.printerName().section(QLatin1Char('/'), 0, 0);
    JobHandOver handOver = [folder, file, queue, setup, colour, painted] {
        return SubmitWhileEventsFlow(queue, file, painted->docName(), setup, colour);
    };
    return std::make_unique<PrinterContext>(std::move(printer), measures, std::move(handOver));
}

#else

// A printer painted on as the system's own: Qt hands the job over itself.
std::unique_ptr<QPrinter> NativePrinter(const QPrinterInfo& info, const PrinterSetup& setup) {
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    printer->setResolution(QtPrinterSystem::Resolution);
    ApplySetup(setup, *printer);
    return printer;
}

#endif

// The scheduler the library would ask from this thread: a socket path or a
// host, as set by CUPS_SERVER, cupsSetServer or the client settings.
QByteArray CurrentServer() {
#ifdef WAVELON_HAVE_CUPS
    if (const CupsClient* cups = LoadedCups(nullptr)) {
        return cups->server();
    }
#endif
    return {};
}

} // namespace

PrinterMeasures MeasuresOf(const QPrinter& printer, bool colour) {
    const QRect paper = printer.paperRect(QPrinter::DevicePixel).toAlignedRect();
    const QRect printable = printer.pageRect(QPrinter::DevicePixel).toAlignedRect();
    PrinterMeasures measures;
    measures.ColourPrinter = colour;
    measures.HorzRes = printable.width();
    measures.VertRes = printable.height();
    measures.LogPixelsX = printer.logicalDpiX();
    measures.LogPixelsY = printer.logicalDpiY();
    measures.PageWidth = paper.width();
    measures.PageHeight = paper.height();
    const QSizeF exact = printer.pageLayout().fullRect(QPageLayout::Millimeter).size();
    measures.paperWidthMicrons = qRound(exact.width() * 1000);
    measures.paperHeightMicrons = qRound(exact.height() * 1000);
    measures.PrintOffsetX = printable.left() - paper.left();
    measures.PrintOffsetY = printable.top() - paper.top();
    return measures;
}

PrinterSetup SetupFor(const QPrinterInfo& printer, const QByteArray& devMode) {
    if (std::optional<PrinterSetup> setup = DecodeDevMode(devMode, printer.printerName())) {
        setup->pageSize = PrintersOwn(printer, setup->pageSize, setup->paperKey);
        setup->paperKey = setup->pageSize.key();
        return *setup;
    }
    PrinterSetup setup;
    // A new QPrinter starts on A4 whatever the queue is loaded with.
    if (const QPageSize paper = printer.defaultPageSize(); paper.isValid()) {
        setup.pageSize = paper;
    }
    setup.colorMode = SupportsColour(printer) ? printer.defaultColorMode() : QPrinter::GrayScale;
    setup.duplex = printer.defaultDuplexMode();
    return setup;
}

QMarginsF TurnedMargins(const QMarginsF& portrait, QPageLayout::Orientation orientation) {
    if (orientation == QPageLayout::Portrait) {
        return portrait;
    }
    return {portrait.bottom(), portrait.left(), portrait.top(), portrait.right()};
}

QtPrinterSystem::QtPrinterSystem(SetupDialogRunner runSetup) : runSetup_(std::move(runSetup)) {
    if (!runSetup_) {
        runSetup_ = [](PrinterSetupDialog& dialog) { return dialog.exec(); };
    }
}

std::optional<PrinterIdentity> QtPrinterSystem::defaultPrinter() const {
    if (!schedulerAnswers()) {
        return std::nullopt;
    }
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull() || info.printerName().isEmpty()) {
        return std::nullopt;
    }
    PrinterIdentity printer;
    printer.deviceName = info.printerName();
    printer.driverName = info.makeAndModel();
    // Queues without a location print through the local spooler.
    printer.portName = info.location().isEmpty()
                           ? QCoreApplication::translate("Printing", "local spooler")
                           : info.location();
    return printer;
}

bool QtPrinterSystem::answers() const {
    // Just asked: what that found, rather than another wait.
    if (lastCheck_.isValid() && !lastCheck_.hasExpired(RecentCheckMs) &&
        checkedServer_ == CurrentServer()) {
        return lastAnswer_;
    }
    return schedulerAnswers();
}

bool QtPrinterSystem::schedulerAnswers() const {
#ifdef WAVELON_HAVE_CUPS
    const CupsClient* cups = LoadedCups(nullptr);
    if (cups == nullptr) {
        return false;
    }
    // Asked off the window's thread; a check that overruns is abandoned.
    auto answered = std::make_shared<std::atomic<bool>>(false);
    const QByteArray server = CurrentServer();
    const bool ended = RunWhileEventsFlow(
        [cups, server, answered] { *answered = SchedulerAnswers(*cups, server); },
        SchedulerPatience * 2);
    lastAnswer_ = ended && *answered;
    checkedServer_ = server;
    lastCheck_.start();
    return lastAnswer_;
#else
    return true;
#endif
}

std::unique_ptr<PrinterContext> QtPrinterSystem::openContext(const PrinterIdentity& printer,
                                                             const QByteArray& devMode,
                                                             bool /*forPrinting*/) {
    if (!schedulerAnswers()) {
        return nullptr;
    }
    const QPrinterInfo info = QPrinterInfo::printerInfo(printer.deviceName);
    if (info.isNull()) {
        return nullptr;
    }
    const PrinterSetup setup = SetupFor(info, devMode);
    const bool colour = SupportsColour(info) && setup.colorMode == QPrinter::Color;
#ifdef WAVELON_HAVE_CUPS
    return SpooledContext(info, setup, colour);
#else
    std::unique_ptr<QPrinter> device = NativePrinter(info, setup);
    if (!device->isValid()) {
        return nullptr;
    }
    const PrinterMeasures measures = MeasuresOf(*device, colour);
    return std::make_unique<PrinterContext>(std::move(device), measures);
#endif
}

std::optional<QByteArray> QtPrinterSystem::runSetupDialog(QWidget* owner,
                                                          const PrinterIdentity& printer,
                                                          const QByteArray& input) {
    if (!schedulerAnswers()) {
        return std::nullopt;
    }
    const QPrinterInfo info = QPrinterInfo::printerInfo(printer.deviceName);
    if (info.isNull()) {
        return std::nullopt;
    }
    const PrinterSetup before = SetupFor(info, input);
    PrinterSetupDialog dialog(info, before, owner);
    const bool accepted = runSetup_(dialog) == QDialog::Accepted;
    return EncodeDevMode(info.printerName(), accepted ? dialog.chosen() : before);
}

} // namespace wavelon
