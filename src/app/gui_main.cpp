// SPDX-License-Identifier: GPL-3.0-or-later
// The main of the program's Gui library, which the program loads for the
// window and for pictures. It is built into that library alone.
#include "app/window_main.h"
#include "cli/chart_picture.h"
#include "cli/entry.h"
#include "cli/gui_library.h"

#include <QtGlobal>

// Named as GuiMainName says.
extern "C" Q_DECL_EXPORT int wavelon_gui_main(int argc, char** argv) {
    if (const std::optional<int> status =
            wavelon::RunWithoutWindow(argc, argv, &wavelon::OffscreenPictures())) {
        return *status;
    }
    return wavelon::RunChartWindow(argc, argv);
}
