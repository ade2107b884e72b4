// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/calendar.h"
#include "model/cycles.h"

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace wavelon {

// A day on which at least one cycle is Critical.
struct CriticalDay {
    DayNumber day = 0;
    uint8_t cycles = 0; // bit k - 1 set when cycle k is critical

    bool isCritical(int k) const { return (cycles >> (k - 1)) & 1U; }
    int cycleCount() const { return std::popcount(cycles); }
    // Two or more cycles cross the zero line together.
    bool multiple() const { return cycleCount() >= 2; }
    friend bool operator==(const CriticalDay&, const CriticalDay&) = default;
};

// Every day from `first` to `last` (both included, and none before the
// birth) on which one of the first `numCycles` cycles is Critical for someone
// born on `birthDay`, in date order.
std::vector<CriticalDay> CriticalDaysIn(DayNumber birthDay, DayNumber first, DayNumber last,
                                        int numCycles = CycleCount);

// "Physical, Emotional": the names of a day's critical cycles in cycle order.
std::string CriticalCycleNames(const CriticalDay& day);
// The same in the names given, cycle k at index k - 1.
std::string CriticalCycleNames(const CriticalDay& day,
                               const std::array<std::string, CycleCount>& cycleNames);

} // namespace wavelon
