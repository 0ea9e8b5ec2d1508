/*
 * Moves an adventurer to another class and settles what becomes of equipment and spells.
 * `changeClass` writes the class, takes the items off, then lets the scenario's setting decide
 * whether the spells stay as they are, have their points rebuilt by `recountSchool` once per
 * school, or are wiped together with the points. Everything is read from and written to the tables
 * passed in.
 */
#include "party/class_change.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

#include "data/fields/adventurers.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/spells.hpp"

namespace tarno::party {
namespace {

namespace adv = data::adventurers;
namespace counter = adv::counter;
namespace classes = data::classes;

constexpr int kSpellsPerSchool = 40;  // the holy spells 1-40, then the magic spells 41-80
constexpr int kLevels = 9;
constexpr int kMostPerLevel = 9;

}  // namespace

bool classLearnsSpells(const data::Tables& t, int cls) {
  return classes::hasSkill(t, cls, classes::Skill::MagicSpells) || classes::hasSkill(t, cls, classes::Skill::HolySpells);
}

void recountSchool(data::Tables& t, int row, bool holy) {
  const int first = holy ? 1 : 1 + kSpellsPerSchool;
  std::array<int, kLevels + 1> count{};
  for (int s = first; s < first + kSpellsPerSchool; ++s) {
    if (!adv::knowsSpell(t, row, s)) continue;
    const int level = data::spells::level(t, s);
    // A level outside 1-9 has no digit in the packed number and is passed over. The cap of 9 keeps
    // a tenth spell from carrying into the next level's digit.
    if (level >= 1 && level <= kLevels) count[level] = std::min(count[level] + 1, kMostPerLevel);
  }
  std::int32_t points = 0;
  // Packs from the highest level down, so level 1 ends as the units digit: three spells of level 1
  // and one of level 2 give 13.
  for (int level = kLevels; level >= 1; --level) points = points * 10 + count[level];
  t.CharacterCounters(row, holy ? counter::kHolyPointsLeft : counter::kMagicPointsLeft) = points;
  t.CharacterCounters(row, holy ? counter::kHolyPointsMax : counter::kMagicPointsMax) = points;
}

void changeClass(data::Tables& t, int row, int cls) {
  adv::setClassRow(t, row, cls);
  for (int s = 1; s <= adv::kItemSlotCount; ++s) adv::setItemState(t, row, s, adv::ItemState::kCarried);
  switch (data::settings::spellsAfterClassChange(t)) {
    case data::settings::kSpellsUnchanged: break;
    case data::settings::kSpellsFewerUses:
      recountSchool(t, row, true);
      recountSchool(t, row, false);
      break;
    default:
      adv::forgetAllSpells(t, row);
      for (int k = counter::kHolyPointsLeft; k <= counter::kMagicPointsMax; ++k) t.CharacterCounters(row, k) = 0;
      break;
  }
}

}  // namespace tarno::party
