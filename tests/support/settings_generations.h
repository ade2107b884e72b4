// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/settings.h"

#include <map>
#include <optional>
#include <string>

namespace wavelon::test {

// Numbered sets of settings and people in which every value says which set it
// belongs to, so that a file written by several sets in turn can be checked
// key by key: each value must be whole and come from one set.
inline constexpr int MostGenerationPeople = 8;

inline int PeopleOfGeneration(int generation) {
    return 3 + generation % 6;
}

inline PersonRecord PersonOfGeneration(int generation, int index) {
    // Names of varying length, so the file grows and shrinks between sets.
    const std::string filler(static_cast<size_t>((generation * 7 + index) % 19), 'a' + index);
    return {"P" + std::to_string(index) + " g" + std::to_string(generation) + filler,
            FirstEnterableDay + (generation * 13 + index) % 300000};
}

// The settings and people of one set; StoredCount is left to the caller,
// since it says what the file held before.
inline void FillGeneration(int generation, Settings& settings, PeopleList& people) {
    settings.DaysInView = static_cast<int16_t>(7 + generation % 84);
    settings.WindowState = static_cast<int16_t>(generation % 3);
    settings.DisplayLegend = generation % 2 == 0;
    settings.ColourDisplay = generation / 2 % 2 == 0;
    settings.NumCycles = static_cast<int16_t>(3 + generation / 4 % 2);
    for (int side = 0; side < 4; ++side) {
        settings.Margins[side] = (generation * 4 + side) % (MaxMargin + 1);
    }
    settings.CustomMargins = true;
    settings.MarginUnits = generation / 8 % 2 == 0;
    people.Count = static_cast<int16_t>(PeopleOfGeneration(generation));
    for (int i = 0; i < people.Count; ++i) {
        people.People[i] = PersonOfGeneration(generation, i);
    }
    people.Selected = static_cast<int16_t>(generation % people.Count);
}

inline constexpr uint16_t EveryKey = SavePeople | SaveSelectedPerson | SaveDaysInView |
                                     SaveWindowState | SaveDisplayLegend | SaveColourDisplay |
                                     SaveShowIntuitional | SaveMargins | SaveMarginUnits;

// Every key a set writes with EveryKey, and its text; a person key the set
// has no person for is removed, which is nothing.
inline std::map<std::string, std::optional<std::string>> KeysOfGeneration(int generation) {
    Settings settings;
    PeopleList people;
    FillGeneration(generation, settings, people);
    auto flag = [](bool on) { return std::string(on ? "1" : "0"); };
    std::map<std::string, std::optional<std::string>> keys = {
        {"DaysInView", std::to_string(settings.DaysInView)},
        {"WindowState", std::to_string(settings.WindowState)},
        {"DisplayLegend", flag(settings.DisplayLegend)},
        {"ColourDisplay", flag(settings.ColourDisplay)},
        {"ShowIntuitional", flag(settings.NumCycles == 4)},
        {"SelectedPerson", std::to_string(people.Selected)},
        {"MarginUnits", flag(settings.MarginUnits)},
    };
    for (int side = 0; side < 4; ++side) {
        keys[std::string(1, SideNames[side][0]) + "Margin"] =
            std::to_string(settings.Margins[side]);
    }
    for (int i = 0; i < MostGenerationPeople; ++i) {
        keys["Person" + std::to_string(i)] =
            i < people.Count ? std::optional(people.People[i].Name + ":" +
                                             std::to_string(people.People[i].BirthDay))
                             : std::nullopt;
    }
    return keys;
}

} // namespace wavelon::test
