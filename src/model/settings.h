// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/people.h"
#include "model/text_lookup.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace wavelon {

class ProfileFile;
class ProfileText;

// Print margins are counts of 1/25400 of the unit MarginUnits names.
inline constexpr int32_t MaxMargin = 2540000;
// The margins' sides, in the order of MarginSet; the settings keys begin
// with their initials.
inline constexpr std::array<std::string_view, 4> SideNames = {
    WAVELON_TEXT("Margins", "Left"), WAVELON_TEXT("Margins", "Right"),
    WAVELON_TEXT("Margins", "Top"), WAVELON_TEXT("Margins", "Bottom")};

// Everything the program remembers between runs but the people list.
struct Settings {
    int16_t WindowState = 0; // 0 normal, 1 minimised, 2 maximised
    int16_t NumCycles = 4;   // 3, or 4 with the Intuitional cycle
    int16_t DaysInView = 31; // 7..90
    bool DisplayLegend = true;
    bool ColourDisplay = true;
    std::array<int32_t, 4> Margins{}; // Left, Right, Top, Bottom
    bool MarginUnits = true;          // inches (true) or centimetres
    bool marginUnitsSaved = false;    // the MarginUnits key was present
    bool CustomMargins = false;       // all four margin keys were present
};

// Bits of SaveSettings' mask: each names the keys it writes.
enum SettingsKeys : uint16_t {
    SavePeople = 0x01,
    SaveSelectedPerson = 0x02,
    SaveDaysInView = 0x04,
    SaveWindowState = 0x08,
    SaveDisplayLegend = 0x10,
    SaveColourDisplay = 0x20,
    SaveShowIntuitional = 0x40,
    SaveMargins = 0x80,
    SaveMarginUnits = 0x100,
    RemoveMargins = 0x200, // only when SaveMargins is not set
};

// A name as the settings file gives it back: control characters (a typed or
// pasted line break or tab) are blanks, leading blanks are gone, and it is
// valid UTF-8 of at most MaxNameLength characters. What the user typed is
// kept and shown in this form, so that it reads the same after a restart.
std::string NameAsStored(std::string_view name);

using MonochromeQuery = std::function<bool()>;

// Reads every setting and the people list once, with the defaults and limits
// of each key. `displayIsMonochrome` is asked only when the colour choice is
// left to detection.
void LoadSettings(const ProfileFile& file, Settings& settings, PeopleList& people,
                  const MonochromeQuery& displayIsMonochrome);
void LoadSettings(const ProfileText& text, Settings& settings, PeopleList& people,
                  const MonochromeQuery& displayIsMonochrome);

// The people list and its selection as `text` holds them, read as
// LoadSettings reads them.
void ReadPeople(const ProfileText& text, PeopleList& people);

// Writes `people` and its selection into `text` and removes the keys of the
// entries from people.Count up to `storedCount`, as the bits SavePeople and
// SaveSelectedPerson do; true when the text changed.
bool SetPeopleKeys(ProfileText& text, const PeopleList& people, int16_t storedCount);

// Writes the keys the bits of `mask` name in one replacement of the file, so
// that the file holds all of them or none, leaving all other keys as they
// are. Returns false when the file could not be written (the file's
// lastError() says why).
bool SaveSettings(ProfileFile& file, uint16_t mask, const Settings& settings, PeopleList& people);

} // namespace wavelon
