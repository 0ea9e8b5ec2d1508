// The classic rules that may change a member's action after its plans, in
// scenarios whose monsters have no attack patterns.

#include "battle/monster_tactics/classic_choice.hpp"
#include "tactics_fixture.hpp"

namespace tarno::battle::test {
namespace {

namespace ba = data::battle;
namespace mon = data::monsters;
namespace sp = data::spells;

// Drives the classic rules through three entry points: the level draw, the preference scan and the
// whole change of one member's action. The fixture strips monster 0 of attacks, gaze, breath and
// calls, so each test gives back only what it checks. It forms every group with nine members,
// which the crowd cases need. Action codes hold the kind in the units digit and the target slot in
// the tens: 20 is melee at slot 2. Draws are scripted in the order the rules take them, so an
// added, dropped or reordered draw breaks the cases.
struct Classic : TacticsTest {
  Classic() {
    clearSpells();
    t.MonsterTable(0, 1) = 0;   // type 0, no attacks
    t.MonsterTable(0, 4) = 0;   // no gaze
    t.MonsterTable(0, 9) = 0;   // no breath
    t.MonsterTable(0, 13) = 0;  // cannot call for help
    for (int g = 0; g < ba::kGroups; ++g) r.formGroup(g, 0, 9);
  }
  // The capacity spans two neighbouring fields. Each decimal digit of the low one counts the casts
  // of one level, from the units up: 1 is a cast at level 1, 10 at level 2, 100 at level 3.
  void capacity(int first, double low, double high = 0) {
    ba::setMemberState(t, 0, 0, first, low);
    ba::setMemberState(t, 0, 0, first + 1, high);
  }
  /// Member m of group g, holding `code`, after the classic rules with exactly these draws.
  int classic(int code, std::vector<float> values, int g = 0, int m = 0) {
    ba::setMemberState(t, g, m, ba::member::kAction, code);
    draws(std::move(values));
    tactics::classicChoice(phase, g, m);
    // The whole script must be spent, so a case also proves how many tests were rolled, not just
    // the resulting code.
    EXPECT_EQ(r.random.scriptedUsed(), r.random.scriptedCount());
    return action(g, m);
  }
};

TEST_F(Classic, TheLevelDraw) {
  struct Case {
    const char* what;
    double low;
    std::vector<float> draws;
    int level;
  };
  // The scan starts at level 3 and goes down. With 101, r = 0.1 gives 1 < 3 and declines level 3,
  // level 2 is empty and costs no draw, then 0.5 gives 5 and takes level 1.
  const std::vector<Case> cases{
      {"casts at level 1 only: levels 3 and 2 are passed", 1, {0.5f}, 1},
      {"a level with casts is taken when r x 10 >= 3", 100, {0.5f}, 3},
      {"declined, down to the next level with casts", 101, {0.1f, 0.5f}, 1},
      {"run past level 1 without a level-1 cast: gives up", 10, {0.1f}, 0},
      {"run past level 1 with a level-1 cast: settles on 1", 11, {0.1f, 0.1f}, 1},
  };
  for (const Case& c : cases) {
    capacity(ba::member::kMagicCapacity, c.low);
    draws(c.draws);
    EXPECT_EQ(tactics::drawSpellLevel(phase, 0, 0, ba::member::kMagicCapacity, 3), c.level) << c.what;
    EXPECT_EQ(r.random.scriptedUsed(), c.draws.size()) << c.what;
  }
}

TEST_F(Classic, ThePreferenceScan) {
  spell(43, 2, sp::magic::kBanish, 1, 0, 0);
  spell(45, 2, sp::magic::kFire, 1, 0, 0);
  spell(47, 2, sp::magic::kFire, 1, 0, 0);
  spell(41, 1, sp::magic::kCold, 1, 0, 0);
  draws({0.5f});
  EXPECT_EQ(tactics::preferredSpell(phase, false, 2), 43);  // the first order's first candidate, r x 30 > 10
  // 0.2 x 30 = 6 is not above 10, so spell 43 is declined. Spells 45 and 47 are of the same kind,
  // and the lower number wins.
  draws({0.2f});
  EXPECT_EQ(tactics::preferredSpell(phase, false, 2), 45);  // declined: the next order's first, no draw
  draws({0.5f});
  EXPECT_EQ(tactics::preferredSpell(phase, false, 3), 43);  // nothing at level 3: level 2
  draws({0.5f});
  EXPECT_EQ(tactics::preferredSpell(phase, false, 1), 41);
}

TEST_F(Classic, ThePreferenceScanFallsToLevelsWithoutCasts) {
  spell(1, 1, sp::holy::kKill, 1, 0, 0);
  spell(2, 1, sp::holy::kDamage, 1, 99, 6);
  spell(3, 1, sp::holy::kLowerPartyAc, 1, 5, 2);  // lasts the expedition: never chosen
  draws({0.5f});
  // No spell exists at level 2, so the scan drops to level 1. The damage spell beats the
  // lower-numbered kill spell, so the order of kinds counts before the spell number.
  EXPECT_EQ(tactics::preferredSpell(phase, true, 2), 2);  // the rolled-HP damage comes first
}

TEST_F(Classic, SpellsBreathCallForHelpGazeAndTheCrowd) {
  spell(41, 1, sp::magic::kFire, 1, 0, 0);
  const float n = 0.9f;  // a draw that fires none of the crowd rule's four tests
  struct Case {
    const char* what;
    int type, breath, call, gaze;
    double magic;
    Surprise surprise;
    int group, member;
    std::vector<float> draws;
    int code;
  };
  // A magic spell takes four draws: the school skip, the many-living test, the level and the
  // preference. The magician's 0.1 is drawn too, but does not make it skip. A draw can also be
  // spent on a rule that then cannot apply: nine living members refuse the call for help even at
  // 0.0. The crowd rule rolls up to four tests and stops at the first that holds; group 3's member
  // 1 passes three draws of 0.0 and is caught by the fourth.
  const std::vector<Case> cases{
      {"a magic spell", 0, 0, 0, 0, 1, Surprise::kNone, 0, 0, {0.5f, 0.5f, 0.5f, 0.5f}, 21},
      {"the 25 % skip, then no holy casts", 0, 0, 0, 0, 1, Surprise::kNone, 0, 0, {0.1f, n, n, n, n}, 20},
      {"a magician never skips", 1, 0, 0, 0, 1, Surprise::kNone, 0, 0, {0.1f, 0.5f, 0.5f, 0.5f}, 21},
      {"many living members: both schools skipped", 0, 0, 0, 0, 1, Surprise::kNone, 0, 0, {0.5f, 0.05f, n, n, n, n}, 20},
      {"no spells after the monsters' surprise: breath", 0, 1, 0, 0, 1, Surprise::kByMonsters, 0, 0, {0.598f}, 22},
      {"breath only 598 times in 1000", 0, 1, 0, 0, 0, Surprise::kNone, 0, 0, {0.599f, n, n, n, n}, 20},
      {"no call for help with more than five living", 0, 0, 1, 0, 0, Surprise::kNone, 0, 0, {0.0f, n, n, n, n}, 20},
      {"a gaze of stone six times in ten", 0, 0, 0, 2, 0, Surprise::kNone, 0, 0, {0.59f}, 25},
      {"group 0's member 4 stands back", 0, 0, 0, 0, 0, Surprise::kNone, 0, 4, {0.4f}, 26},
      {"group 0's member 3 never does", 0, 0, 0, 0, 0, Surprise::kNone, 0, 3, {0.0f, n, n, n}, 20},
      {"group 3's member 1 stands back", 0, 0, 0, 0, 0, Surprise::kNone, 3, 1, {0.0f, 0.0f, 0.0f, 0.1f}, 26},
  };
  for (const Case& c : cases) {
    // All cases share monster 0's row, so each one sets every trait again, zeros included, or the
    // trait of an earlier case would still act.
    mon::setType(t, 0, c.type);
    mon::setBreath(t, 0, c.breath);
    mon::setCallsForHelp(t, 0, c.call);
    mon::setGaze(t, 0, c.gaze);
    mon::setMagicSpellLevel(t, 0, 1);
    capacity(ba::member::kMagicCapacity, c.magic);
    state.surprise = c.surprise;
    // The member starts with melee at slot 2, and a rule that fires changes only the units digit:
    // 21 spell, 22 breath, 25 gaze, 26 nothing.
    EXPECT_EQ(classic(20, c.draws, c.group, c.member), c.code) << c.what;
  }
}

TEST_F(Classic, AFewLivingMembersCallForHelpThreeTimesInFour) {
  mon::setCallsForHelp(t, 0, 1);
  // Five is the largest number of living members that may still call; this replaces the fixture's
  // nine. A draw of 0.75 still calls, while 0.76 fails and goes on to the four crowd draws.
  r.formGroup(0, 0, 5);
  EXPECT_EQ(classic(20, {0.75f}), 23);
  EXPECT_EQ(classic(20, {0.76f, 0.9f, 0.9f, 0.9f, 0.9f}), 20);
}

TEST_F(Classic, NoSpellsWithAnEmptyCapacity) {
  spell(41, 1, sp::magic::kFire, 1, 0, 0);
  mon::setMagicSpellLevel(t, 0, 1);
  capacity(ba::member::kMagicCapacity, 0);
  // The four draws all belong to the crowd rule: with no casts left, neither the school skip nor
  // the many-living test is rolled.
  EXPECT_EQ(classic(20, {0.9f, 0.9f, 0.9f, 0.9f}), 20);
}

}  // namespace
}  // namespace tarno::battle::test
