// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/chart_window.h"
#include "chart/toolbar.h"
#include "support/app_fixture.h"
#include "support/event_loop.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace wavelon {
namespace {

using test::AppFixture;
using test::RecordingHelpEngine;

// Drives a chart window with simulated keys, clicks, timer events and state changes, then checks
// the selected day, the scroll bar, the help calls and the settings file. The fixture holds the
// application, a clock the tests can set and the recorded help calls; view() gives the window's
// live state. Changes of window state take effect through the event loop, so those tests process
// events before they look at the result. A derived fixture covers a system whose compositor places
// the windows. Expected days are reckoned from this date, the one the fixture's clock starts on.
const DayNumber Today = DayNumberOf(2026, 12, 20);
constexpr DayNumber Birth = 727364; // 15 June 1992

class ChartWindowTest : public testing::Test {
protected:
    ChartWindow& startWith(const std::string& settings) { return fixture.startShown(settings); }
    // SelectedPerson counts from zero, so 1 picks Beta Gamma, the one whose birth day the tests
    // use.
    ChartWindow& startWithPeople() {
        return startWith("[Wavelon]\nPerson0=Alpha:700000\nPerson1=Beta Gamma:" +
                         std::to_string(Birth) + "\nPerson2=Delta:710000\nSelectedPerson=1\n");
    }
    // Returns a reference, so each use sees the state as it is after the latest event.
    ChartViewState& view() { return fixture.window().viewState(); }

    AppFixture fixture;
};

TEST_F(ChartWindowTest, FirstStartShowsAnEmptyWindowAndWritesNothing) {
    ChartWindow& window = startWith("");
    EXPECT_EQ(window.windowTitle(), "Wavelon");
    EXPECT_EQ(fixture.app->people.selectedPerson(), nullptr);
    QTest::keyClick(&window, Qt::Key_Right); // ignored with no people
    EXPECT_EQ(view().SelectedDay, Today);
    window.close();
    // The application is destroyed before the file is looked at, so a write on closing or on
    // destruction would show.
    fixture.app.reset();
    EXPECT_EQ(fixture.settingsText(), "<missing>");
}

TEST_F(ChartWindowTest, StartsOnTheSelectedPersonAndToday) {
    ChartWindow& window = startWithPeople();
    EXPECT_EQ(window.windowTitle(), "Wavelon: Beta Gamma");
    ASSERT_NE(fixture.app->people.selectedPerson(), nullptr);
    EXPECT_EQ(fixture.app->people.selectedPerson()->BirthDay, Birth);
    EXPECT_EQ(view().SelectedDay, Today);
    // With the default of 31 days in view, 31 / 4 gives 7 whole days before the selected one.
    EXPECT_EQ(view().FirstDay, Today - 7);
    EXPECT_EQ(window.scrollBar()->maximum(), 32485);
    // The bar counts days from birth to the first day shown. Today is 12606 days after Birth, so
    // the value is 12599, below the upper bound of 29200.
    EXPECT_EQ(window.scrollBar()->value(), std::min(Today - 7 - Birth, 29200));
}

TEST_F(ChartWindowTest, PaintMeasuresTheChart) {
    ChartWindow& window = startWithPeople();
    const int width = window.chartArea()->width();
    // The width of a day is kept in eighths of a pixel, rounded down: a chart 600 pixels wide
    // gives 4800 / 31 = 154, or 19.25 pixels a day.
    EXPECT_EQ(view().DayWidth8, width * 8 / 31);
    EXPECT_EQ(view().ChartRect.top, 42);
    EXPECT_EQ(view().ChartRect.right, width);
}

// Counts the paints a widget receives.
class PaintCounter final : public QObject {
public:
    // Returning false lets the event go on to the widget, which paints as usual.
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
    int paints = 0;
};

TEST_F(ChartWindowTest, TheFocusComingAndGoingPaintsTheChartNoMore) {
    ChartWindow& window = startWithPeople();
    QWidget* area = window.chartArea();
    PaintCounter counter;
    area->installEventFilter(&counter);
    // The paints that showing the window asked for go with one asked for
    // now; once that is done, none is left over.
    area->update();
    ASSERT_TRUE(QTest::qWaitFor([&] { return counter.paints > 0; }));
    ASSERT_TRUE(test::HandlePendingEvents());
    // Reset only after the pending events are handled, so that no paint left from showing the
    // window is counted against the focus changes.
    counter.paints = 0;
    area->clearFocus();
    area->setFocus();
    ASSERT_TRUE(test::HandlePendingEvents());
    // Shows that the focus did come back; without it, a count of zero would say nothing about
    // focus changes.
    EXPECT_TRUE(area->hasFocus());
    EXPECT_EQ(counter.paints, 0);
    // The chart still paints when asked to, once.
    area->update();
    EXPECT_TRUE(QTest::qWaitFor([&] { return counter.paints > 0; }));
    // Handling the remaining events gives a second, unwanted paint the chance to arrive before the
    // exact count is checked.
    ASSERT_TRUE(test::HandlePendingEvents());
    EXPECT_EQ(counter.paints, 1);
    area->removeEventFilter(&counter);
}

TEST_F(ChartWindowTest, NavigationKeys) {
    // Down and Up move by the 31 days in view, the page keys by a calendar year to the same date.
    const struct {
        Qt::Key key;
        DayNumber selected;
    } cases[] = {
        {Qt::Key_Right, Today + 1},
        {Qt::Key_Left, Today - 1},
        {Qt::Key_Down, Today + 31},
        {Qt::Key_Up, Today - 31},
        {Qt::Key_PageUp, DayNumberOf(2025, 12, 20)},
        {Qt::Key_PageDown, DayNumberOf(2027, 12, 20)},
        {Qt::Key_End, Today},
    };
    ChartWindow& window = startWithPeople();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // All cases share one window; Home brings the selection back to today, so no case depends
        // on the one before.
        QTest::keyClick(&window, Qt::Key_Home);
        ASSERT_EQ(view().SelectedDay, Today);
        QTest::keyClick(&window, c.key);
        EXPECT_EQ(view().SelectedDay, c.selected);
        // The view moves along with the selection, which keeps its place 7 days after the first
        // day shown.
        EXPECT_EQ(view().FirstDay, c.selected - 7);
        EXPECT_EQ(window.scrollBar()->value(), std::min(view().FirstDay - Birth, 29200));
    }
}

TEST_F(ChartWindowTest, AClickSelectsTheDayUnderIt) {
    ChartWindow& window = startWithPeople();
    QWidget* area = window.chartArea();
    // Rounding makes the extra 2 pixels necessary. With a DayWidth8 of 154, the eleventh column
    // starts at 192.5 pixels; 1540 / 8 gives 192, still in the tenth, and 194 is inside the
    // eleventh.
    const int x = (10 * view().DayWidth8) / 8 + 2; // inside the eleventh column
    QTest::mouseClick(area, Qt::LeftButton, {}, QPoint(x, 100));
    EXPECT_EQ(view().SelectedDay, view().FirstDay + 10);
    // Kept from before the next clicks, so that a view moved by one of them would be noticed.
    const DayNumber first = view().FirstDay;
    QTest::mouseClick(area, Qt::LeftButton, {}, QPoint(2, 42)); // the toolbar's bottom row
    EXPECT_EQ(view().SelectedDay, first + 10);
    QTest::mouseDClick(area, Qt::LeftButton, {}, QPoint(2, 100));
    EXPECT_EQ(view().SelectedDay, first);
    EXPECT_EQ(view().FirstDay, first); // a click never moves the view
}

TEST_F(ChartWindowTest, ScrollBarSteps) {
    ChartWindow& window = startWithPeople();
    QScrollBar* bar = window.scrollBar();
    // A single step moves the selection by one day and a page step by the 31 days in view, so the
    // two together end 30 days before today.
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(view().SelectedDay, Today + 1);
    bar->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(view().SelectedDay, Today + 1 - 31);
    EXPECT_EQ(bar->value(), std::min(view().FirstDay - Birth, 29200));
}

TEST_F(ChartWindowTest, DraggingTheThumbMovesTheSelectionByItsDistance) {
    ChartWindow& window =
        startWith("[Wavelon]\nPerson0=Young:" + std::to_string(Today - 1000) + "\n");
    QScrollBar* bar = window.scrollBar();
    const int start = bar->value();
    // A person born 1000 days ago puts the first day shown at 1000 - 7 = 993. That is well below
    // the upper bound of the bar's value, so thumb and view correspond day for day.
    ASSERT_EQ(start, 993);
    bar->setSliderDown(true);
    bar->setSliderPosition(start + 50);
    EXPECT_EQ(view().SelectedDay, Today + 50);
    // The distance counts from where the drag began, not from the last position: 60 days after
    // today, not 50 + 60.
    bar->setSliderPosition(start + 60);
    EXPECT_EQ(view().SelectedDay, Today + 60);
    bar->setSliderDown(false);
    // After the release the bar again stands at the days from birth to the first day shown.
    EXPECT_EQ(bar->value(), view().FirstDay - (Today - 1000));
}

TEST_F(ChartWindowTest, HelpFromTheWindowAndTheToolbar) {
    ChartWindow& window = startWithPeople();
    const QString helpFile = fixture.app->helpFilePath;
    QTest::keyClick(&window, Qt::Key_F1);
    QTest::mouseClick(window.button(HelpButton), Qt::RightButton);
    QTest::mouseClick(window.button(InterpretButton), Qt::RightButton);
    QTest::mouseClick(window.button(PrintButton), Qt::RightButton);
    QTest::mouseClick(window.chartArea(), Qt::RightButton, {}, QPoint(200, 200));
    // Expected in the order of the requests above. F1 and a right click on the chart open the
    // index, the help button asks for help on help, and the other two buttons pass their own
    // context numbers.
    const std::vector<RecordingHelpEngine::Call> expected = {
        {&window, helpFile, HelpCommand::Index, 0},
        {&window, helpFile, HelpCommand::HelpOnHelp, 0},
        {&window, helpFile, HelpCommand::Context, 300},
        {&window, helpFile, HelpCommand::Context, 400},
        {&window, helpFile, HelpCommand::Index, 0},
    };
    EXPECT_EQ(fixture.help.calls(), expected);
    EXPECT_TRUE(helpFile.endsWith("bin/wavelon.hlp"));
}

TEST_F(ChartWindowTest, HelpIsToldToQuitAtExitOnlyWhenUsed) {
    {
        startWithPeople();
        // Destroying the application is the moment when help would be told to quit; nobody asked
        // for help in this run, so no call is made.
        fixture.app.reset();
        EXPECT_TRUE(fixture.help.calls().empty());
    }
    // Starts a second application in the same fixture, which the reset above made room for.
    ChartWindow& window = startWithPeople();
    QTest::keyClick(&window, Qt::Key_H);
    fixture.app.reset();
    // One call for the H key and one for the quit at the end.
    ASSERT_EQ(fixture.help.calls().size(), 2u);
    EXPECT_EQ(fixture.help.calls().back().command, HelpCommand::Quit);
}

TEST_F(ChartWindowTest, F1InAModalDialogAsksForItsContextButNotInAMessageBox) {
    ChartWindow& window = startWithPeople();
    // Set by hand here to a number the test can recognise in the recorded call.
    fixture.app->helpContext = 200;
    QDialog dialog(&window);
    auto* field = new QLineEdit(&dialog);
    // exec() blocks until the dialog closes, so the input has to come from a timer that fires
    // inside the dialog's own event loop.
    QTimer::singleShot(0, &dialog, [&] {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_F1);
        QTest::mouseClick(field, Qt::RightButton);
        QCoreApplication::processEvents(); // the posted requests reach the window
        dialog.reject();
    });
    dialog.exec();
    QCoreApplication::processEvents();
    // The F1 key and the right click have each made one request.
    ASSERT_EQ(fixture.help.calls().size(), 2u);
    EXPECT_EQ(fixture.help.calls()[0].command, HelpCommand::Context);
    EXPECT_EQ(fixture.help.calls()[0].data, 200u);
    // The recorded calls are dropped, so that the last check sees only what the message box
    // causes.
    fixture.help.clear();

    QMessageBox box(&window);
    QTimer::singleShot(0, &box, [&] {
        QTest::keyClick(&box, Qt::Key_F1);
        QCoreApplication::processEvents();
        box.reject();
    });
    box.exec();
    QCoreApplication::processEvents();
    // The context is still 200 at this point, so the silence comes from the message box and not
    // from a missing context.
    EXPECT_TRUE(fixture.help.calls().empty());
}

TEST_F(ChartWindowTest, AFirstStartPointsTheNewcomerToPeople) {
    ChartWindow& window = startWith("");
    EXPECT_TRUE(window.button(PeopleButton)->isHighlighted());
    EXPECT_EQ(window.chartArea()->accessibleDescription(),
              "No people yet: press P or click People to add someone.");
    // The range from ViewButton on leaves out the highlighted PeopleButton and covers the buttons
    // that must stay plain.
    for (int i = ViewButton; i < ButtonCount; ++i) {
        EXPECT_FALSE(window.button(i)->isHighlighted()) << i;
    }
    // The frame shows on the button's face, nowhere else.
    const QImage face = window.button(PeopleButton)->grab().toImage();
    window.button(PeopleButton)->setHighlighted(false);
    EXPECT_NE(window.button(PeopleButton)->grab().toImage(), face);
    // Put back, so that its disappearance below is the work of LoadPerson and not of this test.
    window.button(PeopleButton)->setHighlighted(true);

    // Someone in the list: the hint has done its work.
    AppendPerson(fixture.app->people, PersonRecord{"Alpha", 700000});
    // The person was added straight to the list, so the window has to be told to take up the
    // change.
    window.LoadPerson(true);
    EXPECT_FALSE(window.button(PeopleButton)->isHighlighted());
    EXPECT_EQ(window.chartArea()->accessibleDescription(), "Biorhythm chart of Alpha");
    // The hint writes nothing.
    EXPECT_FALSE(QFile::exists(fixture.settingsPath()));
}

TEST_F(ChartWindowTest, WindowStateIsSavedAndTheDateCheckedWhileMinimised) {
    ChartWindow& window = startWithPeople();
    window.setWindowState(Qt::WindowMinimized);
    QCoreApplication::processEvents();
    EXPECT_NE(fixture.settingsText().find("WindowState=1\n"), std::string::npos);
    // A timer number of 0 means that no check is running. The number is needed below to make a
    // matching timer event.
    ASSERT_NE(window.dateCheckTimer(), 0);
    // TimerDay holds the day of the month, 20 for 20 December.
    EXPECT_EQ(view().TimerDay, 20);

    fixture.clock.set(Date{2026, 12, 21});
    // The tick is made by hand instead of waiting for the timer. sendEvent delivers it at once, so
    // the result can be checked on the next line.
    QTimerEvent tick(window.dateCheckTimer());
    QCoreApplication::sendEvent(&window, &tick);
    EXPECT_EQ(view().TimerDay, 21);

    // Restoring the window saves 0 as its state and stops the date check, which runs only while it
    // is minimised.
    window.setWindowState(Qt::WindowNoState);
    QCoreApplication::processEvents();
    EXPECT_NE(fixture.settingsText().find("WindowState=0\n"), std::string::npos);
    EXPECT_EQ(window.dateCheckTimer(), 0);
}

TEST_F(ChartWindowTest, SavedMaximisedStateIsRestored) {
    ChartWindow& window = startWith("[Wavelon]\nWindowState=2\n");
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.isMaximized());
    EXPECT_EQ(fixture.settingsText(), "[Wavelon]\nWindowState=2\n"); // already saved as such
}

TEST_F(ChartWindowTest, StartingMinimisedShowsTheStatesPictureAndChecksTheDate) {
    const std::string settings = "[Wavelon]\nPerson0=Alpha:700000\nWindowState=1\n";
    fixture.writeSettings(settings);
    fixture.start();
    ChartWindow& window = fixture.window();
    window.show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(window.isMinimized());
    EXPECT_NE(window.dateCheckTimer(), 0);
    // The icon in use has to match, pixel for pixel, the picture drawn from the states at the same
    // size.
    EXPECT_EQ(window.windowIcon().pixmap(64).toImage(), window.iconStatePicture(64));
    // The state was already stored as minimised, so starting that way leaves the file as it was.
    EXPECT_EQ(fixture.settingsText(), settings);
}

TEST_F(ChartWindowTest, StateChangesWhileADialogHoldsTheWindowCountOnlyWhereTheyLast) {
    const std::string settings = "[Wavelon]\nPerson0=Alpha:700000\n";
    ChartWindow& window = startWith(settings);
    const auto openDialog = [&] {
        auto* dialog = new QDialog(&window);
        // The dialog deletes itself once closed and the events are processed; a pointer returned
        // here must not be used after that.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setWindowModality(Qt::ApplicationModal);
        // show() returns at once, unlike exec(), so the test can change the window's state while
        // the modal dialog is open.
        dialog->show();
        QCoreApplication::processEvents();
        return dialog;
    };

    // Minimised and restored with its dialog, as a window manager does with
    // a window group: nothing to save.
    QDialog* dialog = openDialog();
    window.setWindowState(Qt::WindowMinimized);
    QCoreApplication::processEvents();
    window.setWindowState(Qt::WindowNoState);
    QCoreApplication::processEvents();
    dialog->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(fixture.settingsText(), settings);

    // Maximised while the dialog is open: saved once the dialog is gone.
    dialog = openDialog();
    window.setWindowState(Qt::WindowMaximized);
    QCoreApplication::processEvents();
    // Nothing is written yet: the state could still change back before the dialog closes, as it
    // did above.
    EXPECT_EQ(fixture.settingsText(), settings);
    dialog->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(fixture.settingsText(), settings + "WindowState=2\n");
}

// Where the compositor places the windows: it never tells the program that
// its window was minimised.
class CompositorChartWindowTest : public ChartWindowTest {
protected:
    // Set in the constructor, because the window system has to be known before a test body starts
    // the application.
    CompositorChartWindowTest() { fixture.windowSystem = CompositorPlacesWindows; }
};

TEST_F(CompositorChartWindowTest, ASavedMinimisedStateIsNeitherAppliedNorRewritten) {
    const std::string settings = "[Wavelon]\nPerson0=Alpha:700000\nWindowState=1\n";
    ChartWindow& window = startWith(settings);
    QCoreApplication::processEvents();
    // The window comes up unminimised although 1 is stored, and no date check starts.
    EXPECT_FALSE(window.isMinimized());
    EXPECT_EQ(window.dateCheckTimer(), 0);
    // Maximising is seen, and saved; so is the way back.
    window.setWindowState(Qt::WindowMaximized);
    QCoreApplication::processEvents();
    EXPECT_NE(fixture.settingsText().find("WindowState=2\n"), std::string::npos);
    window.setWindowState(Qt::WindowNoState);
    QCoreApplication::processEvents();
    EXPECT_NE(fixture.settingsText().find("WindowState=0\n"), std::string::npos);
}

TEST_F(CompositorChartWindowTest, MinimisingIsNotSavedAndStartsNoDateCheck) {
    const std::string settings = "[Wavelon]\nPerson0=Alpha:700000\n";
    ChartWindow& window = startWith(settings);
    window.setWindowState(Qt::WindowMinimized);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.dateCheckTimer(), 0);
    // The unchanged text also shows that no WindowState line was added.
    EXPECT_EQ(fixture.settingsText(), settings);
}

TEST_F(CompositorChartWindowTest, ASavedMaximisedStateIsRestored) {
    ChartWindow& window = startWith("[Wavelon]\nWindowState=2\n");
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.isMaximized());
    EXPECT_EQ(fixture.settingsText(), "[Wavelon]\nWindowState=2\n");
}

TEST_F(ChartWindowTest, TheStartingPlaceIsTheFrames) {
    fixture.start();
    ChartWindow& window = fixture.window();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The offscreen platform frames its windows too.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.frameGeometry() != window.geometry(); }));
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    EXPECT_TRUE(QTest::qWaitFor([&] {
        // The frame starts a sixth of the screen in and takes four sixths of it. The division
        // comes first and rounds down: a width of 800 gives 133 and 532, where 800 * 4 / 6 would
        // give 533. The check is repeated for a while, as the frame may settle late.
        return window.frameGeometry() == QRect(screen.width() / 6, screen.height() / 6,
                                               screen.width() / 6 * 4, screen.height() / 6 * 4);
    })) << window.frameGeometry().x()
        << "," << window.frameGeometry().y() << " " << window.frameGeometry().width() << "x"
        << window.frameGeometry().height();
}

TEST_F(ChartWindowTest, TheKeyboardOpensTheWindowMenuWithTheAboutBox) {
    ChartWindow& window = startWithPeople();
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_Menu, Qt::NoModifier}, std::pair{Qt::Key_F10, Qt::ShiftModifier}}) {
        QTest::keyClick(&window, key, modifiers);
        ASSERT_TRUE(window.windowMenu()->isVisible()) << key;
        // A screen reader hears where the keys start.
        EXPECT_EQ(window.windowMenu()->activeAction(), window.windowMenu()->actions().front())
            << key;
        // Hidden again, so that the second key has to open the menu itself.
        window.windowMenu()->hide();
    }
    QTest::mouseClick(window.chartArea(), Qt::RightButton, {}, QPoint(100, 100));
    EXPECT_FALSE(window.windowMenu()->isVisible()); // the right button asks for help instead

    QStringList texts;
    for (const QAction* action : window.windowMenu()->actions()) {
        texts << action->text();
    }
    // A separator has no text and shows up as an empty entry. The test stops here on any
    // difference, as the last action is taken to be the About entry below.
    ASSERT_EQ(texts, (QStringList{"&Critical days...", "C&ompare with...", "&Export chart...", "",
                                  "&About Wavelon..."}));
    QAction* about = window.windowMenu()->actions().back();
    QString shownTitle;
    // Triggering the action blocks while the modal box is open, so the timer is set beforehand. It
    // reads the title and closes the box, which lets the trigger return; if no box opens, the
    // title stays empty and the check fails.
    QTimer::singleShot(0, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            shownTitle = box->windowTitle();
            box->close();
        }
    });
    about->trigger();
    EXPECT_EQ(shownTitle, "About Wavelon");
}

TEST_F(ChartWindowTest, MinimisedPictureShowsTodaysStates) {
    ChartWindow& window = startWithPeople();
    const QImage picture = window.iconStatePicture(64);
    EXPECT_EQ(picture.size(), QSize(64, 64));
    // Something besides the black background is drawn: the cycles' initials.
    bool drawn = false;
    // Both loops end at the first pixel that is not black; one is enough to show that something
    // was drawn.
    for (int y = 0; y < picture.height() && !drawn; ++y) {
        for (int x = 0; x < picture.width() && !drawn; ++x) {
            drawn = picture.pixelColor(x, y) != Qt::black;
        }
    }
    EXPECT_TRUE(drawn);
}

} // namespace
} // namespace wavelon
