// SPDX-License-Identifier: GPL-3.0-or-later
// Dates and numbers in each language of the interface, as the translation
// installed for its locale makes them; English keeps the program's own.
#include "interp/interpretation_window.h"
#include "model/date_forms.h"
#include "model/margins.h"
#include "platform/translation.h"
#include "print/interpretation_pages.h"

#include <gtest/gtest.h>

namespace wavelon {
namespace {

// Runs the same two checks for each locale in a table, whose rows hold the expected dates,
// heading, paper size and decimal point. The fixture installs the row's translation, fetches the
// display names and removes the translation afterwards, so no locale sees the texts of the one
// before. The date functions get the language through those names; the paper size gets its words
// and its decimal point as separate arguments.
const QString BuiltProgram = QStringLiteral(WAVELON_BIN_DIR "/wavelon");

struct LanguageForms {
    const char* locale;
    const char* longDate;  // Saturday 2 January 2027
    const char* shortDate; // 16 June 1990
    const char* range;     // the printed heading of 30 January to 1 February 1994
    const char* paperSize; // A4 in inches
    char decimalPoint;
};

// de_CH shares all its words with de_DE and differs only in the decimal point, so the point must
// come from the locale and not from the translation.
const LanguageForms Languages[] = {
    {"en_US", "Saturday 2 January 2027", "1990-06-16", "Sun 30 January - Tue 1 February 1994",
     "8.27 × 11.69 inches (portrait).", '.'},
    {"en_GB", "Saturday 2 January 2027", "1990-06-16", "Sun 30 January - Tue 1 February 1994",
     "8.27 × 11.69 inches (portrait).", '.'},
    {"de_DE", "Samstag, 2. Januar 2027", "16.06.1990", "So, 30. Januar - Di, 1. Februar 1994",
     "8,27 × 11,69 Zoll (Hochformat).", ','},
    {"de_CH", "Samstag, 2. Januar 2027", "16.06.1990", "So, 30. Januar - Di, 1. Februar 1994",
     "8.27 × 11.69 Zoll (Hochformat).", '.'},
    {"fr_FR", "samedi 2 janvier 2027", "16/06/1990", "dim. 30 janvier - mar. 1 février 1994",
     "8,27 × 11,69 pouces (portrait).", ','},
    {"es_ES", "sábado, 2 de enero de 2027", "16/6/1990",
     "dom, 30 de enero - mar, 1 de febrero de 1994", "8,27 × 11,69 pulgadas (vertical).", ','},
};

class LanguageFormsTest : public testing::TestWithParam<LanguageForms> {
protected:
    void SetUp() override {
        const QLocale locale(QString::fromLatin1(GetParam().locale));
        // English must report no translation and every other language must report one; a mismatch
        // ends the test before its body.
        ASSERT_EQ(InstallTranslations(locale, BuiltProgram).program,
                  locale.language() != QLocale::English);
        names = TranslatedDisplayNames();
    }
    void TearDown() override { RemoveTranslations(); }
    DisplayNames names;
};

TEST_P(LanguageFormsTest, DatesFollowTheLanguagesOwnForms) {
    const LanguageForms& language = GetParam();
    EXPECT_EQ(LongDate(DayNumberOf(2027, 1, 2), names), language.longDate);
    EXPECT_EQ(InterpretationHeading(DayNumberOf(2027, 1, 2), names),
              std::string(language.longDate) + "\r\n\r\n");
    EXPECT_EQ(ShortDate(DayNumberOf(1990, 6, 16), names), language.shortDate);
    // The range crosses a month but not a year, so both months are named and the year comes once,
    // at the end.
    bool yearShown = false;
    EXPECT_EQ(RunHeading(DayNumberOf(1994, 1, 30), DayNumberOf(1994, 2, 1), yearShown, names),
              std::string(language.range) + "\r\n\r\n");
}

TEST_P(LanguageFormsTest, NumbersFollowTheLanguagesDecimalPoint) {
    const LanguageForms& language = GetParam();
    EXPECT_EQ(DecimalPoint(), language.decimalPoint);
    PrinterMeasures a4;
    // 210000 microns / 25400 are 8.27 inches, and 297000 / 25400 are 11.69.
    a4.paperWidthMicrons = 210000;
    a4.paperHeightMicrons = 297000;
    EXPECT_EQ(PaperSizeText(a4, true, TranslatedCoreText, DecimalPoint()), language.paperSize);
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageFormsTest, testing::ValuesIn(Languages),
                         [](const testing::TestParamInfo<LanguageForms>& info) {
                             // GoogleTest wants unique names of letters, digits and underscores:
                             // "de_CH" will do, "de-CH" would not.
                             return std::string(info.param.locale);
                         });

} // namespace
} // namespace wavelon
