// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_printer_system.h"

#include <gtest/gtest.h>

namespace wavelon {
namespace {

TEST(TurnedMarginsTest, ALandscapeSheetTakesThePortraitBordersTurnedAQuarter) {
    // Left, top, right, bottom of the sheet held upright.
    const QMarginsF portrait(18, 36, 20, 40);
    EXPECT_EQ(TurnedMargins(portrait, QPageLayout::Portrait), portrait);
    // Its left edge was the bottom, its top the left, its right the top, its bottom the right.
    EXPECT_EQ(TurnedMargins(portrait, QPageLayout::Landscape), QMarginsF(40, 18, 36, 20));
    // A printer's usual borders: a quarter inch at the sides, half an inch at the ends.
    EXPECT_EQ(TurnedMargins(QMarginsF(18, 36, 18, 36), QPageLayout::Landscape),
              QMarginsF(36, 18, 36, 18));
}

} // namespace
} // namespace wavelon
