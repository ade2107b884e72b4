// SPDX-License-Identifier: GPL-3.0-or-later
// The main of the program's Gui library. The program loads it only once its
// own main found that the arguments ask for the window and that a display is
// there, so all that is left is to open the window. It is built into that
// library alone.
#include "app/window_main.h"

#include <QtGlobal>

// Named as GuiMainName (cli/gui_library.h) says.
extern "C" Q_DECL_EXPORT int wavelon_gui_main(int argc, char** argv) {
    return wavelon::RunChartWindow(argc, argv);
}
