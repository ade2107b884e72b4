/*
 * Finds, measures and sets up the system's printers through Qt Print Support. Opening a context
 * and running the set-up dialog both look the printer up again by name and build a fresh QPrinter
 * from a set-up block, or from the queue's defaults when the block does not decode for that
 * printer. No state is kept between calls: a choice made in the dialog survives only in the block
 * returned, which the caller must pass to the next openContext. A printer that cannot be found
 * gives an empty result, and telling the user is left to the caller.
 */
#include "print/qt_printer_system.h"

#include "print/dev_mode.h"

#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace wavelon {

namespace {

bool SupportsColour(const QPrinterInfo& info) {
    return info.supportedColorModes().contains(QPrinter::Color);
}

// A printer set up as `devMode` says, or as the printer itself starts.
std::unique_ptr<QPrinter> PrinterFor(const QPrinterInfo& info, const QByteArray& devMode) {
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    // Replaces the resolution that HighResolution picked, so that pixel measures of different
    // printers share one scale.
    printer->setResolution(QtPrinterSystem::Resolution);
    if (const std::optional<PrinterSetup> setup = DecodeDevMode(devMode, info.printerName())) {
        ApplySetup(*setup, *printer);
    } else {
        // A new QPrinter starts on A4 whatever the queue is loaded with.
        if (const QPageSize paper = info.defaultPageSize(); paper.isValid()) {
            // A queue that reports no valid default size keeps the paper QPrinter started with.
            printer->setPageSize(paper);
        }
        printer->setColorMode(SupportsColour(info) ? QPrinter::Color : QPrinter::GrayScale);
    }
    return printer;
}

} // namespace

// `colour` is passed in because the QPrinter alone gives only the chosen mode, not whether the
// printer can do it.
DeviceMeasures MeasuresOf(const QPrinter& printer, bool colour) {
    // toAlignedRect rounds outwards to whole pixels: edges at 10.4 and 20.2 become 10 and 21, a
    // width of 11.
    const QRect paper = printer.paperRect(QPrinter::DevicePixel).toAlignedRect();
    const QRect printable = printer.pageRect(QPrinter::DevicePixel).toAlignedRect();
    DeviceMeasures measures;
    measures.colour = colour;
    measures.horzRes = printable.width();
    measures.vertRes = printable.height();
    measures.logPixelsX = printer.logicalDpiX();
    measures.logPixelsY = printer.logicalDpiY();
    measures.pageWidth = paper.width();
    measures.pageHeight = paper.height();
    // Offsets are taken from the paper's own corner, so a printable area starting at 50 on paper
    // starting at 0 gives 50.
    measures.printOffsetX = printable.left() - paper.left();
    measures.printOffsetY = printable.top() - paper.top();
    return measures;
}

std::optional<PrinterIdentity> QtPrinterSystem::defaultPrinter() const {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull() || info.printerName().isEmpty()) {
        return std::nullopt;
    }
    PrinterIdentity printer;
    printer.deviceName = info.printerName();
    printer.driverName = info.makeAndModel();
    // Queues without a location print through the local spooler.
    printer.portName =
        info.location().isEmpty() ? QStringLiteral("local spooler") : info.location();
    return printer;
}

// The same context serves measuring and printing, so the last argument is ignored.
std::unique_ptr<PrinterContext> QtPrinterSystem::openContext(const PrinterIdentity& printer,
                                                             const QByteArray& devMode,
                                                             bool /*forPrinting*/) {
    const QPrinterInfo info = QPrinterInfo::printerInfo(printer.deviceName);
    // The printer may have been removed since its identity was read.
    if (info.isNull()) {
        return nullptr;
    }
    std::unique_ptr<QPrinter> device = PrinterFor(info, devMode);
    if (!device->isValid()) {
        return nullptr;
    }
    // A colour printer set to greyscale counts as one without colour.
    const bool colour = SupportsColour(info) && device->colorMode() == QPrinter::Color;
    // Measured before the move below, which leaves `device` null.
    const DeviceMeasures measures = MeasuresOf(*device, colour);
    return std::make_unique<PrinterContext>(std::move(device), measures);
}

std::optional<QByteArray> QtPrinterSystem::runSetupDialog(QWidget* owner,
                                                          const PrinterIdentity& printer,
                                                          const QByteArray& input) {
    const QPrinterInfo info = QPrinterInfo::printerInfo(printer.deviceName);
    if (info.isNull()) {
        return std::nullopt;
    }
    std::unique_ptr<QPrinter> device = PrinterFor(info, input);
    // Taken before the dialog runs, because the dialog works directly on `device`.
    const PrinterSetup before = SetupOf(*device);
    QPageSetupDialog dialog(device.get(), owner);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // Cancel also returns a block, holding the set-up as it was before; only a printer that is not
    // found gives nullopt, which RunDriverSetup reports as a failure.
    return EncodeDevMode(info.printerName(), accepted ? SetupOf(*device) : before);
}

} // namespace wavelon
