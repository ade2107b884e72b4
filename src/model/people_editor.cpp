// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/people_editor.h"

#include "model/settings.h"

#include <algorithm>
#include <utility>

namespace wavelon {

PeopleEditor::PeopleEditor(const PeopleList& people) : started_(people), list_(people) {
    for (int16_t i = 0; i < MaxPeople; ++i) {
        // Every entry begins as its own origin; slots past the end count as added.
        origins_[i] = i < people.Count ? i : AddedPerson;
    }
}

int16_t PeopleEditor::add(const PersonRecord& person) {
    const int16_t index = AppendPerson(list_, person);
    origins_[index] = AddedPerson;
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

void PeopleEditor::select(int16_t index) {
    list_.Selected = index;
    discardEdits();
}

void PeopleEditor::removeSelected() {
    // Closes the gap in origins_ the way the list will close its own, and must run before
    // RemoveSelected changes Selected and Count. Removing the first of origins 0, 1, 2 leaves 1,
    // 2.
    std::copy(origins_.begin() + list_.Selected + 1, origins_.begin() + list_.Count,
              origins_.begin() + list_.Selected);
    RemoveSelected(list_);
    discardEdits();
    listChanged_ = true;
}

uint16_t PeopleEditor::commitTo(PeopleList& people) const {
    people.Selected = list_.Selected;
    // Choosing another person alone saves just the selection, so the people in the target stay
    // untouched.
    if (!listChanged_) {
        return SaveSelectedPerson;
    }
    people.Count = list_.Count;
    // Only the used entries are copied; StoredCount and the slots past Count keep what the target
    // held.
    std::copy_n(list_.People.begin(), list_.Count, people.People.begin());
    return SavePeople | SaveSelectedPerson;
}

PeopleEdit PeopleEditor::edit() const {
    return PeopleEdit{started_, list_, origins_};
}

} // namespace wavelon
