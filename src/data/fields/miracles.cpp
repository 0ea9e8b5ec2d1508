/*
 * Sorts a miracle number into ranges to tell whether it works on a battle and whether the settings
 * and classes in use let it happen; within a range, subtracting the first number gives the
 * ability, class or class group to ask about.
 */
#include "data/fields/miracles.hpp"

#include <algorithm>
#include <array>

#include "data/fields/classes_races.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"

namespace tarno::data::miracles {
namespace {

/// The classes of groups 34, 35 and 36: those of one, two and three skills
/// (class 14, of four, is in none).
struct ClassGroup {
  int first, last;
};
constexpr std::array<ClassGroup, 3> kClassGroups{{{0, 3}, {4, 9}, {10, 13}}};

constexpr std::array<int, 3> kBattleMiracles{1, 2, 6};

bool groupInUse(const Tables& t, int miracle) {
  const ClassGroup g = kClassGroups.at(static_cast<std::size_t>(miracle - kFirstClassGroup));
  for (int k = g.first; k <= g.last; ++k)
    if (classes::inUse(t, k)) return true;
  return false;
}

}  // namespace

bool actsOnBattle(int miracle) {
  return std::find(kBattleMiracles.begin(), kBattleMiracles.end(), miracle) != kBattleMiracles.end();
}

bool available(const Tables& t, int miracle) {
  if (miracle < kFirstAbility || miracle > kLastClassGroup) return true;
  if (miracle <= kLastAbility) return settings::abilityUsed(t, miracle - kFirstAbility + 1);
  // Tested after the abilities, which the split does not touch, and before both kinds of class
  // change, which it rules out.
  if (settings::spellSchoolsUsed(t)) return false;
  if (miracle >= kFirstClassGroup) return groupInUse(t, miracle);
  // Miracle 19 asks about class 0 and miracle 33 about class 14.
  return classes::inUse(t, miracle - kFirstClass);
}

}  // namespace tarno::data::miracles
