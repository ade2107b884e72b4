// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>

namespace wavelon::test {

// Runs the event loop until everything that was posted or started to run at
// once before the call has been handled: the repaints and layouts a change
// asked for, the zero-time timers a window started. What was posted then is
// known to be done, without guessing how long that takes. False when the
// loop did not get round to it within `limit`.
bool HandlePendingEvents(std::chrono::milliseconds limit = std::chrono::seconds(10));

} // namespace wavelon::test
