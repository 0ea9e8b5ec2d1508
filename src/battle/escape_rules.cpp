/*
 * Reduces the members' scores to one term per ability, adds the terms up to a percentage and rolls
 * against it.
 */
#include "battle/escape_rules.hpp"

#include <algorithm>

namespace tarno::battle {
namespace {

constexpr int kSureBase = 5;
constexpr int kHighestScore = 40;

int entry(const ModifierTable& table, int score) { return score < 1 ? 0 : table[std::min(score, kHighestScore) - 1]; }

}  // namespace

int escapeAbilityTerm(std::span<const EscapeMember> members, int EscapeMember::*score, const ModifierTable& table) {
  int term = 100;
  for (const EscapeMember& m : members) {
    if (!m.fit) {
      term = 0;
      continue;
    }
    const int value = entry(table, m.*score);
    // Member order counts: a score above 40 replaces an earlier 0 or low entry, and a later member
    // can lower the term again.
    term = m.*score > kHighestScore ? value : std::min(term, value);
  }
  return term;
}

double escapeChance(const EscapeTerms& t) {
  if (t.baseSetting == kSureBase) return 100;
  // Settings 0-4 start at 95-99; above 5 they start at the setting less 6, so 56 gives 50.
  double c = t.baseSetting > kSureBase ? t.baseSetting - 6 : t.baseSetting + 95;
  c -= t.mireFall;
  if (t.sizeFactor != 0 && t.members <= 3) c += t.sizeFactor * 5 * (4 - t.members);
  c -= t.floor * t.depthDigit / 2.0;
  c += t.levelBonus;
  return c + t.agilityTerm + t.luckTerm;
}

bool escapes(Random& random, double chance) {
  if (chance < 1) return false;
  if (chance > 99) return true;
  return !(random.next() * 100 > chance);
}

}  // namespace tarno::battle
