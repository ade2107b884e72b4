// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/message_index.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace wavelon {

// The message file starts with its index: 256 entries of four bytes, each an
// Offset and a Length in little-endian order.
inline constexpr size_t IndexEntrySize = 4;
inline constexpr size_t IndexBlockSize = std::tuple_size_v<MessageIndex> * IndexEntrySize;
using IndexBlock = std::array<char, IndexBlockSize>;

// Where the chained XOR of the index block starts. Reader and writer must
// agree on it; changing it makes every existing message file unreadable.
inline constexpr uint8_t IndexSeed = 0xB5;

// The index block is chained over its stored bytes, with each byte's position
// (mod 256) mixed in: stored = plain ^ (i mod 256) ^ previous stored byte.
void ScrambleIndexBlock(std::span<char> block);
void DescrambleIndexBlock(std::span<char> block);

// A message is chained by itself, from the low byte of its file offset:
// stored = plain ^ previous stored byte. Any prefix descrambles on its own.
void ScrambleMessage(std::span<char> bytes, uint16_t offset);
void DescrambleMessage(std::span<char> bytes, uint16_t offset);

// The plain index block and the entries it holds.
MessageIndex DecodeIndex(const IndexBlock& plain);
IndexBlock EncodeIndex(const MessageIndex& index);

// The length of `text` without a UTF-8 character that was cut off at its end,
// so that a text cut at a byte count still ends on a whole character.
size_t WholeUtf8Length(std::string_view text);

} // namespace wavelon
