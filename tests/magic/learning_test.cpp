// Spell learning: the draws, the seven tests and the points a level brings,
// on one adventurer of a class that learns holy spells from level 1 and a
// new level every level, holy spells 1-3 of levels 1-3 offered at rate 100.

#include "magic/learning.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/random.hpp"
#include "data/builtin_words.hpp"
#include "data/fields/ability_modifiers.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/spells.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "shell/shell_rig.hpp"

namespace tarno::magic {
namespace {

namespace adv = data::adventurers;
namespace classes = data::classes;
namespace sp = data::spells;
namespace rs = data::settings;
namespace mods = data::modifiers;

constexpr int kRow = 0;
constexpr int kClass = 0;
// The aptitudes are decimal digits of one number: thousands for holy, hundreds for magic, and a
// last digit of 1 for a class in use. Adding two of these constants counts that last digit twice,
// so 1 has to be taken off again: 1001 + 101 - 1 = 1101.
constexpr int kHolyAptitude = 1001;  // in use, learns holy spells
constexpr int kMagicAptitude = 101;
constexpr int kNoAptitude = 1;

// Packs two table fields. A rate of 100 is stored as 1001, the rate in front of a last digit of 1.
// Level 2 is stored as 2002, where the last digit is the spell's level; the case that writes 1000
// therefore has level 0 although its thousands digit is 1.
void offer(data::Tables& t, int spell, int level, int rate = 100) {
  t.SpellTable(spell, sp::field::kUseAndLearning) = rate * 10 + 1;
  t.SpellTable(spell, sp::field::kLevelAndCost) = level * 1000 + level;
}

// The common ground of the tests, to be called before a case's own changes, since it would
// overwrite them. The magic school gets start and stage levels too, so a case can switch it on
// through the class aptitude and an offered spell alone.
void setUp(data::Tables& t) {
  t.ClassTable(kClass, 0) = kHolyAptitude;
  classes::setSpellStartLevel(t, kClass, School::Holy, 1);
  classes::setSpellStageLevels(t, kClass, School::Holy, 1);
  classes::setSpellStartLevel(t, kClass, School::Magic, 1);
  classes::setSpellStageLevels(t, kClass, School::Magic, 1);
  rs::setHighestHolySpellLevel(t, 9);
  rs::setHighestMagicSpellLevel(t, 9);
  rs::setSpellSystem(t, rs::kSpellCounts);
  for (int level = 1; level <= 3; ++level) offer(t, level, level);
}

// The maximum lies in the column right after the points left, so one pool index addresses the
// pair.
void points(data::Tables& t, int pool, long left, long maximum) {
  t.CharacterCounters(kRow, pool) = left;
  t.CharacterCounters(kRow, pool + 1) = maximum;
}

// One row of the table test: a change to the common setup, the call's arguments and what must come
// back. A setup runs after setUp and may override any of it.
struct Case {
  const char* what;
  std::function<void(data::Tables&)> setup;
  int level;
  LearnMode mode;
  std::vector<float> draws;  ///< exactly the draws the call takes
  std::vector<int> learnt;
  // Under the spell-count system these are packed decimals, one digit for each spell level with
  // level 1 in the units: 357 is seven casts of level 1, five of level 2 and three of level 3.
  // Under the point system they are plain totals.
  long holyLeft, holyMax;
  long magicLeft = 0, magicMax = 0;
};

// The lambda holds its own copy of the list, because it runs long after this function has
// returned.
auto known(std::vector<int> spells) {
  return [spells](data::Tables& t) {
    for (const int s : spells) adv::setKnowsSpell(t, kRow, s, true);
  };
}
// Runs a before b, so where both write the same field b has the last word. Calls nest when a case
// needs three changes.
auto both(std::function<void(data::Tables&)> a, std::function<void(data::Tables&)> b) {
  return [a, b](data::Tables& t) {
    a(t);
    b(t);
  };
}
auto holyPoints(long left, long maximum) {
  return [=](data::Tables& t) { points(t, adv::counter::kHolyPointsLeft, left, maximum); };
}
auto pointSystem() {
  return [](data::Tables& t) { rs::setSpellSystem(t, rs::kSpellPoints); };
}
void nothing(data::Tables&) {}

constexpr LearnMode kLearn = LearnMode::Learn;
constexpr LearnMode kRecount = LearnMode::RecountOnly;

// A draw learns when it is at or below rate plus bonus: 50 accepts 0.5 and refuses 0.51, and 0
// still accepts a draw of exactly 0. A known spell takes its draw as well, so level 2 with spell 1
// known needs two draws; dropping that draw would shift every later one. A recount never lowers a
// maximum, and what the maximum gains is added to the points left: from 1 of 3 at level 2 the
// maximum becomes 35, a gain of 32, and 33 are left.
TEST(SpellLearning, EachCaseLearnsAndCountsAsItSays) {
  const std::vector<Case> cases{
      {"level 1", nothing, 1, kLearn, {0.5f}, {1}, 3, 3},
      {"level 2", both(known({1}), holyPoints(3, 3)), 2, kLearn, {0.5f, 0.5f}, {2}, 35, 35},
      {"level 3", both(known({1, 2}), holyPoints(35, 35)), 3, kLearn, {0.5f, 0.5f, 0.5f}, {3}, 357, 357},
      {"points at level 1", pointSystem(), 1, kLearn, {0.5f}, {1}, 3, 3},
      {"points at level 2", both(pointSystem(), both(known({1}), holyPoints(3, 3))), 2, kLearn, {0.5f, 0.5f}, {2},
       11, 11},
      {"points at level 3", both(pointSystem(), both(known({1, 2}), holyPoints(11, 11))), 3, kLearn,
       {0.5f, 0.5f, 0.5f}, {3}, 26, 26},
      {"a level every 3 levels, at level 4",
       [](data::Tables& t) { classes::setSpellStageLevels(t, kClass, School::Holy, 3); }, 4, kLearn,
       {0.5f, 0.5f}, {1, 2}, 24, 24},
      {"a drain's recount keeps the maximum and the points left", holyPoints(123, 357), 1, kRecount, {}, {}, 123,
       357},
      {"a recount raises a maximum below the level's", holyPoints(1, 3), 2, kRecount, {}, {}, 33, 35},
      {"a recount of points after a drain", both(pointSystem(), holyPoints(4, 26)), 1, kRecount, {}, {}, 4, 26},
      {"rate + bonus of 100 learns on the highest draw",
       [](data::Tables& t) {
         offer(t, 1, 1, 80);
         adv::setAbility(t, kRow, mods::kAbility4HolyLearning.ability, 10);
         // 80 + 20 = 100, so even a draw of 0.9999 has to learn.
         mods::setModifier(t, mods::kAbility4HolyLearning, 10, 20);
       },
       1, kLearn, {0.9999f}, {1}, 3, 3},
      {"rate + bonus of 0 learns on a draw of 0",
       [](data::Tables& t) {
         offer(t, 1, 1, 20);
         adv::setAbility(t, kRow, mods::kAbility4HolyLearning.ability, 10);
         // 20 - 20 = 0. This spell still takes a draw, unlike one whose own rate is 0, which is
         // passed over without drawing.
         mods::setModifier(t, mods::kAbility4HolyLearning, 10, -20);
       },
       1, kLearn, {0.0f}, {1}, 3, 3},
      {"rate + bonus of 0 and a draw above 0",
       [](data::Tables& t) {
         offer(t, 1, 1, 20);
         adv::setAbility(t, kRow, mods::kAbility4HolyLearning.ability, 10);
         mods::setModifier(t, mods::kAbility4HolyLearning, 10, -20);
       },
       1, kLearn, {0.0001f}, {}, 3, 3},
      {"a score of 0 has no bonus", [](data::Tables& t) { offer(t, 1, 1, 50); }, 1, kLearn, {0.5f}, {1}, 3, 3},
      {"a score of 45 has no bonus",
       [](data::Tables& t) {
         offer(t, 1, 1, 50);
         // At a score of 45 the rate stays at a bare 50, so 0.51 has to fail.
         adv::setAbility(t, kRow, mods::kAbility4HolyLearning.ability, 45);
       },
       1, kLearn, {0.51f}, {}, 3, 3},
      {"a known spell still draws", known({1}), 1, kLearn, {0.5f}, {}, 3, 3},
      {"the same level again draws again and counts nothing more", holyPoints(3, 3), 1, kLearn, {0.5f}, {1}, 3, 3},
      {"rate 0 is never drawn for", [](data::Tables& t) { offer(t, 1, 1, 0); }, 1, kLearn, {}, {}, 3, 3},
      {"level digit 0 is never learnt", [](data::Tables& t) { t.SpellTable(1, sp::field::kLevelAndCost) = 1000; },
       1, kLearn, {}, {}, 3, 3},
      {"monsters-only spells are not drawn for", [](data::Tables& t) { sp::setCasters(t, 1, sp::kMonstersOnly); }, 1,
       kLearn, {}, {}, 3, 3},
      {"spells 81-120 are never learnt", [](data::Tables& t) { offer(t, 81, 1); offer(t, 101, 1); }, 1, kLearn,
       {0.5f}, {1}, 3, 3},
      {"the class limit bars a level-2 spell under counts",
       [](data::Tables& t) { classes::setSpellLevelLimit(t, kClass, School::Holy, 1); }, 2, kLearn, {0.5f}, {1},
       35, 35},
      {"the class limit does not bar under points",
       both(pointSystem(), [](data::Tables& t) { classes::setSpellLevelLimit(t, kClass, School::Holy, 1); }), 2,
       kLearn, {0.5f, 0.5f}, {1, 2}, 11, 11},
      {"the scenario's highest level lowers the reached level",
       [](data::Tables& t) { rs::setHighestHolySpellLevel(t, 1); }, 3, kLearn, {0.5f}, {1}, 7, 7},
      {"a level below the first learns nothing",
       [](data::Tables& t) { classes::setSpellStartLevel(t, kClass, School::Holy, 3); }, 2, kLearn, {}, {}, 0, 0},
      {"without the aptitude and no spell known, nothing changes",
       both([](data::Tables& t) { t.ClassTable(kClass, 0) = kNoAptitude; }, holyPoints(5, 7)), 5, kLearn, {}, {}, 5,
       7},
      {"without the aptitude: known spells per level",
       [](data::Tables& t) {
         t.ClassTable(kClass, 0) = kNoAptitude;
         // Spell 4 joins spell 1 on level 1. The two draws go to these two, since a draw of 0.5
         // for spell 2 or 3 at rate 100 would have learnt it. Spell 4 is learnt first and counted
         // afterwards, which gives 2 casts for two known spells.
         offer(t, 4, 1);
         adv::setKnowsSpell(t, kRow, 1, true);
       },
       5, kLearn, {0.5f, 0.5f}, {4}, 2, 2},
      {"without the aptitude no level falls and no cast moves to another level",
       [](data::Tables& t) {
         t.ClassTable(kClass, 0) = kNoAptitude;
         for (const int s : {1, 2}) offer(t, s, 1);
         // Moves spell 3 down from level 3 and sets its rate to 0, so that it takes no draw and
         // cannot add to the count of level 1.
         offer(t, 3, 1, 0);
         offer(t, 4, 2);
         for (const int s : {5, 6, 7, 8}) offer(t, s, 3);
         for (const int s : {1, 2, 4, 5, 6, 7, 8}) adv::setKnowsSpell(t, kRow, s, true);
         // The known spells number two, one and four on levels 1, 2 and 3, against an old maximum
         // of seven, five and three. The larger digit wins on each level, so 357 becomes 457 and
         // not 412. Only level 3 gains, by one cast, so the points left go from 7 to 107.
         points(t, adv::counter::kHolyPointsLeft, 7, 357);
       },
       5, kLearn, {0.5f, 0.5f}, {}, 107, 457},
      {"both schools in one call",
       [](data::Tables& t) {
         t.ClassTable(kClass, 0) = kHolyAptitude + kMagicAptitude - 1;
         // setUp offers holy spells only, so the magic school needs a spell of its own. The holy
         // school is worked through first, which fixes the order of the learnt list and of the
         // draws.
         offer(t, 41, 1);
       },
       1, kLearn, {0.5f, 0.5f}, {1, 41}, 3, 3, 3, 3},
      {"the magic school uses ability 3",
       [](data::Tables& t) {
         t.ClassTable(kClass, 0) = kMagicAptitude;
         offer(t, 41, 1, 90);
         // 90 + 10 = 100 lets the draw 0.9999 learn. With the holy aptitude gone, spell 1 takes no
         // draw although it is still on offer.
         adv::setAbility(t, kRow, mods::kAbility3MagicLearning.ability, 5);
         mods::setModifier(t, mods::kAbility3MagicLearning, 5, 10);
       },
       1, kLearn, {0.9999f}, {41}, 0, 0, 3, 3},
  };
  for (const Case& c : cases) {
    // Fresh tables for each case, since learning writes known spells and points that would leak
    // into the next one.
    auto tables = std::make_unique<data::Tables>();
    data::Tables& t = *tables;
    setUp(t);
    c.setup(t);
    Random random = Random::scripted(c.draws);
    const Learning l = learnSpells(t, random, kRow, c.level, c.mode);
    // Too few draws would leave the learnt list intact in many cases, so the number used is
    // checked on its own.
    EXPECT_EQ(random.scriptedUsed(), c.draws.size()) << c.what;
    EXPECT_EQ(l.learnt, c.learnt) << c.what;
    // The returned list and the adventurer's record are separate results, and both must show the
    // spell.
    for (const int s : c.learnt) EXPECT_TRUE(adv::knowsSpell(t, kRow, s)) << c.what << " " << s;
    EXPECT_EQ(l.points[0], c.holyLeft) << c.what;
    EXPECT_EQ(l.points[1], c.holyMax) << c.what;
    EXPECT_EQ(l.points[2], c.magicLeft) << c.what;
    EXPECT_EQ(l.points[3], c.magicMax) << c.what;
  }
}

// Nobody knows spell 2 here, yet its negative level must still raise the subscript error: the
// level is used before it matters whether the spell is known.
TEST(SpellLearning, WithoutTheAptitudeADamagedSpellLevelIsErrorNine) {
  for (const int level : {-1, -55555}) {
    auto tables = std::make_unique<data::Tables>();
    data::Tables& t = *tables;
    setUp(t);
    t.ClassTable(kClass, 0) = kNoAptitude;
    t.SpellTable(2, sp::field::kLevelAndCost) = level;
    Random random = Random::scripted({});
    try {
      learnSpells(t, random, kRow, 5, kLearn);
      // Reached only when nothing was thrown; without it a silent return would pass the test.
      ADD_FAILURE() << "level " << level << " raised nothing";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), error::kSubscript) << "level " << level;
    }
  }
}

// Branches are compared only while the setting is on. A thousands digit of 1 means holy branch 2,
// so a spell of branch 2 is drawn for and one of branch 1 is not. A digit of 3 leaves only the
// common branch 0, while 4 restricts magic alone and keeps holy branch 1. With the setting off,
// even branch 3 is open to an adventurer of branch 1.
TEST(SpellLearning, BranchesDecideWhoLearnsWhat) {
  struct BranchCase {
    const char* what;
    bool branchesUsed;
    int spellBranch;
    int holyDigit;  ///< the thousands digit of field 9
    bool drawn;
  };
  const std::vector<BranchCase> cases{
      {"branch 0 is open to all", true, 0, 3, true},
      {"the adventurer's own branch", true, 2, 1, true},
      {"another branch", true, 1, 1, false},
      {"common only", true, 1, 3, false},
      {"common only in magic keeps the holy branch", true, 1, 4, true},
      {"branches off", false, 3, 0, true},
  };
  for (const BranchCase& c : cases) {
    auto tables = std::make_unique<data::Tables>();
    data::Tables& t = *tables;
    setUp(t);
    t.SystemSettings(72) = c.branchesUsed ? 1 : 0;
    sp::setSchool(t, 1, c.spellBranch);
    t.CharacterTable(kRow, adv::field::kSpellSchools) = c.holyDigit * 1000;
    // A barred spell gets an empty script, because it must be passed over before any draw is made.
    Random random = Random::scripted(c.drawn ? std::vector<float>{0.5f} : std::vector<float>{});
    const Learning l = learnSpells(t, random, kRow, 1, kLearn);
    EXPECT_EQ(l.learnt, c.drawn ? std::vector<int>{1} : std::vector<int>{}) << c.what;
  }
}

// The thousands digit t gives the holy branch as t + 1 for 0 to 2, and 3 means common only. From 4
// to 7 the same pattern repeats with magic restricted to common as well, so 6 is holy branch 3 and
// no magic branch. Otherwise the ten-thousands digit u gives the magic branch: 3 is branch 4, and
// 4 comes back to branch 1.
TEST(SpellLearning, TheAdventurersBranchInEachSchool) {
  struct BranchOf {
    int t, u;
    Branch holy, magic;
  };
  const std::vector<BranchOf> cases{
      {0, 0, {false, 1}, {false, 1}}, {2, 2, {false, 3}, {false, 3}}, {3, 1, {true, 0}, {false, 2}},
      {4, 0, {false, 1}, {true, 0}},  {6, 2, {false, 3}, {true, 0}},  {7, 0, {true, 0}, {true, 0}},
      {1, 4, {false, 2}, {false, 1}}, {1, 3, {false, 2}, {false, 4}},
  };
  for (const BranchOf& c : cases) {
    auto tables = std::make_unique<data::Tables>();
    tables->CharacterTable(kRow, adv::field::kSpellSchools) = c.u * 10000 + c.t * 1000;
    const Branch holy = adventurerBranch(*tables, kRow, School::Holy);
    const Branch magic = adventurerBranch(*tables, kRow, School::Magic);
    EXPECT_EQ(holy.commonOnly, c.holy.commonOnly) << c.t << "," << c.u;
    // The 0 beside a common-only entry in the table is just a filler, so the number is compared
    // only when there is a branch.
    if (!holy.commonOnly) {
      EXPECT_EQ(holy.branch, c.holy.branch) << c.t << "," << c.u;
    }
    EXPECT_EQ(magic.commonOnly, c.magic.commonOnly) << c.t << "," << c.u;
    if (!magic.commonOnly) {
      EXPECT_EQ(magic.branch, c.magic.branch) << c.t << "," << c.u;
    }
  }
}

// Five spells share one field, one decimal digit each, with the lowest spell in the units. Spell 5
// is thus the top digit of field 24 and spell 6 the bottom digit of field 25. Starting from 1111
// and 11110, learning must add 10000 to the first and 1 to the second; a wrong field or digit
// would disturb a neighbour that is already known.
TEST(SpellLearning, SpellsFiveAndSixKeepTheirNeighbours) {
  auto tables = std::make_unique<data::Tables>();
  data::Tables& t = *tables;
  setUp(t);
  offer(t, 5, 1);
  offer(t, 6, 1);
  t.CharacterTable(kRow, 24) = 1111;
  t.CharacterTable(kRow, 25) = 11110;
  Random random = Random::scripted({0.5f, 0.5f, 0.5f, 0.5f});
  learnSpells(t, random, kRow, 1, kLearn);
  EXPECT_EQ(t.CharacterTable(kRow, 24), 11111);
  EXPECT_EQ(t.CharacterTable(kRow, 25), 11111);
}

// Under rule 1 the message goes to row 17, under rules 0 and 2 to row 19. With nothing learnt the
// cursor stays at column 23 of row 17 and no text appears.
TEST(SpellLearning, TheRoutineTellsWhereTheLevelUpRuleSays) {
  struct Placed {
    const char* what;
    int rule;
    bool learns;
    int row;
  };
  const std::vector<Placed> cases{{"random rule", 1, true, 17}, {"by class", 0, true, 19},
                                  {"free choice", 2, true, 19}, {"nothing learnt", 1, false, 17}};
  for (const Placed& c : cases) {
    test::ShellRig r;
    data::Tables& t = *r.tables;
    data::setBuiltinWords(t);
    setUp(t);
    rs::setLevelUpAbilityRule(t, c.rule);
    if (!c.learns) offer(t, 1, 1, 0);
    // One draw is all the routine may take, for spell 1; a second one fails the test. In the last
    // case the rate of 0 means that not even this one is used.
    r.random.script({0.5f}, Random::PastScript::Fail);
    // The routine takes no arguments beyond the context, so the adventurer's row and the choice to
    // learn rather than recount go in through the parameter block and must be set before the call.
    t.ParameterBlock(data::pb::kCharacter) = kRow;
    t.ParameterBlock(data::pb::kSpellOrItem) = 1;
    t.ParameterBlock(data::pb::kRecountOnly) = 0;
    learnRoutine(r.ctx);
    // The message has ten full-width characters of two columns each, so the cursor ends at 23 + 20
    // = 43.
    EXPECT_EQ(r.screen().cursorColumn(), 23 + (c.learns ? 20 : 0)) << c.what;
    EXPECT_EQ(r.screen().cursorRow(), c.row) << c.what;
    EXPECT_EQ(r.row(c.row).find("新しい呪文を習得した") == std::string::npos, !c.learns) << c.what;
  }
}

}  // namespace
}  // namespace tarno::magic
