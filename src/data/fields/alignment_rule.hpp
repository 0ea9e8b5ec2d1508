/// The alignment rules that items and floor entries share: a rule 0-6 names
/// which of the three alignments it admits.
#pragma once

#include <array>

namespace tarno::data::alignment {

/// The alignment digit of an adventurer's identity.
enum Alignment : int { kGood = 1, kNeutral = 2, kEvil = 3 };

/// Rules: 0 everyone, 1 good, 2 neutral, 3 evil, 4 good and neutral,
/// 5 neutral and evil, 6 good and evil. A rule outside 0-6 restricts nobody,
/// and no rule restricts an alignment outside 1-3.
constexpr bool admits(int rule, int alignment) {
  // Bit a − 1 set: alignment a is admitted.
  constexpr std::array<int, 7> kAdmitted{0b111, 0b001, 0b010, 0b100, 0b011, 0b110, 0b101};
  if (rule < 0 || rule >= static_cast<int>(kAdmitted.size())) return true;
  if (alignment < kGood || alignment > kEvil) return true;
  return (kAdmitted[rule] >> (alignment - 1) & 1) != 0;
}

}  // namespace tarno::data::alignment
