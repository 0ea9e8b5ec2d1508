// The fountain: which fountains act, each kind's effect on the member who
// enters, and the screen a player goes through.

#include <gtest/gtest.h>

#include "core/random.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/floor.hpp"
#include "data/fields/rule_settings.hpp"
#include "dungeon/fountain.hpp"
#include "square_rig.hpp"

namespace tarno::dungeon {
namespace {

using platform::Script;
using test::FloorBuilder;
using test::SquareRig;
namespace adv = data::adventurers;
namespace fl = data::floor;
namespace pb = data::pb;
namespace st = data::settings;

// The roster row of the member who enters; the screen names the same member with key "1".
constexpr int kRow = 0;

struct FountainRig : SquareRig {
  // The default is kind 12, which fills the hit points. The maximum of 18 set below is what the
  // ability cases are capped at.
  explicit FountainRig(Script s = Script{}, std::array<int, 4> parameters = {12, 0, 0, 0})
      : SquareRig(std::move(s), fl::kFountain, parameters) {
    t.SystemSettings(st::kSpecialAbilityMaximumCell) = 18;
  }
  /// Enters the fountain as member `kRow`; returns the levels spell
  /// learning was called for.
  std::vector<int> enter(const Fountain& f) {
    std::vector<int> levels;
    // The callback stands in for spell learning. It teaches nothing and only notes the level
    // passed in `kSpellOrItem`, so changes to the spell fields come from the fountain alone.
    enterFountain(ctx, kRow, f, [&](Context& c) {
      EXPECT_EQ(c.tables.ParameterBlock(pb::kCharacter), kRow);
      EXPECT_EQ(c.tables.ParameterBlock(pb::kRecountOnly), 0);
      levels.push_back(num::whole(c.tables.ParameterBlock(pb::kSpellOrItem)));
    });
    return levels;
  }
  double condition() { return t.CharacterTable(kRow, 0); }
};

TEST(Fountain, WhichFountainsAct) {
  struct Case {
    Fountain f;
    bool acts;
  };
  // The fields are kind, amount, mode and target. For class (9), alignment (11) and condition
  // (14), mode 1 needs a valid target: rows 0 to 14, 1 to 3 and 1 to 6. Mode 2 draws one, so {9,
  // 0, 2, 15} acts although 15 is no class. Kinds 0 and 15 lie outside the range.
  const std::vector<Case> cases{
      {{1, 2, 1, 0}, true},   {{0, 0, 0, 0}, false},  {{15, 0, 0, 0}, false}, {{1, 2, 0, 0}, false},
      {{1, 2, 4, 0}, false},  {{9, 0, 1, 14}, true},  {{9, 0, 1, 15}, false}, {{9, 0, 2, 15}, true},
      {{11, 0, 1, 3}, true},  {{11, 0, 1, 4}, false}, {{11, 0, 2, 9}, true},  {{14, 0, 1, 6}, true},
      {{14, 0, 1, 0}, false}, {{14, 0, 2, 0}, true},  {{12, 0, 0, 0}, true},  {{10, 1, 3, 0}, true},
  };
  FountainRig r;
  st::setAlignmentUsed(r.t, true);
  r.t.SystemSettings(71) = 0;
  for (const Case& c : cases) EXPECT_EQ(fountainActs(r.t, c.f), c.acts) << c.f.kind << " " << c.f.mode << " " << c.f.target;
  r.t.SystemSettings(71) = 10;  // ages are not used
  EXPECT_FALSE(fountainActs(r.t, {10, 1, 1, 0}));
  st::setAlignmentUsed(r.t, false);
  EXPECT_FALSE(fountainActs(r.t, {11, 0, 1, 2}));
}

TEST(Fountain, AbilitiesRiseToTheMaximumAndFallToLoss) {
  struct Case {
    int kind, amount, mode, before, after;
    double condition;
    std::vector<float> draws;
  };
  // 17 + 3 would be 20 and stops at 18. 4 - 5 falls below zero, which leaves 0 and sets the
  // condition to 30000. In mode 3 the draw picks the direction: 0.2 raises and 0.7 lowers.
  const std::vector<Case> cases{
      {1, 3, 1, 10, 13, 1, {}},   {1, 3, 1, 17, 18, 1, {}},  {1, 3, 1, 25, 18, 1, {}},  // above the maximum: down to it
      {2, 3, 2, 4, 1, 1, {}},     {2, 5, 2, 4, 0, 30000, {}}, {2, 5, 2, 25, 20, 1, {}}, // lowering ignores the maximum
      {8, 2, 3, 10, 12, 1, {0.2}}, {8, 2, 3, 10, 8, 1, {0.7}},
  };
  for (const Case& c : cases) {
    FountainRig r;
    r.random = Random::scripted(c.draws);
    r.t.CharacterTable(kRow, 0) = 1;
    r.t.CharacterTable(kRow, 10) = 10000 + 1111;  // a mark above the abilities stays
    adv::setAbility(r.t, kRow, c.kind, c.before);
    // Kinds go in pairs, 1 with 2 and 7 with 8. The partner must keep its value when one of them
    // is written.
    const int other = c.kind % 2 == 1 ? c.kind + 1 : c.kind - 1;
    const int otherBefore = adv::ability(r.t, kRow, other);
    r.enter({c.kind, c.amount, c.mode, 0});
    EXPECT_EQ(adv::ability(r.t, kRow, c.kind), c.after) << c.kind << " " << c.before;
    EXPECT_EQ(adv::ability(r.t, kRow, other), otherBefore) << c.kind;
    EXPECT_EQ(r.condition(), c.condition) << c.kind << " " << c.before;
    EXPECT_GE(r.t.CharacterTable(kRow, 10), 10000);
  }
}

TEST(Fountain, TheMaximumOfARaceBasedRuleAddsTheSexModifier) {
  FountainRig r;
  r.t.SystemSettings(st::kSpecialAbilityMaximumCell) = 55;  // the race's value + 5
  st::setNoRaces(r.t, false);
  adv::setRace(r.t, kRow, 2);
  r.t.RaceTable(2, 3) = 9;
  // With sexes off the maximum is the race's 9 + 5 = 14, so 10 + 9 = 19 is cut to 14.
  st::setSexesUsed(r.t, false);
  adv::setAbility(r.t, kRow, 3, 10);
  r.enter({3, 9, 1, 0});
  EXPECT_EQ(adv::ability(r.t, kRow, 3), 14);
}

TEST(Fountain, AClassChangeUnequipsAndHandlesTheSpellsByTheRules) {
  struct Case {
    int rule;
    std::int32_t holyLeft, holyMax;
    double knownField;
  };
  // Known: holy spells 1 and 2 (level 1) and 6 (level 3).
  const std::vector<Case> cases{{st::kSpellsUnchanged, 5, 7, 11}, {st::kSpellsFewerUses, 102, 102, 11}, {st::kSpellsLost, 0, 0, 0}};
  for (const Case& c : cases) {
    FountainRig r;
    for (int k = 0; k < 15; ++k) r.t.ClassTable(k, 0) = 0;
    r.t.ClassTable(4, 0) = 1001;  // in use, casts holy spells
    st::setSpellsAfterClassChange(r.t, c.rule);
    adv::setLevel(r.t, kRow, 3);
    r.t.CharacterTable(kRow, 14) = 12030;  // identified, equipped and cursed
    r.t.CharacterTable(kRow, 15) = 1031;
    for (int f = 24; f <= 39; ++f) r.t.CharacterTable(kRow, f) = 0;
    // Each field holds five spells, one digit each: 11 is spells 1 and 2, and the 1 in field 25 is
    // spell 6.
    r.t.CharacterTable(kRow, 24) = 11;
    r.t.CharacterTable(kRow, 25) = 1;
    for (int s = 1; s <= 80; ++s) r.t.SpellTable(s, 1) = s <= 5 ? 1 : 3;
    r.t.CharacterCounters(kRow, 2) = 5;
    r.t.CharacterCounters(kRow, 3) = 7;
    // Learning is called for each level from 1 up to the member's 3, under all three rules, even
    // where the known spells were just wiped.
    EXPECT_EQ(r.enter({9, 0, 1, 4}), (std::vector<int>{1, 2, 3})) << c.rule;
    EXPECT_EQ(adv::classRow(r.t, kRow), 4);
    // Only the thousands digit goes: 12030 becomes 10030 and stays identified. The curse does not
    // keep the item on.
    EXPECT_EQ(r.t.CharacterTable(kRow, 14), 10030);
    EXPECT_EQ(r.t.CharacterTable(kRow, 15), 31);
    EXPECT_EQ(r.t.CharacterCounters(kRow, 2), c.holyLeft) << c.rule;
    EXPECT_EQ(r.t.CharacterCounters(kRow, 3), c.holyMax) << c.rule;
    EXPECT_EQ(r.t.CharacterTable(kRow, 24), c.knownField) << c.rule;
  }
}

TEST(Fountain, AClassNotInUseChangesNothing) {
  FountainRig fixed;
  fixed.t.ClassTable(6, 0) = 0;
  const double identity = fixed.t.CharacterTable(kRow, 1);
  fixed.enter({9, 0, 1, 6});
  EXPECT_EQ(fixed.t.CharacterTable(kRow, 1), identity);
  // A random class with no class in use (hand-edited data) does nothing
  // rather than draw for ever.
  FountainRig none;
  none.random = Random::scripted({});
  for (int k = 0; k < 15; ++k) none.t.ClassTable(k, 0) = 0;
  none.enter({9, 0, 2, 0});
  // Compared with the value read from the first rig, which works because both rigs start with the
  // same member.
  EXPECT_EQ(none.t.CharacterTable(kRow, 1), identity);
  // A random class draws until it finds one in use, the member's own too.
  FountainRig drawn;
  for (int k = 0; k < 15; ++k) drawn.t.ClassTable(k, 0) = 0;
  drawn.t.ClassTable(7, 0) = 1;
  // Taken as INT(draw × 15), these are classes 0, 14 and 7. The first two are not in use, so a
  // third draw is needed.
  drawn.random = Random::scripted({0.0, 0.99, 0.5});
  EXPECT_TRUE(drawn.enter({9, 0, 2, 0}).empty());  // class 7 casts nothing
  EXPECT_EQ(adv::classRow(drawn.t, kRow), 7);
}

TEST(Fountain, AgeAlignmentHitPointsSpellPointsAndCondition) {
  FountainRig r;
  // The draws are used in order: 0.9 makes the member younger, 0.5 picks the alignment. A new
  // random step put between them would shift both.
  r.random = Random::scripted({0.9, 0.5});
  const double age = r.t.CharacterTable(kRow, 6);
  r.enter({10, 2, 1, 0});
  // Ages are kept in days: 2 years are 730. The random year taken off afterwards leaves 365.
  EXPECT_EQ(r.t.CharacterTable(kRow, 6), age + 730);
  r.enter({10, 1, 3, 0});  // random: younger
  EXPECT_EQ(r.t.CharacterTable(kRow, 6), age + 365);
  r.enter({11, 0, 1, 3});
  EXPECT_EQ(adv::alignment(r.t, kRow), 3);
  r.enter({11, 0, 2, 3});  // random: INT(0.5 × 3) + 1
  EXPECT_EQ(adv::alignment(r.t, kRow), 2);
  // The dead member gets the full 40 hit points, but the condition is left alone: filling does not
  // revive.
  r.t.CharacterTable(kRow, 0) = 20000;
  r.t.CharacterTable(kRow, 4) = 0;
  r.t.CharacterTable(kRow, 5) = 40;
  r.enter({12, 0, 0, 0});
  EXPECT_EQ(r.t.CharacterTable(kRow, 4), 40);
  EXPECT_EQ(r.condition(), 20000);  // still dead
  r.t.CharacterCounters(kRow, 3) = 321;
  r.t.CharacterCounters(kRow, 5) = 4;
  r.enter({13, 0, 0, 0});
  // Counters 2 and 4 hold the points left, 3 and 5 their maximum; the fountain copies each maximum
  // over.
  EXPECT_EQ(r.t.CharacterCounters(kRow, 2), 321);
  EXPECT_EQ(r.t.CharacterCounters(kRow, 4), 4);
  const std::vector<double> conditions{1, 101, 1001, 10000, 20000, 25000};
  for (int c = 1; c <= 6; ++c) {
    // Reset before each round, so that the new code is seen to replace the whole cell: target 1
    // gives 1, and the thousand of 1001 does not survive.
    r.t.CharacterTable(kRow, 0) = 1001;
    r.enter({14, 0, 1, c});
    EXPECT_EQ(r.condition(), conditions[std::size_t(c - 1)]) << c;
  }
}

TEST(Fountain, APlayerEntersAnHpFountain) {
  // The script ends right after the member is chosen, so the screen still shows the question and
  // the result line.
  FountainRig r(Script().key("1"));
  r.walkOn();
  EXPECT_TRUE(r.shows(34, 9, "泉があります"));
  EXPECT_TRUE(r.drewText("212 190 15 だれが入りますか ?"));
  const std::string name = sjis::toUtf8(r.t.CharacterNames(kRow));
  EXPECT_TRUE(r.shows(26, 10, name + " に何かが起こった"));

  // "x" passes the message, and the closing "8" steps forward to x 5, y 6, stored as 506, which
  // shows that the walk goes on after the fountain.
  FountainRig filled(Script().key("1").key("x").key("0").key("8"));
  filled.t.CharacterTable(kRow, 4) = 1;
  filled.walkOn();
  EXPECT_EQ(filled.t.CharacterTable(kRow, 4), filled.t.CharacterTable(kRow, 5));
  EXPECT_EQ(filled.t.PartyState(10), 506);
}

}  // namespace
}  // namespace tarno::dungeon
