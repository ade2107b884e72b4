// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

namespace wavelon {

inline constexpr uint16_t NoMessage = 0xFFFF;

// Where the message of one attribute index lies in the message file.
struct MessageIndexEntry {
    uint16_t Offset = NoMessage;
    uint16_t Length = 0;
};

using MessageIndex = std::array<MessageIndexEntry, 256>;

} // namespace wavelon
