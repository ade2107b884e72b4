// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_run.h"
#include "interp/interpretation_window.h"
#include "interp/message_file.h"
#include "model/clock.h"
#include "model/critical_days.h"
#include "model/iso_date.h"
#include "support/fixed_clock.h"
#include "support/recording_alerts.h"
#include "support/temp_folder.h"

#include <QFileInfo>
#include <gtest/gtest.h>
#include <sstream>

namespace wavelon {
namespace {

using test::TempFolder;

// A person is stored as name and day number, under a key counted from 0, while --person-index
// counts from 1. "Ann" and "ann" differ in case alone. Cara's day 12 lies nearly two thousand
// years before Ann's 726953, so it is no valid birth date, yet her name is still listed among the
// known ones. ShowIntuitional=0 makes the commands leave that cycle out unless --intuitional is
// given.
const std::string Settings = "[Wavelon]\nPerson0=Ann:726953\nPerson1=Bob Lee:730179\n"
                             "Person2=ann:700000\nPerson3=Cara:12\nShowIntuitional=0\n";
// Must stay equal to the number of Person0 in Settings, since the expected values are worked out
// from it.
constexpr DayNumber AnnBirth = 726953; // 1 May 1991
const char* const MessageFile = WAVELON_BIN_DIR "/Wavelon.dat";

// Runs commands inside the test process, with string streams for the two outputs and a clock that
// stands at 20 December 2026, so that defaults such as "today" give the same result on any date.
// GoogleTest makes a new fixture for each test, with its own folder and settings file.
class CommandRunTest : public testing::Test {
protected:
    // Runs the arguments as the program would; the exit status.
    int run(std::vector<std::string> args, const char* messageFile = MessageFile) {
        // Emptied before each run, so a test that runs several commands can compare the whole text
        // of the last one. A text needed after the next run must be copied first.
        out.str("");
        err.str("");
        const ParsedCommandLine parsed = ParseCommandLine(args);
        // A fatal ASSERT cannot be used in a function that returns a value, so the failure is
        // recorded and the function leaves by hand. The -1 equals none of the statuses the tests
        // expect.
        EXPECT_TRUE(parsed.line) << parsed.error;
        if (!parsed.line) {
            return -1;
        }
        const CommandEnvironment environment{out,      err,         clock,
                                             settings, messageFile, UtcTime{{2026, 12, 20}, 9}};
        return RunCommand(*parsed.line, environment);
    }

    // Declared before settings, whose initializer writes a file into this folder; members are
    // initialized in the order of declaration.
    TempFolder folder;
    QString settings = folder.write("Wavelon.ini", Settings);
    FixedClock clock{Date{2026, 12, 20}};
    std::ostringstream out;
    std::ostringstream err;
};

// A name typed exactly wins even when another differs from it in case alone: "Ann" finds the first
// entry although "ann" is there too. Only without an exact match is case ignored, and then more
// than one match is refused, as with "ANN".
TEST(FindPerson, ByNameAsTypedThenByCaseAlone) {
    PeopleList people;
    AppendPerson(people, {"Ann", 726954});
    AppendPerson(people, {"ann", 700000});
    AppendPerson(people, {"Bob Lee", 730179});
    // Day number 0 is no enterable date. Such a person is found by name or index but then refused
    // with the reason.
    AppendPerson(people, {"Cara", 0});
    AppendPerson(people, {"Bob Lee", 730486});
    // A row expects either a birth day or an error, never both.
    struct Case {
        std::string name;
        std::optional<DayNumber> birth;
        std::string error;
    };
    const Case cases[] = {
        {"Ann", 726954, ""},
        {"ann", 700000, ""},
        {"bob lee", std::nullopt,
         "wavelon: 'bob lee': 2 people in the list have this name: Bob Lee (born 2000-02-29) is "
         "--person-index 3, Bob Lee (born 2001-01-01) is --person-index 5; choose one with "
         "--person-index N"},
        // Two names that differ only in case: neither is taken.
        {"ANN", std::nullopt,
         "wavelon: 'ANN': 2 people in the list have this name: Ann (born 1991-05-02) is "
         "--person-index 1, ann (born 1917-07-15) is --person-index 2; choose one with "
         "--person-index N"},
        // Two of one name: neither is taken, and the message tells how to choose.
        {"Bob Lee", std::nullopt,
         "wavelon: 'Bob Lee': 2 people in the list have this name: Bob Lee (born 2000-02-29) is "
         "--person-index 3, Bob Lee (born 2001-01-01) is --person-index 5; choose one with "
         "--person-index N"},
        {"Bo", std::nullopt,
         "wavelon: 'Bo': not in the people list; known names: Ann, ann, "
         "Bob Lee, Cara, Bob Lee"},
        {"Cara", std::nullopt,
         "wavelon: 'Cara': has no valid date of birth in the people list; "
         "Year should be between 1800 and 2800."},
    };
    for (const Case& c : cases) {
        const FoundPerson found = FindPerson(PersonArgument{c.name, std::nullopt}, people);
        EXPECT_EQ(found.error, c.error) << c.name;
        // Turned into an optional day so that a person who was not found compares as nullopt and
        // is not dereferenced.
        EXPECT_EQ(found.person ? std::optional(found.person->BirthDay) : std::nullopt, c.birth)
            << c.name;
    }
    // With a birth date given the list does not matter: 800000 belongs to nobody in it, and the
    // result is a record with an empty name and that date.
    EXPECT_EQ(FindPerson(PersonArgument{"", 800000}, people).person, (PersonRecord{"", 800000}));
    struct IndexCase {
        int32_t index;
        std::optional<DayNumber> birth;
        std::string error;
    };
    // Counted from 1: index 3 is the first Bob Lee and 5 the second, which their shared name
    // cannot tell apart. Index 6 is one past the end of five people.
    const IndexCase byIndex[] = {
        {3, 730179, ""},
        {5, 730486, ""},
        {6, std::nullopt, "wavelon: --person-index 6: the people list holds 5 people"},
        {4, std::nullopt,
         "wavelon: --person-index 4: has no valid date of birth in the people list; Year "
         "should be between 1800 and 2800."},
    };
    for (const IndexCase& c : byIndex) {
        const FoundPerson found =
            FindPerson(PersonArgument{"", std::nullopt, std::optional(c.index)}, people);
        EXPECT_EQ(found.error, c.error) << c.index;
        EXPECT_EQ(found.person ? std::optional(found.person->BirthDay) : std::nullopt, c.birth)
            << c.index;
    }
    // An empty list has its own message, which points to --born, as there are no known names to
    // offer.
    EXPECT_EQ(FindPerson(PersonArgument{"Ann", std::nullopt}, PeopleList{}).error,
              "wavelon: 'Ann': the people list is empty; give a birth date with --born "
              "YYYY-MM-DD");
}

TEST_F(CommandRunTest, NeverWritesTheSettingsFile) {
    // Taken before the first command. The contents alone would not show a rewrite with the same
    // bytes, so the time of the last change is compared as well.
    const QDateTime before = QFileInfo(settings).lastModified();
    const std::string output = folder.file("days.csv").toStdString();
    EXPECT_EQ(run({"critical", "Ann", "--format", "csv", "-o", output}), 0);
    EXPECT_EQ(run({"compare", "Ann", "Bob Lee"}), 0);
    EXPECT_EQ(run({"day", "Ann"}), 0);
    EXPECT_EQ(run({"chart", "Ann", "-o", folder.file("c.png").toStdString()}), 0);
    EXPECT_EQ(TempFolder::read(settings), Settings);
    EXPECT_EQ(QFileInfo(settings).lastModified(), before);
    // Shows that the critical command really did its work and wrote to the path given with -o.
    EXPECT_TRUE(TempFolder::read(QString::fromStdString(output)).starts_with("Person,Date,"));
}

// The default range counts its first day: 12 days left in December, 31 in January, 28 in February
// and 19 in March make 90.
TEST_F(CommandRunTest, CriticalDaysOfTheNextNinetyDays) {
    ASSERT_EQ(run({"critical", "Ann"}), 0) << err.str();
    // A copy, because the second run below empties the stream while this text is still looked at
    // afterwards.
    const std::string text = out.str();
    EXPECT_TRUE(text.starts_with("Critical days of Ann (born 1991-05-01), 2026-12-20 to "
                                 "2027-03-19\n"))
        << text;
    // A heading, then one line a critical day.
    const auto lines = std::count(text.begin(), text.end(), '\n');
    // ShowIntuitional=0 in the settings file leaves the Intuitional cycle out,
    // as the window does; --intuitional puts it back.
    const std::vector<CriticalDay> days =
        CriticalDaysIn(AnnBirth, DayNumberOf(2026, 12, 20), DayNumberOf(2027, 3, 19), 3);
    // The expected days come from CriticalDaysIn with its last argument 3, which leaves the
    // Intuitional cycle out; the added 1 is the heading. The later call without that argument
    // counts the Intuitional days too.
    EXPECT_EQ(lines, static_cast<long>(days.size()) + 1);
    EXPECT_EQ(text.find("Intuitional"), std::string::npos);
    ASSERT_EQ(run({"critical", "Ann", "--intuitional"}), 0) << err.str();
    const std::string all = out.str();
    EXPECT_EQ(
        std::count(all.begin(), all.end(), '\n'),
        static_cast<long>(
            CriticalDaysIn(AnnBirth, DayNumberOf(2026, 12, 20), DayNumberOf(2027, 3, 19)).size()) +
            1);
    const CriticalDay& first = days.front();
    EXPECT_NE(text.find(IsoDate(first.day) + "  " +
                        std::string(DayNames[static_cast<size_t>(WeekdayOf(first.day))])),
              std::string::npos);
}

TEST_F(CommandRunTest, RefusesARangeBeyondTheCalendar) {
    // 40 days from 1 December 2800 would run into January 2801. The 31 days tried below end
    // exactly on the last day of the calendar and are accepted. The parser takes both lines, so
    // this check belongs to the running of the command, with status 2.
    EXPECT_EQ(run({"critical", "Ann", "--from", "2800-12-01", "--days", "40"}), 2);
    EXPECT_EQ(err.str(), "wavelon: --days: the list would end after 2800-12-31; Year should be "
                         "between 1800 and 2800.\n");
    EXPECT_EQ(run({"critical", "Ann", "--from", "2800-12-01", "--days", "31"}), 0);
    // Without --from the list starts today.
    EXPECT_EQ(run({"critical", "Ann", "--to", "2026-12-19"}), 2);
    EXPECT_EQ(err.str(), "wavelon: --to: lies before the first day of the list, 2026-12-20\n");
}

TEST_F(CommandRunTest, UnknownPersonListsTheKnownNames) {
    // Ann is found and Zed is not; nothing may be printed for the one who was found. The known
    // names come in the order of the settings file.
    EXPECT_EQ(run({"compare", "Ann", "Zed"}), 2);
    EXPECT_EQ(err.str(), "wavelon: 'Zed': not in the people list; known names: Ann, Bob Lee, "
                         "ann, Cara\n");
    EXPECT_TRUE(out.str().empty());
}

TEST_F(CommandRunTest, DayShowsTheStatesAndTheWindowsText) {
    ASSERT_EQ(run({"day", "Ann", "--date", "2026-12-24"}), 0) << err.str();
    const DayNumber day = DayNumberOf(2026, 12, 24);
    // Makes the expected text with InterpretationText, using an index and alerts of the test's
    // own, so the command is held against that function and not against a fixed copy of the
    // wording.
    MessageIndexCache index;
    test::RecordingAlerts alerts;
    std::string windowText;
    ASSERT_TRUE(
        InterpretationText({index, MessageFile, alerts, nullptr}, day, AnnBirth, windowText));
    // The function ends lines with CR LF while the command prints LF alone, so the line ends are
    // made equal before searching.
    QString shown = QString::fromStdString(windowText);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const std::string text = out.str();
    EXPECT_TRUE(text.starts_with("Ann (born 1991-05-01), 2026-12-24\nPhysical      "));
    EXPECT_NE(text.find("\nThursday 24 December 2026\n\n"), std::string::npos);
    EXPECT_NE(text.find(shown.toStdString()), std::string::npos);

    ASSERT_EQ(run({"day", "Ann", "--date", "2026-12-24", "--format", "json"}), 0);
    const std::string json = out.str();
    EXPECT_TRUE(json.starts_with("{\"person\": \"Ann\", \"born\": \"1991-05-01\", \"date\": "
                                 "\"2026-12-24\", \"states\": {\"Physical\": "));
    // In JSON the line ends are the two characters backslash and n, hence the doubled backslashes.
    EXPECT_NE(json.find("\"interpretation\": \"Thursday 24 December 2026\\n\\n"),
              std::string::npos);
}

TEST_F(CommandRunTest, DayWithoutTheTextsStillGivesTheStates) {
    // A path that leads nowhere and an empty path must give the same result.
    for (const char* missing : {"/nonexistent/Wavelon.dat", ""}) {
        // The status is 1, yet the states are printed: the message goes to standard error and the
        // states to standard output, so a script still receives them.
        EXPECT_EQ(run({"day", "Ann", "--date", "2026-12-24"}, missing), 1);
        EXPECT_EQ(err.str(), "wavelon: the interpretation texts are missing: no Wavelon.dat in "
                             "the working directory, beside the program or in its "
                             "share/wavelon\n");
        EXPECT_EQ(out.str(), "Ann (born 1991-05-01), 2026-12-24\nPhysical      Positive\n"
                             "Emotional     Positive\nIntellectual  Negative\n");
    }
    // The key stays in the object with the value null, so a reader finds the same fields with or
    // without the texts.
    EXPECT_EQ(run({"day", "Ann", "--date", "2026-12-24", "--format", "json"}, ""), 1);
    EXPECT_TRUE(out.str().ends_with(", \"interpretation\": null}\n")) << out.str();
}

TEST_F(CommandRunTest, DayFailsAsTheWindowDoes) {
    // A file that is present but damaged is treated differently from a missing one: here not even
    // the states are printed.
    const QString damaged = folder.write("Wavelon.dat", std::string(100, 'x'));
    EXPECT_EQ(run({"day", "Ann"}, damaged.toUtf8().constData()), 1);
    EXPECT_NE(err.str().find("wavelon: "), std::string::npos);
    EXPECT_TRUE(out.str().empty());
    // One day before Ann's birth. A wrong date gives status 2, a damaged file status 1.
    EXPECT_EQ(run({"day", "Ann", "--date", "1991-04-30"}), 2);
    EXPECT_EQ(err.str(), "wavelon: --date: You have specified a date before Ann's date of birth. "
                         "Please choose a later date.\n");
}

TEST_F(CommandRunTest, CompareShowsEachCycleAndTheMean) {
    ASSERT_EQ(run({"compare", "Ann", "--born", "1991-05-15", "--format", "json"}), 0);
    // Fourteen days apart: the Emotional cycle never agrees. ShowIntuitional=0 in
    // the settings file leaves out the Intuitional cycle.
    const std::string json = out.str();
    // Fourteen days are half of the 28-day Emotional cycle, so one person is in the positive half
    // whenever the other is in the negative one. The share is written with six decimals.
    EXPECT_NE(json.find("{\"cycle\": \"Emotional\", \"agreeingDays\": 0, \"countedDays\": 26, "
                        "\"share\": 0.000000}"),
              std::string::npos)
        << json;
    EXPECT_EQ(json.find("Intuitional"), std::string::npos);
    // Naming one person twice is allowed and counts as two people. Any day counted then agrees,
    // which gives 100 percent in the cycle and in the mean. --intuitional overrides the settings
    // file.
    ASSERT_EQ(run({"compare", "Ann", "Ann", "--intuitional"}), 0);
    const std::string text = out.str();
    EXPECT_NE(text.find("Intuitional   100.0%  (36 of 36 days)\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Mean          100.0%\n"), std::string::npos);
}

} // namespace
} // namespace wavelon
