// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialog_builder.h"
#include "platform/simple_combo_box.h"
#include "support/accessible_tree.h"

#include <QAccessible>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace wavelon {
namespace {

using test::AccessibleEntry;
using test::AccessibleEntryOf;

struct ControlCase {
    const char* dialog;
    int id;
    AccessibleEntry expected;
};

// What a screen reader announces for each control, as a user hears it: the
// role, and the caption or the text that labels the control on the dialog.
const ControlCase ControlCases[] = {
    {"PEOPLE", 105, {"combo box", "Name"}},
    {"PEOPLE", 106, {"edit", "Day"}},
    {"PEOPLE", 107, {"edit", "Month"}},
    {"PEOPLE", 108, {"edit", "Year"}},
    {"PEOPLE", 1, {"push button", "OK"}},
    {"PEOPLE", 2, {"push button", "Cancel"}},
    {"PEOPLE", 114, {"push button", "Add"}},
    {"PEOPLE", 104, {"push button", "Remove"}},
    {"PEOPLE", 109, {"group", "Date of birth"}},
    {"VIEW", 113, {"radio button", "Colour"}},
    {"VIEW", 114, {"radio button", "Monochrome"}},
    {"VIEW", 101, {"check box", "Legend"}},
    {"VIEW", 102, {"check box", "Intuitional biorhythm"}},
    {"VIEW", 111, {"scroll bar", "Period visible"}},
    {"VIEW", 109, {"text", "31 days"}},
    {"VIEW", 125, {"check box", "Today"}},
    {"VIEW", 117, {"edit", "Day"}},
    {"VIEW", 118, {"edit", "Month"}},
    {"VIEW", 119, {"edit", "Year"}},
    {"VIEW", 1, {"push button", "OK"}},
    {"VIEW", 2, {"push button", "Cancel"}},
    {"VIEW", 115, {"group", "Display"}},
    {"VIEW", 124, {"group", "Go to"}},
    {"PRINT", 101, {"edit", "Title"}},
    {"PRINT", 102, {"radio button", "Biorhythm chart only"}},
    {"PRINT", 103, {"radio button", "Interpretation only"}},
    {"PRINT", 104, {"radio button", "Chart and interpretation"}},
    {"PRINT", 113, {"group", "Chart format"}},
    {"PRINT", 106, {"radio button", "Full page"}},
    {"PRINT", 107, {"radio button", "Half page"}},
    {"PRINT", 108, {"radio button", "Quarter page"}},
    {"PRINT", 130, {"check box", "Use default margins"}},
    {"PRINT", 116, {"edit", "Left"}},
    {"PRINT", 117, {"edit", "Right"}},
    {"PRINT", 118, {"edit", "Top"}},
    {"PRINT", 119, {"edit", "Bottom"}},
    {"PRINT", 125, {"radio button", "Inches"}},
    {"PRINT", 126, {"radio button", "cm"}},
    {"PRINT", 105, {"check box", "Colour"}},
    {"PRINT", 1, {"push button", "Print"}},
    {"PRINT", 115, {"push button", "Setup printer..."}},
    {"PRINT", 2, {"push button", "Cancel"}},
    {"ABOUT", 101, {"text", "Version 1.1 Release 1.0"}},
    {"ABOUT", 1, {"push button", "OK"}},
    {"ABORT", 2, {"push button", "Cancel"}},
};

TEST(DialogAccessibility, EveryControlHasItsRoleAndName) {
    for (const ControlCase& c : ControlCases) {
        TemplateDialog dialog{QString::fromLatin1(c.dialog)};
        QWidget* control = dialog.control(c.id);
        ASSERT_NE(control, nullptr) << c.dialog << " " << c.id;
        EXPECT_EQ(AccessibleEntryOf(control), c.expected) << c.dialog << " " << c.id;
    }
}

// A screen reader lands on what takes the focus: each such control of each
// dialog has a name, and none is left as a plain container.
TEST(DialogAccessibility, NoFocusableControlIsNameless) {
    for (const char* name : {"PEOPLE", "VIEW", "PRINT", "ABOUT", "ABORT"}) {
        TemplateDialog dialog{QString::fromLatin1(name)};
        EXPECT_EQ(AccessibleEntryOf(&dialog).role, "dialog") << name;
        QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(&dialog);
        ASSERT_NE(tree, nullptr);
        int focusable = 0;
        for (int i = 0; i < tree->childCount(); ++i) {
            QAccessibleInterface* child = tree->child(i);
            if (!child->state().focusable) {
                continue;
            }
            ++focusable;
            EXPECT_FALSE(child->text(QAccessible::Name).isEmpty())
                << name << " child " << i << " " << test::RoleName(child->role());
            EXPECT_NE(child->role(), QAccessible::Client) << name << " child " << i;
        }
        EXPECT_GT(focusable, 0) << name;
    }
}

// The focus goes into the field of the name list, and the list itself is
// read on its own: both parts carry the label's name.
TEST(DialogAccessibility, TheNameListIsNamedInBothItsParts) {
    TemplateDialog dialog{QStringLiteral("PEOPLE")};
    SimpleComboBox* names = dialog.comboBox(105);
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(AccessibleEntryOf(names->lineEdit()), (AccessibleEntry{"edit", "Name"}));
    EXPECT_EQ(AccessibleEntryOf(names->listWidget()), (AccessibleEntry{"list", "Name"}));
}

// A radio button that its dialog sets says whether it is chosen, and a
// screen reader's press reaches the dialog as a click that changes nothing by
// itself; an automatic one is chosen by it.
TEST(DialogAccessibility, RadioButtonsReportTheirStateAndTakePresses) {
    TemplateDialog dialog{QStringLiteral("PRINT")};
    QRadioButton* inches = dialog.radioButton(125);   // set by the dialog
    QRadioButton* fullPage = dialog.radioButton(106); // automatic
    ASSERT_TRUE(inches && fullPage);
    int clicks = 0;
    QObject::connect(inches, &QAbstractButton::clicked, [&clicks] { ++clicks; });

    QAccessibleInterface* inchesIface = QAccessible::queryAccessibleInterface(inches);
    EXPECT_TRUE(inchesIface->state().checkable);
    EXPECT_FALSE(inchesIface->state().checked);
    dialog.setChecked(125, true);
    EXPECT_TRUE(inchesIface->state().checked);

    QAccessibleActionInterface* action = inchesIface->actionInterface();
    ASSERT_NE(action, nullptr);
    ASSERT_TRUE(action->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    dialog.setChecked(125, false);
    action->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(inches->isChecked());

    QAccessibleInterface* fullIface = QAccessible::queryAccessibleInterface(fullPage);
    fullIface->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(fullPage->isChecked());
    EXPECT_TRUE(fullIface->state().checked);

    inches->setEnabled(false);
    EXPECT_FALSE(action->actionNames().contains(QAccessibleActionInterface::toggleAction()));
}

} // namespace
} // namespace wavelon
