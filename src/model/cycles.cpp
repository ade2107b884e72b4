// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/cycles.h"

namespace wavelon {

CycleStateSet CycleStates(DayNumber day, DayNumber birthDay) {
    CycleStateSet states{};
    for (int k = 0; k < CycleCount; ++k) {
        const int32_t c = CycleLengths[k];
        // C++ remainder takes the dividend's sign: a day before the birth day
        // gives a negative r, which counts as positive unless it is 0.
        const auto r = static_cast<int16_t>((day - birthDay) % c);
        const int32_t h = c / 2;
        if (r == 0 || r == h) {
            states[k] = CycleState::Critical;
        } else if (r < h) {
            states[k] = CycleState::Positive;
        } else {
            states[k] = CycleState::Negative;
        }
    }
    return states;
}

AttributeIndex AttributeIndexOf(const CycleStateSet& states) {
    unsigned index = 0;
    for (int n = CycleCount - 1; n >= 0; --n) {
        index = index * 4 + static_cast<unsigned>(states[n]);
    }
    return static_cast<AttributeIndex>(index);
}

SineTable BuildSineTable() {
    constexpr int Quarter = SineSamples / 4;
    std::array<int16_t, Quarter> q{};
    int16_t sum = 0;
    for (int i = 0; i < Quarter; ++i) {
        sum = static_cast<int16_t>(sum + ((PackedQuarterWave[i / 5] >> (3 * (i % 5))) & 7));
        q[i] = sum;
    }
    SineTable table;
    for (int k = 0; k < Quarter; ++k) {
        table.T[k] = q[k];
        table.T[2 * Quarter - 1 - k] = q[k]; // the second quarter mirrors the first
    }
    for (int k = SineSamples / 2; k < SineSamples; ++k) {
        table.T[k] = static_cast<int16_t>(-table.T[k - SineSamples / 2]);
    }
    return table;
}

int16_t SampleIndex(const CurveSample& sample) {
    const int32_t c = CycleLengths[sample.k - 1];
    const int32_t period = 3 * c; // in thirds of a day
    const int32_t p = sample.t % c;
    const int32_t n = 3 * p - 1 + sample.l; // sample 1 sits on the day's own phase
    int32_t index = (n * 1000) / period;
    if (index < 0) {
        index += 999; // with the truncation toward zero this is floor + 1000
    }
    return static_cast<int16_t>(index);
}

int16_t SampleValue(const SineTable& table, int16_t index, int16_t A) {
    return static_cast<int16_t>((int32_t{table.T[index]} * A) / 1000);
}

} // namespace wavelon
