#include "model/compatibility.h"

#include <algorithm>

namespace wavelon {

double Compatibility::mean() const {
    const int count = std::clamp(numCycles, 1, CycleCount);
    double sum = 0;
    for (int k = 0; k < count; ++k) {
        sum += cycles[static_cast<size_t>(k)].share();
    }
    return sum / count;
}

Compatibility CompatibilityOf(DayNumber firstBirthDay, DayNumber secondBirthDay, int numCycles) {
    Compatibility result;
    result.numCycles = std::clamp(numCycles, 1, CycleCount);
    const DayNumber start = std::max(firstBirthDay, secondBirthDay);
    for (size_t k = 0; k < CycleCount; ++k) {
        CycleAgreement& agreement = result.cycles[k];
        for (DayNumber day = start; day < start + CycleLengths[k]; ++day) {
            const CycleState first = CycleStates(day, firstBirthDay)[k];
            const CycleState second = CycleStates(day, secondBirthDay)[k];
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

} // namespace wavelon
