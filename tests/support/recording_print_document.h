// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/print_document.h"
#include "support/recording_canvas.h"

#include <functional>
#include <string>
#include <vector>

namespace wavelon {
struct PrinterInfo;
}

namespace wavelon::test {

// What a recorded document received; it outlives the document, which the
// print job destroys when it ends.
struct PrintRecord {
    RecordingCanvas canvas;
    std::vector<std::string> escapes; // "STARTDOC Wavelon: Ann", "NEWFRAME", "ENDDOC", ...
    std::vector<size_t> pageEnds;     // the canvas's call count at each NEWFRAME
    AbortProc abortProc;              // as the job registered it

    // The answer to each escape, by name and the page it ends (NEWFRAME) or
    // the pages sent before it; positive by default.
    std::function<int16_t(const std::string& escape, size_t page)> answer;
    // Called at each NEWFRAME before it answers, with the page it ends (1 for
    // the first).
    std::function<void(size_t page)> onNewFrame;

    size_t pageCount() const { return pageEnds.size(); }
    // The calls that drew page `page` (from 1).
    std::vector<CanvasCall> callsOfPage(size_t page) const;
    std::vector<CanvasCall> callsOfPage(size_t page, std::string_view name) const;
    // Every text drawn on page `page`, in order.
    std::vector<std::string> textsOfPage(size_t page) const;
};

// A document that draws on the record's canvas, which takes the printer's
// measures, and answers every escape as the record says.
class RecordingPrintDocument final : public PrintDocument {
public:
    RecordingPrintDocument(PrintRecord& record, const PrinterInfo& printer);

    Canvas& canvas() override { return record_.canvas; }
    int16_t SetAbortProc(AbortProc proc) override;
    int16_t StartDoc(const QString& name) override;
    int16_t NewFrame() override;
    int16_t EndDoc() override;
    int16_t AbortDoc() override;

private:
    int16_t answer(const std::string& escape);

    PrintRecord& record_;
};

} // namespace wavelon::test
