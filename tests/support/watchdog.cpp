// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/watchdog.h"

#include <cstdio>
#include <cstdlib>

namespace wavelon::test {

// Runs a thread that waits for `done_` up to the limit and otherwise exits the program; the
// destructor sets it, wakes the thread and joins it. The predicate also catches a `done_` set
// before the wait began.
Watchdog::Watchdog(std::string what, std::chrono::milliseconds limit)
    : thread_([this, what = std::move(what), limit] {
          std::unique_lock lock(mutex_);
          if (!finished_.wait_for(lock, limit, [this] { return done_; })) {
              std::fprintf(stderr, "Failure: %s did not finish within %lld ms\n", what.c_str(),
                           static_cast<long long>(limit.count()));
              std::fflush(stderr);
              std::_Exit(EXIT_FAILURE);
          }
      }) {}

Watchdog::~Watchdog() {
    {
        const std::lock_guard lock(mutex_);
        done_ = true;
    }
    finished_.notify_one();
    thread_.join();
}

} // namespace wavelon::test
