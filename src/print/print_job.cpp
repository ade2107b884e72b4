// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/print_job.h"

#include "model/chart_view_state.h"
#include "model/help_contexts.h"
#include "model/messages.h"
#include "platform/alerts.h"
#include "platform/app_context.h"
#include "print/abort_dialog.h"
#include "print/chart_page.h"
#include "print/interpretation_pages.h"
#include "print/printer_device.h"

#include <QCoreApplication>

namespace wavelon {

namespace {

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

void ShowProgressDialog(PrintRun& run) {
    AppContext& app = run.app;
    QWidget* window = app.ownerWindow();
    run.ProgressDialog = new AbortDialog(
        window, [&run] { run.Aborted = true; },
        [&app, window] { app.ShowHelp(HelpCommand::Context, PrintingHelpContext, window); });
    ShowProgress(run, 1);
    run.ProgressDialog->show();
    run.ProgressDialog->activateWindow();
    run.ProgressDialog->setFocus();
    if (window) {
        window->setEnabled(false);
    }
    // A window owned by the main window is disabled with it unless told otherwise.
    run.ProgressDialog->setEnabled(true);
}

} // namespace

std::unique_ptr<PrintDocument> OpenSpooledDocument(AppContext& app, PrinterInfo& printer) {
    if (!printer.PrinterDC) {
        return nullptr;
    }
    return std::make_unique<SpooledPrinterDocument>(*printer.PrinterDC, app.alerts(),
                                                    app.ownerWindow(), printer.Description);
}

std::string PageTitle(AppContext& app) {
    if (!app.printOptions.Title.isEmpty()) {
        return app.printOptions.Title.toStdString();
    }
    const ChartViewState* view = app.chartView();
    // As the print dialog offers it.
    return QCoreApplication::translate("PrintDialog", "Wavelon biorhythms for %1")
        .arg(QString::fromStdString(view ? view->PersonName : std::string()))
        .toStdString();
}

bool PrintJob(AppContext& app, PrinterDevice& printer, const PrintJobSetup& setup) {
    if (app.people.Count == 0) {
        return false;
    }
    QWidget* window = app.ownerWindow();
    const ChartViewState* chart = app.chartView();
    if (!window || !chart || !printer.OpenPrinter(true, window, app.printOptions.DevMode)) {
        return false;
    }
    MessageFileAccess messages = MessageFileOf(app);
    messages.path = setup.messageFile;
    PrintRun run(app, std::move(messages));
    run.closePrinter = [&printer] { printer.ClosePrinter(); };
    run.document = setup.openDocument ? setup.openDocument(app, printer.info)
                                      : OpenSpooledDocument(app, printer.info);
    if (!run.document) {
        FinishPrintJob(run, ReportedFailure(SP_ERROR));
        return false;
    }

    const ChartViewState& view = *chart;
    run.measures = static_cast<const PrinterMeasures&>(printer.info);
    run.colourPrinter = printer.info.ColourPrinter;
    run.choice = PageChoice{app.printOptions.Content, app.printOptions.ChartFormat};
    run.useColour = app.printOptions.UseColour;
    run.title = PageTitle(app);
    run.days =
        ChartDays{view.FirstDay, view.BirthDay, app.settings.DaysInView, app.settings.NumCycles};
    run.Aborted = false;

    int16_t result = run.document->SetAbortProc([&run] { return PrintAbortProc(run); });
    if (result < 0) {
        FinishPrintJob(run, result);
        return false;
    }
    run.document->SetHandOverNotice([&run] {
        if (run.ProgressDialog) {
            run.ProgressDialog->ShowHandOver();
        }
    });
    result = run.document->StartDoc(QString::fromUtf8(DocumentNamePrefix) +
                                    QString::fromStdString(view.PersonName));
    if (result < 0) {
        FinishPrintJob(run, result);
        return false;
    }
    run.canvas().SetMapMode(gdi::MM_TEXT);
    run.PageNumber = 1;

    const JobLayout layout = LayOutJob(run.measures, run.choice);
    ShowProgressDialog(run);

    if (run.choice.printsChart()) {
        DrawChartPage(run, layout.Chart);
        run.canvas().SetViewportOrg(0, 0);
    }
    if (layout.TextOnNextPage) {
        result = EndPage(run);
        if (result < 0) {
            FinishPrintJob(run, result);
            return false;
        }
    }
    if (run.choice.printsText()) {
        run.TextColumns = layout.TextColumns;
        if (!PrintInterpretation(run, layout.Text, layout.TitleHeight)) {
            return false;
        }
    }
    result = EndPage(run);
    if (result > 0) {
        result = run.document->EndDoc();
    }
    FinishPrintJob(run, result);
    return result > 0;
}

bool PrintAbortProc(PrintRun& run) {
    DispatchWaitingEvents(run);
    return !run.Aborted;
}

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
    run.document.reset();
    if (run.closePrinter) {
        run.closePrinter();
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
