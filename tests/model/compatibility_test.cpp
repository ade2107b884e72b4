// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/compatibility.h"

#include <gtest/gtest.h>

namespace wavelon {
namespace {

constexpr DayNumber Birth = 726954; // 2 May 1991

TEST(Compatibility, SameBirthDayAgreesOnEveryCountedDay) {
    const Compatibility same = CompatibilityOf({Birth, Birth});
    for (size_t k = 0; k < CycleCount; ++k) {
        // The two critical days of each period are left out.
        EXPECT_EQ(same.cycles[k], (CycleAgreement{CycleLengths[k] - 2, CycleLengths[k] - 2}));
        EXPECT_DOUBLE_EQ(same.cycles[k].share(), 1.0);
    }
    EXPECT_DOUBLE_EQ(same.mean(), 1.0);
}

TEST(Compatibility, HalfAnEvenPeriodApartNeverAgrees) {
    struct Case {
        int cycle; // 1..4
        int32_t offset;
    };
    for (const Case c : {Case{2, 14}, Case{4, 19}, Case{2, 14 + 28 * 5}}) {
        for (const bool laterFirst : {false, true}) {
            const DayNumber other = Birth + c.offset;
            const Compatibility result =
                laterFirst ? CompatibilityOf({other, Birth}) : CompatibilityOf({Birth, other});
            const CycleAgreement& agreement = result.cycles[static_cast<size_t>(c.cycle - 1)];
            EXPECT_EQ(agreement.agreeing, 0) << c.cycle << " " << c.offset;
            EXPECT_EQ(agreement.counted, CycleLengths[static_cast<size_t>(c.cycle - 1)] - 2);
        }
    }
}

TEST(Compatibility, HandCountedShares) {
    // Physical two days apart: of the 19 days on which neither is critical
    // they disagree on two (the later one is still positive on its day 10
    // and already positive again on its day 1 while the earlier is
    // negative). Emotional a quarter period apart: half of the 24 days.
    const Compatibility result = CompatibilityOf({Birth, Birth + 2 + 23 * 3});
    EXPECT_EQ(result.cycles[0], (CycleAgreement{17, 19}));
    const Compatibility quarter = CompatibilityOf({Birth + 7, Birth});
    EXPECT_EQ(quarter.cycles[1], (CycleAgreement{12, 24}));
    EXPECT_DOUBLE_EQ(quarter.cycles[1].share(), 0.5);
}

TEST(Compatibility, OnePeriodGivesTheShareOfEveryLongerRun) {
    const DayNumber second = Birth + 1234;
    const Compatibility result = CompatibilityOf({Birth, second});
    for (size_t k = 0; k < CycleCount; ++k) {
        int32_t agreeing = 0;
        int32_t counted = 0;
        const int32_t periods = 40;
        for (DayNumber day = second + 5; day < second + 5 + periods * CycleLengths[k]; ++day) {
            const CycleState a = CycleStates(day, Birth)[k];
            const CycleState b = CycleStates(day, second)[k];
            if (a != CycleState::Critical && b != CycleState::Critical) {
                ++counted;
                agreeing += a == b ? 1 : 0;
            }
        }
        EXPECT_EQ(result.cycles[k].agreeing * periods, agreeing) << k;
        EXPECT_EQ(result.cycles[k].counted * periods, counted) << k;
    }
    EXPECT_EQ(CompatibilityOf({second, Birth}).cycles, result.cycles);
}

TEST(Compatibility, MeanTakesTheCyclesShown) {
    // The mean is over the first three or all four cycles' shares.
    const Compatibility four = CompatibilityOf({Birth, Birth + 14}, 4);
    const Compatibility three = CompatibilityOf({Birth, Birth + 14}, 3);
    double sum = 0;
    for (size_t k = 0; k < 3; ++k) {
        sum += four.cycles[k].share();
    }
    EXPECT_DOUBLE_EQ(three.mean(), sum / 3);
    EXPECT_DOUBLE_EQ(four.mean(), (sum + four.cycles[3].share()) / 4);
    EXPECT_NE(three.mean(), four.mean());
}

} // namespace
} // namespace wavelon
