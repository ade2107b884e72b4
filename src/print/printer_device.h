// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/printer_measures.h"
#include "platform/printer_system.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

class QWidget;

namespace wavelon {

class Alerts;

inline constexpr int PrinterTextRoom = 80; // characters kept of each name

// The default printer's names and measures in device pixels. Measures are
// 32-bit: at today's resolutions sizes and sums of margins outgrow 16 bits.
struct PrinterInfo : PrinterMeasures {
    QString DeviceName;
    QString DriverName;
    QString PortName;
    QString Description;                       // DeviceName + " printer on " + PortName
    std::unique_ptr<PrinterContext> PrinterDC; // the context last opened
};

// The program prints on the default printer: finds it, opens contexts on it,
// measures it and runs its set-up dialog. Messages go through `alerts`,
// owned by the window each call names.
class PrinterDevice {
public:
    PrinterDevice(PrinterSystem& system, Alerts& alerts);

    PrinterInfo info;

    // Fills the four names. False when there is no default printer.
    bool ReadDefaultPrinter();

    // Opens info.PrinterDC on the default printer (for printing, or only to
    // measure) with the set-up in `devMode` when it was made for this
    // printer, and fills every measure. On failure the user has been told.
    bool OpenPrinter(bool forPrinting, QWidget* owner, const QByteArray& devMode);

    // Closes info.PrinterDC; the measures stay.
    void closePrinter();

    // Runs the printer's set-up dialog from `devModeCopy` (when made for this
    // printer) or `saved`, keeps its result in `devModeCopy` and measures
    // the printer again with it. False, after telling the user, when the
    // printer's set-up cannot be reached; then nothing else is done.
    bool RunDriverSetup(QWidget* owner, QByteArray& devModeCopy, const QByteArray& saved);

private:
    PrinterSystem& system_;
    Alerts& alerts_;
    PrinterIdentity identity_; // the names in full, as the printing system knows them
};

} // namespace wavelon
