// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/compatibility.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace wavelon {

// Compares the cycles of two people and writes the result as text. CompatibilityOf counts the
// agreeing days of each cycle, share() turns the counts into a fraction, and mean() averages the
// fractions, so that a long cycle weighs no more than a short one. mean() clamps numCycles again
// because the field is public and may have been changed; the divisor is thus at least 1.
double Compatibility::mean() const {
    const int count = std::clamp(numCycles, 1, CycleCount);
    double sum = 0;
    for (int k = 0; k < count; ++k) {
        sum += cycles[static_cast<size_t>(k)].share();
    }
    return sum / count;
}

Compatibility CompatibilityOf(const TwoBirthDays& births, int numCycles) {
    Compatibility result;
    result.numCycles = std::clamp(numCycles, 1, CycleCount);
    const DayNumber start = std::max(births.first, births.second);
    // Every cycle is counted, whatever numCycles says; that number only limits the mean.
    for (size_t k = 0; k < CycleCount; ++k) {
        CycleAgreement& agreement = result.cycles[k];
        for (DayNumber day = start; day < start + CycleLengths[k]; ++day) {
            const CycleState first = CycleStates(day, births.first)[k];
            const CycleState second = CycleStates(day, births.second)[k];
            if (first == CycleState::Critical || second == CycleState::Critical) {
                continue;
            }
            ++agreement.counted;
            if (first == second) {
                ++agreement.agreeing;
            }
        }
    }
    return result;
}

std::string SharePercent(double share) {
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "%.1f%%", share * 100);
    return text.data();
}

std::string AgreementDays(const CycleAgreement& agreement, TextLookup lookup) {
    return FormatText(lookup("Compare", WAVELON_TEXT("Compare", "%1 of %2 days")),
                      {std::to_string(agreement.agreeing), std::to_string(agreement.counted)});
}

} // namespace wavelon
