// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/message_codec.h"

#include "model/utf8.h"

#include <array>
#include <bit>
#include <cstring>

namespace wavelon {
namespace {

uint8_t ByteAt(std::span<const char> bytes, size_t i) {
    return static_cast<uint8_t>(bytes[i]);
}

uint16_t Word(const IndexBlock& block, size_t at) {
    return static_cast<uint16_t>(ByteAt(block, at) | (ByteAt(block, at + 1) << 8));
}

void PutWord(IndexBlock& block, size_t at, uint16_t value) {
    block[at] = static_cast<char>(value & 0xFF);
    block[at + 1] = static_cast<char>(value >> 8);
}

} // namespace

void ScrambleIndexBlock(std::span<char> block) {
    uint8_t previous = IndexSeed;
    for (size_t i = 0; i < block.size(); ++i) {
        const auto stored = static_cast<uint8_t>(ByteAt(block, i) ^ (i % 256) ^ previous);
        block[i] = static_cast<char>(stored);
        previous = stored;
    }
}

void DescrambleIndexBlock(std::span<char> block) {
    uint8_t previous = IndexSeed;
    for (size_t i = 0; i < block.size(); ++i) {
        const uint8_t stored = ByteAt(block, i);
        block[i] = static_cast<char>(stored ^ (i % 256) ^ previous);
        previous = stored;
    }
}

// Messages are chained eight bytes at a time, the bytes of a word in memory
// order (little-endian), the rest one by one: every message read and built
// passes here. Words go in blocks of eight, read and written whole, so that
// the loop's own tests come once a block.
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

void ScrambleMessage(std::span<char> bytes, uint16_t offset) {
    auto previous = static_cast<uint8_t>(offset & 0xFF);
    size_t at = ChainWords(bytes, previous, [](uint64_t word, uint8_t& before) {
        // Each byte becomes the XOR of itself and every byte before it.
        word ^= word << 8;
        word ^= word << 16;
        word ^= word << 32;
        word ^= before * EveryByte;
        before = static_cast<uint8_t>(word >> 56);
        return word;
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

MessageIndex DecodeIndex(const IndexBlock& plain) {
    MessageIndex index;
    for (size_t k = 0; k < index.size(); ++k) {
        index[k].Offset = Word(plain, k * IndexEntrySize);
        index[k].Length = Word(plain, k * IndexEntrySize + 2);
    }
    return index;
}

IndexBlock EncodeIndex(const MessageIndex& index) {
    IndexBlock plain{};
    for (size_t k = 0; k < index.size(); ++k) {
        PutWord(plain, k * IndexEntrySize, index[k].Offset);
        PutWord(plain, k * IndexEntrySize + 2, index[k].Length);
    }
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
