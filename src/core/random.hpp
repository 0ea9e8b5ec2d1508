/// The run's random generator. One sequence for the whole run, seeded once;
/// passed explicitly to whatever draws from it.
///
/// Tests and the headless tool can script it: the values given are handed
/// out first, in order, and then either the seeded sequence goes on or, for
/// a test that must know every draw, a further draw fails.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace tarno {

/// A draw past the scripted values of a generator that allows none.
class RandomScriptExhausted : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class Random {
 public:
  enum class PastScript { GoOnSeeded, Fail };

  explicit Random(std::uint32_t seed) : engine_(seed) {}

  /// A generator that hands out exactly `values` and fails on the next draw.
  static Random scripted(std::vector<float> values) {
    Random random(0);
    random.script(std::move(values), PastScript::Fail);
    return random;
  }

  /// Hands out `values` (each in [0, 1)) before anything else. Error:
  /// std::invalid_argument for a value outside [0, 1).
  void script(std::vector<float> values, PastScript past) {
    for (const float v : values) {
      if (!(v >= 0.0f && v < 1.0f)) throw std::invalid_argument("a scripted draw lies outside [0, 1)");
    }
    scripted_ = std::move(values);
    used_ = 0;
    past_ = past;
  }
  std::size_t scriptedCount() const { return scripted_.size(); }
  std::size_t scriptedUsed() const { return used_; }

  /// The next value in [0, 1): k / 2^24 for a 24-bit k, so that it stays below
  /// 1 in single precision and INT(r * n) never reaches n.
  float next() {
    if (used_ < scripted_.size()) return scripted_[used_++];
    if (past_ == PastScript::Fail) {
      throw RandomScriptExhausted("a draw past the " + std::to_string(scripted_.size()) + " scripted values");
    }
    return static_cast<float>(engine_() >> 8) / 16777216.0f;
  }

 private:
  std::mt19937 engine_;
  std::vector<float> scripted_;
  std::size_t used_ = 0;
  PastScript past_ = PastScript::GoOnSeeded;
};

}  // namespace tarno
