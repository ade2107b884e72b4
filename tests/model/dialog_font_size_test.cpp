// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/dialog_font_size.h"

#include <gtest/gtest.h>

namespace wavelon {
namespace {

TEST(DialogPointSize, GrowsWithALargerSystemFontOnly) {
    const struct {
        double templatePoints;
        double systemPoints;
        double expected;
    } cases[] = {
        {8, 9, 8},
        {8, 7, 8},
        {8, 0, 8},
        {8, -1, 8},
        {8, 18, 16},
        {8, 13.5, 12},
        {8, 16, 8.0 * 16 / 9},
        {10, 27, 30},
        {8, 9.9, 8.8},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(DialogPointSize(c.templatePoints, c.systemPoints), c.expected)
            << c.templatePoints << " pt beside " << c.systemPoints << " pt";
    }
}

} // namespace
} // namespace wavelon
