// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/cycles.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace wavelon {
namespace {

using enum CycleState;

// The table holds one full sine wave in 1000 steps with peaks of 1000 and -1000. The first quarter
// is mirrored into the second, so T[249] and T[250] are both 1000 and T[498] repeats the 6 of
// T[1].
TEST(SineTable, ListedSamples) {
    const SineTable table = BuildSineTable();
    const std::pair<int, int16_t> samples[] = {{0, 0},      {1, 6},       {2, 13},      {249, 1000},
                                               {250, 1000}, {498, 6},     {499, 0},     {500, 0},
                                               {501, -6},   {749, -1000}, {750, -1000}, {999, 0}};
    for (const auto& [index, value] : samples) {
        EXPECT_EQ(table.T[index], value) << "T[" << index << "]";
    }
    // The second half must be the exact negative of the first, which is why T[999] is 0 like
    // T[499].
    for (int k = 0; k < 500; ++k) {
        ASSERT_EQ(table.T[k + 500], -table.T[k]) << k;
    }
}

TEST(SineTable, QuarterIsTheRoundedSineOrOneMore) {
    const SineTable table = BuildSineTable();
    int higher = 0;
    for (int i = 0; i < 250; ++i) {
        const auto rounded =
            static_cast<int>(std::lround(1000 * std::sin(2 * std::numbers::pi * i / 1000)));
        ASSERT_GE(table.T[i], rounded) << i;
        ASSERT_LE(table.T[i], rounded + 1) << i;
        higher += table.T[i] - rounded;
        if (i > 0) {
            ASSERT_LE(table.T[i] - table.T[i - 1], 7) << i;
        }
    }
    EXPECT_EQ(higher, 76);
}

// The index packs one state per cycle into two bits, Positive 0, Critical 1 and Negative 2, with
// the first cycle lowest. Four critical cycles give 1 + 4 + 16 + 64 = 85.
struct StateCase {
    int32_t daysAfterBirth;
    CycleStateSet states;
    AttributeIndex index;
};

// A cycle is critical on its first day and half its length later, rounded down: days 11, 14, 16
// and 19 for lengths 23, 28, 33 and 38. Before the birth the days do not wrap round, so -1 is
// Positive although day 22 is Negative.
TEST(CycleStates, DaysAfterBirth) {
    const DayNumber birth = 727364;
    const StateCase cases[] = {
        {0, {Critical, Critical, Critical, Critical}, 85},
        {11, {Critical, Positive, Positive, Positive}, 1},
        {14, {Negative, Critical, Positive, Positive}, 6},
        {16, {Negative, Negative, Critical, Positive}, 2 + 8 + 16},
        {19, {Negative, Negative, Negative, Critical}, 106},
        {12, {Negative, Positive, Positive, Positive}, 2},
        {22, {Negative, Negative, Negative, Negative}, 170},
        {23, {Critical, Negative, Negative, Negative}, 1 + 8 + 32 + 128},
        {-1, {Positive, Positive, Positive, Positive}, 0}, // born tomorrow
        {-23, {Critical, Positive, Positive, Positive}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.daysAfterBirth);
        const CycleStateSet states = CycleStates(birth + c.daysAfterBirth, birth);
        EXPECT_EQ(states, c.states);
        EXPECT_EQ(AttributeIndexOf(states), c.index);
    }
}

// Three states in four cycles give 3 to the power of 4, or 81 indexes, and all four Negative give
// 2 + 8 + 32 + 128 = 170.
TEST(CycleStates, OnlyEightyOneIndexesOccurAndTheLargestIs170) {
    std::array<bool, 256> seen{};
    const DayNumber birth = 700000;
    // 23 * 28 * 33 * 38 days hold every combination the cycles produce.
    for (DayNumber day = birth; day < birth + 23 * 28 * 33 * 38; ++day) {
        seen[AttributeIndexOf(CycleStates(day, birth))] = true;
    }
    int count = 0;
    int largest = 0;
    for (int i = 0; i < 256; ++i) {
        if (seen[i]) {
            ++count;
            largest = i;
        }
    }
    EXPECT_EQ(count, 81);
    EXPECT_EQ(largest, 170);
}

// Samples lie a third of a day apart, and l = 1 falls on the start of the wave. For 23 days a step
// is 1000 / 69 = 14.49, so l = 2 gives 14 and l = 0 wraps back to 985.
TEST(SampleIndex, FirstDayOfEachCycle) {
    const int16_t expected[4][3] = {{985, 0, 14}, {988, 0, 11}, {989, 0, 10}, {991, 0, 8}};
    for (int k = 1; k <= 4; ++k) {
        for (int l = 0; l < 3; ++l) {
            EXPECT_EQ(SampleIndex({.t = 0, .k = k, .l = l}), expected[k - 1][l])
                << "k=" << k << " l=" << l;
        }
    }
}

// l = 3 is the same point as l = 0 of the next day, so the last day of the first cycle ends on
// 985, where day 0 begins.
TEST(SampleIndex, StaysInsideTheTable) {
    EXPECT_EQ(SampleIndex({.t = 22, .k = 1, .l = 3}), 985);
    EXPECT_EQ(SampleIndex({.t = 21, .k = 2, .l = 3}), 773);
    for (int k = 1; k <= 4; ++k) {
        for (int32_t t = 0; t < 2 * CycleLengths[k - 1]; ++t) {
            for (int l = 0; l <= 3; ++l) {
                const int16_t index = SampleIndex({.t = t, .k = k, .l = l});
                ASSERT_GE(index, 0);
                ASSERT_LE(index, 999);
            }
        }
    }
}

TEST(SampleValue, ScalesByTheAmplitude) {
    const SineTable table = BuildSineTable();
    EXPECT_EQ(SampleValue(table, 249, -101), -101);
    EXPECT_EQ(SampleValue(table, 749, -101), 101);
    EXPECT_EQ(SampleValue(table, 1, -101), 0); // 6 * -101 / 1000 truncates toward zero
    EXPECT_EQ(SampleValue(table, 2, 1000), 13);
}

} // namespace
} // namespace wavelon
