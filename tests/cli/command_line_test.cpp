// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line.h"

#include <gtest/gtest.h>

namespace wavelon {
namespace {

// Takes the list by value so that a test can write the arguments as a braced list. The program's
// own name is not among them: the first element is already the command or an option.
ParsedCommandLine Parse(std::vector<std::string> args) {
    return ParseCommandLine(args);
}

// Compares the complete message, so a changed wording, range or list of formats in the parser must
// be changed here too. Commands differ in what they accept: --days is 7 to 90 for chart but 1 to
// 366000 for critical, and --format csv is known to critical but refused by day.
TEST(CommandLine, RefusesWithOneLineNamingTheArgument) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // Several rows sit just outside a limit: 6 and 91 days for chart, 0 days for critical, a width
    // of 199 or 8001. 2001-02-29 has a valid year and month and fails on the day alone, as 2001 is
    // no leap year. "--from=1799-12-31" gives its value after an equals sign, so that form must
    // pass through the same date check as a separate argument.
    const Case cases[] = {
        {{"frobnicate"}, "wavelon: frobnicate: unknown command; see 'wavelon --help'"},
        {{"--frobnicate"}, "wavelon: --frobnicate: unknown option; see 'wavelon --help'"},
        {{"critical"},
         "wavelon: critical: needs a person: a name from the people list, --person-index N or "
         "--born YYYY-MM-DD"},
        {{"compare", "Ann"},
         "wavelon: compare: needs two people: names from the people list, --person-index N or "
         "--born YYYY-MM-DD"},
        {{"critical", "Ann", "Bob"}, "wavelon: Bob: critical takes one person"},
        {{"compare", "Ann", "Bob", "--born", "2000-01-01"},
         "wavelon: --born: compare takes two people"},
        {{"critical", "Ann", "--size", "800x600"},
         "wavelon: --size: is not an option of 'critical'"},
        {{"day", "Ann", "--from", "2026-01-01"}, "wavelon: --from: is not an option of 'day'"},
        {{"critical", "Ann", "--from"}, "wavelon: --from: needs a value"},
        {{"critical", "Ann", "--from", "1.1.2026"},
         "wavelon: --from: '1.1.2026' is not a date of the form YYYY-MM-DD"},
        {{"critical", "Ann", "--from=1799-12-31"},
         "wavelon: --from: 1799-12-31: Year should be between 1800 and 2800."},
        {{"critical", "Ann", "--to", "2026-13-01"},
         "wavelon: --to: 2026-13-01: Month should be between 1 and 12."},
        {{"day", "--born", "2001-02-29"},
         "wavelon: --born: 2001-02-29: Day should be between 1 and 31 (depends on month)."},
        {{"chart", "Ann", "--days", "6", "-o", "a.png"},
         "wavelon: --days: '6' is not a whole number from 7 to 90"},
        {{"chart", "Ann", "--days", "91", "-o", "a.png"},
         "wavelon: --days: '91' is not a whole number from 7 to 90"},
        {{"critical", "Ann", "--days", "0"},
         "wavelon: --days: '0' is not a whole number from 1 to 366000"},
        {{"critical", "Ann", "--days", "12x"},
         "wavelon: --days: '12x' is not a whole number from 1 to 366000"},
        {{"critical", "Ann", "--days", "5", "--to", "2027-01-01"},
         "wavelon: --to: cannot be given together with --days"},
        {{"critical", "Ann", "--from", "2027-01-02", "--to", "2027-01-01"},
         "wavelon: --to: lies before --from"},
        {{"critical", "Ann", "--format", "xml"},
         "wavelon: --format: 'xml' is not one of text, csv, ics, json"},
        {{"day", "Ann", "--format", "csv"}, "wavelon: --format: 'csv' is not one of text, json"},
        {{"critical", "Ann", "--alarm"}, "wavelon: --alarm: is only for --format ics"},
        {{"critical", "Ann", "--alarm=yes", "--format", "ics"}, "wavelon: --alarm: takes no value"},
        {{"chart", "Ann"},
         "wavelon: -o: chart needs an output file: -o FILE.png, .svg or .pdf, or - with --format "
         "for standard output"},
        {{"chart", "Ann", "-o", "c.png", "--format", "svg"},
         "wavelon: --format: does not match the extension of 'c.png'"},
        {{"day", "--person-index", "0"},
         "wavelon: --person-index: '0' is not a whole number from 1 to 50"},
        {{"day", "Ann", "--person-index", "2"}, "wavelon: --person-index: day takes one person"},
        {{"chart", "Ann", "-o", "chart.gif"},
         "wavelon: -o: 'chart.gif' does not end in .png, .svg or .pdf"},
        {{"chart", "Ann", "-o", "a.png", "--size", "199x400"},
         "wavelon: --size: '199x400' is not a size WxH from 200x150 to 8000x8000"},
        {{"chart", "Ann", "-o", "a.png", "--size", "800"},
         "wavelon: --size: '800' is not a size WxH from 200x150 to 8000x8000"},
        {{"chart", "Ann", "-o", "a.png", "--size", "8001x600"},
         "wavelon: --size: '8001x600' is not a size WxH from 200x150 to 8000x8000"},
    };
    for (const Case& c : cases) {
        const ParsedCommandLine parsed = Parse(c.args);
        // A refusal leaves the line empty and puts its reason in error; callers tell the two
        // results apart by testing line. The expected message serves as the label, since it names
        // the failing row.
        EXPECT_FALSE(parsed.line) << c.error;
        EXPECT_EQ(parsed.error, c.error);
        // The text carries no line end of its own, so whoever prints it has to add one. This also
        // catches a row of the table into which a newline has slipped.
        EXPECT_EQ(parsed.error.find('\n'), std::string::npos);
    }
}

// Reads the optional line only after ASSERT_TRUE has stopped the test on a refusal; dereferencing
// an empty optional is undefined. The parser's own message is printed with the failure.
TEST(CommandLine, ReadsEveryOptionOfACommand) {
    // Mixes the two ways to give a value, "--days=45" and "--size 1200x700". The upper case
    // extension in Chart.SVG must still select SVG, while the output path keeps its spelling.
    const ParsedCommandLine chart =
        Parse({"chart", "Ann Lee", "--from", "2026-12-01", "--days=45", "--size", "1200x700",
               "--mono", "--no-intuitional", "-o", "out/Chart.SVG"});
    ASSERT_TRUE(chart.line) << chart.error;
    EXPECT_EQ(chart.line->command, Subcommand::Chart);
    // A PersonArgument holds the name, then the birth date, then the index in the list. Here just
    // the name is filled.
    EXPECT_EQ(chart.line->people, (std::vector<PersonArgument>{{"Ann Lee", std::nullopt}}));
    EXPECT_EQ(chart.line->from, DayNumberOf(2026, 12, 1));
    EXPECT_EQ(chart.line->days, 45);
    EXPECT_EQ(chart.line->width, 1200);
    EXPECT_EQ(chart.line->height, 700);
    EXPECT_TRUE(chart.line->mono);
    // Compared with false outright, because "--no-intuitional" has to stay distinct from saying
    // nothing: without either option the critical command follows ShowIntuitional in the settings.
    EXPECT_EQ(chart.line->intuitional, false);
    EXPECT_EQ(chart.line->imageFormat, ImageFormat::Svg);
    EXPECT_EQ(chart.line->output, "out/Chart.SVG");

    // A leap day that exists, 2000-02-29, is accepted as a birth date, the counterpart of the
    // refused 2001-02-29. --alarm passes here because the format is ics.
    const ParsedCommandLine critical =
        Parse({"critical", "--born", "2000-02-29", "--to", "2001-01-01", "--format", "ics",
               "--alarm", "-o", "days.ics"});
    ASSERT_TRUE(critical.line) << critical.error;
    // A person given by --born has an empty name and a date, and takes the place of a name from
    // the list.
    EXPECT_EQ(critical.line->people, (std::vector<PersonArgument>{{"", DayNumberOf(2000, 2, 29)}}));
    EXPECT_EQ(critical.line->to, DayNumberOf(2001, 1, 1));
    // The parser does not fill in a start when only --to is given. It stays empty until the
    // command runs, which then starts the list today.
    EXPECT_FALSE(critical.line->from);
    EXPECT_EQ(critical.line->format, OutputFormat::Ics);
    EXPECT_TRUE(critical.line->alarm);

    // A name that looks like an option after "--"; people in the order given.
    const ParsedCommandLine compare =
        Parse({"compare", "--born", "1990-05-01", "--format", "json", "--", "-Dash"});
    ASSERT_TRUE(compare.line) << compare.error;
    // The person given by --born counts as one of the two that compare needs, and keeps its place
    // before the name that follows.
    EXPECT_EQ(compare.line->people, (std::vector<PersonArgument>{{"", DayNumberOf(1990, 5, 1)},
                                                                 {"-Dash", std::nullopt}}));
    EXPECT_EQ(compare.line->format, OutputFormat::Json);

    // "-" is standard output; a chart there is in --format, PNG without it.
    const ParsedCommandLine picture =
        Parse({"chart", "--person-index", "2", "-o", "-", "--format", "pdf"});
    ASSERT_TRUE(picture.line) << picture.error;
    // The index is kept as the number typed, counted from 1. The parser does not look at the
    // people list; FindPerson turns the number into a person later.
    EXPECT_EQ(picture.line->people,
              (std::vector<PersonArgument>{{"", std::nullopt, std::optional<int32_t>(2)}}));
    EXPECT_EQ(picture.line->output, "-");
    // "-" has no extension to choose the image format by, so --format decides.
    EXPECT_EQ(picture.line->imageFormat, ImageFormat::Pdf);
    const ParsedCommandLine png = Parse({"chart", "Ann", "-o", "-"});
    ASSERT_TRUE(png.line) << png.error;
    EXPECT_EQ(png.line->imageFormat, ImageFormat::Png);
    const ParsedCommandLine critical3 = Parse({"critical", "Ann", "--no-intuitional", "-o", "-"});
    ASSERT_TRUE(critical3.line) << critical3.error;
    EXPECT_EQ(critical3.line->intuitional, false);

    // The last day of the year 2800 is still accepted, so the upper year limit is inclusive. The
    // output format is text when none is asked for.
    const ParsedCommandLine day = Parse({"day", "Ann", "--date", "2800-12-31"});
    ASSERT_TRUE(day.line) << day.error;
    EXPECT_EQ(day.line->date, LastEnterableDay);
    EXPECT_EQ(day.line->format, OutputFormat::Text);
}

// Each limit is itself accepted: the fewest and most days, a range of one
// day, and a lone "-" is a person's name.
TEST(CommandLine, AcceptsEachLimitItself) {
    // An empty optional here means that the option was not given and that the parser must leave
    // its field empty, not put a default in it.
    struct Case {
        std::vector<std::string> args;
        std::optional<int32_t> days;
        std::optional<DayNumber> from, to;
        std::string firstName;
    };
    const DayNumber day = DayNumberOf(2026, 12, 1);
    const Case cases[] = {
        {{"chart", "Ann", "--days", "90", "-o", "a.png"}, 90, {}, {}, "Ann"},
        {{"chart", "Ann", "--days", "7", "-o", "a.png"}, 7, {}, {}, "Ann"},
        {{"critical", "Ann", "--days", "366000"}, 366000, {}, {}, "Ann"},
        {{"critical", "Ann", "--days", "1"}, 1, {}, {}, "Ann"},
        {{"critical", "Ann", "--from", "2026-12-01", "--to", "2026-12-01"}, {}, day, day, "Ann"},
        {{"critical", "-"}, {}, {}, {}, "-"},
        {{"compare", "-", "Bob"}, {}, {}, {}, "-"},
    };
    for (const Case& c : cases) {
        const ParsedCommandLine parsed = Parse(c.args);
        // The label reads two arguments, so a row added to this table needs at least two.
        ASSERT_TRUE(parsed.line) << c.args[0] << " " << c.args[1] << ": " << parsed.error;
        EXPECT_EQ(parsed.line->days, c.days) << c.args[0];
        EXPECT_EQ(parsed.line->from, c.from) << c.args[0];
        EXPECT_EQ(parsed.line->to, c.to) << c.args[0];
        // Guards the access to the first person below, which is undefined on an empty vector.
        ASSERT_FALSE(parsed.line->people.empty());
        EXPECT_EQ(parsed.line->people[0].name, c.firstName) << c.args[0];
    }
}

TEST(CommandLine, HelpAndVersion) {
    // Help wins over what would otherwise be refused: "critical" alone lacks its person and "chart
    // Ann" lacks its output file, yet both give Help once --help or -h is among the arguments.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--help"}, {"-h"}, {"critical", "--help"}, {"chart", "Ann", "-h"}}) {
        const ParsedCommandLine parsed = Parse(args);
        ASSERT_TRUE(parsed.line) << args[0];
        EXPECT_EQ(parsed.line->command, Subcommand::Help);
    }
    const ParsedCommandLine version = Parse({"--version"});
    ASSERT_TRUE(version.line);
    EXPECT_EQ(version.line->command, Subcommand::Version);
    // Unlike the parser's messages, this text brings its own line end.
    EXPECT_EQ(VersionText(), "wavelon 1.1\n");
    // Asks only that these words occur somewhere in the usage text; its layout can change freely.
    for (const char* command : {"chart", "critical", "day", "compare", "--born"}) {
        EXPECT_NE(UsageText().find(command), std::string::npos) << command;
    }
}

// WantsCommandLine decides whether the arguments are for the commands or for the chart window. No
// arguments, or Qt's -platform and -style, go to the window. An unknown word or double-dash option
// counts as a command line, so "--nonsense" reaches the parser and is refused there with a
// message.
TEST(CommandLine, LeavesTheWindowSystemsOptionsToTheWindow) {
    const std::pair<std::vector<std::string>, bool> cases[] = {
        {{}, false},
        {{"-platform", "xcb"}, false},
        {{"-style", "fusion"}, false},
        {{"--help"}, true},
        {{"-h"}, true},
        {{"critical"}, true},
        {{"nonsense"}, true},
        {{"--nonsense"}, true},
    };
    for (const auto& [args, wanted] : cases) {
        // The row without arguments has no first element to use as a label.
        EXPECT_EQ(WantsCommandLine(args), wanted) << (args.empty() ? "" : args[0]);
    }
}

} // namespace
} // namespace wavelon
