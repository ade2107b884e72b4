// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fake_printer_system.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPrinter>

namespace wavelon::test {

// Imitates a printing system with at most one printer, whose fixed data MeasuresFor() combines
// with a set-up into page measures. Set-ups travel as encoded blocks: runSetupDialog() decodes
// one, lets the test change it and encodes it again, and openContext() decodes one to prepare a
// PDF device. Both record the call before they can refuse it, so failed attempts can be checked
// too.
FakePrinter FakePrinter::OfficeLaser() {
    FakePrinter printer;
    printer.identity = {QStringLiteral("Office Laser"), QStringLiteral("LaserWriter 4"),
                        QStringLiteral("Room 101")};
    printer.resolution = 300;
    printer.borders = {75, 75, 60, 90};
    printer.colour = true;
    return printer;
}

FakePrinter FakePrinter::DraftMatrix() {
    FakePrinter printer;
    printer.identity = {QStringLiteral("Draft Matrix"), QStringLiteral("Matrix 9-pin"),
                        QStringLiteral("LPT1:")};
    printer.resolution = 150;
    printer.borders = {30, 30, 15, 45};
    printer.colour = false;
    return printer;
}

PrinterMeasures FakePrinterSystem::MeasuresFor(const FakePrinter& printer,
                                               const PrinterSetup& setup) {
    QSize paper = setup.pageSize.sizePixels(printer.resolution);
    std::array<int32_t, 4> borders = printer.borders;
    // Paper and borders must turn together. Office Laser on letter becomes 3300 × 2550 with
    // borders 60, 90, 75, 75, which leaves 3150 × 2400 printable.
    if (setup.orientation == QPageLayout::Landscape) {
        paper.transpose();
        // The sheet turns a quarter: its top border comes to the left.
        borders = {printer.borders[2], printer.borders[3], printer.borders[1], printer.borders[0]};
    }
    PrinterMeasures measures;
    // Colour needs both a colour printer and a set-up that asks for it.
    measures.ColourPrinter = printer.colour && setup.colorMode == QPrinter::Color;
    measures.LogPixelsX = printer.resolution;
    measures.LogPixelsY = printer.resolution;
    measures.PageWidth = paper.width();
    measures.PageHeight = paper.height();
    // Taken from the nominal size rather than from pixels, so the resolution adds no rounding:
    // letter gives 215900 × 279400 microns.
    QSizeF exact = setup.pageSize.size(QPageSize::Millimeter) * 1000;
    if (setup.orientation == QPageLayout::Landscape) {
        exact.transpose();
    }
    measures.paperWidthMicrons = qRound(exact.width());
    measures.paperHeightMicrons = qRound(exact.height());
    measures.PrintOffsetX = borders[0];
    measures.PrintOffsetY = borders[2];
    measures.HorzRes = paper.width() - borders[0] - borders[1];
    measures.VertRes = paper.height() - borders[2] - borders[3];
    return measures;
}

QString FakePrinterSystem::outputFile() const {
    // The count of recorded calls numbers the file, so the first is page-0.pdf and a refused
    // opening uses up a number as well.
    return output_.filePath(QStringLiteral("page-%1.pdf").arg(opened_.size()));
}

std::optional<PrinterIdentity> FakePrinterSystem::defaultPrinter() const {
    if (!defaultPrinter_ || !answering) {
        return std::nullopt;
    }
    return defaultPrinter_->identity;
}

std::unique_ptr<PrinterContext> FakePrinterSystem::openContext(const PrinterIdentity& printer,
                                                               const QByteArray& devMode,
                                                               bool forPrinting) {
    // Read before the call is recorded, since recording raises the count. This keeps the name
    // equal to what outputFile() told the test beforehand.
    const QString file = outputFile();
    opened_.push_back({printer.deviceName, devMode, forPrinting});
    if (!defaultPrinter_ || defaultPrinter_->identity.deviceName != printer.deviceName ||
        !defaultPrinter_->canOpen) {
        return nullptr;
    }
    // A block that cannot be decoded counts as the default set-up, not as a failure.
    const PrinterSetup setup = DecodeDevMode(devMode, printer.deviceName).value_or(PrinterSetup{});
    const PrinterMeasures measures = MeasuresFor(*defaultPrinter_, setup);

    auto device = std::make_unique<QPrinter>(QPrinter::HighResolution);
    device->setOutputFormat(QPrinter::PdfFormat);
    device->setOutputFileName(file);
    device->setResolution(defaultPrinter_->resolution);
    ApplySetup(setup, *device);
    // The borders as page margins, so that painting starts at the printable corner.
    const double pointsPerPixel = 72.0 / defaultPrinter_->resolution;
    // The right and bottom margins are what remains of the page after offset and printable size:
    // 2550 - 75 - 2400 = 75 pixels on the right for Office Laser in portrait.
    device->setPageMargins(
        QMarginsF(measures.PrintOffsetX * pointsPerPixel, measures.PrintOffsetY * pointsPerPixel,
                  (measures.PageWidth - measures.PrintOffsetX - measures.HorzRes) * pointsPerPixel,
                  (measures.PageHeight - measures.PrintOffsetY - measures.VertRes) *
                      pointsPerPixel),
        QPageLayout::Point);
    return std::make_unique<PrinterContext>(std::move(device), measures);
}

std::optional<QByteArray> FakePrinterSystem::runSetupDialog(QWidget* owner,
                                                            const PrinterIdentity& printer,
                                                            const QByteArray& input) {
    setups_.push_back({printer.deviceName, input, owner});
    if (!defaultPrinter_ || defaultPrinter_->identity.deviceName != printer.deviceName ||
        !defaultPrinter_->setupReachable) {
        // Nothing means the dialog could not be reached; a dialog that was reached always yields a
        // block, even with no choice made.
        return std::nullopt;
    }
    PrinterSetup setup = DecodeDevMode(input, printer.deviceName).value_or(PrinterSetup{});
    if (setupChoice) {
        setupChoice(setup);
    }
    return EncodeDevMode(printer.deviceName, setup);
}

} // namespace wavelon::test
