// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/navigation_keys.h"
#include "model/navigation.h"

#include <Qt>
#include <gtest/gtest.h>

namespace wavelon {
namespace {

// Pins down the two steps that take a key press to a movement of the chart. VirtualKeyOfQtKey
// turns a Qt key into a virtual key code and ScrollCodeOfKey turns that code into a scroll code;
// either may answer with nothing. The first test checks the first step alone, the second chains
// both.
TEST(NavigationKeys, QtKeysMapOntoVirtualKeyCodes) {
    // Function keys count up from 0x70, so F24 is 0x70 + 23 = 0x87. F25 lies past the end and must
    // give no code rather than 0x88.
    const std::pair<int, std::optional<uint16_t>> cases[] = {
        {Qt::Key_PageUp, 33},
        {Qt::Key_PageDown, 34},
        {Qt::Key_End, 35},
        {Qt::Key_Home, 36},
        {Qt::Key_Left, 37},
        {Qt::Key_Up, 38},
        {Qt::Key_Right, 39},
        {Qt::Key_Down, 40},
        {Qt::Key_F1, 0x70},
        {Qt::Key_F12, 0x7B},
        {Qt::Key_F24, 0x87},
        {Qt::Key_F25, std::nullopt},
        {Qt::Key_A, 0x41},
        {Qt::Key_P, 0x50},
        {Qt::Key_Z, 0x5A},
        {Qt::Key_0, 0x30},
        {Qt::Key_9, 0x39},
        {Qt::Key_Escape, std::nullopt},
        {Qt::Key_Insert, std::nullopt},
        {Qt::Key_Space, std::nullopt},
        {Qt::Key_BracketLeft, std::nullopt},
        {Qt::Key_unknown, std::nullopt},
    };
    for (const auto& [qtKey, virtualKey] : cases) {
        EXPECT_EQ(VirtualKeyOfQtKey(qtKey), virtualKey) << std::hex << qtKey;
    }
}

// The cursor block reaches navigation through the same table the window uses.
TEST(NavigationKeys, CursorKeysReachTheirScrollCodes) {
    // Left and Right move by a line, Up and Down by a page, and the page keys by a year.
    const std::pair<int, ScrollCode> cases[] = {
        {Qt::Key_PageUp, ScrollCode::YearBack}, {Qt::Key_PageDown, ScrollCode::YearForward},
        {Qt::Key_End, ScrollCode::Bottom},      {Qt::Key_Home, ScrollCode::Top},
        {Qt::Key_Left, ScrollCode::LineUp},     {Qt::Key_Up, ScrollCode::PageUp},
        {Qt::Key_Right, ScrollCode::LineDown},  {Qt::Key_Down, ScrollCode::PageDown},
    };
    for (const auto& [qtKey, code] : cases) {
        const auto virtualKey = VirtualKeyOfQtKey(qtKey);
        // Has to stop the test here, as the next line dereferences the optional.
        ASSERT_TRUE(virtualKey.has_value()) << std::hex << qtKey;
        EXPECT_EQ(ScrollCodeOfKey(*virtualKey), code) << std::hex << qtKey;
    }
    // These have a virtual key code, as the table above shows, but scroll nothing.
    for (const int other : {Qt::Key_F1, Qt::Key_P, Qt::Key_0}) {
        EXPECT_EQ(ScrollCodeOfKey(*VirtualKeyOfQtKey(other)), std::nullopt) << std::hex << other;
    }
}

} // namespace
} // namespace wavelon
