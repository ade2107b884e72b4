// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace wavelon::test {

using namespace std::chrono_literals;

// A private X server with a window manager, and the built program running on
// it in a home of its own, in the folder of its message file. Windows are
// found and driven with the command-line X tools, each call with a time limit,
// so a missing or stalled window manager fails a test instead of hanging it.
//
// The Wayland desktop is a weston compositor that draws its output into the
// private X server's screen: the program talks Wayland to weston alone, and
// the X tools give weston the keys and the mouse and take pictures of what it
// shows. weston starts no X server of its own, so no display number is taken
// from the machine.
class DesktopSession {
public:
    enum class Desktop { Openbox, Weston };

    struct ToolResult {
        bool ok = false;
        QString output;
    };

    DesktopSession();
    ~DesktopSession();
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    // Programs the session needs that are not installed; empty when all are.
    static QStringList missingTools(Desktop desktop = Desktop::Openbox);

    // Starts Xvfb and openbox, or Xvfb and weston, and waits until the window
    // manager or the compositor is in charge. Empty when done, else what went
    // wrong.
    QString start(Desktop desktop = Desktop::Openbox);
    Desktop desktop() const { return desktop_; }

    // Starts a session bus of the session's own and has it start the
    // accessibility bus, through which a screen reader reads the program; the
    // program and the tools started afterwards are on it. Empty when done,
    // else what went wrong.
    QString startAccessibilityBus();

    // Writes the settings file the program will read.
    void writeSettings(const QByteArray& text);
    QByteArray settingsText() const;
    QString settingsPath() const;

    // Starts the program and waits for its main window to be mapped (on
    // weston: for its chart to be on the screen). Empty when done, else what
    // went wrong.
    QString startProgram(const QProcessEnvironment& extra = {});
    // Starts a second copy of the program on the same settings file, as a
    // user may, and waits for its main window (X11 only). Empty when done,
    // else what went wrong.
    QString startAnotherCopy();
    qint64 anotherCopyId() const { return anotherCopy_.processId(); }
    qint64 programId() const { return program_.processId(); }

    // Waits until the program has ended by itself; false at the time limit.
    bool waitForExit(std::chrono::milliseconds limit = 15s);
    int exitCode() const;

    // Runs an X tool against this server.
    ToolResult tool(const QString& program, const QStringList& arguments,
                    std::chrono::milliseconds limit = 10s) const;
    // Presses keys (xdotool names) on whatever window has the focus.
    void keys(const QStringList& names) const;
    void type(const QString& text) const;

    // Managed windows of the program, bottom of the stacking order first.
    std::vector<unsigned long> programWindows() const;
    // The first managed window of the program whose title is `title`
    // (exactly), if any.
    std::optional<unsigned long> windowTitled(const QString& title) const;
    // The main window: the first one whose title begins with "Wavelon" and that
    // is no transient.
    std::optional<unsigned long> mainWindow() const;
    // The same for the copy of the program with this process id.
    std::vector<unsigned long> windowsOf(qint64 processId) const;
    std::optional<unsigned long> mainWindowOf(qint64 processId) const;

    // The client area on the screen, and the frame the window manager put
    // around it.
    QRect clientRect(unsigned long window) const;
    QRect frameRect(unsigned long window) const;
    QRect screenRect() const;
    bool isViewable(unsigned long window) const;
    bool isIconic(unsigned long window) const;
    std::optional<unsigned long> transientFor(unsigned long window) const;
    QString property(unsigned long window, const QString& name) const;
    // Where the window stands in the stacking order, 0 at the bottom; -1 when
    // it is not managed.
    int stackingIndex(unsigned long window) const;

    void activate(unsigned long window) const;
    void click(unsigned long window, QPoint position) const;

    // Polls `condition` until it holds or `limit` passes. On a time-out,
    // records a failure naming `awaited` and keeps a screenshot.
    bool waitUntil(const std::function<bool()>& condition, const QString& awaited,
                   std::chrono::milliseconds limit = 10s);
    // Waits for a window with this exact title to be mapped.
    std::optional<unsigned long> waitForWindow(const QString& title,
                                               std::chrono::milliseconds limit = 10s);

    // Waits for a pop-up menu of the program to be mapped, and gives its
    // window: from then on the menu takes the keys (X11 only).
    std::optional<unsigned long> waitForMenu(std::chrono::milliseconds limit = 10s);
    // Waits until the window manager has handled every request and key sent
    // to it before the call: it is asked to add a workspace and to take it
    // away again, and it answers each in turn on the root window (openbox
    // only).
    bool waitForWindowManager(std::chrono::milliseconds limit = 10s);
    // Waits until `area` of the screen has stopped changing, the same in
    // three pictures in a row, and gives what it shows; a null image at the
    // time limit.
    QImage waitForStillPicture(const QRect& area, const QString& awaited,
                               std::chrono::milliseconds limit = 10s);

    // Saves a picture of the whole screen in the build folder, named after the
    // running test and `label`; returns its path.
    QString screenshot(const QString& label) const;
    // What the screen shows now; a null image when it could not be taken.
    QImage screen() const;

    QString home() const { return home_.path(); }
    QString display() const { return display_; }

private:
    QString startOpenbox();
    QString startWeston();
    // Polls `condition` until it holds (true) or `limit` passes (false).
    bool poll(const std::function<bool()>& condition, std::chrono::milliseconds limit) const;
    QString startProcess(QProcess& process, const QString& program, const QStringList& arguments,
                         const QProcessEnvironment& environment);
    QProcessEnvironment baseEnvironment() const;
    QProcessEnvironment programEnvironment(const QProcessEnvironment& extra) const;
    void stopProcess(QProcess& process);

    QTemporaryDir home_{QStringLiteral("/tmp/wavelon-desktop-XXXXXX")};
    QString display_;
    Desktop desktop_ = Desktop::Openbox;
    QProcess server_;
    QProcess windowManager_; // openbox, or weston
    QProcess sessionBus_;
    QString sessionBusAddress_;

    QProcess program_;
    QProcess anotherCopy_;
};

// Fails the test with what was awaited when `window` is empty, else gives it.
#define WAVELON_REQUIRE_WINDOW(variable, expression)                                               \
    const auto variable##Found = (expression);                                                     \
    ASSERT_TRUE(variable##Found.has_value());                                                      \
    const unsigned long variable = *variable##Found

} // namespace wavelon::test
