// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/people.h"
#include "model/people_merge.h"

#include <cstdint>
#include <string>

namespace wavelon {

// The People dialog's working copy of the list and its rules, without its
// widgets. A typed name or date is pending (edited) until it is stored in
// the selected person, a person is added or removed, another entry is chosen
// or the same one chosen again, which throws the typing away. What the
// working list becomes reaches the program's list only at commitTo.
class PeopleEditor {
public:
    explicit PeopleEditor(const PeopleList& people);

    const PeopleList& list() const { return list_; }
    bool empty() const { return list_.Count == 0; }
    bool full() const { return list_.full(); }
    bool listChanged() const { return listChanged_; }
    bool nameEdited() const { return nameEdited_; }
    bool dateEdited() const { return dateEdited_; }

    void nameTyped() { nameEdited_ = true; }
    void dateTyped() { dateEdited_ = true; }
    // Nothing typed is pending any more.
    void discardEdits() { nameEdited_ = dateEdited_ = false; }

    // Appends `person` as the selected entry; answers its index.
    int16_t add(const PersonRecord& person);
    // Stores `name` in the selected person (the list is not empty); answers
    // its index. What was typed stays pending until the dialog moves on.
    int16_t renameSelected(std::string name);
    // Stores `day` in the selected person; with an empty list it lands in
    // the unused first slot.
    void redateSelected(DayNumber day);
    // Makes entry `index` the selected one.
    void select(int16_t index);
    // Removes the selected person (the list is not empty).
    void removeSelected();

    // OK: copies the selection, and the list when it changed, into `people`,
    // and answers the SettingsKeys to save.
    uint16_t commitTo(PeopleList& people) const;

    // What the editing did, for applying it to the list as the settings
    // file holds it when the dialog closes.
    PeopleEdit edit() const;

private:
    PeopleList started_;
    PeopleList list_;
    std::array<int16_t, MaxPeople> origins_{}; // for each entry of list_, see PeopleEdit
    bool listChanged_ = false;
    bool nameEdited_ = false;
    bool dateEdited_ = false;
};

} // namespace wavelon
