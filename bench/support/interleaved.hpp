/// Times a piece of work beside a plain baseline measured in the same run,
/// iteration by iteration, so that a benchmark can report how far the work is
/// from the cost of the baseline on whatever machine runs it.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>

#include "platform/screen.hpp"

namespace tarno::bench {

/// Runs `work` once an iteration (the benchmark's time) and `baseline` right
/// after it, and reports both per iteration (work_ms and `baselineName`_ms)
/// and their ratio.
inline void timeAgainst(benchmark::State& state, const std::string& baselineName, const std::function<void()>& work,
                        const std::function<void()>& baseline) {
  using Clock = std::chrono::steady_clock;
  double workSeconds = 0;
  double baselineSeconds = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    work();
    const auto middle = Clock::now();
    baseline();
    const auto end = Clock::now();
    const double seconds = std::chrono::duration<double>(middle - start).count();
    workSeconds += seconds;
    baselineSeconds += std::chrono::duration<double>(end - middle).count();
    state.SetIterationTime(seconds);
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["work_ms"] = workSeconds * 1e3 / iterations;
  state.counters[baselineName + "_ms"] = baselineSeconds * 1e3 / iterations;
  state.counters["ratio"] = workSeconds / baselineSeconds;
}

/// The views' baseline: one plain clear of the surface, composed as the
/// window would show it.
inline void clearAndCompose(platform::Screen& screen) {
  screen.clear();
  benchmark::DoNotOptimize(screen.composed());
}

}  // namespace tarno::bench
