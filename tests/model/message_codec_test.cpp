// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/message_codec.h"

#include <gtest/gtest.h>
#include <random>
#include <string>

namespace wavelon {
namespace {

// Checks the XOR chains that hide stored messages and the index block, the byte layout of the
// index, and the dropping of a character cut short at the end of UTF-8 text. Inputs come from
// literal byte values or a seeded generator, and expected results are XORs worked out by hand or
// from an untouched copy. The scrambling functions overwrite their argument, so a test that needs
// the earlier bytes keeps them in a second variable.
std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (int value : values) {
        bytes += static_cast<char>(value);
    }
    return bytes;
}

std::string RandomBytes(size_t size, unsigned seed) {
    // The fixed seed repeats the same bytes on each run. The distribution draws int because the
    // standard does not allow it over char types.
    std::mt19937 generator(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string bytes(size, '\0');
    for (char& c : bytes) {
        c = static_cast<char>(byte(generator));
    }
    return bytes;
}

TEST(MessageCodecTest, MessageChainStartsFromTheLowByteOfItsOffset) {
    const int b0 = 0x41, b1 = 0x7F, b2 = 0x00;
    std::string message = Bytes({b0, b1, b2});
    // The low byte of the offset, 0x23, turns 0x41 into 0x62. Later bytes use the stored
    // neighbour, not the decoded one: 0x7F ^ 0x41 gives 0x3E, and 0x00 ^ 0x7F gives 0x7F.
    DescrambleMessage(message, 0x0123);
    EXPECT_EQ(message, Bytes({b0 ^ 0x23, b1 ^ b0, b2 ^ b1}));
}

TEST(MessageCodecTest, MessageChainCarriesTheStoredByte) {
    std::string message = "AB";
    ScrambleMessage(message, 0x0410);
    EXPECT_EQ(message, Bytes({'A' ^ 0x10, 'B' ^ ('A' ^ 0x10)}));
}

// Every stored byte is its plain byte XOR the stored byte before it, at any
// length and on either side of every eight-byte bound.
TEST(MessageCodecTest, MessageChainHoldsAtEveryLength) {
    for (size_t length = 0; length <= 19; ++length) {
        const std::string plain = RandomBytes(length, static_cast<unsigned>(length) + 3);
        std::string stored = plain;
        ScrambleMessage(stored, 0x015A);
        for (size_t i = 0; i < length; ++i) {
            // char may be signed, so a stored byte of 0x80 or more would widen to a negative int
            // and spoil the comparison; the casts keep both sides in 0 to 255.
            const auto before = static_cast<uint8_t>(i == 0 ? 0x5A : stored[i - 1]);
            EXPECT_EQ(static_cast<uint8_t>(stored[i]), static_cast<uint8_t>(plain[i]) ^ before)
                << "byte " << i << " of " << length;
        }
        std::string read = stored;
        DescrambleMessage(read, 0x015A);
        EXPECT_EQ(read, plain) << length << " bytes";
    }
}

TEST(MessageCodecTest, IndexChainMixesInThePositionModulo256) {
    const std::string stored = RandomBytes(IndexBlockSize, 7);
    IndexBlock block{};
    std::copy(stored.begin(), stored.end(), block.begin());
    DescrambleIndexBlock(block);

    const auto at = [&](size_t i) { return static_cast<uint8_t>(stored[i]); };
    struct Case {
        size_t position;
        int expected;
    };
    // Position 256 contributes 0 and position 257 contributes 1, while the stored byte before is
    // still taken across that wrap.
    const Case cases[] = {
        {0, at(0) ^ IndexSeed},
        {1, at(1) ^ 1 ^ at(0)},
        {255, at(255) ^ 255 ^ at(254)},
        {256, at(256) ^ 0 ^ at(255)},
        {257, at(257) ^ 1 ^ at(256)},
        {512, at(512) ^ 0 ^ at(511)},
        {1023, at(1023) ^ 255 ^ at(1022)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<uint8_t>(block[c.position]), c.expected) << "byte " << c.position;
    }
}

TEST(MessageCodecTest, ScramblingInvertsDescrambling) {
    const std::string plain = RandomBytes(3000, 11);

    std::string message = plain;
    ScrambleMessage(message, 0x0A07);
    // Without this check, a pair of functions that did nothing would pass the round trip.
    EXPECT_NE(message, plain);
    DescrambleMessage(message, 0x0A07);
    EXPECT_EQ(message, plain);

    IndexBlock block{};
    std::copy_n(plain.begin(), block.size(), block.begin());
    const IndexBlock original = block;
    ScrambleIndexBlock(block);
    EXPECT_NE(block, original);
    DescrambleIndexBlock(block);
    EXPECT_EQ(block, original);
}

TEST(MessageCodecTest, PrefixOfAMessageDescramblesAlone) {
    const std::string plain = "The first part, then the rest";
    std::string stored = plain;
    // Descrambling a byte needs the stored byte before it and none after it, so a cut tail does no
    // harm. Nine bytes run one past the eight-byte bound.
    ScrambleMessage(stored, 0x0400);
    std::string prefix = stored.substr(0, 9);
    DescrambleMessage(prefix, 0x0400);
    EXPECT_EQ(prefix, plain.substr(0, 9));
}

TEST(MessageCodecTest, IndexEntriesAreLittleEndianOffsetThenLength) {
    MessageIndex index;
    index[1] = {0x0456, 0x0789};
    index[255] = {0x0400, 0x0000};
    // Entry 0 is not assigned above, so its FF FF 00 00 shows the default: offset 0xFFFF, length
    // 0. Entry 255 fills the last four bytes.
    const IndexBlock plain = EncodeIndex(index);

    EXPECT_EQ(std::string(plain.begin(), plain.begin() + 8),
              Bytes({0xFF, 0xFF, 0x00, 0x00, 0x56, 0x04, 0x89, 0x07}));
    EXPECT_EQ(std::string(plain.end() - 4, plain.end()), Bytes({0x00, 0x04, 0x00, 0x00}));

    const MessageIndex decoded = DecodeIndex(plain);
    for (size_t k = 0; k < index.size(); ++k) {
        EXPECT_EQ(decoded[k].Offset, index[k].Offset) << k;
        EXPECT_EQ(decoded[k].Length, index[k].Length) << k;
    }
}

TEST(MessageCodecTest, WholeUtf8LengthDropsOnlyACutCharacter) {
    struct Case {
        std::string text;
        size_t expected;
    };
    // A lead byte announces the length of its character: E2 calls for three bytes, so with two
    // present the count stops at the 2 bytes before it.
    const Case cases[] = {
        {"", 0},
        {"abc", 3},
        {"ab\xC3", 2},             // first byte of é
        {"ab\xC3\xA9", 4},         // é whole
        {"ab\xE2\x82", 2},         // two bytes of €
        {"ab\xE2\x82\xAC", 5},     // € whole
        {"ab\xF0\x9F\x98", 2},     // three bytes of an emoji
        {"ab\xF0\x9F\x98\x80", 6}, // the emoji whole
        {"\xE2\x82", 0},           // nothing whole is left
        {"ab\x80\x80", 4},         // stray continuation bytes are not a cut character
        {"a\x80\x80\x80\x80", 5},  //   however many there are
        {"ab\xFF", 3},             // nor is a byte that never starts one
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WholeUtf8Length(c.text), c.expected) << testing::PrintToString(c.text);
    }
}

} // namespace
} // namespace wavelon
