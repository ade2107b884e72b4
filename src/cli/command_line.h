// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/image_format.h"
#include "model/calendar.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wavelon {

enum class Subcommand { Help, Version, Chart, Critical, Day, Compare };
enum class OutputFormat { Text, Csv, Ics, Json, Png, Svg, Pdf };

// What -o takes for standard output.
inline constexpr std::string_view StandardOutputName = "-";

// Someone named on the command line: a name from the people list, a birth
// date given with --born, or a place in the people list (from 1) given with
// --person-index.
struct PersonArgument {
    std::string name;
    std::optional<DayNumber> born;
    std::optional<int32_t> index = std::nullopt;
    friend bool operator==(const PersonArgument&, const PersonArgument&) = default;
};

// The smallest and largest picture `--size` accepts, in pixels.
inline constexpr int32_t MinPictureWidth = 200;
inline constexpr int32_t MinPictureHeight = 150;
inline constexpr int32_t MaxPictureSide = 8000;
// The most days one list of critical days covers: a little over 1000 years.
inline constexpr int32_t MaxCriticalDays = 366000;

// What the command line asks for, as typed; what is left out is decided when
// the command runs (today, the settings).
struct CommandLine {
    Subcommand command = Subcommand::Help;
    std::vector<PersonArgument> people;
    std::optional<DayNumber> from; // chart, critical
    std::optional<DayNumber> to;   // critical
    std::optional<int32_t> days;   // chart, critical
    std::optional<DayNumber> date; // day
    int32_t width = 0;             // chart; 0 when --size is not given
    int32_t height = 0;
    bool mono = false;               // chart
    std::optional<bool> intuitional; // every command but day's interpretation
    OutputFormat format = OutputFormat::Text;
    ImageFormat imageFormat = ImageFormat::Png; // chart, from --format or the output file's name
    std::string output;                         // -o; empty or "-" means standard output
    bool alarm = false;                         // critical --format ics
    std::string language; // critical --format csv|ics, as typed; empty: the locale's
};

// Either a command line or the one-line reason it was refused, which names
// the argument at fault.
struct ParsedCommandLine {
    std::optional<CommandLine> line;
    std::string error;
};

// Whether the arguments are the command line's at all: the first one is a
// command or a long option. Without arguments, or with the window system's
// own single-dash options (-platform, -style...), the window opens.
bool WantsCommandLine(std::span<const std::string> args);

// `args` without the program's name.
ParsedCommandLine ParseCommandLine(std::span<const std::string> args);

std::string UsageText();
std::string VersionText();

} // namespace wavelon
