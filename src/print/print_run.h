// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interp/message_file.h"
#include "model/calendar.h"
#include "model/chart_view_state.h"
#include "model/page_layout.h"
#include "platform/print_document.h"
#include "print/abort_dialog.h"

#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace wavelon {

class AppContext;
struct SineTable;

// The days a printed chart and its interpretation cover: those in view on
// the screen when the job started.
// Everything one print job works with, from its printer context being
// opened to FinishPrintJob.
struct PrintRun {
    PrintRun(AppContext& application, MessageFileAccess messageFile)
        : app(application), messages(std::move(messageFile)) {}

    AppContext& app;
    std::unique_ptr<PrintDocument> document; // the printer context's document
    std::function<void()> closePrinter;      // closes the context once the document is gone
    PrinterMeasures measures;
    PageMargins margins;
    bool colourPrinter = false;
    PageChoice choice;
    bool useColour = false; // the user asked for coloured curves
    std::string title;      // UTF-8
    ChartDays days;
    MessageFileAccess messages;

    int16_t PageNumber = 1; // the page being drawn
    int16_t TextColumns = 1;
    bool Aborted = false;                 // the user asked to cancel
    QPointer<AbortDialog> ProgressDialog; // owned by the main window as well

    Canvas& canvas() { return document->canvas(); }
};

// Asked while the printer spools: dispatches what waits and tells whether
// to go on.
bool PrintAbortProc(PrintRun& run);

// Dispatches what waits, so that the progress dialog answers between pages;
// true once the user asked to cancel.
bool PumpProgressMessages(PrintRun& run);

void ShowProgress(PrintRun& run, int16_t page);

// The message for a spooler failure nobody has reported: out of disk or of
// memory. Empty for every other code, the user's cancel included.
std::string_view SpoolerFailureMessage(int16_t code);

// The one end of every job whose printer context opened: closes the context
// and the progress dialog, enables the main window again and reports what
// went wrong in spooling.
void FinishPrintJob(PrintRun& run, int16_t code);

} // namespace wavelon
