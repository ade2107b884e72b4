// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/text_wrap.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace wavelon {
namespace {

// Every character 10 wide; the first line's font 12 wide.
int32_t Width(bool firstLine, std::string_view text) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are skipped, so a two-byte é
    // counts once and is 10 wide, not 20.
    const auto characters = std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    });
    return static_cast<int32_t>(characters) * (firstLine ? 12 : 10);
}

// Left 100, indent 5, reserve 20: the first line has room for `firstRoom`,
// later lines 20 less.
BlockFrame FrameWithRoom(int32_t firstRoom) {
    // With firstRoom 90 the right edge is 215. The first line starts at 105 and keeps 20 free,
    // which leaves 90; later lines start at 125 and have 70.
    return BlockFrame{100, 50, 100 + 5 + 20 + firstRoom, 5, 20, 40};
}

// A wrapped line holds byte offsets, with the end exclusive, and no text. The text passed here
// must therefore be the one that was wrapped.
std::vector<std::string> LinesOf(std::string_view text, const WrappedBlock& block) {
    std::vector<std::string> lines;
    for (const WrappedLine& line : block.lines) {
        lines.emplace_back(text.substr(line.begin, line.end - line.begin));
    }
    return lines;
}

TEST(WrapTextBlock, HeadingThenAnEmptyLineThenTheText) {
    const std::string_view text = "Mon 3 January 1994\r\n\r\nThe days are long.";
    const WrappedBlock block = WrapTextBlock(text, FrameWithRoom(1000), Width);
    // Each row gives begin, end, x and y. The heading fills bytes 0 to 17 and its line end 18 and
    // 19, so the empty line sits at 20 and the text starts at 22.
    const std::vector<WrappedLine> expected = {
        {0, 18, 105, 50},  // the heading, one average character in
        {20, 20, 125, 60}, // empty, a quarter line lower
        {22, 40, 125, 100},
    };
    EXPECT_EQ(block.lines, expected);
    // The text's first line lies 1¼ lines below the heading's top.
    EXPECT_EQ(block.lines[2].y - block.lines[0].y, 50);
    // The heading adds just a quarter of the line height of 40, and the two lines after it add 40
    // each: 10 + 80.
    EXPECT_EQ(block.height, 90);
}

TEST(WrapTextBlock, BreaksAtTheLastBlankThatFits) {
    struct Case {
        const char* name;
        std::string text;
        int32_t laterRoom;
        std::vector<std::string> lines; // after the heading "H" and the empty line
    };
    // At 10 a character, "aaa bbb" takes 70 and a third word would make 110, over the room of 100.
    // A line of exactly 100 still fits. The blank at a break belongs to neither line, but one at
    // the end of the text is kept, and a final line end opens one more empty line.
    const Case cases[] = {
        {"two words a line", "aaa bbb ccc ddd", 100, {"aaa bbb", "ccc ddd"}},
        {"a line exactly as wide as the room", "aaaa bbbbb ccc", 100, {"aaaa bbbbb", "ccc"}},
        {"a last word that does not fit", "aaa bbb cc", 90, {"aaa bbb", "cc"}},
        {"everything fits", "aaa bbb", 100, {"aaa bbb"}},
        {"paragraphs", "aaa\r\n\r\nbbb", 100, {"aaa", "", "bbb"}},
        {"bare line feeds", "aaa\nbbb\n\nccc", 100, {"aaa", "bbb", "", "ccc"}},
        {"a text ending in a line end", "aaa\r\n", 100, {"aaa", ""}},
        {"a blank kept at the end", "aaa ", 100, {"aaa "}},
    };
    for (const Case& c : cases) {
        const std::string text = "H\r\n\r\n" + c.text;
        // FrameWithRoom takes the first line's room, which is 20 more than that of the later lines
        // under test.
        const WrappedBlock block = WrapTextBlock(text, FrameWithRoom(c.laterRoom + 20), Width);
        std::vector<std::string> lines = LinesOf(text, block);
        // The erase below removes two lines and needs them to exist.
        ASSERT_GE(lines.size(), 2u) << c.name;
        EXPECT_EQ(lines[0], "H") << c.name;
        EXPECT_EQ(lines[1], "") << c.name;
        lines.erase(lines.begin(), lines.begin() + 2);
        EXPECT_EQ(lines, c.lines) << c.name;
        EXPECT_EQ(block.height, 10 + 40 * static_cast<int32_t>(block.lines.size() - 1)) << c.name;
    }
}

TEST(WrapTextBlock, LaterLinesStartOneWidestCharacterFurtherIn) {
    const std::string_view text = "Heading\r\n\r\naaa bbb ccc";
    // "Heading" takes 7 times 12, or 84, of its 90. "aaa bbb" fills the later room of 70 exactly,
    // so "ccc" moves down.
    const WrappedBlock block = WrapTextBlock(text, FrameWithRoom(90), Width);
    ASSERT_EQ(block.lines.size(), 4u);
    EXPECT_EQ(block.lines[0].x, 105);
    for (size_t i = 1; i < block.lines.size(); ++i) {
        EXPECT_EQ(block.lines[i].x, 125) << i;
    }
    // Each line keeps within its room: 90 on the first, 70 after it.
    EXPECT_EQ(LinesOf(text, block), (std::vector<std::string>{"Heading", "", "aaa bbb", "ccc"}));
}

TEST(WrapTextBlock, MeasuresOnlyTheFirstLineInItsOwnFont) {
    // 7 characters of 12 fit 90, so the heading breaks after "Mon 3"; its
    // rest is a later line, measured and indented as one.
    std::vector<std::pair<bool, std::string>> measured;
    const std::string_view text = "Mon 3 January\r\n\r\nx";
    const WrappedBlock block =
        WrapTextBlock(text, FrameWithRoom(90), [&](bool firstLine, std::string_view part) {
            // Records each request before passing it on to Width, so the wrapping itself is
            // unchanged and the flags can be checked afterwards.
            measured.emplace_back(firstLine, std::string(part));
            return Width(firstLine, part);
        });
    EXPECT_EQ(LinesOf(text, block), (std::vector<std::string>{"Mon 3", "January", "", "x"}));
    EXPECT_EQ(block.lines[1].x, 125);
    // Without this flag the loop would also pass if the first line's font were never asked for.
    bool firstLineMeasured = false;
    for (const auto& [firstLine, part] : measured) {
        if (firstLine) {
            firstLineMeasured = true;
            EXPECT_NE(std::string_view("Mon 3 January").find(part), std::string_view::npos) << part;
        } else {
            EXPECT_EQ(part.find("Mon"), std::string::npos) << part;
        }
    }
    EXPECT_TRUE(firstLineMeasured);
}

TEST(WrapTextBlock, AtTheRoomsEdgeTheLineIsMeasuredWhole) {
    // A "y" before a blank kerns 4 closer: pieces measured apart add up to
    // more than the line they make.
    const auto kerned = [](bool, std::string_view part) {
        // All 11 characters make 110, and the two places where a "y" meets a blank take off 8,
        // which leaves 102. "yyy yyy" has one such place: 70 less 4 is 66.
        int32_t width = Width(false, part);
        for (size_t at = part.find("y "); at != std::string_view::npos;
             at = part.find("y ", at + 1)) {
            width -= 4;
        }
        return width;
    };
    const std::string_view text = "H\r\n\r\nyyy yyy yyy";
    struct Case {
        int32_t laterRoom;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {102, {"yyy yyy yyy"}},    // 110 by the pieces, 102 whole
        {101, {"yyy yyy", "yyy"}}, // 66 whole
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines =
            LinesOf(text, WrapTextBlock(text, FrameWithRoom(c.laterRoom + 20), kerned));
        lines.erase(lines.begin(), lines.begin() + 2);
        EXPECT_EQ(lines, c.lines) << c.laterRoom;
    }
}

TEST(WrapTextBlock, AWordWiderThanTheRoomIsCutAndLosesNothing) {
    const std::string_view text = "H\r\n\r\nabcdefghijklmnop qr";
    // Later lines have room for 50, or five characters. The 16 letters leave a single "p" after
    // three cuts, and the next word joins it because "p qr" needs only 40.
    const WrappedBlock block = WrapTextBlock(text, FrameWithRoom(70), Width);
    EXPECT_EQ(LinesOf(text, block),
              (std::vector<std::string>{"H", "", "abcde", "fghij", "klmno", "p qr"}));
}

TEST(WrapTextBlock, NeverCutsACharacterInTwo) {
    const std::string_view text = "H\r\n\r\n\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"; // ééééé
    // The later room is 30, so three characters fit, which are six bytes. Offsets must move by
    // whole characters here, or a line would end between C3 and A9.
    const WrappedBlock block = WrapTextBlock(text, FrameWithRoom(50), Width);
    EXPECT_EQ(LinesOf(text, block),
              (std::vector<std::string>{"H", "", "\xC3\xA9\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9"}));
}

TEST(WrapTextBlock, EveryLineMakesProgressWithoutRoom) {
    const std::string_view text = "H\r\n\r\nab";
    // The right edge is at 10 while later lines start at 25, so their room is negative. Each line
    // still takes one character; if it took none, the wrapping could not reach the end of the
    // text.
    const WrappedBlock block = WrapTextBlock(text, BlockFrame{0, 0, 10, 5, 20, 40}, Width);
    EXPECT_EQ(LinesOf(text, block), (std::vector<std::string>{"H", "", "a", "b"}));
}

} // namespace
} // namespace wavelon
