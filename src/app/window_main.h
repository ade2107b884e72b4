// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace wavelon {

// Opens the chart window on the display and runs it until it closes;
// returns the exit status.
int RunChartWindow(int argc, char** argv);

} // namespace wavelon
