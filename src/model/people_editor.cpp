// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/people_editor.h"

#include "model/settings.h"

#include <algorithm>
#include <utility>

namespace wavelon {

int16_t PeopleEditor::add(const PersonRecord& person) {
    const int16_t index = AppendPerson(list_, person);
    // Typing that was pending belonged to the entry selected before, so it must not carry over to
    // the new one.
    discardEdits();
    listChanged_ = true;
    return index;
}

int16_t PeopleEditor::renameSelected(std::string name) {
    list_.People[list_.Selected].Name = std::move(name);
    listChanged_ = true;
    return list_.Selected;
}

void PeopleEditor::redateSelected(DayNumber day) {
    list_.People[list_.Selected].BirthDay = day;
    listChanged_ = true;
}

// Leaves listChanged_ alone: a mere change of selection makes commitTo save only
// SaveSelectedPerson.
void PeopleEditor::select(int16_t index) {
    list_.Selected = index;
    discardEdits();
}

void PeopleEditor::removeSelected() {
    RemoveSelected(list_);
    discardEdits();
    listChanged_ = true;
}

uint16_t PeopleEditor::commitTo(PeopleList& people) const {
    people.Selected = list_.Selected;
    if (!listChanged_) {
        return SaveSelectedPerson;
    }
    people.Count = list_.Count;
    // Only the used entries are copied; slots past Count keep what they held, and StoredCount
    // stays as the program's list had it.
    std::copy_n(list_.People.begin(), list_.Count, people.People.begin());
    return SavePeople | SaveSelectedPerson;
}

} // namespace wavelon
