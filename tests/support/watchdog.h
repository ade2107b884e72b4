// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace wavelon::test {

// Ends the test program with a failure when the scope it guards has not
// finished within `limit`: a hang in code under test then fails its test
// instead of blocking the whole run. The stuck thread cannot be stopped any
// other way, so the program exits from the watchdog's own thread.
class Watchdog {
public:
    Watchdog(std::string what, std::chrono::milliseconds limit);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable finished_;
    bool done_ = false;
    std::thread thread_;
};

} // namespace wavelon::test
