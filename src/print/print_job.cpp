// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/print_job.h"

#include "model/chart_view_state.h"
#include "model/help_contexts.h"
#include "model/margins.h"
#include "platform/app_context.h"
#include "print/chart_page.h"
#include "print/interpretation_pages.h"
#include "print/job_pages.h"
#include "print/page_title.h"
#include "print/print_progress.h"
#include "print/printer_device.h"

namespace wavelon {

namespace {

// Takes a print job from the selected person and the current settings to a finished document.
// PrintJob opens the printer, gathers page setup, days and layout, starts the document, then draws
// the chart and the text as the options ask. The helpers above it collect what the drawing code
// needs, partly as pointers into the application's own tables, so those must outlive the drawing.
// JobPages ties document, progress dialog and printer context together, and its finish takes the
// result that ends the job.
ChartPageContent ChartContentOf(const AppContext& app, const PageSetup& page,
                                const ChartDays& days) {
    ChartPageContent content;
    content.measures = page.measures;
    content.choice = page.choice;
    // Both are needed: a colour wish kept from another printer must not take effect on a
    // monochrome one.
    content.colour = page.measures.ColourPrinter && app.printOptions.UseColour;
    content.days = days;
    content.sineTable = &app.sineTable;
    content.names = &app.names;
    return content;
}

// Title height and column count come from the job's layout instead of being worked out again, so
// the text fits the page as it was divided.
InterpretationContent TextContentOf(const AppContext& app, const PageSetup& page,
                                    const ChartDays& days, const JobLayout& layout) {
    InterpretationContent content;
    content.measures = page.measures;
    content.margins = page.margins;
    content.choice = page.choice;
    content.days = days;
    content.names = &app.names;
    content.text = layout.text;
    content.titleHeight = layout.TitleHeight;
    content.columns = layout.TextColumns;
    return content;
}

// The pages as the settings and the print options ask for them on `printer`.
PageSetup PageSetupOf(AppContext& app, const PrinterInfo& printer) {
    PageSetup page;
    page.measures = printer;
    // PageMarginsOf reads page.measures, so the measures have to be set before this.
    page.margins = PageMarginsOf(app.settings.Margins, app.settings.MarginUnits, page.measures);
    page.choice = PageChoice{app.printOptions.Content, app.printOptions.ChartFormat};
    page.title = PageTitle(app);
    return page;
}

// Starts the document named after the person, with the progress dialog's
// abort procedure; a negative result is the document's failure.
int16_t StartDocument(PrintDocument& document, PrintProgress& progress,
                      const PersonRecord& person) {
    // Installed before StartDoc so that Cancel can be answered as soon as spooling begins. Both
    // callbacks hold a reference to progress, which therefore has to outlive the document's use of
    // them.
    const int16_t result = document.SetAbortProc([&progress] { return progress.goOn(); });
    if (result < 0) {
        return result;
    }
    document.setHandOverNotice([&progress] { progress.showHandOver(); });
    return document.StartDoc(QString::fromUtf8(DocumentNamePrefix) +
                             QString::fromStdString(person.Name));
}

} // namespace

// Returns null when no printer context is open; PrintJob then finds no document and ends the job.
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
    // OpenPrinter comes last in the condition, so a missing window or chart leaves no printer to
    // close.
    if (!window || !chart || !printer.OpenPrinter(true, window, app.printOptions.DevMode)) {
        return false;
    }
    MessageFileAccess messages = MessageFileOf(app);
    messages.path = setup.messageFile;

    const ChartViewState& view = *chart;
    const PageSetup page = PageSetupOf(app, printer.info);
    const ChartDays days{view.FirstDay, person->BirthDay, app.settings.DaysInView,
                         app.settings.NumCycles};

    // Declared before pages, which keeps a reference to it: locals are destroyed in reverse order,
    // so pages goes first.
    PrintProgress progress(window, [&app, window] {
        app.ShowHelp(HelpCommand::Context, PrintingHelpContext, window);
    });
    JobPages pages(page,
                   setup.openDocument ? setup.openDocument(app, printer.info)
                                      : OpenSpooledDocument(app, printer.info),
                   progress, app.alerts(), [&printer] { printer.closePrinter(); });
    if (!pages.hasDocument()) {
        // The printer context is already open here, so the job still has to be finished and not
        // just left.
        pages.finish(ReportedFailure(SP_ERROR));
        return false;
    }
    PrintDocument& document = pages.document();
    int16_t result = StartDocument(document, progress, *person);
    if (result < 0) {
        pages.finish(result);
        return false;
    }
    // In MM_TEXT one unit is one device pixel and y grows downwards.
    pages.canvas().SetMapMode(gdi::MM_TEXT);

    const JobLayout layout = LayOutJob(page.measures, page.margins, page.choice);
    // Shown only once the document has started, so an earlier failure never disables the window or
    // flashes the dialog.
    progress.show();

    if (page.choice.printsChart()) {
        DrawChartPage(pages.canvas(), ChartContentOf(app, page, days), layout.chart);
        // Puts the origin back to the corner, so that whatever is drawn next on this page does not
        // depend on where the chart left it.
        pages.canvas().SetViewportOrg(0, 0);
    }
    // Ends the chart's page when the text needs a fresh one; otherwise the text goes on the same
    // sheet.
    if (layout.textOnNextPage) {
        result = pages.EndPage();
        if (result < 0) {
            pages.finish(result);
            return false;
        }
    }
    if (page.choice.printsText()) {
        // Receives the job itself, so it can end pages as the text runs on and give up through
        // abandon.
        if (!PrintInterpretation(pages, TextContentOf(app, page, days, layout), messages)) {
            return false;
        }
    }
    result = pages.EndPage();
    // Only a positive result closes the document. After a cancel EndPage gives the negative
    // SP_APPABORT, so EndDoc is skipped, finish gets that code and the function returns false.
    if (result > 0) {
        result = document.EndDoc();
    }
    pages.finish(result);
    return result > 0;
}

} // namespace wavelon
