// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/pen_geometry.h"

#include <gtest/gtest.h>

namespace wavelon {
namespace {

// A width of 0 counts as 1, and the device width is that times the scale. The offset follows the
// width before scaling: 1 at 2x covers two pixels and still gets 0.5, while 2 at 1.5x covers three
// and gets 0. At 1x a one-pixel pen is cosmetic and has no offset, which keeps unscaled drawing
// unchanged.
TEST(PenGeometryFor, PensGrowWithTheScaleAndStayAsTheyWereAtOnePixelToTheUnit) {
    const struct {
        int32_t width;
        double scale;
        PenGeometry expected;
    } cases[] = {
        {0, 1.0, {1, 0, true}},
        {1, 1.0, {1, 0, true}},
        {2, 1.0, {2, 0, false}},
        {1, 1.25, {1.25, 0.5, false}},
        {1, 1.5, {1.5, 0.5, false}},
        {1, 2.0, {2, 0.5, false}},
        {0, 2.0, {2, 0.5, false}},
        {2, 2.0, {4, 0, false}},
        {2, 1.5, {3, 0, false}},
        {1, 3.0, {3, 0.5, false}},
        // A device that tells no ratio is taken as 1x.
        {1, 0.0, {1, 0, true}},
    };
    for (const auto& c : cases) {
        const PenGeometry geometry = PenGeometryFor(c.width, c.scale);
        EXPECT_DOUBLE_EQ(geometry.deviceWidth, c.expected.deviceWidth)
            << "width " << c.width << " at " << c.scale;
        EXPECT_DOUBLE_EQ(geometry.offset, c.expected.offset)
            << "width " << c.width << " at " << c.scale;
        EXPECT_EQ(geometry.cosmetic, c.expected.cosmetic)
            << "width " << c.width << " at " << c.scale;
    }
}

} // namespace
} // namespace wavelon
