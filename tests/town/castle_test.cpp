// The castle driven as a player would, in-process: the greeting, the
// judgement and its question with the click band, the shortfall, the level
// cap, the bonus points' allotment and confirmation, the drift's retirement
// and the quest delivery.

#include <gtest/gtest.h>

#include <algorithm>

#include "data/fields/adventurers.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "party/abilities.hpp"
#include "town_rig.hpp"

namespace tarno::town::test {
namespace {

using platform::Script;
namespace adv = data::adventurers;
namespace rules = data::settings;

/// A0 alone at level 1 with the experience for level 2; abilities never
/// change unless a test says so, and nobody ages.
struct CastleRig : TownRig {
  // These are defaults that a test overrides between construction and visit(). The base must be
  // built first, because the body already writes to its tables. A party of one goes straight from
  // the greeting to the judgement; with two, the castle asks who enters and needs one more key.
  explicit CastleRig(Script script, int party = 1) : TownRig(std::move(script), 2, party) {
    t.ParameterBlock(data::pb::kMessageTime) = 0;
    rules::setAbilityChangeInterval(t, rules::kAbilitiesNeverChange);
    rules::setAgeNotUsed(t, true);
    rules::setEndItem(t, 7);
    // Exactly the threshold, so the first judgement passes with nothing to spare. A test that
    // lowers it by 1 gets the shortfall instead.
    t.CharacterCounters(0, adv::counter::kExperience) = levelTwo();
    t.CharacterTable(0, adv::field::kMaxHitPoints) = 10;
  }
  // Read from the tables for the class of row 0 instead of written as a number, so the tests keep
  // to the border if the class's needs change.
  int levelTwo() { return party::experienceForLevel(t, adv::classRow(t, 0), 2); }
  // Compares the whole string: position, scale, colour and text must all agree. "230 405 1x1 13
  // ＹＥＳ" and the same text with 5 are therefore different entries, which is how the tests tell an
  // open choice from a refused one.
  bool hasGraphic(const std::string& text) {
    const std::vector<std::string> texts = graphicTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
};

TEST(CastleVisit, TheGreetingThenALevelUpAndTheQuestion) {
  // The x passes the greeting. The script then runs out at the question, so the assertions see the
  // screen as it stood there.
  CastleRig r(Script().key("x"));
  r.visit(Facility::Castle);
  EXPECT_TRUE(r.textAt(19, 3, "A0 は  2  レベルになった"));
  EXPECT_EQ(adv::level(r.t, 0), 2);
  EXPECT_TRUE(r.textAt(23, 21, "A0 はさらにレベル判定を受けますか ?"));
  EXPECT_TRUE(r.hasGraphic("230 405 1x1 13 ＹＥＳ"));
  EXPECT_TRUE(r.hasGraphic("326 405 1x1 13 ＮＯ"));
  const std::vector<std::string> log = r.mediaLog();
  EXPECT_EQ(log.front(), "OPEN SEQUENCER!1-CASTLE.MID ALIAS MIDI1");
}

TEST(CastleVisit, TheGreetingShowsTheLordsThreeLines) {
  CastleRig r{Script()};
  r.visit(Facility::Castle);
  EXPECT_TRUE(r.textAt(36, 2, "宮殿"));
  EXPECT_TRUE(r.textAt(21, 7, "探索を命じた品はまだ見つからんのか"));
  EXPECT_TRUE(r.textAt(28, 10, "早く探して持って参れ"));
  EXPECT_TRUE(r.textAt(26, 13, "良い知らせを待っておるぞ"));
}

TEST(CastleVisit, AShortfallRefusesYesByKeyAndClick) {
  // After the greeting come four inputs that must not raise the level: the refused y, an unrelated
  // key, a click on YES, and a click at x 298 in the gap between the two boxes.
  CastleRig r(Script().key("x").key("y").key("5").click(250, 410).click(298, 410));
  r.t.CharacterCounters(0, adv::counter::kExperience) = r.levelTwo() - 1;
  r.visit(Facility::Castle);
  EXPECT_TRUE(r.textAt(37, 7, "LEVEL   1"));
  EXPECT_TRUE(r.textAt(19, 9, "次のレベルになるには 経験値が  1  不足です"));
  EXPECT_TRUE(r.hasGraphic("230 405 1x1 5 ＹＥＳ"));
  EXPECT_EQ(adv::level(r.t, 0), 1);

  // NO still works during a shortfall. It ends the visit, and closing the music is the last media
  // command.
  CastleRig no(Script().key("x").key("n"));
  no.t.CharacterCounters(0, adv::counter::kExperience) = 0;
  EXPECT_EQ(no.visit(Facility::Castle), Outcome::BackToTown);
  EXPECT_EQ(no.mediaLog().back(), "CLOSE MIDI1");
}

TEST(CastleVisit, TheQuestionTakesClicksInItsBandOnly) {
  struct Case {
    int x, y;
    int level;  ///< after the click: judged again to 3, or left at 2
    std::optional<Outcome> outcome;
  };
  // YES answers from x 220 to 288 and NO from 308 to 376, both for y 400 to 428 with the edges
  // included. The gap 289 to 307 and the rows 399 and 429 answer nothing. A nullopt outcome means
  // the script ran out with the question still open, so no way out was chosen.
  const std::vector<Case> cases{{220, 400, 3, std::nullopt}, {288, 428, 3, std::nullopt},
                                {289, 410, 2, std::nullopt}, {307, 410, 2, std::nullopt},
                                {220, 399, 2, std::nullopt}, {220, 429, 2, std::nullopt},
                                {308, 410, 2, Outcome::BackToTown}, {376, 428, 2, Outcome::BackToTown}};
  for (const Case& c : cases) {
    CastleRig r(Script().key("x").click(c.x, c.y));
    // Enough for level 3 as well, so a YES that counts shows up as a second rise from 2 to 3.
    r.t.CharacterCounters(0, adv::counter::kExperience) = 1999999999;
    EXPECT_EQ(r.visit(Facility::Castle), c.outcome) << c.x << " " << c.y;
    EXPECT_EQ(adv::level(r.t, 0), c.level) << c.x << " " << c.y;
  }
}

TEST(CastleVisit, TheLevelCapEndsTheJudgementSilently) {
  // At 999 a member alone is sent back to town without a question, so the script needs no answer
  // after the greeting. In a party of two the choice of member returns instead.
  CastleRig one(Script().key("x"));
  adv::setLevel(one.t, 0, 999);
  EXPECT_EQ(one.visit(Facility::Castle), Outcome::BackToTown);

  CastleRig two(Script().key("x").key("1"), 2);
  adv::setLevel(two.t, 0, 999);
  two.visit(Facility::Castle);
  EXPECT_TRUE(two.textAt(28, 5, "誰が入りますか ?")) << "the member choice again";
  EXPECT_EQ(adv::level(two.t, 0), 999);
}

/// Bonus points on every level, drawn by the script: A0's abilities at 10
/// under a maximum of 20.
struct PointsRig : CastleRig {
  // Reopens the ability gate that the base constructor closed. Two draws serve one level: the
  // first rolls the hit points, the second the bonus points. A second draw of 0.5 gives INT(0.5 ×
  // 8) = 4, scaled by 9 / 12 to 3 points.
  PointsRig(Script script, std::vector<float> draws) : CastleRig(std::move(script)) {
    rules::setAbilityChangeInterval(t, 0);
    rules::setLevelUpAbilityRule(t, rules::kAbilitiesChosen);
    rules::setNormalAbilityMaximum(t, 20);
    rules::setLevelUpAbilityChange(t, 8);
    for (int a = 1; a <= 8; ++a) {
      rules::setAbilityUsed(t, a, true);
      adv::setAbility(t, 0, a, 10);
    }
    random.script(std::move(draws), Random::PastScript::Fail);
  }
};

TEST(CastleBonusPoints, PointsAreSpentOneAbilityEach) {
  PointsRig shown(Script().key("x"), {0.5f, 0.5f});
  shown.visit(Facility::Castle);
  EXPECT_TRUE(shown.textAt(19, 8, "能力値の上昇 3 ポイント"));
  EXPECT_TRUE(shown.textAt(23, 10, "どの能力値を上げますか ?"));
  for (const char* text : {"144 310 1x1 13 0", "168 310 1x1 13 終了", "136 214 1x1 13 1", "168 214 1x1 13 体力度    10"}) {
    EXPECT_TRUE(shown.hasGraphic(text)) << text;
  }

  // Three points meet four inputs. The second 1 is ignored, since an ability can be raised once
  // per allotment, so ability 1 ends at 11 and not 12. The click raises ability 2 and the 3 takes
  // the last point, which brings on the question.
  PointsRig spent(Script().key("x").key("1").key("1").click(200, 240).key("3"), {0.5f, 0.5f});
  spent.t.ParameterBlock(8) = 7;  // the walk's encounter grace, which the step must leave alone
  spent.visit(Facility::Castle);
  EXPECT_EQ(spent.t.ParameterBlock(8), 7);
  EXPECT_EQ(adv::ability(spent.t, 0, 1), 11);
  EXPECT_EQ(adv::ability(spent.t, 0, 2), 11) << "a click in its box";
  EXPECT_EQ(adv::ability(spent.t, 0, 3), 11);
  EXPECT_TRUE(spent.textAt(23, 21, "A0 はさらにレベル判定を受けますか ?"));
}

TEST(CastleBonusPoints, ClicksBetweenTheBoxesDoNothing) {
  // Two points lie beside the boxes at the height of ability 1, two above or below a box at x 200.
  // The test before this one hits ability 2 at (200, 240), just 5 pixels under the third point.
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{225, 220}, {313, 220}, {200, 235}, {200, 307}}) {
    PointsRig r(Script().key("x").click(x, y), {0.5f, 0.5f});
    r.visit(Facility::Castle);
    for (int a = 1; a <= 8; ++a) EXPECT_EQ(adv::ability(r.t, 0, a), 10) << x << " " << y;
  }
}

TEST(CastleBonusPoints, AnEarlyEndIsConfirmed) {
  // Key 0 with points left asks for confirmation. With n the allotment resumes; with y the points
  // left are dropped and the judgement question follows.
  PointsRig no(Script().key("x").key("0").key("n"), {0.5f, 0.5f});
  no.visit(Facility::Castle);
  EXPECT_TRUE(no.textAt(23, 10, "どの能力値を上げますか ?")) << "back to the allotment";
  EXPECT_TRUE(no.hasGraphic("168 310 1x1 13 終了"));

  PointsRig yes(Script().key("x").key("0").key("y"), {0.5f, 0.5f});
  yes.visit(Facility::Castle);
  EXPECT_TRUE(yes.textAt(23, 21, "A0 はさらにレベル判定を受けますか ?"));
}

TEST(CastleBonusPoints, NegativePointsLowerAndAOneIsLost) {
  // At this age a high second draw gives negative points, so key 2 lowers the ability. Going from
  // 1 to 0 makes the member lost, and that single key is enough to reach the question.
  PointsRig r(Script().key("x").key("2"), {0.5f, 0.999f});
  rules::setAgeNotUsed(r.t, false);
  rules::setNoRaces(r.t, true);
  adv::setAgeDays(r.t, 0, 20000);  // old: past two thirds of 23725 days
  adv::setAbility(r.t, 0, 2, 1);
  r.visit(Facility::Castle);
  EXPECT_EQ(adv::ability(r.t, 0, 2), 0);
  EXPECT_EQ(r.t.CharacterTable(0, adv::field::kCondition), adv::condition::kLost);
  EXPECT_TRUE(r.textAt(23, 21, "A0 はさらにレベル判定を受けますか ?")) << "the lost go on to the question";

  PointsRig shown(Script().key("x"), {0.5f, 0.999f});
  rules::setAgeNotUsed(shown.t, false);
  rules::setNoRaces(shown.t, true);
  adv::setAgeDays(shown.t, 0, 20000);
  shown.visit(Facility::Castle);
  EXPECT_TRUE(shown.textAt(35, 10, "下"));
  // The end entry is drawn for points to raise, as the tests above show, but not for points to
  // lower.
  EXPECT_FALSE(shown.hasGraphic("168 310 1x1 13 終了"));
}

TEST(CastleDrift, AFallOfTheSecondAbilityRetiresTheMemberInPlace) {
  CastleRig r(Script().key("x").key("1"), 2);
  rules::setAbilityChangeInterval(r.t, 0);
  rules::setLevelUpAbilityRule(r.t, rules::kAbilitiesAtRandom);
  rules::setLevelUpAbilityChange(r.t, 8);
  rules::setAgeNotUsed(r.t, false);
  for (int a = 1; a <= 8; ++a) rules::setAbilityUsed(r.t, a, true);
  adv::setAbility(r.t, 0, 2, 1);
  adv::setAgeDays(r.t, 0, 5000);
  // The first draw rolls the hit points. The 0.9 fails the chance of ability 1, which uses no
  // further draw. The last five belong to ability 2: chance, roll, fall test and two failed saves,
  // so it falls from 1 to 0. Changing the order or number of draws in the rules shifts all of
  // this.
  r.random.script({0.5f, 0.9f, 0.0f, 0.0f, 0.0f, 0.5f, 0.5f}, Random::PastScript::Fail);
  r.visit(Facility::Castle);
  EXPECT_EQ(r.t.CharacterTable(0, adv::field::kCondition), adv::condition::kLost);
  EXPECT_EQ(r.t.PartyState(0), 2) << "the retiree stays in the party";
  // Unlike a loss through bonus points, retirement by drift skips the question and returns to the
  // choice of member.
  EXPECT_TRUE(r.textAt(28, 5, "誰が入りますか ?"));
  EXPECT_GE(r.rig.device.virtualMs(), 4500) << "the two pauses";
}

TEST(CastleQuest, TheDeliveryIsOfferedAndGivesTheReward) {
  CastleRig r(Script().key("x").key("y"));
  r.t.ItemNames(7, 0) = sjis::fromUtf8("せいはい");
  // 10007 is item 7 in its identified form, which matches the quest item set by the rig. A bare 7
  // would be unidentified and not count unless items show their true names.
  r.t.CharacterTable(0, adv::field::kFirstItemSlot) = 10007;
  // Starting from nothing shows that the delivery comes before the judgement: the setting of 10
  // pays 100000, and that reward carries the level up to 2.
  r.t.CharacterCounters(0, adv::counter::kExperience) = 0;
  rules::setCompletionExperience(r.t, 10);
  r.visit(Facility::Castle);
  EXPECT_EQ(r.t.CharacterTable(0, adv::field::kFirstItemSlot), 0);
  EXPECT_EQ(r.t.CharacterCounters(0, adv::counter::kExperience), 100000);
  EXPECT_TRUE(r.textAt(19, 3, "A0 は  2  レベルになった"));

  // With no input at all the congratulation and its question must already be on the screen.
  CastleRig offered{Script()};
  offered.t.ItemNames(7, 0) = sjis::fromUtf8("せいはい");
  offered.t.CharacterTable(0, adv::field::kFirstItemSlot) = 10007;
  offered.visit(Facility::Castle);
  // Ten lines, centred, in the colours 1, 7, 6, ... from the top.
  EXPECT_TRUE(offered.textAt(24, 4, "ＣＯＮＧＲＡＴＵＬＡＴＩＯＮ"));
  EXPECT_TRUE(offered.textAt(24, 16, "ＣＯＮＧＲＡＴＵＬＡＴＩＯＮ"));
  EXPECT_EQ(offered.colourAt(24, 4), 1);
  EXPECT_EQ(offered.colourAt(24, 6), 7);
  EXPECT_EQ(offered.colourAt(24, 8), 6);
  EXPECT_TRUE(offered.textAt(23, 19, "せいはい を領主に献上しますか ?"));
  EXPECT_TRUE(offered.hasGraphic("230 387 1x1 13 ＹＥＳ"));
}

}  // namespace
}  // namespace tarno::town::test
