// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/first_frame.h"

#include <QCoreApplication>
#include <QTimer>
#include <chrono>
#include <cstdio>

namespace wavelon {

namespace {

// Time enough for the windows the first frame opens to paint too.
constexpr int LingerMilliseconds = 100;

} // namespace

void NoteChartFrameFinished() {
    static bool noted = false;
    if (noted || !qEnvironmentVariableIsSet("WAVELON_FIRST_FRAME")) {
        return;
    }
    noted = true;
    // Once the frame has also reached the screen.
    QTimer::singleShot(0, [] {
        const auto since = std::chrono::system_clock::now().time_since_epoch();
        std::printf("first-frame %lld\n",
                    static_cast<long long>(std::chrono::nanoseconds(since).count()));
        std::fflush(stdout);
        QTimer::singleShot(LingerMilliseconds, [] { QCoreApplication::quit(); });
    });
}

} // namespace wavelon
