// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/view_choices.h"

#include <algorithm>

namespace wavelon {
// Looks the code up in ScrollSteps and adds that step to the current period: 31 with -10 gives 21,
// while 85 with 10 stops at 90. A code past the table's end has step 0, but the result is still
// clamped.
int16_t PeriodAfterScroll(int16_t workingDays, ScrollCode code, int32_t thumbPosition) {
    const auto index = static_cast<size_t>(code);
    int32_t step = index < ScrollSteps.size() ? ScrollSteps[index] : 0;
    if (step == MoveToThumb) {
        // The step becomes the distance to the thumb, so the sum below lands on it: 31 with the
        // thumb at 45 gives 14, and 31 + 14 is 45.
        step = thumbPosition - workingDays;
    }
    // Clamped in 32 bits before narrowing, as a thumb position need not fit int16_t.
    const int32_t period =
        std::clamp<int32_t>(int32_t{workingDays} + step, FewestDaysInView, MostDaysInView);
    return static_cast<int16_t>(period);
}

std::string PeriodLabel(int16_t days, TextLookup lookup) {
    return FormatText(lookup("View", WAVELON_TEXT("View", "%1 days")), {std::to_string(days)});
}

std::string BeforeBirthText(std::string_view personName, TextLookup lookup) {
    return FormatText(
        lookup("Messages", WAVELON_TEXT("Messages", "You have specified a date before %1's date "
                                                    "of birth. Please choose a later date.")),
        {personName});
}

// Compare before ApplyViewChoices runs: afterwards both sides agree and the mask is 0.
uint16_t ViewChangeMask(const Settings& settings, const ViewChoices& choices) {
    uint16_t mask = 0;
    if (choices.numCycles != settings.NumCycles) {
        mask |= SaveShowIntuitional;
    }
    if (choices.displayLegend != settings.DisplayLegend) {
        mask |= SaveDisplayLegend;
    }
    if (choices.colourDisplay != settings.ColourDisplay) {
        mask |= SaveColourDisplay;
    }
    if (choices.daysInView != settings.DaysInView) {
        mask |= SaveDaysInView;
    }
    return mask;
}

void ApplyViewChoices(Settings& settings, const ViewChoices& choices) {
    settings.DisplayLegend = choices.displayLegend;
    settings.ColourDisplay = choices.colourDisplay;
    settings.NumCycles = choices.numCycles;
    settings.DaysInView = choices.daysInView;
}

} // namespace wavelon
