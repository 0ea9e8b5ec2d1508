/*
 * Answers the tactics' questions about monsters and party straight from the battle, character and
 * monster tables. Nothing is cached, so each call sees the tables as they stand at that moment.
 */
#include "battle/monster_tactics/phase.hpp"

#include "data/digits.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/battle_arrays.hpp"
#include "data/fields/monsters.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/settings_cells.hpp"
#include "party/slots.hpp"

namespace tarno::battle::tactics {
namespace {

namespace ba = data::battle;
namespace mon = data::monsters;
namespace adv = data::adventurers;

constexpr int kLevelsInFirstField = 4;

}  // namespace

// A copy of the row's values. Gaze and breath shrink to yes or no here, so code that needs the
// gaze value itself must read the row again.
Monster monsterOf(const data::Tables& t, int g) {
  Monster monster;
  monster.row = ba::groupMonster(t, g);
  const int r = monster.row;
  monster.type = mon::type(t, r);
  monster.large = mon::isLarge(t, r);
  monster.gaze = mon::gaze(t, r) > 0;
  monster.breath = mon::breath(t, r) > 0;
  monster.callFrequency = mon::callsForHelp(t, r);
  monster.fleeFrequency = mon::runsAway(t, r);
  monster.level = mon::level(t, r);
  return monster;
}

int partySize(const data::Tables& t) { return party::memberCount(t); }
int frontRank(const data::Tables& t) { return data::settings::directAttackers(t); }
int weaponRange(const data::Tables& t) {
  return data::settings::weaponRangeUsed(t) ? 1 : 0;
}

double slotCondition(const data::Tables& t, int s) {
  return t.CharacterTable(party::memberRow(t, s), adv::field::kCondition);
}
int slotHp(const data::Tables& t, int s) {
  return num::whole(t.CharacterTable(party::memberRow(t, s), adv::field::kHitPoints));
}
// Slot values are indexed by place, s - 1, while condition and hit points go through the member's
// character row.
int slotArmourClass(const data::Tables& t, int s) {
  return ba::slotValue(t, s - 1, ba::slot::kArmourClass);
}

bool withinMeleeReach(const data::Tables& t, const Monster& monster, int g) {
  return monster.large || g < data::settings::shortRangeReach(t) || weaponRange(t) == 0;
}

bool hasSpellCapacity(const Phase& phase, int g, int m) {
  // Relies on the two holy fields lying directly before the two magic ones.
  for (int f = ba::member::kHolyCapacity; f < ba::member::kMagicCapacity + 2; ++f)
    if (ba::memberState(phase.t(), g, m, f) != 0) return true;
  return false;
}

// Level 4 is digit 3 of the first field, level 5 digit 0 of the second. Levels outside 1-9 count
// as empty, which drawSpellLevel needs when it starts from level 0.
int capacityAtLevel(const data::Tables& t, int g, int m, int first, int level) {
  if (level < 1 || level > 9) return 0;
  if (level <= kLevelsInFirstField) return data::digits::digit(ba::memberState(t, g, m, first), level - 1);
  return data::digits::digit(ba::memberState(t, g, m, first + 1), level - kLevelsInFirstField - 1);
}

}  // namespace tarno::battle::tactics
