// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ipp_printer.h"

#include "support/tied_child.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace wavelon::test {

namespace {

// Runs a private D-Bus daemon and ippeveprinter as child processes, and questions the printer
// through ipptool. start() brings up the bus first, then tries the printer on one free port after
// another until it answers a request. Every question goes through ask(), which writes a request
// file, runs ipptool on uri() and parses its printed answer. The sockets, logs, requests and
// spooled documents share one temporary folder. A process id of 0 means that no such child is
// running, and the helpers that reap a child restore that value.
constexpr char PrinterName[] = "Wavelon_Test_Printer";
constexpr auto PollInterval = std::chrono::milliseconds(100);
// Longer than the 5 seconds ipptool itself is given with -T, so it normally gives up by itself
// before it is killed.
constexpr auto AskTimeout = std::chrono::seconds(10);
constexpr int PortAttempts = 3;

// Anyone on the bus may own any name and talk to anyone: only this
// printer's DNS-SD client ever connects to it.
QString BusConfiguration(const QString& socket) {
    return QStringLiteral(
               "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration "
               "1.0//EN\" \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
               "<busconfig>\n"
               "  <type>system</type>\n"
               "  <listen>unix:path=%1</listen>\n"
               "  <auth>EXTERNAL</auth>\n"
               "  <policy context=\"default\">\n"
               "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
               "    <allow eavesdrop=\"true\"/>\n"
               "    <allow own=\"*\"/>\n"
               "  </policy>\n"
               "</busconfig>\n")
        .arg(socket);
}

// The one request the printer is asked besides its own description.
constexpr char JobRequest[] = "{\n"
                              "  OPERATION Get-Job-Attributes\n"
                              "  GROUP operation-attributes-tag\n"
                              "  ATTR charset attributes-charset utf-8\n"
                              "  ATTR naturalLanguage attributes-natural-language en\n"
                              "  ATTR uri printer-uri $uri\n"
                              "  ATTR integer job-id $job\n"
                              "  ATTR keyword requested-attributes all\n"
                              "  STATUS successful-ok\n"
                              "}\n";
// media-col-database is named separately because a printer leaves it out of "all". ipptool fills
// in $uri from the address on its command line.
constexpr char PrinterRequest[] = "{\n"
                                  "  OPERATION Get-Printer-Attributes\n"
                                  "  GROUP operation-attributes-tag\n"
                                  "  ATTR charset attributes-charset utf-8\n"
                                  "  ATTR naturalLanguage attributes-natural-language en\n"
                                  "  ATTR uri printer-uri $uri\n"
                                  "  ATTR keyword requested-attributes all,media-col-database\n"
                                  "  STATUS successful-ok\n"
                                  "}\n";

// The system folders come first because the sbin ones are often not on an ordinary user's PATH.
// The result is empty when the tool is found nowhere.
QString ToolPath(const QString& name) {
    const QString path = QStandardPaths::findExecutable(
        name, {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin"), QStringLiteral("/sbin"),
               QStringLiteral("/bin")});
    return path.isEmpty() ? QStandardPaths::findExecutable(name) : path;
}

bool WriteText(const QString& path, const QString& text) {
    QFile file(path);
    // write() counts bytes, so the comparison is with the UTF-8 size and not with the number of
    // characters.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(text.toUtf8()) == text.toUtf8().size();
}

QString LastLines(const QString& path, int lines) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QStringLiteral("(no %1)\n").arg(path);
    }
    QStringList all = QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'));
    // A newline at the end of the file yields an empty last element, which counts as a line:
    // "a\nb\n" cut to 2 gives "b" and an empty one.
    if (all.size() > lines) {
        all = all.mid(all.size() - lines);
    }
    return QStringLiteral("--- %1\n%2\n").arg(path, all.join(QLatin1Char('\n')));
}

// Asks without blocking, and reaps the child if it has ended. The id is then set to 0, since the
// system may give the old number to another process. An id of 0 counts as exited.
bool Exited(pid_t& pid) {
    int status = 0;
    if (pid <= 0 || waitpid(pid, &status, WNOHANG) == pid) {
        pid = 0;
        return true;
    }
    return false;
}

// Ends the child politely, then by force, and reaps it.
void End(pid_t& pid) {
    if (Exited(pid)) {
        return;
    }
    // The id is above 0 here, which matters because kill() with 0 would signal the test program's
    // whole process group.
    kill(pid, SIGTERM);
    const QDeadlineTimer deadline(std::chrono::seconds(5));
    while (!Exited(pid)) {
        if (deadline.hasExpired()) {
            kill(pid, SIGKILL);
            int status = 0;
            // This wait may block, as SIGKILL cannot be caught or ignored; without it the child
            // would remain a zombie.
            waitpid(pid, &status, 0);
            pid = 0;
            return;
        }
        QThread::msleep(10);
    }
}

// A loopback port no one listens on now.
int FreePort() {
    const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (probe < 0) {
        return 0;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    // The port in the address is still 0, which makes the system choose a free one; getsockname()
    // then tells which.
    if (bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        port = ntohs(address.sin_port);
    }
    // The port has to be released before the printer can listen on it.
    close(probe);
    return port;
}

// The attributes in ipptool's verbose answer, name to value.
QMap<QString, QString> AttributesOf(const QString& answer) {
    // Takes indented lines of the form "name (type) = value": "    printer-state (enum) = idle"
    // gives "printer-state" and "idle".
    static const QRegularExpression line(QStringLiteral("^\\s+([a-z0-9-]+) \\([^)]*\\) = (.*)$"),
                                         QRegularExpression::MultilineOption);
    QMap<QString, QString> attributes;
    // The search begins at the answer, so that attributes listed for the request are not taken for
    // the printer's. Without the marker indexOf() gives -1, and the whole text is searched. For a
    // repeated name the last value stays.
    const qsizetype received = answer.indexOf(QStringLiteral("RECEIVED"));
    for (const QRegularExpressionMatch& match :
         line.globalMatch(answer, std::max<qsizetype>(received, 0))) {
        attributes.insert(match.captured(1), match.captured(2).trimmed());
    }
    return attributes;
}

} // namespace

IppPrinter::~IppPrinter() {
    // The members are destroyed after this body, so both children have ended before their folder
    // is removed.
    stop();
}

std::optional<QString> IppPrinter::unavailableReason() {
    for (const char* tool : {"ippeveprinter", "ipptool"}) {
        if (ToolPath(QString::fromLatin1(tool)).isEmpty()) {
            return QStringLiteral("%1 is not installed (Debian package cups-ipp-utils)")
                .arg(QString::fromLatin1(tool));
        }
    }
    if (ToolPath(QStringLiteral("dbus-daemon")).isEmpty()) {
        return QStringLiteral("dbus-daemon is not installed (Debian package dbus-daemon), and "
                              "ippeveprinter does not start without a system bus");
    }
    return std::nullopt;
}

QString IppPrinter::start(std::chrono::milliseconds timeout) {
    // Starting a printer that already runs counts as success and changes nothing.
    if (printer_ > 0) {
        return {};
    }
    if (!dir_.isValid() || !QDir(dir_.path()).mkpath(QStringLiteral("spool"))) {
        return QStringLiteral("cannot make a folder for the printer");
    }
    // One deadline covers the bus and all attempts at the printer, so each attempt gets only the
    // time that is left.
    const QDeadlineTimer deadline(timeout);
    if (const QString failure = startBus(timeout); !failure.isEmpty()) {
        stop();
        return failure;
    }
    QString failure;
    // Another program may take the port between our look and its listen.
    for (int attempt = 0; attempt < PortAttempts; ++attempt) {
        const int port = FreePort();
        if (port == 0) {
            failure = QStringLiteral("no free loopback port");
            continue;
        }
        // A failed attempt leaves printer_ at 0, so the next one can start a new child without
        // losing track of an old one.
        failure = startPrinter(port, std::chrono::milliseconds(deadline.remainingTime()));
        if (failure.isEmpty()) {
            return {};
        }
    }
    stop();
    return failure + QLatin1Char('\n') + logTail();
}

QString IppPrinter::startBus(std::chrono::milliseconds timeout) {
    const QString socket = dir_.filePath(QStringLiteral("bus"));
    const QString configuration = dir_.filePath(QStringLiteral("bus.conf"));
    if (!WriteText(configuration, BusConfiguration(socket))) {
        return QStringLiteral("cannot write %1").arg(configuration);
    }
    // --nofork keeps the daemon our direct child; if it put itself in the background, bus_ would
    // name a process that had already ended.
    bus_ = StartTiedChild({ToolPath(QStringLiteral("dbus-daemon")).toStdString(),
                           "--config-file=" + QFile::encodeName(configuration).toStdString(),
                           "--nofork", "--print-address=1"},
                          {"PATH=/usr/bin:/bin", "LANG=C"},
                          dir_.filePath(QStringLiteral("bus.log")), ChildLog::Appended);
    if (bus_ < 0) {
        bus_ = 0;
        return QStringLiteral("cannot start dbus-daemon");
    }
    const QDeadlineTimer deadline(timeout);
    // The daemon creates the socket file itself, so the file serves as the sign that the printer
    // can be started.
    while (!QFileInfo::exists(socket)) {
        // Checked on each round, so that a daemon that dies early is reported at once and not
        // after the whole timeout.
        if (Exited(bus_)) {
            return QStringLiteral("dbus-daemon ended at once\n") + logTail();
        }
        if (deadline.hasExpired()) {
            return QStringLiteral("the private bus did not open within %1 ms\n")
                       .arg(timeout.count()) +
                   logTail();
        }
        QThread::msleep(10);
    }
    return {};
}

QString IppPrinter::startPrinter(int port, std::chrono::milliseconds timeout) {
    const std::string root = QFile::encodeName(dir_.path()).toStdString();
    // localhost rather than 127.0.0.1, which it refuses for want of an IPv6
    // address of that name; it listens on ::1 too, loopback as well.
    printer_ = StartTiedChild({ToolPath(QStringLiteral("ippeveprinter")).toStdString(), "-n",
                               "localhost", "-p", std::to_string(port), "-r", "off", "-f",
                               "application/pdf,image/pwg-raster",
                               // A colour speed makes it a colour printer.
                               "-s", "10,10", "-d", root + "/spool", "-k", "-v", PrinterName},
                              {"PATH=/usr/bin:/bin", "LANG=C", "HOME=" + root, "TMPDIR=" + root,
                               "DBUS_SYSTEM_BUS_ADDRESS=unix:path=" + root + "/bus",
                               "DBUS_SESSION_BUS_ADDRESS=unix:path=" + root + "/no-bus"},
                              dir_.filePath(QStringLiteral("printer.log")), ChildLog::Appended);
    if (printer_ < 0) {
        printer_ = 0;
        return QStringLiteral("cannot start ippeveprinter");
    }
    // Set before the first question, because the polling below reaches the printer through uri(),
    // which reads it.
    port_ = port;
    const QDeadlineTimer deadline(timeout);
    // Any value will do, as an answer shows that the printer is serving requests. Each question
    // can itself take up to AskTimeout, so the wait may run past the deadline.
    while (!printerAttribute(QStringLiteral("printer-state"))) {
        if (Exited(printer_)) {
            return QStringLiteral("ippeveprinter ended at once on port %1").arg(port);
        }
        if (deadline.hasExpired()) {
            // Unlike the case above, the child is still alive here and must be ended before
            // another attempt.
            End(printer_);
            return QStringLiteral("ippeveprinter did not answer within %1 ms").arg(timeout.count());
        }
        QThread::msleep(PollInterval.count());
    }
    return {};
}

void IppPrinter::stop() {
    // The printer goes first because it is a client of the bus. End() does nothing for an id of 0,
    // so stop() may be called repeatedly or after a partial start.
    End(printer_);
    End(bus_);
}

QString IppPrinter::uri() const {
    return QStringLiteral("ipp://localhost:%1/ipp/print").arg(port_);
}

std::optional<QMap<QString, QString>> IppPrinter::ask(const QString& request,
                                                      const QStringList& definitions) const {
    // Every question overwrites the same file, so two must not run at once on one printer.
    const QString file = dir_.filePath(QStringLiteral("request.test"));
    if (!WriteText(file, request)) {
        return std::nullopt;
    }
    // -v makes ipptool print the attributes that AttributesOf() reads.
    QStringList arguments = {QStringLiteral("-T"), QStringLiteral("5"), QStringLiteral("-tv")};
    for (const QString& definition : definitions) {
        // Each definition is "name=value": "job=3" puts 3 in place of $job in the request.
        arguments << QStringLiteral("-d") << definition;
    }
    arguments << uri() << file;
    QProcess ipptool;
    ipptool.setProcessChannelMode(QProcess::MergedChannels);
    ipptool.start(ToolPath(QStringLiteral("ipptool")), arguments);
    const int limit = static_cast<int>(std::chrono::milliseconds(AskTimeout).count());
    if (!ipptool.waitForFinished(limit)) {
        ipptool.kill();
        // Waits for the killed process to be gone before the QProcess is destroyed.
        ipptool.waitForFinished();
        return std::nullopt;
    }
    // ipptool also exits with an error when the status is not the one the request expects, so a
    // refusal and a missing connection both come back as nothing.
    if (ipptool.exitStatus() != QProcess::NormalExit || ipptool.exitCode() != 0) {
        return std::nullopt;
    }
    return AttributesOf(QString::fromUtf8(ipptool.readAll()));
}

std::optional<QString> IppPrinter::printerAttribute(const QString& attribute) const {
    const std::optional<QMap<QString, QString>> attributes =
        ask(QString::fromLatin1(PrinterRequest), {});
    // No answer and an answer without this attribute look the same to the caller.
    if (!attributes || !attributes->contains(attribute)) {
        return std::nullopt;
    }
    return attributes->value(attribute);
}

std::optional<IppPrinter::ReceivedJob> IppPrinter::lastJob() const {
    // Each kept document is named after its job: "ID-NAME.EXT".
    ReceivedJob job;
    const QDir spool(dir_.filePath(QStringLiteral("spool")));
    for (const QString& name : spool.entryList(QDir::Files)) {
        // "12-report.pdf" gives 12. Ids are compared as numbers, so 10 comes after 9, and a name
        // without a leading number gives 0 and is passed over.
        const int id = name.section(QLatin1Char('-'), 0, 0).toInt();
        if (id > job.id) {
            job.id = id;
            job.document = spool.filePath(name);
        }
    }
    if (job.id == 0) {
        return std::nullopt;
    }
    const std::optional<QMap<QString, QString>> attributes =
        ask(QString::fromLatin1(JobRequest), {QStringLiteral("job=%1").arg(job.id)});
    // Without its attributes the job is not reported at all, even though its document was found.
    if (!attributes) {
        return std::nullopt;
    }
    job.attributes = *attributes;
    return job;
}

QString IppPrinter::logTail(int lines) const {
    return LastLines(dir_.filePath(QStringLiteral("bus.log")), lines) +
           LastLines(dir_.filePath(QStringLiteral("printer.log")), lines);
}

} // namespace wavelon::test
