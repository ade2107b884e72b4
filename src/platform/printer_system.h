// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/printer_measures.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QPrinter;
class QWidget;

namespace wavelon {

// Names of a printer as the printing system knows it.
struct PrinterIdentity {
    QString deviceName; // the queue's name
    QString driverName; // its make and model
    QString portName;   // where it prints to
    friend bool operator==(const PrinterIdentity&, const PrinterIdentity&) = default;
};

// What became of a document handed to the printing system: taken when
// `refusal` is empty and the printing system answered.
struct HandOverOutcome {
    QString refusal;         // the printing system's reason for refusing it
    bool unanswered = false; // it was reached but did not answer in time
};

// Hands a document painted on a context's printer to the printing system.
using JobHandOver = std::function<HandOverOutcome()>;

// An open printer context: the printer that pages are painted on, and what
// it measured when it was opened. A context opened only for measuring is
// never painted on. Destroying it closes it.
class PrinterContext {
public:
    PrinterContext(std::unique_ptr<QPrinter> printer, const PrinterMeasures& measures,
                   JobHandOver handOver = {});
    ~PrinterContext();
    PrinterContext(const PrinterContext&) = delete;
    PrinterContext& operator=(const PrinterContext&) = delete;

    QPrinter& printer() const { return *printer_; }
    const PrinterMeasures& measures() const { return measures_; }
    // Called once the document has been painted and the painter ended. A
    // printer that prints as it is painted on hands over nothing.
    HandOverOutcome handOver() const { return handOver_ ? handOver_() : HandOverOutcome(); }

private:
    std::unique_ptr<QPrinter> printer_;
    PrinterMeasures measures_;
    JobHandOver handOver_;
};

// The printing system the program prints through. The program uses the real
// one over Qt Print Support; tests supply printers of fixed measures.
class PrinterSystem {
public:
    virtual ~PrinterSystem() = default;

    // The default printer, or nothing when none is set.
    virtual std::optional<PrinterIdentity> defaultPrinter() const = 0;

    // The printing system can be asked at all: false when its scheduler is
    // not running or not answering, so that it has no default printer to give,
    // no printer to open and no set-up to show. Asked right after one of those
    // failed, it may give what that call found out.
    virtual bool answers() const { return true; }

    // Opens a context on `printer` with the set-up of `devMode` (empty: the
    // printer's own defaults). Only blocks made for this printer are passed.
    // nullptr when the printer cannot be opened.
    virtual std::unique_ptr<PrinterContext>
    openContext(const PrinterIdentity& printer, const QByteArray& devMode, bool forPrinting) = 0;

    // Runs the printer's own set-up dialog, starting from `input` (empty:
    // the printer's defaults), and returns the set-up it ends with, which is
    // `input` again (or the defaults) when the user cancels it. Nothing when
    // the printer's set-up cannot be reached at all.
    virtual std::optional<QByteArray> runSetupDialog(QWidget* owner, const PrinterIdentity& printer,
                                                     const QByteArray& input) = 0;
};

} // namespace wavelon
