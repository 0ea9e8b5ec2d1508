/*
 * Works out a chest's trap, tests, items and gold from the tables and the shared random generator,
 * without changing the tables. A rank row such as treasureRankRow returns is the input for the
 * trap choice, the item draws and the gold; the trap number is then the input for forcing,
 * disarming and inspecting. Some tests read the stored abilities of a roster row and others the
 * battle abilities of a party slot, so rows and slots must not be mixed up. The number and order
 * of the draws also shape whatever is drawn afterwards.
 */
#include "battle/chest/chest_rules.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/numbers.hpp"
#include "data/digits.hpp"
#include "data/fields/ability_modifiers.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/battle_arrays.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/floor.hpp"
#include "data/fields/items.hpp"
#include "data/fields/monsters.hpp"
#include "data/fields/party.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/spells.hpp"
#include "data/fields/treasure.hpp"
#include "data/parameter_block.hpp"
#include "magic/spellbook.hpp"
#include "party/carrying.hpp"
#include "party/slots.hpp"

namespace tarno::battle::chest {
namespace {

namespace adv = data::adventurers;
namespace cls = data::classes;
namespace mods = data::modifiers;
namespace rules = data::settings;
namespace tr = data::treasure;
namespace traps = data::chest_traps;
using party::memberCount;
using party::memberRow;

constexpr int kLastItem = data::kItemCount;
constexpr int kClassCount = 15;
constexpr int kTrapDraws = 301;
constexpr int kMaxInspection = 950;
constexpr int kLeastSetOff = 2;
/// The thief's disarm skill where no class has a disarm ability.
constexpr int kThiefDisarmSkill = 50;
/// The identify skill of classes 0-14 where no class has an identify digit.
constexpr std::array<int, kClassCount> kBuiltInIdentifySkill{10, 0, 0, 60, 0, 0, 40, 0, 15, 15, 0, 20, 20, 15, 17};

int storedAbility(const data::Tables& t, int row, int a) { return adv::ability(t, row, a); }
int battleAbility(const data::Tables& t, int slot, int a) {
  return num::whole(t.PartySlotStats(slot - 1, data::battle::slot::ability(a)));
}
bool usesDexterity(const data::Tables& t) { return rules::abilityUsed(t, adv::abilities::kDexterity); }

/// The level's part in disarming: none, the whole level, or a power-of-two share of it.
int disarmLevelPart(const data::Tables& t, int level) {
  const int v = rules::trapDisarmLevelWeight(t);
  // Weight 9 counts the whole level and each step below halves it: level 40 at weight 7 gives 40
  // >> 2 = 10. The weight must not pass 9, or the shift count turns negative.
  return v == 0 ? 0 : level >> (9 - v);
}

/// The level's part in identifying: none, or 10 × the level over a power of two.
int identifyLevelPart(const data::Tables& t, int level) {
  const int d = rules::trapIdentifyLevelWeight(t);
  // Multiplying before the shift keeps part of the fraction: level 13 at weight 6 gives 130 >> 3 =
  // 16, where shifting first would give 1 × 10.
  return d == 0 ? 0 : (level * 10) >> (9 - d);
}

// A single class with a positive digit puts the digits in force for all 15, so a class whose own
// digit is 0 then scores 0 even with the thief skill.
int disarmSkill(const data::Tables& t, int cl) {
  for (int c = 0; c < kClassCount; ++c)
    if (cls::trapDisarmSkill(t, c) > 0) return 10 * cls::trapDisarmSkill(t, cl);
  return cls::hasSkill(t, cl, cls::Skill::Thief) ? kThiefDisarmSkill : 0;
}

int identifySkill(const data::Tables& t, int cl) {
  for (int c = 0; c < kClassCount; ++c)
    if (cls::trapIdentifySkill(t, c) > 0) return 10 * cls::trapIdentifySkill(t, cl);
  // The built-in list has 15 entries, so a class row outside 0-14 gets skill 0 instead of reading
  // past its end.
  return cl >= 0 && cl < kClassCount ? kBuiltInIdentifySkill[cl] : 0;
}

bool knows(const data::Tables& t, int row, int spell) {
  // Each cell packs five spells, one digit apiece: spell 41 is digit 0 of the cell at offset 8.
  const double cell = t.CharacterTable(row, adv::field::kFirstKnownSpells + (spell - 1) / 5);
  return data::digits::digit(cell, (spell - 1) % 5) >= 1;
}

}  // namespace

int treasureRankRow(const data::Tables& t, int kind) {
  // The row is what stands above the last two digits: 1234 gives monster row 12.
  const int monster = data::battle::groupStartMonster(t, 0) / 100;
  const bool guard = kind == kGuardFight && num::whole(t.ParameterBlock(data::pb::kMoveFlag)) == 1;
  const int rank = guard ? data::monsters::roomTreasureRow(t, monster) : data::monsters::wanderingTreasureRow(t, monster);
  return rank < tr::kRankCount ? rank : kNoRank;
}

int chooseTrap(const data::Tables& t, Random& random, int rank) {
  // A refused number is simply drawn again, so the permitted outcomes stay equally likely among
  // themselves. The cap ends the search for a rank that permits nothing.
  for (int draw = 0; draw < kTrapDraws; ++draw) {
    const int kind = num::intFloor(random.next() * 16.0);
    if (kind == kNoTrap) {
      if (tr::noTrapAllowed(t, rank)) return kNoTrap;
    } else if (traps::inUse(t, kind) && tr::trapAllowed(t, rank, kind)) {
      return kind;
    }
  }
  return kNoTrap;
}

int luckAvoidance(const data::Tables& t, int row) {
  return mods::modifier(t, mods::kAbility7TrapAvoidance, storedAbility(t, row, adv::abilities::kLuck));
}

bool staysQuiet(const data::Tables& t, Random& random, int row, int trap) {
  if (trap == kNoTrap) return true;
  // Level 20 with a modifier of 4 gives 40 in 1024, so the trap stays quiet about 4 times in 100.
  return adv::level(t, row) + 5 * luckAvoidance(t, row) > random.next() * 1024.0;
}

int disarmScore(const data::Tables& t, int row, int floor, int trap) {
  const int level = disarmLevelPart(t, adv::level(t, row));
  const int skill = disarmSkill(t, adv::classRow(t, row));
  const int dexterity = usesDexterity(t) ? mods::modifier(t, mods::kAbility6TrapDisarm, storedAbility(t, row, adv::abilities::kDexterity)) : 0;
  // Level part 10, skill 50 and dexterity 5 make 6500. On floor 3 with a drop of 2 that loses 132,
  // a level 3 trap at difficulty 4 takes 120, and the fixed 700 leaves 5548, which beats a draw ×
  // 7000 about 79 times in 100.
  return (level + skill + dexterity) * 100 - (floor - 1) * rules::trapDisarmDropHalfPercents(t) * 33 -
         traps::level(t, trap) * rules::trapDisarmDifficulty(t) * 10 - 700;
}

int firingValue(const data::Tables& t, int slot) {
  const int row = memberRow(t, slot);
  const int n = rules::normalAbilityMaximum(t);
  const int race = adv::race(t, row);
  const int raceBase = data::races::baseAbility(t, race, usesDexterity(t) ? adv::abilities::kDexterity : adv::abilities::kAgility);
  // A maximum above 49 is read as a span on top of the race's base: 68 with base 10 gives 28. A
  // battle dexterity of 20 then yields (28 + 2 - 20) × 5 = 50, less the luck modifier.
  const int maximum = n <= 49 ? n : n + raceBase - 50;
  return (maximum + 2 - battleAbility(t, slot, adv::abilities::kDexterity)) * 5 - luckAvoidance(t, row);
}

int inspectionValue(const data::Tables& t, int slot, int floor, int trap) {
  const int row = memberRow(t, slot);
  const int skill = identifySkill(t, adv::classRow(t, row));
  const int dexterity =
      usesDexterity(t) ? mods::modifier(t, mods::kAbility6TrapIdentify, storedAbility(t, row, adv::abilities::kDexterity)) : 0;
  // A chest without a trap has no trap row to read, so it is judged as if it held one of level 1.
  const int trapLevel = trap == kNoTrap ? 1 : traps::level(t, trap);
  // The + 1 keeps the trap's level in play when the difficulty setting is 0.
  const int difficulty = rules::trapIdentifyDifficulty(t) + 1;
  const int value = battleAbility(t, slot, adv::abilities::kDexterity) * skill + dexterity * 10 + 50 - trapLevel * difficulty +
                    identifyLevelPart(t, adv::level(t, row)) -
                    (floor - 1) * rules::trapIdentifyDropHalfPercents(t) * 5;
  // Dexterity 15 with skill 20 gives 300, plus 50 is 350; a level 3 trap at difficulty 5 takes 15,
  // leaving 335, or 33.5 percent on floor 1 without other parts. Only the top is limited, so the
  // value can fall below 0.
  return std::min(value, kMaxInspection);
}

double setOffValue(const data::Tables& t, int row) {
  const int m = luckAvoidance(t, row) + mods::modifier(t, mods::kAbility6TrapIdentify, storedAbility(t, row, adv::abilities::kDexterity));
  const int n = rules::normalAbilityMaximum(t);
  double q;
  if (n == 0 || n == 50) {
    // No span to measure the ability against: it counts as at its maximum.
    q = 5 - m;
  } else if (n < 50) {
    // The chance falls from 95 at ability 0 to 5 at the maximum: 9 out of 18 gives 50, less the
    // modifiers.
    q = 95.0 - storedAbility(t, row, adv::abilities::kDexterity) * 90.0 / n - m;
  } else {
    const int a = usesDexterity(t) ? adv::abilities::kDexterity : adv::abilities::kAgility;
    const int base = data::races::baseAbility(t, adv::race(t, row), a);
    // Here only the part above the race's base is measured: maximum 68 leaves a span of 18, so
    // base 8 and ability 17 again give 50. The span cannot be 0, as 50 was handled above.
    q = 95.0 - (storedAbility(t, row, a) - base) * 90.0 / (n - 50) - m;
  }
  return std::max(q, double(kLeastSetOff));
}

std::optional<int> classGuess(const data::Tables& t, int row) {
  const int cl = adv::classRow(t, row);
  if (cl == 0 || cl == 3 || cl == 6) return std::nullopt;
  // Classes 2, 5, 9 and 12 guess kind 6 and the remaining ones kind 7; classes 0, 3 and 6 have
  // already left for the random guess.
  const int kind = (cl == 2 || cl == 5 || cl == 9 || cl == 12) ? 6 : 7;
  if (!traps::inUse(t, kind)) return std::nullopt;
  return kind;
}

int guessTrap(const data::Tables& t, Random& random) {
  // No cap is needed, because kNoTrap is accepted whatever the scenario adopts.
  for (;;) {
    const int kind = num::intFloor(random.next() * 16.0);
    if (kind == kNoTrap || traps::inUse(t, kind)) return kind;
  }
}

bool findChestSpell(const data::Tables& t, int effect, ChestSpell& spell) {
  // Level and chance are cleared first, so a failed search leaves them 0; the number keeps its
  // former value then.
  spell.level = 0;
  spell.chance = 0;
  const int first = effect == kIdentifyEffect ? 1 : 41;
  for (int s = first; s < first + 40; ++s) {
    if (data::spells::effectKind(t, s) != effect || !data::spells::useFlag(t, s)) continue;
    spell.number = s;
    spell.chance = data::spells::parameter(t, s, data::spells::kTrapSpellChanceParameter);
    // The level field holds the spell's level under the counting system but its point cost under
    // the other.
    spell.level = rules::spellSystem(t) == rules::kSpellCounts ? data::spells::level(t, s) : data::spells::pointCost(t, s);
    return true;
  }
  return false;
}

bool canCast(const data::Tables& t, int row, const ChestSpell& spell) {
  if (!adv::canAct(t, row)) return false;
  return magic::canPay(t, row, spell.number) && knows(t, row, spell.number);
}

std::optional<int> drawRankItem(const data::Tables& t, Random& random, int rank, int item, int monster, int floor) {
  if (tr::itemChance(t, rank, item) < random.next() * 100.0) return std::nullopt;
  const int lowest = tr::itemLowest(t, rank, item);
  const int range = tr::itemRange(t, rank, item);
  for (;;) {
    const int prize = lowest + num::intFloor(random.next() * double(range));
    // A number past the item table is passed over like a chance that did not come.
    if (prize > kLastItem) return std::nullopt;
    const int rarity = data::items::rarity(t, prize);
    if (rarity == 0) return prize;
    // Rarity 5, depth 10, floor 8 and monster level 30 give 15 + 4 + 63 - 5 = 77, so the item is
    // rejected in about 77 of 90 cases.
    const int x = rarity * 3 + (rules::dungeonDepth(t) - floor) * 2 + 63 - data::monsters::level(t, monster) / 6;
    const double u1 = random.next();
    // Both draws are made before the test, so each rare item uses two. The second lets about 1 in
    // 200 through even when x is 90 or more, which keeps the loop from running on for ever.
    const double u2 = random.next();
    if (!(x > u1 * 90.0 && u2 * 200.0 > 1.0)) return prize;
  }
}

std::optional<Taker> findTaker(const data::Tables& t, int prize) {
  if (prize < 1 || prize > kLastItem) return std::nullopt;
  const int slots = rules::itemSlots(t);
  const bool free = data::items::price(t, prize) == 0;
  for (int s = 1; s <= memberCount(t); ++s) {
    const int row = memberRow(t, s);
    if (!adv::canAct(t, row)) continue;
    const auto held = [&](int j) { return num::whole(t.CharacterTable(row, adv::field::kFirstItemSlot + j - 1)); };
    if (!party::mayCarry(t, row, prize)) continue;
    bool duplicate = false;
    // The item number is the cell's last three digits, so 2045 counts as item 45 whatever stands
    // above them. Only prizes with price 0 are compared; priced ones may be held twice.
    for (int j = 1; j <= slots && free; ++j) duplicate = duplicate || num::mod(held(j), 1000) == prize;
    if (duplicate) continue;
    for (int j = 1; j <= slots; ++j)
      if (held(j) == 0) return Taker{s, j};
  }
  return std::nullopt;
}

std::int64_t goldShare(const data::Tables& t, Random& random, int rank, int sharers) {
  if (rank == kNoRank) return 0;
  bool anyChance = false, anyAmount = false;
  for (int k = 1; k <= tr::kGoldCount; ++k) {
    anyChance = anyChance || tr::goldChance(t, rank, k) > 0;
    anyAmount = anyAmount || tr::goldConstant(t, rank, k) > 0 || tr::goldFaces(t, rank, k) > 0 || tr::goldCount(t, rank, k) > 0;
  }
  const bool noMultiplier =
      tr::multiplierFaces(t, rank) == 0 && tr::multiplierCount(t, rank) == 0 && tr::multiplierBase(t, rank) == 0;
  // These exits come before the first draw, so a rank without gold leaves the random sequence
  // where it was.
  if (!anyChance || noMultiplier || !anyAmount) return 0;
  std::int64_t gold = 0;
  for (int k = 1; k <= tr::kGoldCount; ++k) {
    const int faces = tr::goldFaces(t, rank, k);
    std::int64_t dice = 0;
    if (faces > 0)
      for (int n = 0; n < tr::goldCount(t, rank, k); ++n) dice += num::intFloor(random.next() * faces + 1.0);
    // The dice are already rolled here, so a part whose chance fails has still used up its draws.
    if (tr::goldChance(t, rank, k) > random.next() * 100.0) gold += tr::goldConstant(t, rank, k) + dice;
  }
  std::int64_t multiplier = tr::multiplierBase(t, rank);
  const int faces = tr::multiplierFaces(t, rank);
  if (faces > 0)
    for (int n = 0; n < tr::multiplierCount(t, rank); ++n) multiplier += num::intFloor(random.next() * faces + 1.0);
  // The product is formed before the division: 100 gold × 2 × a party size of 6 / 4 sharers is 300
  // each. The sharers must not be 0.
  gold = gold * multiplier * rules::maxPartySize(t) / sharers;
  // A share of 1-5 is replaced by a random 2-5, so it may also shrink; 0 stays 0.
  if (gold > 0 && gold < 6) gold = num::intFloor(random.next() * 4.0 + 2.0);
  return gold;
}

}  // namespace tarno::battle::chest
