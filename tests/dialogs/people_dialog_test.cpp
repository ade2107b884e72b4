// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application.h"
#include "app/chart_window.h"
#include "dialogs/people_dialog.h"
#include "model/clock.h"
#include "platform/simple_combo_box.h"
#include "support/fixed_clock.h"
#include "support/recording_alerts.h"
#include "support/recording_help_engine.h"
#include "support/temp_folder.h"
#include "support/typing.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace wavelon {
namespace {

using test::RecordingAlerts;
using test::TempFolder;

// Drives the people dialog with simulated mouse and key input and checks where the effects show:
// the dialog's working list, the application's people list, the settings file and the main window
// title. The fixture runs an Application over a temporary folder, a fixed clock and recording
// alerts and help, so tests can read back what was written, said or asked. The usual order is
// start(), which writes settings and boots, then open(), then the typing and clicking helpers,
// which dereference the dialog. Edits stay in the working list until OK publishes and saves them;
// Cancel drops them.
constexpr DayNumber Jan1st1992 = 727198;
// Day numbers rise by one per calendar day: January to May 1992 have 31+29+31+30+31 = 152 days,
// and 14 more reach the 15th, so 727198 + 166 = 727364.
constexpr DayNumber June15th1992 = 727364;
constexpr DayNumber Jan1st2000 = 730120;
// 1900 was no leap year, so the century up to 2000 has 100 * 365 + 24 = 36524 days, and 693596 +
// 36524 = 730120.
constexpr DayNumber Jan1st1900 = 693596;

// Compared character by character with the recorded box text, so the carriage returns between the
// sentences count as well.
const QString DateErrorText = QStringLiteral(
    "Please check the date you have specified.\rDay should be between 1 and 31 (depends on "
    "month).\rMonth should be between 1 and 12.\rYear should be between 1800 and 2800.");

// Each entry is a name, a colon and the birth day as a day number: 15 June 1992, 1 January 2000
// and 1 January 1900. There is no SelectedPerson line, and the tests that start from this text
// alone find Alpha, index 0, selected.
const std::string ThreePeople = "[Wavelon]\n"
                                "Person0=Alpha:727364\n"
                                "Person1=Beta:730120\n"
                                "Person2=Gamma:693596\n";

class PeopleDialogTest : public testing::Test {
protected:
    void start(const std::string& settings) {
        dialog.reset(); // owned by the main window that goes with the old start
        // Empty settings leave the file alone. On a first start that means no file exists; on a
        // later one it means the file saved by the preceding OK is read again, as at the next
        // launch.
        if (!settings.empty()) {
            folder.write("Wavelon.ini", settings);
        }
        // The new Application is constructed before the assignment destroys the old one, so both
        // exist for a moment. The settings file must therefore be in place before this statement.
        app = std::make_unique<Application>(Services{clock, alerts, help, settingsPath(),
                                                     folder.file("wavelon"), [] { return false; }});
        app->InitMainWindow();
    }

    PeopleDialog& open() {
        // The callback stands for what follows an accepted dialog: it counts the call and reloads
        // the person into the main window, which is why the tests can check the window title after
        // OK.
        dialog = std::make_unique<PeopleDialog>(*app, app->MainWindow(), [this] {
            ++loads;
            app->MainWindow()->LoadPerson(true);
        });
        dialog->show();
        // Keyboard focus needs an active window. Without this wait, focus checks and shortcuts
        // could run before the window system has activated the dialog.
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        return *dialog;
    }

    QString settingsPath() const { return folder.file("Wavelon.ini"); }
    // Yields the text "<missing>" when no settings file has been written.
    std::string fileText() const { return TempFolder::read(settingsPath()); }

    QLineEdit* nameField() const { return dialog->names()->lineEdit(); }
    void typeName(const QString& name) const { test::ReplaceText(nameField(), name); }
    // The parameters run year, month, day, but shownDate() returns day, month, year. Swapping the
    // two orders still compiles, since all of them are strings.
    void typeDate(const QString& year, const QString& month, const QString& day) const {
        test::ReplaceText(dialog->edit(people_ids::BirthDayOfMonth), day);
        test::ReplaceText(dialog->edit(people_ids::BirthMonth), month);
        test::ReplaceText(dialog->edit(people_ids::BirthYear), year);
    }
    void click(int id) const { QTest::mouseClick(dialog->button(id), Qt::LeftButton); }
    // Clicks the entry as a user would, so the dialog's own selection handling runs. The row is
    // scrolled into view first, because the rectangle of a hidden row lies outside the viewport
    // and the click would miss it.
    void chooseEntry(int row) const {
        QListWidget* list = dialog->names()->listWidget();
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }

    // Day, month and year as the three fields show them.
    std::vector<QString> shownDate() const {
        return {dialog->itemText(people_ids::BirthDayOfMonth),
                dialog->itemText(people_ids::BirthMonth), dialog->itemText(people_ids::BirthYear)};
    }
    std::vector<QString> listedNames() const {
        std::vector<QString> names;
        for (int i = 0; i < dialog->names()->count(); ++i) {
            names.push_back(dialog->names()->itemText(i));
        }
        return names;
    }
    // Only the first Count elements of the People array are in use, so just those are copied and
    // compared.
    std::vector<PersonRecord> workingPeople() const {
        const PeopleList& list = dialog->workingList();
        return {list.People.begin(), list.People.begin() + list.Count};
    }

    // Every box was the date message, owned by the dialog, after its beep.
    void expectDateBoxes(std::size_t count) const {
        ASSERT_EQ(alerts.boxes().size(), count);
        ASSERT_EQ(alerts.events().size(), 2 * count);
        for (std::size_t i = 0; i < count; ++i) {
            const RecordingAlerts::Event& beep = alerts.events()[2 * i];
            const RecordingAlerts::Event& box = alerts.events()[2 * i + 1];
            EXPECT_EQ(beep.kind, RecordingAlerts::Kind::Beep);
            EXPECT_EQ(beep.icon, AlertIcon::Hand);
            EXPECT_EQ(box.kind, RecordingAlerts::Kind::Box);
            EXPECT_EQ(box.text, DateErrorText);
            EXPECT_EQ(box.caption, QStringLiteral("Error in Date of Birth"));
            EXPECT_EQ(box.icon, AlertIcon::Hand);
            EXPECT_EQ(box.owner, dialog.get());
        }
    }

    // Members are destroyed in reverse order: the dialog goes first, then the application, and
    // only then the clock, alerts, help and folder that the application was given. Moving app or
    // dialog above them would break that.
    TempFolder folder;
    // The year matters for two-digit input: with 2026 a typed 92 becomes 2092.
    FixedClock clock{Date{2026, 3, 15}};
    RecordingAlerts alerts;
    test::RecordingHelpEngine help;
    std::unique_ptr<Application> app;
    std::unique_ptr<PeopleDialog> dialog;
    // Not reset by start(), so a test that starts several times sees the sum of its reloads.
    int loads = 0;
};

// Index 1 is Beta, whose 730120 must appear as 1, 1, 2000. Filling the fields from the program
// must not count as editing, or OK would treat untouched texts as typed ones.
TEST_F(PeopleDialogTest, OpensOnTheListWithTheSelectedPersonsDate) {
    start(ThreePeople + "SelectedPerson=1\n");
    open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Wavelon: People"));
    EXPECT_EQ(listedNames(), (std::vector<QString>{"Alpha", "Beta", "Gamma"}));
    EXPECT_EQ(dialog->names()->currentIndex(), 1);
    EXPECT_EQ(nameField()->text(), QStringLiteral("Beta"));
    EXPECT_EQ(shownDate(), (std::vector<QString>{"1", "1", "2000"}));
    EXPECT_FALSE(dialog->listChanged());
    EXPECT_FALSE(dialog->nameEdited());
    EXPECT_FALSE(dialog->dateEdited());
    EXPECT_TRUE(nameField()->hasFocus());
    EXPECT_EQ(dialog->names()->maxCharacters(), 32);
}

// The fields still show Alpha and 15/6/1992 when Add is clicked, yet the new record gets the
// default name and date: texts nobody typed are not taken over.
TEST_F(PeopleDialogTest, AddWithoutTypingAppendsNewNameBornOnNewYear1992) {
    start(ThreePeople);
    open();
    click(people_ids::Add);
    EXPECT_EQ(listedNames(), (std::vector<QString>{"Alpha", "Beta", "Gamma", "NewName"}));
    EXPECT_EQ(dialog->names()->currentIndex(), 3);
    EXPECT_EQ(dialog->workingList().Selected, 3);
    EXPECT_EQ(workingPeople().back(), (PersonRecord{"NewName", Jan1st1992}));
    EXPECT_EQ(shownDate(), (std::vector<QString>{"1", "1", "1992"}));
    EXPECT_TRUE(nameField()->hasFocus());
    EXPECT_TRUE(alerts.events().empty());
    EXPECT_EQ(fileText(), ThreePeople); // nothing is saved before OK

    click(IdOk);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), IdOk);
    // The new record takes the next free index, 3, and 727198 is the default birth day. The
    // selection is saved with it.
    EXPECT_EQ(fileText(), ThreePeople + "Person3=NewName:727198\nSelectedPerson=3\n");
    EXPECT_EQ(app->people.Count, 4);
    EXPECT_EQ(app->people.Selected, 3);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(app->MainWindow()->windowTitle(), QStringLiteral("Wavelon: NewName"));
    EXPECT_EQ(app->people.selectedPerson()->BirthDay, Jan1st1992);
}

// The century comes from the clock: 92 means 1992 when the year is 1992 and 2092 when it is 2026.
// The stored day already has the full year although the field still shows 92.
TEST_F(PeopleDialogTest, AddTakesTheTypedNameAndCompletesATwoDigitYear) {
    struct Case {
        uint16_t thisYear;
        DayNumber expected;
        const char* fullYear;
    };
    const Case cases[] = {{1992, June15th1992, "1992"}, {2026, DayNumberOf(2092, 6, 15), "2092"}};
    for (const Case& c : cases) {
        clock.set({c.thisYear, 5, 1});
        start(ThreePeople);
        open();
        typeName(QStringLiteral("Delta"));
        typeDate(QStringLiteral("92"), QStringLiteral("6"), QStringLiteral("15"));
        click(people_ids::Add);
        EXPECT_EQ(workingPeople().back(), (PersonRecord{"Delta", c.expected})) << c.thisYear;
        EXPECT_EQ(dialog->workingList().Selected, 3);
        // The field keeps what was typed until the date is shown again.
        EXPECT_EQ(shownDate(), (std::vector<QString>{"15", "6", "92"})) << c.thisYear;
        // Leaving the new entry and returning to it makes the dialog refill the fields from the
        // stored record, which brings out the completed year.
        chooseEntry(0);
        chooseEntry(3);
        EXPECT_EQ(shownDate(), (std::vector<QString>{"15", "6", c.fullYear})) << c.thisYear;
        EXPECT_TRUE(alerts.events().empty());
    }
}

// A typed name goes to the new record, and Alpha, selected at the time, keeps its own. The date
// was not typed, so the new record gets the default day and not Alpha's.
TEST_F(PeopleDialogTest, AddDoesNotCommitEditsOfTheSelectedPerson) {
    start(ThreePeople);
    open();
    typeName(QStringLiteral("Renamed"));
    click(people_ids::Add);
    EXPECT_EQ(workingPeople(), (std::vector<PersonRecord>{{"Alpha", June15th1992},
                                                          {"Beta", Jan1st2000},
                                                          {"Gamma", Jan1st1900},
                                                          {"Renamed", Jan1st1992}}));
}

// Typing alone only sets the edited flag. Return in the name field acts as OK, which writes the
// name to the selected record and leaves its birth day alone.
TEST_F(PeopleDialogTest, ATypedNameRenamesTheSelectedPersonOnEnter) {
    start(ThreePeople + "SelectedPerson=1\n");
    open();
    typeName(QStringLiteral("Bravo"));
    EXPECT_TRUE(dialog->nameEdited());
    QTest::keyClick(nameField(), Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), IdOk);
    EXPECT_EQ(fileText(), "[Wavelon]\nPerson0=Alpha:727364\nPerson1=Bravo:730120\n"
                          "Person2=Gamma:693596\nSelectedPerson=1\n");
    EXPECT_EQ(app->MainWindow()->windowTitle(), QStringLiteral("Wavelon: Bravo"));
}

// Clicking the entry that is already selected reloads it instead of committing the typed texts.
// Choosing a different entry behaves otherwise: there a typed date is stored first.
TEST_F(PeopleDialogTest, ChoosingTheSameEntryAgainThrowsTheTypedTextsAway) {
    start(ThreePeople + "SelectedPerson=1\n");
    open();
    typeName(QStringLiteral("Bravo"));
    typeDate(QStringLiteral("1955"), QStringLiteral("5"), QStringLiteral("5"));
    chooseEntry(1);
    EXPECT_EQ(nameField()->text(), QStringLiteral("Beta"));
    EXPECT_EQ(shownDate(), (std::vector<QString>{"1", "1", "2000"}));
    EXPECT_FALSE(dialog->listChanged());
    click(IdOk);
    EXPECT_EQ(fileText(), ThreePeople + "SelectedPerson=1\n");
    EXPECT_EQ(app->people.People[1], (PersonRecord{"Beta", Jan1st2000}));
}

// The date is committed to the person being left before the fields are filled for the one chosen.
// In the reverse order Gamma would receive Alpha's typed date.
TEST_F(PeopleDialogTest, ATypedDateGoesToTheSelectedPersonWhenAnotherIsChosen) {
    start(ThreePeople);
    open();
    typeDate(QStringLiteral("1950"), QStringLiteral("3"), QStringLiteral("2"));
    chooseEntry(2);
    EXPECT_EQ(workingPeople()[0], (PersonRecord{"Alpha", DayNumberOf(1950, 3, 2)}));
    EXPECT_EQ(dialog->workingList().Selected, 2);
    EXPECT_EQ(shownDate(), (std::vector<QString>{"1", "1", "1900"}));
    EXPECT_EQ(nameField()->text(), QStringLiteral("Gamma"));
    EXPECT_FALSE(dialog->dateEdited());
    EXPECT_TRUE(alerts.events().empty());
    click(IdOk);
    EXPECT_EQ(fileText(), "[Wavelon]\nPerson0=Alpha:" + std::to_string(DayNumberOf(1950, 3, 2)) +
                              "\nPerson1=Beta:730120\nPerson2=Gamma:693596\nSelectedPerson=2\n");
}

// April has 30 days, so 31/4/2000 fails. The click has already moved the list's highlight, so the
// dialog must put the index and name back to Alpha while keeping the typed date for correction.
TEST_F(PeopleDialogTest, AWrongDateKeepsTheSelectionAndTheTypedTexts) {
    start(ThreePeople);
    open();
    typeDate(QStringLiteral("2000"), QStringLiteral("4"), QStringLiteral("31"));
    chooseEntry(2);
    expectDateBoxes(1);
    EXPECT_EQ(dialog->workingList().Selected, 0);
    EXPECT_EQ(dialog->names()->currentIndex(), 0);
    EXPECT_EQ(nameField()->text(), QStringLiteral("Alpha"));
    EXPECT_EQ(shownDate(), (std::vector<QString>{"31", "4", "2000"}));
    EXPECT_TRUE(dialog->dateEdited());
    EXPECT_EQ(workingPeople()[0].BirthDay, June15th1992);

    // OK is refused the same way, and nothing is saved.
    click(IdOk);
    // The alerts were not cleared, so this total holds the box from the refused selection and the
    // one from the refused OK.
    expectDateBoxes(2);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(fileText(), ThreePeople);
    EXPECT_EQ(loads, 0);

    // Corrected, the date is taken.
    test::ReplaceText(dialog->edit(people_ids::BirthDayOfMonth), QStringLiteral("30"));
    click(IdOk);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(app->people.People[0].BirthDay, DayNumberOf(2000, 4, 30));
}

// Values must be range-checked before they are narrowed to 16 bits: 67336 - 65536 = 1800 and 65537
// - 65536 = 1 would both pass afterwards. With nine characters, 000000001 is cut to eight zeros
// and reads as day 0.
TEST_F(PeopleDialogTest, WrongDatesAreRefused) {
    // Day, month, year as typed.
    const std::array<const char*, 3> cases[] = {
        {"1", "1", "67336"},                         // would be 1800 in 16 bits
        {"65537", "1", "2000"},                      // would be 1 in 16 bits
        {"29", "2", "1900"},                         // not a leap year
        {"31", "4", "2000"},    {"", "", ""},        // empty fields
        {"1", "1", ""},                              // an empty year is not this century's first
        {"x", "1", "2000"},                          // not a number
        {"1", "1", "19a2"},     {"1", "1", "2000 "}, // a blank after the number
        {"1", "13", "2000"},    {"0", "1", "2000"},
        {"1", "1", "1799"},     {"1", "1", "2801"},
        {"1", "1", "150"},                                  // 100 to 1799 are not completed
        {"1", "1", "-5"},                                   // negative: taken as a huge year
        {"1", "-1", "2000"},    {"000000001", "1", "2000"}, // only the first 8 characters are read
        {"+5", "6", "1992"},                                // a sign is no digit
        {"5", "5", "2027abc"},  {"5", "5", "-0"},           // a year that is no number
    };
    start(ThreePeople);
    open();
    for (const auto& [day, month, year] : cases) {
        // Cleared for each case, so exactly one beep and one box are expected from each Add.
        alerts.clear();
        typeDate(QString::fromUtf8(year), QString::fromUtf8(month), QString::fromUtf8(day));
        click(people_ids::Add);
        SCOPED_TRACE(std::string(day) + "/" + month + "/" + year);
        expectDateBoxes(1);
        EXPECT_EQ(dialog->workingList().Count, 3);
        EXPECT_EQ(dialog->names()->count(), 3);
        EXPECT_TRUE(dialog->isVisible());
        // The texts stay for correction.
        EXPECT_EQ(shownDate(),
                  (std::vector<QString>{QString::fromUtf8(day), QString::fromUtf8(month),
                                        QString::fromUtf8(year)}));
    }
    EXPECT_EQ(fileText(), ThreePeople);
}

// Covers the edges of the accepted range: 1 January 1800 and 31 December 2800 are both included.
// 00000001 has exactly eight characters, so its final 1 is still read, unlike in the
// nine-character case that is refused.
TEST_F(PeopleDialogTest, RightDatesAreTaken) {
    struct Case {
        const char* day;
        const char* month;
        const char* year;
        DayNumber expected;
    };
    const Case cases[] = {
        {"29", "2", "2000", DayNumberOf(2000, 2, 29)},
        {"  15", "06", "1992", June15th1992},     // leading blanks and zeros
        {"1", "1", "0", DayNumberOf(2000, 1, 1)}, // year 0: the first of this century
        {"31", "12", "2800", 1022679},
        {"1", "1", "1800", 657072},
        {"00000001", "1", "1800", 657072},
    };
    start("");
    open();
    for (const Case& c : cases) {
        typeDate(QString::fromUtf8(c.year), QString::fromUtf8(c.month), QString::fromUtf8(c.day));
        // Called directly rather than through the button, so the return value can be checked. The
        // list grows by one with each case, and back() is the record just added.
        ASSERT_TRUE(dialog->AddPerson()) << c.day << "/" << c.month << "/" << c.year;
        EXPECT_EQ(workingPeople().back().BirthDay, c.expected)
            << c.day << "/" << c.month << "/" << c.year;
    }
    EXPECT_TRUE(alerts.events().empty());
}

// With nobody selected there is no record to rename, so OK adds one from the typed name. The
// untouched date fields are empty, and the default day 727198 is used.
TEST_F(PeopleDialogTest, WithAnEmptyListATypedNameAndOkAddThatPerson) {
    start("");
    open();
    EXPECT_EQ(shownDate(), (std::vector<QString>{"", "", ""}));
    typeName(QStringLiteral("Solo"));
    click(IdOk);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(fileText(), "[Wavelon]\nPerson0=Solo:727198\nSelectedPerson=0\n");
    EXPECT_EQ(app->people.Count, 1);
    EXPECT_EQ(app->MainWindow()->windowTitle(), QStringLiteral("Wavelon: Solo"));
}

// Without a typed name OK does not add a person, even though 1/2/1990 is a valid date. The file is
// still written, with index 0 as the selection of an empty list.
TEST_F(PeopleDialogTest, WithAnEmptyListATypedDateAloneAddsNobody) {
    start("");
    open();
    typeDate(QStringLiteral("1990"), QStringLiteral("2"), QStringLiteral("1"));
    click(IdOk);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(app->people.Count, 0);
    EXPECT_EQ(fileText(), "[Wavelon]\nSelectedPerson=0\n");
    EXPECT_EQ(app->MainWindow()->windowTitle(), QStringLiteral("Wavelon"));
}

// OK first tries to add the typed name and then checks the typed date, and each step reports
// 30/2/2000 by itself. Nothing is written, so the file that start() did not create still does not
// exist.
TEST_F(PeopleDialogTest, WithAnEmptyListANameAndAWrongDateShowTheMessageTwice) {
    start("");
    open();
    typeName(QStringLiteral("Solo"));
    typeDate(QStringLiteral("2000"), QStringLiteral("2"), QStringLiteral("30"));
    click(IdOk);
    expectDateBoxes(2); // once by the add, once by the date check
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->workingList().Count, 0);
    EXPECT_EQ(fileText(), "<missing>");
}

// Three states follow one another: removing index 0 keeps index 0, now Beta; removing the final
// entry steps back by one; removing the only entry clears the name and all date fields.
TEST_F(PeopleDialogTest, RemoveSelectsThePreviousPersonAndTheLastOneEmptiesTheFields) {
    start(ThreePeople);
    open();
    click(people_ids::Remove); // the first: the new first is selected
    EXPECT_EQ(listedNames(), (std::vector<QString>{"Beta", "Gamma"}));
    EXPECT_EQ(dialog->names()->currentIndex(), 0);
    EXPECT_EQ(nameField()->text(), QStringLiteral("Beta"));
    EXPECT_EQ(shownDate(), (std::vector<QString>{"1", "1", "2000"}));

    chooseEntry(1);
    click(people_ids::Remove); // the last: the one before it is selected
    EXPECT_EQ(listedNames(), (std::vector<QString>{"Beta"}));
    EXPECT_EQ(dialog->workingList().Selected, 0);

    click(people_ids::Remove);
    EXPECT_TRUE(listedNames().empty());
    EXPECT_EQ(nameField()->text(), QString());
    EXPECT_EQ(shownDate(), (std::vector<QString>{"", "", ""}));
    click(people_ids::Remove); // nothing left: nothing happens
    EXPECT_EQ(dialog->workingList().Count, 0);
    EXPECT_TRUE(alerts.events().empty());

    click(IdOk);
    EXPECT_EQ(fileText(), "[Wavelon]\nSelectedPerson=0\n");
    // With an empty list Selected is 0 but refers to no record, so callers of selectedPerson()
    // have to expect null.
    EXPECT_EQ(app->people.selectedPerson(), nullptr);
}

// The typed date belongs to the person being removed, so it is dropped with its edited flag and
// not validated. Otherwise a bad date would block the removal.
TEST_F(PeopleDialogTest, RemoveDoesNotReadATypedDate) {
    start(ThreePeople);
    open();
    typeDate(QStringLiteral(""), QStringLiteral(""), QStringLiteral("abc"));
    click(people_ids::Remove);
    EXPECT_TRUE(alerts.events().empty());
    EXPECT_EQ(listedNames(), (std::vector<QString>{"Beta", "Gamma"}));
    EXPECT_FALSE(dialog->dateEdited());
}

// The list holds at most 50 people, indexes 0 to 49. A refused add must leave the count, the list
// box, the change flag and the typed name as they were.
TEST_F(PeopleDialogTest, TheFiftyFirstPersonIsRefused) {
    std::string settings = "[Wavelon]\n";
    for (int i = 0; i < 50; ++i) {
        settings += "Person" + std::to_string(i) + "=P" + std::to_string(i) + ":727364\n";
    }
    start(settings);
    open();
    typeName(QStringLiteral("One too many"));
    click(people_ids::Add);
    ASSERT_EQ(alerts.events().size(), 2u);
    EXPECT_EQ(alerts.events()[0].kind, RecordingAlerts::Kind::Beep);
    EXPECT_EQ(alerts.events()[0].icon, AlertIcon::Hand);
    const RecordingAlerts::Event& box = alerts.events()[1];
    EXPECT_EQ(box.text,
              QStringLiteral("The names database is currently full. You must remove at least "
                             "one name before you can add a new one."));
    EXPECT_EQ(box.caption, QStringLiteral("Database Full"));
    EXPECT_EQ(box.icon, AlertIcon::Hand);
    EXPECT_EQ(box.owner, dialog.get());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->workingList().Count, 50);
    EXPECT_EQ(dialog->names()->count(), 50);
    EXPECT_EQ(nameField()->text(), QStringLiteral("One too many"));
    EXPECT_FALSE(dialog->listChanged());
    EXPECT_EQ(fileText(), settings);

    // Once one is removed, the next add fits.
    click(people_ids::Remove);
    EXPECT_TRUE(dialog->AddPerson());
    EXPECT_EQ(dialog->workingList().Count, 50);
    // Remove and add both changed only the working list, so the file still has the original 50
    // entries.
    EXPECT_EQ(fileText(), settings);
}

// The selection is saved on each OK, not just after an edit: the file had no SelectedPerson line
// and gains one. The person is reloaded as well.
TEST_F(PeopleDialogTest, OkWithoutAChangeStillWritesTheSelection) {
    start(ThreePeople);
    open();
    click(IdOk);
    EXPECT_EQ(dialog->result(), IdOk);
    EXPECT_EQ(fileText(), ThreePeople + "SelectedPerson=0\n");
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(app->MainWindow()->windowTitle(), QStringLiteral("Wavelon: Alpha"));
}

// A birth day of 0 means none is known. The date fields start empty for such a person, but on a
// later selection they are not cleared. Those leftover texts do not count as edited, so they are
// not stored for the person now shown.
TEST_F(PeopleDialogTest, APersonWithoutABirthDayShowsNoDate) {
    start("[Wavelon]\nPerson0=Nobody\nPerson1=Beta:730120\nPerson2=Odd:-5\n");
    open();
    EXPECT_EQ(shownDate(), (std::vector<QString>{"", "", ""}));
    chooseEntry(1);
    EXPECT_EQ(shownDate(), (std::vector<QString>{"1", "1", "2000"}));
    chooseEntry(0); // the fields keep the texts of the person shown before
    EXPECT_EQ(shownDate(), (std::vector<QString>{"1", "1", "2000"}));
    EXPECT_EQ(nameField()->text(), QStringLiteral("Nobody"));
    chooseEntry(2); // a number that is no date at all is shown as none too
    EXPECT_EQ(shownDate(), (std::vector<QString>{"1", "1", "2000"}));
    EXPECT_EQ(workingPeople()[0].BirthDay, 0);
    EXPECT_FALSE(dialog->listChanged());
}

// The limit counts code points, not UTF-16 units: five letters outside the BMP take two units
// each, so these 32 characters are 37 units long. A limit on units would cut the name short.
TEST_F(PeopleDialogTest, ANameOfThirtyTwoCharactersWithColonsAndForeignLetters) {
    // 32 code points: colons, accented letters and letters outside the BMP.
    const QString name =
        QString::fromUtf8("Zoë: Ŝtar:Ñandú 𝒜𝒝𝒞 Łódź: ÆØÅ:𝔇𝔈");
    ASSERT_EQ(name.toUcs4().size(), 32);
    ASSERT_GT(name.size(), 32); // more UTF-16 units than characters
    start(ThreePeople);
    open();
    typeName(name);
    test::TypeText(nameField(), QStringLiteral("X")); // a 33rd character is dropped
    EXPECT_EQ(nameField()->text(), name);
    click(people_ids::Add);
    EXPECT_EQ(workingPeople().back().Name, name.toStdString());
    click(IdOk);
    EXPECT_EQ(fileText(),
              ThreePeople + "Person3=" + name.toStdString() + ":727198\nSelectedPerson=3\n");
    EXPECT_EQ(app->MainWindow()->windowTitle(), QStringLiteral("Wavelon: ") + name);

    // The next start reads the same name back.
    start("");
    EXPECT_EQ(app->people.Count, 4);
    // The name holds four colons and still comes back whole with its day number, so a reader must
    // not end the name at the first colon.
    EXPECT_EQ(app->people.People[3], (PersonRecord{name.toStdString(), Jan1st1992}));
}

// Before leaving, the test adds, selects, removes and types, so each kind of pending change has to
// be dropped. Both ways out must give the same result, with no save and no reload.
TEST_F(PeopleDialogTest, CancelAndEscapeLeaveTheListTheSelectionAndTheFile) {
    for (bool escape : {false, true}) {
        start(ThreePeople + "SelectedPerson=2\n");
        const std::string before = fileText();
        // A copy taken before the dialog opens, so the final comparison is with the earlier state
        // and not with the live list.
        const PeopleList people = app->people;
        open();
        click(people_ids::Add);
        chooseEntry(0);
        click(people_ids::Remove);
        typeName(QStringLiteral("Typed"));
        typeDate(QStringLiteral("1933"), QStringLiteral("3"), QStringLiteral("3"));
        if (escape) {
            QTest::keyClick(nameField(), Qt::Key_Escape);
        } else {
            click(IdCancel);
        }
        EXPECT_FALSE(dialog->isVisible()) << escape;
        EXPECT_EQ(dialog->result(), IdCancel) << escape;
        EXPECT_EQ(fileText(), before) << escape;
        EXPECT_EQ(app->people.Count, people.Count) << escape;
        EXPECT_EQ(app->people.Selected, 2) << escape;
        EXPECT_EQ(app->people.People, people.People) << escape;
        EXPECT_EQ(loads, 0) << escape;
        EXPECT_EQ(app->MainWindow()->windowTitle(), QStringLiteral("Wavelon: Gamma")) << escape;
    }
}

// The first click selects Gamma, and the double click then accepts that selection, so index 2 is
// what gets saved.
TEST_F(PeopleDialogTest, ADoubleClickOnANameIsOk) {
    start(ThreePeople);
    open();
    QListWidget* list = dialog->names()->listWidget();
    const QPoint entry = list->visualItemRect(list->item(2)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, entry);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, entry);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), IdOk);
    EXPECT_EQ(fileText(), ThreePeople + "SelectedPerson=2\n");
    EXPECT_EQ(app->MainWindow()->windowTitle(), QStringLiteral("Wavelon: Gamma"));
}

TEST_F(PeopleDialogTest, MnemonicsReachTheButtons) {
    start(ThreePeople);
    open();
    QTest::keyClick(nameField(), Qt::Key_A, Qt::AltModifier);
    // Qt presses a button reached by its mnemonic with a short animation and clicks it afterwards,
    // so the count is waited for instead of read at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog->workingList().Count == 4; }));
    QTest::keyClick(nameField(), Qt::Key_R, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog->workingList().Count == 3; }));
}

TEST_F(PeopleDialogTest, AltWithALetterThatIsNoMnemonicTypesNothing) {
    start(ThreePeople);
    open();
    // The whole name is selected, so a single stray character would replace it and show up in the
    // checks below.
    ASSERT_EQ(nameField()->selectedText(), QStringLiteral("Alpha"));
    for (const Qt::Key key : {Qt::Key_X, Qt::Key_D, Qt::Key_1}) {
        QTest::keyClick(nameField(), key, Qt::AltModifier);
        QTest::keyClick(nameField(), key, Qt::AltModifier | Qt::ShiftModifier);
    }
    QTest::keyClick(dialog->edit(people_ids::BirthYear), Qt::Key_Z, Qt::AltModifier);
    EXPECT_EQ(nameField()->text(), QStringLiteral("Alpha"));
    EXPECT_EQ(shownDate(), (std::vector<QString>{"15", "6", "1992"}));
    EXPECT_FALSE(dialog->nameEdited());
    EXPECT_FALSE(dialog->dateEdited());
    QTest::keyClick(nameField(), Qt::Key_Return);
    EXPECT_EQ(dialog->result(), IdOk);
    EXPECT_EQ(app->people.People[0].Name, std::string("Alpha"));
    EXPECT_EQ(fileText(), ThreePeople + "SelectedPerson=0\n");
    // Keys without Alt still type.
    start(ThreePeople);
    open();
    QTest::keyClick(nameField(), Qt::Key_X);
    EXPECT_EQ(nameField()->text(), QStringLiteral("x"));
}

// F1 and a right click on the dialog each ask for help once, both with the application's current
// context number, and neither closes the dialog.
TEST_F(PeopleDialogTest, HelpInsideTheDialogUsesTheCurrentContext) {
    start(ThreePeople);
    app->helpContext = 100; // as the People command sets it
    open();
    QTest::keyClick(nameField(), Qt::Key_F1);
    QTest::mouseClick(dialog.get(), Qt::RightButton, {}, QPoint(2, 2));
    QCoreApplication::processEvents();
    ASSERT_EQ(help.calls().size(), 2u);
    for (const auto& call : help.calls()) {
        EXPECT_EQ(call.command, HelpCommand::Context);
        EXPECT_EQ(call.data, 100u);
    }
    EXPECT_TRUE(dialog->isVisible());
}

// Ends the modal dialog that the entry point runs, once it is up.
void WhenModal(std::function<void(PeopleDialog&)> act) {
    // RunPeopleDialog blocks until its dialog closes, so the action must be queued before that
    // call; the zero timer fires once the dialog's event loop runs. The action is captured by
    // value because this function has returned by then.
    QTimer::singleShot(0, [act] {
        auto* modal = dynamic_cast<PeopleDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(modal, nullptr);
        act(*modal);
    });
}

// Uses the entry point instead of open(), so the dialog is not the fixture's and the loads counter
// is not involved. The window title tells whether the person was reloaded: Alpha after Cancel,
// Beta after OK.
TEST_F(PeopleDialogTest, RunPeopleDialogReturnsOkOrCancelAndReloadsThePerson) {
    start(ThreePeople);
    ChartWindow& window = *app->MainWindow();
    WhenModal([](PeopleDialog& modal) {
        modal.names()->setCurrentIndex(1);
        modal.reject();
    });
    EXPECT_EQ(RunPeopleDialog(*app, window), IdCancel);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Wavelon: Alpha"));

    WhenModal([](PeopleDialog& modal) {
        QListWidget* list = modal.names()->listWidget();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(1)).center());
        QTest::mouseClick(modal.button(IdOk), Qt::LeftButton);
    });
    EXPECT_EQ(RunPeopleDialog(*app, window), IdOk);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Wavelon: Beta"));
    EXPECT_EQ(app->people.selectedPerson()->BirthDay, Jan1st2000);
    EXPECT_EQ(fileText(), ThreePeople + "SelectedPerson=1\n");
}

// Each control character inside or after the name becomes one blank, and those at the start
// vanish: a trailing return leaves "Dee Eve " with its blank, while a leading return and newline
// leave just "Carl". A raw line break would split the entry in the line-based settings file.
TEST_F(PeopleDialogTest, APastedNameWithControlCharactersIsKeptAsItWillReadBack) {
    const struct {
        QString pasted;
        QString kept;
    } cases[] = {
        {QStringLiteral("Ann\nBell"), QStringLiteral("Ann Bell")},
        {QStringLiteral("\r\nCarl"), QStringLiteral("Carl")},
        {QStringLiteral("Dee\tEve\r"), QStringLiteral("Dee Eve ")},
        {QStringLiteral("Fay\x1b[2J"), QStringLiteral("Fay [2J")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pasted.toStdString());
        start(ThreePeople);
        open();
        // Selecting everything first makes the paste replace Alpha instead of being inserted into
        // it.
        nameField()->selectAll();
        QGuiApplication::clipboard()->setText(c.pasted);
        nameField()->paste();
        click(IdOk);
        ASSERT_EQ(dialog->result(), IdOk);
        // The dialog is closed but the object still exists, so its working list and entries can be
        // read. They must show the cleaned name too, not only the file.
        EXPECT_EQ(workingPeople()[0].Name, c.kept.toStdString());
        EXPECT_EQ(listedNames()[0], c.kept);
        EXPECT_EQ(app->MainWindow()->windowTitle(), QStringLiteral("Wavelon: ") + c.kept);

        // The next start reads the same name.
        start({});
        ASSERT_EQ(app->people.Count, 3);
        EXPECT_EQ(app->people.People[0].Name, c.kept.toStdString());
    }
}

} // namespace
} // namespace wavelon
