// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/entry.h"
#include "cli/gui_library.h"

int main(int argc, char* argv[]) {
    // The text commands run here, with Qt Core alone and without a display;
    // pictures and the window come from libraries of their own.
    if (const std::optional<int> status = wavelon::RunWithoutWindow(argc, argv, nullptr)) {
        return *status;
    }
    return wavelon::RunGuiLibrary(wavelon::GuiPart::Window, argc, argv);
}
