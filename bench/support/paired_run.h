// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <benchmark/benchmark.h>
#include <functional>

namespace wavelon::bench {

// Times `program` and `floor` by turns, each once per iteration, the order
// swapped every iteration so neither always runs on a warmer cache. Reports
// the median of each in milliseconds and the ratio of the medians.
void PairedRun(benchmark::State& state, const std::function<void()>& program,
               const std::function<void()>& floor);

} // namespace wavelon::bench
