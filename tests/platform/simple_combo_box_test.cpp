// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/simple_combo_box.h"
#include "support/typing.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace wavelon {
namespace {

// Drives a visible SimpleComboBox, an edit field above an open list, with simulated mouse,
// keyboard and clipboard input. The fixture fills rows 0 to 2 with Alpha, Beta and Gamma and waits
// for the window to become active, since focus checks depend on it. The tests keep two paths
// apart: changes made by code emit no signal, while a user's choice emits selectionChosen before
// the field takes over the new text.
class SimpleComboBoxTest : public testing::Test {
protected:
    void SetUp() override {
        combo.resize(200, 120);
        for (const char* name : {"Alpha", "Beta", "Gamma"}) {
            combo.addItem(QString::fromUtf8(name));
        }
        combo.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&combo));
    }

    // The point is in viewport coordinates, so clicks must go to the list's viewport. The row has
    // to exist, as item() returns null for others.
    QPoint rowCentre(int row) const {
        return combo.listWidget()->visualItemRect(combo.listWidget()->item(row)).center();
    }

    SimpleComboBox combo;
};

TEST_F(SimpleComboBoxTest, TheFieldLiesAboveTheOpenList) {
    combo.setEditHeight(20);
    EXPECT_EQ(combo.lineEdit()->geometry(), QRect(0, 0, 200, 20));
    // Of the 120 pixels set in SetUp, the field takes 20 and the list gets the remaining 100.
    EXPECT_EQ(combo.listWidget()->geometry(), QRect(0, 20, 200, 100));
    EXPECT_TRUE(combo.listWidget()->isVisible());
}

TEST_F(SimpleComboBoxTest, SettingTheSelectionShowsItsTextAndReportsNothing) {
    QSignalSpy chosen(&combo, &SimpleComboBox::selectionChosen);
    QSignalSpy edited(&combo, &SimpleComboBox::editTextEdited);
    EXPECT_EQ(combo.currentIndex(), -1);
    combo.setCurrentIndex(1);
    EXPECT_EQ(combo.currentIndex(), 1);
    EXPECT_EQ(combo.editText(), QStringLiteral("Beta"));
    combo.setCurrentIndex(-1);
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(combo.editText(), QString());
    combo.setEditText(QStringLiteral("Other"));
    EXPECT_EQ(chosen.count(), 0);
    EXPECT_EQ(edited.count(), 0);
}

TEST_F(SimpleComboBoxTest, AClickReportsTheChoiceWhileTheFieldStillHoldsTheTypedText) {
    combo.setCurrentIndex(0);
    QTest::keyClicks(combo.lineEdit(), QStringLiteral("X"));
    // Read back instead of spelled out, because what the X does to Alpha depends on the field's
    // cursor and selection.
    const QString typed = combo.editText();
    QString seen;
    int seenIndex = -1;
    // During the signal the index is already the new one but the text is still the old one, so a
    // handler can see both.
    QObject::connect(&combo, &SimpleComboBox::selectionChosen, [&](int) {
        seen = combo.editText();
        seenIndex = combo.currentIndex();
    });
    QTest::mouseClick(combo.listWidget()->viewport(), Qt::LeftButton, {}, rowCentre(2));
    EXPECT_EQ(seen, typed);
    EXPECT_EQ(seenIndex, 2);
    EXPECT_EQ(combo.editText(), QStringLiteral("Gamma"));
    EXPECT_TRUE(combo.lineEdit()->hasFocus());
}

TEST_F(SimpleComboBoxTest, TheHandlerMayRefuseTheChoice) {
    combo.setCurrentIndex(0);
    // The handler resets the index from within the signal. The field must then be filled from the
    // index as it stands after the handler, or it would show Beta. As setCurrentIndex emits
    // nothing, this does not recurse.
    QObject::connect(&combo, &SimpleComboBox::selectionChosen,
                     [&](int) { combo.setCurrentIndex(0); });
    QTest::mouseClick(combo.listWidget()->viewport(), Qt::LeftButton, {}, rowCentre(1));
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_EQ(combo.editText(), QStringLiteral("Alpha"));
}

TEST_F(SimpleComboBoxTest, ClickingTheSelectedEntryReportsItAgain) {
    combo.setCurrentIndex(1);
    QSignalSpy chosen(&combo, &SimpleComboBox::selectionChosen);
    // The selection does not change here, so a report tied to selection changes would miss this
    // click.
    QTest::mouseClick(combo.listWidget()->viewport(), Qt::LeftButton, {}, rowCentre(1));
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toInt(), 1);
    // Below the last entry there is nothing to choose.
    QTest::mouseClick(combo.listWidget()->viewport(), Qt::LeftButton, {},
                      QPoint(5, combo.listWidget()->viewport()->height() - 2));
    EXPECT_EQ(chosen.count(), 1);
}

TEST_F(SimpleComboBoxTest, ArrowKeysInTheFieldMoveTheSelection) {
    QSignalSpy chosen(&combo, &SimpleComboBox::selectionChosen);
    combo.lineEdit()->setFocus();
    QTest::keyClick(combo.lineEdit(), Qt::Key_Down); // nothing selected: the first
    EXPECT_EQ(combo.currentIndex(), 0);
    QTest::keyClick(combo.lineEdit(), Qt::Key_Down);
    QTest::keyClick(combo.lineEdit(), Qt::Key_Down);
    QTest::keyClick(combo.lineEdit(), Qt::Key_Down); // stays on the last
    EXPECT_EQ(combo.currentIndex(), 2);
    EXPECT_EQ(combo.editText(), QStringLiteral("Gamma"));
    QTest::keyClick(combo.lineEdit(), Qt::Key_Up);
    EXPECT_EQ(combo.currentIndex(), 1);
    // Five key presses give four reports: the Down on the last entry moves nothing and reports
    // nothing.
    EXPECT_EQ(chosen.count(), 4);
}

TEST_F(SimpleComboBoxTest, DoubleClickReportsTheEntry) {
    QSignalSpy doubles(&combo, &SimpleComboBox::itemDoubleClicked);
    // A double click comes after the click that began it.
    QTest::mouseClick(combo.listWidget()->viewport(), Qt::LeftButton, {}, rowCentre(2));
    QTest::mouseDClick(combo.listWidget()->viewport(), Qt::LeftButton, {}, rowCentre(2));
    ASSERT_EQ(doubles.count(), 1);
    EXPECT_EQ(doubles.at(0).at(0).toInt(), 2);
    EXPECT_EQ(combo.currentIndex(), 2);
}

TEST_F(SimpleComboBoxTest, TheLimitCountsCharactersNotUtf16Units) {
    combo.setMaxCharacters(4);
    combo.lineEdit()->setFocus();
    // U+1D49C MATHEMATICAL SCRIPT CAPITAL A: two UTF-16 units each.
    const QString script = QString::fromUcs4(U"\U0001D49C");
    for (int i = 0; i < 5; ++i) {
        test::TypeText(combo.lineEdit(), script);
    }
    EXPECT_EQ(combo.editText(), script.repeated(4));
    // Four characters of two units each; a limit counted in UTF-16 units would have stopped after
    // two characters.
    EXPECT_EQ(combo.editText().size(), 8);
}

TEST_F(SimpleComboBoxTest, APasteBeyondTheLimitKeepsWhatFits) {
    combo.setMaxCharacters(5);
    combo.lineEdit()->setFocus();
    QTest::keyClicks(combo.lineEdit(), QStringLiteral("ab"));
    combo.lineEdit()->setCursorPosition(1);
    QGuiApplication::clipboard()->setText(QStringLiteral("WXYZ"));
    combo.lineEdit()->paste();
    // The text after the cursor stays; the pasted text is cut.
    EXPECT_EQ(combo.editText(), QStringLiteral("aWXYb"));
    // The field holds 2 of 5 characters, so 3 of the pasted 4 fit, and the cursor moves from 1 to
    // 1 + 3 = 4.
    EXPECT_EQ(combo.lineEdit()->cursorPosition(), 4);
}

TEST_F(SimpleComboBoxTest, ItemsInsertAndRemoveAtTheirPlace) {
    combo.insertItem(1, QStringLiteral("New"));
    ASSERT_EQ(combo.count(), 4);
    EXPECT_EQ(combo.itemText(1), QStringLiteral("New"));
    EXPECT_EQ(combo.itemText(2), QStringLiteral("Beta"));
    combo.removeItem(0);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("New"));
    // Three items remain, so index 7 is out of range and gives an empty string.
    EXPECT_EQ(combo.itemText(7), QString());
    combo.clear();
    EXPECT_EQ(combo.count(), 0);
}

} // namespace
} // namespace wavelon
