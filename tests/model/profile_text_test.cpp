// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/profile_storage.h"
#include "model/profile_text.h"
#include "support/watchdog.h"

#include <chrono>
#include <gtest/gtest.h>

namespace wavelon {
namespace {

ProfileText Parse(std::string_view bytes) {
    return ProfileText(bytes, "Wavelon");
}

// Section and key names match in any case, and spaces around key and value are dropped. The 9
// belongs to another section and the legend line is a comment, so the default 1 is returned for
// it.
TEST(ProfileText, ReadsKeysOfItsOwnSectionOnly) {
    const auto text =
        Parse("[Other]\nDaysInView=9\n[wavelon]\n  daysinview = 45 \n; DisplayLegend=0\n");
    EXPECT_EQ(text.readInt("DaysInView", 31), 45);
    EXPECT_EQ(text.readInt("DisplayLegend", 1), 1);
    EXPECT_EQ(text.readString("Missing", "X"), "X");
}

// A key commented out inside the section is no key, even with no space after
// the ";", and the first of a repeated key counts.
TEST(ProfileText, ACommentedOutKeyIsNotRead) {
    EXPECT_EQ(Parse("[Wavelon]\n;DaysInView=60\n").readInt("DaysInView", 31), 31);
    EXPECT_EQ(Parse("[Wavelon]\n;DaysInView=60\nDaysInView=45\n").readInt("DaysInView", 31), 45);
    // Even asking for the name with its semicolon finds nothing.
    EXPECT_EQ(Parse("[Wavelon]\n;DaysInView=60\n").readString(";DaysInView", "none"), "none");
}

// A byte order mark left in front of the bracket would hide the section. The last line counts
// without a line end, and no carriage return may stay in the value, or "two" would not match.
TEST(ProfileText, LineEndsAndByteOrderMark) {
    for (const std::string_view bytes : {"\xEF\xBB\xBF[Wavelon]\r\nA=1\r\nB=two\r\n",
                                         "[Wavelon]\rA=1\rB=two", "[Wavelon]\nA=1\nB=two"}) {
        const auto text = Parse(bytes);
        EXPECT_EQ(text.readInt("A", 0), 1);
        EXPECT_EQ(text.readString("B", ""), "two");
    }
}

TEST(ProfileText, FirstOfARepeatedKeyCounts) {
    const auto text = Parse("[Wavelon]\nA=1\nA=2\n[Wavelon]\nA=3\nB=4\n");
    EXPECT_EQ(text.readInt("A", 0), 1);
    EXPECT_EQ(text.readInt("B", 0), 4); // a second copy of the section is read too
}

// Reading is lenient: digits count up to the first other character, so "0x10" gives 0, and numbers
// too large stop at the 32-bit limits. Text without digits gives 0, but an empty value gives the
// default, like a missing key.
TEST(ProfileText, IntegersReadLikeProfileIntegers) {
    const struct {
        std::string_view value;
        int32_t expected;
    } cases[] = {
        {"42", 42},
        {" -7", -7},
        {"+8", 8},
        {"12abc", 12},
        {"abc", 0},
        {"", 31},
        {"0x10", 0},
        {"99999999999", INT32_MAX},
        {"-99999999999", INT32_MIN},
    };
    for (const auto& c : cases) {
        // The joined string is gone after this statement, so the parsed text must hold its own
        // copy of the bytes.
        const auto text = Parse("[Wavelon]\nK=" + std::string(c.value) + "\n");
        EXPECT_EQ(text.readInt("K", 31), c.expected) << c.value;
    }
    EXPECT_EQ(Parse("").readInt("K", 31), 31);
}

// Here the whole text must be a number, apart from spaces around it. One beyond INT32_MAX is
// refused rather than cut to the limit as readInt does.
TEST(ProfileText, StrictDecimals) {
    EXPECT_EQ(ParseDecimal32(" -12 "), -12);
    EXPECT_EQ(ParseDecimal32("727364"), 727364);
    EXPECT_EQ(ParseDecimal32("2147483647"), INT32_MAX);
    EXPECT_EQ(ParseDecimal32("2147483648"), std::nullopt);
    EXPECT_EQ(ParseDecimal32("12abc"), std::nullopt);
    EXPECT_EQ(ParseDecimal32(""), std::nullopt);
    EXPECT_EQ(ParseDecimal32("-"), std::nullopt);
}

// A changed key keeps its line. A new one goes after the section's last line that is not blank,
// here B=3, so the blank line before [Last] stays where it was. The line without "=" and the A of
// the other section are untouched.
TEST(ProfileText, SettingAKeyKeepsEverythingElse) {
    auto text =
        Parse("; my settings\n[Other]\nA=1\n\n[Wavelon]\nA=2\nodd line\nB=3\n\n[Last]\nC=4\n");
    EXPECT_TRUE(text.set("A", "5"));
    EXPECT_TRUE(text.set("New", "6"));
    EXPECT_TRUE(text.set("B", std::nullopt));
    EXPECT_EQ(text.bytes(),
              "; my settings\n[Other]\nA=1\n\n[Wavelon]\nA=5\nodd line\nNew=6\n\n[Last]\nC=4\n");
}

// The result tells whether the bytes changed; removing a key that is not there counts as no
// change.
TEST(ProfileText, UnchangedValueChangesNothing) {
    auto text = Parse("[Wavelon]\nA=5\n");
    EXPECT_FALSE(text.set("A", "5"));
    EXPECT_FALSE(text.set("Missing", std::nullopt));
}

// The first copy takes the value and the later ones go, also those in a second section and in
// other letter case. The second section's header stays even when nothing is left under it.
TEST(ProfileText, WritingARepeatedKeyLeavesOneCopy) {
    auto text = Parse("[Wavelon]\nA=1\nA=2\nB=0\n[Wavelon]\na=3\n");
    EXPECT_TRUE(text.set("A", "9"));
    EXPECT_EQ(text.bytes(), "[Wavelon]\nA=9\nB=0\n[Wavelon]\n");
    EXPECT_TRUE(text.set("B", std::nullopt));
    EXPECT_EQ(text.readString("B", "gone"), "gone");
}

// A key repeated until the file is as large as a settings file may be: each
// copy costs the same, however many there are. The time limit is far beyond
// what that takes, and far below what a cost in the square of the copies
// would.
TEST(ProfileText, AKeyRepeatedAllOverALargeFileIsSetAtOnce) {
    std::string bytes = "[Wavelon]\nDaysInView=40\n";
    const std::string copy = "daysinview=31\nOther=1\n";
    // Stops before a copy would take the text over the size limit.
    while (bytes.size() + copy.size() <= static_cast<size_t>(MaxProfileFileSize)) {
        bytes += copy;
    }
    const struct {
        std::optional<std::string_view> value;
        std::string expected;
    } cases[] = {
        {"40", "[Wavelon]\nDaysInView=40\nOther=1\n"},
        {"50", "[Wavelon]\nDaysInView=50\nOther=1\n"},
        {std::nullopt, "[Wavelon]\nOther=1\n"},
    };
    const test::Watchdog watchdog("setting a key repeated a million times",
                                  std::chrono::seconds(20));
    for (const auto& c : cases) {
        auto text = Parse(bytes);
        EXPECT_EQ(text.readInt("DaysInView", 0), 40);
        // True even for 40, the value already read: removing the later copies changes the bytes.
        EXPECT_TRUE(text.set("DaysInView", c.value));
        EXPECT_TRUE(text.set("Other", std::nullopt)); // and every copy of another
        EXPECT_TRUE(text.set("Other", "1"));
        EXPECT_EQ(text.bytes(), c.expected);
    }
}

// The new section goes at the end with the line ends the file already uses; an empty file gets
// plain line feeds.
TEST(ProfileText, NewSectionWhenThereIsNone) {
    auto text = Parse("[Other]\r\nA=1\r\n");
    EXPECT_TRUE(text.set("DaysInView", "40"));
    EXPECT_EQ(text.bytes(), "[Other]\r\nA=1\r\n[Wavelon]\r\nDaysInView=40\r\n");
    auto empty = Parse("");
    EXPECT_TRUE(empty.set("A", "1"));
    EXPECT_EQ(empty.bytes(), "[Wavelon]\nA=1\n");
}

TEST(ProfileText, AValueCanNeverStartALineOfItsOwn) {
    auto text = Parse("[Wavelon]\n");
    // The length is given because the zero byte would otherwise end the string. Carriage return,
    // line feed and zero byte each become a space, hence the two spaces after "Eve". Kept as they
    // were, they would set DaysInView to 7 on the next reading.
    text.set("Person0", std::string_view("Eve\r\nDaysInView=7\0x:1", 21));
    const auto reread = Parse(text.bytes());
    EXPECT_EQ(reread.readInt("DaysInView", 31), 31);
    EXPECT_EQ(reread.readString("Person0", ""), "Eve  DaysInView=7 x:1");
}

TEST(ProfileText, ByteOrderMarkSurvivesAWrite) {
    auto text = Parse("\xEF\xBB\xBF[Wavelon]\nA=1\n");
    text.set("A", "2");
    EXPECT_EQ(text.bytes(), "\xEF\xBB\xBF[Wavelon]\nA=2\n");
}

TEST(ProfileText, GarbageIsKeptAndNeverMistakenForKeys) {
    std::string garbage;
    for (int i = 0; i < 4096; ++i) {
        // 7919 is odd, so each of the 256 byte values comes up 16 times, brackets, equals signs,
        // line ends and zero bytes among them. The last byte is no line end, so the new section
        // header must be put on a line of its own to be found again.
        garbage += static_cast<char>((i * 7919) % 256);
    }
    auto text = Parse(garbage);
    EXPECT_EQ(text.readInt("DaysInView", 31), 31);
    EXPECT_TRUE(text.set("DaysInView", "40"));
    const auto reread = Parse(text.bytes());
    EXPECT_EQ(reread.readInt("DaysInView", 31), 40);
}

// A value of 102400 characters must come back whole, and the line after it must still be found.
TEST(ProfileText, LongLine) {
    const std::string longValue(100 * 1024, 'x');
    auto text = Parse("[Wavelon]\nLong=" + longValue + "\nA=1\n");
    EXPECT_EQ(text.readString("Long", "").size(), longValue.size());
    EXPECT_EQ(text.readInt("A", 0), 1);
}

} // namespace
} // namespace wavelon
