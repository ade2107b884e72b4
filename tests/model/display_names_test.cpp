// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/display_names.h"
#include "model/text_lookup.h"

#include <cstring>
#include <gtest/gtest.h>

namespace wavelon {
namespace {

// Day names start with Sunday at index 0, so the short names and initials must keep the same order
// as the table they are cut from.
TEST(DisplayNames, EnglishAreTheCoresTables) {
    const DisplayNames& names = EnglishNames();
    for (size_t i = 0; i < DayNames.size(); ++i) {
        EXPECT_EQ(names.days[i], DayNames[i]);
        EXPECT_EQ(names.shortDays[i], DayNames[i].substr(0, 3));
        EXPECT_EQ(names.dayInitials[i], DayNames[i].substr(0, 1));
    }
    for (size_t m = 0; m < MonthNames.size(); ++m) {
        EXPECT_EQ(names.months[m], MonthNames[m]);
    }
    EXPECT_EQ(names.cycles[3], "Intuitional");
    EXPECT_EQ(names.cycleInitials[1], "E");
    EXPECT_EQ(names.states[1], "critical");
    EXPECT_EQ(names.widestDay, "Wednesday");
}

// A lookup that gives names beginning with a character of two bytes.
std::string Umlauted(const char* context, const char* english) {
    // The context is compared too, so that a word is translated only where it names a cycle.
    if (std::strcmp(context, "Cycles") == 0 && std::strcmp(english, "Physical") == 0) {
        return "Ärztlich";
    }
    if (std::strcmp(english, "Friday") == 0) {
        return "Freitagabendlich";
    }
    return english;
}

// An initial is the first character, not the first byte: "Ä" takes two bytes in UTF-8, and cutting
// after one would leave broken text. The widest day is found among the looked-up names, so the
// long Friday displaces Wednesday.
TEST(DisplayNames, InitialsAndWidestDayFollowTheLookup) {
    const DisplayNames names = DisplayNamesFrom(Umlauted);
    EXPECT_EQ(names.cycles[0], "Ärztlich");
    EXPECT_EQ(names.cycleInitials[0], "Ä");
    EXPECT_EQ(names.dayInitials[5], "F");
    EXPECT_EQ(names.widestDay, "Freitagabendlich");
    EXPECT_EQ(names.months[0], "");
}

// Inserted arguments are not searched again, so an argument "%2" stays as text. A marker without
// an argument and a percent sign without a digit are kept unchanged.
TEST(FormatText, ReplacesNumberedMarkersOnce) {
    struct Case {
        std::string_view format;
        std::initializer_list<std::string_view> args;
        std::string expected;
    };
    const Case cases[] = {
        {"%1 of %2 days", {"3", "10"}, "3 of 10 days"},
        {"%2 before %1", {"a", "b"}, "b before a"},
        {"100% sure, %1", {"%2"}, "100% sure, %2"},
        {"%1 and %3", {"x"}, "x and %3"},
        {"ends in %", {}, "ends in %"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatText(c.format, c.args), c.expected) << c.format;
    }
}

} // namespace
} // namespace wavelon
