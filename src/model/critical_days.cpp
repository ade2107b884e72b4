// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/critical_days.h"

#include "model/display_names.h"

#include <algorithm>

namespace wavelon {

// Finds the days on which a person's cycles are critical, and names those cycles. CriticalDaysIn
// tests each day of the range with CycleStates and packs the result into a bit mask, which
// CriticalCycleNames reads back through isCritical. A range that ends before it starts, or before
// the birth, gives an empty list.
std::vector<CriticalDay> CriticalDaysIn(DayNumber birthDay, DayNumber first, DayNumber last,
                                        int numCycles) {
    std::vector<CriticalDay> days;
    // The upper limit keeps the index into states valid; with zero cycles the mask stays 0 and no
    // day is listed.
    const int cycles = std::clamp(numCycles, 0, CycleCount);
    // The chart never shows a day before the birth, and neither does this.
    for (DayNumber day = std::max(first, birthDay); day <= last; ++day) {
        const CycleStateSet states = CycleStates(day, birthDay);
        uint8_t mask = 0;
        for (int k = 0; k < cycles; ++k) {
            if (states[static_cast<size_t>(k)] == CycleState::Critical) {
                // Cycle k + 1 sets bit k: the first two cycles critical together give 1 | 2 = 3.
                mask = static_cast<uint8_t>(mask | (1U << k));
            }
        }
        if (mask != 0) {
            days.push_back(CriticalDay{day, mask});
        }
    }
    return days;
}

std::string CriticalCycleNames(const CriticalDay& day) {
    return CriticalCycleNames(day, EnglishNames().cycles);
}

std::string CriticalCycleNames(const CriticalDay& day,
                               const std::array<std::string, CycleCount>& cycleNames) {
    std::string names;
    for (int k = 1; k <= CycleCount; ++k) {
        if (day.isCritical(k)) {
            if (!names.empty()) {
                names += ", ";
            }
            names += cycleNames[static_cast<size_t>(k - 1)];
        }
    }
    return names;
}

} // namespace wavelon
