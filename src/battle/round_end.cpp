/*
 * Closes a round of battle and decides whether it goes on, is lost or is won. The monster side is
 * settled first: living members regain hit points, the fallen leave their places, empty groups
 * close up and neighbouring groups may trade places. The party follows with waking, upkeep,
 * tidying and the end of effects whose caster is unfit. Defeat is tested before victory, and a
 * victory is settled before it is reported. The steps hand their results on through the shared
 * tables, so their order matters.
 */
#include "battle/round_end.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "battle/settlement.hpp"

#include "core/random.hpp"
#include "core/sjis.hpp"
#include "data/parameter_block.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/battle_arrays.hpp"
#include "data/fields/monsters.hpp"
#include "data/fields/party.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "party/slots.hpp"
#include "party/upkeep.hpp"

namespace tarno::battle {
namespace {

using namespace tarno::literals;
namespace ba = data::battle;
namespace adv = data::adventurers;
namespace mon = data::monsters;
namespace pb = data::pb;
namespace pe = data::party::element;
using party::memberCount;
using party::memberRow;

// Setting at which stepForward skips its intelligence gate. Below it both monsters need at least
// 10 minus the setting, so 8 asks for 2 and 1 asks for 9.
constexpr int kAlwaysReorder = 9;
constexpr int kAlwaysWakes = 9;

double hp(const data::Tables& t, int g, int m) { return ba::memberState(t, g, m, ba::member::kHitPoints); }

// Has to run before removeFallen: places at zero hit points are skipped, so a fallen member is not
// revived. The gain stops at the member's own maximum: 18 of 20 with 5 regained gives 20.
void regenerate(data::Tables& t, int g) {
  const int regained = mon::hitPointsRegained(t, ba::groupMonster(t, g));
  for (int m = 0; m < ba::kGroupPlaces; ++m) {
    if (hp(t, g, m) <= 0) continue;
    const double most = ba::memberState(t, g, m, ba::member::kMaxHitPoints);
    ba::setMemberState(t, g, m, ba::member::kHitPoints, std::min(hp(t, g, m) + regained, most));
  }
}

void copyMember(data::Tables& t, int g, int from, int to) {
  for (int f = 0; f < ba::member::kFields; ++f) ba::setMemberState(t, g, to, f, ba::memberState(t, g, from, f));
}

void clearMember(data::Tables& t, int g, int m) {
  for (int f = 0; f < ba::member::kFields; ++f) ba::setMemberState(t, g, m, f, 0);
}

// An empty place has zero hit points and counts as fallen too; trailing ones do no harm, because
// it takes a standing member behind one to give true.
bool standingBehindFallen(const data::Tables& t, int g) {
  bool fallen = false;
  for (int m = 0; m < ba::kGroupPlaces; ++m) {
    if (hp(t, g, m) <= 0) fallen = true;
    else if (fallen) return true;
  }
  return false;
}

/// Fallen members leave their places; the standing close up in their order.
void removeFallen(data::Tables& t, int g) {
  // After a shift the member now at m is not looked at again in the same pass, so neighbouring
  // fallen need another one. Fallen, fallen, standing becomes fallen, standing after the first
  // pass and standing alone after the second.
  do {
    for (int m = 0; m < ba::kGroupPlaces; ++m) {
      if (hp(t, g, m) > 0) continue;
      for (int k = m; k < ba::kGroupPlaces - 1; ++k) copyMember(t, g, k + 1, k);
      clearMember(t, g, ba::kGroupPlaces - 1);
    }
  } while (standingBehindFallen(t, g));
}

/// One group position's records, to move a group to another position.
struct GroupRecord {
  // The defaults describe an empty position, which closeUpGroups writes into the last place after
  // a shift.
  int monster = ba::kNoGroup, column = 0, size = 0;
  std::array<int, ba::kGroupPlaces> agility{};
  std::array<std::array<double, ba::member::kFields>, ba::kGroupPlaces> members{};
};

GroupRecord groupAt(const data::Tables& t, int g) {
  GroupRecord r;
  r.monster = ba::groupMonster(t, g);
  r.column = ba::nameColumn(t, g);
  r.size = ba::groupSize(t, g);
  for (int m = 0; m < ba::kGroupPlaces; ++m) {
    r.agility[m] = ba::memberAgility(t, g, m);
    for (int f = 0; f < ba::member::kFields; ++f) r.members[m][f] = ba::memberState(t, g, m, f);
  }
  return r;
}

// Writes the same values that groupAt reads; a value added to one has to be added to the other, or
// it stays behind when groups move.
void putGroup(data::Tables& t, int g, const GroupRecord& r) {
  ba::setGroupMonster(t, g, r.monster);
  ba::setNameColumn(t, g, r.column);
  ba::setGroupSize(t, g, r.size);
  for (int m = 0; m < ba::kGroupPlaces; ++m) {
    ba::setMemberAgility(t, g, m, r.agility[m]);
    for (int f = 0; f < ba::member::kFields; ++f) ba::setMemberState(t, g, m, f, r.members[m][f]);
  }
}

bool groupBehindGap(const data::Tables& t) {
  bool gap = false;
  for (int g = 0; g < ba::kGroups; ++g) {
    if (!ba::holdsGroup(t, g)) gap = true;
    else if (gap) return true;
  }
  return false;
}

/// Empty groups leave the line; the groups behind move up.
void closeUpGroups(data::Tables& t) {
  do {
    for (int g = 0; g < ba::kGroups; ++g) {
      if (ba::groupSize(t, g) > 0) continue;
      for (int k = g; k < ba::kGroups - 1; ++k) putGroup(t, k, groupAt(t, k + 1));
      putGroup(t, ba::kGroups - 1, GroupRecord{});
    }
    // Emptiness goes by size, so positions without members get kNoGroup before the gap test, which
    // asks holdsGroup.
    for (int g = 0; g < ba::kGroups; ++g)
      if (ba::groupSize(t, g) < 1) ba::setGroupMonster(t, g, ba::kNoGroup);
  } while (groupBehindGap(t));
}

int armourValue(const data::Tables& t, int row) { return mon::armourClass(t, row) + 70; }

/// Groups further back may step in front of the group before them.
void stepForward(Context& ctx) {
  data::Tables& t = ctx.tables;
  const int d = data::settings::groupReordering(t);
  if (d < 1) return;
  // Going from front to back, a group that loses its place is compared again with the next one. It
  // can fall back several positions in one round, while a group moves up by at most one.
  for (int g = 0; g < ba::kGroups - 1; ++g) {
    if (!ba::holdsGroup(t, g) || !ba::holdsGroup(t, g + 1)) continue;
    const int front = ba::groupMonster(t, g), back = ba::groupMonster(t, g + 1);
    const int iFront = mon::intelligence(t, front), iBack = mon::intelligence(t, back);
    if (d < kAlwaysReorder && (iFront < 10 - d || iBack < 10 - d)) continue;
    bool swap = false;
    bool sizeRuleDone = false;
    if (data::settings::weaponRangeUsed(t) && !mon::isLarge(t, back) && mon::isLarge(t, front)) {
      // Passes when the roll is at most the two intelligences together: a sum of 12 passes for
      // next() up to 0.6. A failed roll is not final, as the armour rule below then gets a roll of
      // its own.
      swap = !(ctx.random.next() * 20 > iFront + iBack);
      sizeRuleDone = swap;
    }
    if (!sizeRuleDone) {
      const bool chance = !(ctx.random.next() * 20 > iFront + iBack);
      // A front group that is not large and stands on the last position within short range may
      // refuse to give way. With intelligence 3 it holds when next() is below 0.5.
      const bool holds = data::settings::weaponRangeUsed(t) && data::settings::shortRangeReach(t) == g + 1 &&
                         !mon::isLarge(t, front) && iFront > ctx.random.next() * 6;
      // The group behind needs the lower armour value to come forward; equal values leave the
      // order as it is.
      swap = chance && armourValue(t, front) > armourValue(t, back) && !holds;
    }
    if (!swap) continue;
    const GroupRecord was = groupAt(t, g);
    putGroup(t, g, groupAt(t, g + 1));
    putGroup(t, g + 1, was);
    platform::Screen& screen = ctx.io.screen();
    screen.setColour(6);
    screen.locate(24, 10);
    screen.print(ba::shownName(t, g) + "は前に出た"_sj);
    ctx.io.sleep(1000);
    screen.locate(24, 10);
    screen.print(std::string(26, ' '));
  }
}

void wakeSleepers(Context& ctx) {
  data::Tables& t = ctx.tables;
  const int v = data::settings::sleepRecovery(t);
  if (v == 0) return;
  for (int s = 1; s <= memberCount(t); ++s) {
    const int row = memberRow(t, s);
    if (!adv::isAsleep(t, row)) continue;
    const int strength = 3 * ba::slotValue(t, s - 1, ba::slot::ability(adv::abilities::kHealth)) + ba::slotValue(t, s - 1, ba::slot::ability(adv::abilities::kLuck));
    // With health 10, luck 10, a setting of 3 and a scale of 18 this compares 120 with next() *
    // 720, so the member wakes when next() is below one sixth.
    const bool wakes = strength * v > ctx.random.next() * t.ParameterBlock(pb::kAbilityScale) * 40;
    // At kAlwaysWakes the roll is still drawn but does not matter. Subtracting the sleep flag
    // alone leaves the rest of the condition, such as poison, in place.
    if (v == kAlwaysWakes || wakes) t.CharacterTable(row, adv::field::kCondition) = t.CharacterTable(row, adv::field::kCondition) - adv::condition::kAsleepFlag;
  }
}


/// Effects bound to a caster who can no longer act end.
void endEffectsOfUnfitCasters(data::Tables& t) {
  for (int s = 1; s <= memberCount(t); ++s) {
    const int row = memberRow(t, s);
    if (adv::canAct(t, row)) continue;
    if (data::party::effectCastBy(t, pe::kLight, row)) t.PartyState(pe::kLight) = 0;
    if (data::party::effectCastBy(t, pe::kAcEffect, row)) {
      t.PartyState(pe::kAcEffect) = 0;
      // The bonus is stored with each member, so ending the effect has to reset it for the whole
      // party, not for the caster alone.
      for (int k = 1; k <= memberCount(t); ++k) t.CharacterTable(memberRow(t, k), adv::field::kAcBonus) = 0;
    }
    if (data::party::effectCastBy(t, pe::kIdentification, row)) t.PartyState(pe::kIdentification) = 0;
  }
}

/// Whether a member keeps the battle going: fit, fit and poisoned, or merely asleep.
bool keepsFighting(const data::Tables& t, int row) {
  const double c = t.CharacterTable(row, adv::field::kCondition);
  return c == adv::condition::kFitAndPoisoned || adv::condition::isAtWorstAsleep(c);
}


void settleVictory(Context& ctx, BattleState& state) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.filledBox(140, 14, 500, 93, 0);
  for (int row = 0; row < data::party::kMaxMembers; ++row) ba::setSlotValue(t, row, ba::slot::kSpellSeal, 0);
  for (int row = 0; row <= 14; ++row) ui::printAt(screen, 0, row, std::string(80, ' '));
  for (int s = 1; s <= memberCount(t); ++s) {
    const int row = memberRow(t, s);
    Single& condition = t.CharacterTable(row, adv::field::kCondition);
    // Waking comes before the sharers are counted below, and poison outlasts the battle. The
    // comparisons are exact, so other conditions are untouched.
    if (condition == adv::condition::kAsleepAndPoisoned) condition = adv::condition::kFitAndPoisoned;
    if (condition == adv::condition::kAsleep) condition = adv::condition::kFit;
    if (t.CharacterTable(row, adv::field::kKills) > adv::kKillsCap) t.CharacterTable(row, adv::field::kKills) = adv::kKillsCap;
  }
  restoreOrderAndTidy(ctx);
  state.sharerCount = 0;
  for (int s = 1; s <= memberCount(t); ++s) state.sharerCount += adv::canAct(t, memberRow(t, s)) ? 1 : 0;
}

}  // namespace

RoundEnd endRound(Context& ctx, BattleState& state) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  for (int row = 7; row <= 15; ++row) ui::printAt(screen, 12, row, std::string(56, ' '));
  for (int g = 0; g < ba::kGroups; ++g) {
    if (!ba::holdsGroup(t, g)) continue;
    regenerate(t, g);
    removeFallen(t, g);
  }
  // Gaps are closed first because stepForward compares direct neighbours and skips a pair with an
  // empty position.
  closeUpGroups(t);
  stepForward(ctx);
  wakeSleepers(ctx);
  party::partyUpkeep(screen, t);
  restoreOrderAndTidy(ctx);
  endEffectsOfUnfitCasters(t);
  for (int s = 1; s <= memberCount(t); ++s) {
    const int row = memberRow(t, s);
    if (t.CharacterTable(row, adv::field::kHitPoints) > t.CharacterTable(row, adv::field::kMaxHitPoints))
      t.CharacterTable(row, adv::field::kHitPoints) = t.CharacterTable(row, adv::field::kMaxHitPoints);
  }
  bool fighting = false;
  for (int s = 1; s <= memberCount(t); ++s) fighting = fighting || keepsFighting(t, memberRow(t, s));
  // If both sides are down, this return comes first and the battle counts as lost.
  if (!fighting) return RoundEnd::kLost;
  return testForVictory(ctx, state);
}

RoundEnd testForVictory(Context& ctx, BattleState& state) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.filledBox(1, 1, 135, 270, 0);
  screen.filledBox(510, 1, 638, 270, 0);
  for (int g = 0; g < ba::kGroups; ++g)
    if (ba::groupSize(t, g) > 0) return RoundEnd::kNextRound;
  settleVictory(ctx, state);
  return RoundEnd::kWon;
}

}  // namespace tarno::battle
