// The rules applied to the tables after a load: the unpacking, the derived
// values and the danger-avoidance targets, each on tables set up by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/ability_modifiers.hpp"
#include "data/fields/items.hpp"
#include "data/parameter_block.hpp"
#include "load/danger_targets.hpp"
#include "load/derived_values.hpp"
#include "load/unpack.hpp"
#include "shell/shell_rig.hpp"

namespace tarno::load::test {
namespace {

using namespace tarno::literals;

// Gives each test a fresh rig, so cells set by hand in one cannot reach the next. By default the
// abilities are switched on with an absolute maximum of 20; tests that need something else
// overwrite those cells.
class AfterLoad : public ::testing::Test {
 protected:
  AfterLoad() {
    // Ability a is switched by cell 3 + a, so ability 1 sits in cell 4 and ability 3 in cell 6.
    for (int a = 1; a <= data::kAbilityCount; ++a) t().SystemSettings(3 + a) = 1;
    t().SystemSettings(14) = 20;
  }
  data::Tables& t() { return *rig.tables; }
  tarno::test::ShellRig rig;
};

TEST_F(AfterLoad, UnpackTakesTheParkedSoundSettingsOut) {
  // The ten-thousands digit is the parked setting and the rest is the field's own value: 10807
  // gives 1 and leaves 807, 21211 gives 2 and leaves 1211.
  t().CharacterTable(18, 13) = 10807;
  t().CharacterTable(19, 13) = 21211;
  EXPECT_EQ(unpack(rig.ctx), LoadStep::DerivedValues);
  EXPECT_EQ(t().ParameterBlock(data::pb::kMusicOff), Single(1));
  EXPECT_EQ(t().ParameterBlock(data::pb::kSoundFormat), Single(2));
  EXPECT_EQ(t().CharacterTable(18, 13), Single(807));
  EXPECT_EQ(t().CharacterTable(19, 13), Single(1211));
  // A format the sound strings have no row for falls back to the first.
  t().CharacterTable(19, 13) = 71211;
  unpack(rig.ctx);
  EXPECT_EQ(t().ParameterBlock(data::pb::kSoundFormat), Single(0));
}

TEST_F(AfterLoad, UnpackNormalisesEveryRow) {
  // Field 4 is held to field 5 from above only: 35 against 30 becomes 30, while -3 stays.
  t().CharacterTable(0, 4) = 35;
  t().CharacterTable(0, 5) = 30;
  t().CharacterTable(1, 4) = -3;
  t().CharacterTable(1, 5) = 30;
  // A leading 2 is dropped, 21315 to 1315, but a leading 1 is kept, as in 11315.
  t().CharacterTable(2, 10) = 21315;
  t().CharacterTable(3, 10) = 11315;
  unpack(rig.ctx);
  EXPECT_EQ(t().CharacterTable(0, 4), Single(30));
  EXPECT_EQ(t().CharacterTable(1, 4), Single(-3));
  EXPECT_EQ(t().CharacterTable(2, 10), Single(1315));
  EXPECT_EQ(t().CharacterTable(3, 10), Single(11315));
  t().SystemSettings(4) = 0;  // ability 1 off: it takes ability 2's value
  // Two abilities share a field at two digits each: 713 is ability 1 at 7 and ability 2 at 13, so
  // it becomes 1313. Likewise 10911 becomes 11111, its leading 1 untouched.
  t().CharacterTable(4, 10) = 713;
  t().SystemSettings(6) = 0;  // ability 3 off, 4 on
  t().SystemSettings(7) = 1;
  t().CharacterTable(4, 11) = 10911;
  unpack(rig.ctx);
  EXPECT_EQ(t().CharacterTable(4, 10), Single(1313));
  EXPECT_EQ(t().CharacterTable(4, 11), Single(11111));
}

TEST_F(AfterLoad, AbilityMaximaFollowTheRaceOrTheAbsoluteSetting) {
  // 55 is relative to the race: base 12 plus 5 makes 17, so the 19 is cut to 17 and the mark in
  // front survives.
  t().SystemSettings(14) = 55;
  t().RaceTable(0, 3) = 12;
  t().CharacterTable(0, 11) = 11905;  // a one-time mark, ability 3 at 19
  capAbilities(t(), 0);
  EXPECT_EQ(t().CharacterTable(0, 11), Single(11705));
  // 20 is an absolute maximum: 25 and 30 both come down to 20.
  t().SystemSettings(14) = 20;
  t().CharacterTable(1, 12) = 2530;
  capAbilities(t(), 1);
  EXPECT_EQ(t().CharacterTable(1, 12), Single(2020));
  t().SystemSettings(14) = 99;
  t().CharacterTable(2, 12) = 4545;  // the race base plus 49
  capAbilities(t(), 2);
  EXPECT_EQ(t().CharacterTable(2, 12), Single(4545));
}

TEST_F(AfterLoad, TheMoveIsOfferedToLaterScenariosOfASeriesOnce) {
  struct Case {
    double series, mark;
    LoadStep next;
  };
  // The thousands digit tells first from later scenarios: 1 goes straight on, 3 gets the choice.
  // The last case, with a leading 1 and the mark set, is not asked again.
  for (const Case& c : {Case{1000, 0, LoadStep::DerivedValues}, Case{3000, 0, LoadStep::TransferChoice},
                        Case{13000, 1, LoadStep::DerivedValues}}) {
    t().SystemSettings(89) = c.series;
    t().CharacterTable(10, 51) = c.mark;
    EXPECT_EQ(unpack(rig.ctx), c.next) << c.series;
  }
}

TEST_F(AfterLoad, DerivedValuesFollowTheWorkedExamples) {
  struct Case {
    double stock0, messageTime;
  };
  // 0 and 10000 pass through unchanged; one step outside either end gives 777.
  for (const Case& c : {Case{10000, 10000}, Case{10001, 777}, Case{-1, 777}, Case{0, 0}}) {
    t().ShopStock(0) = c.stock0;
    setDerivedValues(rig.ctx);
    EXPECT_EQ(t().ParameterBlock(data::pb::kMessageTime), Single(c.messageTime)) << c.stock0;
  }
  // The digits are handed out from the right, 3 to cell 27, 1 to 28 and 2 to 31, and the source
  // cell is then zeroed.
  t().PartyState(16) = 213;
  t().SystemSettings(13) = 99;
  t().SystemSettings(14) = 99;
  t().SystemSettings(58) = 25;
  t().TermTable(28) = "ブレス"_sj;
  // 305 has no thousands digit and gets 5000 added; 2305 already has one and is left alone.
  t().SpellTable(7, 1) = 305;
  t().SpellTable(8, 1) = 2305;
  setDerivedValues(rig.ctx);
  EXPECT_EQ(t().ParameterBlock(27), Single(3));
  EXPECT_EQ(t().ParameterBlock(28), Single(1));
  EXPECT_EQ(t().ParameterBlock(31), Single(2));
  EXPECT_EQ(t().PartyState(16), Single(0));
  EXPECT_EQ(t().SystemSettings(13), Single(60));
  EXPECT_EQ(t().SystemSettings(14), Single(65));
  EXPECT_EQ(t().SystemSettings(58), Single(19));
  EXPECT_EQ(sjis::toUtf8(t().TermTable(28)), "ブレスを吐いた");
  EXPECT_EQ(t().SpellTable(7, 1), Single(5305));
  EXPECT_EQ(t().SpellTable(8, 1), Single(2305));
}

TEST_F(AfterLoad, SpellsInUseAreCountedPerSchool) {
  struct Spell {
    int number;
    // `use` carries the rate in its thousands and the use digit last: 1001 counts, while 1 (rate
    // 0) and 1000 (use 0) do not.
    double use, level;
  };
  struct Case {
    const char* what;
    std::vector<Spell> spells;
    int holy, magic;
  };
  const std::vector<Case> cases{
      {"none", {}, 0, 0},
      {"one of each school", {{1, 1001, 1001}, {41, 1001, 1001}}, 1, 1},
      {"rate 0 and not in use count nothing", {{1, 1, 1001}, {2, 1000, 1001}}, 0, 0},
      {"a use digit of 2 and any restriction count",
       {{1, 1002, 1001}, {2, 1001, 1061}, {3, 1001, 1021}, {4, 1001, 1000}}, 4, 0},
      {"81-100 count with holy, 101-120 with magic",
       {{1, 1001, 1001}, {81, 1001, 1001}, {100, 1001, 1001}, {101, 1001, 1001}, {120, 1001, 1001}, {80, 1001, 1001}},
       3, 3},
  };
  for (const Case& c : cases) {
    // Use digit 0 everywhere keeps the spells of the preceding case out of the count. Old levels
    // may stay in field 1, since a spell not in use is not counted.
    for (int s = 1; s <= data::kSpellCount; ++s) t().SpellTable(s, 0) = 1000;
    for (const Spell& spell : c.spells) {
      t().SpellTable(spell.number, 0) = spell.use;
      t().SpellTable(spell.number, 1) = spell.level;
    }
    setDerivedValues(rig.ctx);
    EXPECT_EQ(t().ParameterBlock(data::pb::kHolySpellsInUse), Single(c.holy)) << c.what;
    EXPECT_EQ(t().ParameterBlock(data::pb::kMagicSpellsInUse), Single(c.magic)) << c.what;
  }
}

TEST_F(AfterLoad, MapDisplayLevelAndAbilityScale) {
  // The level does not follow the order of the modes: 5 gives level 1, below mode 1 with level 2.
  for (const auto& [mode, level] : {std::pair{0, 0}, {5, 1}, {1, 2}, {4, 5}}) {
    t().ShopStockInitial(0) = mode;
    EXPECT_EQ(data::items::mapDisplayLevel(t()), level) << mode;
  }
  t().SystemSettings(13) = 20;
  EXPECT_EQ(abilityScale(t()), 20);
  t().SystemSettings(13) = 55;
  // Field 0 marks a race as in use. Race 5 never gets the mark, so its base of 30 further down has
  // no effect on the scale.
  t().RaceTable(0, 0) = 1;
  t().RaceTable(1, 0) = 1;
  for (int a = 1; a <= 8; ++a) t().RaceTable(0, a) = 10;
  EXPECT_EQ(abilityScale(t()), 5) << "all bases equal";
  t().RaceTable(1, 3) = 14;
  t().RaceTable(1, 4) = 12;
  t().RaceTable(5, 1) = 30;  // a race not in use
  EXPECT_EQ(abilityScale(t()), 17);
  // With cell 2 set races are out of play, and the 55 is returned as it stands.
  t().SystemSettings(2) = 1;
  EXPECT_EQ(abilityScale(t()), 55);
}

/// The rule as written: level and luck, the class, race and sex digits.
int expectedTarget(int level, int luck, int levelDigit, int luckDigit, bool own, int cls, int race, int sex,
                   int luckTable = 0) {
  // Level 10 and luck 12 give 19 - 2 - 2 = 15, plus 1 is 16. Sex does not count on this path, and
  // the result never drops below 1.
  if (!own) return std::max(19 - level / 5 - luck / 6 - cls - race, 0) + 1;
  // Turns the digit into a divisor: 0 to 4 give 5 down to 1, 6 to 9 give 9 down to 6. Digit 5
  // gives 0, which means no level term and must not reach the division.
  const int d = levelDigit <= 5 ? 5 - levelDigit : 15 - levelDigit;
  const int levelTerm = d == 0 ? 0 : level / d;
  int luckTerm = 0;
  if (luckDigit == 5) {
    luckTerm = luckTable;
  } else {
    // Digits 0 to 3 divide luck by 6 to 9, and 6 to 9 by 2 to 5; digit 4 gives 0 and drops the
    // term.
    const int e = luckDigit <= 3 ? luckDigit + 6 : luckDigit - 4;
    luckTerm = e == 0 ? 0 : luck / e;
  }
  // Level 30, luck 30, both digits 9, race 1 and sex 2 give 19 - 5 - 6 - 1 - 2 = 5, plus 1 is 6.
  return std::max(19 - levelTerm - luckTerm - cls - race - sex, 0) + 1;
}

TEST_F(AfterLoad, DangerTargetsFollowTheRule) {
  struct Case {
    int level, luck, levelDigit, luckDigit;
    bool own;
    int cls, race, sex;
  };
  const Case cases[] = {
      {1, 5, 0, 0, false, 0, 0, 0},  {10, 12, 0, 0, false, 0, 0, 0}, {99, 40, 0, 0, false, 9, 9, 0},
      {12, 7, 0, 0, true, 0, 0, 0},  {12, 7, 5, 0, true, 0, 0, 0},   {12, 30, 3, 4, true, 1, 2, 3},
      {30, 30, 9, 9, true, 0, 1, 2}, {5, 40, 6, 8, true, 2, 0, 0},   {5, 33, 1, 5, true, 0, 0, 1},
  };
  // Needed by the case with luck digit 5, which takes its term from this table at luck 33; being
  // negative, -4 raises the target.
  data::modifiers::setModifier(t(), data::modifiers::kAbility7DangerAvoidance, 33, -4);
  for (const Case& c : cases) {
    t().CharacterTable(0, 1) = 10000 * 1 + 1000 * 2 + 100 + 3;  // female, race 2, class 3
    t().CharacterTable(0, 2) = 2000 + c.level;
    // The hundreds digit belongs to throw 2, the throw asked for below, so the values for class,
    // race, sex and luck are scaled by 100.
    t().ClassTable(3, 20) = c.cls * 100;       // throw 2
    t().RaceTable(2, 12) = c.race * 100;
    t().SystemSettings(81) = c.own ? 1000 : 0;
    t().SystemSettings(82) = c.levelDigit * 10 + c.luckDigit * 100;
    t().SystemSettings(34) = 1;
    t().SystemSettings(87) = c.sex * 100;
    const int expected = expectedTarget(c.level, c.luck, c.levelDigit, c.luckDigit, c.own, c.cls, c.race, c.sex, -4);
    EXPECT_EQ(dangerTarget(t(), 0, 2, c.luck), expected) << c.level << " " << c.luck << " " << c.luckDigit;
  }
  EXPECT_EQ(dangerTarget(t(), 0, 0, 0), dangerTarget(t(), 0, 0, 1)) << "luck counts from 1";
  t().SystemSettings(2) = 1;
  t().SystemSettings(81) = 0;
  // Would lower the targets if races still counted. Without them, level 1 and luck 5 add nothing,
  // leaving 19 + 1 = 20 for each throw.
  t().RaceTable(2, 12) = 99999;
  t().ClassTable(3, 20) = 0;
  t().CharacterTable(0, 2) = 1;
  setDangerTargets(t(), 0, 5);
  for (int i = 0; i < kDangerThrows; ++i) EXPECT_EQ(t().ResistanceTargets(0, i), Single(20)) << "races not in use";
}

}  // namespace
}  // namespace tarno::load::test
