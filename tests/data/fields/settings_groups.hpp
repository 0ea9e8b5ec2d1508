/// Test helpers for the rule settings: runs a `SystemSettings` group accessor
/// over its whole range on a cell full of other digits, checking that each
/// value reads back and that no digit outside the group changes; and checks
/// what stored values read as.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "data/digits.hpp"
#include "data/tables.hpp"

namespace tarno::data::test {

struct SettingsGroup {
  std::string name;
  int cell;
  int lowDigit;   ///< the group's digits run from lowDigit ...
  int highDigit;  ///< ... to highDigit (kToTop for a "from" group)
  int first;      ///< the range of shown values
  int last;
  std::function<int(const Tables&)> get;
  std::function<void(Tables&, int)> set;
};

inline constexpr int kToTop = 9;

/// A `SystemSettings` cell as the number it holds.
inline double setting(const Tables& t, int cell) { return t.SystemSettings(cell); }

inline void checkRoundTripKeepingDigits(const SettingsGroup& g) {
  constexpr double kBackground = 7777777;  // whole in a single, a 7 in every digit
  auto t = std::make_unique<Tables>();
  for (int v = g.first; v <= g.last; ++v) {
    t->SystemSettings(g.cell) = kBackground;
    g.set(*t, v);
    ASSERT_EQ(g.get(*t), v) << g.name << " value " << v;
    const double stored = t->SystemSettings(g.cell);
    for (int d = 0; d < 7; ++d) {
      if (d >= g.lowDigit && d <= g.highDigit) continue;
      ASSERT_EQ(digits::digit(stored, d), 7) << g.name << " value " << v << " digit " << d;
    }
  }
}

/// A stored value of a `SystemSettings` cell and what its reader shows.
struct SettingsReading {
  const char* what;
  int cell;
  double stored;
  int (*read)(const Tables&);
  int shown;
};

inline void expectReadings(std::span<const SettingsReading> cases) {
  auto t = std::make_unique<Tables>();
  for (const SettingsReading& c : cases) {
    t->SystemSettings(c.cell) = c.stored;
    EXPECT_EQ(c.read(*t), c.shown) << c.what;
  }
}

}  // namespace tarno::data::test
