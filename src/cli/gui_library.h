// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace wavelon {

// The window and the pictures live in a library of their own that the
// program loads from its own folder when it needs them, so that the text
// commands load Qt Core alone. The library's main takes main()'s arguments.
inline constexpr char GuiMainName[] = "wavelon_gui_main";
using GuiMain = int (*)(int argc, char** argv);

// Where the library lies for the program at `programPath`.
QString GuiLibraryPath(const QString& programPath);

// Loads the library and runs its main; one line and status 1 when it cannot
// be loaded.
int RunGuiLibrary(int argc, char** argv);

} // namespace wavelon
