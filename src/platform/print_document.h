// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/canvas.h"
#include "model/printer_measures.h"

#include <QImage>
#include <QPainter>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QWidget;

namespace wavelon {

class Alerts;
class PrinterContext;
class QtCanvas;
class SpoolCanvas;

// Results of the printer's escapes; success is positive.
inline constexpr int16_t SP_ERROR = -1;
inline constexpr int16_t SP_APPABORT = -2; // the user cancelled
inline constexpr int16_t SP_OUTOFDISK = -4;
inline constexpr int16_t SP_OUTOFMEMORY = -5;
// Set in a failure nobody has told the user about yet.
inline constexpr int16_t SP_NOTREPORTED = 0x4000;

// The code of a failure once the user has been told about it.
constexpr int16_t ReportedFailure(int16_t code) {
    return static_cast<int16_t>(code & ~SP_NOTREPORTED);
}

// Asked while a document is spooled: false cancels it.
using AbortProc = std::function<bool()>;
// Told when the document starts going to the printer: from then on it can
// no longer be cancelled.
using HandOverNotice = std::function<void()>;

// One document on a printer: the canvas its pages are drawn on, and the
// spooler's escapes that start it, end its pages and end or cancel it.
// Makes `canvas` answer the device questions as the printer of `measures`
// does, so that a job measured on it lays out as on the printer.
void AnswerAsPrinter(QtCanvas& canvas, const PrinterMeasures& measures);

class PrintDocument {
public:
    virtual ~PrintDocument() = default;

    virtual Canvas& canvas() = 0;
    virtual int16_t SetAbortProc(AbortProc proc) = 0;
    virtual void setHandOverNotice(HandOverNotice) {}
    virtual int16_t StartDoc(const QString& name) = 0;
    // Ends the page drawn; drawing after it goes on a new page.
    virtual int16_t NewFrame() = 0;
    // Hands the whole document to the printer.
    virtual int16_t EndDoc() = 0;
    // Cancels the document: none of it is printed.
    virtual int16_t AbortDoc() = 0;
};

// A document for a printer context. Pages are kept until EndDoc and then
// printed together, so that a cancelled or failed job leaves nothing on the
// printer; the abort procedure is asked between the pages written out, so
// the document can be cancelled until it is handed to the printing system,
// which happens off the window's thread while events are dispatched; questions about fonts are
// answered at the printer's resolution. A printer that refuses the document is reported here, once,
// in a box owned by `owner`, and the failure comes back marked as reported.
class SpooledPrinterDocument final : public PrintDocument {
public:
    SpooledPrinterDocument(PrinterContext& context, Alerts& alerts, QWidget* owner,
                           QString printerDescription);
    ~SpooledPrinterDocument() override;

    Canvas& canvas() override;
    int16_t SetAbortProc(AbortProc proc) override;
    void setHandOverNotice(HandOverNotice notice) override;
    int16_t StartDoc(const QString& name) override;
    int16_t NewFrame() override;
    int16_t EndDoc() override;
    int16_t AbortDoc() override;

private:
    int16_t fail(const QString& text);

    PrinterContext& context_;
    Alerts& alerts_;
    QWidget* owner_ = nullptr;
    QString printerDescription_;
    QImage measureImage_;
    QPainter measurePainter_;
    std::unique_ptr<QtCanvas> measureCanvas_;
    std::unique_ptr<SpoolCanvas> spool_;
    AbortProc abortProc_;
    HandOverNotice handOverNotice_;
};

} // namespace wavelon
