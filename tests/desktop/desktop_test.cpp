// SPDX-License-Identifier: GPL-3.0-or-later
// The built program on a real X server with a window manager, driven as a user
// drives it: what shows on the screen and what reaches the files.
#include "desktop/desktop_fixture.h"
#include "model/calendar.h"
#include "support/private_cups.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace wavelon::test {
namespace {

// The first window id in an xprop answer, 0 when there is none.
unsigned long WindowIdsIn(const QString& text) {
    // The first match is enough for the root window's _NET_ACTIVE_WINDOW, whose answer names one
    // window: "... window id # 0x1400007" gives 20971527.
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("0x[0-9a-fA-F]+")).match(text);
    // In base 16 toULong takes the "0x" prefix along with the digits. 0 is no valid X window id,
    // so a caller that polls for a real window simply goes on waiting.
    return match.hasMatch() ? match.captured(0).toULong(nullptr, 16) : 0;
}

// Each person line is a name and a day number. DisplayLegend=1 is what the tests that wait for the
// legend rely on, and one test replaces the exact text "WindowState=0", so keep that spelling.
const QByteArray OnePersonWithLegend = "[Wavelon]\r\nPerson0=Alpha:727364\r\nDaysInView=31\r\n"
                                       "DisplayLegend=1\r\nWindowState=0\r\n";

// Adds to the fixture's `session` the start on given settings and the search for the two windows
// that have no title of their own. The finders give an empty optional when nothing fits, which
// WAVELON_REQUIRE_WINDOW turns into a failure that ends the test.
class DesktopTest : public DesktopFixture {
protected:
    // Starts the program on `settings` and gives its main window.
    std::optional<unsigned long> startOn(const QByteArray& settings,
                                         const QProcessEnvironment& extra = {}) {
        // Written before the start, as the program has to find these settings when it comes up.
        session.writeSettings(settings);
        const QString failure = session.startProgram(extra);
        // EXPECT and not ASSERT, because ASSERT returns without a value and this function has to
        // return one. After a failed start the caller is stopped by the empty window instead.
        EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
        return session.mainWindow();
    }

    // The legend: the program's one window without a title.
    std::optional<unsigned long> legend() const {
        // Both forms in which an empty title can be printed are accepted. The comparison is exact,
        // so a window that gives any other answer is passed over.
        for (unsigned long window : session.programWindows()) {
            const QString name = session.property(window, QStringLiteral("WM_NAME"));
            if (name == QStringLiteral("WM_NAME =") || name == QStringLiteral("WM_NAME = \"\"")) {
                return window;
            }
        }
        return std::nullopt;
    }

    // The interpretation window of Alpha's chart: it has the main window's
    // title, so it is the other window so named.
    std::optional<unsigned long> waitForInterpretation(unsigned long main) {
        // Filled in by the polled condition and still empty after a time-out. That is why the
        // result of waitUntil can be dropped here: the caller sees the failure in the optional.
        std::optional<unsigned long> shown;
        session.waitUntil(
            [&] {
                for (unsigned long window : session.programWindows()) {
                    // Being viewable is part of the condition, so a window that exists but is not
                    // yet mapped does not end the wait. The title is compared with its quotes,
                    // just as xprop prints it.
                    if (window != main && session.isViewable(window) &&
                        session.property(window, QStringLiteral("WM_NAME")) ==
                            QStringLiteral("WM_NAME = \"Wavelon: Alpha\"")) {
                        shown = window;
                    }
                }
                return shown.has_value();
            },
            QStringLiteral("the interpretation window to be shown"));
        return shown;
    }

    std::optional<unsigned long> waitForLegend() {
        std::optional<unsigned long> found;
        session.waitUntil(
            [&] {
                // Looked up afresh at each poll, since the program may create the legend some time
                // after its main window.
                found = legend();
                return found && session.isViewable(*found);
            },
            QStringLiteral("the legend to be shown"));
        return found;
    }

    // Where the legend belongs: right-aligned by the main window's frame, and
    // as far above the frame's bottom as at its first placement.
    QPoint legendHome(unsigned long main, unsigned long legendWindow, int bottomGap) const {
        // All three rectangles are read anew at each call, so the result follows the main window
        // when its state changes. With a frame at 100,100 of 600x400, a border of 1, a legend of
        // 120x80 and a gap of 20, the legend belongs at 571,400.
        const QRect frame = session.frameRect(main);
        const QRect client = session.clientRect(main);
        const QRect placed = session.clientRect(legendWindow);
        // The width of the left border, used below for the right border as well.
        const int frameWidth = client.left() - frame.left();
        // QRect's right() and bottom() are the last pixel inside, so 1 is added to get the edge: a
        // frame from 100 with width 600 has right() 699 and its edge at 700.
        return QPoint(frame.right() + 1 - placed.width() - frameWidth - 8,
                      frame.bottom() + 1 - placed.height() - bottomGap);
    }
};

// Both of the window manager's ways to close the main window.
struct CloseWay {
    // Also the last part of the test's name, where googletest allows only letters, digits and
    // underscores, and no two may be alike.
    const char* name;
    // Only asks for the close and returns; the test itself waits for the program to end.
    std::function<void(DesktopSession&, unsigned long)> close;
};

// Runs its test once for each CloseWay, each time with a session of the fixture.
class ExitTest : public DesktopTest, public testing::WithParamInterface<CloseWay> {};

// The file is read once the legend is up and again after the program has ended, so what is
// compared is the effect of closing, including anything written on the way out.
TEST_P(ExitTest, LeavesTheSettingsFileAsItWas) {
    WAVELON_REQUIRE_WINDOW(main, startOn(OnePersonWithLegend));
    ASSERT_TRUE(waitForLegend().has_value());
    const QByteArray before = session.settingsText();

    // The request goes through the window manager, so the program may still be running when this
    // returns.
    GetParam().close(session, main);

    // The exit code and the final file mean something only once the process has ended, hence
    // ASSERT before the two checks below.
    ASSERT_TRUE(session.waitForExit()) << "the program did not end after " << GetParam().name;
    EXPECT_EQ(session.exitCode(), 0);
    // Compared as std::string so that a failure prints both texts readably.
    EXPECT_EQ(session.settingsText().toStdString(), before.toStdString());
}

// The last argument names each case after its CloseWay instead of by number, so a failure tells
// which way of closing it was.
INSTANTIATE_TEST_SUITE_P(
    WindowManager, ExitTest,
    testing::Values(CloseWay{"TitleBarClose",
                             [](DesktopSession& session, unsigned long main) {
                                 // With -i wmctrl takes the window by its id rather than by a
                                 // title, which several windows can share; -c asks for it to be
                                 // closed as its title bar button would.
                                 session.tool(QStringLiteral("wmctrl"),
                                              {QStringLiteral("-i"), QStringLiteral("-c"),
                                               QStringLiteral("0x") + QString::number(main, 16)});
                             }},
                    CloseWay{"AltF4",
                             [](DesktopSession& session, unsigned long main) {
                                 // Keys go to whatever window has the focus, so the main window
                                 // must have it before Alt+F4 is sent.
                                 session.activate(main);
                                 session.keys({QStringLiteral("alt+F4")});
                             }}),
    [](const testing::TestParamInfo<CloseWay>& info) { return std::string(info.param.name); });

// Follows the interpretation window through three stages: just opened, after a click on its owner,
// and after its owner is minimised.
TEST_F(DesktopTest, InterpretationStaysAboveItsOwnerAndIsMinimisedWithIt) {
    WAVELON_REQUIRE_WINDOW(main, startOn(OnePersonWithLegend));
    session.activate(main);
    session.keys({QStringLiteral("i")});
    WAVELON_REQUIRE_WINDOW(interpretation, waitForInterpretation(main));

    // transientFor gives an optional, so a window without an owner fails this comparison too.
    EXPECT_EQ(session.transientFor(interpretation), main);
    EXPECT_TRUE(session.property(interpretation, QStringLiteral("_NET_WM_STATE"))
                    .contains(QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR")));
    // A higher index is nearer the top. Other windows may stand between the two, so only the order
    // is checked.
    EXPECT_GT(session.stackingIndex(interpretation), session.stackingIndex(main));

    // A click on a day gives the main window the focus and must not bury the
    // window that follows the selection.
    session.click(main, QPoint(300, 200));
    // The window manager handles the click in its own time. Reading the stacking order before the
    // main window is active could show the order from before the click, and the check below would
    // pass for nothing.
    session.waitUntil(
        [&] {
            return WindowIdsIn(
                       session
                           .tool(QStringLiteral("xprop"),
                                 {QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")})
                           .output) == main;
        },
        QStringLiteral("the main window to be active after the click"));
    EXPECT_GT(session.stackingIndex(interpretation), session.stackingIndex(main));

    // xdotool takes the id in decimal, whereas the wmctrl calls here pass it in hexadecimal with
    // "0x".
    session.tool(QStringLiteral("xdotool"),
                 {QStringLiteral("windowminimize"), QString::number(main)});
    session.waitUntil([&] { return session.isIconic(main); },
                      QStringLiteral("the main window to be minimised"));
    // Waited for separately, as the two windows need not disappear at the same moment.
    session.waitUntil([&] { return !session.isViewable(interpretation); },
                      QStringLiteral("the interpretation window to go with its owner"));
}

// The interpretation window by the keyboard alone: F6 goes to it and back,
// the usual keys scroll its text, Escape closes it, and the chart still
// follows the arrows.
TEST_F(DesktopTest, InterpretationIsReachedScrolledAndClosedByKeyboard) {
    // The steps build on one another: each F6 moves the focus from where the step before left it,
    // and the pictures are compared with the one taken at the top of the text.
    WAVELON_REQUIRE_WINDOW(main, startOn(OnePersonWithLegend));
    session.activate(main);
    session.keys({QStringLiteral("i")});
    WAVELON_REQUIRE_WINDOW(interpretation, waitForInterpretation(main));
    const auto activeWindow = [&] {
        return WindowIdsIn(
            session
                .tool(QStringLiteral("xprop"),
                      {QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")})
                .output);
    };
    // Opening the interpretation window must leave the focus on the chart. If it had moved, the F6
    // below would go the wrong way.
    ASSERT_TRUE(session.waitUntil([&] { return activeWindow() == main; },
                                  QStringLiteral("the main window to keep the keyboard")));

    session.keys({QStringLiteral("F6")});
    ASSERT_TRUE(session.waitUntil([&] { return activeWindow() == interpretation; },
                                  QStringLiteral("F6 to bring the interpretation window forward")));

    // Narrow enough that the text needs its scroll bar.
    session.tool(QStringLiteral("xdotool"),
                 {QStringLiteral("windowsize"), QString::number(interpretation),
                  QStringLiteral("260"), QStringLiteral("160")});
    // Allows up to 10 pixels more than the 160 asked for, so the window manager need not give the
    // exact height.
    session.waitUntil([&] { return session.clientRect(interpretation).height() <= 170; },
                      QStringLiteral("the interpretation window to be small"));
    // Read after the resize and kept for all later pictures, so the window must not be moved or
    // resized from here on.
    const QRect text = session.clientRect(interpretation);
    const auto textPicture = [&] { return session.screen().copy(text); };
    // Laid out and painted again at its new size.
    const QImage top =
        session.waitForStillPicture(text, QStringLiteral("the text to be painted at its size"));
    // A null image means the text did not settle in time, and every comparison below would then be
    // worthless.
    ASSERT_FALSE(top.isNull());
    session.keys({QStringLiteral("Page_Down")});
    EXPECT_TRUE(session.waitUntil([&] { return textPicture() != top; },
                                  QStringLiteral("Page Down to scroll the text")));
    // The picture must be the very same as before, which shows that Page Down scrolled the text
    // and did not change it.
    session.keys({QStringLiteral("ctrl+Home")});
    EXPECT_TRUE(session.waitUntil([&] { return textPicture() == top; },
                                  QStringLiteral("Ctrl+Home to go back to the top")));

    // Back to the chart, whose arrows the text follows.
    session.keys({QStringLiteral("F6")});
    ASSERT_TRUE(session.waitUntil([&] { return activeWindow() == main; },
                                  QStringLiteral("F6 to go back to the chart")));
    // The text was just seen to equal `top`, so a difference now comes from the new day and not
    // from a leftover scroll position.
    session.keys({QStringLiteral("Right")});
    EXPECT_TRUE(session.waitUntil([&] { return textPicture() != top; },
                                  QStringLiteral("the text to follow the next day")));

    // F6 first moves the focus to the interpretation window; Escape on its own would go to the
    // chart.
    session.keys({QStringLiteral("F6"), QStringLiteral("Escape")});
    EXPECT_TRUE(session.waitUntil([&] { return !session.isViewable(interpretation); },
                                  QStringLiteral("Escape to close the interpretation window")));
}

// The window menu opens on a click beside the toolbar buttons; each of its
// windows stands above the chart window, which owns it, until it is closed.
TEST_F(DesktopTest, WindowMenuOpensByMouseAndItsWindowsStayAboveTheChart) {
    // Two people are needed, as the compare window names both in its title. The legend is off, so
    // it is not among the program's windows here.
    const QByteArray twoPeople = "[Wavelon]\r\nPerson0=Alpha:727364\r\nPerson1=Beta:720000\r\n"
                                 "DisplayLegend=0\r\nWindowState=0\r\n";
    WAVELON_REQUIRE_WINDOW(main, startOn(twoPeople));
    const QStringList titles = {QStringLiteral("Wavelon: Critical days"),
                                QStringLiteral("Wavelon: Compare Alpha with Beta"),
                                QStringLiteral("Wavelon: Export chart of Alpha")};
    // Goes with `titles` by index: the key at each place opens the window titled at the same
    // place, so change both lists together.
    const QStringList accelerators = {QStringLiteral("c"), QStringLiteral("o"),
                                      QStringLiteral("e")};
    for (qsizetype i = 0; i < titles.size(); ++i) {
        // The window of the round before had the focus, so the chart gets it back first.
        session.activate(main);
        // Each click a little further on, so that no two make a double click.
        session.click(main, QPoint(5 * 52 + 60 + 20 * static_cast<int>(i), 20));
        // The key must not be sent until the menu is mapped, or it would go to the chart as an
        // ordinary key.
        ASSERT_TRUE(session.waitForMenu().has_value()) << titles[i].toStdString();
        session.keys({accelerators[i]});
        WAVELON_REQUIRE_WINDOW(shown, session.waitForWindow(titles[i]));
        EXPECT_EQ(session.transientFor(shown), main) << titles[i].toStdString();
        EXPECT_GT(session.stackingIndex(shown), session.stackingIndex(main))
            << titles[i].toStdString();
        // Makes sure that Escape reaches this window and not its owner.
        session.activate(shown);
        session.keys({QStringLiteral("Escape")});
        // Waiting for it to go keeps the next round from starting with this window still open.
        session.waitUntil([&] { return !session.isViewable(shown); },
                          titles[i] + QStringLiteral(" to close on Escape"));
    }
    // The main window must have outlived the three Escapes meant for the others.
    EXPECT_TRUE(session.isViewable(main));
}

// Within a pixel or two, as the window manager rounds.
bool NearlyEqual(const QRect& a, const QRect& b) {
    // Each edge is compared by itself, so position and size are both covered: a left edge at 170
    // matches 172 but not 173.
    return std::abs(a.left() - b.left()) <= 2 && std::abs(a.top() - b.top()) <= 2 &&
           std::abs(a.right() - b.right()) <= 2 && std::abs(a.bottom() - b.bottom()) <= 2;
}

// Gives position and size for failure messages, such as "213,170 852x680".
std::string Described(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
           "x" + std::to_string(r.height());
}

// The expected places are shares of the screen, so the test does not depend on one screen size.
// They are compared with the frames, not with the client areas inside them.
TEST_F(DesktopTest, WindowsStandWhereTheirFramesArePlaced) {
    WAVELON_REQUIRE_WINDOW(main, startOn(OnePersonWithLegend));
    const QSize screen = session.screenRect().size();
    // The division comes first and drops the remainder: a width of 1280 gives 213 and 213 * 4 =
    // 852, while 1280 * 4 / 6 would give 853.
    const QRect mainPlace(screen.width() / 6, screen.height() / 6, screen.width() / 6 * 4,
                          screen.height() / 6 * 4);
    EXPECT_TRUE(session.waitUntil([&] { return NearlyEqual(session.frameRect(main), mainPlace); },
                                  QStringLiteral("the main window's frame at its place")))
        << Described(session.frameRect(main)) << " instead of " << Described(mainPlace);

    session.activate(main);
    session.keys({QStringLiteral("i")});
    // On a screen 1280 wide, `third` is 426, so the window's left edge belongs at 426 + 142 = 568.
    const int third = screen.width() / 3;
    const QRect interpretationPlace(third + third / 3, screen.height() / 3, third,
                                    screen.height() / 2);
    std::optional<unsigned long> interpretation;
    EXPECT_TRUE(session.waitUntil(
        [&] {
            // Searched for by its frame's place alone, so the title plays no part; any window of
            // the program other than the main one may match.
            for (unsigned long window : session.programWindows()) {
                if (window != main && NearlyEqual(session.frameRect(window), interpretationPlace)) {
                    interpretation = window;
                }
            }
            return interpretation.has_value();
        },
        QStringLiteral("the interpretation window's frame at its place")));
}

// Measures the legend's first placement, then moves it away and changes the main window's state,
// expecting it back at the same distance from the frame's corner each time.
TEST_F(DesktopTest, LegendReturnsToItsCornerAfterEveryWindowStateChange) {
    WAVELON_REQUIRE_WINDOW(main, startOn(OnePersonWithLegend));
    WAVELON_REQUIRE_WINDOW(legendWindow, waitForLegend());
    const QRect first = session.clientRect(legendWindow);
    // Measured and not fixed in the test. It is what ties the later expected places to the first
    // one.
    const int bottomGap = session.frameRect(main).bottom() - first.bottom();
    ASSERT_GT(bottomGap, 0);
    // Really a check of the horizontal place: the vertical one follows from the way `bottomGap`
    // was just measured.
    ASSERT_EQ(first.topLeft(), legendHome(main, legendWindow, bottomGap));

    const auto dragAway = [&] {
        // The wait that follows is needed. Without it, expectHome could find the legend still at
        // its old place and pass before it had moved at all.
        session.tool(QStringLiteral("xdotool"),
                     {QStringLiteral("windowmove"), QString::number(legendWindow),
                      QStringLiteral("40"), QStringLiteral("40")});
        session.waitUntil(
            [&] { return session.clientRect(legendWindow).topLeft() == QPoint(40, 40); },
            QStringLiteral("the legend to be dragged away"));
    };
    // The target is worked out again at each poll, because the main window's frame may still be
    // changing while the legend moves.
    const auto expectHome = [&](const char* after) {
        const bool home = session.waitUntil(
            [&] {
                return session.clientRect(legendWindow).topLeft() ==
                       legendHome(main, legendWindow, bottomGap);
            },
            QStringLiteral("the legend at the main window's bottom right after ") +
                QLatin1String(after),
            5s);
        EXPECT_TRUE(home) << "legend at " << session.clientRect(legendWindow).x() << ","
                          << session.clientRect(legendWindow).y() << ", expected "
                          << legendHome(main, legendWindow, bottomGap).x() << ","
                          << legendHome(main, legendWindow, bottomGap).y();
    };
    const QString id = QStringLiteral("0x") + QString::number(main, 16);
    // wmctrl takes two states in one request when they are joined by a comma, so the window grows
    // in both directions at once.
    const QStringList maximised = {QStringLiteral("maximized_vert,maximized_horz")};

    dragAway();
    session.tool(QStringLiteral("xdotool"),
                 {QStringLiteral("windowminimize"), QString::number(main)});
    // The restore is only sent once the window is really iconic, so that the two requests make two
    // separate changes.
    session.waitUntil([&] { return session.isIconic(main); },
                      QStringLiteral("the main window to be minimised"));
    session.tool(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-a"), id});
    session.waitUntil([&] { return session.isViewable(main); },
                      QStringLiteral("the main window to be restored"));
    expectHome("minimise and restore");

    dragAway();
    session.tool(QStringLiteral("wmctrl"),
                 {QStringLiteral("-i"), QStringLiteral("-r"), id, QStringLiteral("-b"),
                  QStringLiteral("add,") + maximised.front()});
    // The frame is compared with the whole screen, which works as long as no panel reserves space
    // on it.
    session.waitUntil([&] { return session.frameRect(main).size() == session.screenRect().size(); },
                      QStringLiteral("the main window to fill the screen"));
    expectHome("maximise");

    // No drag before this step: the legend stands at the corner of the maximised window and has to
    // move with the frame as it shrinks.
    session.tool(QStringLiteral("wmctrl"),
                 {QStringLiteral("-i"), QStringLiteral("-r"), id, QStringLiteral("-b"),
                  QStringLiteral("remove,") + maximised.front()});
    session.waitUntil([&] { return session.frameRect(main).size() != session.screenRect().size(); },
                      QStringLiteral("the main window to be restored from maximised"));
    expectHome("maximise and restore");
}

// Checks the legend's hints first, then that neither a drag with the mouse nor the window cycle
// takes the focus from the main window.
TEST_F(DesktopTest, LegendStaysOffTheTaskBarAndNeverTakesTheKeyboard) {
    WAVELON_REQUIRE_WINDOW(main, startOn(OnePersonWithLegend));
    WAVELON_REQUIRE_WINDOW(legendWindow, waitForLegend());
    const QString states = session.property(legendWindow, QStringLiteral("_NET_WM_STATE"));
    EXPECT_TRUE(states.contains(QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR")))
        << states.toStdString();
    EXPECT_TRUE(states.contains(QStringLiteral("_NET_WM_STATE_SKIP_PAGER")))
        << states.toStdString();
    const auto activeWindow = [&] {
        return WindowIdsIn(
            session
                .tool(QStringLiteral("xprop"),
                      {QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")})
                .output);
    };
    session.activate(main);

    // Dragged by the mouse, as a user moves it out of the way.
    const QRect before = session.clientRect(legendWindow);
    // The whole drag is one xdotool command chain, so the button goes down, moves and comes up
    // without a new process for each step.
    QStringList drag{QStringLiteral("mousemove"), QString::number(before.center().x()),
                     QString::number(before.center().y()), QStringLiteral("mousedown"),
                     QStringLiteral("1")};
    // Five moves of 30 pixels to the left and 20 up, ending 150 and 100 from the start. The pauses
    // give the program time to see a drag and not a single jump.
    for (int step = 1; step <= 5; ++step) {
        drag << QStringLiteral("sleep") << QStringLiteral("0.05") << QStringLiteral("mousemove")
             << QString::number(before.center().x() - 30 * step)
             << QString::number(before.center().y() - 20 * step);
    }
    drag << QStringLiteral("sleep") << QStringLiteral("0.1") << QStringLiteral("mouseup")
         << QStringLiteral("1");
    session.tool(QStringLiteral("xdotool"), drag);
    // If the legend had not moved, the focus check below would say nothing about dragging.
    ASSERT_TRUE(session.waitUntil(
        [&] { return session.clientRect(legendWindow).topLeft() != before.topLeft(); },
        QStringLiteral("the legend to follow the mouse")));
    EXPECT_TRUE(session.waitUntil([&] { return activeWindow() == main; },
                                  QStringLiteral("the main window to keep the keyboard"), 3s));

    // The arrows move the chart at once.
    const QRect client = session.clientRect(main);
    // The legend's own area is left out of the comparison, so that only a change in the chart
    // itself counts.
    const QRect moved = session.clientRect(legendWindow);
    // Taken before the keys are sent, as the chart may already have moved by the time they return.
    const QImage beforeKey = session.screen();
    session.keys({QStringLiteral("Right"), QStringLiteral("Right")});
    EXPECT_TRUE(session.waitUntil(
        [&] {
            const QImage now = session.screen();
            int changed = 0;
            // Both loops include their end, because bottom() and right() are the last pixels
            // inside the rectangle.
            for (int y = client.top(); y <= client.bottom(); ++y) {
                for (int x = client.left(); x <= client.right(); ++x) {
                    if (!moved.contains(x, y) && now.pixel(x, y) != beforeKey.pixel(x, y)) {
                        ++changed;
                    }
                }
            }
            // A handful of differing pixels is not enough; a chart that moves on changes far more
            // than 50.
            return changed > 50;
        },
        QStringLiteral("the chart to follow the arrows after the drag")));

    // The window manager's cycle has nothing else to offer.
    session.keys({QStringLiteral("alt+Tab")});
    // Without this, the active window could be read before the window manager had dealt with
    // Alt+Tab, and the check would pass too early.
    ASSERT_TRUE(session.waitForWindowManager());
    EXPECT_EQ(activeWindow(), main);
}

// Compares three icons of one window: as started minimised, after a restore, and after being
// minimised again. The first and last must be equal and differ from the middle one.
TEST_F(DesktopTest, StartingMinimisedShowsTodaysStatesAsTheIcon) {
    QByteArray settings = OnePersonWithLegend;
    // Works on a copy, so the shared constant keeps its value for the other tests.
    settings.replace("WindowState=0", "WindowState=1");
    WAVELON_REQUIRE_WINDOW(main, startOn(settings));
    ASSERT_TRUE(session.waitUntil([&] { return session.isIconic(main); },
                                  QStringLiteral("the main window to start minimised")));
    // The whole xprop answer serves as the icon's value: two icons are equal when their printed
    // pictures are.
    const auto icon = [&] { return session.property(main, QStringLiteral("_NET_WM_ICON")); };
    // The first line of xprop's picture of an icon names its size.
    const auto described = [](const QString& picture) {
        return picture.section(QLatin1Char('\n'), 0, 0).toStdString();
    };
    // Must be read before the restore below, which may change the icon.
    const QString startIcon = icon();

    // Restored, and minimised again: each change reaches the settings file
    // once the program has taken it.
    session.tool(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-a"),
                                            QStringLiteral("0x") + QString::number(main, 16)});
    // The file began with "WindowState=1", so finding 0 shows that the program itself has written
    // the new state.
    session.waitUntil([&] { return session.settingsText().contains("WindowState=0"); },
                      QStringLiteral("the program to take the restore"));
    const QString normalIcon = icon();
    session.tool(QStringLiteral("xdotool"),
                 {QStringLiteral("windowminimize"), QString::number(main)});
    session.waitUntil([&] { return session.settingsText().contains("WindowState=1"); },
                      QStringLiteral("the program to take the minimise"));
    QString minimisedIcon;
    // Polled, since the icon may be replaced a moment after the state is in the file.
    // `minimisedIcon` keeps the last answer read, also after a time-out.
    session.waitUntil(
        [&] {
            minimisedIcon = icon();
            return minimisedIcon != normalIcon;
        },
        QStringLiteral("the icon of the minimised window to change"), 3s);

    EXPECT_EQ(startIcon, minimisedIcon) << "started minimised: " << described(startIcon)
                                        << ", minimised later: " << described(minimisedIcon);
    EXPECT_NE(startIcon, normalIcon) << "both " << described(startIcon);
}

// Opens the help from the People dialog, as its first placement is then made with a dialog in
// front.
TEST_F(DesktopTest, HelpOpenedFromADialogIsFullyOnTheScreen) {
    WAVELON_REQUIRE_WINDOW(main, startOn(OnePersonWithLegend));
    session.activate(main);
    session.keys({QStringLiteral("p")});
    WAVELON_REQUIRE_WINDOW(people, session.waitForWindow(QStringLiteral("Wavelon: People")));
    session.keys({QStringLiteral("F1")});
    WAVELON_REQUIRE_WINDOW(help, session.waitForWindow(QStringLiteral("Wavelon Help")));
    // Let the window manager finish placing it.
    session.waitUntil(
        [&] {
            // The property holds four numbers separated by commas once the window manager has set
            // it. Before that the frame could be measured without its borders.
            return session.property(help, QStringLiteral("_NET_FRAME_EXTENTS"))
                .contains(QLatin1Char(','));
        },
        QStringLiteral("the help window to get its frame"));
    const QRect frame = session.frameRect(help);
    // The whole frame has to fit, title bar and borders included, not just the client area.
    EXPECT_TRUE(session.screenRect().contains(frame))
        << "help frame at " << frame.x() << "," << frame.y() << " size " << frame.width() << "x"
        << frame.height();
    EXPECT_NE(people, help);
}

// Starts without any person and fills in the dialog by typing and Tab alone, so the order of its
// fields is tested as well: name, day, month, year.
TEST_F(DesktopTest, PersonAddedByKeyboardReachesTheFile) {
    WAVELON_REQUIRE_WINDOW(main, startOn("[Wavelon]\r\n"));
    session.activate(main);
    session.keys({QStringLiteral("p")});
    WAVELON_REQUIRE_WINDOW(people, session.waitForWindow(QStringLiteral("Wavelon: People")));
    session.type(QStringLiteral("Zed"));
    session.keys({QStringLiteral("Tab")});
    session.type(QStringLiteral("5"));
    session.keys({QStringLiteral("Tab")});
    session.type(QStringLiteral("6"));
    session.keys({QStringLiteral("Tab")});
    session.type(QStringLiteral("1990"));
    session.keys({QStringLiteral("Return")});

    // The line end is part of the text looked for, so a longer number that merely begins with the
    // right digits does not match.
    const QByteArray expected =
        "Person0=Zed:" + QByteArray::number(DayNumberOf(1990, 6, 5)) + "\r\n";
    // Polled, because the key press returns before the program has taken the entry and written the
    // file.
    EXPECT_TRUE(session.waitUntil([&] { return session.settingsText().contains(expected); },
                                  QStringLiteral("the new person in the settings file")))
        << session.settingsText().toStdString();
    session.waitUntil(
        [&] { return session.windowTitled(QStringLiteral("Wavelon: Zed")).has_value(); },
        QStringLiteral("the chart of the new person"));
    EXPECT_NE(people, main);
}

// The window manager's minimise button on a modal dialog changes nothing
// the user did to the main window: nothing reaches the settings file.
TEST_F(DesktopTest, MinimisingADialogLeavesTheSettingsFileAsItWas) {
    // Has no WindowState line, so a program that stored the window's state would add one and fail
    // the comparison at the end.
    const QByteArray settings = "[Wavelon]\r\nPerson0=Alpha:727364\r\nDisplayLegend=0\r\n";
    WAVELON_REQUIRE_WINDOW(main, startOn(settings));
    session.activate(main);
    session.keys({QStringLiteral("p")});
    WAVELON_REQUIRE_WINDOW(people, session.waitForWindow(QStringLiteral("Wavelon: People")));
    session.tool(QStringLiteral("xdotool"),
                 {QStringLiteral("windowminimize"), QString::number(people)});
    // The minimise must have been handled before the dialog is asked for again, or the two
    // requests could run into each other.
    ASSERT_TRUE(session.waitForWindowManager());
    // Back to the dialog, and out of it.
    session.tool(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-a"),
                                            QStringLiteral("0x") + QString::number(people, 16)});
    session.waitUntil([&] { return session.isViewable(people); },
                      QStringLiteral("the dialog to come back"));
    session.activate(people);
    session.keys({QStringLiteral("Escape")});
    session.waitUntil([&] { return !session.windowTitled(QStringLiteral("Wavelon: People")); },
                      QStringLiteral("the dialog to close"));
    // Whatever the window manager did last, the program has had it once it
    // answers a key sent after: the chart moves a day on.
    ASSERT_TRUE(session.waitForWindowManager());
    session.activate(main);
    // Only the main window's area is compared, so changes elsewhere on the screen do not count.
    const QRect chart = session.clientRect(main);
    const QImage before = session.screen().copy(chart);
    session.keys({QStringLiteral("Right")});
    ASSERT_TRUE(session.waitUntil([&] { return session.screen().copy(chart) != before; },
                                  QStringLiteral("the chart to move a day on")));
    // Compared with the text the test wrote, so the file may not have been rewritten at the start
    // either.
    EXPECT_EQ(session.settingsText().toStdString(), settings.toStdString());
}

// Started under a German locale, the program finds its translation beside
// itself and shows its windows in German; the file it writes stays the same.
TEST_F(DesktopTest, GermanLocaleGivesTheGermanInterface) {
    QProcessEnvironment german;
    // LC_ALL overrides LANG and the other LC_ variables, so the locale of the machine running the
    // test has no say.
    german.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    german.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
    const QByteArray onePerson = "[Wavelon]\r\nPerson0=Alpha:727364\r\nDisplayLegend=0\r\n";
    WAVELON_REQUIRE_WINDOW(main, startOn(onePerson, german));
    session.activate(main);
    session.keys({QStringLiteral("p")});
    // The window is found by its German title, which is the check that the translation was loaded.
    WAVELON_REQUIRE_WINDOW(people, session.waitForWindow(QStringLiteral("Wavelon: Personen")));
    session.keys({QStringLiteral("Escape")});
    session.waitUntil([&] { return !session.isViewable(people); },
                      QStringLiteral("the People dialog to close"));
    session.activate(main);
    session.click(main, QPoint(5 * 52 + 60, 20));
    ASSERT_TRUE(session.waitForMenu().has_value());
    // The menu key changes with the language: "k" for "Kritische Tage", where the English menu
    // takes "c".
    session.keys({QStringLiteral("k")});
    WAVELON_REQUIRE_WINDOW(critical,
                           session.waitForWindow(QStringLiteral("Wavelon: Kritische Tage")));
    EXPECT_EQ(session.transientFor(critical), main);
    // Showing windows in German must not alter the settings file by a single byte.
    EXPECT_EQ(session.settingsText().toStdString(), onePerson.toStdString());
}

TEST_F(DesktopTest, PrintingFromTheKeyboardGivesThePage) {
    // Skipped, not failed, where no private scheduler can be run, as that says nothing about the
    // program.
    if (const std::optional<QString> reason = PrivateCups::unavailableReason()) {
        GTEST_SKIP() << "no private print scheduler: " << reason->toStdString();
    }
    // Started before the program, because its client environment has to be handed over at the
    // program's start.
    PrivateCups cups;
    const QString started = cups.start();
    ASSERT_TRUE(started.isEmpty()) << started.toStdString();
    const QString output = cups.folder() + QStringLiteral("/printed.pdf");
    const QString queued =
        cups.addPdfFileQueue(QStringLiteral("Wavelon_PDF"), output, QStringLiteral("A4"));
    ASSERT_TRUE(queued.isEmpty()) << queued.toStdString();

    WAVELON_REQUIRE_WINDOW(main, startOn(OnePersonWithLegend, cups.clientEnvironment()));
    session.activate(main);
    session.keys({QStringLiteral("r")});
    WAVELON_REQUIRE_WINDOW(dialog, session.waitForWindow(QStringLiteral("Wavelon: Print")));
    session.keys({QStringLiteral("Return")});

    // Waits for the job to end and not just to be queued, since the PDF is only complete then. The
    // limit is longer than elsewhere, as the whole printing chain has to run.
    ASSERT_TRUE(cups.waitForEndedJobs(1, 60s)) << cups.logTail().toStdString();
    // size() is 0 for a file that does not exist, so this covers both a missing and an empty PDF.
    ASSERT_TRUE(QFileInfo(output).size() > 0) << "no PDF came from the queue";
    const DesktopSession::ToolResult info = session.tool(QStringLiteral("pdfinfo"), {output});
    // The word boundary keeps "Pages: 10" or more from passing as one page.
    EXPECT_TRUE(info.output.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\b"))))
        << info.output.toStdString();
    const DesktopSession::ToolResult text =
        session.tool(QStringLiteral("pdftotext"), {output, QStringLiteral("-")});
    // The "-" makes pdftotext print to standard output, where tool() picks it up. Finding the
    // heading shows that the page carries real text for the right person.
    EXPECT_TRUE(text.output.contains(QStringLiteral("Wavelon biorhythms for Alpha")))
        << text.output.toStdString();
    EXPECT_NE(dialog, main);
}

} // namespace
} // namespace wavelon::test
