// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/dev_mode.h"
#include "platform/printer_system.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QMarginsF>
#include <QPageLayout>
#include <functional>

class QPrinterInfo;

namespace wavelon {

class PrinterSetupDialog;

// Runs the printer's set-up dialog: QDialog::Accepted or Rejected. The
// program shows it modally; tests choose in it instead.
using SetupDialogRunner = std::function<int(PrinterSetupDialog&)>;

// The printers of the system's spooler (CUPS on Linux) through Qt Print
// Support. Contexts print at 300 dots per inch, whatever the printer could
// do, so that page measures stay small numbers. Where the program is built
// with CUPS, a job is painted into a PDF file and handed to the scheduler
// here, so that a job it refuses is reported.
class QtPrinterSystem final : public PrinterSystem {
public:
    static constexpr int Resolution = 300;

    explicit QtPrinterSystem(SetupDialogRunner runSetup = {});

    std::optional<PrinterIdentity> defaultPrinter() const override;
    bool answers() const override;
    std::unique_ptr<PrinterContext> openContext(const PrinterIdentity& printer,
                                                const QByteArray& devMode,
                                                bool forPrinting) override;
    std::optional<QByteArray> runSetupDialog(QWidget* owner, const PrinterIdentity& printer,
                                             const QByteArray& input) override;

private:
    // Asks the scheduler, waiting a few seconds at most with the window's
    // events dispatched, before any call that would wait on it far longer.
    bool schedulerAnswers() const;

    static constexpr qint64 RecentCheckMs = 2000;

    SetupDialogRunner runSetup_;
    mutable bool lastAnswer_ = false;
    mutable QByteArray checkedServer_;
    mutable QElapsedTimer lastCheck_;
};

// What a printer context reports: the paper, the printable rectangle on it
// and the resolution, in device pixels.
PrinterMeasures MeasuresOf(const QPrinter& printer, bool colour);

// The set-up of `devMode` when it was made for `printer`, else the
// printer's own: its default paper, colour and sides, portrait.
PrinterSetup SetupFor(const QPrinterInfo& printer, const QByteArray& devMode);

// The unprintable borders of a sheet turned from portrait to `orientation`:
// a landscape sheet's left edge is the portrait sheet's bottom, its top the
// portrait's left.
QMarginsF TurnedMargins(const QMarginsF& portrait, QPageLayout::Orientation orientation);

} // namespace wavelon
