// SPDX-License-Identifier: GPL-3.0-or-later
// Margins as a reader of a language with a decimal comma types and reads
// them, and the unit the Print dialog starts in where none was saved.
#include "model/margin_choices.h"
#include "model/margins.h"
#include "model/profile_text.h"
#include "model/settings.h"

#include <gtest/gtest.h>

namespace wavelon {
namespace {

struct ParseCase {
    const char* text;
    char decimalPoint;
    std::optional<int32_t> expected;
};

// With a decimal comma both signs are read, so "1.5" still works, but with a decimal point a comma
// is refused. As with points, a second separator is skipped: "1,2,3" reads as 1.23, which is
// 31242.
TEST(MarginLanguage, ACommaReadsAsAPointWhereTheLanguageWritesOne) {
    const ParseCase cases[] = {
        {"1,5", ',', 38100},        {"1.5", ',', 38100}, {"0,25", ',', 6350},
        {"1,5", '.', std::nullopt}, {"1.5", '.', 38100}, {"1,2,3", ',', 31242},
    };
    for (const ParseCase& c : cases) {
        EXPECT_EQ(ParseMargin(c.text, c.decimalPoint), c.expected) << c.text;
    }
}

// The separator changes only the shown text. Without the argument MarginText writes a point, as
// the last check shows.
TEST(MarginLanguage, LengthsAreShownWithTheLanguagesDecimalPoint) {
    EXPECT_EQ(MarginText(6604, ','), "0,26");
    EXPECT_EQ(FormatLength(11695, ','), "11,70");
    EXPECT_EQ(PaperSizeText(PaperPixels{2480, 3508, 300, 300}, true, EnglishText, ','),
              "8,27 × 11,69 inches (portrait).");
    // Stored values do not change with the language.
    EXPECT_EQ(MarginText(6604), "0.26");
}

struct UnitCase {
    const char* file;
    bool metric;
    bool inches;
};

// A saved unit wins over the reader's own. Without one, saved margins mean inches even for a
// metric reader, because their numbers were counted that way; only when neither is saved does the
// reader's preference decide.
TEST(MarginLanguage, TheDialogStartsInTheReadersUnitWhereNoneWasSaved) {
    const UnitCase cases[] = {
        {"[Wavelon]\n", true, false},
        {"[Wavelon]\n", false, true},
        {"[Wavelon]\nMarginUnits=1\n", true, true},
        {"[Wavelon]\nMarginUnits=0\n", false, false},
        // Margins saved without a unit are counts of inches.
        {"[Wavelon]\nLMargin=100\nRMargin=100\nTMargin=100\nBMargin=100\n", true, true},
    };
    for (const UnitCase& c : cases) {
        Settings settings;
        PeopleList people;
        LoadSettings(ProfileText(c.file, "Wavelon"), settings, people, [] { return false; });
        EXPECT_EQ(MarginChoices(settings, c.metric).inches(), c.inches) << c.file << c.metric;
    }
}

// A metric reader starts in centimetres here, so 25400 means 1 cm. The unit has to be saved along
// with the margins, even though the reader never switched it: margins stored without a unit are
// taken as inches on the next load.
TEST(MarginLanguage, MarginsTypedInTheStartingUnitAreSavedWithIt) {
    Settings settings;
    PeopleList people;
    LoadSettings(ProfileText("[Wavelon]\n", "Wavelon"), settings, people, [] { return false; });
    MarginChoices choices(settings, true);
    choices.sideTyped();
    choices.editedFlag() = true;
    const uint16_t mask = choices.commit(settings, {25400, 25400, 25400, 25400}, false);
    EXPECT_TRUE(mask & SaveMarginUnits);
    EXPECT_FALSE(settings.MarginUnits);
    EXPECT_TRUE(settings.marginUnitsSaved);
}

// Opening the dialog in centimetres must not by itself count as a change. A mask of 0 means that
// no setting needs writing, neither the margins nor the unit.
TEST(MarginLanguage, NothingIsWrittenWhenTheReaderOnlyLooks) {
    Settings settings;
    PeopleList people;
    LoadSettings(ProfileText("[Wavelon]\n", "Wavelon"), settings, people, [] { return false; });
    const MarginChoices choices(settings, true);
    EXPECT_EQ(choices.commit(settings, settings.Margins, false), 0);
}

} // namespace
} // namespace wavelon
