// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application.h"
#include "app/chart_window.h"
#include "chart/legend_window.h"
#include "dialogs/view_dialog.h"
#include "support/app_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

namespace wavelon {
namespace {

using test::AppFixture;
using test::RecordingAlerts;
using test::RecordingHelpEngine;

// The controls of the dialog.
constexpr int LegendBox = 101, IntuitionalBox = 102, PeriodLabelText = 109, PeriodBar = 111,
              ColourButton = 113, MonochromeButton = 114, DayField = 117, MonthField = 118,
              YearField = 119, TodayBox = 125;

const Date TodayDate{2026, 12, 20}; // the fixture's clock
// The same day as a day number, the unit the chart's view works in. It comes to 739970, so the
// tests can write nearby days as sums such as Today - 7.
const DayNumber Today = DayNumberOf(2026, 12, 20);
constexpr DayNumber Birth = 727364; // 15 June 1992
// The number after the colon has to stay equal to Birth, because tests work out scroll positions
// as a day minus Birth. The text ends in a newline so that a test can append further keys and
// compare the whole settings file with the result.
const std::string OnePerson = "[Wavelon]\nPerson0=Alpha:727364\n";

const QString DateError = "Please check the date you have specified.\rDay should be between 1 "
                          "and 31 (depends on month).\rMonth should be between 1 and 12.\rYear "
                          "should be between 1800 and 2800.";
// The name in the text is the one OnePerson gives, so the two strings change together.
const QString BirthError = "You have specified a date before Alpha's date of birth. Please "
                           "choose a later date.";

// The regions a widget was asked to paint.
class PaintRecorder final : public QObject {
public:
    // The filter goes on the widget from outside, so the chart area needs no subclass to be
    // watched. The recorder does not own the widget.
    explicit PaintRecorder(QWidget& widget) { widget.installEventFilter(this); }
    // Grows by union with each paint event. A test that wants the effect of one step alone has to
    // set it back to an empty region just before that step.
    QRegion painted;

protected:
    // Returning false passes each event on, so the widget still paints as usual while its regions
    // are noted.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }
};

// Runs the dialog against a whole application started from a settings text. A test calls
// startWith(), may move the view or open a legend, then calls open(), works the controls with real
// clicks and keys, and ends with OK or Cancel. It then compares what could have changed: the saved
// text, the view, the refreshes list and the recorded alerts. Tests that loop over cases destroy
// the dialog and then the application before the next round.
class ViewDialogTest : public testing::Test {
protected:
    ChartWindow& startWith(const std::string& settings) { return fixture.startShown(settings); }
    Application& app() { return *fixture.app; }
    ChartWindow& window() { return fixture.window(); }
    ChartViewState& view() { return window().viewState(); }

    // Shows the dialog without exec(), so control returns to the test while the dialog is up. The
    // callback handed to it records each day it is asked to refresh instead of touching a real
    // interpretation window.
    ViewDialog& open() {
        dialog = std::make_unique<ViewDialog>(app(), window(),
                                              [this](DayNumber day) { refreshes.push_back(day); });
        dialog->show();
        // EXPECT and not ASSERT, because gtest's fatal assertions return without a value and so do
        // not compile in a method that returns a reference.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        return *dialog;
    }
    void pressOk() { QTest::mouseClick(dialog->pushButton(IdOk), Qt::LeftButton); }
    void pressCancel() { QTest::mouseClick(dialog->pushButton(IdCancel), Qt::LeftButton); }
    // Checks both that the dialog has gone from the screen and with which code, as a refused OK
    // leaves it visible.
    bool closedWith(int result) const { return !dialog->isVisible() && dialog->result() == result; }

    // Replaces a field's text as the user would, by selecting it and typing.
    void type(int field, const QString& text) {
        // With the old text selected, the first typed key replaces it. An empty text would send no
        // keys at all and leave the old text standing, hence the separate Delete key.
        QLineEdit* edit = dialog->edit(field);
        edit->selectAll();
        if (text.isEmpty()) {
            QTest::keyClick(edit, Qt::Key_Delete);
        } else {
            QTest::keyClicks(edit, text);
        }
    }
    // The arguments run year, month, day although the fields are filled day first. All three are
    // strings, so the compiler does not notice a swapped pair.
    void typeDate(const QString& year, const QString& month, const QString& day) {
        type(DayField, day);
        type(MonthField, month);
        type(YearField, year);
    }
    std::string periodLabel() const { return dialog->label(PeriodLabelText)->text().toStdString(); }

    // A stand-in for an open interpretation window.
    void openInterpretation() { app().currentInterpretation = &interpretation; }

    // The view moved away from today, a year back.
    void moveAYearBack() {
        // Page Up in the main window takes the selection from 20 December 2026 to the same day of
        // 2025. The assertion that follows leaves this helper alone when it fails; the calling
        // test runs on.
        QTest::keyClick(&window(), Qt::Key_PageUp);
        ASSERT_EQ(view().SelectedDay, DayNumberOf(2025, 12, 20));
    }

    AppFixture fixture;
    // A plain widget that is never shown. The tests only need the application's
    // currentInterpretation to point at something.
    QWidget interpretation;
    // The days passed to the dialog's refresh callback, in call order. It is declared before the
    // dialog, so it outlives the callback that writes to it.
    std::vector<DayNumber> refreshes;
    std::unique_ptr<ViewDialog> dialog; // goes before the window that owns it
};

// The first case leaves the keys out and so pins the defaults: 31 days with every option on. The
// second sets each key to something else, so a control that ignored its setting would show up.
TEST_F(ViewDialogTest, StartsFromTheSettingsWithTheDateEmpty) {
    const struct {
        std::string settings;
        const char* label;
        int period;
        bool legend, intuitional, colour;
    } cases[] = {
        {"", "31 days", 31, true, true, true},
        {"DaysInView=45\nDisplayLegend=0\nShowIntuitional=0\nColourDisplay=0\n", "45 days", 45,
         false, false, false},
    };
    for (const auto& c : cases) {
        startWith(OnePerson + c.settings);
        ViewDialog& d = open();
        EXPECT_EQ(d.windowTitle(), "Wavelon: View");
        EXPECT_EQ(periodLabel(), c.label);
        EXPECT_EQ(d.workingDays(), c.period);
        QScrollBar* bar = d.scrollBar(PeriodBar);
        // The range of the bar is the range of the period itself, 7 to 90 days, so its value can
        // be compared with workingDays() directly.
        EXPECT_EQ(bar->minimum(), 7);
        EXPECT_EQ(bar->maximum(), 90);
        EXPECT_EQ(bar->value(), c.period);
        EXPECT_EQ(d.isChecked(LegendBox), c.legend);
        EXPECT_EQ(d.isChecked(IntuitionalBox), c.intuitional);
        EXPECT_EQ(d.isChecked(ColourButton), c.colour);
        EXPECT_EQ(d.isChecked(MonochromeButton), !c.colour);
        EXPECT_FALSE(d.isChecked(TodayBox));
        for (const int field : {DayField, MonthField, YearField}) {
            EXPECT_TRUE(d.edit(field)->text().isEmpty());
        }
        // Empty date fields count as no date given, which is what lets OK leave the selected day
        // alone.
        EXPECT_FALSE(d.dateGiven());
        // The dialog was built on references to the application and its window, so it has to go
        // before them. The next case then starts a fresh application.
        dialog.reset();
        fixture.app.reset();
    }
}

// Everything an OK could disturb is set up first: a view away from today, an open legend and an
// open interpretation. The settings text must come out identical, which also means that defaults
// missing from the file are not written into it.
TEST_F(ViewDialogTest, OkWithoutChangesChangesNothing) {
    startWith(OnePerson);
    moveAYearBack();
    // A copy and not a reference: view() returns the live state, which would follow the very
    // change the test looks for.
    const ChartViewState before = view();
    const QPointer<QWidget> legend = [&] {
        ShowOrPlaceLegend(app(), window());
        return app().currentLegend;
    }();
    ASSERT_FALSE(legend.isNull());
    openInterpretation();
    const int position = window().scrollBar()->value();

    open();
    pressOk();
    EXPECT_TRUE(closedWith(IdOk));
    EXPECT_EQ(fixture.settingsText(), OnePerson);
    EXPECT_EQ(view().SelectedDay, before.SelectedDay);
    EXPECT_EQ(view().FirstDay, before.FirstDay);
    EXPECT_EQ(window().scrollBar()->value(), position);
    EXPECT_EQ(app().currentLegend, legend);
    // An open interpretation is no reason for a refresh by itself. The other tests show the two
    // reasons: a date was given, or the set of cycles changed.
    EXPECT_TRUE(refreshes.empty());
    EXPECT_TRUE(fixture.alerts.events().empty());
}

// A single step is 1 day and a page step 10, held within the limits: 85 + 10 = 95 stops at 90, and
// 7 - 1 = 6 stays at 7. The jumps to minimum and maximum are not steps of the period, so 31 stays
// 31.
TEST_F(ViewDialogTest, ScrollBarSetsThePeriodWithin7And90Days) {
    const struct {
        const char* settings;
        QAbstractSlider::SliderAction action;
        int expected;
    } cases[] = {
        {"DaysInView=85\n", QAbstractSlider::SliderPageStepAdd, 90},
        {"DaysInView=7\n", QAbstractSlider::SliderSingleStepSub, 7},
        {"DaysInView=31\n", QAbstractSlider::SliderSingleStepAdd, 32},
        {"DaysInView=31\n", QAbstractSlider::SliderPageStepSub, 21},
        {"DaysInView=31\n", QAbstractSlider::SliderToMinimum, 31},
        {"DaysInView=31\n", QAbstractSlider::SliderToMaximum, 31},
    };
    for (const auto& c : cases) {
        startWith(OnePerson + c.settings);
        ViewDialog& d = open();
        d.scrollBar(PeriodBar)->triggerAction(c.action);
        EXPECT_EQ(d.workingDays(), c.expected) << c.settings << " action " << c.action;
        // Qt moves the slider's position before it reports an action. For the two ignored jumps
        // this line therefore shows that the thumb does not stay at 7 or 90 while the period says
        // 31.
        EXPECT_EQ(d.scrollBar(PeriodBar)->value(), c.expected);
        EXPECT_EQ(periodLabel(), std::to_string(c.expected) + " days");
        dialog.reset();
        fixture.app.reset();
    }
}

// The keyboard takes the same steps as the mouse: two Right keys make 31 + 1 + 1 = 33, and Page Up
// takes off ten, giving 23. Home must move neither the period nor the thumb nor the label.
TEST_F(ViewDialogTest, KeysOnTheScrollBarMoveThePeriod) {
    startWith(OnePerson);
    ViewDialog& d = open();
    QScrollBar* bar = d.scrollBar(PeriodBar);
    QTest::keyClick(bar, Qt::Key_Right);
    QTest::keyClick(bar, Qt::Key_Right);
    EXPECT_EQ(d.workingDays(), 33);
    QTest::keyClick(bar, Qt::Key_PageUp);
    EXPECT_EQ(d.workingDays(), 23);
    QTest::keyClick(bar, Qt::Key_Home); // no step of the period
    EXPECT_EQ(d.workingDays(), 23);
    EXPECT_EQ(bar->value(), 23);
    EXPECT_EQ(periodLabel(), "23 days");
}

// A drag takes the thumb's position as it is, so 50 is reached although it is no whole number of
// page steps from 31. The period follows while the thumb is still held, and letting go must not
// throw it back.
TEST_F(ViewDialogTest, DraggingTheThumbShowsThePeriodAndSettlesThere) {
    startWith(OnePerson);
    ViewDialog& d = open();
    QScrollBar* bar = d.scrollBar(PeriodBar);
    // Marks the thumb as held, which makes the next call count as a drag. Setting it to false
    // below is the release.
    bar->setSliderDown(true);
    bar->setSliderPosition(50);
    EXPECT_EQ(periodLabel(), "50 days");
    EXPECT_EQ(d.workingDays(), 50);
    bar->setSliderDown(false);
    EXPECT_EQ(bar->value(), 50);
    EXPECT_EQ(d.workingDays(), 50);

    pressOk();
    EXPECT_TRUE(closedWith(IdOk));
    EXPECT_EQ(app().settings.DaysInView, 50);
    // Only the key that changed is added to the file; the other settings stay unwritten.
    EXPECT_EQ(fixture.settingsText(), OnePerson + "DaysInView=50\n");
}

// OK with a date puts the view's first day a week before the selected one, and the main scroll bar
// counts days from the birth. Today is 739970, so the first day is 739963 and the bar stands at
// 739963 - 727364 = 12599.
TEST_F(ViewDialogTest, TodayThenOkMovesTheSelectionToTodayAndRefreshesTheInterpretation) {
    startWith(OnePerson);
    moveAYearBack();
    openInterpretation();
    ViewDialog& d = open();
    // Ticking the box fills the three fields with the date of the fixture's clock, and dateGiven()
    // turns true through them.
    QTest::mouseClick(d.checkBox(TodayBox), Qt::LeftButton);
    EXPECT_TRUE(d.isChecked(TodayBox));
    EXPECT_TRUE(d.dateGiven());
    EXPECT_EQ(d.edit(DayField)->text(), "20");
    EXPECT_EQ(d.edit(MonthField)->text(), "12");
    EXPECT_EQ(d.edit(YearField)->text(), "2026");

    pressOk();
    EXPECT_TRUE(closedWith(IdOk));
    EXPECT_EQ(view().SelectedDay, Today);
    EXPECT_EQ(view().FirstDay, Today - 7);
    EXPECT_EQ(window().scrollBar()->value(), Today - 7 - Birth);
    // Exactly one refresh, for the new day. A second call for the same OK would fail here.
    EXPECT_EQ(refreshes, std::vector<DayNumber>{Today});
    // The selected day belongs to the view and not to the settings, so going to a date writes
    // nothing.
    EXPECT_EQ(fixture.settingsText(), OnePerson);
}

// Guards against a view that moves while the scroll bar keeps its old value: the next drag would
// then be measured from the wrong place. Here the bar goes from 12599 to 12604, and the selection
// has to move by the same 5 days.
TEST_F(ViewDialogTest, GoToKeepsTheMainScrollBarInStepWithTheView) {
    startWith(OnePerson);
    moveAYearBack();
    ViewDialog& d = open();
    QTest::mouseClick(d.checkBox(TodayBox), Qt::LeftButton);
    pressOk();
    ASSERT_EQ(view().SelectedDay, Today);

    // Dragging the main window's thumb moves the selection by the thumb's
    // distance from where the view now begins.
    QScrollBar* bar = window().scrollBar();
    const int position = bar->value();
    bar->setSliderDown(true);
    bar->setSliderPosition(position + 5);
    bar->setSliderDown(false);
    EXPECT_EQ(view().SelectedDay, Today + 5);
}

// OK goes by the fields and not by the check box. With the box off and the day deleted, month 12
// and year 2026 are still there, and a date that is only partly filled in is an error rather than
// no date.
TEST_F(ViewDialogTest, UncheckingTodayStillReadsTheDate) {
    startWith(OnePerson);
    ViewDialog& d = open();
    QTest::mouseClick(d.checkBox(TodayBox), Qt::LeftButton);
    QTest::mouseClick(d.checkBox(TodayBox), Qt::LeftButton);
    EXPECT_FALSE(d.isChecked(TodayBox));
    EXPECT_EQ(d.edit(YearField)->text(), "2026"); // the fields stay
    type(DayField, "");
    pressOk();
    EXPECT_TRUE(d.isVisible());
    // Asserted, because the next line reads the first box and needs it to exist.
    ASSERT_EQ(fixture.alerts.boxes().size(), 1u);
    EXPECT_EQ(fixture.alerts.boxes()[0].text, DateError);
}

// Typing a year takes the tick away but leaves the day and month that Today filled in. The year 2
// is read as 2002, giving 20 December 2002, which is after the birth and so passes both checks.
TEST_F(ViewDialogTest, TypingUnchecksTodayAndATwoDigitYearLiesInThisCentury) {
    startWith(OnePerson);
    ViewDialog& d = open();
    QTest::mouseClick(d.checkBox(TodayBox), Qt::LeftButton);
    type(YearField, "2");
    EXPECT_FALSE(d.isChecked(TodayBox));
    EXPECT_EQ(d.edit(YearField)->text(), "2");
    pressOk();
    EXPECT_TRUE(closedWith(IdOk));
    EXPECT_TRUE(fixture.alerts.events().empty());
    EXPECT_EQ(view().SelectedDay, DayNumberOf(2002, 12, 20));
    EXPECT_EQ(view().FirstDay, DayNumberOf(2002, 12, 20) - 7);
}

// The large numbers would look valid if cut to 16 bits: 67336 - 65536 = 1800 and 65537 - 65536 =
// 1. The year 1900 had no 29 February, and 1799 and 2801 lie just outside the accepted years.
// Several of these dates also lie before the birth yet expect DateError, so the check of the date
// itself comes before the comparison with the birth.
TEST_F(ViewDialogTest, WrongDatesKeepTheDialogOpenAndApplyNothing) {
    const struct {
        const char *day, *month, *year;
        const QString* text;
    } cases[] = {
        {"1", "1", "67336", &DateError},  {"65537", "1", "2000", &DateError},
        {"29", "2", "1900", &DateError},  {"", "5", "2000", &DateError},
        {"5", "", "2000", &DateError},    {"31", "12", "1799", &DateError},
        {"1", "1", "2801", &DateError},   {"1", "13", "2000", &DateError},
        {"14", "6", "1992", &BirthError}, // the day before the birth
    };
    for (const auto& c : cases) {
        startWith(OnePerson);
        moveAYearBack();
        const ChartViewState before = view();
        ViewDialog& d = open();
        // Display changes wait for the date to pass.
        QTest::mouseClick(d.radioButton(MonochromeButton), Qt::LeftButton);
        QTest::mouseClick(d.checkBox(LegendBox), Qt::LeftButton);
        typeDate(c.year, c.month, c.day);
        pressOk();

        EXPECT_TRUE(d.isVisible()) << c.day << "/" << c.month << "/" << c.year;
        const auto& events = fixture.alerts.events();
        // One beep and one box, in that order, per refused OK. The count is asserted before the
        // two entries are read by index.
        ASSERT_EQ(events.size(), 2u) << c.day << "/" << c.month << "/" << c.year;
        EXPECT_EQ(events[0].kind, RecordingAlerts::Kind::Beep);
        EXPECT_EQ(events[0].icon, AlertIcon::Hand);
        EXPECT_EQ(events[1].kind, RecordingAlerts::Kind::Box);
        EXPECT_EQ(events[1].icon, AlertIcon::Hand);
        EXPECT_EQ(events[1].text, *c.text);
        EXPECT_EQ(events[1].caption, "Error in Date");
        // The box belongs to the dialog and not to the main window, since the dialog stays open
        // for the correction.
        EXPECT_EQ(events[1].owner, &d);

        // A refused date holds back the whole OK: monochrome and the legend box were changed
        // above, yet neither the file nor the live settings show it.
        EXPECT_EQ(fixture.settingsText(), OnePerson);
        EXPECT_TRUE(app().settings.ColourDisplay);
        EXPECT_TRUE(app().settings.DisplayLegend);
        EXPECT_EQ(view().SelectedDay, before.SelectedDay);
        EXPECT_EQ(view().FirstDay, before.FirstDay);
        dialog.reset();
        fixture.app.reset();
        // The record of alerts belongs to the fixture and survives the application's reset.
        // Without clearing it, the second case would find four events instead of two.
        fixture.alerts.clear();
    }
}

// The limit is inclusive, so day 727364 itself passes. A week before it would be 727357, but the
// first day is held at the birth, which puts the scroll bar at 0.
TEST_F(ViewDialogTest, TheBirthDayItselfIsAccepted) {
    startWith(OnePerson);
    open();
    typeDate("1992", "6", "15");
    pressOk();
    EXPECT_TRUE(closedWith(IdOk));
    EXPECT_TRUE(fixture.alerts.events().empty());
    EXPECT_EQ(view().SelectedDay, Birth);
    EXPECT_EQ(view().FirstDay, Birth); // never before the birth
    EXPECT_EQ(window().scrollBar()->value(), 0);
}

// 31 April passes the range of 1 to 31 and fails on the length of the month. The monochrome choice
// made before the refusal is kept in the dialog and saved by the second OK, without being chosen
// again.
TEST_F(ViewDialogTest, AfterARefusedDateACorrectedOneIsApplied) {
    startWith(OnePerson);
    ViewDialog& d = open();
    QTest::mouseClick(d.radioButton(MonochromeButton), Qt::LeftButton);
    typeDate("2000", "4", "31");
    pressOk();
    // The correction below is typed into the same dialog, so it has to be still open.
    ASSERT_TRUE(d.isVisible());
    type(DayField, "30");
    pressOk();
    EXPECT_TRUE(closedWith(IdOk));
    EXPECT_EQ(view().SelectedDay, DayNumberOf(2000, 4, 30));
    EXPECT_EQ(fixture.settingsText(), OnePerson + "ColourDisplay=0\n");
    // Still the one box from the first try; the second OK raises none.
    EXPECT_EQ(fixture.alerts.boxes().size(), 1u);
}

// Touches each kind of control before leaving, once by the Cancel button and once by Escape.
// Nothing may reach the settings, the pens, the view or the legend before OK, even though the
// dialog itself already shows a period of 41 days.
TEST_F(ViewDialogTest, CancelChangesNothingWhateverWasChanged) {
    for (const bool byEscape : {false, true}) {
        startWith(OnePerson);
        moveAYearBack();
        const ChartViewState before = view();
        ShowOrPlaceLegend(app(), window());
        const QPointer<QWidget> legend = app().currentLegend;
        ASSERT_FALSE(legend.isNull());
        openInterpretation();

        ViewDialog& d = open();
        QTest::mouseClick(d.radioButton(MonochromeButton), Qt::LeftButton);
        QTest::mouseClick(d.checkBox(LegendBox), Qt::LeftButton);
        QTest::mouseClick(d.checkBox(IntuitionalBox), Qt::LeftButton);
        d.scrollBar(PeriodBar)->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QTest::mouseClick(d.checkBox(TodayBox), Qt::LeftButton);
        if (byEscape) {
            QTest::keyClick(&d, Qt::Key_Escape);
        } else {
            pressCancel();
        }
        EXPECT_TRUE(closedWith(IdCancel)) << byEscape;
        EXPECT_EQ(fixture.settingsText(), OnePerson);
        EXPECT_TRUE(app().settings.ColourDisplay);
        EXPECT_TRUE(app().settings.DisplayLegend);
        // Four cycles is the count with the intuitional one included. Switching it off and
        // pressing OK makes it three, as EveryChangeIsSavedInTheOrderOfTheKeys shows.
        EXPECT_EQ(app().settings.NumCycles, 4);
        EXPECT_EQ(app().settings.DaysInView, 31);
        EXPECT_EQ(window().cyclePens(), MakeCyclePens(true));
        EXPECT_EQ(view().SelectedDay, before.SelectedDay);
        EXPECT_EQ(view().FirstDay, before.FirstDay);
        EXPECT_EQ(app().currentLegend, legend);
        EXPECT_TRUE(refreshes.empty());
        EXPECT_TRUE(fixture.alerts.events().empty());
        dialog.reset();
        fixture.app.reset();
    }
}

// One page step makes 31 + 10 = 41 days. The open legend is closed so that a later paint can open
// a new one.
TEST_F(ViewDialogTest, ChangingOnlyThePeriodClosesTheLegendQuietlyAndSavesOnlyDaysInView) {
    startWith(OnePerson);
    ShowOrPlaceLegend(app(), window());
    const QPointer<QWidget> legend = app().currentLegend;
    ASSERT_FALSE(legend.isNull());
    openInterpretation();

    ViewDialog& d = open();
    d.scrollBar(PeriodBar)->triggerAction(QAbstractSlider::SliderPageStepAdd);
    pressOk();
    EXPECT_TRUE(closedWith(IdOk));
    EXPECT_EQ(fixture.settingsText(), OnePerson + "DaysInView=41\n");
    EXPECT_TRUE(app().currentLegend.isNull());
    // Closing the legend for a new period is not the same as switching it off: the setting stays
    // true and no DisplayLegend key is written.
    EXPECT_TRUE(app().settings.DisplayLegend);
    // Neither a date nor the cycles changed.
    EXPECT_TRUE(refreshes.empty());
    // The selection stays where it was.
    EXPECT_EQ(view().SelectedDay, Today);

    // The next paint opens a new legend.
    ShowOrPlaceLegend(app(), window());
    EXPECT_FALSE(app().currentLegend.isNull());
    // Qt holds back deleteLater() until a suitable event loop runs, so pending deletions are
    // forced here. The old legend must then be gone, and its end must not clear the pointer to the
    // new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(legend.isNull());
    EXPECT_FALSE(app().currentLegend.isNull());
}

// The controls are worked in the order colour, legend, intuitional, period, but the file lists the
// period first and the intuitional key last. The order of clicks must not show in the file.
TEST_F(ViewDialogTest, EveryChangeIsSavedInTheOrderOfTheKeys) {
    startWith(OnePerson);
    openInterpretation();
    ViewDialog& d = open();
    QTest::mouseClick(d.radioButton(MonochromeButton), Qt::LeftButton);
    QTest::mouseClick(d.checkBox(LegendBox), Qt::LeftButton);
    QTest::mouseClick(d.checkBox(IntuitionalBox), Qt::LeftButton);
    d.scrollBar(PeriodBar)->triggerAction(QAbstractSlider::SliderPageStepSub);
    pressOk();
    EXPECT_TRUE(closedWith(IdOk));
    EXPECT_EQ(fixture.settingsText(), OnePerson +
                                          "DaysInView=21\nDisplayLegend=0\nColourDisplay=0\n"
                                          "ShowIntuitional=0\n");
    // The number of cycles follows from ShowIntuitional and has no key of its own in the saved
    // text.
    EXPECT_EQ(app().settings.NumCycles, 3);
    EXPECT_EQ(app().settings.DaysInView, 21);
    EXPECT_FALSE(app().settings.DisplayLegend);
    EXPECT_FALSE(app().settings.ColourDisplay);
    EXPECT_EQ(window().cyclePens(), MakeCyclePens(false));
    // The cycles changed: an open interpretation is refreshed.
    EXPECT_EQ(refreshes, std::vector<DayNumber>{Today});
    // Switched off, the legend does not come back.
    ShowOrPlaceLegend(app(), window());
    EXPECT_TRUE(app().currentLegend.isNull());
}

// The same change of cycles as in the test above, but with no interpretation set, so the callback
// must not be called.
TEST_F(ViewDialogTest, IntuitionalChangeWithoutAnInterpretationOpenRefreshesNothing) {
    startWith(OnePerson);
    ViewDialog& d = open();
    QTest::mouseClick(d.checkBox(IntuitionalBox), Qt::LeftButton);
    pressOk();
    EXPECT_EQ(fixture.settingsText(), OnePerson + "ShowIntuitional=0\n");
    EXPECT_TRUE(refreshes.empty());
}

// A change of colours closes the legend, as its samples were drawn with the old pens.
// DisplayLegend is still on, so the next ShowOrPlaceLegend() builds a new one with the new pens.
TEST_F(ViewDialogTest, SwitchingToMonochromeReopensTheLegendInBlackPens) {
    startWith(OnePerson);
    ShowOrPlaceLegend(app(), window());
    ASSERT_FALSE(app().currentLegend.isNull());
    ViewDialog& d = open();
    QTest::mouseClick(d.radioButton(MonochromeButton), Qt::LeftButton);
    pressOk();
    EXPECT_EQ(fixture.settingsText(), OnePerson + "ColourDisplay=0\n");
    EXPECT_TRUE(app().currentLegend.isNull());
    EXPECT_EQ(window().cyclePens(), MakeCyclePens(false));
    ShowOrPlaceLegend(app(), window());
    ASSERT_FALSE(app().currentLegend.isNull());
    // Draws the legend into a picture of its own, so the check does not depend on what covers it
    // on the screen.
    const QImage face = app().currentLegend->grab().toImage();
    // Samples only in black: no colour left between x 8 and 79.
    for (int y = 0; y < face.height(); ++y) {
        for (int x = 8; x < 80; ++x) {
            const QColor pixel = face.pixelColor(x, y);
            // Equal red, green and blue mean black, white or grey, so softened edges of black
            // lines pass too. ASSERT stops at the first coloured pixel instead of reporting every
            // one.
            ASSERT_TRUE(pixel.red() == pixel.green() && pixel.green() == pixel.blue())
                << x << "," << y;
        }
    }
}

// New colours need the whole chart area painted again, while a change of the curves needs only the
// chart's rectangle. Each case makes one change and compares the area painted after OK.
TEST_F(ViewDialogTest, ColourChangeRepaintsTheWholeClientOtherChangesOnlyTheChart) {
    const struct { bool colourChange; } cases[] = {{true}, {false}};
    for (const auto& c : cases) {
        startWith(OnePerson);
        QWidget* area = window().chartArea();
        PaintRecorder recorder(*area);
        ViewDialog& d = open();
        if (c.colourChange) {
            QTest::mouseClick(d.radioButton(MonochromeButton), Qt::LeftButton);
        } else {
            QTest::mouseClick(d.checkBox(IntuitionalBox), Qt::LeftButton);
        }
        // Lets the paints caused by opening the dialog and clicking in it arrive first. The region
        // is emptied only then, so what it holds afterwards comes from OK.
        QCoreApplication::processEvents();
        recorder.painted = QRegion();
        pressOk();
        // A repaint is delivered later by the event loop and not within the click, so the test
        // waits up to two seconds for it.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !recorder.painted.isEmpty(); }, 2000));
        const Rect16& chart = view().ChartRect;
        // ChartRect's right and bottom lie one past the last pixel, while QRect built from two
        // points includes both. Hence the - 1 on each.
        const QRect expected = c.colourChange ? area->rect()
                                              : QRect(QPoint(chart.left, chart.top),
                                                      QPoint(chart.right - 1, chart.bottom - 1));
        EXPECT_EQ(recorder.painted.boundingRect(), expected) << c.colourChange;
        dialog.reset();
        fixture.app.reset();
    }
}

// With no one selected there is no birth to compare with, so the earliest accepted date goes
// through. The first day, 657072 - 7 = 657065, falls in December 1799: the limit on years holds
// for the typed date and not for where the view begins.
TEST_F(ViewDialogTest, WithoutPeopleAnyValidDateOnlyMovesTheSelection) {
    startWith("[Wavelon]\n");
    ASSERT_EQ(app().people.selectedPerson(), nullptr);
    open();
    typeDate("1800", "1", "1");
    pressOk();
    EXPECT_TRUE(closedWith(IdOk));
    EXPECT_TRUE(fixture.alerts.events().empty());
    EXPECT_EQ(view().SelectedDay, 657072);
    EXPECT_EQ(view().FirstDay, 657072 - 7);
    EXPECT_EQ(fixture.settingsText(), "[Wavelon]\n");
}

// F1 pressed in the dialog must ask for the application's current help context, with the main
// window as owner and without closing the dialog.
TEST_F(ViewDialogTest, HelpInTheDialogShowsTheViewContext) {
    startWith(OnePerson);
    app().helpContext = 200; // as the View button sets it
    ViewDialog& d = open();
    d.activateWindow();
    // There is no focus widget until a window of the program is active, so the key below needs
    // this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    // Drops calls recorded so far, so that the list compared below holds the answer to this F1
    // alone.
    fixture.help.clear();
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, Qt::Key_F1);
    QCoreApplication::processEvents();
    const RecordingHelpEngine::Call expected{&window(), app().helpFilePath, HelpCommand::Context,
                                             200};
    EXPECT_EQ(fixture.help.calls(), std::vector<RecordingHelpEngine::Call>{expected});
    EXPECT_TRUE(d.isVisible());
}

// Closes the modal dialog that exec() runs, once it is up.
void WhenModal(std::function<void(ViewDialog&)> act) {
    // exec() blocks its caller, so the dialog has to be driven from inside its own event loop. The
    // timer is started beforehand and looks every 5 ms until a modal ViewDialog is up.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (auto* modal = dynamic_cast<ViewDialog*>(QApplication::activeModalWidget())) {
            // Stopped before acting, so that events handled during the action cannot start it a
            // second time. The timer is inside its own signal here, which is why it is deleted
            // later and not at once.
            timer->stop();
            timer->deleteLater();
            act(*modal);
        }
    });
    timer->start(5);
}

// Each WhenModal() has to come before its run, because the call does not return until the dialog
// ends. The first two runs change nothing; the third shows that the modal way applies changes too,
// and the final text shows that only that run wrote a key.
TEST_F(ViewDialogTest, RunReturnsOkOrCancel) {
    startWith(OnePerson);
    const auto ignore = [](DayNumber) {};
    WhenModal([](ViewDialog& d) { QTest::mouseClick(d.pushButton(IdOk), Qt::LeftButton); });
    EXPECT_EQ(RunViewDialog(app(), window(), ignore), IdOk);
    WhenModal([](ViewDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); });
    EXPECT_EQ(RunViewDialog(app(), window(), ignore), IdCancel);
    WhenModal([](ViewDialog& d) {
        QTest::mouseClick(d.checkBox(IntuitionalBox), Qt::LeftButton);
        QTest::mouseClick(d.pushButton(IdOk), Qt::LeftButton);
    });
    EXPECT_EQ(RunViewDialog(app(), window(), ignore), IdOk);
    EXPECT_EQ(fixture.settingsText(), OnePerson + "ShowIntuitional=0\n");
}

} // namespace
} // namespace wavelon
