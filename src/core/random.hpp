/// The run's random generator. One sequence for the whole run, seeded once;
/// passed explicitly to whatever draws from it.
#pragma once

#include <cstdint>
#include <random>

namespace tarno {

class Random {
 public:
  explicit Random(std::uint32_t seed) : engine_(seed) {}

  /// The next value in [0, 1): k / 2^24 for a 24-bit k, so that it stays below
  /// 1 in single precision and INT(r * n) never reaches n.
  float next() { return static_cast<float>(engine_() >> 8) / 16777216.0f; }

 private:
  std::mt19937 engine_;
};

}  // namespace tarno
