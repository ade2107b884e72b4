// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/date_forms.h"

#include <gtest/gtest.h>

namespace wavelon {
namespace {

// Tuesday 5 May 1992 and Saturday 2 January 2027.
const DayNumber May5 = DayNumberOf(1992, 5, 5);
const DayNumber Jan2 = DayNumberOf(2027, 1, 2);

// English dates do not go through a country's pattern: the long form has no comma, and the short
// form is year, month and day with leading zeros.
TEST(DateForms, EnglishKeepsItsFormsWhateverTheCountry) {
    EXPECT_EQ(LongDate(May5, EnglishNames()), "Tuesday 5 May 1992");
    EXPECT_EQ(ShortDate(May5, EnglishNames()), "1992-05-05");
}

struct PatternCase {
    const char* pattern;
    DayNumber day;
    const char* expected;
};

// Text in single quotes is copied as it stands, so 'dd' is not read as a day field, and two quotes
// inside it give one. The length of a run of letters picks the form: d is 6, dd is 06, ddd is Sat
// and dddd is Saturday.
TEST(DateForms, PatternsInQtsNotation) {
    const PatternCase cases[] = {
        {"dddd, d. MMMM yyyy", Jan2, "Saturday, 2. January 2027"},
        {"dd.MM.yyyy", DayNumberOf(1990, 6, 16), "16.06.1990"},
        {"dd.MM.yy", DayNumberOf(1990, 6, 16), "16.06.90"},
        {"d/M/yyyy", DayNumberOf(1990, 6, 6), "6/6/1990"},
        {"dddd, d 'de' MMMM 'de' yyyy", Jan2, "Saturday, 2 de January de 2027"},
        {"ddd d MMM", Jan2, "Sat 2 Jan"},
        {"d 'o''clock' yyyy", Jan2, "2 o'clock 2027"},
        {"'dd' d", Jan2, "dd 2"},
    };
    for (const PatternCase& c : cases) {
        EXPECT_EQ(FormatDate(c.day, c.pattern, EnglishNames()), c.expected) << c.pattern;
    }
}

struct RewriteCase {
    const char* pattern;
    const char* fullYears;
    const char* withoutYear;
    const char* upToDay;
};

// The long forms Qt gives for English, German, French and Spanish, and the
// short forms with two-digit years.
TEST(DateForms, PatternsRewrittenForHeadingsAndBirthDates) {
    // Dropping the year also drops what ties it to its neighbour: the quoted 'de' before it, or
    // the hyphen after a leading yyyy. Cutting after the day of the month keeps a full stop, as in
    // "dd.", but no slash, comma or blank. A pattern that ends with the day stays whole.
    const RewriteCase cases[] = {
        {"dddd d MMMM yyyy", "dddd d MMMM yyyy", "dddd d MMMM", "dddd d"},
        {"dddd, d. MMMM yyyy", "dddd, d. MMMM yyyy", "dddd, d. MMMM", "dddd, d."},
        {"dddd, d 'de' MMMM 'de' yyyy", "dddd, d 'de' MMMM 'de' yyyy", "dddd, d 'de' MMMM",
         "dddd, d"},
        {"dd.MM.yy", "dd.MM.yyyy", "dd.MM", "dd."},
        {"d/M/yy", "d/M/yyyy", "d/M", "d"},
        {"yyyy-MM-dd", "yyyy-MM-dd", "MM-dd", "yyyy-MM-dd"},
    };
    for (const RewriteCase& c : cases) {
        EXPECT_EQ(WithFullYears(c.pattern), c.fullYears) << c.pattern;
        EXPECT_EQ(WithoutYear(c.pattern), c.withoutYear) << c.pattern;
        EXPECT_EQ(UpToDayOfMonth(c.pattern), c.upToDay) << c.pattern;
    }
    // Only a dddd outside quotes is a day name and becomes ddd.
    EXPECT_EQ(WithShortDayNames("dddd, d. MMMM yyyy"), "ddd, d. MMMM yyyy");
    EXPECT_EQ(WithShortDayNames("'dddd' d"), "'dddd' d");
}

} // namespace
} // namespace wavelon
