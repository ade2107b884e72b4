// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMap>
#include <QString>
#include <QTemporaryDir>
#include <chrono>
#include <optional>
#include <sys/types.h>

namespace wavelon::test {

// A network printer of our own, as a driverless (IPP Everywhere) printer
// presents itself: CUPS's ippeveprinter on a free loopback port, taking PDF
// in colour, keeping every document it receives. Its DNS-SD client needs a
// system bus, so it gets a private one; nothing is announced. Both stop with
// this object, or with the test program should that die first.
class IppPrinter {
public:
    IppPrinter() = default;
    ~IppPrinter();
    IppPrinter(const IppPrinter&) = delete;
    IppPrinter& operator=(const IppPrinter&) = delete;

    // What keeps the printer from running here (a program missing), or
    // nothing when it can be tried.
    static std::optional<QString> unavailableReason();

    // Starts the bus and the printer and waits until the printer answers.
    // Empty when it runs, else what went wrong.
    QString start(std::chrono::milliseconds timeout = std::chrono::seconds(20));
    void stop();

    // Where a queue reaches it.
    QString uri() const;

    // What the printer holds for one job it received: its attributes as
    // ipptool shows them (name to value), and the document it kept.
    struct ReceivedJob {
        int id = 0;
        QString document;
        QMap<QString, QString> attributes;
    };
    // The job received last; nothing before the first.
    std::optional<ReceivedJob> lastJob() const;
    // The printer's own description: `attribute` as ipptool shows it.
    std::optional<QString> printerAttribute(const QString& attribute) const;

    // The last lines of what the bus and the printer wrote, to explain a failure.
    QString logTail(int lines = 30) const;

private:
    QString startBus(std::chrono::milliseconds timeout);
    QString startPrinter(int port, std::chrono::milliseconds timeout);
    std::optional<QMap<QString, QString>> ask(const QString& request,
                                              const QStringList& definitions) const;

    QTemporaryDir dir_{QStringLiteral("/tmp/wavelon-ipp-XXXXXX")};
    pid_t bus_ = 0;
    pid_t printer_ = 0;
    int port_ = 0;
};

} // namespace wavelon::test
