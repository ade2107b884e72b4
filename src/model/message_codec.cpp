// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/message_codec.h"

#include "model/utf8.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstring>
#include <type_traits>

namespace wavelon {
namespace {

uint8_t ByteAt(std::span<const char> bytes, size_t i) {
    return static_cast<uint8_t>(bytes[i]);
}

// A word as stored, from the machine's order, or back.
uint16_t LittleEndian(uint16_t word) {
    if constexpr (std::endian::native == std::endian::little) {
        return word;
    } else {
        return static_cast<uint16_t>(word << 8 | word >> 8);
    }
}

// The index and the messages are chained eight bytes at a time, the bytes of
// a word in memory order (little-endian), the rest one by one: every message
// read and built passes here. Words go in blocks of eight, read and written
// whole, so that the loop's own tests come once a block.
constexpr bool WordsInMemoryOrder = std::endian::native == std::endian::little;
constexpr uint64_t EveryByte = 0x0101010101010101u;
constexpr size_t WordsInBlock = 8;

// Passes `chain` every whole word of `bytes` from the start, with the last
// stored byte before it; returns where the bytes left over start.
template <typename Chain> size_t ChainWords(std::span<char> bytes, uint8_t& previous, Chain chain) {
    size_t at = 0;
    if constexpr (WordsInMemoryOrder) {
        const auto chainWords = [&](auto& words) {
            std::memcpy(words.data(), bytes.data() + at, sizeof words);
            for (uint64_t& word : words) {
                word = chain(word, previous);
            }
            std::memcpy(bytes.data() + at, words.data(), sizeof words);
            at += sizeof words;
        };
        std::array<uint64_t, WordsInBlock> block{};
        while (bytes.size() - at >= sizeof block) {
            chainWords(block);
        }
        std::array<uint64_t, 1> word{};
        while (bytes.size() - at >= sizeof word) {
            chainWords(word);
        }
    }
    return at;
}

// Each byte's position in the index block, mod 256, for the word at `at`, a
// multiple of eight: no byte of it wraps.
uint64_t PositionsOfWord(size_t at) {
    return (at % 256) * EveryByte + 0x0706050403020100u;
}

// Each byte becomes the XOR of itself and every byte before it, and of the
// byte stored before the word.
uint64_t ChainedWord(uint64_t word, uint8_t before) {
    word ^= word << 8;
    word ^= word << 16;
    word ^= word << 32;
    return word ^ (before * EveryByte);
}

} // namespace

void ScrambleIndexBlock(std::span<char> block) {
    uint8_t previous = IndexSeed;
    size_t position = 0;
    size_t at = ChainWords(block, previous, [&position](uint64_t word, uint8_t& before) {
        const uint64_t stored = ChainedWord(word ^ PositionsOfWord(position), before);
        position += sizeof word;
        before = static_cast<uint8_t>(stored >> 56);
        return stored;
    });
    for (; at < block.size(); ++at) {
        const auto stored = static_cast<uint8_t>(ByteAt(block, at) ^ (at % 256) ^ previous);
        block[at] = static_cast<char>(stored);
        previous = stored;
    }
}

void DescrambleIndexBlock(std::span<char> block) {
    uint8_t previous = IndexSeed;
    size_t position = 0;
    size_t at = ChainWords(block, previous, [&position](uint64_t word, uint8_t& before) {
        const uint64_t plain = word ^ ((word << 8) | before) ^ PositionsOfWord(position);
        position += sizeof word;
        before = static_cast<uint8_t>(word >> 56);
        return plain;
    });
    for (; at < block.size(); ++at) {
        const uint8_t stored = ByteAt(block, at);
        block[at] = static_cast<char>(stored ^ (at % 256) ^ previous);
        previous = stored;
    }
}

void ScrambleMessage(std::span<char> bytes, uint16_t offset) {
    auto previous = static_cast<uint8_t>(offset & 0xFF);
    size_t at = ChainWords(bytes, previous, [](uint64_t word, uint8_t& before) {
        const uint64_t stored = ChainedWord(word, before);
        before = static_cast<uint8_t>(stored >> 56);
        return stored;
    });
    for (; at < bytes.size(); ++at) {
        const auto stored = static_cast<uint8_t>(static_cast<uint8_t>(bytes[at]) ^ previous);
        bytes[at] = static_cast<char>(stored);
        previous = stored;
    }
}

void DescrambleMessage(std::span<char> bytes, uint16_t offset) {
    auto previous = static_cast<uint8_t>(offset & 0xFF);
    size_t at = ChainWords(bytes, previous, [](uint64_t word, uint8_t& before) {
        // Each byte XOR the stored byte before it.
        const uint64_t plain = word ^ ((word << 8) | before);
        before = static_cast<uint8_t>(word >> 56);
        return plain;
    });
    for (; at < bytes.size(); ++at) {
        const auto stored = static_cast<uint8_t>(bytes[at]);
        bytes[at] = static_cast<char>(stored ^ previous);
        previous = stored;
    }
}

// The block is the index as it lies in memory, its words little-endian.
static_assert(sizeof(MessageIndex) == IndexBlockSize &&
              std::is_trivially_copyable_v<MessageIndex> &&
              offsetof(MessageIndexEntry, Offset) == 0 && offsetof(MessageIndexEntry, Length) == 2);

MessageIndex DecodeIndex(const IndexBlock& plain) {
    MessageIndex index;
    std::memcpy(index.data(), plain.data(), plain.size());
    for (MessageIndexEntry& entry : index) {
        entry = {LittleEndian(entry.Offset), LittleEndian(entry.Length)};
    }
    return index;
}

IndexBlock EncodeIndex(const MessageIndex& index) {
    MessageIndex stored = index;
    for (MessageIndexEntry& entry : stored) {
        entry = {LittleEndian(entry.Offset), LittleEndian(entry.Length)};
    }
    IndexBlock plain{};
    std::memcpy(plain.data(), stored.data(), plain.size());
    return plain;
}

size_t WholeUtf8Length(std::string_view text) {
    // Only the last character can be incomplete: find where it starts, at
    // most three continuation bytes back.
    size_t start = text.size();
    while (start > 0 && text.size() - start < 4 && IsUtf8Continuation(text[start - 1])) {
        --start;
    }
    if (start == 0) {
        return text.size();
    }
    const size_t lead = start - 1;
    const size_t needed = Utf8SequenceLength(static_cast<uint8_t>(text[lead]));
    const size_t present = text.size() - lead;
    return needed > present ? lead : text.size();
}

} // namespace wavelon
