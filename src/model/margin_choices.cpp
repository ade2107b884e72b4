// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/margin_choices.h"

namespace wavelon {

// Turns what the user did to the margins and unit into the settings keys to write. useDefaults and
// changeUnits only record flags; commit later reads them to update the settings and pick the mask.
void MarginChoices::useDefaults(bool on, bool storedCustom) {
    custom_ = !on;
    edited_ = !on && !storedCustom;
}

void MarginChoices::changeUnits(bool toInches) {
    if (toInches != inches_) {
        inches_ = toInches;
        // Stays set when the unit is switched back, so commit still writes it.
        unitsChanged_ = true;
    }
}

uint16_t MarginChoices::commit(Settings& settings, const MarginSet& margins,
                               bool inchesChecked) const {
    settings.Margins = margins;
    uint16_t mask = 0;
    if (edited_) {
        settings.CustomMargins = true;
        // The unit shown need not be the settings' when none was saved.
        settings.MarginUnits = inchesChecked;
        mask = SaveMargins | SaveMarginUnits;
    } else if (!custom_ && settings.CustomMargins) {
        settings.CustomMargins = false;
        mask = RemoveMargins;
    }
    if (unitsChanged_) {
        settings.MarginUnits = inchesChecked;
        mask |= SaveMarginUnits;
        // Stored margins are counts of the stored unit: they follow it.
        if (settings.CustomMargins) {
            mask |= SaveMargins;
        }
    }
    if (mask & SaveMarginUnits) {
        settings.marginUnitsSaved = true;
    }
    return mask;
}

} // namespace wavelon
