// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/print_document.h"

#include "model/messages.h"
#include "platform/alerts.h"
#include "platform/printer_system.h"
#include "platform/qt_canvas.h"
#include "platform/spool_canvas.h"

#include <QCoreApplication>
#include <QPrinter>
#include <QtMath>

namespace wavelon {

// Runs a print job in two stages. Drawing goes through a spool over a one-pixel image that answers
// with the printer's measures; EndDoc then replays the spooled pages onto the context's QPrinter
// and has the context hand the result over. The abort procedure is asked along the way, and until
// the handover a cancel leaves nothing printed. A job runs from StartDoc through NewFrame for each
// page to EndDoc or AbortDoc.
void AnswerAsPrinter(QtCanvas& canvas, const PrinterMeasures& measures) {
    canvas.overrideDeviceCap(gdi::HORZRES, measures.HorzRes);
    canvas.overrideDeviceCap(gdi::VERTRES, measures.VertRes);
    canvas.overrideDeviceCap(gdi::LOGPIXELSX, measures.LogPixelsX);
    canvas.overrideDeviceCap(gdi::LOGPIXELSY, measures.LogPixelsY);
    canvas.overrideDeviceCap(gdi::PLANES, measures.ColourPrinter ? 4 : 1);
}

SpooledPrinterDocument::SpooledPrinterDocument(PrinterContext& context, Alerts& alerts,
                                               QWidget* owner, QString printerDescription)
    : context_(context), alerts_(alerts), owner_(owner),
      printerDescription_(std::move(printerDescription)),
      measureImage_(MeasuringImage(context.measures().LogPixelsX, context.measures().LogPixelsY)) {
    measurePainter_.begin(&measureImage_);
    measureCanvas_ = std::make_unique<QtCanvas>(measurePainter_);
    AnswerAsPrinter(*measureCanvas_, context.measures());
    spool_ = std::make_unique<SpoolCanvas>(*measureCanvas_);
}

// Taken down in the reverse of the order they were built: the spool refers to the measuring
// canvas, the canvas to the painter, and the painter must end while its image still exists.
SpooledPrinterDocument::~SpooledPrinterDocument() {
    spool_.reset();
    measureCanvas_.reset();
    measurePainter_.end();
}

Canvas& SpooledPrinterDocument::canvas() {
    return *spool_;
}

int16_t SpooledPrinterDocument::SetAbortProc(AbortProc proc) {
    abortProc_ = std::move(proc);
    return 1;
}

void SpooledPrinterDocument::setHandOverNotice(HandOverNotice notice) {
    handOverNotice_ = std::move(notice);
}

int16_t SpooledPrinterDocument::StartDoc(const QString& name) {
    context_.printer().setDocName(name);
    spool_->discard();
    return 1;
}

int16_t SpooledPrinterDocument::NewFrame() {
    // The page is closed before the abort procedure is asked, so a cancelled job keeps its pages
    // until a discard in AbortDoc, EndDoc or the next StartDoc.
    spool_->endPage();
    if (abortProc_ && !abortProc_()) {
        return SP_APPABORT;
    }
    return 1;
}

int16_t SpooledPrinterDocument::EndDoc() {
    // Writing the document out takes long on a long job: until it is handed
    // over the user may still cancel it, and then nothing is printed.
    const auto cancelled = [this] { return abortProc_ && !abortProc_(); };
    if (cancelled()) {
        spool_->discard();
        return SP_APPABORT;
    }
    QPrinter& printer = context_.printer();
    QPainter painter;
    if (!painter.begin(&printer)) {
        return fail(MessageText(JobRefusedText).arg(printerDescription_));
    }
    bool complete = false;
    bool aborted = false;
    {
        // The inner block destroys this canvas before the painter it draws with is ended.
        QtCanvas target(painter);
        target.overrideDeviceCap(gdi::PLANES, context_.measures().ColourPrinter ? 4 : 1);
        // The callback returns false both for a cancel and for a page the printer could not start;
        // `aborted` tells them apart, so only the second is reported as an error.
        complete = spool_->replay(target, [&printer, &aborted, &cancelled] {
            aborted = cancelled();
            return !aborted && printer.newPage();
        });
    }
    // After a replay that failed by itself the user is not asked again: the failure is reported
    // below.
    if (aborted || (complete && cancelled())) {
        // The file is abandoned with the context's folder; no job exists.
        printer.abort();
        painter.end();
        spool_->discard();
        return SP_APPABORT;
    }
    // Ended in a statement of its own, so that it happens even when the replay is incomplete.
    const bool ended = painter.end();
    spool_->discard();
    if (!complete || !ended || printer.printerState() == QPrinter::Error) {
        return fail(MessageText(JobStoppedText).arg(printerDescription_));
    }
    // Last chance to cancel: the document is written out but not yet handed over.
    if (cancelled()) {
        return SP_APPABORT;
    }
    if (handOverNotice_) {
        handOverNotice_();
    }
    const HandOverOutcome outcome = context_.handOver();
    if (outcome.unanswered) {
        return fail(MessageText(PrintingSystemDownText));
    }
    if (!outcome.refusal.isEmpty()) {
        QString said = outcome.refusal.trimmed();
        // "Disk full" becomes "Disk full.", so that the sentence after it starts cleanly; a text
        // that already ends in a full stop gets no second one.
        if (!said.endsWith(QLatin1Char('.'))) {
            said += QLatin1Char('.');
        }
        return fail(QCoreApplication::translate(
                        "Messages", "The printing system refused the document for %1, so nothing "
                                    "was printed. It said: %2 Please refer to the "
                                    "'Troubleshooting' section in your User's Guide.")
                        .arg(printerDescription_, said));
    }
    return 1;
}

int16_t SpooledPrinterDocument::AbortDoc() {
    spool_->discard();
    return 1;
}

// Blocks on the message box, so the user has been told before the caller gets the error code.
int16_t SpooledPrinterDocument::fail(const QString& text) {
    alerts_.beep(AlertIcon::Exclamation);
    alerts_.messageBox(owner_, text, MessageText(PrintErrorCaption), AlertIcon::Exclamation);
    return ReportedFailure(SP_ERROR);
}

} // namespace wavelon
