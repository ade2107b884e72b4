// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/people.h"

#include <gtest/gtest.h>

namespace wavelon {
namespace {

// Each person gets the next day number, starting at 700000, so two entries of one list are never
// equal even if their names are. The first person's day is what the duplicate test below repeats.
PeopleList ListOf(std::initializer_list<const char*> names) {
    PeopleList list;
    DayNumber day = 700000;
    for (const char* name : names) {
        AppendPerson(list, {name, day++});
    }
    return list;
}

TEST(PeopleList, AppendSelectsTheNewPerson) {
    PeopleList list = ListOf({"Alpha", "Beta"});
    // Appending has already selected the last person. Going back to 0 first makes the later check
    // prove that the third append moved the selection itself. The returned number is the index of
    // the new entry, not the new count.
    list.Selected = 0;
    EXPECT_EQ(AppendPerson(list, {"Alpha", 700000}), 2);
    EXPECT_EQ(list.Count, 3);
    EXPECT_EQ(list.Selected, 2);
    EXPECT_EQ(list.People[2], list.People[0]); // same name and day: still two people
}

TEST(PeopleList, FullAtFifty) {
    PeopleList list;
    for (int i = 0; i < MaxPeople; ++i) {
        // The assertion ends the test before anything is appended to a list that is already full.
        ASSERT_FALSE(list.full());
        AppendPerson(list, {"P", 700000});
    }
    EXPECT_TRUE(list.full());
    // The literal pins the limit itself. With MaxPeople here, a changed constant would pass
    // unnoticed.
    EXPECT_EQ(list.Count, 50);
}

struct RemoveCase {
    int16_t selected;
    std::vector<std::string> remaining;
    int16_t selectedAfter;
};

// The people after the removed one move up a slot, and the selection goes to the index before it,
// but not below 0. Removing index 2 selects 1, while removing index 0 keeps 0, which is now B.
TEST(PeopleList, RemoveSelectedKeepsOrderAndSelectsThePersonBefore) {
    const RemoveCase cases[] = {
        {0, {"B", "C"}, 0},
        {1, {"A", "C"}, 0},
        {2, {"A", "B"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selected);
        PeopleList list = ListOf({"A", "B", "C"});
        list.Selected = c.selected;
        RemoveSelected(list);
        // The size has to match before the loop compares names slot by slot, so a wrong count
        // stops the test here.
        ASSERT_EQ(list.Count, static_cast<int16_t>(c.remaining.size()));
        for (size_t i = 0; i < c.remaining.size(); ++i) {
            EXPECT_EQ(list.People[i].Name, c.remaining[i]);
        }
        EXPECT_EQ(list.Selected, c.selectedAfter);
    }
}

// Selected stays at 0 although there is no entry 0, so callers have to test selectedPerson() for
// null instead of relying on the index.
TEST(PeopleList, RemovingTheOnlyPersonLeavesAnEmptyList) {
    PeopleList list = ListOf({"A"});
    RemoveSelected(list);
    EXPECT_EQ(list.Count, 0);
    EXPECT_EQ(list.Selected, 0);
    EXPECT_EQ(list.selectedPerson(), nullptr);
}

} // namespace
} // namespace wavelon
