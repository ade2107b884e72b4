// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/settings.h"

#include "model/profile_file.h"
#include "model/utf8.h"

#include <algorithm>
#include <string>

namespace wavelon {
namespace {

// Turns the text of a profile section into settings and a list of people, and writes chosen parts
// of them back. Loading replaces missing or unusable entries with defaults, while saving edits the
// keys picked by a bit mask within one file update. StoredCount links the two: it tells a later
// save how many person keys the file may still hold, so that surplus ones are removed.
constexpr int32_t DetectColour = 7659; // "ColourDisplay" default: ask the display

bool IsControl(char c) {
    // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative there and
    // pass for controls.
    return static_cast<unsigned char>(c) < 0x20 || c == '\x7F';
}

std::string WithoutControls(std::string_view text) {
    std::string out(text);
    std::replace_if(out.begin(), out.end(), IsControl, ' ');
    return out;
}

std::string PersonKey(int index) {
    return "Person" + std::to_string(index);
}

std::string MarginKey(int side) {
    // Only the first letter of the side's name goes into the key, so the four names must start
    // with different letters.
    return std::string(1, SideNames[side][0]) + "Margin";
}

// "name:day"; only the last colon separates, so a name may hold colons.
PersonRecord ParsePerson(std::string_view entry) {
    // Control characters (only an edited file holds them) read as the blanks
    // they are saved as, so that a person loads as it is saved: the day here,
    // the name in NameAsStored.
    const auto colon = entry.rfind(':');
    PersonRecord person;
    if (colon != std::string::npos) {
        // A number outside the calendar is no birth day: it would carry every
        // later date calculation out of range.
        const int32_t day = ParseDecimal32(WithoutControls(entry.substr(colon + 1))).value_or(0);
        person.BirthDay = day >= 1 && day <= LastEnterableDay ? day : 0;
    }
    // Without a colon, npos makes substr take the whole entry as the name. "Ann:Lee:500" gives the
    // name "Ann:Lee" and the day text "500".
    person.Name = NameAsStored(entry.substr(0, colon));
    return person;
}

std::string PersonEntry(const PersonRecord& person) {
    std::string entry = NameAsStored(person.Name);
    // The colon is written even for an empty name, so the entry is never empty and cannot end the
    // list early in ReadPeople.
    entry += ':';
    entry += std::to_string(person.BirthDay);
    return entry;
}

std::string Flag(bool on) {
    return on ? "1" : "0";
}

// The single-key options, in the order SaveSettings writes them.
struct OptionKey {
    uint16_t bit;
    const char* key;
    std::string (*value)(const Settings&);
};
// ShowIntuitional stores a count as a flag: 4 cycles are written as 1, anything else as 0, and
// LoadSettings turns them back into 4 and 3.
const OptionKey OptionKeys[] = {
    {SaveDaysInView, "DaysInView", [](const Settings& s) { return std::to_string(s.DaysInView); }},
    {SaveWindowState, "WindowState",
     [](const Settings& s) { return std::to_string(s.WindowState); }},
    {SaveDisplayLegend, "DisplayLegend", [](const Settings& s) { return Flag(s.DisplayLegend); }},
    {SaveColourDisplay, "ColourDisplay", [](const Settings& s) { return Flag(s.ColourDisplay); }},
    {SaveShowIntuitional, "ShowIntuitional",
     [](const Settings& s) { return Flag(s.NumCycles == 4); }},
};

} // namespace

std::string NameAsStored(std::string_view name) {
    // The file drops the blanks that lead a value, and a control character
    // becomes one.
    while (!name.empty() && (name.front() == ' ' || IsControl(name.front()))) {
        name.remove_prefix(1);
    }
    std::string clean = ValidUtf8(name);
    std::replace_if(clean.begin(), clean.end(), IsControl, ' ');
    // Cut last, once the bytes have their final form. A tab, a blank, "Ann", a tab and "Lee"
    // arrive here as "Ann Lee".
    clean.resize(TruncateUtf8(clean, MaxNameLength).size());
    return clean;
}

void LoadSettings(const ProfileFile& file, Settings& settings, PeopleList& people,
                  const MonochromeQuery& displayIsMonochrome) {
    LoadSettings(file.read(), settings, people, displayIsMonochrome);
}

void LoadSettings(const ProfileText& text, Settings& settings, PeopleList& people,
                  const MonochromeQuery& displayIsMonochrome) {

    const int32_t days = text.readInt("DaysInView", 31);
    // Outside 7 to 90 the default applies, not the nearest end: 6 and 91 both give 31. The test
    // precedes the cast, since 65543 would otherwise wrap to 7.
    settings.DaysInView = static_cast<int16_t>(days < 7 || days > 90 ? 31 : days);
    settings.DisplayLegend = text.readInt("DisplayLegend", 1) != 0;
    settings.WindowState =
        static_cast<int16_t>(Max32(INT16_MIN, Min32(INT16_MAX, text.readInt("WindowState", 0))));
    const int32_t colour = text.readInt("ColourDisplay", DetectColour);
    // The display is asked only when the number read is DetectColour, as it is for a missing or
    // empty key.
    settings.ColourDisplay = colour == DetectColour ? !displayIsMonochrome() : colour != 0;
    settings.NumCycles =
        static_cast<int16_t>(3 + (text.readInt("ShowIntuitional", 1) != 0 ? 1 : 0));

    ReadPeople(text, people);

    settings.CustomMargins = true;
    for (int side = 0; side < 4; ++side) {
        const std::string_view value = text.value(MarginKey(side)).value_or("X");
        // One missing margin, or one starting with a capital X, switches off custom margins for
        // all four sides. Other text that is no number counts as a custom margin of 0.
        if (value.starts_with('X')) {
            settings.CustomMargins = false;
        } else {
            settings.Margins[side] = Max32(0, Min32(MaxMargin, ParseDecimal32(value).value_or(0)));
        }
    }
    if (!settings.CustomMargins) {
        // Clears the sides that were read before or after the one that switched custom margins
        // off.
        settings.Margins.fill(0);
    }
    settings.MarginUnits = text.readInt("MarginUnits", 1) != 0;
    // Kept apart because a missing key and a stored 1 both read as true above.
    settings.marginUnitsSaved = text.value("MarginUnits").has_value();
}

void ReadPeople(const ProfileText& text, PeopleList& people) {
    int16_t n = 0;
    while (n < MaxPeople) {
        // The list ends at the first missing or empty key: with Person0, Person1 and Person3
        // present, n stops at 2. Slots from n on keep their former contents.
        const std::string_view entry = text.value(PersonKey(n)).value_or("");
        if (entry.empty()) {
            break;
        }
        people.People[n] = ParsePerson(entry);
        ++n;
    }
    people.Count = n;
    people.StoredCount = n;
    const int32_t selected = text.readInt("SelectedPerson", 0);
    people.Selected = static_cast<int16_t>(selected < 0 || selected >= n ? 0 : selected);
}

bool SetPeopleKeys(ProfileText& text, const PeopleList& people, int16_t storedCount) {
    bool changed = false;
    for (int i = 0; i < people.Count; ++i) {
        // The call to set stands left of the || so that it runs even when changed is already true;
        // the other way round, later people would be skipped.
        changed = text.set(PersonKey(i), PersonEntry(people.People[i])) || changed;
    }
    // With five people stored and three left, this removes Person3 and Person4.
    for (int i = people.Count; i < storedCount; ++i) {
        changed = text.set(PersonKey(i), std::nullopt) || changed;
    }
    return text.set("SelectedPerson", std::to_string(people.Selected)) || changed;
}

bool SaveSettings(ProfileFile& file, uint16_t mask, const Settings& settings, PeopleList& people) {
    // The storage may run this more than once, so it only reads settings and people; StoredCount
    // is adjusted after the update.
    const bool saved = file.update([&](ProfileText& text) {
        bool changed = false;
        // A key without a value is removed.
        auto write = [&](const std::string& key, const std::optional<std::string>& value) {
            changed = text.set(key, value) || changed;
        };

        if (mask & SavePeople) {
            for (int i = 0; i < people.Count; ++i) {
                write(PersonKey(i), PersonEntry(people.People[i]));
            }
            for (int i = people.Count; i < people.StoredCount; ++i) {
                write(PersonKey(i), std::nullopt);
            }
        }
        if (mask & SaveSelectedPerson) {
            write("SelectedPerson", std::to_string(people.Selected));
        }
        for (const auto& option : OptionKeys) {
            if (mask & option.bit) {
                write(option.key, option.value(settings));
            }
        }
        if (mask & (SaveMargins | RemoveMargins)) {
            // SaveMargins wins when both bits are set. Removed keys later load as "X", which means
            // no custom margins.
            const bool kept = (mask & SaveMargins) != 0;
            for (int side = 0; side < 4; ++side) {
                write(MarginKey(side),
                      kept ? std::optional(std::to_string(settings.Margins[side])) : std::nullopt);
            }
        }
        if (mask & SaveMarginUnits) {
            write("MarginUnits", Flag(settings.MarginUnits));
        }
        // False leaves the file unwritten, yet the save still counts as successful.
        return changed;
    });
    // Until a save succeeds, the file still holds the keys of the people gone.
    if (saved && (mask & SavePeople)) {
        people.StoredCount = people.Count;
    }
    return saved;
}

} // namespace wavelon
