// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the settings file: what LoadSettings makes of them keeps every
// limit the program relies on, and saving it all and loading again gives the
// same settings and people. The file is kept in memory: the text it is read
// and written as is the program's own, only the disk under it is left out.
#include "fuzz_support.h"
#include "model/profile_file.h"
#include "model/profile_storage.h"
#include "model/settings.h"
#include "model/utf8.h"

#include <memory>
#include <string>

namespace {

using namespace wavelon;
using fuzz::Require;

struct Loaded {
    Settings settings;
    PeopleList people;
};

Loaded Load(const ProfileFile& file, bool monochrome) {
    Loaded loaded;
    LoadSettings(file, loaded.settings, loaded.people, [monochrome] { return monochrome; });
    return loaded;
}

// One file in memory for every input, started again with each: its storage
// keeps its room.
ProfileFile& InMemory(std::string_view bytes, MemoryProfileStorage*& storage) {
    static MemoryProfileStorage* const memory = new MemoryProfileStorage;
    static ProfileFile file(std::unique_ptr<ProfileStorage>(memory), "Wavelon");
    memory->reset(bytes);
    storage = memory;
    return file;
}

void CheckLimits(const Loaded& loaded) {
    const Settings& s = loaded.settings;
    Require(s.DaysInView >= 7 && s.DaysInView <= 90, "DaysInView is 7 to 90");
    Require(s.NumCycles == 3 || s.NumCycles == 4, "three or four cycles");
    for (const int32_t margin : s.Margins) {
        Require(margin >= 0 && margin <= MaxMargin, "a margin is 0 to 100 units");
        Require(s.CustomMargins || margin == 0, "without custom margins every margin is 0");
    }
    const PeopleList& people = loaded.people;
    Require(people.Count >= 0 && people.Count <= MaxPeople, "at most 50 people");
    Require(people.StoredCount == people.Count, "the stored count is the count loaded");
    Require(people.Selected >= 0 && (people.Selected < people.Count || people.Selected == 0),
            "the selection is a person, or 0 for an empty list");
    for (int i = 0; i < people.Count; ++i) {
        const PersonRecord& person = people.People[i];
        Require(ValidUtf8(person.Name) == person.Name, "a name is valid UTF-8");
        Require(TruncateUtf8(person.Name, MaxNameLength) == person.Name,
                "a name has at most 32 characters");
        Require(person.BirthDay == 0 ||
                    (person.BirthDay >= 1 && person.BirthDay <= LastEnterableDay),
                "a birth day is a calendar day or 0");
    }
}

bool SameSettings(const Settings& a, const Settings& b) {
    return a.WindowState == b.WindowState && a.NumCycles == b.NumCycles &&
           a.DaysInView == b.DaysInView && a.DisplayLegend == b.DisplayLegend &&
           a.ColourDisplay == b.ColourDisplay && a.Margins == b.Margins &&
           a.MarginUnits == b.MarginUnits && a.CustomMargins == b.CustomMargins;
}

bool SamePeople(const PeopleList& a, const PeopleList& b) {
    if (a.Count != b.Count || a.Selected != b.Selected) {
        return false;
    }
    for (int i = 0; i < a.Count; ++i) {
        if (!(a.People[i] == b.People[i])) {
            return false;
        }
    }
    return true;
}

constexpr uint16_t EverythingButMargins = SavePeople | SaveSelectedPerson | SaveDaysInView |
                                          SaveWindowState | SaveDisplayLegend | SaveColourDisplay |
                                          SaveShowIntuitional | SaveMarginUnits;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes = fuzz::BytesOf(data, size);
    const bool monochrome = size % 2 == 1;

    MemoryProfileStorage* storage = nullptr;
    ProfileFile& file = InMemory(bytes, storage);
    Loaded loaded = Load(file, monochrome);
    CheckLimits(loaded);

    // Saved over itself, every key the program knows is rewritten from what
    // was loaded, in one piece; the rest of the file stays as it was.
    const uint16_t mask =
        EverythingButMargins | (loaded.settings.CustomMargins ? SaveMargins : RemoveMargins);
    Require(SaveSettings(file, mask, loaded.settings, loaded.people), "saving succeeds");
    Require(storage->writes() <= 1, "a save stores the file once");
    const Loaded reloaded = Load(file, !monochrome);
    CheckLimits(reloaded);
    Require(SameSettings(loaded.settings, reloaded.settings), "saved settings load back the same");
    Require(SamePeople(loaded.people, reloaded.people), "a saved people list loads back the same");
    return 0;
}
