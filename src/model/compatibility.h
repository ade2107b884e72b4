// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/calendar.h"
#include "model/cycles.h"
#include "model/text_lookup.h"

#include <array>
#include <cstdint>
#include <string>

namespace wavelon {

// How often one cycle of two people agrees. A critical day is a zero
// crossing, neither positive nor negative, so a day on which either person's
// cycle is critical is left out of both counts: two people born on the same
// day agree on every day that counts, and two whose cycle is half an even
// period apart disagree on every one.
struct CycleAgreement {
    int32_t agreeing = 0; // days both positive or both negative
    int32_t counted = 0;  // days on which neither is critical

    double share() const { return counted > 0 ? double(agreeing) / counted : 0.0; }
    friend bool operator==(const CycleAgreement&, const CycleAgreement&) = default;
};

struct Compatibility {
    std::array<CycleAgreement, CycleCount> cycles{}; // cycle k at index k - 1
    int numCycles = CycleCount;                      // how many the mean takes
    // The mean of the first numCycles cycles' shares.
    double mean() const;
};

// The agreement of every cycle, counted over one full period from the later
// birth day on: the pattern of the two states repeats with the cycle length,
// so one period gives the exact share for all the days both are alive.
struct TwoBirthDays {
    DayNumber first = 0;
    DayNumber second = 0;
};
Compatibility CompatibilityOf(const TwoBirthDays& births, int numCycles = CycleCount);

// "47.8%": a share as a percentage with one decimal.
std::string SharePercent(double share);

// "11 of 23 days": what a cycle's share was counted from.
std::string AgreementDays(const CycleAgreement& agreement, TextLookup lookup = EnglishText);

} // namespace wavelon
