// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/people.h"

#include <array>
#include <cstdint>

namespace wavelon {

// An entry of an edited list that the edit added, not one it started from.
inline constexpr int16_t AddedPerson = -1;

// What an edit of the people list did: the list it started from, the list
// it made, and where each entry of that came from (an index into the
// started list, or AddedPerson).
struct PeopleEdit {
    PeopleList started;
    PeopleList edited;
    std::array<int16_t, MaxPeople> origins{};
};

// The edit applied to `current`, the list as the settings file holds it now
// (another copy of the program may have changed it since the edit began).
// Each entry the edit started from is found in `current` at its place, or
// else as the first other entry with the same name and birth day; there it
// is renamed, re-dated or removed as the edit did. Entries the edit never
// saw stay where they are; the edit's additions follow, and so does an entry
// the edit changed that `current` no longer holds, so that no one's work is
// lost; all this up to the list's limit. The edit's selection is kept.
// Where `current` is what the edit started from, the result is the edited
// list itself.
PeopleList MergePeopleEdit(const PeopleEdit& edit, const PeopleList& current);

// Whether two lists hold the same people in the same order (the selection
// and what the file stored aside).
bool SamePeople(const PeopleList& a, const PeopleList& b);

// `next` with the selection of `previous` carried over: the same person if
// `next` holds them, else the nearest place.
PeopleList WithSelectionOf(PeopleList next, const PeopleList& previous);

} // namespace wavelon
