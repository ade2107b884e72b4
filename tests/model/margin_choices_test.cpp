// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/margin_choices.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace wavelon {
namespace {

using Step = std::function<void(MarginChoices&)>;

// No text is read in these cases, so the step sets by hand the flag that a successful read would
// set.
const Step TypeASide = [](MarginChoices& c) {
    c.sideTyped();
    c.editedFlag() = true; // as ReadMarginEdits marks a side that reads
};
const Step CheckDefaults = [](MarginChoices& c) { c.useDefaults(true, c.custom()); };
const Step ToCentimetres = [](MarginChoices& c) { c.changeUnits(false); };
const Step ToInches = [](MarginChoices& c) { c.changeUnits(true); };

// Each case starts from stored settings in inches, runs its steps in order and then commits. The
// mask tells which stored values must be written or removed; custom and inches are what the
// settings hold afterwards.
TEST(MarginChoices, OkWritesWhatTheDialogChanged) {
    struct Case {
        std::string name;
        bool storedCustom;
        std::vector<Step> steps;
        uint16_t mask;
        bool custom;
        bool inches;
    };
    // The second argument says whether the stored margins are the user's own. Without such
    // margins, clearing the box adopts the current values and they must be saved; with them, the
    // stored values simply stay in force and nothing needs writing.
    const Step ClearDefaults = [](MarginChoices& c) { c.useDefaults(false, false); };
    const Step ClearDefaultsOverStored = [](MarginChoices& c) { c.useDefaults(false, true); };
    const std::vector<Case> cases = {
        {"nothing changed", true, {}, 0, true, true},
        {"a side typed", false, {TypeASide}, SaveMargins | SaveMarginUnits, true, true},
        {"back to the printer's defaults", true, {CheckDefaults}, RemoveMargins, false, true},
        {"the defaults taken as the user's",
         false,
         {ClearDefaults},
         SaveMargins | SaveMarginUnits,
         true,
         true},
        {"the box cleared over stored margins", true, {ClearDefaultsOverStored}, 0, true, true},
        {"new unit for stored margins",
         true,
         {ToCentimetres},
         SaveMarginUnits | SaveMargins,
         true,
         false},
        {"new unit for the defaults", false, {ToCentimetres}, SaveMarginUnits, false, false},
        {"the unit changed and back",
         false,
         {ToCentimetres, ToInches},
         SaveMarginUnits,
         false,
         true},
        {"the same unit again", false, {ToInches}, 0, false, true},
        {"defaults and a new unit",
         true,
         {CheckDefaults, ToCentimetres},
         RemoveMargins | SaveMarginUnits,
         false,
         false},
    };
    for (const Case& c : cases) {
        Settings settings;
        settings.CustomMargins = c.storedCustom;
        // Every case starts in inches. A new unit also saves margins that are the user's, since
        // the same length has another number in the other unit, but defaults need only the unit
        // saved. Changing the unit and back still reports the unit as changed.
        settings.MarginUnits = true;
        MarginChoices choices(settings);
        for (const Step& step : c.steps) {
            step(choices);
        }
        // Four different values would expose sides that get swapped on the way into the settings.
        const MarginSet margins = {1, 2, 3, 4};
        EXPECT_EQ(choices.commit(settings, margins, choices.inches()), c.mask) << c.name;
        EXPECT_EQ(settings.CustomMargins, c.custom) << c.name;
        EXPECT_EQ(settings.MarginUnits, c.inches) << c.name;
        // The margins are copied into the settings even when the mask is 0 or asks for removal, so
        // the mask alone decides what is stored.
        EXPECT_EQ(settings.Margins, margins) << c.name;
    }
}

TEST(MarginChoices, TypingOrClearingTheBoxMakesTheMarginsTheUsers) {
    Settings settings; // the printer's defaults
    MarginChoices typed(settings);
    typed.sideTyped();
    EXPECT_TRUE(typed.custom());

    MarginChoices cleared(settings);
    cleared.useDefaults(false, settings.CustomMargins);
    EXPECT_TRUE(cleared.custom());
    EXPECT_TRUE(cleared.edited());
    // Checking the box again withdraws both marks set by clearing it, so values adopted from the
    // defaults are no longer treated as the user's edit.
    cleared.useDefaults(true, settings.CustomMargins);
    EXPECT_FALSE(cleared.custom());
    EXPECT_FALSE(cleared.edited());
}

} // namespace
} // namespace wavelon
