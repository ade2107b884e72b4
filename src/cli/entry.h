// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/command_run.h"

#include <memory>
#include <optional>

class QCoreApplication;

namespace wavelon {

// How a process runs the chart command: the Qt application the drawing
// needs, and the drawing.
struct PictureCommands {
    std::unique_ptr<QCoreApplication> (*application)(int& argc, char** argv);
    ChartDrawing draw;
};

// What main() asks first: runs the command the arguments name, or reports
// that the window cannot open without a display, and returns the exit
// status; nothing when the window should open. The program's executable has
// no `pictures`: it loads Qt Core alone and hands the chart command to its
// pictures library, whose main asks again with them (gui_library.h).
std::optional<int> RunWithoutWindow(int argc, char** argv, const PictureCommands* pictures);

// Held while the window system opens (the QApplication is made): when no
// display can be opened, one line says so and the program ends with status 1,
// where Qt would abort with a core dump. What Qt says meanwhile is held back
// and said once the display opened.
class DisplayOpening {
public:
    DisplayOpening();
    ~DisplayOpening();
    DisplayOpening(const DisplayOpening&) = delete;
    DisplayOpening& operator=(const DisplayOpening&) = delete;
    void opened();
};

// Whether a window system is there to show windows on: an X11 or Wayland
// display, or a Qt platform chosen by the environment or the arguments.
bool DisplayAvailable(int argc, char** argv);

} // namespace wavelon
