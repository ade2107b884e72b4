// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/paired_run.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace wavelon::bench {

namespace {

// Uses the steady clock, as a change of the system time must not alter a measurement.
double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// Takes a copy because nth_element reorders the values. An even number gives the upper of the two
// middle ones: 4, 1, 3, 2 yields 3. No values yield 0.
double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

} // namespace

void PairedRun(benchmark::State& state, const std::function<void()>& program,
               const std::function<void()>& floor) {
    // Caches, fonts and glyphs as a running program has them.
    program();
    // These first two runs are not timed and enter neither median.
    floor();
    std::vector<double> programTimes;
    std::vector<double> floorTimes;
    bool programFirst = true;
    for (auto _ : state) {
        if (programFirst) {
            programTimes.push_back(Milliseconds(program));
            floorTimes.push_back(Milliseconds(floor));
        } else {
            floorTimes.push_back(Milliseconds(floor));
            programTimes.push_back(Milliseconds(program));
        }
        programFirst = !programFirst;
    }
    const double programMedian = Median(programTimes);
    const double floorMedian = Median(floorTimes);
    state.counters["program_ms"] = programMedian;
    state.counters["floor_ms"] = floorMedian;
    // A floor median of 0 would divide by zero, so the ratio is then reported as 0. Otherwise 6 ms
    // against 4 ms gives 1.5.
    state.counters["ratio"] = floorMedian > 0 ? programMedian / floorMedian : 0;
}

} // namespace wavelon::bench
