// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/window_state.h"

#include <gtest/gtest.h>

namespace wavelon {
namespace {

struct RestoreCase {
    int16_t saved;
    bool reportsMinimised;
    std::optional<int16_t> restored;
    int16_t counted;
};

TEST(WindowState, SavedStatesAreRestoredWhereTheWindowSystemCanShowThem) {
    const RestoreCase cases[] = {
        {0, true, std::nullopt, 0},
        {1, true, 1, 1},
        {2, true, 2, 2},
        // Any other value opens the window normal and is compared as it is,
        // so the first report of the window system saves the real state.
        {5, true, std::nullopt, 5},
        {-1, true, std::nullopt, -1},
        // A compositor that never reports minimising: the window opens
        // normal, and a saved minimised state stays as it is in the file.
        {0, false, std::nullopt, 0},
        {1, false, std::nullopt, 0},
        {2, false, 2, 2},
        {5, false, std::nullopt, 0},
    };
    for (const RestoreCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "saved " << c.saved << ", reports minimising " << c.reportsMinimised);
        EXPECT_EQ(WindowStateToRestore(c.saved, c.reportsMinimised), c.restored);
        EXPECT_EQ(WindowStateAtStart(c.saved, c.reportsMinimised), c.counted);
    }
}

struct ReportCase {
    WindowShow shown;
    int16_t counted;
    bool reportsMinimised;
    int16_t state;
};

TEST(WindowState, AReportMeansTheStateTheWindowSystemCanTell) {
    const ReportCase cases[] = {
        {{false, false, false}, 2, true, WindowNormal},
        {{true, false, false}, 0, true, WindowMinimised},
        {{true, true, false}, 0, true, WindowMinimised},
        {{false, true, false}, 0, true, WindowMaximised},
        {{false, false, true}, 2, true, 2}, // full screen keeps what was counted
        {{false, false, true}, 0, true, 0},
        // Minimised where no minimising is ever reported: the program's own
        // request, never confirmed, changes nothing.
        {{true, false, false}, 0, false, 0},
        {{true, false, false}, 2, false, 2},
        {{false, true, false}, 0, false, WindowMaximised},
        {{false, false, false}, 2, false, WindowNormal},
    };
    for (const ReportCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "minimised " << c.shown.minimised << ", maximised " << c.shown.maximised
                     << ", full screen " << c.shown.fullScreen << ", counted " << c.counted
                     << ", reports minimising " << c.reportsMinimised);
        EXPECT_EQ(WindowStateOf(c.shown, c.counted, c.reportsMinimised), c.state);
    }
}

} // namespace
} // namespace wavelon
