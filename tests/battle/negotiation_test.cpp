// The leader's request to negotiate as the party meets it: the dialog, the
// answers by key and by click, the outcome and the alignment drift.

#include "battle/negotiation.hpp"

#include <gtest/gtest.h>

#include "battle_rig.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/ability_modifiers.hpp"

namespace tarno::battle::test {
namespace {

using platform::Script;

/// A leader that always asks: its own friendliness decides and is 100 %.
struct AskingRig : BattleRig {
  explicit AskingRig(Script script) : BattleRig(std::move(script)) {
    tables->MonsterTable(0, 14) = 0;
    tables->MonsterTable(0, 31) = 50;
    tables->SystemSettings(85) = 490;
  }
};

TEST(Negotiation, TheRequestShowsTheLeaderAndTwoButtons) {
  AskingRig r(Script{});
  r.tables->TermTable(19) = "魔物"_sj;
  r.tables->TermTable(73) = "が出た"_sj;
  EXPECT_THROW(r.fight(), platform::ProgramEnd);
  EXPECT_EQ(r.at(29, 3), "魔物が出た");
  EXPECT_EQ(r.at(20, 1).substr(0, 2), " 1");
  EXPECT_EQ(r.at(24, 1).substr(0, 12), "ドラゴン");
  EXPECT_EQ(r.at(44, 1), " 3");
  EXPECT_EQ(r.at(24, 8), "ドラゴン は交渉を求めています");
  EXPECT_EQ(r.at(32, 10), "どうしますか ?");
  const std::vector<std::string> texts = r.graphicTexts();
  for (const char* text : {"166 239 1x1 13 1", "206 230 2x2 13 戦う", "320 239 1x1 13 2    交渉する"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
}

TEST(Negotiation, KeysAndClicksChooseAndTheRestIsIgnored) {
  struct Case {
    Script answer;
    BattleOutcome outcome;
  };
  const std::vector<Case> cases{
      {Script().click(179, 250).click(300, 277).key("3").key("1"), BattleOutcome::kFled},
      {Script().click(304, 250), BattleOutcome::kFled},
      {Script().click(180, 220), BattleOutcome::kFled},
      {Script().key("2"), BattleOutcome::kNegotiated},
      {Script().click(305, 250), BattleOutcome::kNegotiated},
      {Script().click(450, 276), BattleOutcome::kNegotiated},
  };
  for (const Case& c : cases) {
    Script script = c.answer;
    script.key("0");  // the stand-in's escape, for a party that fights
    AskingRig r(script);
    r.tables->SystemSettings(59) = 100;
    EXPECT_EQ(r.fight(), c.outcome);
  }
}

TEST(Negotiation, TheOutcomeIsShownAndAFailureFights) {
  AskingRig ok(Script().key("2"));
  ok.tables->SystemSettings(59) = 100;
  ok.tables->ParameterBlock(pb::kMessageTime) = 10000;
  EXPECT_THROW(ok.fight(), platform::ProgramEnd);
  EXPECT_EQ(ok.at(24, 10), "交渉がうまくいった");

  AskingRig broken(Script().key("2"));
  broken.tables->SystemSettings(59) = 0;
  broken.tables->ParameterBlock(pb::kMessageTime) = 10000;
  EXPECT_THROW(broken.fight(), platform::ProgramEnd);
  EXPECT_EQ(broken.at(24, 10), "交渉は決裂した");

  AskingRig fights(Script().key("2").key("x").key("0"));
  fights.tables->SystemSettings(59) = 0;
  EXPECT_EQ(fights.fight(), BattleOutcome::kFled);
}

TEST(Negotiation, ASuccessClearsAReturningMonsterFromItsSquare) {
  AskingRig r(Script().key("2"));
  r.tables->SystemSettings(59) = 100;
  data::floor::placeEvent(*r.tables, kX, kY, 0, data::floor::kMonsterReappearing, 0);
  r.tables->ParameterBlock(pb::kSpellOrItem) = 2500;
  EXPECT_EQ(r.fight(), BattleOutcome::kNegotiated);
  EXPECT_EQ(data::floor::eventCode(*r.tables, kX, kY, 0), data::floor::kPlainFloor);
  EXPECT_EQ(data::floor::roomMark(*r.tables, kX, kY), data::floor::RoomMark::kBeatenRoom);
  // A wiped or negotiating party must not look sent to the town by an old spell.
  EXPECT_EQ(r.tables->ParameterBlock(pb::kSpellOrItem), 0);
}

TEST(Negotiation, TheThresholdFollowsTheBaseRateTheTypeAndTheFloor) {
  struct Case {
    int baseDigits, type, floor, threshold;
  };
  // Base rate 50 (stored 0), a type without offset, floor 1: 498; stored 50
  // is rate 0, floor 10: 230; a thief (offset 470) at rate 0 never asks.
  const std::vector<Case> cases{{0, 4, 1, 498}, {50, 4, 10, 230}, {50, 3, 1, -222}};
  for (const Case& c : cases) {
    BattleRig r(Script{});
    r.tables->SystemSettings(85) = c.baseDigits * 10;
    data::monsters::setType(*r.tables, 0, c.type);
    for (int k = 0; k < 3; ++k) r.tables->PartySlotStats(k, 17) = 0;
    BattleState state;
    state.floor = c.floor;
    EXPECT_EQ(requestThreshold(*r.tables, state), c.threshold) << c.baseDigits << " " << c.type;
  }
}

TEST(Negotiation, FightingTurnsGoodMembersEvilAtTheSetDegree) {
  BattleRig r(Script{});
  data::Tables& t = *r.tables;
  t.SystemSettings(3) = 1;
  t.SystemSettings(78) = 700;  // degree 9 for fighting: one in 8
  for (int row = 0; row < 3; ++row) t.CharacterTable(row, 1) = 12103;
  int turned = 0;
  for (int k = 0; k < 200 && turned == 0; ++k) {
    carryOutAnswer(r.ctx, Answer::kFight);
    turned = data::adventurers::alignment(t, 0) == data::adventurers::kEvil ? 1 : 0;
  }
  EXPECT_EQ(turned, 1);
  EXPECT_EQ(t.CharacterTable(0, 1), 12303);
}

}  // namespace
}  // namespace tarno::battle::test
