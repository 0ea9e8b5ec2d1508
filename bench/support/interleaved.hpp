/// Times a piece of work beside a plain baseline measured in the same run,
/// iteration by iteration, so that a benchmark can report how far the work is
/// from the cost of the baseline on whatever machine runs it.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/screen.hpp"

namespace tarno::bench {

/// Runs `work` once an iteration (the benchmark's time) and `baseline` right
/// after it, and reports both per iteration (work_ms and `baselineName`_ms),
/// their ratio, and the median of the iterations' own ratios
/// (median_ratio), which one slow iteration of either does not move.
inline void timeAgainst(benchmark::State& state, const std::string& baselineName, const std::function<void()>& work,
                        const std::function<void()>& baseline) {
  using Clock = std::chrono::steady_clock;
  double workSeconds = 0;
  double baselineSeconds = 0;
  std::vector<double> ratios;
  for (auto _ : state) {
    const auto start = Clock::now();
    work();
    const auto middle = Clock::now();
    baseline();
    const auto end = Clock::now();
    const double seconds = std::chrono::duration<double>(middle - start).count();
    const double baselineOnce = std::chrono::duration<double>(end - middle).count();
    workSeconds += seconds;
    baselineSeconds += baselineOnce;
    ratios.push_back(seconds / baselineOnce);
    state.SetIterationTime(seconds);
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["work_ms"] = workSeconds * 1e3 / iterations;
  state.counters[baselineName + "_ms"] = baselineSeconds * 1e3 / iterations;
  state.counters["ratio"] = workSeconds / baselineSeconds;
  if (ratios.empty()) return;
  std::sort(ratios.begin(), ratios.end());
  const std::size_t half = ratios.size() / 2;
  state.counters["median_ratio"] = ratios.size() % 2 == 1 ? ratios[half] : (ratios[half - 1] + ratios[half]) / 2;
}

/// The views' baseline: one plain clear of the surface, composed as the
/// window would show it.
inline void clearAndCompose(platform::Screen& screen) {
  screen.clear();
  benchmark::DoNotOptimize(screen.composed());
}

}  // namespace tarno::bench
