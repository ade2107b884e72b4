// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/print_run.h"

#include "model/messages.h"
#include "platform/alerts.h"
#include "platform/app_context.h"

#include <QCoreApplication>
#include <array>

namespace wavelon {

namespace {

// Keeps a print run responsive and brings it to its end. The two event pumps dispatch waiting
// events and then read the run's Aborted flag. FinishPrintJob looks up a message for the spooler's
// code, releases what the run holds, gives the window back and reports last.
struct SpoolerFailure {
    int16_t code;
    std::string_view message;
};

constexpr std::array<SpoolerFailure, 2> SpoolerFailures = {{
    {SP_OUTOFDISK, OutOfDiskText},
    {SP_OUTOFMEMORY, OutOfMemoryText},
}};

// Lets the window system deliver what waits, unless the user has cancelled.
void DispatchWaitingEvents(const PrintRun& run) {
    if (!run.Aborted) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

} // namespace

// The flag is read after dispatching, so a cancel delivered just now already counts. True means go
// on.
bool PrintAbortProc(PrintRun& run) {
    DispatchWaitingEvents(run);
    return !run.Aborted;
}

// The opposite sense of PrintAbortProc: true means stop.
bool PumpProgressMessages(PrintRun& run) {
    DispatchWaitingEvents(run);
    return run.Aborted;
}

void ShowProgress(PrintRun& run, int16_t page) {
    if (run.ProgressDialog) {
        run.ProgressDialog->ShowProgress(page);
    }
}

std::string_view SpoolerFailureMessage(int16_t code) {
    // With the usual GDI values SP_OUTOFDISK is -4, or 0xFFFC, which contains the SP_NOTREPORTED
    // bit 0x4000, so its message is looked up. A negative code without that bit has been reported
    // already.
    if (code >= 0 || code == SP_APPABORT || (code & SP_NOTREPORTED) == 0) {
        return {};
    }
    for (const SpoolerFailure& failure : SpoolerFailures) {
        if (failure.code == code) {
            return failure.message;
        }
    }
    return {};
}

void FinishPrintJob(PrintRun& run, int16_t code) {
    const std::string_view message = SpoolerFailureMessage(code);
    // The document goes before the printer context it draws on.
    run.document.reset();
    if (run.closePrinter) {
        run.closePrinter();
        // Cleared so that a second call cannot close the printer twice.
        run.closePrinter = nullptr;
    }
    delete run.ProgressDialog.data();
    QWidget* window = run.app.ownerWindow();
    if (window) {
        window->setEnabled(true);
        window->activateWindow();
        window->setFocus();
    }
    if (!message.empty()) {
        Alerts& alerts = run.app.alerts();
        alerts.beep(AlertIcon::Exclamation);
        alerts.messageBox(window, MessageText(message), MessageText(PrintErrorCaption),
                          AlertIcon::Exclamation);
    }
}

} // namespace wavelon
