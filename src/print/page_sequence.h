// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/canvas.h"

#include <cstdint>
#include <string_view>

namespace wavelon {

// The pages of a print job as the drawing of a page sees them: the canvas
// of the page being drawn, and the job's own ways of ending a page and of
// giving up. The job numbers the pages, finishes each with its frame, title
// and footer, and shows how far it got.
class PageSequence {
public:
    virtual Canvas& canvas() = 0;

    // Finishes the page drawn and starts the next. The printer's result, or
    // SP_APPABORT once the user cancelled; negative means the job must stop.
    virtual int16_t EndPage() = 0;

    // Cancels the document and ends the job with `code`, then tells the user
    // `message` when there is one.
    virtual void abandon(int16_t code, std::string_view message) = 0;

protected:
    PageSequence() = default;
    ~PageSequence() = default;
    PageSequence(const PageSequence&) = default;
    PageSequence& operator=(const PageSequence&) = default;
};

} // namespace wavelon
