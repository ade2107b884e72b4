// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/desktop_session.h"

#include "desktop/screen_picture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <gtest/gtest.h>

namespace wavelon::test {
namespace {

// Many conditions run one or more X tools, so the real gap between two checks is this pause plus
// the time those tools take.
constexpr auto PollInterval = 100ms;

// The tools each session needs, whichever desktop it runs. missingTools adds the window manager,
// since that depends on the desktop. dbus-daemon is not listed because only startAccessibilityBus
// uses it, and that reports for itself when the daemon does not start.
const QStringList RequiredTools = {QStringLiteral("Xvfb"),     QStringLiteral("xdotool"),
                                   QStringLiteral("wmctrl"),   QStringLiteral("xprop"),
                                   QStringLiteral("xwininfo"), QStringLiteral("import")};

// The compositor's socket, in the session's own runtime folder.
const QString WaylandSocket = QStringLiteral("wayland-wavelon");

// weston's settings: no panel, no on-screen keyboard popping up over the
// program at every text field, no screen lock.
const QByteArray WestonSettings = "[core]\nidle-time=0\n"
                                  "[shell]\npanel-position=none\nlocking=false\n"
                                  "[input-method]\npath=\n";

// The number after `label` in xwininfo's report, if it is there.
std::optional<int> ReportedNumber(const QString& report, const QString& label) {
    // The label is escaped so that it matches as plain text. The minus sign is accepted because a
    // window may lie partly left of or above the screen: "Absolute upper-left X:  -5" gives -5.
    const QRegularExpression pattern(QRegularExpression::escape(label) +
                                     QStringLiteral(":\\s*(-?\\d+)"));
    const QRegularExpressionMatch match = pattern.match(report);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    return match.captured(1).toInt();
}

// Collects every hexadecimal number in the text, in the order it stands there, which windowsOf
// relies on to keep the stacking order. "0x1e00003, 0x2000007" gives two ids, the first being
// 31457283. Text without such a number, as when a property is not found, gives an empty list.
std::vector<unsigned long> WindowIds(const QString& text) {
    std::vector<unsigned long> ids;
    static const QRegularExpression hex(QStringLiteral("0x[0-9a-fA-F]+"));
    for (auto it = hex.globalMatch(text); it.hasNext();) {
        ids.push_back(it.next().captured(0).toULong(nullptr, 16));
    }
    return ids;
}

// Whether xwininfo tells of a window that is on the screen beside the window
// manager, as a menu or a tooltip is.
bool IsPopUp(const QString& windowInfo) {
    // Both signs are needed: a program can keep a closed menu as an unmapped window, and an
    // ordinary window is viewable too but is left to the window manager.
    return windowInfo.contains(QStringLiteral("IsViewable")) &&
           windowInfo.contains(QStringLiteral("Override Redirect State: yes"));
}

// The form in which xprop and xwininfo get a window's id here; the xdotool calls pass the same id
// in decimal.
QString Hex(unsigned long window) {
    return QStringLiteral("0x") + QString::number(window, 16);
}

// Names the pictures that screenshot keeps, in the form Suite.Case. Google Test has no current
// test outside a running one, for instance in a suite's set-up, and the name is then "session".
QString CurrentTestName() {
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    if (info == nullptr) {
        return QStringLiteral("session");
    }
    return QString::fromUtf8(info->test_suite_name()) + QLatin1Char('.') +
           QString::fromUtf8(info->name());
}

} // namespace

DesktopSession::DesktopSession() = default;

// Clients are stopped before what they depend on: the copies of the program first, the X server
// last, so that none loses its display while it is still closing down. stopProcess passes over
// what is not running, so this also cleans up after a start that failed half way.
DesktopSession::~DesktopSession() {
    stopProcess(anotherCopy_);
    stopProcess(program_);
    // The accessibility bus ends with the session bus it was started from.
    stopProcess(sessionBus_);
    stopProcess(windowManager_);
    stopProcess(server_);
}

// Returns the names that are not found, empty when all are there. The search goes through the test
// program's own PATH, the same one baseEnvironment hands to the tools.
QStringList DesktopSession::missingTools(Desktop desktop) {
    QStringList missing;
    QStringList tools = RequiredTools;
    tools << (desktop == Desktop::Weston ? QStringLiteral("weston") : QStringLiteral("openbox"));
    for (const QString& name : tools) {
        if (QStandardPaths::findExecutable(name).isEmpty()) {
            missing << name;
        }
    }
    return missing;
}

// Built from nothing rather than from the caller's environment, so that the developer's own
// display, session bus and settings do not reach the session. The result grows as the session
// does: DISPLAY is there once the X server has told its number, the bus address once
// startAccessibilityBus has read it. A process keeps what was known when it was started.
QProcessEnvironment DesktopSession::baseEnvironment() const {
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    environment.insert(QStringLiteral("HOME"), home());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home() + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home());
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("TZ"), QStringLiteral("UTC"));
    // A sanitizer build's program reports by the same options as its tests.
    for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
        if (qEnvironmentVariableIsSet(name)) {
            environment.insert(QLatin1String(name), qEnvironmentVariable(name));
        }
    }
    if (!display_.isEmpty()) {
        environment.insert(QStringLiteral("DISPLAY"), display_);
    }
    if (!sessionBusAddress_.isEmpty()) {
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), sessionBusAddress_);
    }
    return environment;
}

// Returns an empty string on success, otherwise the reason. It has to run before startProgram,
// because the program learns the bus address only from the environment it is started with.
QString DesktopSession::startAccessibilityBus() {
    if (QString failure = startProcess(sessionBus_, QStringLiteral("dbus-daemon"),
                                       {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                        QStringLiteral("--print-address=1")},
                                       baseEnvironment());
        !failure.isEmpty()) {
        return failure;
    }
    QElapsedTimer clock;
    clock.start();
    QByteArray address;
    // The address may arrive in pieces, so only the line's end shows that it is whole. Waiting in
    // steps of 200 ms lets the loop notice early that the daemon has ended, instead of sitting out
    // the full 10 s.
    while (!address.contains('\n') && clock.elapsed() < 10000) {
        sessionBus_.waitForReadyRead(200);
        address += sessionBus_.readAllStandardOutput();
        if (sessionBus_.state() == QProcess::NotRunning) {
            return QStringLiteral("dbus-daemon ended at once");
        }
    }
    if (!address.contains('\n')) {
        return QStringLiteral("dbus-daemon did not tell its address within 10 s");
    }
    // Stored before the next call because tool builds its environment from this member; without it
    // dbus-send would not find the bus.
    sessionBusAddress_ = QString::fromLatin1(address.trimmed());
    // Qt looks for the accessibility bus once, at its start: it must be
    // running by then, as it is where a screen reader runs.
    const ToolResult launched =
        tool(QStringLiteral("dbus-send"),
             {QStringLiteral("--session"), QStringLiteral("--print-reply"),
              QStringLiteral("--dest=org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
              QStringLiteral("org.a11y.Bus.GetAddress")});
    // Asking org.a11y.Bus for its address makes the session bus launch that service if it can. A
    // reply with a "unix:" address shows that it runs; otherwise the output, which includes what
    // dbus-send wrote to its error channel, tells why not.
    if (!launched.ok || !launched.output.contains(QStringLiteral("unix:"))) {
        return QStringLiteral("the accessibility bus did not start: ") + launched.output;
    }
    return {};
}

// Returns an empty string once the process runs, otherwise the reason. Running does not mean
// ready: the callers go on to wait for a sign of their own, such as a printed address, a root
// window property or a shown window.
QString DesktopSession::startProcess(QProcess& process, const QString& program,
                                     const QStringList& arguments,
                                     const QProcessEnvironment& environment) {
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForStarted(5000)) {
        return program + QStringLiteral(" did not start: ") + process.errorString();
    }
    return {};
}

// Asks politely first, so that the process can clean up after itself, and kills it only after 3 s.
// One that was never started or has already ended is passed over at once.
void DesktopSession::stopProcess(QProcess& process) {
    if (process.state() == QProcess::NotRunning) {
        return;
    }
    process.terminate();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}

// Brings up the X server and then the window manager, and returns an empty string or the reason
// for a failure. The program itself is not started here; that is startProgram's part. The desktop
// is kept because startProgram and programEnvironment choose by it later.
QString DesktopSession::start(Desktop desktop) {
    desktop_ = desktop;
    // Checked before anything is started, since the settings, weston's files and the runtime
    // folder with its socket all lie in this folder.
    if (!home_.isValid()) {
        return QStringLiteral("no temporary home folder");
    }
    if (const QStringList missing = missingTools(desktop); !missing.isEmpty()) {
        return QStringLiteral("missing programs: ") + missing.join(QStringLiteral(", ")) +
               QStringLiteral(" (packages xvfb, openbox, weston, xdotool, wmctrl, x11-utils, "
                              "imagemagick)");
    }
    // The server picks a free display and tells its number on standard output.
    server_.setProcessChannelMode(QProcess::SeparateChannels);
    if (QString failure = startProcess(server_, QStringLiteral("Xvfb"),
                                       {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                        QStringLiteral("-screen"), QStringLiteral("0"),
                                        QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                                        QStringLiteral("tcp")},
                                       baseEnvironment());
        !failure.isEmpty()) {
        return failure;
    }
    QElapsedTimer clock;
    clock.start();
    QByteArray number;
    // The number counts only once its line has ended, since "1" could be the first half of "12".
    // The server's messages come on the separate error channel and so do not mix with it.
    while (!number.contains('\n') && clock.elapsed() < 10000) {
        server_.waitForReadyRead(200);
        number += server_.readAllStandardOutput();
        if (server_.state() == QProcess::NotRunning) {
            return QStringLiteral("Xvfb ended at once: ") +
                   QString::fromLocal8Bit(server_.readAllStandardError());
        }
    }
    if (!number.contains('\n')) {
        return QStringLiteral("Xvfb did not tell its display number within 10 s");
    }
    // The line "99" becomes the display ":99". From here on baseEnvironment gives it to each
    // process, so the window manager must not be started earlier.
    display_ = QLatin1Char(':') + QString::fromLatin1(number.trimmed());
    return desktop == Desktop::Weston ? startWeston() : startOpenbox();
}

// Weston runs inside the X server as one of its clients, with an output the size of the X screen.
// That way the same xdotool and import calls serve both desktops.
QString DesktopSession::startWeston() {
    const QString settings = home() + QStringLiteral("/weston.ini");
    QFile file(settings);
    if (!file.open(QIODevice::WriteOnly) || file.write(WestonSettings) != WestonSettings.size()) {
        return QStringLiteral("could not write ") + settings;
    }
    // Closing writes out what is still buffered, so that weston reads the whole file when it
    // starts.
    file.close();
    // Its log is read only when it does not start.
    windowManager_.setStandardOutputFile(home() + QStringLiteral("/weston.log"));
    // Both channels go to one log. Append keeps this one from emptying the file that the line
    // above directs standard output to.
    windowManager_.setStandardErrorFile(home() + QStringLiteral("/weston.log"), QIODevice::Append);
    if (QString failure = startProcess(
            windowManager_, QStringLiteral("weston"),
            {QStringLiteral("--backend=x11-backend.so"), QStringLiteral("--use-pixman"),
             QStringLiteral("--width=1280"), QStringLiteral("--height=1024"),
             QStringLiteral("--socket=") + WaylandSocket, QStringLiteral("--config=") + settings},
            baseEnvironment());
        !failure.isEmpty()) {
        return failure;
    }
    // Its output is a window on the X server; the keys go where the pointer is.
    const auto inCharge = [this] {
        // The socket tells that programs can connect, the window that there is an output to show
        // them on. Either may come first, so both are awaited.
        return QFile::exists(home() + QLatin1Char('/') + WaylandSocket) &&
               tool(QStringLiteral("xdotool"),
                    {QStringLiteral("search"), QStringLiteral("--class"), QStringLiteral("weston")})
                   .ok;
    };
    if (!waitUntil(inCharge, QStringLiteral("weston to show its output"), 20s)) {
        QFile log(home() + QStringLiteral("/weston.log"));
        return QStringLiteral("weston did not start: ") +
               (log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString());
    }
    // The middle of the 1280x1024 output, 1280 / 2 by 1024 / 2, so that the pointer is surely over
    // weston's window.
    tool(QStringLiteral("xdotool"),
         {QStringLiteral("mousemove"), QStringLiteral("640"), QStringLiteral("512")});
    return {};
}

QString DesktopSession::startOpenbox() {
    const auto inCharge = [this] {
        // A window manager that follows the EWMH standard sets this property on the root window
        // when it takes over. xprop prints "window id" only if the property is there, so a process
        // that has started but is not yet managing windows does not pass.
        return tool(QStringLiteral("xprop"),
                    {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
            .output.contains(QStringLiteral("window id"));
    };
    // On a busy machine the window manager may stall at its start: it gets
    // one more chance before the test fails.
    QString stalled;
    for (int attempt = 1; attempt <= 2; ++attempt) {
        if (QString failure = startProcess(windowManager_, QStringLiteral("openbox"),
                                           {QStringLiteral("--sm-disable")}, baseEnvironment());
            !failure.isEmpty()) {
            return failure;
        }
        // The first attempt uses poll, which only returns false, so a stall that the second
        // attempt makes good leaves no failure in the test. The second uses waitUntil, which
        // records one and keeps a picture.
        if (attempt == 1 ? poll(inCharge, 15s)
                         : waitUntil(inCharge, QStringLiteral("openbox to take charge"), 15s)) {
            return {};
        }
        // The state is read before stopProcess, after which it could no longer tell a window
        // manager that had ended from one that hung.
        stalled += QStringLiteral("openbox %1 after 15 s%2; ")
                       .arg(windowManager_.state() == QProcess::NotRunning
                                ? QStringLiteral("had ended")
                                : QStringLiteral("was running but not in charge"),
                            QString::fromLocal8Bit(windowManager_.readAllStandardError()));
        // The next round starts the same QProcess object again, which works only when its former
        // process has ended.
        stopProcess(windowManager_);
    }
    return QStringLiteral("the window manager did not take charge: ") + stalled;
}

// The condition is tried at least once, even with a limit of zero, and the limit is looked at only
// between tries. A slow condition can therefore overrun it. With a quick one and a limit of 300 ms
// the tries come at about 0, 100, 200 and 300 ms.
bool DesktopSession::poll(const std::function<bool()>& condition,
                          std::chrono::milliseconds limit) const {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() >= limit.count()) {
            return false;
        }
        QThread::msleep(static_cast<unsigned long>(PollInterval.count()));
    }
    return true;
}

// Lies under the folder that baseEnvironment gives out as XDG_CONFIG_HOME; the two have to change
// together.
QString DesktopSession::settingsPath() const {
    return home() + QStringLiteral("/.config/Wavelon/Wavelon.ini");
}

// Replaces the whole file rather than adding to it. The folder is made first because QFile creates
// a file but not the folders above it; mkpath is content if they exist already.
void DesktopSession::writeSettings(const QByteArray& text) {
    QDir().mkpath(home() + QStringLiteral("/.config/Wavelon"));
    QFile file(settingsPath());
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(text);
    }
}

// A missing file and an empty one both give an empty array.
QByteArray DesktopSession::settingsText() const {
    QFile file(settingsPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The second copy gets the same home folder and so shares its settings with the first. Its window
// is found by its process id, as the titles begin alike. mainWindowOf relies on the window list a
// window manager keeps on the X root window, so this wait needs the Openbox desktop.
// programWindows and what builds on it keep to the first copy.
QString DesktopSession::startAnotherCopy() {
    anotherCopy_.setWorkingDirectory(QStringLiteral(WAVELON_BIN_DIR));
    anotherCopy_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (QString failure = startProcess(anotherCopy_, QStringLiteral(WAVELON_BIN_DIR "/wavelon"), {},
                                       programEnvironment({}));
        !failure.isEmpty()) {
        return failure;
    }
    const qint64 pid = anotherCopy_.processId();
    if (!waitUntil([this, pid] { return mainWindowOf(pid).has_value(); },
                   QStringLiteral("the other copy's main window to be managed"), 30s)) {
        return QStringLiteral("no main window of the other copy");
    }
    return {};
}

// The base environment with the Qt platform that fits the desktop chosen in start, so it must be
// called after that.
QProcessEnvironment DesktopSession::programEnvironment(const QProcessEnvironment& extra) const {
    QProcessEnvironment environment = baseEnvironment();
    if (desktop_ == Desktop::Weston) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), WaylandSocket);
        // The EGL driver Qt's Wayland plugin loads is unloaded before a
        // sanitizer reports; only whole stacks name whose memory it kept.
        if (environment.contains(QStringLiteral("ASAN_OPTIONS"))) {
            environment.insert(QStringLiteral("ASAN_OPTIONS"),
                               environment.value(QStringLiteral("ASAN_OPTIONS")) +
                                   QStringLiteral(":fast_unwind_on_malloc=0"));
        }
        // Nothing may reach the X server behind weston's back.
        environment.remove(QStringLiteral("DISPLAY"));
    } else {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    }
    // Inserted last, so that a test can override each variable set above as well as add its own.
    environment.insert(extra);
    return environment;
}

// Needs a session that start has brought up. Returns an empty string once the main window is on
// the screen, so a test can send keys right after it, or the reason if that does not happen within
// 30 s.
QString DesktopSession::startProgram(const QProcessEnvironment& extra) {
    const QProcessEnvironment environment = programEnvironment(extra);
    // The message file is read from the working folder, as an installed
    // program's desktop entry arranges.
    program_.setWorkingDirectory(QStringLiteral(WAVELON_BIN_DIR));
    // Passes the program's error channel straight on to the test's own, so that its warnings and
    // sanitizer reports stand in the test's log beside the check that failed.
    program_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (QString failure =
            startProcess(program_, QStringLiteral(WAVELON_BIN_DIR "/wavelon"), {}, environment);
        !failure.isEmpty()) {
        return failure;
    }
    if (desktop_ == Desktop::Weston) {
        // weston tells no one of its windows: the chart's grey on the screen
        // is the main window.
        const auto chartShown = [this] { return ChartPixelCount(screen()) > 100000; };
        // The whole screen has 1280 x 1024 = 1310720 pixels, so the chart has to cover about 8
        // percent of it. A few grey pixels elsewhere do not reach that.
        if (!waitUntil(chartShown, QStringLiteral("the chart to be shown"), 30s)) {
            return QStringLiteral("no main window");
        }
        return {};
    }
    if (!waitUntil([this] { return mainWindow().has_value(); },
                   QStringLiteral("the program's main window to be managed"), 30s)) {
        return QStringLiteral("no main window");
    }
    return {};
}

// The state is asked first because waitForFinished returns false for a process that has already
// ended, which would look like a timeout.
bool DesktopSession::waitForExit(std::chrono::milliseconds limit) {
    return program_.state() == QProcess::NotRunning ||
           program_.waitForFinished(static_cast<int>(limit.count()));
}

// Meaningful only after waitForExit has returned true. A crash gives -1, since the exit code of a
// crashed process says nothing.
int DesktopSession::exitCode() const {
    return program_.exitStatus() == QProcess::NormalExit ? program_.exitCode() : -1;
}

// Runs one helper to its end and blocks until then, at most for the limit. The output holds both
// channels, or a message if the helper did not start or was killed for being late. ok needs a
// normal exit with code 0; a helper that ends with another code still leaves its output to be
// read.
DesktopSession::ToolResult DesktopSession::tool(const QString& program,
                                                const QStringList& arguments,
                                                std::chrono::milliseconds limit) const {
    QProcess process;
    QProcessEnvironment environment = baseEnvironment();
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    ToolResult result;
    if (!process.waitForStarted(5000)) {
        result.output = program + QStringLiteral(" did not start");
        return result;
    }
    if (!process.waitForFinished(static_cast<int>(limit.count()))) {
        process.kill();
        process.waitForFinished(2000);
        result.output = program + QStringLiteral(" did not finish in time");
        return result;
    }
    result.output = QString::fromLocal8Bit(process.readAll());
    result.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return result;
}

// No window is named, so the keys go to whichever has the keyboard; activate the right one first.
// The call returns when the keys are sent, not when the program has dealt with them, so a test has
// to wait for the effect.
void DesktopSession::keys(const QStringList& names) const {
    tool(QStringLiteral("xdotool"),
         QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60")} +
             names);
}

// Goes to the window with the keyboard, as keys does. At 60 ms a character, a text of 100 takes
// about 6 s, which counts against tool's time limit.
void DesktopSession::type(const QString& text) const {
    tool(QStringLiteral("xdotool"),
         {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"), text});
}

std::vector<unsigned long> DesktopSession::programWindows() const {
    return windowsOf(program_.processId());
}

// Lists the managed windows of one process from the lowest to the highest, the order in which the
// window manager keeps this property. Menus and tooltips are not in it, because the window manager
// does not manage them.
std::vector<unsigned long> DesktopSession::windowsOf(qint64 processId) const {
    const ToolResult stacking =
        tool(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("-notype"),
                                       QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    std::vector<unsigned long> windows;
    const QString pid = QString::number(processId);
    for (unsigned long window : WindowIds(stacking.output.section(QLatin1Char('#'), 1))) {
        // The "= " in front makes the whole number match: process 23 is not taken for 123, whose
        // line ends in "= 123".
        if (property(window, QStringLiteral("_NET_WM_PID")).endsWith(QStringLiteral("= ") + pid)) {
            windows.push_back(window);
        }
    }
    return windows;
}

// Returns xprop's whole answer, such as WM_NAME = "Open", with the property's name in it; callers
// compare or cut it themselves. A property that is not set gives a text saying so, not an empty
// string.
QString DesktopSession::property(unsigned long window, const QString& name) const {
    return tool(QStringLiteral("xprop"),
                {QStringLiteral("-id"), Hex(window), QStringLiteral("-notype"), name})
        .output.trimmed();
}

// The closing quote is part of the comparison, so the title has to match in full. If several
// windows bear it, the lowest in the stacking order is returned.
std::optional<unsigned long> DesktopSession::windowTitled(const QString& title) const {
    for (unsigned long window : programWindows()) {
        if (property(window, QStringLiteral("WM_NAME")) ==
            QStringLiteral("WM_NAME = \"") + title + QLatin1Char('"')) {
            return window;
        }
    }
    return std::nullopt;
}

std::optional<unsigned long> DesktopSession::mainWindow() const {
    return mainWindowOf(program_.processId());
}

// Only the beginning of the title is compared, so that more may follow the name. A dialog whose
// title begins the same way is ruled out by being transient for another window.
std::optional<unsigned long> DesktopSession::mainWindowOf(qint64 processId) const {
    for (unsigned long window : windowsOf(processId)) {
        if (property(window, QStringLiteral("_NET_WM_NAME"))
                .startsWith(QStringLiteral("_NET_WM_NAME = \"Wavelon")) &&
            !transientFor(window)) {
            return window;
        }
    }
    return std::nullopt;
}

// The place and size without the window manager's frame, in screen coordinates. A number missing
// from the report counts as 0, so a window that has gone gives an empty rectangle.
QRect DesktopSession::clientRect(unsigned long window) const {
    const QString report =
        tool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), Hex(window)}).output;
    return QRect(ReportedNumber(report, QStringLiteral("Absolute upper-left X")).value_or(0),
                 ReportedNumber(report, QStringLiteral("Absolute upper-left Y")).value_or(0),
                 ReportedNumber(report, QStringLiteral("Width")).value_or(0),
                 ReportedNumber(report, QStringLiteral("Height")).value_or(0));
}

QRect DesktopSession::frameRect(unsigned long window) const {
    const QRect client = clientRect(window);
    // The four numbers come in the order left, right, top, bottom. With extents 1, 1, 20, 5, a
    // client area of 400x300 at (100, 100) becomes a frame of 402x325 at (99, 80). A window
    // without the property gives no four parts, and its client area is returned as it is.
    const QString extents = property(window, QStringLiteral("_NET_FRAME_EXTENTS"));
    const QStringList parts = extents.section(QLatin1Char('='), 1).split(QLatin1Char(','));
    if (parts.size() != 4) {
        return client;
    }
    const int left = parts[0].trimmed().toInt();
    const int right = parts[1].trimmed().toInt();
    const int top = parts[2].trimmed().toInt();
    const int bottom = parts[3].trimmed().toInt();
    return client.adjusted(-left, -top, right, bottom);
}

QRect DesktopSession::screenRect() const {
    const QString report = tool(QStringLiteral("xwininfo"), {QStringLiteral("-root")}).output;
    return QRect(0, 0, ReportedNumber(report, QStringLiteral("Width")).value_or(0),
                 ReportedNumber(report, QStringLiteral("Height")).value_or(0));
}

// Viewable means mapped together with all its parents; the window may still be covered by others.
// The comparison heeds case, so "IsUnviewable" does not match.
bool DesktopSession::isViewable(unsigned long window) const {
    return tool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), Hex(window)})
        .output.contains(QStringLiteral("IsViewable"));
}

bool DesktopSession::isIconic(unsigned long window) const {
    return property(window, QStringLiteral("WM_STATE")).contains(QStringLiteral("Iconic"));
}

// xprop's answer for a window without this property holds no hexadecimal number, so the list is
// empty and there is no parent to return.
std::optional<unsigned long> DesktopSession::transientFor(unsigned long window) const {
    const std::vector<unsigned long> ids =
        WindowIds(property(window, QStringLiteral("WM_TRANSIENT_FOR")));
    if (ids.empty()) {
        return std::nullopt;
    }
    return ids.front();
}

// A higher index is nearer the top, so two windows are compared by their indexes. Only the
// program's own managed windows are counted; for another window, or one that has closed, the
// result is -1.
int DesktopSession::stackingIndex(unsigned long window) const {
    const std::vector<unsigned long> windows = programWindows();
    for (size_t i = 0; i < windows.size(); ++i) {
        if (windows[i] == window) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// With --sync xdotool waits until the window is really active, so that keys sent next go to it.
// The 5 s limit ends that wait if the window manager does not comply.
void DesktopSession::activate(unsigned long window) const {
    tool(QStringLiteral("xdotool"),
         {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(window)}, 5s);
}

// The position is counted from the window's upper left corner. The press goes to whatever lies on
// top at that point, so a covered window has to be raised first. The pointer stays there
// afterwards.
void DesktopSession::click(unsigned long window, QPoint position) const {
    tool(QStringLiteral("xdotool"),
         {QStringLiteral("mousemove"), QStringLiteral("--window"), QString::number(window),
          QString::number(position.x()), QString::number(position.y()), QStringLiteral("click"),
          QStringLiteral("1")});
}

// A timeout is recorded as a test failure that does not stop the test, so a caller that cannot go
// on must look at the result. Use poll where running out of time is no failure. Before the X
// server has told its display there is nothing to picture, and the path stays empty.
bool DesktopSession::waitUntil(const std::function<bool()>& condition, const QString& awaited,
                               std::chrono::milliseconds limit) {
    if (poll(condition, limit)) {
        return true;
    }
    const QString picture = display_.isEmpty() ? QString() : screenshot(QStringLiteral("timeout"));
    ADD_FAILURE() << "Waited " << limit.count() << " ms for " << awaited.toStdString()
                  << "; screen kept in " << picture.toStdString();
    return false;
}

std::optional<unsigned long> DesktopSession::waitForWindow(const QString& title,
                                                           std::chrono::milliseconds limit) {
    std::optional<unsigned long> found;
    waitUntil(
        [&] {
            // Looked up anew in each round, as the window may be replaced while it is awaited.
            // Being listed is not enough, because a minimised window stays in the list. After a
            // timeout the last find is returned, which may be a window that is not viewable.
            found = windowTitled(title);
            return found && isViewable(*found);
        },
        QStringLiteral("the window \"") + title + QStringLiteral("\" to be shown"), limit);
    return found;
}

std::optional<unsigned long> DesktopSession::waitForMenu(std::chrono::milliseconds limit) {
    std::optional<unsigned long> found;
    waitUntil(
        [&] {
            // Menus are no managed windows: they are looked for among all
            // the program's windows on the screen, and told from the others
            // by passing the window manager by.
            const ToolResult visible =
                tool(QStringLiteral("xdotool"),
                     {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                      QStringLiteral("--pid"), QString::number(programId())});
            for (const QString& line :
                 visible.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
                // A line that is not a number, such as an error message in the merged output,
                // becomes 0 and is skipped.
                const unsigned long window = line.trimmed().toULong();
                if (window != 0 &&
                    IsPopUp(tool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), Hex(window)})
                                .output) &&
                    !property(window, QStringLiteral("_NET_WM_WINDOW_TYPE"))
                         .contains(QStringLiteral("_NET_WM_WINDOW_TYPE_TOOLTIP"))) {
                    found = window;
                    return true;
                }
            }
            return false;
        },
        QStringLiteral("a menu of the program to open"), limit);
    return found;
}

bool DesktopSession::waitForWindowManager(std::chrono::milliseconds limit) {
    const auto workspaces = [this] {
        return tool(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("-notype"),
                                              QStringLiteral("_NET_NUMBER_OF_DESKTOPS")})
            .output.section(QLatin1Char('='), 1)
            .trimmed()
            .toInt();
    };
    // Nothing set, or no window manager, reads as 0, and the round trip below could then not be
    // made.
    const int count = workspaces();
    if (count <= 0) {
        ADD_FAILURE() << "the window manager tells no number of workspaces";
        return false;
    }
    // Each answer comes after what was sent before the request: the keys, a
    // window's change of state.
    for (const int asked : {count + 1, count}) {
        tool(QStringLiteral("xdotool"),
             {QStringLiteral("set_num_desktops"), QString::number(asked)});
        // The count plus one comes first because asking for the present number would look answered
        // at once. With 4 workspaces the wait is for 5 and then for 4, which also leaves the
        // session as it was.
        if (!waitUntil([&] { return workspaces() == asked; },
                       QStringLiteral("the window manager to answer with %1 workspaces").arg(asked),
                       limit)) {
            return false;
        }
    }
    return true;
}

QImage DesktopSession::waitForStillPicture(const QRect& area, const QString& awaited,
                                           std::chrono::milliseconds limit) {
    QImage last;
    int same = 0;
    const bool still = waitUntil(
        [&] {
            const QImage now = screen().copy(area);
            // Counts pictures equal to the one before, so three alike in a row are needed. The
            // pictures A, B, B, B give 0, 0, 1, 2 and end the wait at the fourth. A failed capture
            // sets the count back to 0, so two failures do not pass for stillness.
            same = !now.isNull() && now == last ? same + 1 : 0;
            last = now;
            return same >= 2;
        },
        awaited, limit);
    return still ? last : QImage();
}

// Does not go through tool, which merges the error channel into the output and turns it into text;
// either would spoil the PNG's bytes. A failed capture gives a null image.
QImage DesktopSession::screen() const {
    QProcess process;
    process.setProcessEnvironment(baseEnvironment());
    process.start(QStringLiteral("import"),
                  {QStringLiteral("-display"), display_, QStringLiteral("-window"),
                   QStringLiteral("root"), QStringLiteral("png:-")});
    if (!process.waitForFinished(10000) || process.exitCode() != 0) {
        process.kill();
        process.waitForFinished(2000);
        return {};
    }
    // One fixed pixel format, whatever kind of PNG import chose to write, so that pictures can be
    // compared and their pixels read alike.
    return QImage::fromData(process.readAllStandardOutput(), "PNG")
        .convertToFormat(QImage::Format_RGB32);
}

// Kept in the build folder because the session's home is temporary. The label keeps a test's
// pictures apart, as in Suite.Case-timeout.png and Suite.Case-failure.png; a second one with the
// same label replaces the first. The path is returned without checking that import wrote the file.
QString DesktopSession::screenshot(const QString& label) const {
    const QString folder = QStringLiteral(WAVELON_BUILD_DIR "/desktop-screens");
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + CurrentTestName() + QLatin1Char('-') + label +
                         QStringLiteral(".png");
    tool(QStringLiteral("import"), {QStringLiteral("-display"), display_, QStringLiteral("-window"),
                                    QStringLiteral("root"), path});
    return path;
}

} // namespace wavelon::test
