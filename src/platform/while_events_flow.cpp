// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/while_events_flow.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <memory>
#include <mutex>
#include <thread>

namespace wavelon {

namespace {

// What the worker and the waiting thread share; it outlives either.
struct Meeting {
    std::mutex mutex;
    bool done = false;
    // Set and cleared by the waiting thread only, under the mutex; the worker just reads it.
    QEventLoop* waiting = nullptr; // the loop to wake, while it runs
};

} // namespace

bool RunWhileEventsFlow(std::function<void()> work,
                        std::optional<std::chrono::milliseconds> deadline) {
    // Shared ownership lets a worker that outlasts the deadline still lock the mutex and set done
    // after this function has returned.
    auto meeting = std::make_shared<Meeting>();
    std::thread worker([meeting, work = std::move(work)] {
        work();
        const std::lock_guard lock(meeting->mutex);
        meeting->done = true;
        if (meeting->waiting != nullptr) {
            // Posted under the lock, so the loop cannot be destroyed between the check and the
            // call. Being queued, a quit sent before exec() starts waits for the loop instead of
            // being lost.
            QMetaObject::invokeMethod(meeting->waiting, &QEventLoop::quit, Qt::QueuedConnection);
        }
    });
    QEventLoop loop;
    {
        const std::lock_guard lock(meeting->mutex);
        // Work that has already ended leaves waiting null, and the loop is never run.
        if (!meeting->done) {
            meeting->waiting = &loop;
        }
    }
    if (meeting->waiting != nullptr) {
        QTimer timer;
        if (deadline) {
            timer.setSingleShot(true);
            QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
            timer.start(*deadline);
        }
        loop.exec();
    }
    bool done = false;
    {
        const std::lock_guard lock(meeting->mutex);
        meeting->waiting = nullptr;
        // The flag decides, not what ended the loop: work that finishes just as the timer fires
        // still counts as done.
        done = meeting->done;
    }
    if (done) {
        worker.join();
    } else {
        worker.detach();
    }
    return done;
}

} // namespace wavelon
