// SPDX-License-Identifier: GPL-3.0-or-later
// The main of the printing tests: a private CUPS scheduler is started and
// this process pointed at it before Qt first asks for printers, so that the
// machine's own printers and scheduler are never involved.
#include "cups/test_spooler.h"
#include "support/private_cups.h"

#include <QApplication>
#include <gtest/gtest.h>

// In a sanitizer build: libcups's cache of a printer's description, kept
// for the life of the process, is known by a frame (see lsan.supp) that the
// quick unwinding of Qt's print plugin never reaches.
extern "C" const char* __asan_default_options() {
    return "fast_unwind_on_malloc=0";
}

namespace wavelon::test {

namespace {

TestSpooler spooler;

void StartSpooler(PrivateCups& cups) {
    if (const std::optional<QString> reason = PrivateCups::unavailableReason()) {
        spooler.unavailable = *reason;
        return;
    }
    if (QString failure = cups.start(); !failure.isEmpty()) {
        spooler.failure = QStringLiteral("the private CUPS scheduler did not start: ") + failure;
        return;
    }
    spooler.queue = QStringLiteral("Wavelon_PDF");
    spooler.outputFile = cups.folder() + QStringLiteral("/spooled.pdf");
    // Letter rather than A4, the size a new QPrinter starts with, so that the
    // pages show whether the printer's own default paper was used.
    spooler.paper = QPageSize::Letter;
    if (QString failure =
            cups.addPdfFileQueue(spooler.queue, spooler.outputFile, QPageSize::key(spooler.paper));
        !failure.isEmpty()) {
        spooler.failure = failure + QLatin1Char('\n') + cups.logTail();
        return;
    }
    cups.useInThisProcess();
    spooler.cups = &cups;
}

} // namespace

const TestSpooler& Spooler() {
    return spooler;
}

} // namespace wavelon::test

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    wavelon::test::PrivateCups cups;
    // Listing the tests prints nothing, so it needs no scheduler.
    if (!GTEST_FLAG_GET(list_tests)) {
        wavelon::test::StartSpooler(cups);
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    int result = 0;
    {
        QApplication app(argc, argv);
        QApplication::setApplicationName(QStringLiteral("Wavelon"));
        result = RUN_ALL_TESTS();
    }
    cups.stop();
    return result;
}
