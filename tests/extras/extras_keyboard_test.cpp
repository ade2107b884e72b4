// SPDX-License-Identifier: GPL-3.0-or-later
// The menu's windows used from the keyboard alone: the keys that close them,
// their help buttons, and how they follow the People dialog while open.
#include "app/chart_window.h"
#include "dialogs/people_dialog.h"
#include "extras/compare_window.h"
#include "extras/critical_days_window.h"
#include "extras/export_chart.h"
#include "platform/simple_combo_box.h"
#include "support/app_fixture.h"
#include "support/typing.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProxyStyle>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

namespace wavelon {
namespace {

using test::AppFixture;

// These numbers go into the settings text below, and the headings the tests expect spell out the
// same dates.
constexpr DayNumber YanBirth = 727364; // 15 June 1992
constexpr DayNumber ZedBirth = 730120; // 1 January 2000

const std::string Yan = "Person0=Yan:" + std::to_string(YanBirth) + "\n";
// Yan comes first and is the selected person at the start, so Zed is the one Compare offers as
// second.
const std::string YanAndZed = Yan + "Person1=Zed:" + std::to_string(ZedBirth) + "\n";

// The window menu's items in order, opened by their mnemonics.
struct MenuItem {
    Qt::Key mnemonic;
    // Looks the window up through the main window once the menu has been used, and gives null if
    // the item opened nothing.
    std::function<QWidget*(ChartWindow&)> window;
};

const MenuItem CriticalDaysItem{Qt::Key_C,
                                [](ChartWindow& w) -> QWidget* { return w.criticalDaysWindow(); }};
// C already belongs to the critical days, so Compare answers to O.
const MenuItem CompareItem{Qt::Key_O, [](ChartWindow& w) -> QWidget* { return w.compareWindow(); }};
const MenuItem ExportItem{Qt::Key_E,
                          [](ChartWindow& w) -> QWidget* { return w.exportChartWindow(); }};

// Opens the extra windows from a running main window by keys alone, then changes people through
// the real People dialog while they stay open. A test calls start(), openByKeys() and, where it
// needs to, usePeopleDialog(), and then looks at the window it opened.
class ExtrasKeyboardTest : public testing::Test {
protected:
    ChartWindow& start(const std::string& people) {
        ChartWindow& window = fixture.startShown("[Wavelon]\n" + people);
        window.activateWindow();
        // Focus follows the active window, so the keys sent later rely on the activation having
        // arrived.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        return window;
    }

    // Menu key, then the item's mnemonic, as a keyboard user opens it.
    QWidget* openByKeys(ChartWindow& window, const MenuItem& item) {
        QTest::keyClick(&window, Qt::Key_Menu);
        EXPECT_TRUE(window.windowMenu()->isVisible());
        QTest::keyClick(window.windowMenu(), item.mnemonic);
        QWidget* opened = item.window(window);
        // A missing window is recorded as a failure but null is still returned, so callers have to
        // check before using the result.
        EXPECT_NE(opened, nullptr);
        if (opened != nullptr) {
            // Offscreen, the closing menu hands the activation back to the
            // main window after the new window took it; a window manager
            // leaves it with the new window.
            QCoreApplication::processEvents();
            opened->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(opened));
        }
        return opened;
    }

    // Runs the People dialog from the main window; `act` drives it once it
    // is up and ends it.
    void usePeopleDialog(ChartWindow& window, std::function<void(PeopleDialog&)> act) {
        // peopleCommand() blocks while the dialog is up, so the action is queued first and runs in
        // the dialog's own event loop. It has to close the dialog, or the command does not return.
        // The flag tells an action that ran from one that never got its turn.
        bool acted = false;
        QTimer::singleShot(0, [&] {
            auto* modal = dynamic_cast<PeopleDialog*>(QApplication::activeModalWidget());
            if (modal == nullptr) {
                ADD_FAILURE() << "the People dialog is not up";
                return;
            }
            acted = true;
            act(*modal);
        });
        window.peopleCommand();
        // If the command returned without showing a dialog, the queued action gets its turn here,
        // while the local variables it refers to still exist, and reports the failure.
        QCoreApplication::processEvents();
        EXPECT_TRUE(acted);
    }

    AppFixture fixture;
};

// Fills the dialog's fields and presses Add, with the date in the order day, month, year. The
// dialog stays open, so the caller can choose an entry and still has to press OK.
void AddPerson(PeopleDialog& dialog, const QString& name, const QString& day, const QString& month,
               const QString& year) {
    test::ReplaceText(dialog.names()->lineEdit(), name);
    test::ReplaceText(dialog.edit(people_ids::BirthDayOfMonth), day);
    test::ReplaceText(dialog.edit(people_ids::BirthMonth), month);
    test::ReplaceText(dialog.edit(people_ids::BirthYear), year);
    QTest::mouseClick(dialog.button(people_ids::Add), Qt::LeftButton);
}

// Clicks the middle of the row, as a user would. The row counts from 0 and must exist, because the
// item found there is used without a check.
void ChooseEntry(PeopleDialog& dialog, int row) {
    QListWidget* list = dialog.names()->listWidget();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
}

void ClickOk(PeopleDialog& dialog) {
    QTest::mouseClick(dialog.button(IdOk), Qt::LeftButton);
}

// Finds the heading by how it starts, as the window has other labels as well. With no match it
// returns an empty text, which then fails the caller's comparison.
QString HeadingOf(const CriticalDaysWindow& window) {
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->text().startsWith(QStringLiteral("Critical days of"))) {
            return label->text();
        }
    }
    return {};
}

// The parameter is an index into the list of menu items inside the test, so each window gets a
// test of its own.
class CloseKeyTest : public ExtrasKeyboardTest, public testing::WithParamInterface<int> {};

// Every window of the program closes with the same keys as the help window.
TEST_P(CloseKeyTest, CtrlWClosesTheWindowWhereverTheFocusIs) {
    const MenuItem items[] = {CriticalDaysItem, CompareItem, ExportItem};
    ChartWindow& window = start(YanAndZed);
    QWidget* opened = openByKeys(window, items[GetParam()]);
    ASSERT_NE(opened, nullptr);
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    // Makes sure the key goes into the opened window; sent to the main window, Ctrl+W would test
    // something else.
    ASSERT_EQ(focused->window(), opened);
    // Sent to the focused control and not to the window, so the shortcut has to work even when a
    // field or list would see the key first.
    QTest::keyClick(focused, Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(opened->isVisible());
    EXPECT_TRUE(window.isVisible());
}

// The values match the three entries of the items array; a fourth item needs a fourth value.
INSTANTIATE_TEST_SUITE_P(MenuWindows, CloseKeyTest, testing::Values(0, 1, 2));

// A style as some desktops have: buttons of dialogs with pictures from the
// icon theme.
class ButtonIconsStyle : public QProxyStyle {
public:
    // Answers yes to the one question of whether dialog buttons carry icons, and leaves every
    // other hint to the style underneath.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) {
            return 1;
        }
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

TEST_F(ExtrasKeyboardTest, HelpButtonsShowNoPictureFromTheIconTheme) {
    QStyle* before = QApplication::style();
    // QApplication deletes the old style when a new one is set, so the pointer is of no use
    // afterwards. The name is kept to build the style again at the end.
    const QString styleName = before->name();
    // Set before the windows are made, so their buttons are built under this style. The
    // application takes ownership of it.
    QApplication::setStyle(new ButtonIconsStyle);
    ChartWindow& window = start(YanAndZed);
    for (const MenuItem& item : {CriticalDaysItem, CompareItem, ExportItem}) {
        QWidget* opened = openByKeys(window, item);
        ASSERT_NE(opened, nullptr);
        auto* buttons = opened->findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        QPushButton* help = buttons->button(QDialogButtonBox::Help);
        ASSERT_NE(help, nullptr) << opened->windowTitle().toStdString();
        // The style does hand out pictures: the Close button has one.
        EXPECT_FALSE(buttons->button(QDialogButtonBox::Close)->icon().isNull());
        EXPECT_TRUE(help->icon().isNull()) << opened->windowTitle().toStdString();
        opened->close();
    }
    // The windows go while the style they were made with is still in place. The style is shared by
    // the whole program, so it is then put back for the tests that follow.
    fixture.app.reset();
    QApplication::setStyle(styleName);
}

// ------------------------------------------------------- following People

TEST_F(ExtrasKeyboardTest, CompareTakesASecondPersonAddedInPeople) {
    ChartWindow& window = start(Yan);
    auto* compare = static_cast<CompareWindow*>(openByKeys(window, CompareItem));
    ASSERT_NE(compare, nullptr);
    // With Yan alone there is no one to compare with, yet the window opens and waits for a second
    // person.
    ASSERT_FALSE(compare->second().has_value());

    usePeopleDialog(window, [](PeopleDialog& dialog) {
        AddPerson(dialog, QStringLiteral("Zed"), QStringLiteral("1"), QStringLiteral("1"),
                  QStringLiteral("2000"));
        ChooseEntry(dialog, 0); // Yan stays the selected person
        ClickOk(dialog);
    });
    ASSERT_EQ(fixture.app->people.Count, 2);
    ASSERT_TRUE(compare->isVisible());
    ASSERT_TRUE(compare->second().has_value());
    EXPECT_EQ(compare->second()->Name, "Zed");
    EXPECT_EQ(compare->windowTitle(), QStringLiteral("Wavelon: Compare Yan with Zed"));
    // The box leaves out the selected person, so two people make one entry.
    EXPECT_EQ(compare->peopleBox()->count(), 1);
    EXPECT_TRUE(compare->peopleBox()->isEnabled());
    EXPECT_EQ(compare->shownRows().size(), 5u);
}

// The reverse of the test above: when the list shrinks to one, the window has to drop its second
// person, its rows and the names in its title instead of showing someone who is gone.
TEST_F(ExtrasKeyboardTest, CompareOffersNoOneWhenTheSecondPersonIsRemoved) {
    ChartWindow& window = start(YanAndZed);
    auto* compare = static_cast<CompareWindow*>(openByKeys(window, CompareItem));
    ASSERT_NE(compare, nullptr);
    ASSERT_EQ(compare->windowTitle(), QStringLiteral("Wavelon: Compare Yan with Zed"));

    usePeopleDialog(window, [](PeopleDialog& dialog) {
        // Remove works on the chosen entry, and row 1 is Zed.
        ChooseEntry(dialog, 1);
        QTest::mouseClick(dialog.button(people_ids::Remove), Qt::LeftButton);
        ClickOk(dialog);
    });
    ASSERT_EQ(fixture.app->people.Count, 1);
    EXPECT_FALSE(compare->second().has_value());
    EXPECT_EQ(compare->windowTitle(), QStringLiteral("Wavelon: Compare"));
    EXPECT_EQ(compare->peopleBox()->count(), 0);
    EXPECT_TRUE(compare->shownRows().empty());
}

// Both sides of the comparison change differently: the first person follows the selection in
// People, while the second is the user's choice and must survive an added person and a new
// selection.
TEST_F(ExtrasKeyboardTest, CompareKeepsTheChosenSecondPersonAndFollowsTheSelectedOne) {
    ChartWindow& window = start(YanAndZed + "Person2=Ann:" + std::to_string(YanBirth + 100) + "\n");
    auto* compare = static_cast<CompareWindow*>(openByKeys(window, CompareItem));
    ASSERT_NE(compare, nullptr);
    // The index counts in the list of people, where Yan is 0, Zed 1 and Ann 2. In the box, which
    // leaves out Yan, Ann has a lower place.
    compare->chooseSecond(2);
    ASSERT_EQ(compare->second()->Name, "Ann");

    usePeopleDialog(window, [](PeopleDialog& dialog) {
        AddPerson(dialog, QStringLiteral("Bob"), QStringLiteral("3"), QStringLiteral("3"),
                  QStringLiteral("1980"));
        ChooseEntry(dialog, 1); // Zed becomes the selected person
        ClickOk(dialog);
    });
    ASSERT_EQ(fixture.app->people.Count, 4);
    EXPECT_EQ(compare->first().Name, "Zed");
    ASSERT_TRUE(compare->second().has_value());
    EXPECT_EQ(compare->second()->Name, "Ann");
    // Only the name at the start of the entry is compared.
    EXPECT_EQ(compare->peopleBox()->currentText().left(3), QStringLiteral("Ann"));
    EXPECT_EQ(compare->windowTitle(), QStringLiteral("Wavelon: Compare Zed with Ann"));
}

// Follows one window through two uses of the dialog: first another person is selected, then
// everyone is removed. With no one left there is nothing to list, so the window closes itself.
TEST_F(ExtrasKeyboardTest, CriticalDaysFollowTheSelectedPersonAndCloseWhenNoOneIsLeft) {
    ChartWindow& window = start(YanAndZed);
    auto* critical = static_cast<CriticalDaysWindow*>(openByKeys(window, CriticalDaysItem));
    ASSERT_NE(critical, nullptr);
    ASSERT_EQ(HeadingOf(*critical), QStringLiteral("Critical days of Yan, born 1992-06-15"));

    usePeopleDialog(window, [](PeopleDialog& dialog) {
        ChooseEntry(dialog, 1);
        ClickOk(dialog);
    });
    ASSERT_TRUE(critical->isVisible());
    EXPECT_EQ(HeadingOf(*critical), QStringLiteral("Critical days of Zed, born 2000-01-01"));
    ASSERT_FALSE(critical->days().empty());
    // The list looks ahead: Zed was born long before, so it starts no earlier than the fixture's
    // today.
    EXPECT_GE(critical->days().front().day, DayNumberOf(2026, 12, 20));

    usePeopleDialog(window, [](PeopleDialog& dialog) {
        // After the first removal the remaining entry is taken up without a click, so a second
        // press empties the list.
        QTest::mouseClick(dialog.button(people_ids::Remove), Qt::LeftButton);
        QTest::mouseClick(dialog.button(people_ids::Remove), Qt::LeftButton);
        ClickOk(dialog);
    });
    ASSERT_EQ(fixture.app->people.Count, 0);
    EXPECT_FALSE(critical->isVisible());
}

// The range normally starts today, but there are no cycles before a birth, so here it starts at
// the birth, 132 days ahead. Birth plus 89 makes 90 days with both ends counted, from 1 May to 29
// July 2027.
TEST_F(ExtrasKeyboardTest, CriticalDaysOfSomeoneNotYetBornStartAtTheBirth) {
    const DayNumber birth = DayNumberOf(2027, 5, 1); // after the fixed today
    ChartWindow& window = start("Person0=Kid:" + std::to_string(birth) + "\n");
    auto* critical = static_cast<CriticalDaysWindow*>(openByKeys(window, CriticalDaysItem));
    ASSERT_NE(critical, nullptr);
    EXPECT_EQ(critical->range(), (DayRange{birth, birth + 89}));
    ASSERT_FALSE(critical->days().empty());
    // Every cycle starts at zero on the day of birth.
    EXPECT_EQ(critical->days().front().day, birth);
    // One row in the list for each critical day found, so none is dropped or shown twice.
    EXPECT_EQ(critical->list()->topLevelItemCount(), static_cast<int>(critical->days().size()));
}

} // namespace
} // namespace wavelon
