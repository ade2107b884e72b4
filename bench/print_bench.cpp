// What a whole print job costs: a 90-day chart with its interpretation on a
// quarter page and two text columns, into a PDF at 300 dots per inch; and,
// for scale, the same text and lines written with bare QPainter calls.
#include "app/application.h"
#include "chart/chart_window.h"
#include "interp/message_source.h"
#include "model/clock.h"
#include "platform/alerts.h"
#include "platform/canvas_objects.h"
#include "platform/help_engine.h"
#include "platform/qt_canvas.h"
#include "platform/spool_canvas.h"
#include "print/print_job.h"
#include "print/printer_device.h"

#include <QApplication>
#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTransform>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <optional>
#include <utility>

namespace {

using namespace wavelon;

constexpr int Resolution = 300;

QApplication& StartQt() {
    static int argc = 1;
    static char name[] = "print_bench";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}

class SilentAlerts final : public Alerts {
public:
    void beep(AlertIcon) override {}
    void messageBox(QWidget*, const QString&, const QString&, AlertIcon) override { ++boxes; }
    int boxes = 0;
};

class NoHelp final : public HelpEngine {
public:
    void WinHelp(QWidget*, const QString&, HelpCommand, uint32_t) override {}
};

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
        DeviceMeasures measures;
        measures.colour = true;
        measures.horzRes = printable.width();
        measures.vertRes = printable.height();
        measures.logPixelsX = measures.logPixelsY = Resolution;
        measures.pageWidth = paper.width();
        measures.pageHeight = paper.height();
        measures.printOffsetX = printable.left();
        measures.printOffsetY = printable.top();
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
    PrinterDevice device(program.printers, program.alerts, program.app->settings);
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
    explicit KeptDocument(const DeviceMeasures& measures) : image_(1, 1, QImage::Format_RGB32) {
        image_.setDotsPerMeterX(qRound(measures.logPixelsX / 0.0254));
        image_.setDotsPerMeterY(qRound(measures.logPixelsY / 0.0254));
        painter_.begin(&image_);
        measure_ = std::make_unique<QtCanvas>(painter_);
        measure_->overrideDeviceCap(HORZRES, measures.horzRes);
        measure_->overrideDeviceCap(VERTRES, measures.vertRes);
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

// Draws with plain QPainter calls: fonts by pixel size, nothing measured.
class BarePainterCanvas final : public Canvas {
public:
    explicit BarePainterCanvas(QPainter& painter) : painter_(painter) {}

    MapMode SetMapMode(MapMode) override { return MM_TEXT; }
    CanvasPoint SetViewportOrg(int32_t x, int32_t y) override {
        painter_.setTransform(QTransform::fromTranslate(x, y));
        return {};
    }
    void DPtoLP(std::span<CanvasPoint>) const override {}
    int32_t GetDeviceCaps(DeviceCap) const override { return 0; }
    ColorRef GetSysColor(SysColor) const override { return 0; }
    CanvasObject CreatePen(PenStyle style, int32_t width, ColorRef colour) override {
        return objects_.addPen(PenSpec{style, width, colour});
    }
    CanvasObject CreateSolidBrush(ColorRef colour) override {
        return objects_.addBrush(BrushSpec{false, colour});
    }
    CanvasObject CreateFontIndirect(const LogFont& font) override { return objects_.addFont(font); }
    CanvasObject SelectObject(CanvasObject object) override {
        const CanvasObject previous = objects_.select(object);
        if (object.kind == ObjectKind::Pen) {
            const PenSpec& pen = objects_.selectedPen();
            painter_.setPen(QColor(RedOf(pen.Colour), GreenOf(pen.Colour), BlueOf(pen.Colour)));
        } else if (object.kind == ObjectKind::Font) {
            const LogFont& requested = objects_.selectedFont();
            QFont font(QString::fromStdString(requested.lfFaceName));
            font.setPixelSize(std::max(1, requested.lfHeight));
            font.setBold(requested.lfWeight >= FW_BOLD);
            painter_.setFont(font);
        }
        return previous;
    }
    bool DeleteObject(CanvasObject object) override { return objects_.remove(object); }
    TextMetrics GetTextMetrics() const override { return {}; }
    CanvasSize GetTextExtent(std::string_view) const override { return {}; }
    void MoveTo(int32_t x, int32_t y) override { position_ = QPoint(x, y); }
    void LineTo(int32_t x, int32_t y) override {
        painter_.drawLine(position_, QPoint(x, y));
        position_ = QPoint(x, y);
    }
    void Polyline(std::span<const CanvasPoint> points) override {
        QPolygon polygon;
        for (const CanvasPoint& point : points) {
            polygon << QPoint(point.x, point.y);
        }
        painter_.drawPolyline(polygon);
    }
    void Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom) override {
        painter_.drawRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
    }
    void FillRect(const CanvasRect& rect, CanvasObject) override {
        painter_.fillRect(QRect(QPoint(rect.left, rect.top), QPoint(rect.right, rect.bottom)),
                          Qt::lightGray);
    }
    uint16_t SetTextAlign(uint16_t flags) override { return std::exchange(align_, flags); }
    BkMode SetBkMode(BkMode mode) override { return mode; }
    ColorRef SetBkColor(ColorRef colour) override { return colour; }
    ColorRef SetTextColor(ColorRef colour) override { return colour; }
    void TextOut(int32_t x, int32_t y, std::string_view text) override {
        const QString string = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        if (align_ == TA_CENTER) {
            painter_.drawText(QRect(x - 2000, y, 4000, 400), Qt::AlignHCenter | Qt::AlignTop,
                              string);
        } else {
            painter_.drawText(QRect(x, y, 4000, 400), Qt::AlignLeft | Qt::AlignTop, string);
        }
    }
    void BitBlt(int32_t, int32_t, int32_t, int32_t, const QImage&, int32_t, int32_t) override {}

private:
    QPainter& painter_;
    CanvasObjects objects_;
    QPoint position_;
    uint16_t align_ = TA_LEFT;
};

void BM_SameDrawingWithBareQPainter(benchmark::State& state) {
    PrintingProgram program;
    PrinterDevice device(program.printers, program.alerts, program.app->settings);
    std::shared_ptr<SpoolCanvas> kept;
    program.setup.openDocument = [&kept](Application&, PrinterInfo& printer) {
        auto document = std::make_unique<KeptDocument>(printer.PrinterDC->measures());
        kept = document->spool_;
        return document;
    };
    if (!PrintJob(*program.app, device, program.setup) || !kept) {
        state.SkipWithError("the job failed");
        return;
    }
    for (auto _ : state) {
        std::unique_ptr<QPrinter> printer = PdfPrinter(program.pdf());
        QPainter painter(printer.get());
        BarePainterCanvas canvas(painter);
        kept->replay(canvas, [&printer] { return printer->newPage(); });
        painter.end();
    }
    state.counters["pages"] = static_cast<double>(kept->pageCount());
    state.counters["pdf bytes"] = static_cast<double>(QFile(program.pdf()).size());
}
BENCHMARK(BM_SameDrawingWithBareQPainter)->Unit(benchmark::kMillisecond);

// The parts of the job's cost: laying the pages out and measuring their
// text, without a printer; and the kept pages drawn through the program's
// canvas into a PDF.
void BM_JobLayoutWithoutPrinter(benchmark::State& state) {
    PrintingProgram program;
    PrinterDevice device(program.printers, program.alerts, program.app->settings);
    program.setup.openDocument = [](Application&, PrinterInfo& printer) {
        return std::make_unique<KeptDocument>(printer.PrinterDC->measures());
    };
    for (auto _ : state) {
        PrintJob(*program.app, device, program.setup);
    }
}
BENCHMARK(BM_JobLayoutWithoutPrinter)->Unit(benchmark::kMillisecond);

void BM_KeptPagesThroughQtCanvas(benchmark::State& state) {
    PrintingProgram program;
    PrinterDevice device(program.printers, program.alerts, program.app->settings);
    std::shared_ptr<SpoolCanvas> kept;
    program.setup.openDocument = [&kept](Application&, PrinterInfo& printer) {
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
