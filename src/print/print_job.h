// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interp/message_file.h"
#include "platform/print_document.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

namespace wavelon {

class AppContext;
class PrinterDevice;
struct PrinterInfo;

inline constexpr char DocumentNamePrefix[] = "Wavelon: ";

// Makes the document a job draws on, for the context PrinterInfo holds.
using DocumentOpener =
    std::function<std::unique_ptr<PrintDocument>(AppContext& app, PrinterInfo& printer)>;

// Where a job's pages go and where its texts come from.
struct PrintJobSetup {
    DocumentOpener openDocument; // none: spooled to the printer
    std::filesystem::path messageFile = MessageFileName;
};

// A document spooled to the printer context `printer` holds, with failures
// reported over the main window.
std::unique_ptr<PrintDocument> OpenSpooledDocument(AppContext& app, PrinterInfo& printer);

// The title on every page: the user's, or the default with the person's name.
std::string PageTitle(AppContext& app);

// Prints the chart and its interpretation as PrintOptions say, on the
// default printer. The main window is disabled while the modeless progress
// dialog shows the page being printed; Cancel stops the job after the
// current page. True when the document went to the printer.
bool PrintJob(AppContext& app, PrinterDevice& printer, const PrintJobSetup& setup = {});

} // namespace wavelon
