// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/chart_window.h"
#include "chart/toolbar.h"
#include "dat/message_source.h"
#include "interp/interpretation_window.h"
#include "model/help_contexts.h"
#include "support/accessible_tree.h"
#include "support/app_fixture.h"
#include "support/event_loop.h"
#include "support/watchdog.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace wavelon {
namespace {

using test::AccessibleEntry;
using test::AccessibleEntryOf;
using test::AppFixture;

// Checks the window that shows the message for a day's combination of cycle states. The fixture
// writes a message file in which each text names its own combination by number, so the expected
// text for a day can be worked out from the cycle states and compared with what the window shows.
// That file is found through the current folder, which the fixture changes for each test and puts
// back afterwards. The tests open the window by button, double click or direct call, then
// navigate, close it or take the file away.
constexpr DayNumber Birth = 727364; // 15 June 1992
const DayNumber Today = DayNumberOf(2026, 12, 20);

// A message file whose text for each combination names the combination.
std::string MessageFileNamingEachCombination() {
    std::string source;
    // Not every one of the 256 values stands for a combination of states; StatesOfIndex returns
    // nothing for the others and they get no text.
    for (int index = 0; index < 256; ++index) {
        if (const auto states = StatesOfIndex(static_cast<AttributeIndex>(index))) {
            source += HeadingOf(*states) + "\nText " + std::to_string(index) + ".\n\n";
        }
    }
    const SourceFile file{"all.txt", source};
    return BuildMessageFile(std::span(&file, 1)).bytes;
}

// Mirrors the file built above: the heading of the day, then "Text N." with the number of that
// day's combination. The line ends that follow the text in the source are not expected in the
// window.
std::string ExpectedText(DayNumber day) {
    return InterpretationHeading(day) + "Text " +
           std::to_string(AttributeIndexOf(CycleStates(day, Birth))) + ".";
}

class InterpretationWindowTest : public testing::Test {
protected:
    void SetUp() override {
        previousFolder_ = QDir::currentPath();
        // The current folder belongs to the whole process, so the old one is kept and has to be
        // restored for the tests that follow.
        QDir::setCurrent(fixture.folder.path()); // the message file is read from here
        fixture.folder.write("Wavelon.dat", MessageFileNamingEachCombination());
        fixture.startShown("[Wavelon]\nPerson0=Beta Gamma:" + std::to_string(Birth) + "\n");
    }
    // googletest calls this before it destroys the members, so the process has left the test's
    // folder before the fixture goes away.
    void TearDown() override { QDir::setCurrent(previousFolder_); }

    // Gives null when no interpretation window exists. The tests ask again after each step,
    // because a pointer kept from before may belong to a window that has been deleted.
    InterpretationWindow* open() const {
        return dynamic_cast<InterpretationWindow*>(fixture.app->currentInterpretation.data());
    }
    std::string shownText() const {
        // The text box hands back its line breaks as a bare \n, while the expected texts use \r\n.
        // A window has to be open, since the result of open() is used unchecked.
        return open()->edit()->toPlainText().replace("\n", "\r\n").toStdString();
    }

    AppFixture fixture;

private:
    QString previousFolder_;
};

TEST(InterpretationHeading, NamesTheDay) {
    EXPECT_EQ(InterpretationHeading(DayNumberOf(1992, 5, 5)), "Tuesday 5 May 1992\r\n\r\n");
    EXPECT_EQ(InterpretationHeading(DayNumberOf(2800, 9, 30)),
              "Saturday 30 September 2800\r\n\r\n");
}

TEST(InterpretationFrame, IsAThirdOfTheWorkAreaRightOfCentreOnTheMainWindowsScreen) {
    const struct {
        QRect workArea;
        QRect frame;
    } cases[] = {
        {QRect(0, 0, 640, 480), QRect(284, 160, 213, 240)},
        {QRect(0, 0, 1280, 1024), QRect(568, 341, 426, 512)},
        // A second monitor right of the first, and a panel along the top.
        {QRect(1280, 0, 1920, 1080), QRect(1280 + 853, 360, 640, 540)},
        {QRect(0, 32, 1280, 992), QRect(568, 32 + 330, 426, 496)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InterpretationFrame(c.workArea), c.frame)
            << c.workArea.x() << ',' << c.workArea.y() << ' ' << c.workArea.width() << 'x'
            << c.workArea.height();
    }
}

TEST_F(InterpretationWindowTest, InterpretButtonOpensTheDaysText) {
    QTest::mouseClick(fixture.window().button(InterpretButton), Qt::LeftButton);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(shownText(), ExpectedText(Today));
    EXPECT_EQ(open()->windowTitle(), "Wavelon: Beta Gamma");
    EXPECT_TRUE(open()->isVisible());
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    // The placement is the frame's, title bar and borders included.
    EXPECT_TRUE(QTest::qWaitFor([&] { return open()->frameGeometry() != open()->geometry(); }));
    EXPECT_EQ(open()->frameGeometry(),
              QRect(screen.width() / 3 + screen.width() / 9, screen.height() / 3,
                    screen.width() / 3, screen.height() / 2));
    EXPECT_TRUE(open()->edit()->isReadOnly());
    // The chart keeps the keyboard; the text takes it with its window.
    EXPECT_EQ(QApplication::focusWidget(), fixture.window().chartArea());
    EXPECT_EQ(open()->focusProxy(), open()->edit());
}

TEST_F(InterpretationWindowTest, FollowsNavigationWhileOpen) {
    ShowInterpretation(*fixture.app, Today);
    InterpretationWindow* window = open();
    window->resize(300, 200);
    QTest::keyClick(&fixture.window(), Qt::Key_Right);
    EXPECT_EQ(open(), window);
    EXPECT_EQ(shownText(), ExpectedText(Today + 1));
    QTest::keyClick(&fixture.window(), Qt::Key_PageDown);
    EXPECT_EQ(shownText(), ExpectedText(DayNumberOf(2027, 12, 21)));
    EXPECT_EQ(window->size(), QSize(300, 200)); // left as the user made it
}

TEST_F(InterpretationWindowTest, OnlyTheButtonAndDoubleClicksOpenAClosedWindow) {
    QWidget* area = fixture.window().chartArea();
    // DayWidth8 is the width of a day in eighths of a pixel. Dividing by 8 gives the left edge of
    // the second column and 2 more pixels lie inside it, which is why FirstDay + 1 is expected.
    const int secondColumn = fixture.window().viewState().DayWidth8 / 8 + 2;
    QTest::keyClick(&fixture.window(), Qt::Key_Right);
    QTest::mouseClick(area, Qt::LeftButton, {}, QPoint(2, 100));
    EXPECT_EQ(open(), nullptr);
    QTest::mouseDClick(area, Qt::LeftButton, {}, QPoint(secondColumn, 100));
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(shownText(), ExpectedText(fixture.window().viewState().FirstDay + 1));

    open()->close();
    // Closing finishes in the event loop, so the pending events have to run before the window
    // counts as gone.
    QCoreApplication::processEvents();
    EXPECT_EQ(open(), nullptr);
    QTest::keyClick(&fixture.window(), Qt::Key_Right);
    EXPECT_EQ(open(), nullptr);
}

TEST_F(InterpretationWindowTest, MissingFileShowsTheErrorAndKeepsTheOldText) {
    ShowInterpretation(*fixture.app, Today);
    const std::string before = shownText();
    QFile::remove("Wavelon.dat");
    // The index is already loaded; the message itself is read afresh.
    QTest::keyClick(&fixture.window(), Qt::Key_Right);
    ASSERT_EQ(fixture.alerts.boxes().size(), 1u);
    EXPECT_EQ(fixture.alerts.boxes()[0].caption, "File Open Error");
    EXPECT_EQ(shownText(), before);
}

TEST_F(InterpretationWindowTest, NoFileNoWindow) {
    // The start did not need the file; it is missed only when a message is first asked for. Then
    // there is an alert, and no empty window is left on screen.
    QFile::remove("Wavelon.dat");
    QTest::mouseDClick(fixture.window().chartArea(), Qt::LeftButton, {}, QPoint(2, 100));
    EXPECT_EQ(open(), nullptr);
    ASSERT_EQ(fixture.alerts.boxes().size(), 1u);
    EXPECT_EQ(fixture.alerts.boxes()[0].caption, "File Open Error");
    EXPECT_EQ(fixture.alerts.boxes()[0].owner, &fixture.window());
}

TEST_F(InterpretationWindowTest, HelpFromTheWindow) {
    ShowInterpretation(*fixture.app, Today);
    QTest::keyClick(open(), Qt::Key_F1);
    QTest::mouseClick(open()->edit()->viewport(), Qt::RightButton);
    ASSERT_EQ(fixture.help.calls().size(), 2u);
    for (const auto& call : fixture.help.calls()) {
        EXPECT_EQ(call.command, HelpCommand::Context);
        EXPECT_EQ(call.data, 300u);
        EXPECT_EQ(call.window, &fixture.window());
    }
}

TEST_F(InterpretationWindowTest, EmptyListShowsNothingAndClosesTheWindow) {
    ShowInterpretation(*fixture.app, Today);
    fixture.app->people.Count = 0;
    fixture.window().LoadPerson(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(open(), nullptr);
    ShowInterpretation(*fixture.app, Today);
    EXPECT_EQ(open(), nullptr);
    EXPECT_TRUE(fixture.alerts.events().empty());
}

// The window narrowed by the user, as far as the window system lets it, and
// widened again: the event loop keeps answering and the text is laid out
// anew at the restored width.
TEST_F(InterpretationWindowTest, NarrowedToNothingAndBackTheWindowKeepsAnswering) {
    const test::Watchdog watchdog("the narrowed interpretation window", std::chrono::seconds(20));
    ShowInterpretation(*fixture.app, Today);
    InterpretationWindow* window = open();
    ASSERT_NE(window, nullptr);
    for (const int width : {11, 0}) {
        window->resize(width, 200);
        // The layout and the paint it asks for.
        ASSERT_TRUE(test::HandlePendingEvents());
        window->repaint();
        // Held at a width that still leaves the text room to wrap in.
        EXPECT_GT(window->width(), 11);
        EXPECT_GT(window->edit()->viewport()->width(), 0);
        EXPECT_GT(window->height(), 0);
    }
    window->resize(300, 200);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->edit()->size() == QSize(300, 200); }))
        << window->edit()->width() << "x" << window->edit()->height();
}

// The text alone, at every width from nothing to a few characters: whether
// a width wraps the text into more lines than fit depends on the font, so
// every height up to a dozen lines is tried.
TEST(InterpretationEdit, LayoutEndsAtAnyWidth) {
    const test::Watchdog watchdog("laying out the interpretation text", std::chrono::seconds(30));
    QWidget window;
    InterpretationEdit edit(&window);
    // Short enough to need no scroll bar on one line, long enough to need one
    // when each word takes a line of its own.
    edit.setPlainText(QStringLiteral("Tuesday 5 May 1992\n\nA day of many small words, each "
                                     "of them on a line of its own when the window is narrow."));
    window.resize(300, 300);
    window.show();
    const int lines = 12 * edit.fontMetrics().lineSpacing();
    for (int height = 0; height <= lines; ++height) {
        for (int width = 0; width <= 24; ++width) {
            edit.setGeometry(0, 0, width, height);
            QCoreApplication::sendPostedEvents();
        }
    }
    edit.setGeometry(0, 0, 300, 200);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(edit.viewport()->width(),
              300 - 2 * edit.frameWidth() - edit.verticalScrollBar()->width());
    EXPECT_GT(edit.document()->lineCount(), 0);
}

TEST_F(InterpretationWindowTest, CtrlWClosesTheWindowAndLeavesTheProgram) {
    QTest::mouseClick(fixture.window().button(InterpretButton), Qt::LeftButton);
    InterpretationWindow* window = open();
    ASSERT_NE(window, nullptr);
    // The button gave the main window back its focus; the user then goes to this one.
    QApplication::setActiveWindow(window);
    ASSERT_EQ(QApplication::activeWindow(), window);
    QTest::keyClick(window, Qt::Key_W); // a plain W is no command here
    ASSERT_TRUE(window->isVisible());
    QTest::keyClick(window, Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(window->isVisible());
    // A deletion put off with deleteLater waits for the event loop, which does not run here, so it
    // is delivered by hand. From here on the pointer in window must not be used.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(open(), nullptr);
    EXPECT_TRUE(fixture.window().isVisible());
}

// A screen reader reads the text from its caret: the text can take the
// focus, nothing can be typed, and each day is read from its top.
TEST_F(InterpretationWindowTest, EachDayIsReadFromTheTop) {
    ShowInterpretation(*fixture.app, Today);
    EXPECT_EQ(AccessibleEntryOf(open()), (AccessibleEntry{"window", "Interpretation: Beta Gamma"}));
    InterpretationEdit* edit = open()->edit();
    QAccessibleInterface* text = QAccessible::queryAccessibleInterface(edit);
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->state().focusable);
    EXPECT_TRUE(text->state().readOnly);
    ASSERT_NE(text->textInterface(), nullptr);
    EXPECT_EQ(text->textInterface()->cursorPosition(), 0);
    edit->moveCursor(QTextCursor::End);
    QTest::keyClick(&fixture.window(), Qt::Key_Right); // the next day
    EXPECT_EQ(shownText(), ExpectedText(Today + 1));
    EXPECT_EQ(edit->textCursor().position(), 0);
    EXPECT_EQ(edit->verticalScrollBar()->value(), 0);
}

// With the focus on the text the window's keys still work, and the caret
// goes with the scrolling so that a screen reader reads what comes into view.
TEST_F(InterpretationWindowTest, TheKeysWorkWhenTheTextHasTheFocus) {
    ShowInterpretation(*fixture.app, Today);
    InterpretationEdit* edit = open()->edit();
    const int end = edit->document()->characterCount() - 1;
    const struct {
        Qt::Key key;
        int caret; // -1: somewhere after the first line
    } steps[] = {
        {Qt::Key_Down, -1},
        {Qt::Key_End, end},
        {Qt::Key_Home, 0},
    };
    for (const auto& step : steps) {
        QTest::keyClick(edit, step.key);
        if (step.caret < 0) {
            EXPECT_GT(edit->textCursor().position(), 0) << step.key;
        } else {
            EXPECT_EQ(edit->textCursor().position(), step.caret) << step.key;
        }
    }
    EXPECT_EQ(shownText(), ExpectedText(Today)); // nothing was typed
    fixture.help.clear();
    QTest::keyClick(edit, Qt::Key_F1);
    ASSERT_EQ(fixture.help.calls().size(), 1u);
    EXPECT_EQ(fixture.help.calls()[0].data, InterpretationHelpContext);
}

// The chart keeps the keyboard when I opens the interpretation: its
// description, which a screen reader reads out when it changes, says so.
TEST_F(InterpretationWindowTest, TheChartSaysWhileTheInterpretationIsOpen) {
    QAccessibleInterface* chart =
        QAccessible::queryAccessibleInterface(fixture.window().chartArea());
    const QString closed = chart->text(QAccessible::Description);
    ASSERT_FALSE(closed.isEmpty());
    QTest::keyClick(&fixture.window(), Qt::Key_I);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(chart->text(QAccessible::Description),
              closed + "; the interpretation is open: press F6 to read it.");
    CloseInterpretation(*fixture.app);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(open(), nullptr);
    EXPECT_EQ(chart->text(QAccessible::Description), closed);
}

} // namespace
} // namespace wavelon
