// The temple driven as a player would: its menu, the list of those who
// need help, the fee screen and the outcome.

#include <gtest/gtest.h>

#include "data/fields/adventurers.hpp"
#include "data/fields/rule_settings.hpp"
#include "town_rig.hpp"

namespace tarno::town::test {
namespace {

using platform::Script;
namespace adv = data::adventurers;
namespace pb = data::pb;
namespace rules = data::settings;

/// Two members with gold; roster row 2 poisoned at level 1, 10 a level.
struct TempleRig : TownRig {
  // Four adventurers stand in rows 0 to 3 and the first two form the party, so the patient A2 is
  // outside it. The cure cell of 10 has no chance digits, which means a base of 130 and a sure
  // cure, and a fee of 10 at level 1: exactly the first member's gold.
  explicit TempleRig(Script script) : TownRig(std::move(script), 4, 2) {
    t.CharacterTable(2, adv::field::kCondition) = 1001;
    t.SystemSettings(rules::kFirstCureCell + rules::kCurePoison) = 10;
    t.CharacterCounters(0, adv::counter::kGold) = 10;
    t.CharacterCounters(1, adv::counter::kGold) = 0;
    t.ParameterBlock(pb::kMessageTime) = 0;
  }
};

TEST(TempleVisit, TheMenuOpensTheMusicAndLeavesOnZero) {
  TempleRig r(Script().key("0"));
  // An outcome is returned only because the key 0 leaves the temple; a script that runs out gives
  // nothing instead.
  EXPECT_EQ(r.visit(Facility::Temple), Outcome::BackToTown);
  EXPECT_TRUE(r.textAt(29, 7, "目的はどちらですか ?"));
  EXPECT_TRUE(r.textAt(31, 11, "1   蘇生･回復"));
  EXPECT_TRUE(r.textAt(31, 14, "2   解呪"));
  EXPECT_TRUE(r.textAt(31, 17, "0   外に出る"));
  EXPECT_EQ(r.mediaLog(), (std::vector<std::string>{"OPEN SEQUENCER!1-GOD.MID ALIAS MIDI1", "PLAY MIDI1", "CLOSE MIDI1"}));
}

TEST(TempleVisit, ThePatientIsListedChargedAndCured) {
  // The three rigs play the same path and stop one key apart. When the script runs out the last
  // screen stays readable, so each rig shows a different step: the fee, the list and the finished
  // cure.
  TempleRig r(Script().key("1").key("1"));
  r.visit(Facility::Temple);
  EXPECT_TRUE(r.textAt(23, 1, "A2"));
  EXPECT_TRUE(r.textAt(19, 2, "回復のための祈祷料は  10  です"));
  EXPECT_TRUE(r.textAt(10, 5, "だれが料金を支払いますか ?"));

  TempleRig listed(Script().key("1"));
  listed.visit(Facility::Temple);
  EXPECT_TRUE(listed.textAt(20, 3, "だれを助けますか ?"));
  EXPECT_TRUE(listed.textAt(15, 5, "A2"));
  EXPECT_TRUE(listed.textAt(45, 5, "Level  1"));
  EXPECT_TRUE(listed.textAt(59, 5, "毒"));

  TempleRig paid(Script().key("1").key("1").key("1"));
  paid.visit(Facility::Temple);
  EXPECT_EQ(paid.t.CharacterTable(2, adv::field::kCondition), 1);
  EXPECT_EQ(paid.t.CharacterCounters(0, adv::counter::kGold), 0);
  EXPECT_EQ(paid.mediaLog().size(), 4u) << "nobody left: the menu again";
}

TEST(TempleVisit, APayerShortOfTheFeeIsIgnored) {
  TempleRig r(Script().key("1").key("1").key("2").click(100, 139));
  // One short of the fee of 10, and the second member has nothing, so neither may pay. The screen
  // must still ask for a payer after the keys and the click.
  r.t.CharacterCounters(0, adv::counter::kGold) = 9;
  r.visit(Facility::Temple);
  EXPECT_EQ(r.t.CharacterTable(2, adv::field::kCondition), 1001);
  EXPECT_EQ(r.t.CharacterCounters(0, adv::counter::kGold), 9);
  EXPECT_TRUE(r.textAt(10, 5, "だれが料金を支払いますか ?"));
}

TEST(TempleVisit, AFailedRevivalLeavesASoulAndIsSaidInItsColour) {
  TempleRig r(Script().key("1").key("1").key("1"));
  r.t.CharacterTable(2, adv::field::kCondition) = 20000;
  // The digits 41 in front make the revival's base 0, and the 200 behind them is the fee. It is
  // not given back on failure: 500 becomes 300.
  r.t.SystemSettings(rules::kFirstCureCell + rules::kCureDeath) = 410200;  // base 0, 200 a level
  r.t.CharacterCounters(0, adv::counter::kGold) = 500;
  // The long message time holds the sentence on the screen until the script ends, so it can be
  // read below.
  r.t.ParameterBlock(pb::kMessageTime) = 10000;
  r.visit(Facility::Temple);
  EXPECT_TRUE(r.textAt(23, 8, "A2 は蘇生に失敗した !"));
  EXPECT_EQ(r.colourAt(23, 8), 3);
  EXPECT_EQ(r.t.CharacterTable(2, adv::field::kCondition), 25000);
  EXPECT_EQ(r.t.CharacterCounters(0, adv::counter::kGold), 300);
}

TEST(TempleVisit, TheListHoldsNineteenAndEntriesFromTenAnswerToClicksAlone) {
  // Name and condition are written after the adventurer is added, so adding cannot overwrite them.
  // Party members are poisoned too, which makes A0 the first entry and A18 the nineteenth.
  const auto everybodyPoisoned = [](TownRig& r) {
    for (int row = 0; row < data::kRosterSize; ++row) {
      if (row > 1) editor::addSampleAdventurer(r.t, r.random, row);
      r.t.CharacterNames(row) = "A" + std::to_string(row);
      r.t.CharacterTable(row, adv::field::kCondition) = 1001;
    }
  };
  TempleRig listed(Script().key("1"));
  everybodyPoisoned(listed);
  listed.visit(Facility::Temple);
  EXPECT_TRUE(listed.textAt(15, 23, "A18"));

  // The key A chooses nothing. The list takes 18 pixels a row below an offset of 72, so the tenth
  // entry is clicked at 252, and it is A9 because the names count from 0.
  TempleRig chosen(Script().key("1").key("A").click(100, 18 * 10 + 72));
  everybodyPoisoned(chosen);
  chosen.visit(Facility::Temple);
  EXPECT_TRUE(chosen.textAt(23, 1, "A9"));
}

}  // namespace
}  // namespace tarno::town::test
