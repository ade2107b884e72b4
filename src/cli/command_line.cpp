// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line.h"

#include "model/iso_date.h"
#include "model/people.h"
#include "model/view_choices.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

namespace wavelon {
namespace {

// One bit for each option, so that the options a command accepts and the options already given
// each fit in one uint32_t and are tested with "&".
enum Option : uint32_t {
    From = 1U << 0,
    To = 1U << 1,
    Days = 1U << 2,
    DateOption = 1U << 3,
    Size = 1U << 4,
    Mono = 1U << 5,
    Intuitional = 1U << 6,
    NoIntuitional = 1U << 7,
    Format = 1U << 8,
    Output = 1U << 9,
    Born = 1U << 10,
    Alarm = 1U << 11,
    PersonIndex = 1U << 12,
    Language = 1U << 13,
};
// Groups of options that go together: a command accepts both of a group or neither. TakeOption
// also uses People to recognise the options that add a person.
constexpr uint32_t Intuitionals = Intuitional | NoIntuitional;
constexpr uint32_t People = Born | PersonIndex;

// The name is matched as typed, dashes included. takesValue decides whether TakeOption looks for a
// value or refuses one.
struct OptionEntry {
    std::string_view name;
    Option option;
    bool takesValue;
};

// Names are matched whole, so "--day" does not stand for "--days", and "-oFILE" is unknown while
// "-o=FILE" is split at the "=" and found.
constexpr std::array<OptionEntry, 14> Options = {{
    {"--from", From, true},
    {"--to", To, true},
    {"--days", Days, true},
    {"--date", DateOption, true},
    {"--size", Size, true},
    {"--mono", Mono, false},
    {"--intuitional", Intuitional, false},
    {"--no-intuitional", NoIntuitional, false},
    {"--format", Format, true},
    {"-o", Output, true},
    {"--born", Born, true},
    {"--alarm", Alarm, false},
    {"--person-index", PersonIndex, true},
    {"--language", Language, true},
}};

// A format as --format spells it. ReadFormat lists the names of a command's table, in table order,
// when it refuses a value.
struct FormatName {
    std::string_view name;
    OutputFormat format;
};

// `options` is the set of accepted bits. `people` is both the least and the most: one too many is
// refused while the arguments are read, too few in CheckTogether.
struct CommandEntry {
    std::string_view name;
    Subcommand command;
    uint32_t options;
    size_t people; // how many people it takes
    std::span<const FormatName> formats;
};

constexpr std::array<FormatName, 4> CriticalFormats = {{{"text", OutputFormat::Text},
                                                        {"csv", OutputFormat::Csv},
                                                        {"ics", OutputFormat::Ics},
                                                        {"json", OutputFormat::Json}}};
constexpr std::array<FormatName, 3> ChartFormats = {
    {{"png", OutputFormat::Png}, {"svg", OutputFormat::Svg}, {"pdf", OutputFormat::Pdf}}};
constexpr std::array<FormatName, 2> ReportFormats = {
    {{"text", OutputFormat::Text}, {"json", OutputFormat::Json}}};

// An option found in Options is still refused when its bit is missing here: "day" has no Output,
// so "day -o FILE" is not an option of that command.
constexpr std::array<CommandEntry, 4> Commands = {{
    {"chart", Subcommand::Chart,
     From | Days | Size | Mono | Intuitionals | Format | Output | People, 1, ChartFormats},
    {"critical", Subcommand::Critical,
     From | To | Days | Format | Output | People | Alarm | Intuitionals | Language, 1,
     CriticalFormats},
    {"day", Subcommand::Day, DateOption | Format | People | Intuitionals, 1, ReportFormats},
    {"compare", Subcommand::Compare, Format | Intuitionals | People, 2, ReportFormats},
}};

// Ties a file's extension to both format enums. The extension is in lower case because
// EndsWithIgnoringCase lowers only the other text.
struct ImageExtension {
    std::string_view extension;
    ImageFormat format;
    OutputFormat asOutput;
};
// Needs a row for each format in ChartFormats: CheckChartOutput uses the row it finds by format
// without testing that there is one.
constexpr std::array<ImageExtension, 3> ImageExtensions = {{
    {".png", ImageFormat::Png, OutputFormat::Png},
    {".svg", ImageFormat::Svg, OutputFormat::Svg},
    {".pdf", ImageFormat::Pdf, OutputFormat::Pdf},
}};

// Starts from a fresh CommandLine, so what was read before a later --help is dropped.
ParsedCommandLine Only(Subcommand command) {
    CommandLine line;
    line.command = command;
    return {line, ""};
}

// The text has no line end. Refuse("--to", "lies before --from") gives "wavelon: --to: lies before
// --from".
ParsedCommandLine Refuse(std::string_view argument, std::string_view reason) {
    return {std::nullopt, "wavelon: " + std::string(argument) + ": " + std::string(reason)};
}

std::string Quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

// The line of the dialogs' date message that names the limit a date broke.
std::string_view DateLimitLine(IsoDateError error) {
    // The message's lines: the request, then the day's, month's and year's limits.
    std::array<std::string_view, 4> lines{};
    // The message's lines are separated by '\r'. Each turn cuts one off the front; if the message
    // has fewer than four, the remaining entries are empty.
    std::string_view text = DateErrorText;
    for (std::string_view& line : lines) {
        const size_t end = text.find('\r');
        // Without a further '\r', `end` is npos and substr takes all that is left.
        line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    switch (error) {
    case IsoDateError::Day:
        return lines[1];
    case IsoDateError::Month:
        return lines[2];
    case IsoDateError::Year:
        return lines[3];
    default:
        return lines[0];
    }
}

// Accepts a number only when it fills the whole text: "12x" stops at the x and is refused, as are
// "+5", " 5", an empty text and a number too large for 32 bits. "-3" is read as -3, so callers
// check the range.
std::optional<int32_t> WholeNumber(std::string_view text) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

// `ending` must be in lower case. Only the letters A to Z of `text` are lowered; other bytes are
// compared as they are.
bool EndsWithIgnoringCase(std::string_view text, std::string_view ending) {
    // Without this the unsigned subtraction below would wrap for a text shorter than the ending.
    if (text.size() < ending.size()) {
        return false;
    }
    const std::string_view tail = text.substr(text.size() - ending.size());
    for (size_t i = 0; i < ending.size(); ++i) {
        // The lower-case letters lie 32 above the upper-case ones: 'P' is 80 and 'p' is 112, so
        // ".PNG" matches ".png".
        const char c = tail[i] >= 'A' && tail[i] <= 'Z' ? static_cast<char>(tail[i] + 32) : tail[i];
        if (c != ending[i]) {
            return false;
        }
    }
    return true;
}

// Points into the constant table, so the result stays valid; null when there is no such command.
const CommandEntry* FindCommand(std::string_view name) {
    const auto found = std::ranges::find(Commands, name, &CommandEntry::name);
    return found == std::ranges::end(Commands) ? nullptr : &*found;
}

const OptionEntry* FindOption(std::string_view name) {
    const auto found = std::ranges::find(Options, name, &OptionEntry::name);
    return found == std::ranges::end(Options) ? nullptr : &*found;
}

// Each reads one option's value into the command line; an error text when
// the value is refused.

std::optional<std::string> ReadDate(std::string_view value, std::optional<DayNumber>& into) {
    const IsoDateReading reading = ReadIsoDate(value);
    // A text that is not shaped like a date is told the form to use; a well-formed one that breaks
    // a limit is told that limit. `into` is left alone in both cases.
    if (reading.error == IsoDateError::Form) {
        return Quoted(value) + " is not a date of the form YYYY-MM-DD";
    }
    if (!reading.day) {
        return std::string(value) + ": " + std::string(DateLimitLine(reading.error));
    }
    into = reading.day;
    return std::nullopt;
}

// Reads into a local first, so a refused date adds no person. People from names, --born and
// --person-index share one list in the order typed.
std::optional<std::string> ReadBorn(CommandLine& line, std::string_view value) {
    std::optional<DayNumber> born;
    if (auto error = ReadDate(value, born)) {
        return error;
    }
    line.people.push_back(PersonArgument{"", born, std::nullopt});
    return std::nullopt;
}

// Only the range is checked, counting from 1. The people list is not consulted here, so a place
// beyond its end gets through.
std::optional<std::string> ReadPersonIndex(CommandLine& line, std::string_view value) {
    const std::optional<int32_t> index = WholeNumber(value);
    if (!index || *index < 1 || *index > MaxPeople) {
        return Quoted(value) + " is not a whole number from 1 to " + std::to_string(MaxPeople);
    }
    line.people.push_back(PersonArgument{"", std::nullopt, index});
    return std::nullopt;
}

// The limits depend on the command: a chart is held to the days a view can show, a list of
// critical days to 1 up to MaxCriticalDays.
std::optional<std::string> ReadDays(CommandLine& line, const CommandEntry& command,
                                    std::string_view value) {
    const bool chart = command.command == Subcommand::Chart;
    const int32_t fewest = chart ? FewestDaysInView : 1;
    const int32_t most = chart ? MostDaysInView : MaxCriticalDays;
    const std::optional<int32_t> days = WholeNumber(value);
    if (!days || *days < fewest || *days > most) {
        return Quoted(value) + " is not a whole number from " + std::to_string(fewest) + " to " +
               std::to_string(most);
    }
    line.days = days;
    return std::nullopt;
}

std::optional<std::string> ReadSize(CommandLine& line, std::string_view value) {
    // Splits at the first x: "800x600" gives 800 and 600, while "800x600x2" leaves "600x2" as the
    // height, which is no whole number.
    const size_t x = value.find_first_of("xX");
    const std::optional<int32_t> width =
        x == std::string_view::npos ? std::nullopt : WholeNumber(value.substr(0, x));
    // Without the test for npos, x + 1 would wrap to 0 and "800" would pass as 800x800.
    const std::optional<int32_t> height =
        x == std::string_view::npos ? std::nullopt : WholeNumber(value.substr(x + 1));
    // The missing values are ruled out first, since the comparisons after them read the numbers.
    // Each side has its own minimum; the maximum is shared.
    if (!width || !height || *width < MinPictureWidth || *height < MinPictureHeight ||
        *width > MaxPictureSide || *height > MaxPictureSide) {
        return Quoted(value) + " is not a size WxH from " + std::to_string(MinPictureWidth) + "x" +
               std::to_string(MinPictureHeight) + " to " + std::to_string(MaxPictureSide) + "x" +
               std::to_string(MaxPictureSide);
    }
    line.width = *width;
    line.height = *height;
    return std::nullopt;
}

std::optional<std::string> ReadFormat(CommandLine& line, const CommandEntry& command,
                                      std::string_view value) {
    std::string known;
    // Looks for an exact match, so "PNG" is refused, and collects the names passed on the way. A
    // refused value has passed them all: for "day" the list reads "text, json".
    for (const FormatName& format : command.formats) {
        if (format.name == value) {
            line.format = format.format;
            return std::nullopt;
        }
        known += (known.empty() ? "" : ", ") + std::string(format.name);
    }
    return Quoted(value) + " is not one of " + known;
}

std::optional<std::string> ReadLanguage(CommandLine& line, std::string_view value) {
    // Whether there is a translation is known only when the command runs.
    if (value.empty() ||
        value.find_first_not_of("abcdefghijklmnopqrstuvwxyz"
                                "ABCDEFGHIJKLMNOPQRSTUVWXYZ_-") != std::string_view::npos) {
        return Quoted(value) + " is not a language code such as de or fr";
    }
    line.language = value;
    return std::nullopt;
}

// Takes one option's value into the command line; an error text when the
// value is refused.
std::optional<std::string> Apply(CommandLine& line, const CommandEntry& command,
                                 const OptionEntry& option, std::string_view value) {
    // An option given twice replaces its earlier value, so of --intuitional and --no-intuitional
    // the last one counts. Only --born and --person-index add to what is there.
    switch (option.option) {
    case From:
        return ReadDate(value, line.from);
    case To:
        return ReadDate(value, line.to);
    case DateOption:
        return ReadDate(value, line.date);
    case Born:
        return ReadBorn(line, value);
    case PersonIndex:
        return ReadPersonIndex(line, value);
    case Days:
        return ReadDays(line, command, value);
    case Size:
        return ReadSize(line, value);
    case Format:
        return ReadFormat(line, command, value);
    case Output:
        // An empty output is how CommandLine says that -o was not given, so an empty name must not
        // be stored: it would send the text to standard output.
        if (value.empty()) {
            return std::string("needs a file name");
        }
        line.output = value;
        return std::nullopt;
    case Mono:
        line.mono = true;
        return std::nullopt;
    case Intuitional:
        // While neither option is given the value stays unset, which is different from false: the
        // settings then decide.
        line.intuitional = true;
        return std::nullopt;
    case NoIntuitional:
        line.intuitional = false;
        return std::nullopt;
    case Alarm:
        line.alarm = true;
        return std::nullopt;
    case Language:
        return ReadLanguage(line, value);
    }
    // Each option of the enum returns above, so this is reached only if one is added without a
    // case.
    return std::string("is not understood");
}

// A chart's format is its file's extension, or --format's on standard
// output (PNG when not given).
std::optional<ParsedCommandLine> CheckChartOutput(CommandLine& line, bool formatGiven) {
    // Unlike the other commands, chart does not take a missing -o as standard output; that has to
    // be asked for with "-".
    if (line.output.empty()) {
        return Refuse("-o", "chart needs an output file: -o FILE.png, .svg or .pdf, or - with "
                            "--format for standard output");
    }
    if (line.output == StandardOutputName) {
        // line.format starts as Text, which is no picture format, so it can be used only when
        // --format was really given.
        const OutputFormat format = formatGiven ? line.format : OutputFormat::Png;
        line.format = format;
        // The row is there: the format is PNG or one that ReadFormat took from ChartFormats.
        line.imageFormat =
            std::ranges::find(ImageExtensions, format, &ImageExtension::asOutput)->format;
        return std::nullopt;
    }
    const auto image = std::ranges::find_if(ImageExtensions, [&line](const ImageExtension& image) {
        return EndsWithIgnoringCase(line.output, image.extension);
    });
    if (image == ImageExtensions.end()) {
        return Refuse("-o", Quoted(line.output) + " does not end in .png, .svg or .pdf");
    }
    // The extension decides, and --format may only repeat it: "-o a.svg --format svg" passes, "-o
    // a.svg --format png" is refused.
    if (formatGiven && line.format != image->asOutput) {
        return Refuse("--format", "does not match the extension of " + Quoted(line.output));
    }
    line.format = image->asOutput;
    line.imageFormat = image->format;
    return std::nullopt;
}

// What only the whole command line can tell.
std::optional<ParsedCommandLine> CheckTogether(CommandLine& line, const CommandEntry& command,
                                               uint32_t given) {
    // Only too few are looked for; ParseCommandLine and TakeOption have stopped at one too many.
    if (line.people.size() < command.people) {
        return Refuse(command.name, command.people == 1
                                        ? "needs a person: a name from the people list, "
                                          "--person-index N or --born YYYY-MM-DD"
                                        : "needs two people: names from the people list, "
                                          "--person-index N or --born YYYY-MM-DD");
    }
    // Both would set the end of the period. --from goes with either, and the order in which they
    // were typed does not matter.
    if ((given & Days) && (given & To)) {
        return Refuse("--to", "cannot be given together with --days");
    }
    // The same day for both is accepted. With --to alone the start is not known yet, so nothing
    // can be compared here.
    if (line.from && line.to && *line.to < *line.from) {
        return Refuse("--to", "lies before --from");
    }
    // Tested here and not when --alarm is read, because --format may follow it.
    if (line.alarm && line.format != OutputFormat::Ics) {
        return Refuse("--alarm", "is only for --format ics");
    }
    // The text and JSON lists stay English, as the whole command line does.
    if ((given & Language) && line.format != OutputFormat::Csv &&
        line.format != OutputFormat::Ics) {
        return Refuse("--language", "is only for --format csv or ics");
    }
    // Also completes the line: it sets format and imageFormat from the output's name or from
    // --format.
    if (command.command == Subcommand::Chart) {
        return CheckChartOutput(line, (given & Format) != 0);
    }
    return std::nullopt;
}

// The refusal for one person too many, shared by names and by the options that add a person.
std::string TakesPeople(const CommandEntry& command) {
    return std::string(command.name) + " takes " +
           (command.people == 1 ? "one person" : "two people");
}

// Takes the option args[i] with its value, given after "=" or as the next
// argument, which `i` then moves past; adds the option to `given`. A refusal
// when the command has no such option or the value is refused.
std::optional<ParsedCommandLine> TakeOption(CommandLine& line, const CommandEntry& command,
                                            std::span<const std::string> args, size_t& i,
                                            uint32_t& given) {
    const std::string_view argument = args[i];
    std::string_view name = argument;
    std::optional<std::string_view> value;
    // Splits at the first "=" only, so the value may hold others: "-o=a=b.png" gives "-o" and
    // "a=b.png".
    if (const size_t equals = argument.find('='); equals != std::string_view::npos) {
        name = argument.substr(0, equals);
        value = argument.substr(equals + 1);
    }
    const OptionEntry* option = FindOption(name);
    if (option == nullptr) {
        return Refuse(name, "unknown option; see 'wavelon --help'");
    }
    // Tested after the lookup, so that an option of another command gets a different message from
    // an unknown one.
    if ((command.options & option->option) == 0) {
        return Refuse(name, "is not an option of '" + std::string(command.name) + "'");
    }
    // The next argument is the value whatever it begins with. That lets "-o -" work, and makes
    // "--from --to" try "--to" as a date, which ReadDate refuses.
    if (option->takesValue && !value) {
        if (i + 1 >= args.size()) {
            return Refuse(name, "needs a value");
        }
        // Moves the caller's index, so that its loop does not read the value again as an argument.
        value = args[++i];
    } else if (!option->takesValue && value) {
        return Refuse(name, "takes no value");
    }
    // Comes before Apply, so the list never grows past what the command takes. Names already read
    // count too: "day Ann --born 1990-01-01" is refused.
    if ((option->option & People) != 0 && line.people.size() >= command.people) {
        return Refuse(name, TakesPeople(command));
    }
    if (std::optional<std::string> error = Apply(line, command, *option, value.value_or(""))) {
        return Refuse(name, *error);
    }
    // CheckTogether needs these bits where the line alone cannot tell, as with a --format that
    // equals the default.
    given |= option->option;
    return std::nullopt;
}

} // namespace

// A first word without a dash counts even when it is no command, so a mistyped command is refused
// with a message instead of opening the window. "-" alone does not count.
bool WantsCommandLine(std::span<const std::string> args) {
    if (args.empty()) {
        return false;
    }
    const std::string& first = args.front();
    return first == "-h" || first.starts_with("--") || !first.starts_with("-");
}

// The first argument picks the command, the loop reads the rest from left to right, and
// CheckTogether judges the whole. The first refusal ends the parsing, so the result holds either a
// line or an error text.
ParsedCommandLine ParseCommandLine(std::span<const std::string> args) {
    if (args.empty()) {
        return Refuse("wavelon", "needs a command; see 'wavelon --help'");
    }
    const std::string& first = args.front();
    if (first == "--help" || first == "-h") {
        return Only(Subcommand::Help);
    }
    // Known only in first place; after a command, --version is an unknown option.
    if (first == "--version") {
        return Only(Subcommand::Version);
    }
    const CommandEntry* command = FindCommand(first);
    if (command == nullptr) {
        return Refuse(first, first.starts_with("-") ? "unknown option; see 'wavelon --help'"
                                                    : "unknown command; see 'wavelon --help'");
    }
    CommandLine line;
    line.command = command->command;
    uint32_t given = 0;
    bool optionsEnded = false;
    // TakeOption moves `i` on when it uses the next argument as a value.
    for (size_t i = 1; i < args.size(); ++i) {
        std::string_view argument = args[i];
        // "-" alone counts as a name here. Since this comes before the test for "--", a second
        // "--" is a name as well.
        if (optionsEnded || !argument.starts_with("-") || argument == "-") {
            if (line.people.size() >= command->people) {
                return Refuse(argument, TakesPeople(*command));
            }
            line.people.push_back(
                PersonArgument{std::string(argument), std::nullopt, std::nullopt});
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        // Wins over all that follows, even wrong arguments, but not over a refusal before it. As
        // the value of an option, as in "-o --help", it never gets here.
        if (argument == "--help" || argument == "-h") {
            return Only(Subcommand::Help);
        }
        if (std::optional<ParsedCommandLine> refused = TakeOption(line, *command, args, i, given)) {
            return *refused;
        }
    }
    if (std::optional<ParsedCommandLine> refused = CheckTogether(line, *command, given)) {
        return *refused;
    }
    return {line, ""};
}

// Commands, options, formats and limits are written out by hand, so a change to the tables or the
// limits has to be repeated here.
std::string UsageText() {
    return "Usage: wavelon [COMMAND [OPTIONS]]\n"
           "Without a command the biorhythm chart window opens (a display is needed).\n"
           "\n"
           "Commands (no display needed; the settings file is only read):\n"
           "  chart PERSON -o FILE.png|.svg|.pdf [--from DATE] [--days N] [--size WxH]\n"
           "                [--mono] [--intuitional|--no-intuitional] [--format png|svg|pdf]\n"
           "      Draw the chart as the window shows it, legend included; with -o - the\n"
           "      picture goes to standard output in --format (default: png).\n"
           "  critical PERSON [--from DATE] [--days N | --to DATE]\n"
           "                [--format text|csv|ics|json] [--alarm] [--language LANG]\n"
           "                [-o FILE] [--intuitional|--no-intuitional]\n"
           "      List the critical days (default: the next 90 days); --alarm adds a\n"
           "      reminder the evening before each day to the iCalendar file. CSV and\n"
           "      iCalendar are written in --language (en, de, es or fr; default: the\n"
           "      locale's language, English where there is no translation).\n"
           "  day PERSON [--date DATE] [--format text|json] [--intuitional|--no-intuitional]\n"
           "      The cycle states and the interpretation of a day (default: today), read\n"
           "      from Wavelon.dat in the working directory, else the installed one.\n"
           "  compare PERSON1 PERSON2 [--format text|json] [--intuitional|--no-intuitional]\n"
           "      For each cycle, the share of days on which both states agree.\n"
           "\n"
           "PERSON is a name from the people list, --person-index N (the Nth person of\n"
           "the list, from 1; for two people of one name) or --born YYYY-MM-DD.\n"
           "Dates are YYYY-MM-DD, from 1800-01-01 to 2800-12-31.\n"
           "-o - writes to standard output. Without --intuitional or --no-intuitional\n"
           "the Intuitional cycle is shown as the settings file says.\n"
           "\n"
           "  --             end of the options: a name after it may begin with '-'\n"
           "  -h, --help     show this help and exit\n"
           "  --version      show the version and exit\n"
           "\n"
           "Exit status: 0 done, 1 failed, 2 wrong arguments.\n";
}

// The pieces are joined by the compiler, so WAVELON_VERSION_TEXT must be a string literal.
std::string VersionText() {
    return "wavelon " WAVELON_VERSION_TEXT "\n";
}

} // namespace wavelon
