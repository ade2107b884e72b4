// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace wavelon {

// The window and the pictures live in libraries of their own that the
// program loads from its own folder when it needs them, so that the text
// commands load Qt Core alone: the window from the Gui library, which holds
// the whole program, and the chart command's pictures from the pictures
// library, which needs no widgets. Each library's main takes main()'s
// arguments.
enum class GuiPart { Window, Pictures };
inline constexpr char GuiMainName[] = "wavelon_gui_main";
using GuiMain = int (*)(int argc, char** argv);

// Where the library of `part` lies for the program at `programPath`.
QString GuiLibraryPath(const QString& programPath, GuiPart part);

// Loads the library of `part` and runs its main; one line and status 1 when
// it cannot be loaded.
int RunGuiLibrary(GuiPart part, int argc, char** argv);

} // namespace wavelon
