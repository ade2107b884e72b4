// Prints through a real CUPS scheduler into PDF and reads the pages back.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "app/application.h"
#include "chart/chart_window.h"
#include "cups/test_spooler.h"
#include "model/calendar.h"
#include "model/clock.h"
#include "print/page_layout.h"
#include "print/print_job.h"
#include "print/printer_device.h"
#include "support/private_cups.h"
#include "support/recording_alerts.h"
#include "support/recording_help_engine.h"
#include "support/temp_folder.h"

namespace wavelon {
namespace {

using test::PrivateCups;
using test::RecordingAlerts;
using test::RecordingHelpEngine;
using test::Spooler;
using test::TempFolder;

constexpr auto JobTimeout = std::chrono::seconds(90);

QString RunTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

class CupsPrintTest : public testing::Test {
protected:
    void SetUp() override {
        if (!Spooler().unavailable.isEmpty()) {
            GTEST_SKIP() << Spooler().unavailable.toStdString();
        }
        ASSERT_TRUE(Spooler().failure.isEmpty()) << Spooler().failure.toStdString();
        const QString messages = QStringLiteral(WAVELON_BIN_DIR "/Wavelon.dat");
        ASSERT_TRUE(QFile::copy(messages, work.file(QStringLiteral("Wavelon.dat"))))
            << "the build makes " << messages.toStdString();
        previousFolder = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(work.path()));
        work.write(QStringLiteral("Wavelon.ini"),
                   "[Wavelon]\nPerson0=Mira Sample:" + std::to_string(Birth) +
                       "\nSelectedPerson=0\nDaysInView=31\nShowIntuitional=1\n");
        app = std::make_unique<Application>(Services{clock, alerts, help,
                                                     work.file(QStringLiteral("Wavelon.ini")),
                                                     work.file(QStringLiteral("bin/wavelon")),
                                                     [] { return false; }, nullptr});
        app->InitMainWindow();
    }

    void TearDown() override {
        app.reset();
        if (!previousFolder.isEmpty()) {
            QDir::setCurrent(previousFolder);
        }
    }

    // Prints as `choice` says and returns the PDF the queue wrote.
    QString print(PageChoice choice, const QString& name) {
        const PrivateCups& cups = *Spooler().cups;
        const int ended = cups.endedJobCount().value_or(0);
        QFile::remove(Spooler().outputFile);
        app->printOptions.Content = choice.Content;
        app->printOptions.ChartFormat = choice.ChartFormat;
        PrinterDevice printer(app->printers(), app->alerts(), app->settings);
        EXPECT_TRUE(PrintJob(*app, printer));
        EXPECT_TRUE(alerts.events().empty());
        if (!cups.waitForEndedJobs(ended + 1, JobTimeout)) {
            ADD_FAILURE() << "the job did not end\n" << cups.logTail().toStdString();
            return {};
        }
        const QString pdf = work.file(name + QStringLiteral(".pdf"));
        if (!QFile::rename(Spooler().outputFile, pdf)) {
            ADD_FAILURE() << "the queue wrote no file\n" << cups.logTail().toStdString();
            return {};
        }
        const QString keep = qEnvironmentVariable("WAVELON_PRINT_OUTPUT");
        if (!keep.isEmpty()) {
            QDir().mkpath(keep);
            QFile::remove(keep + QLatin1Char('/') + name + QStringLiteral(".pdf"));
            QFile::copy(pdf, keep + QLatin1Char('/') + name + QStringLiteral(".pdf"));
        }
        return pdf;
    }

    const DayNumber Birth = DayNumberOf(1990, 5, 17);
    TempFolder work;
    QString previousFolder;
    FixedClock clock{Date{2026, 12, 20}};
    RecordingAlerts alerts;
    RecordingHelpEngine help;
    std::unique_ptr<Application> app;
};

TEST_F(CupsPrintTest, Explore) {
    const std::vector<std::pair<PageChoice, QString>> cases = {
        {{PrintChartOnly, FullPageChart}, "chart-full"},
        {{PrintChartOnly, HalfPageChart}, "chart-half"},
        {{PrintChartOnly, QuarterPageChart}, "chart-quarter"},
        {{PrintInterpretationOnly, FullPageChart}, "text"},
        {{PrintChartAndInterpretation, FullPageChart}, "both-full"},
        {{PrintChartAndInterpretation, HalfPageChart}, "both-half"},
        {{PrintChartAndInterpretation, QuarterPageChart}, "both-quarter"},
    };
    for (const auto& [choice, name] : cases) {
        const QString pdf = print(choice, name);
        ASSERT_FALSE(pdf.isEmpty());
        std::cout << name.toStdString() << "\n"
                  << RunTool("pdfinfo", {pdf}).toStdString() << "\n";
    }
}

} // namespace
} // namespace wavelon
