// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/recording_print_document.h"

#include "print/printer_device.h"

namespace wavelon::test {

// Records a print job and splits its drawing into pages afterwards. All pages share one canvas;
// each NewFrame notes how many calls had been made by then, and these marks serve as page
// boundaries. With marks 5 and 9 and 12 calls in all, page 1 is calls 0 to 4, page 2 is 5 to 8 and
// page 3, not yet ended, is 9 to 11.
std::vector<CanvasCall> PrintRecord::callsOfPage(size_t page) const {
    const std::vector<CanvasCall>& calls = canvas.calls();
    const size_t begin = page >= 2 && page - 2 < pageEnds.size() ? pageEnds[page - 2] : 0;
    const size_t end = page - 1 < pageEnds.size() ? pageEnds[page - 1] : calls.size();
    if (page == 0 || begin > end) {
        return {};
    }
    return {calls.begin() + static_cast<std::ptrdiff_t>(begin),
            calls.begin() + static_cast<std::ptrdiff_t>(end)};
}

std::vector<CanvasCall> PrintRecord::callsOfPage(size_t page, std::string_view name) const {
    std::vector<CanvasCall> named;
    for (CanvasCall& call : callsOfPage(page)) {
        if (call.name == name) {
            // Moving is fine here, since the loop runs over a temporary copy and not over the
            // canvas's own entries.
            named.push_back(std::move(call));
        }
    }
    return named;
}

std::vector<std::string> PrintRecord::textsOfPage(size_t page) const {
    std::vector<std::string> texts;
    for (const CanvasCall& call : callsOfPage(page, "TextOut")) {
        texts.push_back(call.text);
    }
    return texts;
}

RecordingPrintDocument::RecordingPrintDocument(PrintRecord& record, const PrinterInfo& printer)
    : record_(record) {
    // Setting caps adds no entry to the canvas, so page 1 starts with the job's own calls.
    record_.canvas.setDeviceCap(gdi::HORZRES, printer.HorzRes);
    record_.canvas.setDeviceCap(gdi::VERTRES, printer.VertRes);
    record_.canvas.setDeviceCap(gdi::LOGPIXELSX, printer.LogPixelsX);
    record_.canvas.setDeviceCap(gdi::LOGPIXELSY, printer.LogPixelsY);
    record_.canvas.setDeviceCap(gdi::PLANES, printer.ColourPrinter ? 4 : 1);
}

int16_t RecordingPrintDocument::answer(const std::string& escape) {
    // NewFrame adds its mark before asking, so its count includes the page just ended.
    return record_.answer ? record_.answer(escape, record_.pageEnds.size()) : 1;
}

int16_t RecordingPrintDocument::SetAbortProc(AbortProc proc) {
    record_.abortProc = std::move(proc);
    record_.escapes.push_back("SETABORTPROC");
    return answer("SETABORTPROC");
}

int16_t RecordingPrintDocument::StartDoc(const QString& name) {
    // The log line carries the document name, but the answer function gets the bare "STARTDOC".
    record_.escapes.push_back("STARTDOC " + name.toStdString());
    return answer("STARTDOC");
}

int16_t RecordingPrintDocument::NewFrame() {
    record_.escapes.push_back("NEWFRAME");
    // The mark comes before the callback, so anything the callback draws belongs to the next page.
    record_.pageEnds.push_back(record_.canvas.calls().size());
    if (record_.onNewFrame) {
        record_.onNewFrame(record_.pageEnds.size());
    }
    return answer("NEWFRAME");
}

int16_t RecordingPrintDocument::EndDoc() {
    record_.escapes.push_back("ENDDOC");
    return answer("ENDDOC");
}

int16_t RecordingPrintDocument::AbortDoc() {
    record_.escapes.push_back("ABORTDOC");
    return answer("ABORTDOC");
}

} // namespace wavelon::test
