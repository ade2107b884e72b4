// SPDX-License-Identifier: GPL-3.0-or-later
// A session's first print job against a warm one of the same content, in one
// fresh process: the window is shown and painted as a user sees it, then the
// same job is printed twice into a PDF, each time after the Print dialog, as
// the user always asks for a job through it. Writes
//   first-job <ns> warm-job <ns>
// and ends with status 1 if a job fails or the two jobs' PDFs differ.
// Under callgrind each job's instructions are dumped on their own, named
// "first-job" and "warm-job" (nothing happens outside valgrind); the dialog
// is not counted in either.
//
//   first_print_job [CONTENT [FORMAT [FONT_CHOICES [PDF]]]]
//
// CONTENT and FORMAT are ids of the Print dialog's buttons; FONT_CHOICES is
// the file the program keeps its font choices in (none: every font is
// searched for, as on the first run after the fonts changed); PDF, where
// the first job's document is kept.
#include "app/chart_window.h"
#include "platform/font_choices.h"
#include "print/print_dialog.h"
#include "print/printer_device.h"
#include "support/pdf_look.h"
#include "support/printing_program.h"

#include <QCoreApplication>
#include <QFile>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <valgrind/callgrind.h>

namespace {

using namespace wavelon;
using namespace wavelon::bench;

void LetEventsFlow() {
    for (int round = 0; round < 5; ++round) {
        QCoreApplication::processEvents();
    }
}

// The Print dialog shown and painted, then "Print" pressed: what the user
// does before every job.
bool ChoosePrint(PrintingProgram& program) {
    const PersonRecord* person = program.app->people.selectedPerson();
    PrintDialog dialog(*program.app, program.printers, person ? person->Name : std::string(),
                       program.app->MainWindow());
    if (!dialog.ready()) {
        return false;
    }
    dialog.show();
    LetEventsFlow();
    dialog.accept();
    LetEventsFlow();
    return dialog.result() == IdOk;
}

long long NanosecondsOf(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() -
                                                                start)
        .count();
}

} // namespace

int main(int argc, char* argv[]) {
    const auto content =
        static_cast<int16_t>(argc > 1 ? std::atoi(argv[1]) : PrintChartAndInterpretation);
    const auto format = static_cast<int16_t>(argc > 2 ? std::atoi(argv[2]) : QuarterPageChart);
    if (argc > 3) {
        KeepFontChoicesIn(QString::fromLocal8Bit(argv[3]));
    }
    PrintingProgram program(content, format);
    program.app->MainWindow()->show();
    // The first frame as the user sees it before asking to print.
    LetEventsFlow();
    PrinterDevice device(program.printers, program.alerts);
    bool printed = ChoosePrint(program);
    const auto job = [&] { printed = PrintJob(*program.app, device, program.setup) && printed; };

    CALLGRIND_ZERO_STATS;
    const long long first = NanosecondsOf(job);
    CALLGRIND_DUMP_STATS_AT("first-job");
    const QString firstPdf = program.folder.filePath(QStringLiteral("first.pdf"));
    QFile::rename(program.pdf(), firstPdf);
    printed = ChoosePrint(program) && printed;
    CALLGRIND_ZERO_STATS;
    const long long warm = NanosecondsOf(job);
    CALLGRIND_DUMP_STATS_AT("warm-job");
    if (!printed) {
        std::fprintf(stderr, "a job failed\n");
        return 1;
    }
    if (const QString difference = DifferenceBetween(firstPdf, program.pdf());
        !difference.isEmpty()) {
        std::fprintf(stderr, "the first job's PDF is not the warm one's: %s\n",
                     qPrintable(difference));
        return 1;
    }
    if (argc > 4) {
        QFile::remove(QString::fromLocal8Bit(argv[4]));
        QFile::copy(firstPdf, QString::fromLocal8Bit(argv[4]));
    }
    std::printf("first-job %lld warm-job %lld\n", first, warm);
    return 0;
}
