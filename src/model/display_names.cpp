// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/display_names.h"

#include "model/utf8.h"

#include <algorithm>

namespace wavelon {

namespace {

// Builds the set of names shown to the user from the core's English tables and a lookup function.
// DisplayNamesFrom first fills the whole and short names through LookUp, then derives the initials
// and the widest day from the results. Lengths are counted in UTF-8 characters, not bytes, by
// leaving out continuation bytes.
size_t CharacterCount(std::string_view text) {
    return static_cast<size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return !IsUtf8Continuation(c); }));
}

std::string FirstCharacter(std::string_view text) {
    return std::string(TruncateUtf8(text, 1));
}

template <size_t N>
void LookUp(TextLookup lookup, const char* context, const std::array<std::string_view, N>& english,
            std::array<std::string, N>& names) {
    // An empty entry, such as month 0, stays empty without a call to the lookup.
    for (size_t i = 0; i < N; ++i) {
        // The tables hold literals, so each view ends at its literal's end.
        names[i] = english[i].empty() ? std::string() : lookup(context, english[i].data());
    }
}

} // namespace

DisplayNames DisplayNamesFrom(TextLookup lookup) {
    // The date forms are not looked up: they keep the defaults of DisplayNames.
    DisplayNames names;
    LookUp(lookup, "Calendar", DayNames, names.days);
    LookUp(lookup, "Calendar", ShortDayNames, names.shortDays);
    LookUp(lookup, "Calendar", MonthNames, names.months);
    LookUp(lookup, "Calendar", ShortMonthNames, names.shortMonths);
    LookUp(lookup, "Cycles", CycleNames, names.cycles);
    LookUp(lookup, "Cycles", CycleStateNames, names.states);
    // Must follow the lookups above, since the initials come from the translated names.
    std::transform(names.days.begin(), names.days.end(), names.dayInitials.begin(), FirstCharacter);
    std::transform(names.cycles.begin(), names.cycles.end(), names.cycleInitials.begin(),
                   FirstCharacter);
    names.widestDay = *std::max_element(names.days.begin(), names.days.end(),
                                        [](const std::string& a, const std::string& b) {
                                            return CharacterCount(a) < CharacterCount(b);
                                        });
    return names;
}

const DisplayNames& EnglishNames() {
    // Built on the first call and then shared, so the returned reference stays valid between
    // calls.
    static const DisplayNames names = DisplayNamesFrom(EnglishText);
    return names;
}

} // namespace wavelon
