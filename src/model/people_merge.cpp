// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/people_merge.h"

#include <algorithm>

namespace wavelon {
namespace {

constexpr int16_t Unmatched = -1;

// For each entry of `started`, its index in `current`: at the same place
// when it is still there, else the first free entry that equals it.
std::array<int16_t, MaxPeople> MatchInCurrent(const PeopleList& started,
                                              const PeopleList& current) {
    std::array<int16_t, MaxPeople> match{};
    match.fill(Unmatched);
    std::array<bool, MaxPeople> taken{};
    // Entries still in place are paired before the search below, so that duplicates don't take
    // each other's partner. With A, B started and B, B current, B pairs with place 1, not with the
    // first B.
    for (int16_t i = 0; i < started.Count; ++i) {
        if (i < current.Count && current.People[i] == started.People[i]) {
            match[i] = i;
            taken[i] = true;
        }
    }
    for (int16_t i = 0; i < started.Count; ++i) {
        for (int16_t j = 0; match[i] == Unmatched && j < current.Count; ++j) {
            // An entry once taken can't be paired again, so two equal started entries need two
            // equal current ones.
            if (!taken[j] && current.People[j] == started.People[i]) {
                match[i] = j;
                taken[j] = true;
            }
        }
    }
    return match;
}

} // namespace

PeopleList MergePeopleEdit(const PeopleEdit& edit, const PeopleList& current) {
    // Which entry of the edited list each started entry became.
    std::array<int16_t, MaxPeople> becameEntry{};
    becameEntry.fill(Unmatched);
    for (int16_t e = 0; e < edit.edited.Count; ++e) {
        // Started entries that no edited entry names as origin stay Unmatched, which is how a
        // removal is recognised later.
        if (edit.origins[e] != AddedPerson) {
            becameEntry[edit.origins[e]] = e;
        }
    }
    const std::array<int16_t, MaxPeople> match = MatchInCurrent(edit.started, current);
    std::array<int16_t, MaxPeople> startedAt{};
    startedAt.fill(Unmatched);
    for (int16_t i = 0; i < edit.started.Count; ++i) {
        if (match[i] != Unmatched) {
            startedAt[match[i]] = i;
        }
    }

    PeopleList merged;
    merged.StoredCount = current.StoredCount;
    // Where each edited entry landed.
    std::array<int16_t, MaxPeople> landedAt{};
    landedAt.fill(Unmatched);
    // Once the list is full, further people are dropped and their landedAt stays Unmatched.
    // Entries of current are placed first, so additions are the first to go.
    const auto place = [&](const PersonRecord& person, int16_t editedEntry) {
        if (merged.full()) {
            return;
        }
        if (editedEntry != Unmatched) {
            landedAt[editedEntry] = merged.Count;
        }
        merged.People[merged.Count++] = person;
    };
    // Follows the order of current. If A, B was edited to C (A renamed) and D (added), with B
    // removed, and current is X, A, B, this loop yields X, C and the next one appends D.
    for (int16_t j = 0; j < current.Count; ++j) {
        const int16_t started = startedAt[j];
        if (started == Unmatched) {
            place(current.People[j], Unmatched); // not the edit's to change
        } else if (becameEntry[started] != Unmatched) {
            place(edit.edited.People[becameEntry[started]], becameEntry[started]);
        }
        // else the edit removed it
    }
    for (int16_t e = 0; e < edit.edited.Count; ++e) {
        const int16_t origin = edit.origins[e];
        const bool added = origin == AddedPerson;
        // The added test has to come first, because AddedPerson is -1 and can't index match. An
        // entry the edit left unchanged but current no longer holds is not brought back.
        const bool changedButGone = !added && match[origin] == Unmatched &&
                                    !(edit.edited.People[e] == edit.started.People[origin]);
        if (added || changedButGone) {
            place(edit.edited.People[e], e);
        }
    }
    const bool selectionLanded =
        edit.edited.Count > 0 && landedAt[edit.edited.Selected] != Unmatched;
    // Falls back to the first entry when the selected one found no room or was removed from
    // current.
    merged.Selected = selectionLanded ? landedAt[edit.edited.Selected] : int16_t{0};
    return merged;
}

bool SamePeople(const PeopleList& a, const PeopleList& b) {
    // Equal counts are checked first, so one range length serves both arrays.
    return a.Count == b.Count &&
           std::equal(a.People.begin(), a.People.begin() + a.Count, b.People.begin());
}

PeopleList WithSelectionOf(PeopleList next, const PeopleList& previous) {
    if (next.Count == 0) {
        next.Selected = 0;
        return next;
    }
    if (const PersonRecord* selected = previous.selectedPerson()) {
        const auto end = next.People.begin() + next.Count;
        const auto found = std::find(next.People.begin(), end, *selected);
        if (found != end) {
            next.Selected = static_cast<int16_t>(found - next.People.begin());
            return next;
        }
    }
    // Keeps the old place, or the last entry if the list has become shorter: place 4 in a list of
    // three becomes 2.
    next.Selected = static_cast<int16_t>(std::min<int>(previous.Selected, next.Count - 1));
    return next;
}

} // namespace wavelon
