// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/people.h"

namespace wavelon {

int16_t AppendPerson(PeopleList& list, const PersonRecord& person) {
    const int16_t index = list.Count;
    // Count is also the first free slot, hence the need for a list that is not full.
    list.People[index] = person;
    ++list.Count;
    list.Selected = index;
    return index;
}

void RemoveSelected(PeopleList& list) {
    // Lowered first, so that reading entry i + 1 stops at the old last person.
    --list.Count;
    for (int i = list.Selected; i < list.Count; ++i) {
        list.People[i] = list.People[i + 1];
    }
    list.Selected = static_cast<int16_t>(Max32(0, list.Selected - 1));
}

} // namespace wavelon
