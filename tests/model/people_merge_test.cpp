// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/people_editor.h"
#include "model/people_merge.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace wavelon {
namespace {

// Builds a list as if just read from the file, with everyone in it stored. StoredCount must be set
// after the loop, when Count is final. The selection is taken as given, so it has to suit the
// number of people.
PeopleList ListOf(const std::vector<PersonRecord>& people, int16_t selected = 0) {
    PeopleList list;
    for (const PersonRecord& person : people) {
        AppendPerson(list, person);
    }
    list.Selected = selected;
    list.StoredCount = list.Count;
    return list;
}

// Only the first Count entries are people, so the rest of the storage must not take part in a
// comparison. The selection is left out too and is checked on its own.
std::vector<PersonRecord> PeopleOf(const PeopleList& list) {
    return {list.People.begin(), list.People.begin() + list.Count};
}

const PersonRecord Ann{"Ann", 700000};
const PersonRecord Bob{"Bob", 710000};
const PersonRecord Cy{"Cy", 720000};
const PersonRecord Dee{"Dee", 730000};
const PersonRecord Eve{"Eve", 740000};

// An edit made in the dialog's own way, on `started`.
PeopleEdit EditOf(const PeopleList& started, const std::function<void(PeopleEditor&)>& steps) {
    PeopleEditor editor(started);
    steps(editor);
    return editor.edit();
}

// With nothing changed in the file meanwhile, the merge must be invisible: same people, same
// order, same selection. Position 1 is selected at the start, so the one-step removal and renaming
// act on Bob.
TEST(PeopleMerge, OnTheListItStartedFromAnEditGivesWhatTheDialogMade) {
    const PeopleList started = ListOf({Ann, Bob, Cy}, 1);
    const std::vector<std::function<void(PeopleEditor&)>> edits = {
        [](PeopleEditor& e) { e.add(Dee); },
        [](PeopleEditor& e) { e.removeSelected(); },
        [](PeopleEditor& e) { e.renameSelected("Robert"); },
        [](PeopleEditor& e) {
            // Changes pile up on the same people and positions shift: Ann gets a new date and is
            // then removed, and must not come back under either date. Bob, Eve and Dee are left,
            // in that order.
            e.select(0);
            e.redateSelected(700001);
            e.select(2);
            e.removeSelected();
            e.add(Eve);
            e.add(Dee);
            e.select(0);
            e.removeSelected();
        },
        [](PeopleEditor& e) {
            // The others move up after each removal, so taking position 0 three times empties the
            // list. An empty result must be merged as such and not be filled again from the file.
            for (int i = 0; i < 3; ++i) {
                e.select(0);
                e.removeSelected();
            }
        },
    };
    for (size_t i = 0; i < edits.size(); ++i) {
        const PeopleEdit edit = EditOf(started, edits[i]);
        const PeopleList merged = MergePeopleEdit(edit, started);
        EXPECT_EQ(PeopleOf(merged), PeopleOf(edit.edited)) << "edit " << i;
        EXPECT_EQ(merged.Selected, edit.edited.Selected) << "edit " << i;
    }
}

// Three lists meet here: the one the dialog started from, the one it made and the one now in the
// file. Comparing the first two shows what was changed here; only that is applied to the third,
// and people added here go to the end.
TEST(PeopleMerge, WhatAnotherCopySavedMeanwhileIsKept) {
    const PeopleList started = ListOf({Ann, Bob, Cy});
    const struct {
        const char* name;
        std::vector<PersonRecord> current; // the file when the dialog closes
        std::function<void(PeopleEditor&)> edit;
        std::vector<PersonRecord> merged;
    } cases[] = {
        {"both added",
         {Ann, Bob, Cy, Dee},
         [](PeopleEditor& e) { e.add(Eve); },
         {Ann, Bob, Cy, Dee, Eve}},
        {"the other removed, this one added",
         {Ann, Cy},
         [](PeopleEditor& e) { e.add(Eve); },
         {Ann, Cy, Eve}},
        {"the other removed one before the one renamed here",
         {Bob, Cy},
         [](PeopleEditor& e) {
             // Position 2 in the dialog is position 1 in the file by now. The person is found by
             // the record, not by the position; otherwise the new name would go to the wrong place
             // or past the end.
             e.select(2);
             e.renameSelected("Cyril");
         },
         {Bob, {"Cyril", 720000}}},
        {"both removed the same",
         {Ann, Cy},
         [](PeopleEditor& e) {
             e.select(1);
             e.removeSelected();
         },
         {Ann, Cy}},
        {"this one removed what the other kept and added to",
         {Ann, Bob, Cy, Dee},
         [](PeopleEditor& e) {
             e.select(0);
             e.removeSelected();
         },
         {Bob, Cy, Dee}},
        {"renamed here, removed there: the new name is not lost",
         {Ann, Cy},
         [](PeopleEditor& e) {
             // With Bob gone from the file there is no place to put the new name, so the renamed
             // person goes to the end, like an added one.
             e.select(1);
             e.renameSelected("Robert");
         },
         {Ann, Cy, {"Robert", 710000}}},
        {"renamed there, removed here: the other's name stays",
         {Ann, {"Bobby", 710000}, Cy},
         [](PeopleEditor& e) {
             // The removal is meant for Bob as he was at the start. The file holds a different
             // name with that date, so nothing matches and nobody is removed.
             e.select(1);
             e.removeSelected();
         },
         {Ann, {"Bobby", 710000}, Cy}},
        {"unchanged here, removed there",
         {Ann, Cy},
         [](PeopleEditor& e) { e.add(Dee); },
         {Ann, Cy, Dee}},
    };
    for (const auto& c : cases) {
        const PeopleEdit edit = EditOf(started, c.edit);
        EXPECT_EQ(PeopleOf(MergePeopleEdit(edit, ListOf(c.current))), c.merged) << c.name;
    }
}

TEST(PeopleMerge, TheEditsSelectionFollowsItsPersonAndTheListStaysWithinItsLimit) {
    const PeopleList started = ListOf({Ann, Bob, Cy}, 0);
    // Selected in the dialog: Cy, who now stands first in the file.
    const PeopleEdit pickCy = EditOf(started, [](PeopleEditor& e) { e.select(2); });
    EXPECT_EQ(MergePeopleEdit(pickCy, ListOf({Cy, Ann})).Selected, 0);
    // Selected: an added person, placed after the other copy's.
    const PeopleEdit addEve = EditOf(started, [](PeopleEditor& e) { e.add(Eve); });
    EXPECT_EQ(MergePeopleEdit(addEve, ListOf({Ann, Bob, Cy, Dee})).Selected, 4);

    // None of the three from the start is in this full list, so they count as removed by the other
    // copy. Only Eve asks for a place, there is none, and the file's people take precedence over
    // her.
    std::vector<PersonRecord> full;
    for (int i = 0; i < MaxPeople; ++i) {
        full.push_back({"P" + std::to_string(i), 700000 + i});
    }
    const PeopleList merged = MergePeopleEdit(addEve, ListOf(full));
    EXPECT_EQ(merged.Count, MaxPeople);
    EXPECT_EQ(PeopleOf(merged), full);
}

// The person selected before is looked up in the new list, wherever it now stands. If Cy is gone,
// the old position 2 is brought back to the last one, here 1, and an empty list gives 0.
// SamePeople ignores the selection but not the order.
TEST(PeopleMerge, ASelectionCarriedOverFindsItsPerson) {
    const PeopleList previous = ListOf({Ann, Bob, Cy}, 2);
    EXPECT_EQ(WithSelectionOf(ListOf({Cy, Dee}), previous).Selected, 0);
    EXPECT_EQ(WithSelectionOf(ListOf({Dee, Eve}), previous).Selected, 1);
    EXPECT_EQ(WithSelectionOf(ListOf({}), previous).Selected, 0);
    EXPECT_TRUE(SamePeople(ListOf({Ann, Bob}, 0), ListOf({Ann, Bob}, 1)));
    EXPECT_FALSE(SamePeople(ListOf({Ann, Bob}), ListOf({Bob, Ann})));
}

} // namespace
} // namespace wavelon
