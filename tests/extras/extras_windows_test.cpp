// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/chart_window.h"
#include "chart/chart_export.h"
#include "chart/chart_painter.h"
#include "chart/toolbar.h"
#include "extras/compare_window.h"
#include "extras/critical_days_window.h"
#include "extras/export_chart.h"
#include "model/critical_days_ical.h"
#include "model/cycle_pens.h"
#include "model/iso_date.h"
#include "platform/translation.h"
#include "support/app_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <libical/ical.h>
#include <memory>
#include <set>

namespace wavelon {
namespace {

using test::AppFixture;

// Drives the critical days, compare and export windows of a running application through clicks,
// keys and direct calls, and checks what they show and save. The fixture starts the application
// from settings text, hands out prepared answers to file questions, and records alerts and help
// calls. A test therefore starts the application, opens a window by its command, and queues a file
// answer before it saves. Expected results are mostly worked out a second way, from cycle states,
// a separate painting or a parser, and then compared with the window. A test that starts the
// application twice resets it in between.
const DayNumber Today = DayNumberOf(2026, 12, 20);
constexpr DayNumber Birth = 727364; // 15 June 1992
constexpr DayNumber DeltaBirth = 710000;

// Writes the settings for three people with the second, Beta Gamma, selected. The extra text lands
// at the end of the same section, so it must be whole key=value lines, and further people must go
// on from Person3.
std::string PeopleSettings(const std::string& more = "") {
    return "[Wavelon]\nPerson0=Alpha:700000\nPerson1=Beta Gamma:" + std::to_string(Birth) +
           "\nPerson2=Delta:" + std::to_string(DeltaBirth) + "\nSelectedPerson=1\n" + more;
}

// Takes red from the lowest byte and blue from the third, so 0x008080FF becomes red 255, green
// 128, blue 128. qRgb makes the result opaque, as pixels read from an RGB32 image are, so the two
// can be compared directly.
QRgb RgbOf(ColorRef colour) {
    return qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

// A file that cannot be opened gives an empty string, so a missing file shows up in the caller's
// checks on the content, not here.
QString ReadText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// GoogleTest builds a new object for each test, so the application, answers and recorded alerts of
// one test do not reach the next.
class ExtrasWindowTest : public testing::Test {
protected:
    ChartWindow& start(const std::string& more = "") {
        return fixture.startShown(PeopleSettings(more));
    }
    AppFixture fixture;
};

TEST_F(ExtrasWindowTest, AClickOnTheToolbarStripOpensTheMenuAndTheChartKeepsItsButtons) {
    ChartWindow& window = start();
    // A point 40 pixels past the last button, still in the toolbar strip at a height of 20, so the
    // click hits no button.
    const int beside = ButtonCount * ButtonWidth + 40;
    QTest::mouseClick(window.chartArea(), Qt::LeftButton, {}, QPoint(beside, 20));
    ASSERT_TRUE(window.windowMenu()->isVisible());
    for (QAction* action : window.windowMenu()->actions()) {
        EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
    }
    window.windowMenu()->hide();
    // Below the strip the left button still selects a day, and opens no menu.
    const DayNumber selected = window.viewState().SelectedDay;
    QTest::mouseClick(window.chartArea(), Qt::LeftButton, {}, QPoint(10, 100));
    EXPECT_FALSE(window.windowMenu()->isVisible());
    EXPECT_NE(window.viewState().SelectedDay, selected);
}

TEST_F(ExtrasWindowTest, WithoutPeopleTheNewCommandsAreOffAndOpenNothing) {
    ChartWindow& window = fixture.startShown("");
    QTest::keyClick(&window, Qt::Key_Menu);
    ASSERT_TRUE(window.windowMenu()->isVisible());
    // The list keeps pointers to the menu's own actions, which outlive the hiding of the menu.
    const QList<QAction*> actions = window.windowMenu()->actions();
    window.windowMenu()->hide();
    // The first three entries are critical days, compare and export, in the order that the help
    // cases below use as well.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(actions[i]->isEnabled()) << i;
    }
    EXPECT_TRUE(actions.back()->isEnabled());
    // Calling the commands directly goes round the disabled menu entries, so each command has to
    // refuse by itself when there is nobody to show.
    window.criticalDaysCommand();
    window.compareCommand();
    window.exportChartCommand();
    EXPECT_EQ(window.criticalDaysWindow(), nullptr);
    EXPECT_EQ(window.compareWindow(), nullptr);
    EXPECT_EQ(window.exportChartWindow(), nullptr);
}

// Pairs the position of an entry in the window menu with the help context that F1 must ask for in
// the window it opens.
struct HelpCase {
    int menuItem;
    uint32_t context;
};

class ExtrasHelpTest : public ExtrasWindowTest, public testing::WithParamInterface<HelpCase> {};

TEST_P(ExtrasHelpTest, EachWindowOpensFromTheMenuAndF1ShowsItsOwnSection) {
    ChartWindow& window = start();
    // Triggering a disabled action does nothing, so this relies on the settings having a selected
    // person.
    window.windowMenu()->actions()[GetParam().menuItem]->trigger();
    // Only the window just opened has a non-null pointer, and it replaces this first guess. If
    // none opened, the guess may be the chart window, which then fails the parent check because it
    // is not its own parent.
    QWidget* opened = QApplication::activeWindow();
    for (QWidget* candidate : {static_cast<QWidget*>(window.criticalDaysWindow()),
                               static_cast<QWidget*>(window.compareWindow()),
                               static_cast<QWidget*>(window.exportChartWindow())}) {
        if (candidate != nullptr) {
            opened = candidate;
        }
    }
    ASSERT_NE(opened, nullptr);
    ASSERT_TRUE(opened->isVisible());
    EXPECT_EQ(opened->parentWidget(), &window); // owned, so it stays above the chart
    // Drops earlier calls, so that the last one recorded can only come from the key press that
    // follows.
    fixture.help.clear();
    QTest::keyClick(opened, Qt::Key_F1);
    ASSERT_FALSE(fixture.help.calls().empty());
    EXPECT_EQ(fixture.help.calls().back().command, HelpCommand::Context);
    EXPECT_EQ(fixture.help.calls().back().data, GetParam().context);
    QTest::keyClick(opened, Qt::Key_Escape);
    EXPECT_FALSE(opened->isVisible());
}

// The numbers are positions in the menu: a new entry placed before or between these three shifts
// them.
INSTANTIATE_TEST_SUITE_P(Windows, ExtrasHelpTest,
                         testing::Values(HelpCase{0, CriticalDaysHelpContext},
                                         HelpCase{1, CompareHelpContext},
                                         HelpCase{2, ExportChartHelpContext}));

// ---------------------------------------------------------------- critical days

// Critical days straight from the cycle states, day by day.
std::vector<std::pair<DayNumber, std::vector<std::string>>>
CriticalByStates(DayNumber first, DayNumber last, int cycles) {
    // Works out the expected list without the code under test's list of critical days: both end
    // days are included, and a day without a critical cycle is left out. It uses Beta Gamma's
    // birth day, so it fits only while that person is selected.
    std::vector<std::pair<DayNumber, std::vector<std::string>>> days;
    for (DayNumber day = first; day <= last; ++day) {
        const CycleStateSet states = CycleStates(day, Birth);
        std::vector<std::string> names;
        // A count of 3 stops before index 3, the Intuitional cycle, which matches a display with
        // that cycle switched off.
        for (int k = 0; k < cycles; ++k) {
            if (states[static_cast<size_t>(k)] == CycleState::Critical) {
                names.emplace_back(CycleNames[static_cast<size_t>(k)]);
            }
        }
        if (!names.empty()) {
            days.emplace_back(day, names);
        }
    }
    return days;
}

// Uses the same ", " between names as the list's third column, so the two texts can be compared as
// they are.
std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "" : ", ") + name;
    }
    return text;
}

class CriticalDaysWindowTest : public ExtrasWindowTest {
protected:
    // The window comes from the chart window's command, as in the menu. The reference is good only
    // until the application is reset.
    CriticalDaysWindow& open(const std::string& more = "") {
        ChartWindow& window = start(more);
        window.criticalDaysCommand();
        return *window.criticalDaysWindow();
    }
};

TEST_F(CriticalDaysWindowTest, ListsTheNextNinetyDaysCriticalDaysWithTwoOrMoreInBold) {
    // The second run hides the Intuitional cycle, so days on which it alone is critical must
    // vanish from the list, and it must no longer add to a day's count.
    for (const auto& [settings, cycles] :
         {std::pair{std::string(), 4}, std::pair{std::string("ShowIntuitional=0\n"), 3}}) {
        CriticalDaysWindow& shown = open(settings);
        EXPECT_EQ(shown.range(), (DayRange{Today, DayNumberOf(2027, 3, 19)}));
        const auto expected = CriticalByStates(Today, DayNumberOf(2027, 3, 19), cycles);
        QTreeWidget* list = shown.list();
        ASSERT_EQ(list->topLevelItemCount(), static_cast<int>(expected.size()));
        // Keeps the test from passing on a nearly empty list, where the row checks would prove
        // little.
        ASSERT_GT(expected.size(), 5U);
        // Remembers whether a row with two or more cycles came by; without one, the bold check
        // would only ever have seen plain rows.
        bool sawMarked = false;
        for (int row = 0; row < list->topLevelItemCount(); ++row) {
            const QTreeWidgetItem* item = list->topLevelItem(row);
            const auto& [day, names] = expected[static_cast<size_t>(row)];
            EXPECT_EQ(item->text(0).toStdString(), IsoDate(day));
            EXPECT_EQ(item->text(1).toStdString(), DayNames[static_cast<size_t>(WeekdayOf(day))]);
            EXPECT_EQ(item->text(2).toStdString(), Joined(names));
            EXPECT_EQ(item->text(3).toInt(), static_cast<int>(names.size()));
            EXPECT_EQ(item->font(0).bold(), names.size() >= 2) << IsoDate(day);
            sawMarked = sawMarked || names.size() >= 2;
        }
        EXPECT_TRUE(sawMarked);
        // Ends this run's application, so that the next turn starts a new one with its own
        // settings.
        fixture.app.reset();
    }
}

TEST_F(CriticalDaysWindowTest, ARangeAcrossTheYearsEndAndOneThatEndsBeforeItBegins) {
    CriticalDaysWindow& shown = open();
    // The range has 31 + 31 = 62 days and crosses from one year into the next.
    const DayRange year{DayNumberOf(2027, 12, 1), DayNumberOf(2028, 1, 31)};
    shown.setRange(year);
    const auto expected = CriticalByStates(year.first, year.last, 4);
    ASSERT_EQ(shown.list()->topLevelItemCount(), static_cast<int>(expected.size()));
    EXPECT_EQ(shown.list()->topLevelItem(0)->text(0).toStdString(), IsoDate(expected[0].first));
    EXPECT_TRUE(shown.csvButton()->isEnabled());

    // The same two days in reverse order: the list is emptied, the summary explains why, and both
    // save buttons go off because there is nothing to save.
    shown.setRange(DayRange{year.last, year.first});
    EXPECT_EQ(shown.list()->topLevelItemCount(), 0);
    EXPECT_EQ(shown.summary()->text(), "The range ends before it begins.");
    EXPECT_FALSE(shown.csvButton()->isEnabled());
    EXPECT_FALSE(shown.calendarButton()->isEnabled());
}

TEST_F(CriticalDaysWindowTest, SavesTheListAsCsvWithAHeaderAndOneRecordADay) {
    CriticalDaysWindow& shown = open();
    const QString path = fixture.folder.file("list"); // the extension is added
    // The answer has to be queued before the click, since the click asks for the file name and
    // saves at once.
    fixture.files.answer(path);
    QTest::mouseClick(shown.csvButton(), Qt::LeftButton);
    ASSERT_EQ(fixture.files.questions().size(), 1U);
    EXPECT_EQ(fixture.files.questions()[0].suggested, "Beta Gamma - critical days.csv");
    // Records end in CR LF; the empty piece after the last one is skipped, which leaves the header
    // plus one line a row.
    const QStringList lines = ReadText(path + ".csv").split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), shown.list()->topLevelItemCount() + 1);
    EXPECT_EQ(lines[0], "Person,Date,Weekday,Critical cycles,Count");
    for (int row = 0; row < shown.list()->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = shown.list()->topLevelItem(row);
        // A cell with a comma is quoted, so a day with two cycles reads Beta
        // Gamma,2026-12-21,Monday,"Physical, Emotional",2 and stays at five fields.
        const QString cycles =
            item->text(2).contains(',') ? '"' + item->text(2) + '"' : item->text(2);
        EXPECT_EQ(lines[row + 1],
                  QStringList({"Beta Gamma", item->text(0), item->text(1), cycles, item->text(3)})
                      .join(','));
    }
    EXPECT_TRUE(fixture.alerts.boxes().empty());
}

// Lets unique_ptr release the parsed calendar even when an assertion leaves the test early.
// Freeing the calendar frees the events and alarms inside it, so the pointers taken from it must
// not be freed on their own.
struct ComponentDeleter {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};

TEST_F(CriticalDaysWindowTest, SavesAnICalendarThatParsesWithTheEveningAlarmWhenTicked) {
    CriticalDaysWindow& shown = open();
    // The same window saves both times, into separate files, so the tick box is the only thing
    // that differs between the two calendars.
    for (const bool alarm : {false, true}) {
        shown.alarmBox()->setChecked(alarm);
        const QString path = fixture.folder.file(alarm ? "alarm.ics" : "plain.ics");
        fixture.files.answer(path);
        ASSERT_TRUE(shown.saveCalendar());
        const std::string text = ReadText(path).toStdString();
        const std::unique_ptr<icalcomponent, ComponentDeleter> calendar(
            icalparser_parse_string(text.c_str()));
        ASSERT_NE(calendar, nullptr);
        const int events = icalcomponent_count_components(calendar.get(), ICAL_VEVENT_COMPONENT);
        EXPECT_EQ(events, shown.list()->topLevelItemCount());
        int alarms = 0;
        std::set<std::string> dates;
        // libical keeps the position of this walk in the calendar component itself. Counting
        // alarms works on the event, so it does not disturb the walk.
        for (icalcomponent* event =
                 icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT);
             event != nullptr;
             event = icalcomponent_get_next_component(calendar.get(), ICAL_VEVENT_COMPONENT)) {
            alarms += icalcomponent_count_components(event, ICAL_VALARM_COMPONENT);
            const icaltimetype start = icalcomponent_get_dtstart(event);
            // The events are all-day ones: the start is a date without a time.
            EXPECT_TRUE(start.is_date);
            const DayNumber day =
                DayNumberOf(static_cast<uint16_t>(start.year), static_cast<uint16_t>(start.month),
                            static_cast<uint16_t>(start.day));
            // Collected in a set: if two events fell on one date, the set would be smaller than
            // the list's and the comparison below would fail.
            dates.insert(IsoDate(day));
            EXPECT_NE(std::string(icalcomponent_get_summary(event)).find("Beta Gamma"),
                      std::string::npos);
        }
        // With the box ticked there are as many alarms as events, otherwise none.
        EXPECT_EQ(alarms, alarm ? events : 0);
        std::set<std::string> listed;
        for (int row = 0; row < shown.list()->topLevelItemCount(); ++row) {
            listed.insert(shown.list()->topLevelItem(row)->text(0).toStdString());
        }
        EXPECT_EQ(dates, listed);
    }
}

// Started in German, as under LANG=de_DE.UTF-8: the saved files speak the
// interface's language, with the dates and UIDs they have in English.
class GermanCriticalDaysWindowTest : public CriticalDaysWindowTest {
protected:
    // Runs before the test body starts the application, so its windows are built with the German
    // texts in place. If the translation cannot be loaded, the fatal failure makes GoogleTest skip
    // the body but still call TearDown.
    void SetUp() override {
        ASSERT_TRUE(InstallTranslations(QLocale(QLocale::German, QLocale::Germany),
                                        QStringLiteral(WAVELON_BIN_DIR "/wavelon"))
                        .program)
            << "no wavelon_de.qm in " << WAVELON_BIN_DIR;
    }
    // Translators apply to the whole process, so leaving them installed would turn the texts of
    // later tests German.
    void TearDown() override { RemoveTranslations(); }
};

TEST_F(GermanCriticalDaysWindowTest, SavesTheCsvAndTheCalendarInGerman) {
    CriticalDaysWindow& shown = open();
    ASSERT_GT(shown.list()->topLevelItemCount(), 0);
    const QString csvPath = fixture.folder.file("liste.csv");
    fixture.files.answer(csvPath);
    ASSERT_TRUE(shown.saveCsv());
    const QStringList lines = ReadText(csvPath).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), shown.list()->topLevelItemCount() + 1);
    EXPECT_EQ(lines[0], "Person,Datum,Wochentag,Kritische Zyklen,Anzahl");
    const std::set<QString> germanDays = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                                          "Donnerstag", "Freitag", "Samstag"};
    for (int row = 0; row < shown.list()->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = shown.list()->topLevelItem(row);
        // A plain split also cuts inside a quoted list of cycles, so a record can have more than
        // five pieces. The date and weekday stand before that field and keep their positions 1 and
        // 2.
        const QStringList fields = lines[row + 1].split(',');
        ASSERT_GE(fields.size(), 5) << lines[row + 1].toStdString();
        // The list shows the date the German way; the file keeps ISO 8601.
        EXPECT_TRUE(ReadIsoDate(fields[1].toStdString()).day) << fields[1].toStdString();
        EXPECT_EQ(fields[2], item->text(1));
        EXPECT_TRUE(germanDays.count(fields[2])) << fields[2].toStdString();
        // Searched in the whole line, because the split above may have broken the cycles apart.
        EXPECT_TRUE(lines[row + 1].contains(item->text(2))) << lines[row + 1].toStdString();
    }

    shown.alarmBox()->setChecked(true);
    const QString calendarPath = fixture.folder.file("kalender.ics");
    fixture.files.answer(calendarPath);
    ASSERT_TRUE(shown.saveCalendar());
    const std::string text = ReadText(calendarPath).toStdString();
    const std::unique_ptr<icalcomponent, ComponentDeleter> calendar(
        icalparser_parse_string(text.c_str()));
    ASSERT_NE(calendar, nullptr);
    // libical can return a calendar even when parts of it did not parse, and notes the trouble
    // inside it, so a non-null result alone is not enough.
    EXPECT_EQ(icalcomponent_count_errors(calendar.get()), 0);
    // Advances together with the event, so this also checks that the events come in the order of
    // the list.
    int row = 0;
    for (icalcomponent* event =
             icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT);
         event != nullptr;
         event = icalcomponent_get_next_component(calendar.get(), ICAL_VEVENT_COMPONENT), ++row) {
        // Stops before asking the list for a row it does not have, which would give a null item.
        ASSERT_LT(row, shown.list()->topLevelItemCount());
        const QTreeWidgetItem* item = shown.list()->topLevelItem(row);
        const std::string summary = icalcomponent_get_summary(event);
        EXPECT_EQ(summary, "Kritischer Tag für Beta Gamma: " + item->text(2).toStdString());
        const std::string description = icalcomponent_get_description(event);
        EXPECT_TRUE(description.starts_with("Kritische Zyklen: " + item->text(2).toStdString()))
            << description;
        const icaltimetype start = icalcomponent_get_dtstart(event);
        const DayNumber day =
            DayNumberOf(static_cast<uint16_t>(start.year), static_cast<uint16_t>(start.month),
                        static_cast<uint16_t>(start.day));
        // The identifier depends on the person's name, birth day and the critical day, and must
        // come out the same whatever the language.
        EXPECT_EQ(icalcomponent_get_uid(event), CriticalDayUid("Beta Gamma", Birth, day));
        icalcomponent* alarm = icalcomponent_get_first_component(event, ICAL_VALARM_COMPONENT);
        ASSERT_NE(alarm, nullptr);
        EXPECT_EQ(icalcomponent_get_description(alarm), summary);
    }
    // Catches a calendar with too few events, which the loop itself would not notice.
    EXPECT_EQ(row, shown.list()->topLevelItemCount());
    EXPECT_TRUE(fixture.alerts.boxes().empty());
}

TEST_F(CriticalDaysWindowTest, ACancelSavesNothingAndAFailureIsReported) {
    CriticalDaysWindow& shown = open();
    EXPECT_FALSE(shown.saveCsv()); // no answer: the user cancelled
    EXPECT_TRUE(fixture.alerts.boxes().empty());
    // The folder does not exist, so the file cannot be created. Unlike a cancel, this must give
    // one alert, owned by this window and not by the chart window.
    fixture.files.answer(fixture.folder.file("missing/folder/list.csv"));
    EXPECT_FALSE(shown.saveCsv());
    ASSERT_EQ(fixture.alerts.boxes().size(), 1U);
    EXPECT_TRUE(fixture.alerts.boxes()[0].text.startsWith("Cannot write "));
    EXPECT_EQ(fixture.alerts.boxes()[0].owner, &shown);
}

// ---------------------------------------------------------------- compare

class CompareWindowTest : public ExtrasWindowTest {
protected:
    // Waits until the window is really on screen, since a test that counts repaints gets none from
    // a window that is not exposed. The legend is off unless the test passes other settings.
    CompareWindow& open(const std::string& more = "DisplayLegend=0\n") {
        ChartWindow& window = start(more);
        window.compareCommand();
        CompareWindow& shown = *window.compareWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&shown));
        return shown;
    }
};

TEST_F(CompareWindowTest, OffersTheOthersAndShowsTheirAgreementAndTheMean) {
    // The comma operator starts the application first and reads the settings afterwards, which
    // gives the text to compare with at the end. The second start uses the same settings, so a
    // difference would come from comparing.
    const std::string before = (start(), fixture.settingsText());
    fixture.app.reset();
    CompareWindow& shown = open("");
    QComboBox* box = shown.peopleBox();
    // Three people less the selected one; nobody is offered a comparison with themselves.
    ASSERT_EQ(box->count(), 2);
    EXPECT_TRUE(box->itemText(0).startsWith("Alpha ("));
    EXPECT_TRUE(box->itemText(1).startsWith("Delta ("));
    // The cast to int gives both pairs the same type, which the braced list needs for its type to
    // be deduced.
    for (const auto& [item, birth] : {std::pair{0, 700000}, std::pair{1, int{DeltaBirth}}}) {
        box->setCurrentIndex(item);
        // Setting the index from code does not send activated, which Qt keeps for a choice by the
        // user, so the test sends it itself.
        emit box->activated(item);
        ASSERT_TRUE(shown.second());
        EXPECT_EQ(shown.second()->BirthDay, birth);
        EXPECT_EQ(shown.shownRows(), ComparisonRows(CompatibilityOf({Birth, birth})));
    }
    EXPECT_TRUE(shown.windowTitle().endsWith("Beta Gamma with Delta"));
    // Choosing a second person must leave the selection, the list of people and the stored
    // settings as they were.
    EXPECT_EQ(fixture.app->people.Selected, 1);
    EXPECT_EQ(fixture.app->people.Count, 3);
    EXPECT_EQ(fixture.settingsText(), before);
}

TEST_F(CompareWindowTest, EqualBirthDaysAgreeFullyAndHalfAPeriodApartNotAtAll) {
    const std::string twin = "Person3=Twin:" + std::to_string(Birth) + "\n";
    const std::string half = "Person4=Half:" + std::to_string(Birth + 14) + "\n";
    CompareWindow& shown = open(twin + half);
    // The number is a position in the list of people, where Twin is 3, and not a row of the box.
    shown.chooseSecond(3);
    std::vector<ComparisonRow> rows = shown.shownRows();
    // Four cycles and the mean.
    ASSERT_EQ(rows.size(), 5U);
    for (const ComparisonRow& row : rows) {
        EXPECT_EQ(row.share, "100.0%") << row.cycle;
    }
    shown.chooseSecond(4);
    rows = shown.shownRows();
    EXPECT_EQ(rows[1].cycle, "Emotional"); // 28 days: 14 is half the period
    EXPECT_EQ(rows[1].share, "0.0%");
}

TEST_F(CompareWindowTest, AloneInTheListThereIsNoOneToCompareWith) {
    // With one person the window still opens, but the box is off and there are no rows.
    ChartWindow& window = fixture.startShown("[Wavelon]\nPerson0=Ann:726953\n");
    window.compareCommand();
    CompareWindow& shown = *window.compareWindow();
    EXPECT_FALSE(shown.second());
    EXPECT_FALSE(shown.peopleBox()->isEnabled());
    EXPECT_TRUE(shown.shownRows().empty());
}

// The single chart of the main window's view, as the chart export paints it.
QImage SingleChart(const Application& app, ChartWindow& window, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    // No second person is set on this picture, so it shows the selected person's curves alone, for
    // the days and settings of the chart window.
    PaintChartPicture(painter, CurrentChartPicture(app, window, size), app.sineTable);
    return image;
}

TEST_F(CompareWindowTest, TheChartShowsBothInTheirPensAndTheFirstAsOnItsOwn) {
    for (const bool colour : {true, false}) {
        CompareWindow& shown =
            open(colour ? "DisplayLegend=0\n" : "DisplayLegend=0\nColourDisplay=0\n");
        shown.chooseSecond(2);
        // Both images need the same size and pixel format before single pixels can be compared.
        const QImage chart = shown.chart()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage single = SingleChart(*fixture.app, fixture.window(), chart.size());
        const CyclePens first = MakeCyclePens(colour);
        const CyclePens second = SecondPersonPens(colour);
        // A set, because pens may share a colour when the display is not in colour.
        std::set<QRgb> firstColours;
        for (const CyclePen& pen : first) {
            firstColours.insert(RgbOf(pen.colour));
        }
        // Left of the legend, which names both people on this chart.
        const int width = chart.width() / 2;
        int firstPixels = 0;
        int differing = 0;
        std::set<QRgb> secondSeen;
        for (int y = 0; y < chart.height(); ++y) {
            for (int x = 0; x < width; ++x) {
                // Wherever the single chart has a colour of the first person's pens, the
                // comparison must have the same pixel. A second curve drawn over the first would
                // change pixels at the crossings and be counted here.
                if (firstColours.count(single.pixel(x, y)) > 0) {
                    ++firstPixels;
                    differing += chart.pixel(x, y) != single.pixel(x, y) ? 1 : 0;
                }
                for (const CyclePen& pen : second) {
                    if (chart.pixel(x, y) == RgbOf(pen.colour)) {
                        secondSeen.insert(chart.pixel(x, y));
                    }
                }
            }
        }
        // Without pixels of the first person the next check would pass on a blank chart.
        EXPECT_GT(firstPixels, 100) << colour;
        EXPECT_EQ(differing, 0) << colour;
        // In colour the second person has four pen colours; in grey the four pens share one.
        EXPECT_EQ(secondSeen.size(), colour ? 4U : 1U) << colour;
        fixture.app.reset();
    }
}

TEST_F(CompareWindowTest, TheChartFollowsTheDaysTheChartWindowShows) {
    CompareWindow& shown = open();
    const QImage before = shown.chart()->grab().toImage();
    struct PaintCounter : QObject {
        int paints = 0;
        // Only counts; returning false lets the chart receive the event and paint as usual.
        bool eventFilter(QObject*, QEvent* event) override {
            paints += event->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
    } counter;
    // Handles paint events still waiting from opening the window, so that they are not counted as
    // an answer to the key.
    QApplication::processEvents();
    shown.chart()->installEventFilter(&counter);
    // The key goes to the chart window, not to the comparison, which has to follow by itself.
    QTest::keyClick(&fixture.window(), Qt::Key_PageDown); // a year on
    QApplication::processEvents();
    EXPECT_GT(counter.paints, 0); // repainted on screen, not only when asked
    // Taken off before the grab, which paints the widget too.
    shown.chart()->removeEventFilter(&counter);
    const QImage after = shown.chart()->grab().toImage();
    EXPECT_NE(before, after);
    // Builds the expected picture from the chart window's new days, with the second person added,
    // so the chart must show the right days and not merely different ones.
    EXPECT_EQ(after.convertToFormat(QImage::Format_RGB32), [&] {
        QImage image(after.size(), QImage::Format_RGB32);
        QPainter painter(&image);
        ChartPicture picture = CurrentChartPicture(*fixture.app, fixture.window(), after.size());
        picture.second = shown.second();
        PaintChartPicture(painter, picture, fixture.app->sineTable);
        return image;
    }());
}

// ---------------------------------------------------------------- export

class ExportChartWindowTest : public ExtrasWindowTest {
protected:
    ExportChartWindow& open(const std::string& more = "DisplayLegend=0\n") {
        ChartWindow& window = start(more);
        window.exportChartCommand();
        return *window.exportChartWindow();
    }
};

TEST_F(ExportChartWindowTest, PngAtTheDefaultSizeHasTheWindowsPixels) {
    ExportChartWindow& shown = open();
    QWidget* area = fixture.window().chartArea();
    // The default picture is the chart area without the toolbar strip, the part that the screen
    // grab is cut to below.
    EXPECT_EQ(shown.pictureSize(), QSize(area->width(), area->height() - ChartTop));
    const QString path = fixture.folder.file("chart.png");
    fixture.files.answer(path);
    QTest::mouseClick(shown.exportButton(), Qt::LeftButton);
    ASSERT_EQ(fixture.files.questions().size(), 1U);
    EXPECT_EQ(fixture.files.questions()[0].suggested, "Beta Gamma - chart.png");
    QImage exported(path);
    ASSERT_FALSE(exported.isNull());
    // Converted like the screen image, so that only the colours count and not the format the file
    // was loaded in.
    exported = exported.convertToFormat(QImage::Format_RGB32);
    const QImage screen = area->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(exported, screen.copy(0, ChartTop, screen.width(), screen.height() - ChartTop));
}

TEST_F(ExportChartWindowTest, TheChosenSizeAndTheFilterDecideThePicture) {
    ExportChartWindow& shown = open("");
    shown.setPictureSize(QSize(900, 300));
    // The second argument picks the file filter: 0 adds .png and 1 adds .svg, because these names
    // have no extension of their own.
    fixture.files.answer(fixture.folder.file("big"), 0);
    ASSERT_TRUE(shown.exportChart());
    EXPECT_EQ(QImage(fixture.folder.file("big.png")).size(), QSize(900, 300));

    fixture.files.answer(fixture.folder.file("drawing"), 1);
    ASSERT_TRUE(shown.exportChart());
    QFile svg(fixture.folder.file("drawing.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    QXmlStreamReader reader(&svg);
    int polylines = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        // The whole file is read through, so the count of curves also proves that the XML is well
        // formed; there must be at least one polyline for each of the four cycles.
        polylines += reader.isStartElement() && reader.name() == QStringLiteral("polyline") ? 1 : 0;
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    EXPECT_GE(polylines, 4);

    fixture.files.answer(fixture.folder.file("page.pdf"), 0); // the name wins over the filter
    ASSERT_TRUE(shown.exportChart());
    const QByteArray pdf = [&] {
        QFile file(fixture.folder.file("page.pdf"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    // The character after "Page" is part of the search, as "/Type /Pages", the page tree, would
    // otherwise be counted as a page.
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "),
              1);
}

TEST_F(ExportChartWindowTest, AnUnknownTypeOrAnUnwritableFileIsReported) {
    ExportChartWindow& shown = open();
    // An extension that is not supported is refused with a message naming the ones that are, and
    // no file is left behind.
    fixture.files.answer(fixture.folder.file("chart.jpg"));
    EXPECT_FALSE(shown.exportChart());
    fixture.files.answer(fixture.folder.file("missing/chart.png"));
    EXPECT_FALSE(shown.exportChart());
    // One alert for each failed export, in the order of the attempts.
    ASSERT_EQ(fixture.alerts.boxes().size(), 2U);
    EXPECT_TRUE(fixture.alerts.boxes()[0].text.contains(".png, .svg or .pdf"));
    EXPECT_TRUE(fixture.alerts.boxes()[1].text.startsWith("Cannot export the chart"));
    EXPECT_FALSE(QFile::exists(fixture.folder.file("chart.jpg")));
}

} // namespace
} // namespace wavelon
