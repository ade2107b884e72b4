// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/print_document.h"
#include "print/page_frame.h"
#include "print/page_sequence.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace wavelon {

class Alerts;
class PrintProgress;

// The message for a spooler failure nobody has reported: out of disk or of
// memory. Empty for every other code, the user's cancel included.
std::string_view SpoolerFailureMessage(int16_t code);

// The pages of one print job on its document, from the printer context
// being opened to the job's end: numbers the pages, finishes each with the
// frame, title and footer of `setup`, shows how far the job got on
// `progress` and ends the job, however it ends, in one place.
class JobPages final : public PageSequence {
public:
    // `document` is none when it could not be made; `closePrinter` lets the
    // printer context go once the document is gone.
    JobPages(PageSetup setup, std::unique_ptr<PrintDocument> document, PrintProgress& progress,
             Alerts& alerts, std::function<void()> closePrinter);
    ~JobPages();
    JobPages(const JobPages&) = delete;
    JobPages& operator=(const JobPages&) = delete;

    bool hasDocument() const { return document_ != nullptr; }
    PrintDocument& document() { return *document_; }
    const PageSetup& setup() const { return setup_; }

    Canvas& canvas() override { return document_->canvas(); }
    int16_t EndPage() override;
    void abandon(int16_t code, std::string_view message) override;

    // The one end of every job whose printer context opened: closes the
    // context and the progress dialog, gives the window back and reports
    // what went wrong in spooling.
    void finish(int16_t code);

private:
    // Beeps and shows `message` over the window; nothing when it is empty.
    void report(std::string_view message);

    PageSetup setup_;
    std::unique_ptr<PrintDocument> document_;
    PrintProgress& progress_;
    Alerts& alerts_;
    std::function<void()> closePrinter_;
    int16_t pageNumber_ = 1; // the page being drawn
};

} // namespace wavelon
