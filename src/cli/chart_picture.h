// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/chart_export.h"
#include "cli/command_environment.h"
#include "cli/command_line.h"
#include "model/people.h"

namespace wavelon {

class Clock;
struct PictureCommands;
struct Settings;

// What the chart command draws of `person`: the view a new main window shows,
// or the one that starts on --from, at the size --size asks for.
ChartPicture ChartPictureOf(const CommandLine& line, const PersonRecord& person,
                            const Settings& settings, const Clock& clock);

// The chart command's picture of `person`, drawn as the window shows it,
// into the file -o names or to standard output. Needs a QGuiApplication.
int DrawChartPicture(const CommandLine& line, const PersonRecord& person, const Settings& settings,
                     const CommandEnvironment& environment);

// The chart command, drawn off screen by a QGuiApplication.
const PictureCommands& OffscreenPictures();

} // namespace wavelon
