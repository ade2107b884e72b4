// SPDX-License-Identifier: GPL-3.0-or-later
// What a whole print job costs: a 90-day chart with its interpretation on a
// quarter page and two text columns, into a PDF at 300 dots per inch; and,
// for scale, the QPainter calls the job makes, played back bare.
#include "model/page_layout.h"
#include "platform/qt_canvas.h"
#include "platform/spool_canvas.h"
#include "print/print_job.h"
#include "print/printer_device.h"
#include "support/paint_recording.h"
#include "support/paired_run.h"
#include "support/pdf_look.h"
#include "support/printing_program.h"

#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

using namespace wavelon;
using namespace wavelon::bench;

void BM_PrintJobToPdf(benchmark::State& state) {
    PrintingProgram program;
    PrinterDevice device(program.printers, program.alerts);
    for (auto _ : state) {
        if (!PrintJob(*program.app, device, program.setup)) {
            state.SkipWithError("the job failed");
            break;
        }
    }
    state.counters["pdf bytes"] = static_cast<double>(QFile(program.pdf()).size());
}
BENCHMARK(BM_PrintJobToPdf)->Unit(benchmark::kMillisecond);

// A session's first job against a warm one of the same content: each
// sample is a fresh process (first_print_job) that paints its window, then
// prints the job twice, each after the Print dialog as the user meets it.
// Reports the medians of both and of their ratio in one process, with the
// ratio's range.
void BM_FirstPrintJobOfAProcess(benchmark::State& state) {
    StartQt();
    const QString child =
        QCoreApplication::applicationDirPath() + QStringLiteral("/first_print_job");
    const QStringList arguments{QString::number(state.range(0)), QString::number(state.range(1))};
    std::vector<double> firsts;
    std::vector<double> warms;
    std::vector<double> ratios;
    for (auto _ : state) {
        QProcess process;
        process.start(child, arguments);
        if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
            process.exitCode() != 0) {
            state.SkipWithError(
                ("first_print_job failed: " + process.readAllStandardError().toStdString())
                    .c_str());
            return;
        }
        const QList<QByteArray> words = process.readAllStandardOutput().simplified().split(' ');
        if (words.size() != 4 || words[0] != "first-job" || words[2] != "warm-job") {
            state.SkipWithError("first_print_job wrote no times");
            return;
        }
        const double first = words[1].toDouble() / 1e6;
        const double warm = words[3].toDouble() / 1e6;
        firsts.push_back(first);
        warms.push_back(warm);
        ratios.push_back(first / warm);
    }
    const auto median = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return values.empty() ? 0.0 : values[values.size() / 2];
    };
    state.counters["first_ms"] = median(firsts);
    state.counters["warm_ms"] = median(warms);
    state.counters["ratio"] = median(ratios);
    if (!ratios.empty()) {
        state.counters["ratio_min"] = *std::min_element(ratios.begin(), ratios.end());
        state.counters["ratio_max"] = *std::max_element(ratios.begin(), ratios.end());
    }
}
BENCHMARK(BM_FirstPrintJobOfAProcess)
    ->ArgNames({"content", "format", "kept_fonts"})
    ->Args({PrintChartAndInterpretation, QuarterPageChart, 0})
    ->Args({PrintChartAndInterpretation, QuarterPageChart, 1})
    ->Args({PrintChartOnly, FullPageChart, 0})
    ->Args({PrintChartOnly, FullPageChart, 1})
    ->Args({PrintInterpretationOnly, FullPageChart, 0})
    ->Args({PrintInterpretationOnly, FullPageChart, 1})
    ->Iterations(9)
    ->Unit(benchmark::kMillisecond);

// Keeps what the job draws instead of printing it.
class KeptDocument final : public PrintDocument {
public:
    // Text is measured on an image made for the printer's dots per inch, as there is no printer to
    // ask. The order matters: the painter needs the image, the measuring canvas needs the painter,
    // and the spool needs the canvas, which is given the printer's measures first.
    explicit KeptDocument(const PrinterMeasures& measures)
        : image_(MeasuringImage(measures.LogPixelsX, measures.LogPixelsY)) {
        painter_.begin(&image_);
        measure_ = std::make_unique<QtCanvas>(painter_);
        AnswerAsPrinter(*measure_, measures);
        spool_ = std::make_shared<SpoolCanvas>(*measure_);
    }
    // The canvas works on the painter, so it is released before the painter ends. The spool may
    // live on after this if a caller has copied the shared pointer.
    ~KeptDocument() override {
        measure_.reset();
        painter_.end();
    }
    Canvas& canvas() override { return *spool_; }
    // The procedure is dropped, so nothing can cancel the job through it. Like the other steps,
    // this one reports 1 without any real work to fail.
    int16_t SetAbortProc(AbortProc) override { return 1; }
    int16_t StartDoc(const QString&) override { return 1; }
    // Closes the spool's current page, which makes the job's page breaks part of what a later
    // replay gives back.
    int16_t NewFrame() override {
        spool_->endPage();
        return 1;
    }
    int16_t EndDoc() override { return 1; }
    int16_t AbortDoc() override { return 1; }

    // Shared and public so that a benchmark can hold the pages after the job has destroyed the
    // document.
    std::shared_ptr<SpoolCanvas> spool_;

private:
    QImage image_;
    QPainter painter_;
    std::unique_ptr<QtCanvas> measure_;
};

// The whole job against Qt's cost of what the job asks of it: the QPainter
// calls the job makes on the printer, recorded and played back on a bare
// painter into the same kind of PDF, checked to read and look the same.
void BM_PrintJobAgainstItsOwnCalls(benchmark::State& state) {
    PrintingProgram program;
    PrinterDevice device(program.printers, program.alerts);
    std::shared_ptr<SpoolCanvas> kept;
    program.setup.openDocument = [&kept](AppContext&, PrinterInfo& printer) {
        auto document = std::make_unique<KeptDocument>(printer.PrinterDC->measures());
        kept = document->spool_;
        return document;
    };
    if (!PrintJob(*program.app, device, program.setup) || !kept) {
        state.SkipWithError("the job failed");
        return;
    }
    program.setup.openDocument = nullptr;

    // The calls the job makes on its printer, through the program's canvas.
    std::unique_ptr<QPrinter> model = PdfPrinter(program.pdf());
    RecordingDevice recorder(*model);
    {
        QPainter painter(&recorder);
        QtCanvas canvas(painter);
        canvas.overrideDeviceCap(gdi::PLANES, 4);
        kept->replay(canvas, [&recorder] {
            recorder.recording().newPage();
            return true;
        });
    }
    const QString floorPdf = program.folder.filePath(QStringLiteral("floor.pdf"));
    const auto job = [&] {
        if (!PrintJob(*program.app, device, program.setup)) {
            state.SkipWithError("the job failed");
        }
    };
    const auto floor = [&] {
        std::unique_ptr<QPrinter> printer = PdfPrinter(floorPdf);
        QPainter painter(printer.get());
        recorder.recording().replay(painter, [&printer] { return printer->newPage(); });
        painter.end();
    };
    job();
    floor();
    if (const QString difference = DifferenceBetween(program.pdf(), floorPdf);
        !difference.isEmpty()) {
        state.SkipWithError((QStringLiteral("the floor's PDF is not the job's: ") + difference)
                                .toStdString()
                                .c_str());
        return;
    }
    PairedRun(state, job, floor);
    state.counters["pages"] = static_cast<double>(kept->pageCount());
    state.counters["texts"] = recorder.recording().count(PaintStep::Kind::Text);
}
BENCHMARK(BM_PrintJobAgainstItsOwnCalls)->Iterations(15)->Unit(benchmark::kMillisecond);

// The parts of the job's cost: laying the pages out and measuring their
// text, without a printer; and the kept pages drawn through the program's
// canvas into a PDF.
void BM_JobLayoutWithoutPrinter(benchmark::State& state) {
    PrintingProgram program;
    PrinterDevice device(program.printers, program.alerts);
    program.setup.openDocument = [](AppContext&, PrinterInfo& printer) {
        return std::make_unique<KeptDocument>(printer.PrinterDC->measures());
    };
    for (auto _ : state) {
        PrintJob(*program.app, device, program.setup);
    }
}
BENCHMARK(BM_JobLayoutWithoutPrinter)->Unit(benchmark::kMillisecond);

void BM_KeptPagesThroughQtCanvas(benchmark::State& state) {
    PrintingProgram program;
    PrinterDevice device(program.printers, program.alerts);
    std::shared_ptr<SpoolCanvas> kept;
    program.setup.openDocument = [&kept](AppContext&, PrinterInfo& printer) {
        auto document = std::make_unique<KeptDocument>(printer.PrinterDC->measures());
        kept = document->spool_;
        return document;
    };
    PrintJob(*program.app, device, program.setup);
    for (auto _ : state) {
        std::unique_ptr<QPrinter> printer = PdfPrinter(program.pdf());
        QPainter painter(printer.get());
        {
            QtCanvas canvas(painter);
            kept->replay(canvas, [&printer] { return printer->newPage(); });
        }
        painter.end();
    }
}
BENCHMARK(BM_KeptPagesThroughQtCanvas)->Unit(benchmark::kMillisecond);

} // namespace
