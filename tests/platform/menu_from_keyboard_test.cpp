// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window_keys.h"

#include <QMenu>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace wavelon {
namespace {

struct MenuCase {
    const char* name;
    std::vector<bool> enabled; // the items in order; a separator after the first
    int active;                // the index among the items, -1 for none
};

class MenuFromKeyboardTest : public testing::TestWithParam<MenuCase> {};

// The item the arrow keys start from is active as the menu opens: the menu
// tells a screen reader of it then, not only after the first key.
TEST_P(MenuFromKeyboardTest, TheFirstEnabledItemIsActiveAsTheMenuOpens) {
    QWidget owner;
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    QMenu menu(&owner);
    std::vector<QAction*> items;
    for (size_t i = 0; i < GetParam().enabled.size(); ++i) {
        items.push_back(menu.addAction(QStringLiteral("Item &%1").arg(i)));
        if (i == 0) {
            menu.addSeparator();
        }
    }
    // As a window's menu does, the items are brought up to date as it opens.
    QObject::connect(&menu, &QMenu::aboutToShow, &menu, [&] {
        for (size_t i = 0; i < items.size(); ++i) {
            items[i]->setEnabled(GetParam().enabled[i]);
        }
    });
    PopupFromKeyboard(&menu, owner.mapToGlobal(QPoint(0, 0)));
    ASSERT_TRUE(menu.isVisible());

    const int active = GetParam().active;
    EXPECT_EQ(menu.activeAction(), active < 0 ? nullptr : items[static_cast<size_t>(active)]);
    if (active >= 0) {
        // Return takes the active item, as it does after an arrow key.
        bool triggered = false;
        QObject::connect(items[static_cast<size_t>(active)], &QAction::triggered,
                         [&] { triggered = true; });
        QTest::keyClick(&menu, Qt::Key_Return);
        EXPECT_TRUE(triggered);
    }
    menu.hide();
}

INSTANTIATE_TEST_SUITE_P(Menus, MenuFromKeyboardTest,
                         testing::Values(MenuCase{"AllEnabled", {true, true, true}, 0},
                                         MenuCase{"FirstOnesOff", {false, false, true}, 2},
                                         MenuCase{"NoneEnabled", {false, false}, -1}),
                         [](const testing::TestParamInfo<MenuCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace wavelon
