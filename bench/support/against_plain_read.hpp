/// Times a piece of work beside a plain line-by-line read of the same files,
/// so a benchmark can report how far the program's readers are from the
/// cost of merely reading the bytes.
#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "support/interleaved.hpp"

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

/// Runs `work` once an iteration (the benchmark's time) and the plain read of
/// `paths` beside it, and reports both (work_ms, plain_ms) and their ratio.
inline void timeAgainstPlain(benchmark::State& state, const std::vector<std::filesystem::path>& paths,
                             const std::function<void()>& work) {
  timeAgainst(state, "plain", work, [&] { benchmark::DoNotOptimize(readPlain(paths)); });
}

}  // namespace tarno::bench
