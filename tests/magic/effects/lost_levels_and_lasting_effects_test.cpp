// Restoring lost levels and the party's lasting effects, cast by ベル (row
// 1) mostly outside battle: the cells written, the lines and the draws.

#include <gtest/gtest.h>

#include "data/fields/classes_races.hpp"
#include "data/fields/floor.hpp"
#include "data/fields/party.hpp"
#include "data/fields/terms.hpp"
#include "../spell_rig.hpp"

namespace tarno::magic::test {
namespace {

namespace pe = data::party::element;

constexpr int kBell = 1;
constexpr int kAllensSlot = 0;  // from 0
constexpr int kBellsSlot = 1;
constexpr float kLow = 0.0f;
constexpr float kHigh = 0.99f;

/// アレン at level 5 of a class whose HP dice are 1008 (the per-level die 8),
/// 500 HP of 500, with `pending` in his drained levels.
void drained(SpellRig& s, int pending) {
  // The spell's own parameters are all 0 because the number of levels comes from the slot's
  // pending drain. That value holds the costs in thousands and the drains below: 1003 is three
  // drains less one cost, so two levels come back.
  s.spell(kHoly, sp::holy::kRestoreLevel, 0, 0, 0);
  // The result lines contain this term, so it has to be set before the cast.
  data::terms::setTerm(s.t, data::terms::kLevel, "レベル"_sj);
  adv::setLevel(s.t, 0, 5);
  s.t.ClassTable(adv::classRow(s.t, 0), data::classes::kHpUnitsField) = 1008;
  ba::setSlotValue(s.t, kAllensSlot, ba::slot::kPendingDrain, pending);
}

// Level 5 becomes 7. The rolled maximum is below the old one, yet the member still gains 1, so
// maximum and HP both go from 500 to 501. The pending drain is cleared.
TEST(LostLevels, TheLevelsComeBackWithTheirHpAndTheRecountsInputs) {
  SpellRig s;
  drained(s, 1003);
  s.t.ParameterBlock(pb::kCharacter) = kBell;
  // The start die, then one throw for each of levels 2-7: a maximum far below 500.
  s.cast(kHoly, kBell * 100 + 0, {kHigh, kHigh, kHigh, kHigh, kHigh, kHigh, kHigh});
  EXPECT_EQ(s.printed(), (std::vector<std::string>{"24,14 ベル は まもり を唱えた", "24,16 アレン は失ったレベルを回復した"}));
  EXPECT_EQ(adv::level(s.t, 0), 7);
  EXPECT_EQ(s.hp(0), 501);
  EXPECT_EQ(s.t.CharacterTable(0, adv::field::kMaxHitPoints), 501);
  EXPECT_EQ(ba::slotValue(s.t, kAllensSlot, ba::slot::kPendingDrain), 0);
  // The character cell must hold the caster's row at the end although the member restored is row
  // 0. The next two cells are what the recount reads: the new level 7 and the mark for recounting.
  EXPECT_EQ(s.t.ParameterBlock(pb::kCharacter), kBell);
  EXPECT_EQ(s.t.ParameterBlock(pb::kSpellOrItem), 7);
  EXPECT_EQ(s.t.ParameterBlock(pb::kRecountOnly), 1);
}

TEST(LostLevels, TheRecountIsTheRestoredMembersNotTheCasters) {
  SpellRig s;
  s.spell(kHoly, sp::holy::kRestoreLevel, 0, 0, 0);
  ba::setSlotValue(s.t, kBellsSlot, ba::slot::kPendingDrain, 4);
  // The spell points of target and caster both start at 0, so whichever row the recount fills is
  // plain to see. ベル must end with her holy points full, and カイ, who casts, must still have none.
  for (int row : {kBell, 2})
    for (int c = adv::counter::kHolyPointsLeft; c <= adv::counter::kMagicPointsMax; ++c) s.t.CharacterCounters(row, c) = 0;
  adv::setLevel(s.t, kBell, 1);
  // Five draws: the start die and one for each of levels 2 to 5, as four drains without a cost
  // lift ベル from level 1 to 5.
  s.cast(kHoly, 2 * 100 + kBell, {kHigh, kHigh, kHigh, kHigh, kHigh});
  EXPECT_EQ(adv::level(s.t, kBell), 5);
  EXPECT_GT(s.t.CharacterCounters(kBell, adv::counter::kHolyPointsMax), 0);
  EXPECT_EQ(s.t.CharacterCounters(kBell, adv::counter::kHolyPointsLeft),
            s.t.CharacterCounters(kBell, adv::counter::kHolyPointsMax));
  for (int c = adv::counter::kHolyPointsLeft; c <= adv::counter::kMagicPointsMax; ++c)
    EXPECT_EQ(s.t.CharacterCounters(2, c), 0) << c;
}

// The new maximum is 5 + 8 = 13 against an old one of 5. The difference of 8 is added to the
// current HP too, so 3 becomes 11 and the member is not filled up.
TEST(LostLevels, ARolledMaximumAboveTheOldGivesTheDifference) {
  SpellRig s;
  drained(s, 1);
  adv::setLevel(s.t, 0, 1);
  s.t.CharacterTable(0, adv::field::kMaxHitPoints) = 5;
  s.t.CharacterTable(0, adv::field::kHitPoints) = 3;
  s.cast(kHoly, kBell * 100 + 0, {0.5f, kHigh});  // base 0 + 5, then 8 for level 2
  EXPECT_EQ(s.t.CharacterTable(0, adv::field::kMaxHitPoints), 13);
  EXPECT_EQ(s.hp(0), 11);
}

// A refusal must leave level and pending drain as they were, so that a later cast can still
// restore them. 2002 counts as nothing to restore, since two costs cancel two drains.
TEST(LostLevels, NothingToRestoreTheDeadAndBattleFailWithAWord) {
  struct Case {
    const char* what;
    int pending;
    double condition;
    bool inBattle;
  };
  const Case cases[] = {
      {"nothing drained", 0, 1, false},
      {"as many costs as drains", 2002, 1, false},
      {"the dead", 1003, 20000, false},
      {"in battle", 1003, 1, true},
  };
  for (const Case& c : cases) {
    SpellRig s;
    drained(s, c.pending);
    s.t.CharacterTable(0, adv::field::kCondition) = c.condition;
    if (c.inBattle) {
      s.memberCasts(kHoly, kBell, 0);
    } else {
      s.cast(kHoly, kBell * 100 + 0, {});
    }
    EXPECT_EQ(s.printed().back(), std::string(c.inBattle ? "24,10" : "24,16") + " アレン のレベル回復はできなかった")
        << c.what;
    EXPECT_EQ(adv::level(s.t, 0), 5) << c.what;
    EXPECT_EQ(ba::slotValue(s.t, kAllensSlot, ba::slot::kPendingDrain), c.pending) << c.what;
    EXPECT_EQ(s.waits(), 2) << c.what;
  }
}

// Unlike a member who cannot be restored, a row outside the party gets no failure line, just the
// announcement.
TEST(LostLevels, ARowNotInThePartyHearsNothing) {
  SpellRig s;
  drained(s, 1003);
  s.cast(kHoly, kBell * 100 + 7, {});
  EXPECT_EQ(s.printed(), std::vector<std::string>{"24,14 ベル は まもり を唱えた"});
}

// The parameter 15030 splits into a range of 15 and a base of 30. The lowest draw gives 30 and
// 0.99 gives 45, so the upper end is included. The 23 in front comes from the spell's other two
// parameters, 2 and 3.
TEST(LastingEffects, ATimedLightRunsItsBaseToItsBasePlusItsRange) {
  struct Case {
    float draw;
    double expected;
  };
  for (const Case& c : {Case{kLow, 23030}, Case{kHigh, 23045}}) {
    SpellRig s;
    s.spell(kHoly, sp::holy::kLight, 2, 15030, 3);
    s.cast(kHoly, kBell * 100 + kBell, {c.draw});
    EXPECT_EQ(s.t.PartyState(pe::kTimedLight), c.expected) << c.draw;
    EXPECT_EQ(s.t.PartyState(pe::kLight), 0);
    EXPECT_EQ(s.printed(), std::vector<std::string>{"24,14 ベル は まもり を唱えた"});
  }
}

// The value 999 selects the light without end, which goes to a cell of its own. A timed light
// already burning is left as it was, at 12005. The caster is row 0, which adds nothing to the 23.
TEST(LastingEffects, ALightWithoutEndIsBoundToItsCaster) {
  SpellRig s;
  s.spell(kHoly, sp::holy::kLight, 2, 999, 3);
  s.t.PartyState(pe::kTimedLight) = 12005;
  s.cast(kHoly, 0 * 100 + 0, {});
  EXPECT_EQ(s.t.PartyState(pe::kLight), 23);
  EXPECT_EQ(s.t.PartyState(pe::kTimedLight), 12005);
}

// The cell holds the caster's row times 1000 plus the code. The newest cast wins even with a lower
// code: 1003 becomes 1002. Code 1 lasts for one battle, so outside battle it writes nothing.
TEST(LastingEffects, IdentificationReplacesWhateverIsInForce) {
  struct Case {
    const char* what;
    int code;
    bool inBattle;
    double before, after;
  };
  const Case cases[] = {
      {"code 3 over code 2", 3, false, 2002, 1003},
      {"code 2 over code 3", 2, false, 1003, 1002},
      {"this battle only, outside battle: nothing", 1, false, 0, 0},
      {"this battle only, in battle", 1, true, 0, 1001},
  };
  for (const Case& c : cases) {
    SpellRig s;
    s.spell(kHoly, sp::holy::kIdentifyMonsters, 3, c.code, 0);
    s.t.PartyState(pe::kIdentification) = c.before;
    if (c.inBattle) {
      s.memberCasts(kHoly, kBell, kBell);
    } else {
      s.cast(kHoly, kBell * 100 + kBell, {});
    }
    EXPECT_EQ(s.t.PartyState(pe::kIdentification), c.after) << c.what;
  }
}

// The term is stored one higher, so 2 becomes 3 and 0 becomes 1, which keeps a running effect
// apart from the 0 of none. Steps of 0 mean no limit and are stored as 999. Effects other than 1
// and 2 write nothing, nor does flying cast in battle.
TEST(LastingEffects, FlyingAndInvisibilityTakeTheirTermAndSteps) {
  struct Case {
    const char* what;
    int effect, term, steps;
    bool inBattle;
    double flying, flyingSteps, invisible, invisibleSteps;
  };
  const Case cases[] = {
      {"flying without a limit", 1, 2, 0, false, 3, 999, 0, 0},
      {"invisible for 50 steps", 2, 0, 50, false, 0, 0, 1, 50},
      {"neither", 0, 1, 10, false, 0, 0, 0, 0},
      {"neither either", 3, 1, 10, false, 0, 0, 0, 0},
      {"in battle", 1, 1, 10, true, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SpellRig s;
    s.spell(kMagic, sp::magic::kSpecialMove, c.effect, c.term, c.steps);
    if (c.inBattle) {
      s.memberCasts(kMagic, 2, 2);
    } else {
      s.cast(kMagic, 2 * 100 + 2, {});
    }
    EXPECT_EQ(s.t.PartyState(pe::kFlying), c.flying) << c.what;
    EXPECT_EQ(s.t.PartyState(pe::kFlyingSteps), c.flyingSteps) << c.what;
    EXPECT_EQ(s.t.PartyState(pe::kInvisible), c.invisible) << c.what;
    EXPECT_EQ(s.t.PartyState(pe::kInvisibleSteps), c.invisibleSteps) << c.what;
  }
}

TEST(LastingEffects, ALastingMapKeepsItsRevealModeUnlessTheFloorRestrictsIt) {
  struct Case {
    const char* what;
    int restriction;
    double revealAfter;
  };
  for (const Case& c : {Case{"no restriction", 0, 3}, Case{"a restricted floor keeps the earlier mode", 1, 2}}) {
    SpellRig s;
    s.spell(kMagic, sp::magic::kLocate, 3, 3, 0);
    s.t.FloorSettings(data::floor::settings::kLocationLimit) = c.restriction;
    // An earlier mode that differs from the spell's 3, so a mode kept on a restricted floor can be
    // told from a new one. The view mode becomes 3 on both floors.
    s.t.ParameterBlock(pb::kSpellMapEffect) = 2;
    s.cast(kMagic, 2 * 100 + 2, {});
    EXPECT_EQ(s.t.ParameterBlock(pb::kViewMode), 3) << c.what;
    EXPECT_EQ(s.t.ParameterBlock(pb::kSpellMapEffect), c.revealAfter) << c.what;
    EXPECT_EQ(s.waits(), 1) << c.what;
  }
}

// A second parameter of 0 shows the map a single time. The lasting view set beforehand is switched
// off by it, while the test play state has to be 2 again once the cast is over.
TEST(LastingEffects, TheMapShownOnceWaitsEndsALastingMapAndGivesTestPlayBack) {
  SpellRig s(platform::Script{}.key("x"));
  s.spell(kMagic, sp::magic::kLocate, 3, 0, 0);
  s.t.ParameterBlock(pb::kViewMode) = 3;
  s.t.ParameterBlock(pb::kTestPlayState) = 2;
  s.cast(kMagic, 2 * 100 + 2, {});
  EXPECT_EQ(s.t.ParameterBlock(pb::kViewMode), 0);
  EXPECT_EQ(s.t.ParameterBlock(pb::kSpellMapEffect), 0);
  EXPECT_EQ(s.t.ParameterBlock(pb::kTestPlayState), 2);
  EXPECT_TRUE(s.r.rig.device.script().empty());  // the key ended the wait
}

// The same parameters give a lasting map outside battle, so the two zeros here are due to the
// battle alone.
TEST(LastingEffects, TheLocationDoesNothingInBattle) {
  SpellRig s;
  s.spell(kMagic, sp::magic::kLocate, 3, 3, 0);
  s.memberCasts(kMagic, 2, 2);
  EXPECT_EQ(s.t.ParameterBlock(pb::kViewMode), 0);
  EXPECT_EQ(s.t.ParameterBlock(pb::kSpellMapEffect), 0);
}

}  // namespace
}  // namespace tarno::magic::test
