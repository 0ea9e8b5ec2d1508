/// Times a piece of work beside a plain baseline run in the same iteration,
/// such as a line-by-line read of the same files, so a benchmark can report
/// how far the program is from the cost of merely moving the bytes.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace tarno::bench {

/// The plain read: every line of every file with std::getline.
inline std::size_t readPlain(const std::vector<std::filesystem::path>& paths) {
  std::size_t bytes = 0;
  std::string line;
  for (const std::filesystem::path& p : paths) {
    std::ifstream in(p, std::ios::binary);
    while (std::getline(in, line)) bytes += line.size();
  }
  return bytes;
}

/// Runs `work` once an iteration (the benchmark's time) and `plain` beside
/// it, and reports both (work_ms, plain_ms) and their ratio.
inline void timeAgainst(benchmark::State& state, const std::function<void()>& plain, const std::function<void()>& work) {
  using Clock = std::chrono::steady_clock;
  double workSeconds = 0;
  double plainSeconds = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    work();
    const auto middle = Clock::now();
    plain();
    const auto end = Clock::now();
    const double seconds = std::chrono::duration<double>(middle - start).count();
    workSeconds += seconds;
    plainSeconds += std::chrono::duration<double>(end - middle).count();
    state.SetIterationTime(seconds);
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["work_ms"] = workSeconds * 1e3 / iterations;
  state.counters["plain_ms"] = plainSeconds * 1e3 / iterations;
  state.counters["ratio"] = workSeconds / plainSeconds;
}

/// `timeAgainst` the plain read of `paths`.
inline void timeAgainstPlain(benchmark::State& state, const std::vector<std::filesystem::path>& paths,
                             const std::function<void()>& work) {
  timeAgainst(state, [&] { benchmark::DoNotOptimize(readPlain(paths)); }, work);
}

}  // namespace tarno::bench
