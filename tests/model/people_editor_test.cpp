// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/people_editor.h"
#include "model/settings.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace wavelon {
namespace {

// Selected is set after the loop because AppendPerson selects the person it adds. Set earlier, the
// value would be overwritten and the last person would be selected in each test.
PeopleList ListOf(std::initializer_list<PersonRecord> people, int16_t selected = 0) {
    PeopleList list;
    for (const PersonRecord& person : people) {
        AppendPerson(list, person);
    }
    list.Selected = selected;
    return list;
}

// Reads only the first Count slots. The array has room for more people, and a slot beyond Count
// can hold leftover data, such as a date stored while the list is empty.
std::vector<std::string> NamesOf(const PeopleList& list) {
    std::vector<std::string> names;
    for (int16_t i = 0; i < list.Count; ++i) {
        names.push_back(list.People[i].Name);
    }
    return names;
}

using Step = std::function<void(PeopleEditor&)>;

// The editor works on its own list until commitTo copies it back and returns which settings to
// save. The selected person is in the mask even when nothing was done, while SavePeople is added
// only when an entry was added, removed, renamed or redated. Choosing Ann instead of Bob therefore
// saves just the selection.
TEST(PeopleEditor, OkCommitsTheWorkingListAndSavesWhatChanged) {
    struct Case {
        std::string name;
        std::vector<Step> steps;
        std::vector<std::string> names;
        int16_t selected;
        uint16_t mask;
    };
    const std::vector<Case> cases = {
        {"nothing done", {}, {"Ann", "Bob"}, 1, SaveSelectedPerson},
        {"another entry chosen",
         {[](PeopleEditor& e) { e.select(0); }},
         {"Ann", "Bob"},
         0,
         SaveSelectedPerson},
        {"a person added",
         {[](PeopleEditor& e) {
             e.add({"Cyd", 700000});
         }},
         {"Ann", "Bob", "Cyd"},
         2,
         SavePeople | SaveSelectedPerson},
        {"the selected renamed",
         {[](PeopleEditor& e) { e.renameSelected("Rob"); }},
         {"Ann", "Rob"},
         1,
         SavePeople | SaveSelectedPerson},
        {"the selected redated",
         {[](PeopleEditor& e) { e.redateSelected(720000); }},
         {"Ann", "Bob"},
         1,
         SavePeople | SaveSelectedPerson},
        {"the selected removed",
         {[](PeopleEditor& e) { e.removeSelected(); }},
         {"Ann"},
         0,
         SavePeople | SaveSelectedPerson},
    };
    for (const Case& c : cases) {
        // Bob, at index 1, is selected at the start. Removing him selects index 0, and an added
        // third person is selected at index 2.
        PeopleList people = ListOf({{"Ann", 710000}, {"Bob", 715000}}, 1);
        PeopleEditor editor(people);
        for (const Step& step : c.steps) {
            step(editor);
        }
        EXPECT_EQ(NamesOf(people), (std::vector<std::string>{"Ann", "Bob"}))
            << c.name << ": nothing reaches the program's list before OK";
        EXPECT_EQ(editor.commitTo(people), c.mask) << c.name;
        EXPECT_EQ(NamesOf(people), c.names) << c.name;
        EXPECT_EQ(people.Selected, c.selected) << c.name;
    }
}

// Storing a name or a date does not end the typing, so both marks stay set. They are cleared when
// the typing is discarded or when the selection moves through choosing, adding or removing, since
// the text in the fields would otherwise count as an edit of a different person.
TEST(PeopleEditor, TypingIsPendingUntilTheDialogMovesOn) {
    struct Case {
        std::string name;
        Step step;
        bool stillEdited;
    };
    const std::vector<Case> cases = {
        {"a name stored", [](PeopleEditor& e) { e.renameSelected("Rob"); }, true},
        {"a date stored", [](PeopleEditor& e) { e.redateSelected(720000); }, true},
        {"the typing thrown away", [](PeopleEditor& e) { e.discardEdits(); }, false},
        {"another entry chosen", [](PeopleEditor& e) { e.select(0); }, false},
        {"a person added",
         [](PeopleEditor& e) {
             e.add({"Cyd", 700000});
         },
         false},
        {"the selected removed", [](PeopleEditor& e) { e.removeSelected(); }, false},
    };
    for (const Case& c : cases) {
        PeopleEditor editor(ListOf({{"Ann", 710000}, {"Bob", 715000}}, 1));
        // Both marks are set before each step, so a case also shows what the step does to the
        // other field: storing only the name leaves the date marked too.
        editor.nameTyped();
        editor.dateTyped();
        c.step(editor);
        EXPECT_EQ(editor.nameEdited(), c.stillEdited) << c.name;
        EXPECT_EQ(editor.dateEdited(), c.stillEdited) << c.name;
    }
}

TEST(PeopleEditor, AnEmptyListKeepsADateInItsFirstSlotAndAFullOneTakesNoMore) {
    // The braces matter. With PeopleList() in their place this line would declare a function
    // instead of an editor.
    PeopleEditor empty(PeopleList{});
    EXPECT_TRUE(empty.empty());
    // With no person to change, the date still goes into slot 0, but Count stays 0, so the slot
    // does not become a person.
    empty.redateSelected(720000);
    EXPECT_EQ(empty.list().People[0].BirthDay, 720000);
    EXPECT_EQ(empty.list().Count, 0);

    PeopleList full;
    for (int i = 0; i < MaxPeople; ++i) {
        AppendPerson(full, {"P" + std::to_string(i), 700000});
    }
    // One person short of the limit would not do: full() is true at MaxPeople entries and false
    // for a list of one.
    EXPECT_TRUE(PeopleEditor(full).full());
    EXPECT_FALSE(PeopleEditor(ListOf({{"Ann", 710000}})).full());
}

} // namespace
} // namespace wavelon
