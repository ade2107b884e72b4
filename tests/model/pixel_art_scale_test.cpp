// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/pixel_art_scale.h"

#include <gtest/gtest.h>
#include <string>

namespace wavelon {
namespace {

// Rows of one-letter colours, to read the cases as pictures.
PixelGrid Grid(std::initializer_list<std::string> rows) {
    // Pixels are stored row by row from the top, and each letter's character code serves as its
    // colour. The width is that of the last row, so all rows must be equally long.
    PixelGrid grid;
    grid.height = static_cast<int>(rows.size());
    for (const std::string& row : rows) {
        grid.width = static_cast<int>(row.size());
        for (const char c : row) {
            grid.pixels.push_back(static_cast<uint32_t>(c));
        }
    }
    return grid;
}

// Each pixel becomes a block of two by two. A corner of it takes the neighbours' colour only when
// the two beside that corner agree and differ from the opposite ones. In the step, the dot has #
// to its left and below, so its lower left corner turns to #. Around a lone dot opposite
// neighbours agree too, so nothing is cut.
TEST(Scale2x, EdgesStayStraightAndSlopesAreSmoothed) {
    const struct {
        const char* what;
        PixelGrid picture;
        PixelGrid twice;
    } cases[] = {
        {"one pixel", Grid({"#"}), Grid({"##", "##"})},
        {"flat area", Grid({"..", ".."}), Grid({"....", "....", "....", "...."})},
        {"a one-pixel line stays two pixels wide and straight", Grid({"...", "###", "..."}),
         Grid({"......", "......", "######", "######", "......", "......"})},
        {"a lone dot stays square", Grid({"...", ".#.", "..."}),
         Grid({"......", "......", "..##..", "..##..", "......", "......"})},
        {"a step is cut on its slope", Grid({"#.", "##"}), Grid({"##..", "###.", "####", "####"})},
        {"a diagonal becomes a slope two pixels wide, not a staircase", Grid({"#..", ".#.", "..#"}),
         Grid({"##....", "#.#...", ".###..", "..###.", "...#.#", "....##"})},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Scale2x(c.picture), c.twice) << c.what;
    }
}

// Smoothing copies colours and never mixes them, so each pixel of the result must occur in the
// source. Nine different letters leave no two neighbours alike.
TEST(Scale2x, KeepsTheColoursItWasGiven) {
    const PixelGrid picture = Grid({"ab.", "#RY", "nmw"});
    const PixelGrid twice = Scale2x(picture);
    ASSERT_EQ(twice.width, 6);
    ASSERT_EQ(twice.height, 6);
    for (const uint32_t pixel : twice.pixels) {
        EXPECT_NE(std::find(picture.pixels.begin(), picture.pixels.end(), pixel),
                  picture.pixels.end());
    }
}

} // namespace
} // namespace wavelon
