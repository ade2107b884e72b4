// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program as the print benchmarks run it: one person, 90 days in view,
// printing to a PDF file at 300 dots per inch.

#include "app/application.h"
#include "model/page_layout.h"
#include "platform/printer_system.h"
#include "print/print_job.h"
#include "support/bench_app.h"
#include "support/fixed_clock.h"

#include <QPrinter>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <optional>

namespace wavelon::bench {

inline constexpr int PrintResolution = 300;

std::unique_ptr<QPrinter> PdfPrinter(const QString& file);

// One PDF printer, the default.
class PdfPrinterSystem final : public PrinterSystem {
public:
    explicit PdfPrinterSystem(QString file) : file_(std::move(file)) {}

    std::optional<PrinterIdentity> defaultPrinter() const override;
    std::unique_ptr<PrinterContext> openContext(const PrinterIdentity&, const QByteArray&,
                                                bool) override;
    std::optional<QByteArray> runSetupDialog(QWidget*, const PrinterIdentity&,
                                             const QByteArray&) override {
        return std::nullopt;
    }

private:
    QString file_;
};

// The chart and its interpretation on a quarter page unless told otherwise.
struct PrintingProgram {
    explicit PrintingProgram(int16_t content = PrintChartAndInterpretation,
                             int16_t chartFormat = QuarterPageChart);

    QString pdf() const { return folder.filePath(QStringLiteral("out.pdf")); }

    QTemporaryDir folder;
    FixedClock clock{Date{2026, 12, 20}};
    SilentAlerts alerts;
    NoHelp help;
    std::unique_ptr<Application> app;
    PrintJobSetup setup;
    PdfPrinterSystem printers{folder.filePath(QStringLiteral("out.pdf"))};
};

} // namespace wavelon::bench
