// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/job_pages.h"

#include "model/messages.h"
#include "platform/alerts.h"
#include "print/print_progress.h"

#include <array>

namespace wavelon {

namespace {

// Takes a print job from page to page and brings it to an end. EndPage() finishes a page and
// reports a cancel to its caller as SP_APPABORT; abandon() aborts the document and then shares
// finish(), which lets go of the document, the printer and the progress display before any message
// is shown.
struct SpoolerFailure {
    int16_t code;
    std::string_view message;
};

constexpr std::array<SpoolerFailure, 2> SpoolerFailures = {{
    {SP_OUTOFDISK, OutOfDiskText},
    {SP_OUTOFMEMORY, OutOfMemoryText},
}};

} // namespace

// Gives a text only for a negative code that still has the SP_NOTREPORTED bit; without that bit
// the user has already been told.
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

JobPages::JobPages(PageSetup setup, std::unique_ptr<PrintDocument> document,
                   PrintProgress& progress, Alerts& alerts, std::function<void()> closePrinter)
    : setup_(std::move(setup)), document_(std::move(document)), progress_(progress),
      alerts_(alerts), closePrinter_(std::move(closePrinter)) {}

JobPages::~JobPages() = default;

int16_t JobPages::EndPage() {
    // Drawn before NewFrame(), so that the frame and number land on the page being ended.
    DrawPageFrame(canvas(), setup_.measures, setup_.margins, setup_.choice, pageNumber_,
                  setup_.title);
    int16_t result = document_->NewFrame();
    ++pageNumber_;
    progress_.showPage(pageNumber_);
    progress_.goOn();
    // A failure from NewFrame() outranks a cancel, which keeps its code for the report.
    if (progress_.cancelled() && result >= 0) {
        result = SP_APPABORT;
    }
    return result;
}

void JobPages::abandon(int16_t code, std::string_view message) {
    // Has to come before finish(), which destroys the document.
    document_->AbortDoc();
    finish(code);
    report(message);
}

void JobPages::finish(int16_t code) {
    const std::string_view message = SpoolerFailureMessage(code);
    document_.reset();
    if (closePrinter_) {
        closePrinter_();
        closePrinter_ = nullptr;
    }
    progress_.close();
    report(message);
}

void JobPages::report(std::string_view message) {
    if (!message.empty()) {
        alerts_.beep(AlertIcon::Exclamation);
        alerts_.messageBox(progress_.window(), MessageText(message), MessageText(PrintErrorCaption),
                           AlertIcon::Exclamation);
    }
}

} // namespace wavelon
