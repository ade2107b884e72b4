// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/profile_file.h"
#include "model/profile_storage.h"
#include "model/settings.h"
#include "platform/locked_file_storage.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <memory>

namespace wavelon {
namespace {

using test::TempFolder;

// Checks how settings and the people list are read from and written to a settings file. Most tests
// put raw text in a temporary folder, load it, and then compare the structs, or save under a mask
// and compare the exact bytes on disk. The load helper writes the text and hands over to loadAsIs,
// which clears both structs and reads whatever the file holds, so calling loadAsIs after a save
// tests the round trip. The last group-save test swaps the disk for storage in memory, where
// writes can be counted.
class SettingsTest : public testing::Test {
protected:
    // Writes `text` as the settings file and loads it.
    void load(const std::string& text, bool monochrome = false) {
        folder.write("Wavelon.ini", text);
        loadAsIs(monochrome);
    }
    void loadAsIs(bool monochrome = false) {
        // Both structs start fresh, so a value left from an earlier load in the same test cannot
        // pass for one read from the file. The detection counter is not cleared here.
        settings = {};
        people = {};
        LoadSettings(file, settings, people, [&] {
            ++detections;
            return monochrome;
        });
    }
    // Reads the bytes past the ProfileFile, so line ends, key order and untouched lines can be
    // compared exactly. A file that does not exist reads as "<missing>".
    std::string fileText() const { return TempFolder::read(path()); }
    QString path() const { return folder.file("Wavelon.ini"); }

    TempFolder folder;
    // Must stay below folder: members are built in order of declaration, and this initializer
    // already asks folder for the path.
    ProfileFile file = ProfileFileOnDisk(folder.file("Wavelon.ini"), "Wavelon");
    Settings settings;
    PeopleList people;
    // Counts how often a load asked whether the display is monochrome. It runs on across loads
    // within one test.
    int detections = 0;
};

TEST_F(SettingsTest, NoFileGivesTheDefaultsAndWritesNothing) {
    loadAsIs(true);
    EXPECT_EQ(settings.DaysInView, 31);
    EXPECT_TRUE(settings.DisplayLegend);
    EXPECT_EQ(settings.WindowState, 0);
    EXPECT_FALSE(settings.ColourDisplay); // detected: the display is monochrome
    EXPECT_EQ(detections, 1);
    EXPECT_EQ(settings.NumCycles, 4);
    EXPECT_EQ(people.Count, 0);
    EXPECT_EQ(people.Selected, 0);
    EXPECT_EQ(settings.Margins, (std::array<int32_t, 4>{}));
    EXPECT_FALSE(settings.CustomMargins);
    EXPECT_TRUE(settings.MarginUnits);
    EXPECT_EQ(fileText(), "<missing>");
    EXPECT_TRUE(SaveSettings(file, SavePeople, settings, people)); // no people, none stored
    EXPECT_EQ(fileText(), "<missing>");
}

TEST_F(SettingsTest, DaysInViewOutsideItsRangeLoadsAs31) {
    // The range is 7 to 90 with both ends allowed, so 6 and 91 fall just outside. 65543 is 65536 +
    // 7 and would pass as 7 if it were cut to 16 bits before the range check.
    const std::pair<const char*, int> cases[] = {{"6", 31},   {"7", 7},      {"90", 90}, {"91", 31},
                                                 {"-40", 31}, {"65543", 31}, {"abc", 31}};
    for (const auto& [value, expected] : cases) {
        load(std::string("[Wavelon]\nDaysInView=") + value + "\n");
        EXPECT_EQ(settings.DaysInView, expected) << value;
    }
}

// With 7659 in the file the load asks the callback, which answers monochrome here, so colour is
// off. The values 0, 1 and 2 settle the matter without asking, and 2 counts as on.
TEST_F(SettingsTest, ColourDisplay) {
    const struct {
        const char* text;
        bool colour;
        int detections;
    } cases[] = {
        {"[Wavelon]\nColourDisplay=7659\n", false, 1},
        {"[Wavelon]\nColourDisplay=2\n", true, 0},
        {"[Wavelon]\nColourDisplay=0\n", false, 0},
        {"[Wavelon]\nColourDisplay=1\n", true, 0},
    };
    for (const auto& c : cases) {
        // Loading only adds to the counter, so without this reset the later rows would still see
        // the first row's detection.
        detections = 0;
        load(c.text, /*monochrome=*/true);
        EXPECT_EQ(settings.ColourDisplay, c.colour) << c.text;
        EXPECT_EQ(detections, c.detections) << c.text;
    }
}

TEST_F(SettingsTest, ShowIntuitionalRoundTrip) {
    load("[Wavelon]\nShowIntuitional=0\n");
    // The file holds a flag and the struct a number: 0 stands for 3 cycles and 1 for 4, in both
    // directions.
    EXPECT_EQ(settings.NumCycles, 3);
    EXPECT_TRUE(SaveSettings(file, SaveShowIntuitional, settings, people));
    EXPECT_EQ(fileText(), "[Wavelon]\nShowIntuitional=0\n");
    settings.NumCycles = 4;
    SaveSettings(file, SaveShowIntuitional, settings, people);
    EXPECT_EQ(fileText(), "[Wavelon]\nShowIntuitional=1\n");
}

// The last colon parts the name from the day, so "Alpha:Beta:727364" keeps its first colon in the
// name. A day that is missing, not a number, negative or above 1022679 becomes 0 while the person
// stays. Blanks before the name go, but the one in "Eps " before the colon is kept. An empty name
// still counts as an entry and does not end the list.
TEST_F(SettingsTest, PersonEntries) {
    load("[Wavelon]\nPerson0=Alpha:Beta:727364\nPerson1=Gamma\nPerson2=Delta:abc\n"
         "Person3= Eps :  1022679 \nPerson4=:5\nPerson5=Neg:-12\nPerson6=Far:1022680\n"
         "Person7=Huge:2147483647\n");
    // Ends the test on a wrong count, because the loop below compares eight entries.
    ASSERT_EQ(people.Count, 8);
    const std::pair<const char*, DayNumber> expected[] = {{"Alpha:Beta", 727364},
                                                          {"Gamma", 0},
                                                          {"Delta", 0},
                                                          {"Eps ", 1022679},
                                                          {"", 5},
                                                          {"Neg", 0},
                                                          {"Far", 0},
                                                          {"Huge", 0}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(people.People[i].Name, expected[i].first) << i;
        EXPECT_EQ(people.People[i].BirthDay, expected[i].second) << i;
    }
}

// Reading stops at the first missing number, here Person2, so D is not in the list although its
// line remains. Saving C as Person2 closes the gap, and the next load runs on through Person3 and
// finds D as the fourth person.
TEST_F(SettingsTest, AGapEndsTheListAndTheRestStaysInTheFile) {
    load("[Wavelon]\nPerson0=A:700000\nPerson1=B:700001\nPerson3=D:700003\n");
    EXPECT_EQ(people.Count, 2);
    EXPECT_EQ(people.StoredCount, 2);

    AppendPerson(people, {"C", 700002});
    EXPECT_TRUE(SaveSettings(file, SavePeople, settings, people));
    // The new key goes to the end of the section, after Person3; the file is not sorted by number.
    EXPECT_EQ(fileText(), "[Wavelon]\nPerson0=A:700000\nPerson1=B:700001\nPerson3=D:700003\n"
                          "Person2=C:700002\n");
    loadAsIs();
    ASSERT_EQ(people.Count, 4);
    EXPECT_EQ(people.People[3].Name, "D");
}

TEST_F(SettingsTest, RemovingTwoOfFive) {
    load("[Wavelon]\nPerson0=A:1\nPerson1=B:2\nPerson2=C:3\nPerson3=D:4\nPerson4=E:"
         "5\nSelectedPerson=4\n");
    ASSERT_EQ(people.Count, 5);
    EXPECT_EQ(people.Selected, 4);
    RemoveSelected(people); // E
    // Set by hand so that the second removal takes A, wherever the first one left the selection.
    people.Selected = 0;
    RemoveSelected(people); // A
    EXPECT_TRUE(SaveSettings(file, SavePeople | SaveSelectedPerson, settings, people));
    // B, C and D move up to the numbers 0 to 2, and the leftover lines Person3 and Person4 are
    // deleted. Had they stayed, the next load would bring back D and E as extra people.
    EXPECT_EQ(fileText(), "[Wavelon]\nPerson0=B:2\nPerson1=C:3\nPerson2=D:4\nSelectedPerson=0\n");
    EXPECT_EQ(people.StoredCount, 3);
}

TEST_F(SettingsTest, FiftyPeopleAtMost) {
    std::string text = "[Wavelon]\n";
    // Runs to 50 inclusive, which makes 51 entries, one more than the list takes.
    for (int i = 0; i <= 50; ++i) {
        text += "Person" + std::to_string(i) + "=P" + std::to_string(i) + ":700000\n";
    }
    load(text + "SelectedPerson=49\n");
    EXPECT_EQ(people.Count, 50);
    EXPECT_EQ(people.People[49].Name, "P49");
    EXPECT_EQ(people.Selected, 49);
}

TEST_F(SettingsTest, SelectedPersonOutsideTheListLoadsAsZero) {
    // With three people the valid positions are 0 to 2, so 3 is the first one past the end.
    // Position 2 is checked below to show that the last person can still be selected.
    for (const char* value : {"5", "3", "-1", "x"}) {
        load(std::string("[Wavelon]\nPerson0=A:1\nPerson1=B:2\nPerson2=C:3\nSelectedPerson=") +
             value + "\n");
        EXPECT_EQ(people.Selected, 0) << value;
    }
    load("[Wavelon]\nPerson0=A:1\nPerson1=B:2\nPerson2=C:3\nSelectedPerson=2\n");
    EXPECT_EQ(people.Selected, 2);
}

TEST_F(SettingsTest, LongEntriesReadBackAsWritten) {
    // A 32-character name born on or after 28 November 2738 makes 40 characters.
    const std::string name = "Abcdefghijklmnopqrstuvwxyz012345";
    people = {};
    AppendPerson(people, {name, 1000000});
    // This name has 30 characters but 37 bytes, so it would lose its end if the limit of 32
    // counted bytes. Its own colons test the split at the last one, and 1022679 is the latest day
    // a load accepts.
    AppendPerson(
        people,
        {"\xC3\x89lodie M\xC3\xBCller-\xC3\x98stergaard :: \xE6\x97\xA5\xE6\x9C\xAC", 1022679});
    // A copy is needed because loadAsIs empties people before reading.
    const PeopleList saved = people;
    ASSERT_TRUE(SaveSettings(file, SavePeople, settings, people));
    EXPECT_NE(fileText().find("Person0=" + name + ":1000000\n"), std::string::npos);
    loadAsIs();
    ASSERT_EQ(people.Count, 2);
    EXPECT_EQ(people.People[0], saved.People[0]);
    EXPECT_EQ(people.People[1], saved.People[1]);
}

TEST_F(SettingsTest, OverlongNamesFromAnEditedFileAreCutWholeCharacters) {
    // 31 ASCII letters, then two-byte characters: the cut falls after the first é.
    const std::string name = std::string(31, 'a') + "\xC3\xA9\xC3\xA9\xC3\xA9";
    // The first name has 34 characters and is cut to 32, which are 33 bytes. Its day still loads,
    // so the entry is split at the colon before the name is shortened.
    load("[Wavelon]\nPerson0=" + name + ":727364\nPerson1=" + std::string(200, 'z') + ":1\n");
    EXPECT_EQ(people.People[0].Name, std::string(31, 'a') + "\xC3\xA9");
    EXPECT_EQ(people.People[0].BirthDay, 727364);
    EXPECT_EQ(people.People[1].Name, std::string(32, 'z'));
}

TEST_F(SettingsTest, NamesThatAreNotUtf8AreRepaired) {
    // The byte F6 cannot stand before "rk" in UTF-8. It alone turns into U+FFFD, and the letters
    // around it and the day are kept.
    load("[Wavelon]\nPerson0=Bj\xF6rk:727364\n");
    EXPECT_EQ(people.People[0].Name, "Bj\xEF\xBF\xBDrk");
    EXPECT_EQ(people.People[0].BirthDay, 727364);
}

TEST_F(SettingsTest, ANulInAnEntryLoadsAsTheBlankItIsSavedAs) {
    using namespace std::string_literals;
    // The s suffix makes each literal a std::string of its full length; as a plain C string it
    // would end at the first NUL.
    const struct {
        std::string entry;
        PersonRecord loaded;
    } cases[] = {
        {"Al\0pha:727364"s, {"Al pha", 727364}},
        {"\0\0Beta:727364"s, {"Beta", 727364}}, // blanks never lead a value read back
        {"Gamma:727364\0"s, {"Gamma", 727364}},
        {"\0\0\0"s, {"", 0}},
    };
    for (const auto& c : cases) {
        load("[Wavelon]\nPerson0=" + c.entry + "\n");
        ASSERT_EQ(people.Count, 1);
        EXPECT_EQ(people.People[0], c.loaded);
        // A second trip through the file must give the same record, so that saving what was loaded
        // changes nothing further.
        ASSERT_TRUE(SaveSettings(file, SavePeople, settings, people));
        loadAsIs();
        EXPECT_EQ(people.People[0], c.loaded) << "after saving";
    }
}

TEST_F(SettingsTest, ANameCannotForgeAKey) {
    // Written as it stands, this name would spread over three lines and add a DaysInView key and a
    // second person. The reload finds one person and the default of 31 days, so the line ends did
    // not reach the file.
    AppendPerson(people, {"Mallory\r\nDaysInView=7\nPerson1=Eve", 727364});
    SaveSettings(file, SavePeople, settings, people);
    loadAsIs();
    EXPECT_EQ(people.Count, 1);
    EXPECT_EQ(settings.DaysInView, 31);
}

// The array holds left, right, top and bottom in that order. Each value is held to 0 to 2540000,
// so -5 becomes 0 and 99999999 becomes the maximum.
TEST_F(SettingsTest, Margins) {
    load("[Wavelon]\nLMargin=38100\nRMargin=38100\nTMargin=-5\nBMargin=99999999\n");
    EXPECT_TRUE(settings.CustomMargins);
    EXPECT_EQ(settings.Margins, (std::array<int32_t, 4>{38100, 38100, 0, 2540000}));

    // BMargin is missing. Margins count only as a full set of four, so the three given are dropped
    // too.
    load("[Wavelon]\nLMargin=38100\nRMargin=38100\nTMargin=7\n");
    EXPECT_FALSE(settings.CustomMargins);
    EXPECT_EQ(settings.Margins, (std::array<int32_t, 4>{}));

    // An LMargin of "Xyz" makes the load drop the whole set, whereas "abc" below reads as 0 and
    // leaves the other three in force.
    load("[Wavelon]\nLMargin=Xyz\nRMargin=1\nTMargin=2\nBMargin=3\n");
    EXPECT_FALSE(settings.CustomMargins);
    EXPECT_EQ(settings.Margins, (std::array<int32_t, 4>{}));

    load("[Wavelon]\nLMargin=abc\nRMargin=1\nTMargin=2\nBMargin=3\n");
    EXPECT_TRUE(settings.CustomMargins);
    EXPECT_EQ(settings.Margins, (std::array<int32_t, 4>{0, 1, 2, 3}));
}

TEST_F(SettingsTest, MarginsAreWrittenOrRemovedInSideOrder) {
    load("[Wavelon]\nDaysInView=40\n");
    settings.Margins = {25400, 12700, 0, 38100};
    settings.MarginUnits = false;
    // The mask bit alone decides that margins are written: CustomMargins is still false here, as
    // the loaded file had no margin keys.
    EXPECT_TRUE(SaveSettings(file, SaveMargins | SaveMarginUnits, settings, people));
    EXPECT_EQ(fileText(), "[Wavelon]\nDaysInView=40\nLMargin=25400\nRMargin=12700\nTMargin=0\n"
                          "BMargin=38100\nMarginUnits=0\n");
    loadAsIs();
    EXPECT_TRUE(settings.CustomMargins);
    EXPECT_FALSE(settings.MarginUnits);
    EXPECT_EQ(settings.Margins, (std::array<int32_t, 4>{25400, 12700, 0, 38100}));

    // Deletes the four side keys and leaves MarginUnits, which has a mask bit of its own.
    EXPECT_TRUE(SaveSettings(file, RemoveMargins, settings, people));
    EXPECT_EQ(fileText(), "[Wavelon]\nDaysInView=40\nMarginUnits=0\n");
}

TEST_F(SettingsTest, EachMaskBitWritesItsOwnKey) {
    settings.DaysInView = 45;
    settings.WindowState = 2;
    settings.DisplayLegend = false;
    settings.ColourDisplay = true;
    settings.NumCycles = 3;
    const struct {
        uint16_t mask;
        const char* line;
    } cases[] = {
        {SaveSelectedPerson, "SelectedPerson=0"}, {SaveDaysInView, "DaysInView=45"},
        {SaveWindowState, "WindowState=2"},       {SaveDisplayLegend, "DisplayLegend=0"},
        {SaveColourDisplay, "ColourDisplay=1"},   {SaveShowIntuitional, "ShowIntuitional=0"},
        {SaveMarginUnits, "MarginUnits=1"},
    };
    for (const auto& c : cases) {
        // Emptying the file before each save means that a key written under the wrong bit shows up
        // as an extra line. The save also has to add the section heading itself.
        folder.write("Wavelon.ini", "");
        EXPECT_TRUE(SaveSettings(file, c.mask, settings, people));
        EXPECT_EQ(fileText(), std::string("[Wavelon]\n") + c.line + "\n") << c.mask;
    }
}

TEST_F(SettingsTest, SavingKeepsOtherKeysSectionsAndUnknownLines) {
    // The file starts with a byte order mark, uses CRLF line ends and has a DaysInView in another
    // section as well. The new value must replace the line inside [Wavelon], in place, with all
    // other bytes kept.
    load("\xEF\xBB\xBF; "
         "kept\r\n[Colours]\r\nDaysInView=3\r\n[Wavelon]\r\nDaysInView=20\r\nFuture=yes\r\n"
         "WindowState=1\r\n");
    settings.DaysInView = 60;
    EXPECT_TRUE(SaveSettings(file, SaveDaysInView, settings, people));
    EXPECT_EQ(fileText(),
              "\xEF\xBB\xBF; kept\r\n[Colours]\r\nDaysInView=3\r\n[Wavelon]\r\nDaysInView=60\r\n"
              "Future=yes\r\nWindowState=1\r\n");
}

TEST_F(SettingsTest, ReadOnlyFileSurvivesAFailedSave) {
    const std::string original = "[Wavelon]\nDaysInView=20\n";
    load(original);
    QFile::setPermissions(path(), QFileDevice::ReadOwner);
    settings.DaysInView = 60;
    // A failed save has to report false and leave the old bytes whole, not an emptied or
    // half-written file.
    EXPECT_FALSE(SaveSettings(file, SaveDaysInView, settings, people));
    EXPECT_EQ(fileText(), original);
}

TEST_F(SettingsTest, BadFilesGiveTheDefaults) {
    std::string binary;
    for (int i = 0; i < 2000; ++i) {
        // 131 is odd, so any 256 steps in a row yield every byte value once, NUL and line ends
        // included. The content is the same on each run.
        binary += static_cast<char>((i * 131 + 7) % 256);
    }
    const std::string cases[] = {
        "",
        binary,
        "DaysInView=40\nPerson0=A:1\n", // no section
        "[Wavelon]\n" + std::string(100 * 1024, 'q') + "\n",
        "[Wavelon]\nDaysInView=\xFF\xFE\n",
    };
    for (const auto& text : cases) {
        load(text);
        EXPECT_EQ(settings.DaysInView, 31);
        EXPECT_EQ(settings.NumCycles, 4);
        EXPECT_EQ(people.Count, 0);
        EXPECT_FALSE(settings.CustomMargins);
    }
}

TEST_F(SettingsTest, RepeatedKeysReadTheFirst) {
    // For Person0 as for DaysInView the later line is ignored; it neither replaces the first nor
    // adds a second person.
    load("[Wavelon]\nDaysInView=40\nDaysInView=50\nPerson0=A:1\nPerson0=B:2\n");
    EXPECT_EQ(settings.DaysInView, 40);
    ASSERT_EQ(people.Count, 1);
    EXPECT_EQ(people.People[0].Name, "A");
}

TEST(SettingsSave, AGroupOfKeysIsOneWrite) {
    auto owned =
        std::make_unique<MemoryProfileStorage>("[Wavelon]\nPerson60=Kept:1\n[Other]\nX=1\n");
    // Taken before the pointer is moved. The move hands over ownership but leaves the object where
    // it is, so the reference holds as long as file lives.
    MemoryProfileStorage& storage = *owned;
    ProfileFile file(std::move(owned), "Wavelon");
    Settings settings;
    settings.CustomMargins = true;
    settings.Margins = {1, 2, 3, 4};
    PeopleList people;
    for (int i = 0; i < MaxPeople; ++i) {
        AppendPerson(people, {"P" + std::to_string(i), 727364 + i});
    }
    constexpr uint16_t Everything = SavePeople | SaveSelectedPerson | SaveDaysInView |
                                    SaveWindowState | SaveDisplayLegend | SaveColourDisplay |
                                    SaveShowIntuitional | SaveMargins | SaveMarginUnits;
    ASSERT_TRUE(SaveSettings(file, Everything, settings, people));
    EXPECT_EQ(storage.writes(), 1);
    // New keys go at the end of their own section, ahead of [Other], and not at the end of the
    // file.
    EXPECT_TRUE(storage.bytes().ends_with("MarginUnits=1\n[Other]\nX=1\n")) << storage.bytes();
    // Person60 lies beyond the 50 numbers the list can use, so saving a full list leaves it alone.
    EXPECT_NE(storage.bytes().find("Person60=Kept:1\n"), std::string::npos);

    // A save that changes nothing writes nothing.
    ASSERT_TRUE(SaveSettings(file, Everything, settings, people));
    EXPECT_EQ(storage.writes(), 1);

    Settings loaded;
    PeopleList loadedPeople;
    LoadSettings(file, loaded, loadedPeople, [] { return false; });
    EXPECT_EQ(loadedPeople.Count, MaxPeople);
    EXPECT_EQ(loadedPeople.People[49], people.People[49]);
    EXPECT_EQ(loaded.Margins, settings.Margins);
}

TEST_F(SettingsTest, NamesWithControlCharactersAreSavedAsTheyReadBack) {
    const std::pair<std::string, std::string> cases[] = {
        {"Ann\nBell", "Ann Bell"}, {"\r\nCarl", "Carl"}, {"\t Dee", "Dee"},
        {"Eve\x7f\x1b", "Eve  "},  {"Fay\r", "Fay "},    {"  Gus", "Gus"},
    };
    for (const auto& [typed, kept] : cases) {
        // NameAsStored has to foretell what a save and a load make of a name. Control characters
        // become blanks, then leading blanks go and trailing ones stay, so "\r\nCarl" gives "Carl"
        // but "Fay\r" gives "Fay ". Checking the function and the real trip against one table
        // keeps the two in step.
        EXPECT_EQ(NameAsStored(typed), kept);
        people = {};
        AppendPerson(people, {typed, 727364});
        ASSERT_TRUE(SaveSettings(file, SavePeople, settings, people));
        loadAsIs();
        ASSERT_EQ(people.Count, 1);
        EXPECT_EQ(people.People[0].Name, kept);
        EXPECT_EQ(people.People[0].BirthDay, 727364);
    }
}

} // namespace
} // namespace wavelon
