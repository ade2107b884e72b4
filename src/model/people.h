// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/calendar.h"

#include <array>
#include <cstdint>
#include <string>

namespace wavelon {

inline constexpr int16_t MaxPeople = 50;
// In characters (Unicode code points) of UTF-8 text.
inline constexpr int MaxNameLength = 32;

struct PersonRecord {
    std::string Name;       // UTF-8, at most MaxNameLength characters; may be empty
    DayNumber BirthDay = 0; // 0 when the settings file held no valid number
    friend bool operator==(const PersonRecord&, const PersonRecord&) = default;
};

// The people in the order they were added, without gaps.
struct PeopleList {
    int16_t Count = 0;
    int16_t Selected = 0;    // 0..Count - 1, and 0 when the list is empty
    int16_t StoredCount = 0; // how many "PersonN" keys the settings file holds
    std::array<PersonRecord, MaxPeople> People{};

    bool full() const { return Count >= MaxPeople; }
    const PersonRecord* selectedPerson() const { return Count > 0 ? &People[Selected] : nullptr; }
};

// Only when the list is not full. The new person becomes the selected one.
int16_t AppendPerson(PeopleList& list, const PersonRecord& person);

// Only when the list is not empty. The person before the removed one becomes
// the selected one.
void RemoveSelected(PeopleList& list);

} // namespace wavelon
