// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/calendar.h"
#include "model/text_lookup.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace wavelon {

// Cycles are numbered 1..4 (Physical, Emotional, Intellectual, Intuitional);
// the tables below hold cycle k at index k - 1.
inline constexpr int CycleCount = 4;
inline constexpr std::array<int16_t, CycleCount> CycleLengths = {23, 28, 33, 38};
inline constexpr std::array<std::string_view, CycleCount> CycleNames = {
    WAVELON_TEXT("Cycles", "Physical"), WAVELON_TEXT("Cycles", "Emotional"),
    WAVELON_TEXT("Cycles", "Intellectual"), WAVELON_TEXT("Cycles", "Intuitional")};

enum class CycleState : int16_t { Positive = 0, Critical = 1, Negative = 2 };
using CycleStateSet = std::array<CycleState, CycleCount>;
// Indexed by CycleState.
inline constexpr std::array<std::string_view, 3> CycleStateNames = {
    WAVELON_TEXT("Cycles", "positive"), WAVELON_TEXT("Cycles", "critical"),
    WAVELON_TEXT("Cycles", "negative")};

// Two bits per cycle, cycle 1 lowest; only 81 of the 256 values occur.
using AttributeIndex = uint8_t;

// The states of the four cycles on `day` for someone born on `birthDay`.
CycleStateSet CycleStates(DayNumber day, DayNumber birthDay);

AttributeIndex AttributeIndexOf(const CycleStateSet& states);

// One period of a sine of amplitude 1000 in 1000 samples.
inline constexpr int SineSamples = 1000;
struct SineTable {
    std::array<int16_t, SineSamples> T{};
};

// The rising quarter of the period as five 3-bit increments a word, the first
// in the lowest bits.
inline constexpr std::array<uint16_t, 50> PackedQuarterWave = {
    0x6DF0, 0x7DBE, 0x6FB6, 0x6DF6, 0x6DBE, 0x6DB7, 0x6DB7, 0x6DF6, 0x6DB6, 0x6DB6,
    0x6DB6, 0x6DB6, 0x6DB5, 0x5DAE, 0x6BB6, 0x6BB5, 0x5D75, 0x5D75, 0x5B75, 0x5B6E,
    0x5B6D, 0x5B6D, 0x596D, 0x4B2D, 0x4B2D, 0x4B25, 0x4925, 0x4925, 0x4924, 0x48E4,
    0x471C, 0x371C, 0x371C, 0x371B, 0x36DB, 0x36DA, 0x34DA, 0x269A, 0x24D2, 0x2492,
    0x2492, 0x148A, 0x228A, 0x1251, 0x124A, 0x0249, 0x1049, 0x1041, 0x0040, 0x0001};

SineTable BuildSineTable();

// A point of a curve: sample `l` (0..3 across a day's column) of cycle `k`
// (1..4) on the day `t` days after the birth day (t >= 0).
struct CurveSample {
    int32_t t = 0;
    int k = 1;
    int l = 0;
};

// The table index of the sample.
int16_t SampleIndex(const CurveSample& sample);

// The plotted offset from the zero line for the plot amplitude `A`.
int16_t SampleValue(const SineTable& table, int16_t index, int16_t A);

} // namespace wavelon
