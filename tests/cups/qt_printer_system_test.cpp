// SPDX-License-Identifier: GPL-3.0-or-later
// The system's own printer layer, on the private scheduler's default queue.
#include "cups/test_spooler.h"
#include "platform/dev_mode.h"
#include "platform/qt_printer_system.h"

#include <QApplication>
#include <QDialog>
#include <QPrinterInfo>
#include <QTimer>
#include <gtest/gtest.h>

namespace wavelon {
namespace {

using test::Spooler;

// Checks QtPrinterSystem on live print queues: the default printer it reports, the measures of
// contexts opened for that printer, and the set-up bytes that pass through its dialog.
// EncodeDevMode makes those bytes and DecodeDevMode reads them back under the same device name.
// SetUp goes first in each test and relies on the spooler state that main filled in before running
// the tests.
class SystemPrinterTest : public testing::Test {
protected:
    void SetUp() override {
        if (!Spooler().unavailable.isEmpty()) {
            GTEST_SKIP() << Spooler().unavailable.toStdString();
        }
        // Reached only where the scheduler could run, as GTEST_SKIP returns from SetUp. A failed
        // start is therefore an error, not a skip.
        ASSERT_TRUE(Spooler().failure.isEmpty()) << Spooler().failure.toStdString();
    }
};

TEST_F(SystemPrinterTest, FollowsTheSystemsDefaultPrinterAtThreeHundredDpi) {
    QtPrinterSystem system;
    const QPrinterInfo expected = QPrinterInfo::defaultPrinter();
    const std::optional<PrinterIdentity> printer = system.defaultPrinter();
    ASSERT_TRUE(printer.has_value());
    EXPECT_EQ(printer->deviceName, expected.printerName());
    EXPECT_EQ(printer->driverName, expected.makeAndModel());
    const std::unique_ptr<PrinterContext> context = system.openContext(*printer, {}, false);
    ASSERT_NE(context, nullptr);
    const PrinterMeasures& measures = context->measures();
    EXPECT_EQ(measures.LogPixelsX, QtPrinterSystem::Resolution);
    EXPECT_EQ(measures.LogPixelsY, QtPrinterSystem::Resolution);
    EXPECT_GT(measures.HorzRes, 0);
    // Offset and printable width share the page: on one 2550 dots wide with an offset of 75,
    // HorzRes may be at most 2475.
    EXPECT_LE(measures.PrintOffsetX + measures.HorzRes, measures.PageWidth);
    EXPECT_LE(measures.PrintOffsetY + measures.VertRes, measures.PageHeight);

    PrinterSetup setup;
    setup.orientation = QPageLayout::Landscape;
    setup.pageSize = QPageSize(QPageSize::A4);
    const auto turned =
        system.openContext(*printer, EncodeDevMode(printer->deviceName, setup), false);
    ASSERT_NE(turned, nullptr);
    // A4 is 210 x 297 mm upright, so the width is the larger only if the encoded orientation was
    // applied.
    EXPECT_GT(turned->measures().PageWidth, turned->measures().PageHeight);
}

TEST_F(SystemPrinterTest, ACancelledSetupDialogGivesBackTheSetupItStartedFrom) {
    QtPrinterSystem system;
    const std::optional<PrinterIdentity> printer = system.defaultPrinter();
    ASSERT_TRUE(printer.has_value());
    PrinterSetup setup;
    setup.orientation = QPageLayout::Landscape;
    setup.pageSize = QPageSize(QPageSize::A5);
    // Closes the set-up dialog as soon as it runs.
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            modal->reject();
        }
    });
    // Started before the call that blocks in the dialog. The timer repeats, so ticks that find no
    // modal dialog yet do no harm.
    closer.start();
    const std::optional<QByteArray> chosen =
        system.runSetupDialog(nullptr, *printer, EncodeDevMode(printer->deviceName, setup));
    ASSERT_TRUE(chosen.has_value());
    const std::optional<PrinterSetup> back = DecodeDevMode(*chosen, printer->deviceName);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->orientation, QPageLayout::Landscape);
    // A5 differs from the queue's Letter paper, so falling back to the queue's default would show
    // here.
    EXPECT_EQ(back->pageSize.id(), QPageSize::A5);
}

TEST_F(SystemPrinterTest, TheDefaultQueueIsTheSchedulersOwn) {
    const std::optional<PrinterIdentity> printer = QtPrinterSystem().defaultPrinter();
    ASSERT_TRUE(printer.has_value());
    // Compares with the name main gave the queue, not with Qt's own answer as the first test does.
    EXPECT_EQ(printer->deviceName, Spooler().queue);
}

} // namespace
} // namespace wavelon
