// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/critical_days_csv.h"
#include "model/critical_days_ical.h"
#include "model/iso_date.h"

#include <gtest/gtest.h>
#include <libical/ical.h>
#include <memory>
#include <set>

namespace wavelon {
namespace {

// A reader of RFC 4180 records, strict about quotes and CRLF.
std::vector<std::vector<std::string>> ParseCsv(std::string_view text) {
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> record;
    std::string field;
    size_t i = 0;
    // Each pass reads one field and then its separator. A comma starts the next field of the same
    // record, and a CRLF closes the record. Text that ends in CRLF leaves i at text.size(), so no
    // empty record follows the last one, and empty text gives no records.
    while (i < text.size()) {
        if (text[i] == '"') {
            ++i;
            while (true) {
                // ASSERT_LT needs a function that returns void, so the failure is noted with
                // EXPECT_LT. The return below is what keeps text[i] from being read past the end.
                EXPECT_LT(i, text.size()) << "unterminated quote";
                if (i >= text.size()) {
                    return records;
                }
                if (text[i] == '"') {
                    // Two quotes in a row inside a quoted field stand for one, and a single one
                    // closes the field. From "say ""hi""" the reader takes say, a quote, hi and a
                    // quote, and the last quote character ends the field.
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += text[i++];
            }
        }
        // After a quoted field, i already stands on the comma or the carriage return, so this loop
        // adds nothing. For an unquoted field it reads the whole value, which may be empty.
        while (i < text.size() && text[i] != ',' && text[i] != '\r') {
            EXPECT_NE(text[i], '"') << "quote inside an unquoted field";
            EXPECT_NE(text[i], '\n') << "bare line feed";
            field += text[i++];
        }
        record.push_back(std::move(field));
        // A moved-from string is valid but its content is unspecified, so it is cleared before the
        // next field is appended to it. The same holds for record below.
        field.clear();
        if (i < text.size() && text[i] == ',') {
            ++i;
            continue;
        }
        // i is at most text.size() here, so substr cannot throw. At the very end of the text it
        // gives an empty view and the check fails, but the record is still kept for the caller to
        // compare.
        EXPECT_EQ(text.substr(i, 2), "\r\n") << "records end in CRLF";
        i += 2;
        records.push_back(std::move(record));
        record.clear();
    }
    return records;
}

// Days are counted with 1 January of the year 1 as day 1, so 1 January 2000 is 730120 and 59 days
// later is the leap day. A birth on 29 February makes the exports cross a month end that exists
// only in leap years.
constexpr DayNumber Birth = 730179; // 29 February 2000

// The first of these days is the birth day itself, on which all four cycles are critical. The
// later ones give rows and events with other sets of cycles.
std::vector<CriticalDay> SomeDays() {
    return CriticalDaysIn(Birth, Birth, Birth + 40);
}

// The name holds a comma, quotes and a non-ASCII letter, so it comes back unchanged only if the
// field is quoted, its inner quotes are doubled and its UTF-8 bytes are left alone.
TEST(CriticalDaysCsv, ReadsBackRecordForRecord) {
    const std::string name = "Smith, \"Jo\" Ünal";
    const std::vector<CriticalDay> days = SomeDays();
    const auto records = ParseCsv(CriticalDaysCsv(name, days));
    // One header record and one record a day. This has to be an ASSERT, because the loop below
    // indexes records by day.
    ASSERT_EQ(records.size(), days.size() + 1);
    EXPECT_EQ(records[0],
              (std::vector<std::string>{"Person", "Date", "Weekday", "Critical cycles", "Count"}));
    for (size_t i = 0; i < days.size(); ++i) {
        const auto& record = records[i + 1];
        ASSERT_EQ(record.size(), 5u);
        EXPECT_EQ(record[0], name);
        // The date is compared as a day number, so the written text must be one that ReadIsoDate
        // can turn back into the same day.
        EXPECT_EQ(ReadIsoDate(record[1]).day, days[i].day);
        EXPECT_EQ(record[2], DayNames[static_cast<size_t>(WeekdayOf(days[i].day))]);
        EXPECT_EQ(record[3], CriticalCycleNames(days[i]));
        EXPECT_EQ(record[4], std::to_string(days[i].cycleCount()));
    }
    // The loop takes its expected values from the model's own functions, so an error shared by the
    // export and those functions would pass there. These literals pin the first row independently
    // of them.
    EXPECT_EQ(records[1][1], "2000-02-29");
    EXPECT_EQ(records[1][2], "Tuesday");
    EXPECT_EQ(records[1][4], "4");
}

TEST(CriticalDaysCsv, QuotesOnlyWhatNeedsIt) {
    // A comma, a quote or a line feed makes a field quoted. The line feed stays as it is inside
    // the quotes, an empty text stays empty rather than becoming a pair of quotes, and non-ASCII
    // letters alone are no reason to quote.
    const std::pair<const char*, const char*> cases[] = {
        {"Plain", "Plain"},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"", ""},
        {"Zoë", "Zoë"},
    };
    for (const auto& [text, field] : cases) {
        EXPECT_EQ(CsvField(text), field) << text;
    }
}

// Freeing the calendar also frees the events, alarms and properties in it. The raw pointers the
// tests take from a Component are borrowed and must not be freed or used after it is gone.
struct ComponentDeleter {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentDeleter>;

// The caller owns the parsed tree. The result is null when libical can make no component of the
// text, so it has to be checked before use.
Component Parse(const std::string& text) {
    return Component(icalparser_parse_string(text.c_str()));
}

// A fixed time keeps the output independent of the clock. It is written as 20261220T123456Z.
const UtcTime Stamp{{2026, 12, 20}, 12, 34, 56};

// What RFC 5545 requires once of a calendar, of each event and of each
// display alarm (libical's own restriction check asks it only of iTIP
// messages, which carry a METHOD).
void ExpectRequiredProperties(icalcomponent* calendar) {
    // These checks are not fatal, so one run reports every property that is missing or doubled.
    EXPECT_EQ(icalcomponent_count_properties(calendar, ICAL_PRODID_PROPERTY), 1);
    EXPECT_EQ(icalcomponent_count_properties(calendar, ICAL_VERSION_PROPERTY), 1);
    EXPECT_GT(icalcomponent_count_components(calendar, ICAL_VEVENT_COMPONENT), 0);
    // libical keeps the position of such a walk inside the component being walked. The alarm loop
    // below moves the event's position and not the calendar's, so the two loops can be nested. A
    // second walk over the calendar's components inside this loop would disturb it.
    for (icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
         event != nullptr;
         event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        for (const icalproperty_kind kind :
             {ICAL_UID_PROPERTY, ICAL_DTSTAMP_PROPERTY, ICAL_DTSTART_PROPERTY, ICAL_DTEND_PROPERTY,
              ICAL_SUMMARY_PROPERTY}) {
            EXPECT_EQ(icalcomponent_count_properties(event, kind), 1)
                << icalproperty_kind_to_string(kind);
        }
        for (icalcomponent* alarm = icalcomponent_get_first_component(event, ICAL_VALARM_COMPONENT);
             alarm != nullptr;
             alarm = icalcomponent_get_next_component(event, ICAL_VALARM_COMPONENT)) {
            for (const icalproperty_kind kind :
                 {ICAL_ACTION_PROPERTY, ICAL_TRIGGER_PROPERTY, ICAL_DESCRIPTION_PROPERTY}) {
                EXPECT_EQ(icalcomponent_count_properties(alarm, kind), 1)
                    << icalproperty_kind_to_string(kind);
            }
        }
    }
}

// The comma, the semicolon and the backslash in the name must all be escaped in iCalendar text.
// libical removes the escapes on reading, so the summary is compared with the plain name.
TEST(CriticalDaysICalendar, ParsesAsAValidCalendarWithOneEventADay) {
    const std::string name = "Anna-Lena, Müller; \\ the second";
    const std::vector<CriticalDay> days = SomeDays();
    const std::string text = CriticalDaysICalendar(name, Birth, days, {Stamp, false});
    Component calendar = Parse(text);
    ASSERT_NE(calendar, nullptr);
    ASSERT_EQ(icalcomponent_isa(calendar.get()), ICAL_VCALENDAR_COMPONENT);
    // This counts the faults found while parsing. icalrestriction_check can add error properties
    // of its own to the tree, which is why the count is taken again after it.
    EXPECT_EQ(icalcomponent_count_errors(calendar.get()), 0);
    EXPECT_EQ(icalrestriction_check(calendar.get()), 1);
    ExpectRequiredProperties(calendar.get());
    EXPECT_EQ(icalcomponent_count_errors(calendar.get()), 0);

    std::set<std::string> uids;
    // Events are matched with days by position, so they must come in the order of the list. The
    // ASSERT_LT in the loop stops a surplus event from reading past days, and the comparison after
    // the loop catches a missing one.
    size_t index = 0;
    for (icalcomponent* event =
             icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT);
         event != nullptr;
         event = icalcomponent_get_next_component(calendar.get(), ICAL_VEVENT_COMPONENT)) {
        ASSERT_LT(index, days.size());
        const CriticalDay& day = days[index++];
        const icaltimetype start = icalcomponent_get_dtstart(event);
        const icaltimetype end = icalcomponent_get_dtend(event);
        // The event lasts a whole day, so its start is a date without a time of day and does not
        // shift with the reader's time zone.
        EXPECT_TRUE(icaltime_is_date(start));
        const Date date = DateOf(day.day);
        EXPECT_EQ(start.year, date.year);
        EXPECT_EQ(start.month, date.month);
        EXPECT_EQ(start.day, date.day);
        // DTEND is exclusive, so an event of one day ends on the following date. 86400 seconds is
        // one day: the event of 29 February 2000 ends on 1 March.
        EXPECT_EQ(
            icaltime_compare_date_only(icaltime_add(start, icaldurationtype_from_int(86400)), end),
            0);
        EXPECT_EQ(std::string(icalcomponent_get_summary(event)),
                  "Critical day for " + name + ": " + CriticalCycleNames(day));
        const icaltimetype stamp = icalcomponent_get_dtstamp(event);
        EXPECT_EQ(stamp.hour, 12);
        EXPECT_TRUE(icaltime_is_utc(stamp));
        // The set drops duplicates, so its size equals the number of days only if no two events
        // share a UID.
        uids.insert(icalcomponent_get_uid(event));
        // The false in the options asks for no reminder, so no event may contain an alarm.
        EXPECT_EQ(icalcomponent_get_first_component(event, ICAL_VALARM_COMPONENT), nullptr);
    }
    EXPECT_EQ(index, days.size());
    EXPECT_EQ(uids.size(), days.size());
}

TEST(CriticalDaysICalendar, AlarmRingsTheEveningBefore) {
    const std::vector<CriticalDay> days = SomeDays();
    Component calendar = Parse(CriticalDaysICalendar("Jo", Birth, days, {Stamp, true}));
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(icalrestriction_check(calendar.get()), 1);
    ExpectRequiredProperties(calendar.get());
    EXPECT_EQ(icalcomponent_count_errors(calendar.get()), 0);
    icalcomponent* event = icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT);
    ASSERT_NE(event, nullptr);
    icalcomponent* alarm = icalcomponent_get_first_component(event, ICAL_VALARM_COMPONENT);
    ASSERT_NE(alarm, nullptr);
    icalproperty* trigger = icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY);
    ASSERT_NE(trigger, nullptr);
    const icaltriggertype value = icalproperty_get_trigger(trigger);
    // The trigger is relative to the start of the event, which for an all-day event is midnight.
    // Minus six hours is therefore 18:00 on the day before.
    EXPECT_EQ(icaldurationtype_as_int(value.duration), -6 * 3600);
    EXPECT_EQ(
        icalproperty_get_action(icalcomponent_get_first_property(alarm, ICAL_ACTION_PROPERTY)),
        ICAL_ACTION_DISPLAY);
}

TEST(CriticalDaysICalendar, UidsStayTheSameAcrossExports) {
    const std::vector<CriticalDay> days = SomeDays();
    // Exports the list with the given stamp and collects the UIDs in event order. Only the list
    // and the stamp vary; the name and the birth day stay the same, so the UIDs of shared days
    // must agree.
    const auto uidsOf = [&](const std::vector<CriticalDay>& list, const UtcTime& stamp) {
        std::vector<std::string> uids;
        Component calendar = Parse(CriticalDaysICalendar("Jo", Birth, list, {stamp, false}));
        for (icalcomponent* event =
                 icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT);
             event != nullptr;
             event = icalcomponent_get_next_component(calendar.get(), ICAL_VEVENT_COMPONENT)) {
            // The UID is copied into a std::string, because the pointer libical returns belongs to
            // the calendar, which is freed when the lambda returns.
            uids.push_back(icalcomponent_get_uid(event));
        }
        return uids;
    };
    const std::vector<std::string> first = uidsOf(days, Stamp);
    // Later, and over a range that starts further on: the shared days keep
    // their UIDs.
    const std::vector<CriticalDay> later(days.begin() + 2, days.end());
    const std::vector<std::string> second = uidsOf(later, UtcTime{{2027, 3, 1}, 8, 0, 0});
    // This must be fatal: std::equal below reads as many elements from first as second has, and a
    // longer second would run past its end. The offset of 2 skips the two days that the later
    // export leaves out.
    ASSERT_EQ(second.size(), first.size() - 2);
    EXPECT_TRUE(std::equal(second.begin(), second.end(), first.begin() + 2));
    // Another person or another birth day gets other UIDs for the same day.
    EXPECT_NE(CriticalDayUid("Jo", Birth, Birth), CriticalDayUid("Joe", Birth, Birth));
    // Both UIDs are for the same critical date and the same name, and only the birth day differs
    // by one. The birth day must therefore be part of the UID.
    EXPECT_NE(CriticalDayUid("Jo", Birth, Birth + 23), CriticalDayUid("Jo", Birth + 1, Birth + 23));
}

TEST(CriticalDaysICalendar, FoldsLongLinesWithinWholeCharacters) {
    // A name of 32 three-octet characters makes the summary far longer than
    // one line may be.
    std::string name;
    // 32 characters of three octets are 96 octets, more than the 75 a line may hold, so at least
    // one fold has to fall within the name.
    for (int i = 0; i < 32; ++i) {
        name += "\xE2\x82\xAC"; // the euro sign
    }
    const std::string text = CriticalDaysICalendar(name, Birth, SomeDays(), {Stamp, true});
    size_t start = 0;
    bool folded = false;
    while (start < text.size()) {
        const size_t end = text.find("\r\n", start);
        ASSERT_NE(end, std::string::npos) << "every line ends in CRLF";
        const std::string_view line(text.data() + start, end - start);
        // The limit is 75 octets, not characters, and leaves out the CRLF. size() counts octets,
        // and the leading space of a continuation counts too.
        EXPECT_LE(line.size(), 75u) << line;
        EXPECT_EQ(line.find('\n'), std::string_view::npos);
        // A continuation line starts with a space, and the octet after it is the first of the
        // carried text. In UTF-8 the inner octets of a character have 10 as their top bits: for
        // the euro sign, 0xE2 & 0xC0 is 0xC0 and may come first, while 0x82 & 0xC0 is 0x80 and may
        // not.
        if (!line.empty() && line[0] == ' ') {
            folded = true;
            // The continuation does not begin inside a character.
            EXPECT_NE(static_cast<unsigned char>(line[1]) & 0xC0, 0x80) << line;
        }
        start = end + 2;
    }
    EXPECT_TRUE(folded);
    // Reading the folded text back shows that unfolding loses no octet of the name and adds none.
    Component calendar = Parse(text);
    icalcomponent* event = icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(std::string(icalcomponent_get_summary(event)),
              "Critical day for " + name + ": Physical, Emotional, Intellectual, Intuitional");
}

// The English export as it has always been written, byte for byte: a
// calendar that imported it once updates the same events from a new one.
const std::string Crlf = "\r\n";

std::string Lines(std::initializer_list<const char*> lines) {
    std::string text;
    for (const char* line : lines) {
        // Crlf is a std::string, so the plus joins the texts. With two plain literals it would not
        // compile.
        text += line + Crlf;
    }
    return text;
}

// The last day is included: Birth + 16 is 16 March, the fourth critical day. The four fall 0, 11,
// 14 and 16 days after the birth, first all cycles together and then Physical, Emotional and
// Intellectual halfway through their first periods.
std::vector<CriticalDay> FourDays() {
    return CriticalDaysIn(Birth, Birth, Birth + 16);
}

TEST(CriticalDaysExportInEnglish, IsWrittenByteForByteAsBefore) {
    // The name is quoted for its comma, and so is the list of four cycles. A single cycle needs no
    // quotes.
    const std::string csv = Lines({
        "Person,Date,Weekday,Critical cycles,Count",
        "\"Smith, Jo\",2000-02-29,Tuesday,\"Physical, Emotional, Intellectual, Intuitional\",4",
        "\"Smith, Jo\",2000-03-11,Saturday,Physical,1",
        "\"Smith, Jo\",2000-03-14,Tuesday,Emotional,1",
        "\"Smith, Jo\",2000-03-16,Thursday,Intellectual,1",
    });
    // Long lines break after exactly 75 octets, with ü counted as two. The first SUMMARY reaches
    // 75 at the backslash after Intellectual, so the fold separates that backslash from its comma;
    // a reader must unfold before it removes escapes. The UIDs hold the event's date, the birth
    // date and a third part that is the same in all four events.
    const std::string calendar = Lines({
        "BEGIN:VCALENDAR",
        "VERSION:2.0",
        "PRODID:-//Wavelon//Wavelon critical days//EN",
        "CALSCALE:GREGORIAN",
        "BEGIN:VEVENT",
        "UID:20000229-20000229-1d81ea825b5672d8@critical.wavelon",
        "DTSTAMP:20261220T123456Z",
        "DTSTART;VALUE=DATE:20000229",
        "DTEND;VALUE=DATE:20000301",
        "SUMMARY:Critical day for Anna Müller: Physical\\, Emotional\\, Intellectual\\",
        " , Intuitional",
        "DESCRIPTION:Critical cycles: Physical\\, Emotional\\, Intellectual\\, Intuitio",
        " nal. Two or more cycles are critical on this day.",
        "TRANSP:TRANSPARENT",
        "BEGIN:VALARM",
        "ACTION:DISPLAY",
        "DESCRIPTION:Critical day for Anna Müller: Physical\\, Emotional\\, Intellect",
        " ual\\, Intuitional",
        "TRIGGER:-PT6H",
        "END:VALARM",
        "END:VEVENT",
        "BEGIN:VEVENT",
        "UID:20000311-20000229-1d81ea825b5672d8@critical.wavelon",
        "DTSTAMP:20261220T123456Z",
        "DTSTART;VALUE=DATE:20000311",
        "DTEND;VALUE=DATE:20000312",
        "SUMMARY:Critical day for Anna Müller: Physical",
        "DESCRIPTION:Critical cycles: Physical.",
        "TRANSP:TRANSPARENT",
        "BEGIN:VALARM",
        "ACTION:DISPLAY",
        "DESCRIPTION:Critical day for Anna Müller: Physical",
        "TRIGGER:-PT6H",
        "END:VALARM",
        "END:VEVENT",
        "BEGIN:VEVENT",
        "UID:20000314-20000229-1d81ea825b5672d8@critical.wavelon",
        "DTSTAMP:20261220T123456Z",
        "DTSTART;VALUE=DATE:20000314",
        "DTEND;VALUE=DATE:20000315",
        "SUMMARY:Critical day for Anna Müller: Emotional",
        "DESCRIPTION:Critical cycles: Emotional.",
        "TRANSP:TRANSPARENT",
        "BEGIN:VALARM",
        "ACTION:DISPLAY",
        "DESCRIPTION:Critical day for Anna Müller: Emotional",
        "TRIGGER:-PT6H",
        "END:VALARM",
        "END:VEVENT",
        "BEGIN:VEVENT",
        "UID:20000316-20000229-1d81ea825b5672d8@critical.wavelon",
        "DTSTAMP:20261220T123456Z",
        "DTSTART;VALUE=DATE:20000316",
        "DTEND;VALUE=DATE:20000317",
        "SUMMARY:Critical day for Anna Müller: Intellectual",
        "DESCRIPTION:Critical cycles: Intellectual.",
        "TRANSP:TRANSPARENT",
        "BEGIN:VALARM",
        "ACTION:DISPLAY",
        "DESCRIPTION:Critical day for Anna Müller: Intellectual",
        "TRIGGER:-PT6H",
        "END:VALARM",
        "END:VEVENT",
        "END:VCALENDAR",
    });
    const std::vector<CriticalDay> days = FourDays();
    ASSERT_EQ(days.size(), 4u);
    EXPECT_EQ(CriticalDaysCsv("Smith, Jo", days), csv);
    // Passing EnglishText must give the same bytes as leaving the lookup out, here and in the
    // calendar below.
    EXPECT_EQ(CriticalDaysCsv("Smith, Jo", days, EnglishText), csv);
    const UtcTime stamp{{2026, 12, 20}, 12, 34, 56};
    EXPECT_EQ(CriticalDaysICalendar("Anna Müller", Birth, days, {stamp, true}), calendar);
    EXPECT_EQ(CriticalDaysICalendar("Anna Müller", Birth, days, {stamp, true, EnglishText}),
              calendar);
    // Without a name the title has its own wording, with no "for" and no gap where the name would
    // be.
    const std::string unnamed = CriticalDaysICalendar("", Birth, days, {stamp, false});
    // The CRLF on both sides makes this match a whole line. At 71 octets the summary stays under
    // the limit and is not folded.
    EXPECT_NE(unnamed.find(Crlf +
                           "SUMMARY:Critical day: Physical\\, Emotional\\, Intellectual\\, "
                           "Intuitional" +
                           Crlf),
              std::string::npos)
        << unnamed;
    EXPECT_NE(unnamed.find(Crlf + "SUMMARY:Critical day: Emotional" + Crlf), std::string::npos);
}

// Translations as the program's would give them; what a table leaves out
// stays English, as with a text a translation lacks.
using Translation = std::pair<std::string_view, std::string_view>;

// The table is a template argument, so each table gives a plain function of its own that can serve
// as a TextLookup with nothing to carry along. The first argument is ignored, so a text has one
// translation wherever it is used. The first matching entry wins.
template <const auto& Table> std::string TranslatedBy(const char*, const char* english) {
    for (const auto& [source, translation] : Table) {
        // source is a string_view, so this compares the characters and not the pointers.
        if (source == english) {
            return std::string(translation);
        }
    }
    // A text the table does not contain comes back in English, which is what the short WithCommas
    // table relies on.
    return english;
}

// The keys must match the English texts exactly, placeholders included. With a name, %1 is the
// name and %2 the cycles; without one, %1 is the cycles. Only the three weekdays on which the four
// days fall are listed.
constexpr Translation German[] = {
    {"Person", "Person"},
    {"Date", "Datum"},
    {"Weekday", "Wochentag"},
    {"Critical cycles", "Kritische Zyklen"},
    {"Count", "Anzahl"},
    {"Critical day: %1", "Kritischer Tag: %1"},
    {"Critical day for %1: %2", "Kritischer Tag für %1: %2"},
    {"Critical cycles: %1.", "Kritische Zyklen: %1."},
    {"Critical cycles: %1. Two or more cycles are critical on this day.",
     "Kritische Zyklen: %1. An diesem Tag sind zwei oder mehr Zyklen kritisch."},
    {"Tuesday", "Dienstag"},
    {"Saturday", "Samstag"},
    {"Thursday", "Donnerstag"},
    {"Physical", "Körperlich"},
    {"Emotional", "Seelisch"},
    {"Intellectual", "Geistig"},
    {"Intuitional", "Intuitiv"},
};

constexpr Translation French[] = {
    {"Person", "Personne"},
    {"Date", "Date"},
    {"Weekday", "Jour de la semaine"},
    {"Critical cycles", "Cycles critiques"},
    {"Count", "Nombre"},
    {"Critical day: %1", "Jour critique\u00a0: %1"},
    {"Critical day for %1: %2", "Jour critique pour %1\u00a0: %2"},
    {"Critical cycles: %1.", "Cycles critiques\u00a0: %1."},
    {"Critical cycles: %1. Two or more cycles are critical on this day.",
     "Cycles critiques\u00a0: %1. Ce jour-là, deux cycles ou plus sont critiques."},
    {"Tuesday", "mardi"},
    {"Saturday", "samedi"},
    {"Thursday", "jeudi"},
    {"Physical", "Physique"},
    {"Emotional", "Émotionnel"},
    {"Intellectual", "Intellectuel"},
    {"Intuitional", "Intuitif"},
};

// Most of these texts hold accented letters, so the CSV header, the weekdays and the event titles
// all carry non-ASCII text.
constexpr Translation Spanish[] = {
    {"Person", "Persona"},
    {"Date", "Fecha"},
    {"Weekday", "Día de la semana"},
    {"Critical cycles", "Ciclos críticos"},
    {"Count", "Cantidad"},
    {"Critical day: %1", "Día crítico: %1"},
    {"Critical day for %1: %2", "Día crítico de %1: %2"},
    {"Critical cycles: %1.", "Ciclos críticos: %1."},
    {"Critical cycles: %1. Two or more cycles are critical on this day.",
     "Ciclos críticos: %1. Ese día son críticos dos o más ciclos."},
    {"Tuesday", "martes"},
    {"Saturday", "sábado"},
    {"Thursday", "jueves"},
    {"Physical", "Físico"},
    {"Emotional", "Emocional"},
    {"Intellectual", "Intelectual"},
    {"Intuitional", "Intuitivo"},
};

// A translator's comma in a column name or a weekday is quoted like any other.
constexpr Translation WithCommas[] = {
    {"Critical cycles", "Cycles, critical"},
    {"Tuesday", "Tue, the 2nd"},
};

// One language's lookup and the texts expected from it, written out in full rather than built from
// the table, so that a wrongly filled placeholder shows up.
struct LanguageCase {
    // This also becomes the name of the test, so it may hold only letters, digits and underscores
    // and must differ from the others.
    const char* language;
    TextLookup lookup;
    std::vector<std::string> header;
    std::vector<std::string> weekdays; // of the four days
    std::vector<std::string> cycles;   // critical on each of the four days
    std::string firstSummary;          // of the day on which all four are critical
    std::string firstDescription;
    std::string lastDescription; // of a day with one critical cycle
    std::string unnamedSummary;  // of the last day, for someone without a name
};

// The weekdays and cycles follow the order of FourDays. In the WithCommas case the event texts
// stay English although "Critical cycles" is translated, because "Critical cycles: %1." is a
// separate key and the lookup matches whole texts only.
const LanguageCase LanguageCases[] = {
    {"English",
     EnglishText,
     {"Person", "Date", "Weekday", "Critical cycles", "Count"},
     {"Tuesday", "Saturday", "Tuesday", "Thursday"},
     {"Physical, Emotional, Intellectual, Intuitional", "Physical", "Emotional", "Intellectual"},
     "Critical day for Anna Müller: Physical, Emotional, Intellectual, Intuitional",
     "Critical cycles: Physical, Emotional, Intellectual, Intuitional. Two or more cycles are "
     "critical on this day.",
     "Critical cycles: Intellectual.",
     "Critical day: Intellectual"},
    {"German",
     TranslatedBy<German>,
     {"Person", "Datum", "Wochentag", "Kritische Zyklen", "Anzahl"},
     {"Dienstag", "Samstag", "Dienstag", "Donnerstag"},
     {"Körperlich, Seelisch, Geistig, Intuitiv", "Körperlich", "Seelisch", "Geistig"},
     "Kritischer Tag für Anna Müller: Körperlich, Seelisch, Geistig, Intuitiv",
     "Kritische Zyklen: Körperlich, Seelisch, Geistig, Intuitiv. An diesem Tag sind zwei oder "
     "mehr Zyklen kritisch.",
     "Kritische Zyklen: Geistig.",
     "Kritischer Tag: Geistig"},
    {"French",
     TranslatedBy<French>,
     {"Personne", "Date", "Jour de la semaine", "Cycles critiques", "Nombre"},
     {"mardi", "samedi", "mardi", "jeudi"},
     {"Physique, Émotionnel, Intellectuel, Intuitif", "Physique", "Émotionnel", "Intellectuel"},
     "Jour critique pour Anna Müller\u00a0: Physique, Émotionnel, Intellectuel, Intuitif",
     "Cycles critiques\u00a0: Physique, Émotionnel, Intellectuel, Intuitif. Ce jour-là, deux "
     "cycles ou plus sont critiques.",
     "Cycles critiques\u00a0: Intellectuel.",
     "Jour critique\u00a0: Intellectuel"},
    {"Spanish",
     TranslatedBy<Spanish>,
     {"Persona", "Fecha", "Día de la semana", "Ciclos críticos", "Cantidad"},
     {"martes", "sábado", "martes", "jueves"},
     {"Físico, Emocional, Intelectual, Intuitivo", "Físico", "Emocional", "Intelectual"},
     "Día crítico de Anna Müller: Físico, Emocional, Intelectual, Intuitivo",
     "Ciclos críticos: Físico, Emocional, Intelectual, Intuitivo. Ese día son críticos dos o "
     "más ciclos.",
     "Ciclos críticos: Intelectual.",
     "Día crítico: Intelectual"},
    {"WithCommas",
     TranslatedBy<WithCommas>,
     {"Person", "Date", "Weekday", "Cycles, critical", "Count"},
     {"Tue, the 2nd", "Saturday", "Tue, the 2nd", "Thursday"},
     {"Physical, Emotional, Intellectual, Intuitional", "Physical", "Emotional", "Intellectual"},
     "Critical day for Anna Müller: Physical, Emotional, Intellectual, Intuitional",
     "Critical cycles: Physical, Emotional, Intellectual, Intuitional. Two or more cycles are "
     "critical on this day.",
     "Critical cycles: Intellectual.",
     "Critical day: Intellectual"},
};

// Holds no state; it only passes each LanguageCase to the two tests below.
class CriticalDaysExportLanguage : public testing::TestWithParam<LanguageCase> {};

TEST_P(CriticalDaysExportLanguage, CsvHasTheLanguagesHeaderWeekdaysAndCyclesAndTheSameDates) {
    const LanguageCase& language = GetParam();
    const std::vector<CriticalDay> days = FourDays();
    // The English export is the reference for the columns that no language may change, the date
    // and the count.
    const auto english = ParseCsv(CriticalDaysCsv("Smith, Jo", days));
    const auto records = ParseCsv(CriticalDaysCsv("Smith, Jo", days, language.lookup));
    ASSERT_EQ(records.size(), days.size() + 1);
    ASSERT_EQ(english.size(), records.size());
    EXPECT_EQ(records[0], language.header);
    for (size_t i = 0; i < days.size(); ++i) {
        // Adds the index of the day to any failure message within this pass.
        SCOPED_TRACE(i);
        const auto& record = records[i + 1];
        ASSERT_EQ(record.size(), 5u);
        EXPECT_EQ(record[0], "Smith, Jo");
        EXPECT_EQ(record[1], english[i + 1][1]);
        EXPECT_EQ(record[2], language.weekdays[i]);
        EXPECT_EQ(record[3], language.cycles[i]);
        EXPECT_EQ(record[4], english[i + 1][4]);
    }
}

// The strings are copies, so they stay valid after the calendar they were read from is freed.
struct ExportedEvent {
    std::string uid;
    std::string start;
    std::string summary;
    std::string description;
    std::string alarm; // the reminder's text
};

// The events of a calendar libical reads without a fault.
std::vector<ExportedEvent> EventsOf(const std::string& text) {
    std::vector<ExportedEvent> events;
    Component calendar = Parse(text);
    // As in ParseCsv, the function returns a value and cannot use ASSERT_NE, so the null case is
    // reported here and then left by hand. The caller's check of the number of events fails after
    // that.
    EXPECT_NE(calendar, nullptr);
    if (calendar == nullptr) {
        return events;
    }
    EXPECT_EQ(icalcomponent_count_errors(calendar.get()), 0);
    EXPECT_EQ(icalrestriction_check(calendar.get()), 1);
    ExpectRequiredProperties(calendar.get());
    for (icalcomponent* event =
             icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT);
         event != nullptr;
         event = icalcomponent_get_next_component(calendar.get(), ICAL_VEVENT_COMPONENT)) {
        icalcomponent* alarm = icalcomponent_get_first_component(event, ICAL_VALARM_COMPONENT);
        // The values must stand in the order of ExportedEvent's members, as all five are strings
        // and a swap would compile. An event without an alarm gets an empty text, since a
        // std::string cannot be made from a null pointer.
        events.push_back({icalcomponent_get_uid(event),
                          icaltime_as_ical_string(icalcomponent_get_dtstart(event)),
                          icalcomponent_get_summary(event), icalcomponent_get_description(event),
                          alarm ? icalcomponent_get_description(alarm) : ""});
    }
    return events;
}

TEST_P(CriticalDaysExportLanguage, CalendarHasTheLanguagesTitlesAndTheSameUidsAndDates) {
    const LanguageCase& language = GetParam();
    const std::vector<CriticalDay> days = FourDays();
    const auto english = EventsOf(CriticalDaysICalendar("Anna Müller", Birth, days, {Stamp, true}));
    const auto events =
        EventsOf(CriticalDaysICalendar("Anna Müller", Birth, days, {Stamp, true, language.lookup}));
    ASSERT_EQ(events.size(), days.size());
    ASSERT_EQ(english.size(), events.size());
    for (size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(i);
        // The UID must not depend on the language, so that importing an export in another language
        // updates the same events instead of adding new ones.
        EXPECT_EQ(events[i].uid, english[i].uid);
        EXPECT_EQ(events[i].start, english[i].start);
        // The reminder shows the title of its event, so it has to be translated along with it.
        EXPECT_EQ(events[i].alarm, events[i].summary);
    }
    // The first event has four critical cycles and takes the longer description with the sentence
    // about two or more. The last has one and takes the short form.
    EXPECT_EQ(events.front().summary, language.firstSummary);
    EXPECT_EQ(events.front().description, language.firstDescription);
    EXPECT_EQ(events.back().description, language.lastDescription);
    const auto unnamed =
        EventsOf(CriticalDaysICalendar("", Birth, days, {Stamp, false, language.lookup}));
    ASSERT_EQ(unnamed.size(), days.size());
    EXPECT_EQ(unnamed.back().summary, language.unnamedSummary);
}

INSTANTIATE_TEST_SUITE_P(Languages, CriticalDaysExportLanguage, testing::ValuesIn(LanguageCases),
                         [](const testing::TestParamInfo<LanguageCase>& info) {
                             // GoogleTest appends this to the test names, so a failure names the
                             // language rather than an index.
                             return std::string(info.param.language);
                         });

TEST(CriticalDaysICalendar, EscapesText) {
    // Commas, semicolons and backslashes get a backslash in front. CRLF and a lone line feed both
    // become a single \n escape, and other control characters such as the tab and 0x7F are dropped
    // without a space in their place.
    const std::pair<const char*, const char*> cases[] = {
        {"a,b;c\\d", "a\\,b\\;c\\\\d"},
        {"one\r\ntwo\nthree", "one\\ntwo\\nthree"},
        {"tab\there\x7F", "tabhere"},
        {"Zoë", "Zoë"},
    };
    for (const auto& [text, escaped] : cases) {
        EXPECT_EQ(ICalendarText(text), escaped) << text;
    }
}

} // namespace
} // namespace wavelon
