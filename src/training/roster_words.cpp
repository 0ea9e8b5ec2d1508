/*
 * Turns an adventurer's place and condition into one word number; the first test that fits
 * decides.
 */
#include "training/roster_words.hpp"

#include "data/fields/adventurers.hpp"

namespace tarno::training {
namespace {
namespace adv = data::adventurers;
namespace condition = adv::condition;
}  // namespace

int rosterConditionWord(const data::Tables& t, int row) {
  const int c = static_cast<int>(t.CharacterTable(row, adv::field::kCondition));
  if (adv::inDungeon(t, row)) return 9;
  if (c == condition::kLost) return 8;
  if (c == condition::kBeyondDeath) return 7;
  if (c == condition::kDead) return 6;
  if (condition::isStonedOrWorse(c)) return 5;
  // Tested before poison despite its lower number, so someone both paralysed and poisoned would
  // show as paralysed.
  if (condition::isParalysed(c)) return 3;
  if (condition::isPoisoned(c)) return 4;
  return 1;
}

}  // namespace tarno::training
