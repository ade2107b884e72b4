// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/private_cups.h"

#include "support/tied_child.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace wavelon::test {

namespace {

// Runs a throwaway print scheduler for tests, drives it with the CUPS command-line tools and reads
// back what became of the jobs. start() lays out folders and two configuration files, launches
// cupsd as a child process and polls until lpstat gets an answer; queues and job counts need that
// scheduler up. Two pieces of state tie the methods together: the temporary folder, from which the
// socket, log and client paths are derived, and pid_, which is above zero from launch until the
// child is reaped. Setup steps report failure as text, an empty string meaning success.
constexpr char Cupsd[] = "/usr/sbin/cupsd";
constexpr char Lpadmin[] = "lpadmin";
constexpr char Lpstat[] = "lpstat";
constexpr auto PollInterval = std::chrono::milliseconds(50);

// Folders cupsd reads, writes and hands to its filters. The filters run as
// the user lp, so those they write in are shared with its group.
struct Folder {
    const char* name;
    // Set with chmod after mkdir, so the umask cannot trim it. When forFilters is set and there is
    // no group lp, 01777 takes its place.
    mode_t mode;
    bool forFilters;
};
// The digits matter: 0710 lets the group pass through the spool without listing it, and the
// leading 1 in 01770 is the sticky bit, which keeps one user from deleting another's temporary
// files.
constexpr std::array<Folder, 7> Folders = {{
    {"spool", 0710, true},
    {"tmp", 01770, true},
    {"cache", 0770, true},
    {"state", 0755, false},
    {"log", 0755, false},
    {"ppd", 0755, false},
    {"client", 0755, false}, // client settings of our own: none
}};

// Tries the system folders before PATH, because the sbin folders holding administration tools are
// often missing from a PATH. An empty result means the tool was found in neither place, which
// unavailableReason() relies on.
QString ToolPath(const QString& name) {
    const QString path = QStandardPaths::findExecutable(
        name, {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin"), QStringLiteral("/sbin"),
               QStringLiteral("/bin")});
    return path.isEmpty() ? QStandardPaths::findExecutable(name) : path;
}

// Empty parts are skipped, so the newline that ends the output adds nothing: "a\nb\n" counts 2 and
// an empty text counts 0.
int LineCount(const QString& text) {
    return static_cast<int>(text.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size());
}

QString LastLines(const QString& path, int lines) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QStringLiteral("(no %1)\n").arg(path);
    }
    QStringList all = QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'));
    if (all.size() > lines) {
        // With 100 entries and a limit of 30, this keeps the entries from index 70 on.
        all = all.mid(all.size() - lines);
    }
    // Both values go into one arg() call, so a "%1" or "%2" inside the log text is left as it is.
    // Chained calls would substitute into it.
    return QStringLiteral("--- %1\n%2\n").arg(path, all.join(QLatin1Char('\n')));
}

// Compares bytes written with the length of the UTF-8 form, not the number of characters, so a
// short write counts as a failure.
bool WriteText(const QString& path, const QString& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(text.toUtf8()) == text.toUtf8().size();
}

// The whole scheduler lives in `dir`; the policy lets everyone do anything,
// which is safe because only the socket in that folder reaches it.
QString SchedulerConfiguration(const QString& dir) {
    // arg() replaces only numbered markers, so %p, %j and the %{...} fields of PageLogFormat reach
    // cupsd unchanged. lastLoggedJob() splits that line at spaces and takes its fields by
    // position, so the two must change together.
    return QStringLiteral("Listen %1/cups.sock\n"
                          "WebInterface No\n"
                          "Browsing No\n"
                          "BrowseLocalProtocols none\n"
                          "DefaultShared No\n"
                          "DefaultAuthType None\n"
                          "ErrorPolicy abort-job\n"
                          "LogLevel info\n"
                          // What each job was given, as its filters got it.
                          "PageLogFormat %p %j %{print-color-mode} %{media}\n"
                          "<Location />\n"
                          "  Order allow,deny\n"
                          "  Allow all\n"
                          "</Location>\n"
                          "<Policy default>\n"
                          "  <Limit All>\n"
                          "    Order allow,deny\n"
                          "    Allow all\n"
                          "  </Limit>\n"
                          "</Policy>\n")
        .arg(dir);
}

QString FilesConfiguration(const QString& dir) {
    return QStringLiteral("ServerRoot %1\n"
                          "RequestRoot %1/spool\n"
                          "TempDir %1/tmp\n"
                          "CacheDir %1/cache\n"
                          "StateDir %1/state\n"
                          "ErrorLog %1/log/error_log\n"
                          "AccessLog %1/log/access_log\n"
                          "PageLog %1/log/page_log\n"
                          // Its list of queues stays in its own folder, not the machine's.
                          "Printcap %1/printcap\n"
                          "ServerBin /usr/lib/cups\n"
                          "DataDir /usr/share/cups\n"
                          "Sandboxing Relaxed\n"
                          "FileDevice Yes\n")
        .arg(dir);
}

} // namespace

PrivateCups::~PrivateCups() {
    stop();
}

std::optional<QString> PrivateCups::unavailableReason() {
    if (geteuid() != 0) {
        return QStringLiteral("a private CUPS scheduler needs root (run the tests as root, as "
                              "test.sh does in CI)");
    }
    // Checked at the fixed path rather than through ToolPath(), because start() launches exactly
    // this path.
    if (!QFileInfo(QString::fromLatin1(Cupsd)).isExecutable()) {
        return QStringLiteral("cupsd is not installed (Debian package cups)");
    }
    for (const char* tool : {Lpadmin, Lpstat}) {
        if (ToolPath(QString::fromLatin1(tool)).isEmpty()) {
            return QStringLiteral("%1 is not installed (Debian package cups-client)")
                .arg(QString::fromLatin1(tool));
        }
    }
    if (!QFileInfo::exists(QString::fromLatin1(PdfPrinterPpd))) {
        return QStringLiteral("the generic PDF printer %1 is missing (Debian package "
                              "cups-filters)")
            .arg(QString::fromLatin1(PdfPrinterPpd));
    }
    return std::nullopt;
}

QString PrivateCups::writeConfiguration() {
    if (!dir_.isValid()) {
        return QStringLiteral("cannot make a folder for the scheduler: %1").arg(dir_.errorString());
    }
    const QString root = folder();
    // Filters running as lp must be able to pass through to their folders.
    if (chmod(QFile::encodeName(root).constData(), 0755) != 0) {
        return QStringLiteral("cannot open up %1 to the scheduler's filters").arg(root);
    }
    // Null when the system has no such group; the loop then skips chown and opens the filters'
    // folders to everyone.
    const group* lp = getgrnam("lp");
    for (const Folder& entry : Folders) {
        const QByteArray path = QFile::encodeName(root + QLatin1Char('/') + entry.name);
        // The steps run in this order and stop at the first failure. A folder is private until its
        // group is set, and only then gets its final mode. mkdir also fails on a folder that
        // already exists, so this layout is made once per object.
        if (mkdir(path.constData(), 0700) != 0 ||
            (entry.forFilters && lp && chown(path.constData(), 0, lp->gr_gid) != 0) ||
            // Without the group lp the filters can only get in as others.
            chmod(path.constData(), entry.forFilters && !lp ? 01777 : entry.mode) != 0) {
            return QStringLiteral("cannot make the folder %1").arg(QFile::decodeName(path));
        }
    }
    if (!WriteText(root + QStringLiteral("/cupsd.conf"), SchedulerConfiguration(root)) ||
        !WriteText(root + QStringLiteral("/cups-files.conf"), FilesConfiguration(root))) {
        return QStringLiteral("cannot write the scheduler's configuration in %1").arg(root);
    }
    return {};
}

QString PrivateCups::start(std::chrono::milliseconds timeout) {
    if (running()) {
        return {};
    }
    // A Unix socket address holds about a hundred bytes of path. The usual "/tmp/wavelon-cups-"
    // plus six characters and "/cups.sock" comes to 34, well within it.
    if (socketPath().size() >= 100) { // room in a socket address
        return QStringLiteral("the socket path %1 is too long").arg(socketPath());
    }
    if (const QString failure = writeConfiguration(); !failure.isEmpty()) {
        return failure;
    }
    const QString root = folder();
    // -f keeps cupsd in the foreground. Without it cupsd would fork into the background, and pid_
    // would name a process that had already ended.
    std::vector<std::string> arguments = {
        Cupsd, "-f",
        "-c",  QFile::encodeName(root + QStringLiteral("/cupsd.conf")).toStdString(),
        "-s",  QFile::encodeName(root + QStringLiteral("/cups-files.conf")).toStdString()};
    // A clean environment: no socket activation, no session of ours, and a
    // system bus that does not exist, so nothing reaches colord or the desktop.
    const std::string noBus = "unix:path=" + QFile::encodeName(root).toStdString() + "/no-bus";
    std::vector<std::string> environment = {
        "PATH=/usr/sbin:/usr/bin:/sbin:/bin",
        "LANG=C",
        "HOME=" + QFile::encodeName(root).toStdString() + "/state",
        "DBUS_SYSTEM_BUS_ADDRESS=" + noBus,
        "DBUS_SESSION_BUS_ADDRESS=" + noBus,
    };
    // cupsd goes when we do, even when this program is killed before it can
    // stop it, and even while a test holds it stopped.
    const pid_t child = StartTiedChild(std::move(arguments), std::move(environment),
                                       root + QStringLiteral("/log/cupsd.out"), ChildLog::Fresh);
    if (child < 0) {
        return QStringLiteral("cannot start cupsd: %1")
            .arg(QString::fromLocal8Bit(strerror(errno)));
    }
    pid_ = child;

    const QDeadlineTimer deadline(timeout);
    // The deadline is looked at only between probes, and a probe may itself take several seconds,
    // so the wait can run past the timeout. Even a zero timeout gets one probe.
    while (!answers()) {
        if (exited()) {
            return QStringLiteral("cupsd ended at once\n") + logTail();
        }
        if (deadline.hasExpired()) {
            // Stopping first reaps the child, so a failed start leaves running() false.
            stop();
            return QStringLiteral("cupsd did not answer within %1 ms\n").arg(timeout.count()) +
                   logTail();
        }
        QThread::msleep(PollInterval.count());
    }
    return {};
}

bool PrivateCups::answers() const {
    // Until cupsd has made its socket there is nothing to ask, so no lpstat process is spent on
    // it.
    if (!QFileInfo::exists(socketPath())) {
        return false;
    }
    const ToolResult result =
        runTool(QString::fromLatin1(Lpstat), {QStringLiteral("-r")}, std::chrono::seconds(5));
    // The wording is matched as well as the exit code; runTool() forces the C locale, so the
    // message is not translated.
    return result.ok && result.output.contains(QStringLiteral("scheduler is running"));
}

bool PrivateCups::exited() {
    if (pid_ <= 0) {
        return true;
    }
    int status = 0;
    // WNOHANG makes this a poll: it returns 0 while cupsd still runs. Reaping and clearing pid_
    // belong together, since the system may reuse the number once the child is reaped.
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = 0;
        return true;
    }
    return false;
}

void PrivateCups::pause() {
    // The guard matters: kill() with pid 0 would signal the whole process group, this test program
    // included.
    if (pid_ > 0) {
        kill(pid_, SIGSTOP);
    }
}

void PrivateCups::resume() {
    if (pid_ > 0) {
        kill(pid_, SIGCONT);
    }
}

void PrivateCups::stop() {
    if (exited()) {
        return;
    }
    resume(); // a stopped scheduler would never see the SIGTERM
    kill(pid_, SIGTERM);
    const QDeadlineTimer deadline(std::chrono::seconds(10));
    while (!exited()) {
        if (deadline.hasExpired()) {
            // SIGKILL cannot be caught or ignored, so the wait below may block without a deadline.
            kill(pid_, SIGKILL);
            int status = 0;
            waitpid(pid_, &status, 0);
            pid_ = 0;
            return;
        }
        QThread::msleep(PollInterval.count());
    }
}

QProcessEnvironment PrivateCups::clientEnvironment() const {
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("CUPS_SERVER"), socketPath());
    // Where the library looks for client.conf and lpoptions: an empty folder,
    // and a home without ~/.cups, so no default printer of the machine or the
    // user overrides this scheduler's.
    environment.insert(QStringLiteral("CUPS_SERVERROOT"), folder() + QStringLiteral("/client"));
    environment.insert(QStringLiteral("HOME"), folder() + QStringLiteral("/client"));
    return environment;
}

void PrivateCups::useInThisProcess() const {
    const QProcessEnvironment environment = clientEnvironment();
    // Only the variables from clientEnvironment() are overwritten; apart from the two removed
    // below, the process keeps its own.
    for (const QString& name : environment.keys()) {
        qputenv(name.toLocal8Bit().constData(), environment.value(name).toLocal8Bit());
    }
    // These name a printer by hand and win over the scheduler's default.
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
}

PrivateCups::ToolResult PrivateCups::runTool(const QString& program, const QStringList& arguments,
                                             std::chrono::milliseconds timeout) const {
    // Starts from the full environment, then removes and overrides, so the order counts: this
    // scheduler's values replace inherited ones. LC_ALL outranks the other locale variables, which
    // keeps the output parseable.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("PRINTER"));
    environment.remove(QStringLiteral("LPDEST"));
    environment.insert(clientEnvironment());
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(ToolPath(program), arguments);
    ToolResult result;
    if (!process.waitForStarted(static_cast<int>(timeout.count()))) {
        result.output = QStringLiteral("%1 did not start").arg(program);
        return result;
    }
    // The timeout applies to starting and to finishing separately, so a call can take about twice
    // as long. A tool that overruns is killed and reaped, and its partial output gives way to the
    // message.
    if (!process.waitForFinished(static_cast<int>(timeout.count()))) {
        process.kill();
        process.waitForFinished();
        result.output = QStringLiteral("%1 did not finish").arg(program);
        return result;
    }
    result.output = QString::fromLocal8Bit(process.readAll());
    result.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return result;
}

QString PrivateCups::addPdfFileQueue(const QString& name, const QString& outputFile,
                                     const QString& paper, const QString& ppd, bool makeDefault) {
    const QString lpadmin = QString::fromLatin1(Lpadmin);
    const ToolResult added =
        runTool(lpadmin, {QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                          QStringLiteral("file://") + outputFile, QStringLiteral("-P"),
                          ppd.isEmpty() ? QString::fromLatin1(PdfPrinterPpd) : ppd,
                          QStringLiteral("-o"), QStringLiteral("PageSize=") + paper});
    if (!added.ok) {
        return QStringLiteral("lpadmin could not add the queue %1: %2").arg(name, added.output);
    }
    if (!makeDefault) {
        return {};
    }
    const ToolResult madeDefault = runTool(lpadmin, {QStringLiteral("-d"), name});
    if (!madeDefault.ok) {
        // The queue itself stays in place when only this second step fails.
        return QStringLiteral("lpadmin could not make %1 the default: %2")
            .arg(name, madeDefault.output);
    }
    return {};
}

std::optional<int> PrivateCups::endedJobCount() const {
    const ToolResult listed =
        runTool(QString::fromLatin1(Lpstat),
                {QStringLiteral("-W"), QStringLiteral("completed"), QStringLiteral("-o")});
    if (!listed.ok) {
        return std::nullopt;
    }
    return LineCount(listed.output);
}

std::optional<int> PrivateCups::unfinishedJobCount() const {
    const ToolResult listed =
        runTool(QString::fromLatin1(Lpstat),
                {QStringLiteral("-W"), QStringLiteral("not-completed"), QStringLiteral("-o")});
    if (!listed.ok) {
        return std::nullopt;
    }
    return LineCount(listed.output);
}

bool PrivateCups::waitForEndedJobs(int count, std::chrono::milliseconds timeout) const {
    const QDeadlineTimer deadline(timeout);
    while (true) {
        const std::optional<int> ended = endedJobCount();
        // count is a total for this scheduler, not since the call: after two ended jobs, waiting
        // for a third takes 3. A missing answer never equals 0, so a silent scheduler is not
        // mistaken for an idle one.
        if (ended && *ended >= count && unfinishedJobCount() == 0) {
            return true;
        }
        if (deadline.hasExpired()) {
            return false;
        }
        QThread::msleep(PollInterval.count());
    }
}

std::optional<PrivateCups::LoggedJob> PrivateCups::lastLoggedJob() const {
    QFile file(folder() + QStringLiteral("/log/page_log"));
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QStringList lines =
        QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (lines.isEmpty()) {
        return std::nullopt;
    }
    // A line "Wall 3 color Letter" gives queue "Wall", job 3, mode "color" and paper "Letter".
    const QStringList fields = lines.back().split(QLatin1Char(' '));
    if (fields.size() < 4) {
        return std::nullopt;
    }
    return LoggedJob{fields[0], fields[1].toInt(), fields[2], fields[3]};
}

// A log not yet written shows as a "(no ...)" line, so this also works when cupsd ended early.
QString PrivateCups::logTail(int lines) const {
    return LastLines(folder() + QStringLiteral("/log/cupsd.out"), lines) +
           LastLines(folder() + QStringLiteral("/log/error_log"), lines);
}

} // namespace wavelon::test
