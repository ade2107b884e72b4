// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/margins.h"
#include "model/settings.h"

#include <cstdint>

namespace wavelon {

// The Print dialog's rules for the margins and their unit, without its
// widgets: whether the margins shown are the user's or the printer's
// defaults, whether this dialog made them the user's, whether it changed the
// unit, and what its OK writes to the settings.
class MarginChoices {
public:
    // As the settings left them; where no unit was ever saved, in the
    // reader's own (`metric`: centimetres). Margins saved without a unit
    // are counts of inches, the unit's default, and keep it.
    explicit MarginChoices(const Settings& settings, bool metric = false)
        : custom_(settings.CustomMargins),
          inches_(settings.marginUnitsSaved || settings.CustomMargins ? settings.MarginUnits
                                                                      : !metric) {}

    // The margins shown are the user's rather than the printer's defaults.
    bool custom() const { return custom_; }
    bool inches() const { return inches_; }
    // This dialog made the margins the user's: they are written on OK.
    bool edited() const { return edited_; }
    // Set by ReadMarginEdits when a typed side reads.
    bool& editedFlag() { return edited_; }

    // A side's text was typed in.
    void sideTyped() { custom_ = true; }
    // The "default margins" box was checked or cleared. Clearing it makes the
    // printer's defaults the user's own, to be written unless the settings
    // already hold the user's margins (`storedCustom`).
    void useDefaults(bool on, bool storedCustom);
    // The unit changes; converting the margins is the caller's.
    void changeUnits(bool toInches);

    // What OK does: brings `settings` up to date with `margins`, the unit
    // button checked and the choices, and answers the SettingsKeys to write
    // (0 for none).
    uint16_t commit(Settings& settings, const MarginSet& margins, bool inchesChecked) const;

private:
    bool custom_;
    bool inches_;
    bool edited_ = false;
    bool unitsChanged_ = false;
};

} // namespace wavelon
