// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/window_state.h"

namespace wavelon {

std::optional<int16_t> WindowStateToRestore(int16_t saved, bool reportsMinimised) {
    if (saved == WindowMaximised || (saved == WindowMinimised && reportsMinimised)) {
        return saved;
    }
    return std::nullopt;
}

int16_t WindowStateAtStart(int16_t saved, bool reportsMinimised) {
    // Where every state is seen, a change is measured against the saved
    // value itself, whatever it holds.
    if (reportsMinimised) {
        return saved;
    }
    return WindowStateToRestore(saved, reportsMinimised).value_or(WindowNormal);
}

int16_t WindowStateOf(const WindowShow& shown, int16_t counted, bool reportsMinimised) {
    if (shown.minimised) {
        return reportsMinimised ? WindowMinimised : counted;
    }
    if (shown.maximised) {
        return WindowMaximised;
    }
    return shown.fullScreen ? counted : WindowNormal;
}

} // namespace wavelon
