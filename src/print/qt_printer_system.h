#pragma once

#include "print/printer_system.h"

namespace wavelon {

// The printers of the system's spooler (CUPS on Linux) through Qt Print
// Support. Contexts print at 300 dots per inch, whatever the printer could
// do, so that page measures stay small numbers.
class QtPrinterSystem final : public PrinterSystem {
public:
    static constexpr int Resolution = 300;

    std::optional<PrinterIdentity> defaultPrinter() const override;
    std::unique_ptr<PrinterContext> openContext(const PrinterIdentity& printer,
                                                const QByteArray& devMode,
                                                bool forPrinting) override;
    std::optional<QByteArray> runSetupDialog(QWidget* owner, const PrinterIdentity& printer,
                                             const QByteArray& input) override;
};

// What a printer context reports: the paper, the printable rectangle on it
// and the resolution, in device pixels.
DeviceMeasures MeasuresOf(const QPrinter& printer, bool colour);

} // namespace wavelon
