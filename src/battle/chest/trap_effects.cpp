/*
 * Carries out what a chest's trap does to the party. A Trap is built for one firing and fire picks
 * the effect by kind; the effects write conditions, hit points, items, spell points, age,
 * abilities or the position straight into the tables. Deaths and the loss of a soul are also shown
 * and waited for on the way. The alarm is the one kind that reports back differently, since its
 * fight is only flagged here, and a teleport can end the program by an exception.
 */
#include "battle/chest/trap_effects.hpp"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>

#include "core/numbers.hpp"
#include "core/random.hpp"
#include "core/sjis.hpp"
#include "data/digits.hpp"
#include "data/fields/ability_modifiers.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/battle_arrays.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/party.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/terms.hpp"
#include "data/parameter_block.hpp"
#include "load/floor_change.hpp"
#include "platform/platform.hpp"
#include "platform/program_end.hpp"
#include "party/abilities.hpp"
#include "party/slots.hpp"
#include "party/teleport_arrival.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::battle::chest {
namespace {

using namespace tarno::literals;
namespace adv = data::adventurers;
namespace cond = data::adventurers::condition;
namespace pe = data::party::element;
namespace rules = data::settings;
using party::memberCount;
using party::memberRow;


/// A set of classes, one bit per class 0-14.
constexpr int classes(std::initializer_list<int> members) {
  // Class c becomes bit c, so classes 5 and 7 give 32 + 128 = 160, and holds reads the same bit
  // back.
  int mask = 0;
  for (const int c : members) mask |= 1 << c;
  return mask;
}
using ClassSets = std::array<int, 10>;
/// The classes each choice 1-9 of kinds 6 and 7 strikes besides the kind's own.
constexpr ClassSets kMagicUserSets{0, classes({5, 7, 9, 10, 12, 13, 14}), classes({5, 7, 10}), classes({5, 9, 12}),
                                   classes({7, 9, 13}), classes({5}), classes({7}), classes({9}), 0, 0};
// In both tables choices 8 and 9 add no class, so only the kind's own class is struck; spellUsers
// makes 9 the milder of the two.
constexpr ClassSets kHolyUserSets{0, classes({4, 7, 8, 10, 11, 13, 14}), classes({4, 7, 10}), classes({4, 8, 11}),
                                  classes({7, 8, 13}), classes({4}), classes({7}), classes({8}), 0, 0};
/// The classes kind 8 paralyses, by its choice 2-9 (1: the one who tried).
constexpr ClassSets kParalysisSets{0, 0, classes({0, 3, 4, 5, 6, 10, 11, 12, 13}), classes({0, 4, 5, 10, 11, 12}),
                                   classes({0, 6}), classes({0, 3, 6}), classes({3, 4, 5, 6, 8, 9, 11, 12, 13}),
                                   classes({3, 4, 5}), classes({3, 6, 8, 9, 13}), classes({3})};

/// Whether choice `v` of `sets` holds class `cl`; a choice outside the sets holds none.
bool holds(const ClassSets& sets, int v, int cl) {
  // The range test must come first, as it guards the index.
  return v >= 0 && v < static_cast<int>(sets.size()) && (sets[v] >> cl & 1) != 0;
}

// The state of one firing. The member order matters, because fireTrap fills it by position. The
// victim is a party slot counted from 1, not a roster row, and the floor doubles as the number of
// damage dice.
struct Trap {
  Context& ctx;
  int victim;
  int floor;

  data::Tables& t() { return ctx.tables; }
  double draw() { return ctx.random.next(); }
  // Returns a reference into the table, so assigning to it changes the member at once.
  Single& condition(int row) { return t().CharacterTable(row, adv::field::kCondition); }
  // This is the luck of the battle slot, whereas luckAvoidance in the chest rules uses the stored
  // one.
  int luckOf(int slot) { return num::whole(t().PartySlotStats(slot - 1, data::battle::slot::ability(adv::abilities::kLuck))); }

  void poison(int row) { condition(row) = cond::withPoison(num::whole(condition(row))); }
  void paralyse(int row) {
    // A condition at or above kAboveTheFlags is left alone, so paralysis cannot overwrite a worse
    // state.
    if (condition(row) < cond::kAboveTheFlags) condition(row) = cond::withParalysis(num::whole(condition(row)));
  }
  void stone(int row) { condition(row) = cond::stonedCondition(condition(row)); }

  // One die per floor: floor 3 with die size 8 gives 3-24.
  int rollDamage(int dieSize) {
    int total = 0;
    for (int n = 0; n < floor; ++n) total += num::intFloor(draw() * dieSize + 1.0);
    return total;
  }
  void strike(int row, int damage) {
    Single& hp = t().CharacterTable(row, adv::field::kHitPoints);
    hp = hp - damage;
    // Anything below 1 is death: the hit points are set to 0 so that no negative value stays in
    // the table, and the dead condition replaces whatever the member had.
    if (hp >= 1) return;
    hp = 0;
    condition(row) = cond::kDead;
    platform::Screen& screen = ctx.io.screen();
    ui::printAt(screen, 24, 10, std::string(30, ' '));
    ui::printAt(screen, 24, 10, adv::name(t(), row) + " は死んだ"_sj);
    ui::messageWait(ctx);
  }

  void everyone(int dieSize) {
    // Rolled once, so all who are struck take the same damage, unlike in some, where each member
    // gets a roll.
    const int damage = rollDamage(dieSize);
    for (int s = 1; s <= memberCount(t()); ++s)
      if (condition(memberRow(t(), s)) < cond::kDead) strike(memberRow(t(), s), damage);
  }

  void some() {
    int dieSize = rules::chestTrapStrength(t(), 4);
    for (int s = 1; s <= memberCount(t()); ++s) {
      const int row = memberRow(t(), s);
      if (condition(row) >= cond::kDead) continue;
      const int m = data::modifiers::modifier(t(), data::modifiers::kAbility7DangerAvoidance, luckOf(s));
      // A modifier of 5 spares the member 30 times in 100.
      if (25 + m > draw() * 100.0) continue;
      // The larger die stays for the members that follow: from 5 it can grow to 8, then 11. With
      // modifier 0 this happens to about a third of those not spared, so marching order matters.
      if (200 + m < draw() * 300.0) dieSize += 3;
      strike(row, rollDamage(dieSize));
    }
  }

  void poisonSome() {
    for (int s = 1; s <= memberCount(t()); ++s) {
      const int row = memberRow(t(), s);
      if (cond::isStonedOrWorse(condition(row))) continue;
      // A higher target is worse for the member: 8 means poison in about 8 of 20 cases.
      if (t().ResistanceTargets(row, data::danger::kGale) < draw() * 20.0) continue;
      poison(row);
    }
  }

  /// Kinds 6 and 7: the spell users of one school, paralysed or stoned.
  void spellUsers(int kind, int ownClass, const ClassSets& sets) {
    for (int s = 1; s <= memberCount(t()); ++s) {
      const int row = memberRow(t(), s);
      const int cl = adv::classRow(t(), row);
      if (cond::isStonedOrWorse(condition(row))) continue;
      const int v = rules::chestTrapClassSet(t(), kind);
      int mode = 0;
      // Mode 2 is the harsh form for the kind's own class, which choice 9 softens to mode 1.
      // Neither table lists its own class, so the next line does not undo this.
      if (cl == ownClass) mode = v == 9 ? 1 : 2;
      if (holds(sets, v, cl)) mode = 1;
      if (mode == 0) continue;
      // The member saves with the odds of the transformation throw.
      const bool saved = 20 - t().ResistanceTargets(row, data::danger::kTransformation) > draw() * 20.0;
      if (mode == 2) {
        // For the own class a save only softens stone to paralysis, while in mode 1 it averts the
        // effect altogether. With a target of 8 the save comes in 12 of 20 cases.
        if (saved) paralyse(row); else stone(row);
      } else if (!saved) {
        paralyse(row);
      }
    }
  }

  void paralysis() {
    const int v = rules::chestTrapClassSet(t(), 8);
    if (v == 1) {
      // Choice 1 has an empty set in the table and is settled here, for the member who tried
      // alone. Both branches pass over anyone worse off than asleep.
      if (cond::isAtWorstAsleep(condition(memberRow(t(), victim)))) paralyse(memberRow(t(), victim));
      return;
    }
    for (int s = 1; s <= memberCount(t()); ++s) {
      const int row = memberRow(t(), s);
      if (cond::isAtWorstAsleep(condition(row)) && holds(kParalysisSets, v, adv::classRow(t(), row))) paralyse(row);
    }
  }

  /// Floor 1 takes the trapped party whatever it holds, so the search always ends.
  bool admits(int f) { return f == 1 || party::takesTeleportedParty(t(), f); }

  void teleport() {
    // The search starts at the present floor and goes down in number, so the party stays on its
    // floor when that admits it.
    int f = floor;
    while (!admits(f)) --f;
    // The floor is stored before changeFloor runs, since that call is handed nothing but the
    // context. An unchanged floor needs no change and skips it.
    data::party::setFloor(t(), f);
    if (f != floor && load::changeFloor(ctx) == load::FloorChange::EndProgram)
      throw platform::ProgramEnd{platform::ProgramEnd::Why::Ended};
    const int x = num::intFloor(draw() * 20.0);
    const int y = num::intFloor(draw() * 20.0);
    // Both coordinates are 0-19 and share one cell: x 7 and y 12 give 712.
    t().PartyState(pe::kPosition) = x * 100 + y;
    // The previous place is overwritten with the new one, so nothing of the spot left behind
    // remains. The floor copy has to follow setFloor for the same reason.
    t().PartyState(pe::kPreviousPosition) = t().PartyState(pe::kPosition);
    t().PartyState(pe::kPreviousFloorAndFacing) = t().PartyState(pe::kFloorAndFacing);
  }

  /// The luck test of kinds 10-12: a × luck against a draw × scale × b.
  bool escapes(int slot, int a, int b) {
    // With luck 10 and a scale of 20, the 7 and 10 of item loss give 70 against a draw × 200, or
    // 35 percent; the 3 and 5 of the other two kinds give 30 percent.
    return a * luckOf(slot) > draw() * t().ParameterBlock(data::pb::kAbilityScale) * b;
  }

  void loseItems() {
    const int n = rules::itemSlots(t());
    const int strength = rules::chestTrapStrength(t(), 10);
    for (int s = 1; s <= memberCount(t()); ++s) {
      if (escapes(s, 7, 10)) continue;
      const int row = memberRow(t(), s);
      const auto slotCell = [&](int i) -> Single& { return t().CharacterTable(row, adv::field::kFirstItemSlot + i - 1); };
      // Each member who fails loses at least one pick, and strength / 20 is the chance of another:
      // 10 means one more half the time. The strength must stay below 20 for the loop to end.
      do {
        int i;
        for (;;) {
          i = num::intFloor(draw() * n + 1.0);
          // An empty slot is usually drawn again, but about 1 time in 50 it is accepted, which
          // lets the loop end for a member who carries nothing.
          if (draw() * 50.0 > 1.0 && slotCell(i) == 0) continue;
          // An item whose digit 3 is 1 is passed over half the time, so it is lost less often than
          // others.
          if (draw() * 10.0 > 5.0 && data::digits::digit(slotCell(i), 3) == 1) continue;
          break;
        }
        // Later items move up to close the gap, and the last slot is cleared because the shift
        // would leave its item there twice.
        for (int j = i; j < n; ++j) slotCell(j) = slotCell(j + 1);
        slotCell(n) = 0;
      } while (draw() * 20.0 < strength);
    }
  }

  void drainSpellPoints() {
    const int strength = rules::chestTrapStrength(t(), 11);
    for (int s = 1; s <= memberCount(t()); ++s) {
      if (escapes(s, 3, 5)) continue;
      const int row = memberRow(t(), s);
      // One round takes a point from each of the nine levels in both pools, where one is left, and
      // never goes below 0. The strength here is measured against 15.
      do {
        for (const int pool : {adv::counter::kHolyPointsLeft, adv::counter::kMagicPointsLeft})
          for (int level = 1; level <= 9; ++level)
            if (adv::spellLevelPoints(t(), row, pool, level) > 0)
              adv::setSpellLevelPoints(t(), row, pool, level, adv::spellLevelPoints(t(), row, pool, level) - 1);
      } while (draw() * 15.0 < strength);
    }
  }

  void age() {
    const int strength = rules::chestTrapStrength(t(), 12);
    for (int s = 1; s <= memberCount(t()); ++s) {
      if (escapes(s, 3, 5)) continue;
      Single& days = t().CharacterTable(memberRow(t(), s), adv::field::kAge);
      // Strength 2 adds between 140 and 338.
      days = days + strength * (70 + num::intFloor(draw() * 100.0));
    }
  }

  void lowerAbility() {
    const int strength = rules::chestTrapStrength(t(), 13);
    do {
      // The member is drawn anew each round, whatever his condition, so the same one can be hit
      // repeatedly. Four cells with two pairs each make eight abilities to choose from.
      const int slot = num::intFloor(draw() * memberCount(t()) + 1.0);
      const int p = num::intFloor(draw() * 4.0);
      const bool high = num::intFloor(draw() * 2.0) == 1;
      const int row = memberRow(t(), slot);
      Single& cell = t().CharacterTable(row, adv::field::kFirstAbilities + p);
      cell = lowerAbilityPair(cell, high);
      t().ParameterBlock(data::pb::kCharacter) = row;
      // Runs after the cell is written, so that it works from the lowered ability.
      party::applyAbilitySwitches(t(), row);
    } while (draw() * 12.0 < strength);
  }

  void spirit() {
    int row;
    // Members beyond kBeyondDeath are drawn again, so at least one member at or below it must be
    // present for this to end.
    do row = memberRow(t(), num::intFloor(draw() * memberCount(t()) + 1.0));
    while (condition(row) > cond::kBeyondDeath);
    // The throw is far harsher than that of kinds 6 and 7: a target of 8 saves in only 12 of 100
    // cases.
    if (20 - t().ResistanceTargets(row, data::danger::kTransformation) > draw() * 100.0) return;
    condition(row) = cond::kBeyondDeath;
    ui::printAt(ctx.io.screen(), 24, 10,
                adv::name(t(), row) + " は"_sj + data::terms::term(t(), data::terms::kSoulState) + "になった"_sj);
    ui::messageWait(ctx);
  }

  TrapAfter fire(int kind) {
    switch (kind) {
      case 0: poison(memberRow(t(), victim)); break;
      case 1: strike(memberRow(t(), victim), rollDamage(rules::chestTrapStrength(t(), 1) + 3)); break;
      // The strength is lowered by one but kept at 1 or more, so each die still deals damage.
      case 2: everyone(std::max(1, rules::chestTrapStrength(t(), 2) - 1)); break;
      case 3: poisonSome(); break;
      case 4: some(); break;
      // The flag must be set before returning. This is the one result other than kOpen; a number
      // outside 0-14, such as kNoTrap, does nothing and also gives kOpen.
      case 5: t().ParameterBlock(data::pb::kChainedFight) = 1; return TrapAfter::kAlarm;
      case 6: spellUsers(6, 2, kMagicUserSets); break;
      case 7: spellUsers(7, 1, kHolyUserSets); break;
      case 8: paralysis(); break;
      case 9: teleport(); break;
      case 10: loseItems(); break;
      case 11: drainSpellPoints(); break;
      case 12: age(); break;
      case 13: lowerAbility(); break;
      case 14: spirit(); break;
      default: break;
    }
    return TrapAfter::kOpen;
  }
};

}  // namespace

double lowerAbilityPair(double cell, bool high) {
  const int digit = high ? 2 : 0;
  const int pair = data::digits::pair(cell, digit);
  // A pair at 0 is left as it is, because taking 1 away would go negative: 07 becomes 06, 00
  // stays. The new cell is only returned, and the caller stores it.
  return pair == 0 ? cell : data::digits::withPair(cell, digit, pair - 1);
}

TrapAfter fireTrap(Context& ctx, int trap, int victim, int floor) { return Trap{ctx, victim, floor}.fire(trap); }

}  // namespace tarno::battle::chest
