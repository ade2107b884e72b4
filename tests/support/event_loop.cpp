// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/event_loop.h"

#include <QCoreApplication>
#include <QObject>
#include <QTest>
#include <QTimer>

namespace wavelon::test {

bool HandlePendingEvents(std::chrono::milliseconds limit) {
    // A zero-time timer fires once the loop has delivered the events already
    // posted and has come to the timers started before it.
    QObject context;
    bool reached = false;
    QTimer::singleShot(0, &context, [&reached] { reached = true; });
    const bool handled =
        QTest::qWaitFor([&reached] { return reached; }, static_cast<int>(limit.count()));
    QCoreApplication::sendPostedEvents();
    return handled;
}

} // namespace wavelon::test
