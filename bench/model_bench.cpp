// SPDX-License-Identifier: GPL-3.0-or-later
// How fast the model answers what every paint and every printed day asks.
#include "model/calendar.h"
#include "model/cycles.h"

#include <benchmark/benchmark.h>

namespace {

using namespace wavelon;

void BM_DateOf(benchmark::State& state) {
    DayNumber day = FirstEnterableDay;
    for (auto _ : state) {
        benchmark::DoNotOptimize(DateOf(day));
        day = day < LastEnterableDay ? day + 1 : FirstEnterableDay;
    }
}
BENCHMARK(BM_DateOf);

void BM_BuildSineTable(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(BuildSineTable());
    }
}
BENCHMARK(BM_BuildSineTable);

// The curve samples of one 90-day view: 4 cycles, 3 samples a day.
void BM_CurveSamplesOf90Days(benchmark::State& state) {
    const SineTable table = BuildSineTable();
    for (auto _ : state) {
        int32_t sum = 0;
        for (int32_t t = 0; t < 90; ++t) {
            for (int k = 1; k <= 4; ++k) {
                for (int l = 0; l < 3; ++l) {
                    sum += SampleValue(table, SampleIndex({.t = 10000 + t, .k = k, .l = l}), -200);
                }
            }
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_CurveSamplesOf90Days);

} // namespace
