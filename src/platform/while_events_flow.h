// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <functional>
#include <optional>

namespace wavelon {

// Runs `work` on a thread of its own and dispatches the window's events
// meanwhile, so that a slow printing system never freezes the program.
// Returns true when `work` ended, false when `deadline` passed first: the
// thread is then left to end by itself, so `work` must own all it touches.
bool RunWhileEventsFlow(std::function<void()> work,
                        std::optional<std::chrono::milliseconds> deadline = std::nullopt);

} // namespace wavelon
