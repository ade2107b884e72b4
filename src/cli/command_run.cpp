// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_run.h"

#include "cli/command_output.h"
#include "cli/json_text.h"
#include "interp/interpretation_text.h"
#include "interp/message_file.h"
#include "model/clock.h"
#include "model/compatibility.h"
#include "model/critical_days_csv.h"
#include "model/iso_date.h"
#include "model/profile_file.h"
#include "model/settings.h"
#include "model/view_choices.h"
#include "platform/alerts.h"
#include "platform/locked_file_storage.h"

#include <QString>
#include <algorithm>
#include <array>
#include <charconv>
#include <ostream>

namespace wavelon {
namespace {

// Carries a parsed command through to its exit status. RunCommandWith answers help and version at
// once; otherwise it loads the settings and the people list, turns the person arguments into
// records through FindPerson, and passes those records to the function for the command. The
// critical, day and compare commands build their whole result as one string in the format asked
// for and only then call Deliver, so a refusal on the way leaves no partial result. Complaints go
// to the environment's error stream, apart from the result, which keeps piped output readable by a
// machine.
constexpr int DefaultCriticalDays = 90;
// Indexed by the numeric value of a cycle's state, so the order must stay that of the state
// enumeration.
constexpr std::array<std::string_view, 3> StateNames = {"Positive", "Critical", "Negative"};

// A message box becomes one line on the error stream.
class StreamAlerts final : public Alerts {
public:
    // Keeps a reference only: the stream must outlive this object, as env.err does in RunDay.
    explicit StreamAlerts(std::ostream& err) : err_(err) {}
    void beep(AlertIcon) override {}
    void messageBox(QWidget*, const QString& text, const QString&, AlertIcon) override {
        QString line = text;
        // The pair goes first, so that "a\r\nb" becomes "a b"; replacing the single characters
        // first would leave two spaces.
        line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        line.replace(QChar(u'\r'), QChar(u' '));
        line.replace(QChar(u'\n'), QChar(u' '));
        err_ << "wavelon: " << line.toStdString() << "\n";
    }

private:
    std::ostream& err_;
};

// What the settings file yields, kept together because one read fills both the settings and the
// people list.
struct UserData {
    Settings settings;
    PeopleList people;
    std::string unreadable; // why the settings file could not be read; empty when it could
};

// A failed read is not reported here but kept in `unreadable`, so that the caller can warn and
// still go on with what LoadSettings made of the text.
UserData ReadUserData(const CommandEnvironment& environment) {
    UserData data;
    const ProfileFile file = ProfileFileOnDisk(environment.settingsPath, "Wavelon");
    const ProfileFile::Loaded loaded = file.load();
    // No display is asked: without a stored choice the chart is in colour.
    LoadSettings(loaded.text, data.settings, data.people, [] { return false; });
    data.unreadable = loaded.unreadable;
    return data;
}

// A number for a machine to read: whatever the user's locale, a point.
std::string Fixed(double value) {
    std::array<char, 64> text{};
    const auto result =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, 6);
    // to_chars writes no terminating zero, so the end of the number comes from the pointer it
    // returns. 0.5 comes out as "0.500000".
    return std::string(text.data(), result.ptr);
}

// Pads on the right for columns. The max keeps a text longer than the column whole, since resize
// with the bare width would cut it: "Mean" at 14 gains ten spaces, while a text of 16 bytes at 14
// stays as it is.
std::string Padded(std::string_view text, size_t width) {
    std::string padded(text);
    padded.resize(std::max(width, text.size()), ' ');
    return padded;
}

std::string CriticalText(const PersonRecord& person, DayNumber first, DayNumber last,
                         const std::vector<CriticalDay>& days) {
    std::string text = "Critical days of " + PersonLabel(person) + ", " + IsoDate(first) + " to " +
                       IsoDate(last) + "\n";
    // An empty list says so in words, so that the reader can tell it from output that was cut
    // short.
    if (days.empty()) {
        text += "None.\n";
    }
    for (const CriticalDay& day : days) {
        text += IsoDate(day.day) + "  " +
                Padded(DayNames[static_cast<size_t>(WeekdayOf(day.day))], 10) +
                CriticalCycleNames(day);
        // The count is added only for a day shared by several cycles, for example "  (2 cycles)".
        if (day.multiple()) {
            text += "  (" + std::to_string(day.cycleCount()) + " cycles)";
        }
        text += "\n";
    }
    return text;
}

// Builds the JSON by hand. Names pass through JsonString, which supplies the quotes and the
// escaping; the dates are put between literal quotes. An empty `days` gives "days": [].
std::string CriticalJson(const PersonRecord& person, DayNumber first, DayNumber last,
                         const std::vector<CriticalDay>& days) {
    std::string text = "{\"person\": " + JsonString(person.Name) + ", \"born\": \"" +
                       IsoDate(person.BirthDay) + "\", \"from\": \"" + IsoDate(first) +
                       "\", \"to\": \"" + IsoDate(last) + "\", \"days\": [";
    for (const CriticalDay& day : days) {
        // The separator goes before each entry but the first, which is recognised by its address
        // in the vector. That works only while `day` is a reference into `days`; a copy would have
        // another address.
        text +=
            std::string(&day == days.data() ? "" : ", ") + "{\"date\": \"" + IsoDate(day.day) +
            "\", \"weekday\": " + JsonString(DayNames[static_cast<size_t>(WeekdayOf(day.day))]) +
            ", \"cycles\": [";
        // A flag rather than a test for k == 1, because the first critical cycle can be any of
        // them: with only cycles 2 and 3 critical, the comma belongs before 3 alone.
        bool firstCycle = true;
        // isCritical counts cycles from 1, CycleNames from 0, hence the k - 1 below.
        for (int k = 1; k <= CycleCount; ++k) {
            if (day.isCritical(k)) {
                text += std::string(firstCycle ? "" : ", ") +
                        JsonString(CycleNames[static_cast<size_t>(k - 1)]);
                firstCycle = false;
            }
        }
        text += "]}";
    }
    return text + "]}\n";
}

// Settles the range of days first, refuses one that cannot be listed, then computes the days once
// and renders them in the chosen format. An explicit --to takes precedence over --days.
int RunCritical(const CommandLine& line, const PersonRecord& person, const Settings& settings,
                const CommandEnvironment& env) {
    const DayNumber first = line.from.value_or(TodayOf(env.clock));
    // The first day counts as one of the days, hence the - 1: from day 1000, the default 90 days
    // end on day 1089. The sum is made in 64 bits so that a large --days reaches the check below
    // as it is instead of overflowing.
    const int64_t last =
        line.to ? *line.to : int64_t{first} + line.days.value_or(DefaultCriticalDays) - 1;
    // Must come before the narrowing to DayNumber further down, which relies on this upper bound.
    if (last > LastEnterableDay) {
        return Refuse(env, line.to ? "--to" : "--days",
                      "the list would end after 2800-12-31; Year should be between 1800 and "
                      "2800.");
    }
    if (last < first) {
        return Refuse(env, "--to", "lies before the first day of the list, " + IsoDate(first));
    }
    const auto lastDay = static_cast<DayNumber>(last);
    const std::vector<CriticalDay> days =
        CriticalDaysIn(person.BirthDay, first, lastDay, ShownCycles(line, settings));
    std::string text;
    switch (line.format) {
    case OutputFormat::Csv:
        // A person given by birth date alone has no name, so the label stands in for it in the
        // exported file.
        text = CriticalDaysCsv(person.Name.empty() ? PersonLabel(person) : person.Name, days,
                               env.exportText);
        break;
    case OutputFormat::Ics:
        text = CriticalDaysICalendar(person.Name.empty() ? PersonLabel(person) : person.Name,
                                     person.BirthDay, days, {env.now, line.alarm, env.exportText});
        break;
    case OutputFormat::Json:
        text = CriticalJson(person, first, lastDay, days);
        break;
    // Formats without a case of their own are written as plain text.
    default:
        text = CriticalText(person, first, lastDay, days);
    }
    return Deliver(text, line, env);
}

// Reads the interpretation before composing anything, since a read that fails ends the command
// without a result. A message file that is absent is milder: the states are delivered, and the
// status alone tells of the failure.
int RunDay(const CommandLine& line, const PersonRecord& person, const Settings& settings,
           const CommandEnvironment& env) {
    const DayNumber day = line.date.value_or(TodayOf(env.clock));
    // The day of birth itself is accepted; only days before it are refused.
    if (day < person.BirthDay) {
        return Refuse(env, "--date",
                      BeforeBirthText(person.Name.empty() ? PersonLabel(person) : person.Name));
    }
    // Without a message file the states are still given, and the missing
    // texts are named in one line.
    std::optional<std::string> interpretation;
    // With an error code the test returns false instead of throwing, so a path that cannot be
    // examined counts as having no message file.
    std::error_code ignored;
    if (std::filesystem::is_regular_file(env.messageFile, ignored)) {
        MessageIndexCache index;
        StreamAlerts alerts(env.err);
        const MessageFileAccess file{index, env.messageFile, alerts, nullptr};
        std::string read;
        // `alerts` is handed over with the file, so a message box raised during the read ends up
        // as a line on the error stream.
        if (!InterpretationText(file, day, person.BirthDay, read)) {
            return ExitFailed;
        }
        // Line ends become plain "\n" before the text is used, so the JSON string and the terminal
        // text both carry the same ones.
        QString shown = QString::fromStdString(read);
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        interpretation = shown.toStdString();
    }

    const CycleStateSet states = CycleStates(day, person.BirthDay);
    // The first so many cycles are shown, counted from 0 here, and `states` and CycleNames share
    // that index.
    const auto shownCycles = static_cast<size_t>(ShownCycles(line, settings));
    std::string text;
    if (line.format == OutputFormat::Json) {
        text = "{\"person\": " + JsonString(person.Name) + ", \"born\": \"" +
               IsoDate(person.BirthDay) + "\", \"date\": \"" + IsoDate(day) + "\", \"states\": {";
        for (size_t k = 0; k < shownCycles; ++k) {
            text += (k > 0 ? ", " : "") + JsonString(CycleNames[k]) + ": " +
                    JsonString(StateNames[static_cast<size_t>(states[k])]);
        }
        // A missing interpretation is the JSON value null, not the string "null", so that a reader
        // can tell it from a text.
        text += "}, \"interpretation\": " +
                (interpretation ? JsonString(*interpretation) : std::string("null")) + "}\n";
    } else {
        text = PersonLabel(person) + ", " + IsoDate(day) + "\n";
        for (size_t k = 0; k < shownCycles; ++k) {
            text += Padded(CycleNames[k], 14) +
                    std::string(StateNames[static_cast<size_t>(states[k])]) + "\n";
        }
        if (interpretation) {
            text += "\n" + *interpretation;
            // Ends the output with a line break without doubling one that the text already has.
            if (!text.ends_with('\n')) {
                text += '\n';
            }
        }
    }
    // The states are delivered even when the texts are missing. In that case ExitFailed replaces
    // the status of the delivery, so a script notices the incomplete result.
    const int status = Deliver(text, line, env);
    if (!interpretation) {
        env.err << "wavelon: the interpretation texts are missing: no " << MessageFileName
                << " in the working directory, beside the program or in its share/wavelon\n";
        return ExitFailed;
    }
    return status;
}

// Both formats are rendered from the same Compatibility, so the shares in the JSON and the
// percentages in the text rest on the same counts of days.
int RunCompare(const CommandLine& line, const PersonRecord& first, const PersonRecord& second,
               const Settings& settings, const CommandEnvironment& env) {
    const Compatibility result =
        CompatibilityOf({first.BirthDay, second.BirthDay}, ShownCycles(line, settings));
    std::string text;
    if (line.format == OutputFormat::Json) {
        text = "{\"people\": [";
        for (const PersonRecord* person : {&first, &second}) {
            // Comparing addresses, not records, tells the first person from the second even when
            // both have the same name and birth date.
            text += std::string(person == &first ? "" : ", ") +
                    "{\"name\": " + JsonString(person->Name) + ", \"born\": \"" +
                    IsoDate(person->BirthDay) + "\"}";
        }
        text += "], \"cycles\": [";
        for (int k = 0; k < result.numCycles; ++k) {
            const CycleAgreement& agreement = result.cycles[static_cast<size_t>(k)];
            text += std::string(k > 0 ? ", " : "") +
                    "{\"cycle\": " + JsonString(CycleNames[static_cast<size_t>(k)]) +
                    ", \"agreeingDays\": " + std::to_string(agreement.agreeing) +
                    ", \"countedDays\": " + std::to_string(agreement.counted) +
                    ", \"share\": " + Fixed(agreement.share()) + "}";
        }
        text += "], \"mean\": " + Fixed(result.mean()) + "}\n";
    } else {
        text = "Compatibility of " + PersonLabel(first) + " and " + PersonLabel(second) + "\n";
        // The loop is bounded by the count in the result, not by CycleCount, so a cycle left out
        // of the comparison gets no row.
        for (int k = 0; k < result.numCycles; ++k) {
            const CycleAgreement& agreement = result.cycles[static_cast<size_t>(k)];
            text += Padded(CycleNames[static_cast<size_t>(k)], 14) +
                    Padded(SharePercent(agreement.share()), 8) + "(" + AgreementDays(agreement) +
                    ")\n";
        }
        text += Padded("Mean", 14) + SharePercent(result.mean()) + "\n" +
                "Days on which either cycle is critical are not counted.\n";
    }
    return Deliver(text, line, env);
}

} // namespace

// The outer test asks whether an option was given, the inner one which of the two.
// --no-intuitional drops the last cycle, as callers show cycles from the first one on.
int ShownCycles(const CommandLine& line, const Settings& settings) {
    return line.intuitional ? (*line.intuitional ? CycleCount : CycleCount - 1)
                            : settings.NumCycles;
}

// Tries the birth date, then the place in the list, then the name; the first one present decides.
// The result holds either a person and an empty error, or no person and a complete line for the
// error stream.
FoundPerson FindPerson(const PersonArgument& argument, const PeopleList& people) {
    if (argument.born) {
        return {PersonRecord{"", *argument.born}, ""};
    }
    // Only the first Count entries are people in use; searching the whole container could match
    // entries beyond them.
    const auto listed = std::span(people.People).first(static_cast<size_t>(people.Count));
    // Derives the place from the distance to the start of the list, counted from 1: the third
    // entry gives "3". The argument must therefore refer to an entry of `listed` and not to a
    // copy.
    const auto indexOf = [&listed](const PersonRecord& person) {
        return std::to_string(&person - listed.data() + 1);
    };
    // Dates from the people list are checked when a person is chosen, so one bad entry does not
    // stop commands about the others.
    const auto valid = [](const PersonRecord& person, const std::string& named) -> FoundPerson {
        if (person.BirthDay < FirstEnterableDay || person.BirthDay > LastEnterableDay) {
            return {std::nullopt, "wavelon: " + named +
                                      ": has no valid date of birth in the people list; Year "
                                      "should be between 1800 and 2800."};
        }
        return {person, ""};
    };
    if (argument.index) {
        const std::string named = "--person-index " + std::to_string(*argument.index);
        // Places count from 1: in a list of three, 3 picks the last entry and 4 is refused. The
        // index has to arrive as 1 or more, because 1 is subtracted below.
        if (static_cast<size_t>(*argument.index) > listed.size()) {
            return {std::nullopt, "wavelon: " + named + ": the people list holds " +
                                      std::to_string(listed.size()) +
                                      (listed.size() == 1 ? " person" : " people")};
        }
        return valid(listed[static_cast<size_t>(*argument.index) - 1], named);
    }
    // Changes A to Z only and leaves other bytes alone, so UTF-8 sequences stay intact: "ANN"
    // equals "ann", but "Ä" does not equal "ä".
    const auto lower = [](std::string text) {
        std::transform(text.begin(), text.end(), text.begin(),
                       [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
        return text;
    };
    // The name as typed; else the names that differ from it only in case.
    std::vector<const PersonRecord*> matches;
    // All exact matches are gathered, not just the first, so that namesakes are noticed. With
    // "Ann" and "ann" in the list, asking for "ann" finds one person, while "ANN" falls through to
    // the second pass, finds both and is refused.
    for (const PersonRecord& person : listed) {
        if (person.Name == argument.name) {
            matches.push_back(&person);
        }
    }
    if (matches.empty()) {
        for (const PersonRecord& person : listed) {
            if (lower(person.Name) == lower(argument.name)) {
                matches.push_back(&person);
            }
        }
    }
    const std::string quoted = "'" + argument.name + "'";
    if (matches.size() > 1) {
        std::string choices;
        // Birth date and place are given for each namesake, since the name alone cannot tell them
        // apart.
        for (const PersonRecord* person : matches) {
            choices += (choices.empty() ? "" : ", ") + PersonLabel(*person) +
                       " is --person-index " + indexOf(*person);
        }
        return {std::nullopt, "wavelon: " + quoted + ": " + std::to_string(matches.size()) +
                                  " people in the list have this name: " + choices +
                                  "; choose one with --person-index N"};
    }
    if (matches.empty()) {
        // Without this case the message below would end in an empty list of known names.
        if (listed.empty()) {
            return {std::nullopt, "wavelon: " + quoted +
                                      ": the people list is empty; give a birth date with --born "
                                      "YYYY-MM-DD"};
        }
        std::string known;
        for (const PersonRecord& person : listed) {
            known += (known.empty() ? "" : ", ") + person.Name;
        }
        return {std::nullopt,
                "wavelon: " + quoted + ": not in the people list; known names: " + known};
    }
    // Exactly one match is left here, as several and none have returned above.
    return valid(*matches.front(), quoted);
}

std::string PersonLabel(const PersonRecord& person) {
    const std::string born = IsoDate(person.BirthDay);
    return person.Name.empty() ? "someone born " + born : person.Name + " (born " + born + ")";
}

int RunCommandWith(const CommandLine& line, const CommandEnvironment& env, ChartDrawing drawChart) {
    // These two are answered before the settings file is touched, so a broken one cannot get in
    // their way.
    switch (line.command) {
    case Subcommand::Help:
        env.out << UsageText();
        return 0;
    case Subcommand::Version:
        env.out << VersionText();
        return 0;
    default:
        break;
    }
    const UserData data = ReadUserData(env);
    // Only a warning: a person given by --born can still be served with default settings, while a
    // name then fails in FindPerson against the empty list.
    if (!data.unreadable.empty()) {
        env.err << "wavelon: cannot read the settings file " << env.settingsPath.toStdString()
                << ": " << data.unreadable
                << "; the people list is empty and the settings are the defaults\n";
    }
    std::vector<PersonRecord> people;
    // The first argument that finds nobody ends the command. The order of the arguments is kept,
    // so compare reports the people as they were named.
    for (const PersonArgument& argument : line.people) {
        FoundPerson found = FindPerson(argument, data.people);
        if (!found.person) {
            env.err << found.error << "\n";
            return ExitWrongArguments;
        }
        people.push_back(*found.person);
    }
    switch (line.command) {
    case Subcommand::Chart:
        // A null `drawChart` means that no drawing is at hand, and the command fails instead of
        // calling through it.
        return drawChart ? drawChart(line, people.at(0), data.settings, env) : ExitFailed;
    case Subcommand::Critical:
        return RunCritical(line, people.at(0), data.settings, env);
    case Subcommand::Day:
        return RunDay(line, people.at(0), data.settings, env);
    case Subcommand::Compare:
        // Compare needs two people. With fewer, at() throws std::out_of_range rather than reading
        // past the end.
        return RunCompare(line, people.at(0), people.at(1), data.settings, env);
    default:
        return ExitFailed;
    }
}

} // namespace wavelon
