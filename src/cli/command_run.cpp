// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_run.h"

#include "chart/chart_export.h"
#include "cli/json_text.h"
#include "cli/terminal_text.h"
#include "interp/interpretation_window.h"
#include "interp/message_file.h"
#include "model/clock.h"
#include "model/compatibility.h"
#include "model/critical_days_csv.h"
#include "model/iso_date.h"
#include "model/navigation.h"
#include "model/profile_file.h"
#include "model/settings.h"
#include "model/view_choices.h"
#include "platform/alerts.h"
#include "platform/locked_file_storage.h"
#include "platform/safe_file_write.h"

#include <QFile>
#include <QString>
#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <ostream>

namespace wavelon {
namespace {

constexpr int ExitFailed = 1;
constexpr int ExitWrongArguments = 2;
constexpr int DefaultCriticalDays = 90;
constexpr int DefaultPictureWidth = 960;
constexpr int DefaultPictureHeight = 540;
constexpr std::array<std::string_view, 3> StateNames = {"Positive", "Critical", "Negative"};

// A message box becomes one line on the error stream.
class StreamAlerts final : public Alerts {
public:
    explicit StreamAlerts(std::ostream& err) : err_(err) {}
    void beep(AlertIcon) override {}
    void messageBox(QWidget*, const QString& text, const QString&, AlertIcon) override {
        QString line = text;
        line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        line.replace(QChar(u'\r'), QChar(u' '));
        line.replace(QChar(u'\n'), QChar(u' '));
        err_ << "wavelon: " << line.toStdString() << "\n";
    }

private:
    std::ostream& err_;
};

struct UserData {
    Settings settings;
    PeopleList people;
    std::string unreadable; // why the settings file could not be read; empty when it could
};

UserData ReadUserData(const CommandEnvironment& environment) {
    UserData data;
    const ProfileFile file = ProfileFileOnDisk(environment.settingsPath, "Wavelon");
    const ProfileFile::Loaded loaded = file.load();
    // No display is asked: without a stored choice the chart is in colour.
    LoadSettings(loaded.text, data.settings, data.people, [] { return false; });
    data.unreadable = loaded.unreadable;
    return data;
}

std::string Fixed(double value) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.6f", value);
    return text.data();
}

std::string Padded(std::string_view text, size_t width) {
    std::string padded(text);
    padded.resize(std::max(width, text.size()), ' ');
    return padded;
}

// The file -o names, whole or not at all; a pipe or a device is written
// into, as a shell's redirection would.
int WriteOutput(const CommandLine& line, const CommandEnvironment& env,
                const std::function<QString(const QString&)>& write) {
    const QString reason = write(QFile::decodeName(line.output.c_str()));
    if (reason.isEmpty()) {
        return 0;
    }
    env.err << "wavelon: -o: cannot write " << line.output << ": " << reason.toStdString()
            << "; a file that was already there is left as it was\n";
    return ExitFailed;
}

// Writes to the file -o names, or to standard output without one. Text is
// for a terminal, which must not get control characters from the files.
int Deliver(std::string text, const CommandLine& line, const CommandEnvironment& env) {
    if (line.format == OutputFormat::Text) {
        text = TerminalText(text);
    }
    if (line.output.empty()) {
        env.out << text;
        return env.out ? 0 : ExitFailed;
    }
    return WriteOutput(line, env, [&text](const QString& path) {
        return WriteFileSafely(path,
                               QByteArrayView(text.data(), static_cast<qsizetype>(text.size())),
                               SpecialTarget::WriteInto);
    });
}

int Refuse(const CommandEnvironment& env, std::string_view argument, std::string_view reason,
           int status = ExitWrongArguments) {
    env.err << "wavelon: " << argument << ": " << reason << "\n";
    return status;
}

std::string CriticalText(const PersonRecord& person, DayNumber first, DayNumber last,
                         const std::vector<CriticalDay>& days) {
    std::string text = "Critical days of " + PersonLabel(person) + ", " + IsoDate(first) + " to " +
                       IsoDate(last) + "\n";
    if (days.empty()) {
        text += "None.\n";
    }
    for (const CriticalDay& day : days) {
        text += IsoDate(day.Day) + "  " +
                Padded(DayNames[static_cast<size_t>(WeekdayOf(day.Day))], 10) +
                CriticalCycleNames(day);
        if (day.multiple()) {
            text += "  (" + std::to_string(day.cycleCount()) + " cycles)";
        }
        text += "\n";
    }
    return text;
}

int RunCritical(const CommandLine& line, const PersonRecord& person,
                const CommandEnvironment& env) {
    const DayNumber first = line.from.value_or(TodayOf(env.clock));
    const int64_t last =
        line.to ? *line.to : int64_t{first} + line.days.value_or(DefaultCriticalDays) - 1;
    if (last > LastEnterableDay) {
        return Refuse(env, line.to ? "--to" : "--days",
                      "the list would end after 2800-12-31; Year should be between 1800 and "
                      "2800.");
    }
    if (last < first) {
        return Refuse(env, "--to", "lies before the first day of the list, " + IsoDate(first));
    }
    const auto lastDay = static_cast<DayNumber>(last);
    const std::vector<CriticalDay> days = CriticalDaysIn(person.BirthDay, first, lastDay);
    std::string text;
    switch (line.format) {
    case OutputFormat::Csv:
        text = CriticalDaysCsv(person.Name.empty() ? PersonLabel(person) : person.Name, days);
        break;
    case OutputFormat::Ics:
        text = CriticalDaysICalendar(person.Name.empty() ? PersonLabel(person) : person.Name,
                                     person.BirthDay, days, {env.now, line.alarm});
        break;
    default:
        text = CriticalText(person, first, lastDay, days);
    }
    return Deliver(text, line, env);
}

int RunDay(const CommandLine& line, const PersonRecord& person, const CommandEnvironment& env) {
    const DayNumber day = line.date.value_or(TodayOf(env.clock));
    if (day < person.BirthDay) {
        return Refuse(env, "--date",
                      BeforeBirthText(person.Name.empty() ? PersonLabel(person) : person.Name));
    }
    MessageIndex index{};
    bool indexLoaded = false;
    StreamAlerts alerts(env.err);
    const MessageFileAccess file{index, indexLoaded, env.messageFile, alerts, nullptr};
    std::string interpretation;
    if (!InterpretationText(file, day, person.BirthDay, interpretation)) {
        return ExitFailed;
    }
    QString shown = QString::fromStdString(interpretation);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    interpretation = shown.toStdString();

    const CycleStateSet states = CycleStates(day, person.BirthDay);
    std::string text;
    if (line.format == OutputFormat::Json) {
        text = "{\"person\": " + JsonString(person.Name) + ", \"born\": \"" +
               IsoDate(person.BirthDay) + "\", \"date\": \"" + IsoDate(day) + "\", \"states\": {";
        for (size_t k = 0; k < CycleCount; ++k) {
            text += (k > 0 ? ", " : "") + JsonString(CycleNames[k]) + ": " +
                    JsonString(StateNames[static_cast<size_t>(states[k])]);
        }
        text += "}, \"interpretation\": " + JsonString(interpretation) + "}\n";
    } else {
        text = PersonLabel(person) + ", " + IsoDate(day) + "\n";
        for (size_t k = 0; k < CycleCount; ++k) {
            text += Padded(CycleNames[k], 14) +
                    std::string(StateNames[static_cast<size_t>(states[k])]) + "\n";
        }
        text += "\n" + interpretation;
        if (!text.ends_with('\n')) {
            text += '\n';
        }
    }
    return Deliver(text, line, env);
}

int RunCompare(const CommandLine& line, const PersonRecord& first, const PersonRecord& second,
               const Settings& settings, const CommandEnvironment& env) {
    const int numCycles = line.intuitional ? (*line.intuitional ? 4 : 3) : settings.NumCycles;
    const Compatibility result = CompatibilityOf(first.BirthDay, second.BirthDay, numCycles);
    std::string text;
    if (line.format == OutputFormat::Json) {
        text = "{\"people\": [";
        for (const PersonRecord* person : {&first, &second}) {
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

int RunChart(const CommandLine& line, const PersonRecord& person, const Settings& settings,
             const CommandEnvironment& env) {
    ChartPicture picture;
    picture.settings = settings;
    if (line.days) {
        picture.settings.DaysInView = static_cast<int16_t>(*line.days);
    }
    if (line.intuitional) {
        picture.settings.NumCycles = *line.intuitional ? 4 : 3;
    }
    if (line.mono) {
        picture.settings.ColourDisplay = false;
    }
    picture.person = person;
    picture.today = TodayOf(env.clock);
    picture.width = line.width > 0 ? line.width : DefaultPictureWidth;
    picture.height = line.height > 0 ? line.height : DefaultPictureHeight;
    // The view a new main window shows, or the one that starts on --from.
    picture.view = InitialViewState(env.clock, picture.settings.DaysInView);
    LoadPerson(picture.view, NavigationContext{picture.settings.DaysInView, &person, false}, false);
    if (line.from) {
        if (*line.from < person.BirthDay) {
            return Refuse(env, "--from",
                          BeforeBirthText(person.Name.empty() ? PersonLabel(person) : person.Name));
        }
        picture.view.FirstDay = *line.from;
    }
    SineTable sineTable = BuildSineTable();
    return WriteOutput(line, env, [&](const QString& path) {
        return ExportChartPicture(picture, sineTable, line.imageFormat, path,
                                  SpecialTarget::WriteInto);
    });
}

} // namespace

FoundPerson FindPerson(const PersonArgument& argument, const PeopleList& people) {
    if (argument.born) {
        return {PersonRecord{"", *argument.born}, ""};
    }
    const auto people_ = std::span(people.People).first(static_cast<size_t>(people.Count));
    const auto lower = [](std::string text) {
        std::transform(text.begin(), text.end(), text.begin(),
                       [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
        return text;
    };
    const PersonRecord* found = nullptr;
    for (const PersonRecord& person : people_) {
        if (person.Name == argument.name) {
            found = &person;
            break;
        }
    }
    if (found == nullptr) {
        int matches = 0;
        for (const PersonRecord& person : people_) {
            if (lower(person.Name) == lower(argument.name)) {
                found = &person;
                ++matches;
            }
        }
        if (matches > 1) {
            found = nullptr;
        }
    }
    const std::string quoted = "'" + argument.name + "'";
    if (found == nullptr) {
        if (people_.empty()) {
            return {std::nullopt, "wavelon: " + quoted +
                                      ": the people list is empty; give a birth date with --born "
                                      "YYYY-MM-DD"};
        }
        std::string known;
        for (const PersonRecord& person : people_) {
            known += (known.empty() ? "" : ", ") + person.Name;
        }
        return {std::nullopt,
                "wavelon: " + quoted + ": not in the people list; known names: " + known};
    }
    if (found->BirthDay < FirstEnterableDay || found->BirthDay > LastEnterableDay) {
        return {std::nullopt, "wavelon: " + quoted +
                                  ": has no valid date of birth in the people list; Year should "
                                  "be between 1800 and 2800."};
    }
    return {*found, ""};
}

std::string PersonLabel(const PersonRecord& person) {
    const std::string born = IsoDate(person.BirthDay);
    return person.Name.empty() ? "someone born " + born : person.Name + " (born " + born + ")";
}

int RunCommand(const CommandLine& line, const CommandEnvironment& env) {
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
    if (!data.unreadable.empty()) {
        env.err << "wavelon: cannot read the settings file " << env.settingsPath.toStdString()
                << ": " << data.unreadable
                << "; the people list is empty and the settings are the defaults\n";
    }
    std::vector<PersonRecord> people;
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
        return RunChart(line, people.at(0), data.settings, env);
    case Subcommand::Critical:
        return RunCritical(line, people.at(0), env);
    case Subcommand::Day:
        return RunDay(line, people.at(0), env);
    case Subcommand::Compare:
        return RunCompare(line, people.at(0), people.at(1), data.settings, env);
    default:
        return ExitFailed;
    }
}

} // namespace wavelon
