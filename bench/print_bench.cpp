// SPDX-License-Identifier: GPL-3.0-or-later
// What a whole print job costs: a 90-day chart with its interpretation on a
// quarter page and two text columns, into a PDF at 300 dots per inch; and,
// for scale, the QPainter calls the job makes, played back bare.
#include "app/application.h"
#include "app/chart_window.h"
#include "dat/message_source.h"
#include "model/clock.h"
#include "model/page_layout.h"
#include "platform/alerts.h"
#include "platform/help_engine.h"
#include "platform/qt_canvas.h"
#include "platform/spool_canvas.h"
#include "print/print_job.h"
#include "print/printer_device.h"
#include "support/bench_app.h"
#include "support/fixed_clock.h"
#include "support/paint_recording.h"
#include "support/paired_run.h"
#include "support/pdf_look.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <optional>
#include <utility>

namespace {

using namespace wavelon;
using namespace wavelon::bench;

constexpr int Resolution = 300;

std::unique_ptr<QPrinter> PdfPrinter(const QString& file) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(file);
    printer->setResolution(Resolution);
    printer->setPageSize(QPageSize(QPageSize::Letter));
    printer->setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Point);
    return printer;
}

// One PDF printer, the default.
class PdfPrinterSystem final : public PrinterSystem {
public:
    explicit PdfPrinterSystem(QString file) : file_(std::move(file)) {}

    std::optional<PrinterIdentity> defaultPrinter() const override {
        return PrinterIdentity{QStringLiteral("PDF"), QStringLiteral("PDF"), file_};
    }
    std::unique_ptr<PrinterContext> openContext(const PrinterIdentity&, const QByteArray&,
                                                bool) override {
        std::unique_ptr<QPrinter> printer = PdfPrinter(file_);
        const QRect paper = printer->pageLayout().fullRectPixels(Resolution);
        const QRect printable = printer->pageLayout().paintRectPixels(Resolution);
        PrinterMeasures measures;
        measures.ColourPrinter = true;
        measures.HorzRes = printable.width();
        measures.VertRes = printable.height();
        measures.LogPixelsX = measures.LogPixelsY = Resolution;
        measures.PageWidth = paper.width();
        measures.PageHeight = paper.height();
        measures.PrintOffsetX = printable.left();
        measures.PrintOffsetY = printable.top();
        return std::make_unique<PrinterContext>(std::move(printer), measures);
    }
    std::optional<QByteArray> runSetupDialog(QWidget*, const PrinterIdentity&,
                                             const QByteArray&) override {
        return std::nullopt;
    }

private:
    QString file_;
};

// Texts about as long as the program's own, three paragraphs each.
std::string MessageFile() {
    std::string source;
    for (int index = 0; index < 256; ++index) {
        if (const auto states = StatesOfIndex(static_cast<AttributeIndex>(index))) {
            source += HeadingOf(*states) + "\n";
            for (int paragraph = 0; paragraph < 3; ++paragraph) {
                source += "A day to take as it comes: energy rises and falls, and plans made "
                          "in the morning may need a second look by the evening. Rest well, "
                          "and let the small things wait until tomorrow.\n\n";
            }
        }
    }
    const SourceFile file{"all.txt", source};
    return BuildMessageFile(std::span(&file, 1)).bytes;
}

// A program with one person, 90 days in view, printing to a PDF file.
struct PrintingProgram {
    PrintingProgram() {
        StartQt();
        QFile settings(folder.filePath(QStringLiteral("Wavelon.ini")));
        settings.open(QIODevice::WriteOnly);
        settings.write("[Wavelon]\nPerson0=Ann Example:727364\nDaysInView=90\n");
        settings.close();
        QFile messages(folder.filePath(QStringLiteral("Wavelon.dat")));
        messages.open(QIODevice::WriteOnly);
        const std::string bytes = MessageFile();
        messages.write(bytes.data(), static_cast<qint64>(bytes.size()));
        messages.close();

        app = std::make_unique<Application>(
            Services{clock, alerts, help, folder.filePath(QStringLiteral("Wavelon.ini")),
                     folder.filePath(QStringLiteral("wavelon")), [] { return false; }});
        app->InitMainWindow();
        app->printOptions.Content = PrintChartAndInterpretation;
        app->printOptions.ChartFormat = QuarterPageChart;
        app->printOptions.UseColour = true;
        setup.messageFile = folder.filePath(QStringLiteral("Wavelon.dat")).toStdString();
    }

    QString pdf() const { return folder.filePath(QStringLiteral("out.pdf")); }

    QTemporaryDir folder;
    FixedClock clock{Date{2026, 12, 20}};
    SilentAlerts alerts;
    NoHelp help;
    std::unique_ptr<Application> app;
    PrintJobSetup setup;
    PdfPrinterSystem printers{folder.filePath(QStringLiteral("out.pdf"))};
};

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

// Keeps what the job draws instead of printing it.
class KeptDocument final : public PrintDocument {
public:
    explicit KeptDocument(const PrinterMeasures& measures)
        : image_(MeasuringImage(measures.LogPixelsX, measures.LogPixelsY)) {
        painter_.begin(&image_);
        measure_ = std::make_unique<QtCanvas>(painter_);
        AnswerAsPrinter(*measure_, measures);
        spool_ = std::make_shared<SpoolCanvas>(*measure_);
    }
    ~KeptDocument() override {
        measure_.reset();
        painter_.end();
    }
    Canvas& canvas() override { return *spool_; }
    int16_t SetAbortProc(AbortProc) override { return 1; }
    int16_t StartDoc(const QString&) override { return 1; }
    int16_t NewFrame() override {
        spool_->endPage();
        return 1;
    }
    int16_t EndDoc() override { return 1; }
    int16_t AbortDoc() override { return 1; }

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
