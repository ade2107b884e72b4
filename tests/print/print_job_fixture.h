// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/chart_window.h"
#include "dat/message_source.h"
#include "print/abort_dialog.h"
#include "print/interpretation_pages.h"
#include "print/print_job.h"
#include "print/printer_device.h"
#include "support/app_fixture.h"
#include "support/fake_printer_system.h"
#include "support/recording_print_document.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace wavelon::test {

// Sets up a program with one person, a fake printer and a document that records what is drawn, so
// that PrintJob() runs without paper. print() passes content and format through the run's print
// options, and tests then read the escapes and drawing calls from record. expectedHeadings() works
// out the headings from the window's view, and printedHeadings() collects those drawn. Birth goes
// into both the settings file and that calculation, so the two must share it.
inline constexpr DayNumber Birth = 727364; // 5 May 1992

// Each combination's text names it and runs to about nine lines of a column.
inline std::string MessageFile() {
    std::string source;
    for (int index = 0; index < 256; ++index) {
        // Index values that stand for no combination are skipped. The 100 words wrap in a column
        // and so make blocks tall enough to force column and page breaks.
        if (const auto states = StatesOfIndex(static_cast<AttributeIndex>(index))) {
            source += HeadingOf(*states) + "\nText " + std::to_string(index) + ".";
            for (int word = 0; word < 100; ++word) {
                source += " lorem";
            }
            source += "\n\n";
        }
    }
    const SourceFile file{"all.txt", source};
    return BuildMessageFile(std::span(&file, 1)).bytes;
}

// The first line of each block: the heading, in bold.
inline std::vector<CanvasCall> HeadingsOf(const PrintRecord& record, size_t page) {
    std::vector<CanvasCall> headings;
    for (const CanvasCall& call : record.callsOfPage(page, "TextOut")) {
        // The title and footer are drawn with TextOut as well, but not in bold, so the weight
        // tells the headings apart.
        if (call.state.font.lfWeight == gdi::FW_BOLD) {
            headings.push_back(call);
        }
    }
    return headings;
}

class PrintJobTest : public testing::Test {
protected:
    void SetUp() override {
        fixture.folder.write("Wavelon.dat", MessageFile());
        // Has to be written before start(), which takes the person from it.
        fixture.writeSettings("[Wavelon]\nPerson0=Ann Example:" + std::to_string(Birth) + "\n");
        fixture.start();
        device = std::make_unique<PrinterDevice>(system, fixture.alerts);
        setup.messageFile = fixture.folder.file("Wavelon.dat").toStdString();
        // The document records into the member, so a test that prints again first assigns a new
        // PrintRecord to it.
        setup.openDocument = [this](AppContext&, PrinterInfo& printer) {
            return std::make_unique<RecordingPrintDocument>(record, printer);
        };
    }

    Application& app() const { return *fixture.app; }
    ChartWindow& window() const { return fixture.window(); }
    // Null outside a job, because the dialog is a child of the main window only while PrintJob()
    // runs.
    AbortDialog* progressDialog() const { return window().findChild<AbortDialog*>(); }

    bool print(PageChoice choice) {
        app().printOptions.Content = choice.Content;
        app().printOptions.ChartFormat = choice.ChartFormat;
        return PrintJob(app(), *device, setup);
    }

    // The headings the view's runs of days should have, in order.
    std::vector<std::string> expectedHeadings() const {
        const ChartViewState& view = window().viewState();
        // Both ends count: a view of 90 days from day F ends at F + 89.
        const DayNumber last = view.FirstDay + app().settings.DaysInView - 1;
        std::vector<std::string> headings;
        // Declared outside the loop so that a year already shown carries over to the headings that
        // follow.
        bool yearShown = false;
        for (const DayRun& run : GroupRuns(view.FirstDay, last, Birth)) {
            std::string heading = RunHeading(run.first, run.last, yearShown);
            heading.resize(heading.size() - 4); // without "\r\n\r\n"
            headings.push_back(heading);
        }
        return headings;
    }

    std::vector<std::string> printedHeadings() const {
        std::vector<std::string> headings;
        for (size_t page = 1; page <= record.pageCount(); ++page) {
            for (const CanvasCall& call : HeadingsOf(record, page)) {
                headings.push_back(call.text);
            }
        }
        return headings;
    }

    // Puts the two escapes that open a job before the ones a test expects after them.
    std::vector<std::string> escapes(std::initializer_list<const char*> middle) const {
        std::vector<std::string> all = {"SETABORTPROC", "STARTDOC Wavelon: Ann Example"};
        all.insert(all.end(), middle.begin(), middle.end());
        return all;
    }

    AppFixture fixture;
    FakePrinterSystem system{FakePrinter::OfficeLaser()};
    // Made from system and fixture.alerts and declared after both, so it is destroyed before them.
    std::unique_ptr<PrinterDevice> device;
    PrintRecord record;
    PrintJobSetup setup;
};

} // namespace wavelon::test
