// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/calendar.h"
#include "model/messages.h"
#include "model/navigation.h"
#include "model/settings.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wavelon {

class Clock;

inline constexpr int16_t FewestDaysInView = 7;
inline constexpr int16_t MostDaysInView = 90;

// The period's change for each scroll code from LineUp to ThumbTrack;
// MoveToThumb stands for a move to the thumb's position. Later codes change
// nothing.
inline constexpr int16_t MoveToThumb = 999;
inline constexpr std::array<int16_t, 6> ScrollSteps = {-1, 1, -10, 10, MoveToThumb, MoveToThumb};

// The period after one scroll message, held within 7 to 90 days.
int16_t PeriodAfterScroll(int16_t workingDays, ScrollCode code, int32_t thumbPosition);

// "31 days".
std::string PeriodLabel(int16_t days, TextLookup lookup = EnglishText);

std::string BeforeBirthText(std::string_view personName, TextLookup lookup = EnglishText);

// What the View dialog's controls say when OK is pressed.
struct ViewChoices {
    int16_t numCycles = 4;
    bool displayLegend = true;
    bool colourDisplay = true;
    int16_t daysInView = 31;
};

// The keys the View dialog sets.
inline constexpr uint16_t ViewKeys =
    SaveDaysInView | SaveDisplayLegend | SaveColourDisplay | SaveShowIntuitional;

// The SaveSettings bits of the keys whose value the choices change.
uint16_t ViewChangeMask(const Settings& settings, const ViewChoices& choices);

// Writes the choices into the settings.
void ApplyViewChoices(Settings& settings, const ViewChoices& choices);

} // namespace wavelon
