// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

namespace wavelon {

// The main window's show state as the settings key "WindowState" keeps it.
inline constexpr int16_t WindowNormal = 0;
inline constexpr int16_t WindowMinimised = 1;
inline constexpr int16_t WindowMaximised = 2;

// How the window system shows the main window now.
struct WindowShow {
    bool minimised = false;
    bool maximised = false;
    bool fullScreen = false;
};

// The state to ask for before the window is first shown, from the saved
// one; none to open it normal. A window system that never tells a program
// of minimising could not tell it of the way back either: a saved
// minimised state is not applied there.
std::optional<int16_t> WindowStateToRestore(int16_t saved, bool reportsMinimised);

// The state the program counts its window in when it opens. Where a saved
// state is not applied, the window opens normal, and the saved value stays
// in the file until the user changes the state.
int16_t WindowStateAtStart(int16_t saved, bool reportsMinimised);

// The state a report of the window system means, given the state the
// program counts now: full screen is none of the three and keeps it, and so
// does a minimised report from a window system that does not report
// minimising (it is the program's own request, never confirmed).
int16_t WindowStateOf(const WindowShow& shown, int16_t counted, bool reportsMinimised);

} // namespace wavelon
