// SPDX-License-Identifier: GPL-3.0-or-later
// The main of the program's pictures library, which the program loads for the
// chart command: the command line with pictures, and no window. It is built
// into that library alone.
#include "cli/chart_picture.h"
#include "cli/entry.h"

#include <QtGlobal>

// Named as GuiMainName (cli/gui_library.h) says.
extern "C" Q_DECL_EXPORT int wavelon_gui_main(int argc, char** argv) {
    // Without a command there is nothing here to open.
    return wavelon::RunWithoutWindow(argc, argv, &wavelon::OffscreenPictures()).value_or(1);
}
