// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/print_job.h"

#include "model/chart_view_state.h"
#include "model/help_contexts.h"
#include "model/margins.h"
#include "model/messages.h"
#include "platform/alerts.h"
#include "platform/app_context.h"
#include "print/abort_dialog.h"
#include "print/chart_page.h"
#include "print/interpretation_pages.h"
#include "print/page_title.h"
#include "print/printer_device.h"

#include <QCoreApplication>

namespace wavelon {

namespace {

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
    const PersonRecord* person = app.people.selectedPerson();
    return PageTitleOf(app.printOptions.Title, person ? person->Name : std::string()).toStdString();
}

bool PrintJob(AppContext& app, PrinterDevice& printer, const PrintJobSetup& setup) {
    const PersonRecord* person = app.people.selectedPerson();
    if (person == nullptr) {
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
    run.margins = PageMarginsOf(app.settings.Margins, app.settings.MarginUnits, run.measures);
    run.colourPrinter = printer.info.ColourPrinter;
    run.choice = PageChoice{app.printOptions.Content, app.printOptions.ChartFormat};
    run.useColour = app.printOptions.UseColour;
    run.title = PageTitle(app);
    run.days =
        ChartDays{view.FirstDay, person->BirthDay, app.settings.DaysInView, app.settings.NumCycles};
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
                                    QString::fromStdString(person->Name));
    if (result < 0) {
        FinishPrintJob(run, result);
        return false;
    }
    run.canvas().SetMapMode(gdi::MM_TEXT);
    run.PageNumber = 1;

    const JobLayout layout = LayOutJob(run.measures, run.margins, run.choice);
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

} // namespace wavelon
