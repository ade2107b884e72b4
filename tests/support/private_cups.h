// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <chrono>
#include <optional>
#include <sys/types.h>

namespace wavelon::test {

// A CUPS scheduler of our own: its configuration, spool, logs and socket live
// in a fresh folder, it listens on that socket only (no network port), and it
// knows nothing of the machine's printers or of a scheduler already running.
// It stops with this object, or with the test program should that die first.
class PrivateCups {
public:
    // The generic PDF printer of cups-filters: takes PDF and hands PDF on.
    static constexpr char PdfPrinterPpd[] =
        "/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd";

    PrivateCups() = default;
    ~PrivateCups();
    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    // What keeps a private scheduler from running here (not root, a program or
    // file missing), or nothing when it can be tried.
    static std::optional<QString> unavailableReason();

    // Writes the configuration, starts cupsd and waits until it answers.
    // Empty when it runs, else what went wrong.
    QString start(std::chrono::milliseconds timeout = std::chrono::seconds(20));
    // Ends cupsd (politely, then by force) and waits for it.
    void stop();
    bool running() const { return pid_ > 0; }
    // Stops cupsd where it stands (SIGSTOP) and lets it go on (SIGCONT): a
    // scheduler that takes connections but never answers them.
    void pause();
    void resume();

    QString folder() const { return dir_.path(); }
    QString socketPath() const { return dir_.filePath(QStringLiteral("cups.sock")); }

    // The variables under which the CUPS library and its tools talk to this
    // scheduler only, with no client settings of the machine or the user.
    QProcessEnvironment clientEnvironment() const;
    // Puts them into this process's environment. Must come before anything
    // asks the CUPS library for printers: it reads them once.
    void useInThisProcess() const;

    // Adds the queue `name`, enabled and accepting jobs, whose jobs go through
    // the generic PDF printer (or the PDF printer described by `ppd`) into
    // the file `outputFile` (each job replaces it), with `paper` (a PPD size
    // name such as "Letter" or "A4") as its default paper, and makes it the
    // default queue unless told not to. Empty when done, else what went wrong.
    QString addPdfFileQueue(const QString& name, const QString& outputFile, const QString& paper,
                            const QString& ppd = {}, bool makeDefault = true);

    struct ToolResult {
        bool ok = false; // ran and exited with 0
        QString output;  // standard output and error together
    };
    // Runs a CUPS command-line tool against this scheduler.
    ToolResult runTool(const QString& program, const QStringList& arguments,
                       std::chrono::milliseconds timeout = std::chrono::seconds(30)) const;

    // Jobs that have ended (completed, cancelled or aborted), and jobs still
    // waiting or printing; nothing when the scheduler does not answer.
    std::optional<int> endedJobCount() const;
    std::optional<int> unfinishedJobCount() const;
    // Waits until `count` jobs have ended and none is left; false at timeout.
    bool waitForEndedJobs(int count, std::chrono::milliseconds timeout) const;

    // The last job the scheduler logged a page of, with the colour mode and
    // the paper its filters were given ("-" for none).
    struct LoggedJob {
        QString queue;
        int id = 0;
        QString colourMode;
        QString media;
    };
    std::optional<LoggedJob> lastLoggedJob() const;

    // The last `lines` lines of the scheduler's error log and of what cupsd
    // wrote itself, to explain a failure.
    QString logTail(int lines = 30) const;

private:
    QString writeConfiguration();
    bool answers() const;
    bool exited(); // reaps cupsd when it has ended

    QTemporaryDir dir_{QStringLiteral("/tmp/wavelon-cups-XXXXXX")};
    pid_t pid_ = 0;
};

} // namespace wavelon::test
