// Casting from the character screen, run against a script with spell
// routines that record what they are given: the refusals, the aim and the
// target choice, the question before a costly cast and its price, the
// sealed square, and how the codes a cast leaves end the screen.

#include "character/casting.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/fields/floor.hpp"
#include "data/fields/party.hpp"
#include "data/parameter_block.hpp"
#include "magic/spell_cost.hpp"
#include "screen_rig.hpp"

namespace tarno::character {
namespace {

namespace pb = data::pb;

using test::Cast;
using test::Miracle;

/// ベル (row 1) knows holy spell 1 "いのり" of level 1 with one cast left,
/// its kind and reach set by each case; the spell routines record.
struct CastingRig : test::ScreenRig {
  // The first column packs the level with a cost code in the ten-thousands, which later cases add;
  // 1001 carries no extra price. Columns 2 and 3 are the kind and the reach that choose the aim.
  explicit CastingRig(int kind = 1, int reach = 3) {
    t.SpellTable(1, 0) = 1001;
    t.SpellTable(1, 1) = 1001;
    t.SpellTable(1, 2) = kind;
    t.SpellTable(1, 3) = reach;
    t.SpellNames(1) = sjis::fromUtf8("いのり");
    // This cell marks the spell as known; the price tests read it again to see whether the spell
    // was forgotten.
    t.CharacterTable(1, 24) = 1;
    t.CharacterCounters(1, 2) = 1;
    // Column 2 is what a cast uses up, while the menu opens the casting command on column 3, so
    // both are needed to reach the list.
    t.CharacterCounters(1, 3) = 1;
    t.ParameterBlock(pb::kHolySpellsInUse) = 1;
    // Experience for level 2, from which the price tests derive what a lost level leaves.
    t.ClassTable(0, 12) = 1000;
    // The real payment runs although the effects are only recorded, so the tests can check what a
    // cast costs as well as what it was given.
    spells.pay = magic::payForCast;
    recordSpells();
  }

  /// ベル's sheet, then the keys.
  std::optional<ScreenEnd> castWith(const std::vector<std::string>& keys) {
    // This first key picks the casting command, so the caller's keys start at the spell list.
    script().key("1");
    for (const std::string& k : keys) script().key(k);
    // Place 2 is table row 1. The result is empty when the keys run out while the screen is still
    // open, which most tests here expect.
    return run({ScreenMode::Full, 2});
  }

  int holyLeft() { return t.CharacterCounters(1, 2).value(); }
};

TEST(Casting, TheListsFrameAndBack) {
  CastingRig r;
  EXPECT_EQ(r.castWith({}), std::nullopt);
  EXPECT_TRUE(r.shows(19, 22, "どの呪文を唱えますか ?"));
  EXPECT_TRUE(r.shows(23, 23, "緑字は呪文レベル"));
  EXPECT_TRUE(r.shows(55, 22, "0    戻る"));

  CastingRig points;
  // Setting 39 at 2 turns on the point system, under which the list's legend speaks of the points
  // needed instead of the spell level.
  points.t.SystemSettings(39) = 2;
  points.t.CharacterCounters(1, 2) = 5;
  points.t.CharacterCounters(1, 3) = 5;
  EXPECT_EQ(points.castWith({}), std::nullopt);
  EXPECT_TRUE(points.shows(23, 23, "緑字は必要ＭＰ"));

  CastingRig back;
  // The first 0 closes the list and the second leaves the sheet; with the member named on entry
  // there is no choice to return to.
  EXPECT_EQ(back.castWith({"0", "0"}), ScreenEnd::Left);
  EXPECT_TRUE(back.recorded.casts.empty());
  EXPECT_EQ(back.holyLeft(), 1);
}

TEST(Casting, TheSpellPointsStayInViewFromTheCommandToTheEndOfTheCast) {
  const auto pointRows = [](CastingRig& r) {
    std::vector<std::string> rows;
    for (int row = 9; row <= 11; ++row) rows.push_back(r.row(row));
    return rows;
  };
  CastingRig sheet;
  EXPECT_EQ(sheet.run({ScreenMode::Full, 2}), std::nullopt);
  const std::vector<std::string> points = pointRows(sheet);
  // Without this check the later comparisons would also pass if all three rows were blank
  // throughout.
  ASSERT_NE(points, std::vector<std::string>(3, "")) << "the sheet shows the spell points";

  CastingRig choosing;
  EXPECT_EQ(choosing.castWith({}), std::nullopt);
  EXPECT_EQ(pointRows(choosing), points) << "while a spell is chosen";

  CastingRig casting;
  std::vector<std::string> atTheCast;
  // The rows are read from inside the cast, because by the end of the run the sheet has been drawn
  // again and would hide a gap. They still match the sheet from before the cost was taken.
  casting.recorded.afterCast = [&](Context&) { atTheCast = pointRows(casting); };
  EXPECT_EQ(casting.castWith({"1"}), std::nullopt);
  ASSERT_EQ(casting.recorded.casts.size(), 1u);
  EXPECT_EQ(atTheCast, points) << "as the spell is cast";
}

TEST(Casting, AimByReachAndKind) {
  struct Case {
    int kind, reach;
    std::vector<std::string> keys;
    std::vector<Cast> casts;
  };
  // A target is 100 plus the member's row: the caster gives 101 and place 3 gives 102. A spell
  // aimed at nobody also passes 100, the same value as place 1. The 9 names no place, so the
  // choice goes on waiting for the 3.
  const std::vector<Case> cases{
      {1, 3, {"1"}, {{1, 100}}},
      {1, 1, {"1"}, {{1, 101}}},
      {1, 2, {"1", "3"}, {{1, 102}}},
      {1, 2, {"1", "9", "3"}, {{1, 102}}},
      {18, 3, {"1", "1"}, {{1, 100}}},
      {4, 3, {"1"}, {}},   // battle only: the prompt stays
      {17, 3, {"1"}, {}},
  };
  for (const Case& c : cases) {
    CastingRig r(c.kind, c.reach);
    EXPECT_EQ(r.castWith(c.keys), std::nullopt);
    EXPECT_EQ(r.recorded.casts, c.casts) << c.kind << "/" << c.reach;
  }
}

TEST(Casting, TheTargetChoiceAndItsBack) {
  CastingRig r(1, 2);
  EXPECT_EQ(r.castWith({"1"}), std::nullopt);
  EXPECT_TRUE(r.shows(23, 13, "呪文の対象はだれにしますか ?"));
  EXPECT_TRUE(r.shows(55, 13, "0    戻る"));
  EXPECT_TRUE(r.shows(9, 15, " 1"));
  EXPECT_TRUE(r.shows(9, 22, " 8"));
  EXPECT_TRUE(r.shows(13, 15, "アレン"));

  CastingRig back(1, 2);
  // Going back from the target choice returns to the spell list, not to the sheet, and nothing is
  // cast.
  EXPECT_EQ(back.castWith({"1", "0"}), std::nullopt);
  EXPECT_TRUE(back.shows(19, 22, "どの呪文を唱えますか ?"));
  EXPECT_TRUE(back.recorded.casts.empty());

  CastingRig click(1, 2);
  // The keys are scripted directly because castWith takes no clicks. The click lands on the second
  // member's line, so the target is 101.
  click.script().key("1").key("1").click(150, 252 + 36 + 5);
  EXPECT_EQ(click.run({ScreenMode::Full, 2}), std::nullopt);
  EXPECT_EQ(click.recorded.casts, (std::vector<Cast>{{1, 101}}));
}

TEST(Casting, TownRefusesWhatOnlyTheDungeonAllows) {
  CastingRig r(16, 3);
  // Floor 0 is the town. Kind 16 is refused there, and the healing cast below shows that the town
  // itself does not stop casting.
  r.t.PartyState(9) = 0;
  EXPECT_EQ(r.castWith({"1"}), std::nullopt);
  EXPECT_TRUE(r.recorded.casts.empty());
  CastingRig heal(1, 3);
  heal.t.PartyState(9) = 0;
  EXPECT_EQ(heal.castWith({"1"}), std::nullopt);
  EXPECT_EQ(heal.recorded.casts.size(), 1u);
}

TEST(Casting, ASealedSquareTakesTheCostAndCastsNothing) {
  CastingRig r;
  // The seal is laid on the square where the party stands, since that is where the cast looks for
  // it.
  data::floor::placeEvent(r.t, data::party::x(r.t), data::party::y(r.t), data::floor::kFirstSetting,
                          data::floor::kAntiMagic, 1);
  EXPECT_EQ(r.castWith({"1"}), std::nullopt);
  EXPECT_TRUE(r.recorded.casts.empty());
  // The cost is taken before the seal stops the spell, and the sheet drawn afterwards already
  // shows the 0.
  EXPECT_EQ(r.holyLeft(), 0);
  EXPECT_TRUE(r.shows(1, 9, " 0 "));
}

TEST(Casting, TheQuestionBeforeACostlyCast) {
  struct Case {
    int costCode;
    std::string answer;
    const char* question;
    bool cast;
  };
  const std::vector<Case> cases{
      {3, "y", "レベルが下がってもよろしいですか ?", true},
      {3, "n", "レベルが下がってもよろしいですか ?", false},
      {2, "Y", "呪文を忘れてもよろしいですか ?", true},
      {1, "-", "レベルが下がってもよろしいですか ?", false},
  };
  for (const Case& c : cases) {
    CastingRig r;
    // Code 3 gives 31001, which asks about the level just as code 1 does; code 2 gives 21001 and
    // asks about forgetting the spell.
    r.t.SpellTable(1, 0) = c.costCode * 10000 + 1001;
    // Level 5 leaves room to lose a level without killing the caster.
    r.t.CharacterTable(1, 2) = 5;
    EXPECT_EQ(r.castWith({"1", c.answer}), std::nullopt);
    EXPECT_EQ(r.recorded.casts.size(), c.cast ? 1u : 0u) << c.costCode << c.answer;
    // A refusal comes before any payment, so the list returns with the cast still unspent; the
    // minus key refuses as n does.
    if (!c.cast) {
      EXPECT_TRUE(r.shows(19, 22, "どの呪文を唱えますか ?"));
      EXPECT_EQ(r.holyLeft(), 1);
    }
  }
  // With no answer given, the question is still on the screen when the keys run out.
  CastingRig shown;
  shown.t.SpellTable(1, 0) = 31001;
  EXPECT_EQ(shown.castWith({"1"}), std::nullopt);
  EXPECT_TRUE(shown.shows(27, 8, "レベルが下がってもよろしいですか ?"));

  // Clicks between the buttons' outer edges split at x 315.
  for (const auto& [x, cast] : std::vector<std::pair<int, bool>>{{314, true}, {315, false}, {179, false}}) {
    CastingRig r;
    r.t.SpellTable(1, 0) = 11001;
    r.t.CharacterTable(1, 2) = 5;
    r.script().key("1").key("1").click(x, 200);
    EXPECT_EQ(r.run({ScreenMode::Full, 2}), std::nullopt);
    EXPECT_EQ(r.recorded.casts.size(), cast ? 1u : 0u) << x;
  }
}

TEST(Casting, ThePriceOfALevelAndOfTheSpell) {
  struct Case {
    int costCode, level;
    int levelAfter, experience, condition;
    bool known;
  };
  // Dropping from level 5 to 4 leaves 1000 doubled twice, 4000. Losing level 1 leaves level 0 and
  // sets the condition to 30000. Code 3 takes both the level and the spell, and code 2 the spell
  // alone.
  const std::vector<Case> cases{
      {1, 5, 4, 4000, 1, true},
      {1, 2, 1, 0, 1, true},  // the first level begins at 0, not at the second's experience
      {1, 1, 0, 0, 30000, true},
      {3, 5, 4, 4000, 1, false},
      {2, 5, 5, 123, 1, false},
  };
  for (const Case& c : cases) {
    CastingRig r;
    r.t.SpellTable(1, 0) = c.costCode * 10000 + 1001;
    r.t.CharacterTable(1, 2) = c.level;
    // A value that is no level's threshold, so experience left untouched can be told from
    // experience reset.
    r.t.CharacterCounters(1, 0) = 123;
    EXPECT_EQ(r.castWith({"1", "y"}), std::nullopt);
    EXPECT_EQ(r.recorded.casts.size(), 1u);
    // The level is read from the low three digits of its cell.
    EXPECT_EQ(static_cast<int>(r.t.CharacterTable(1, 2).value()) % 1000, c.levelAfter) << c.costCode << "/" << c.level;
    EXPECT_EQ(r.t.CharacterCounters(1, 0).value(), c.experience) << c.costCode << "/" << c.level;
    EXPECT_EQ(r.t.CharacterTable(1, 0).value(), c.condition) << c.costCode << "/" << c.level;
    EXPECT_EQ(r.t.CharacterTable(1, 24).value() == 1, c.known) << c.costCode << "/" << c.level;
  }
}

TEST(Casting, NoQuestionAndNoPriceUnderThePointSystem) {
  CastingRig r;
  r.t.SystemSettings(39) = 2;
  r.t.CharacterCounters(1, 2) = 5;
  r.t.CharacterCounters(1, 3) = 5;
  r.t.SpellTable(1, 0) = 31001;
  r.t.CharacterTable(1, 2) = 5;
  // Code 3 would wait for an answer in the other system; here the single key is enough, and one of
  // the five points goes.
  EXPECT_EQ(r.castWith({"1"}), std::nullopt);
  EXPECT_EQ(r.recorded.casts.size(), 1u);
  EXPECT_EQ(r.t.CharacterTable(1, 2).value(), 5);
  EXPECT_EQ(r.t.CharacterTable(1, 24).value(), 1);
  EXPECT_EQ(r.holyLeft(), 4);
}

TEST(Casting, TheCodesACastLeavesEndTheScreen) {
  struct Case {
    int kind, leaves, floorAfter;
    std::optional<ScreenEnd> end;  // nothing: the sheet came back and the script ran out
  };
  // Code 9000 wins over floor 0, which with code 0 ends kind 14 in the town. Kind 16 with code
  // 2500 keeps the screen open even on floor 0, so the floor alone does not decide the end.
  const std::vector<Case> cases{
      {16, 8000, 101, ScreenEnd::InRock},
      {14, 9000, 0, ScreenEnd::AboveSurface},
      {14, data::pb::way_out::kMovedOutsideBattle, 201, ScreenEnd::Moved},
      {14, 0, 0, ScreenEnd::InTown},
      {14, 0, 101, std::nullopt},
      {16, 0, 101, std::nullopt},
      {16, 2500, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    CastingRig r(c.kind, 3);
    r.recorded.leaves = c.leaves;
    // The hook sets the floor as the cast would leave it, before the screen decides whether to
    // end.
    r.recorded.afterCast = [&c](Context& ctx) { ctx.tables.PartyState(9) = c.floorAfter; };
    EXPECT_EQ(r.castWith({"1"}), c.end) << c.kind << "/" << c.leaves;
    if (c.leaves == 9000) {
      EXPECT_TRUE(r.shows(27, 9, "空中に飛び出してしまった !"));
    }
  }
}

TEST(Casting, ACodeKeptUntilTheUserLeaves) {
  // The price took the caster's last level: the sheet comes back with the
  // party in rock, and leaving ends the screen so.
  CastingRig r(14, 3);
  // Cost code 1 is what puts the question and the lost level into this run; without them the same
  // 9000 ends the screen at once, with no key to leave.
  r.t.SpellTable(1, 0) = 11001;
  r.recorded.leaves = 9000;
  EXPECT_EQ(r.castWith({"1", "y", "0"}), ScreenEnd::AboveSurface);
  EXPECT_EQ(r.t.CharacterTable(1, 0).value(), 30000);
}

/// ベル's "いのり" made a miracle spell whose effect the spell fixes; the
/// recording miracle of effect 9 sends the party to the town as the real one does.
struct MiracleRig : CastingRig {
  // Kind 15 makes the spell a miracle, and at reach 1 its effect is the number in column 4.
  explicit MiracleRig(int effect) : CastingRig(15, 1) {
    t.SpellTable(1, 4) = effect;
    recorded.afterMiracle = [](Context& c) {
      if (c.tables.ParameterBlock(pb::kMiracleEffect) == 9) {
        c.tables.ParameterBlock(pb::kSpellOrItem) = pb::way_out::kSentToTown;
        c.tables.PartyState(9) = 0;
      }
    };
  }
};

TEST(Casting, AMiracleFromTheList) {
  struct Case {
    const char* what;
    int effect, floor;
    bool sealed;
    std::vector<Miracle> worked;
  };
  // Effects 1, 2 and 6 belong to battle and are skipped, as is 9 when the party is already in the
  // town. A seal stops effect 3 on floor 101 but not on floor 0.
  const std::vector<Case> cases{
      {"on the party", 3, 101, false, {{3, 0}}},
      {"on the monsters", 1, 101, false, {}},
      {"on the battle's armour", 2, 101, false, {}},
      {"on the monsters' spells", 6, 101, false, {}},
      {"to the town from a floor", 9, 101, false, {{9, 0}}},
      {"to the town in the town", 9, 0, false, {}},
      {"on a sealed square", 3, 101, true, {}},
      {"in the town over a seal", 3, 0, true, {{3, 0}}},
  };
  for (const Case& c : cases) {
    MiracleRig r(c.effect);
    r.t.PartyState(9) = c.floor;
    if (c.sealed) {
      data::floor::placeEvent(r.t, data::party::x(r.t), data::party::y(r.t), data::floor::kFirstSetting,
                              data::floor::kAntiMagic, 1);
    }
    EXPECT_EQ(r.castWith({"1"}), std::nullopt) << c.what;
    EXPECT_EQ(r.recorded.miracles, c.worked) << c.what;
    EXPECT_TRUE(r.recorded.casts.empty()) << c.what;
    EXPECT_EQ(r.holyLeft(), 0) << c.what << ": paid whatever happened";
    // The character cell must be back on the caster's row after the miracle, because the sheet
    // that follows uses it.
    EXPECT_EQ(r.t.ParameterBlock(pb::kCharacter), 1) << c.what;
  }
}

TEST(Casting, AMiracleChosenFromItsMenu) {
  // The player picks among effects 1 to 5: the menu waits, then "4" works the fourth.
  for (const auto& [keys, worked] : std::vector<std::pair<std::vector<std::string>, std::vector<Miracle>>>{
           {{"1"}, {}}, {{"1", "4"}, {{4, 0}}}}) {
    MiracleRig r(5);
    // Reach 3 replaces the fixed effect with the player's pick from a menu.
    r.t.SpellTable(1, 3) = 3;
    r.t.SpellTable(1, 5) = 5;
    EXPECT_EQ(r.castWith(keys), std::nullopt);
    EXPECT_EQ(r.recorded.miracles, worked);
    // The menu must still be up when nothing was picked and gone once the effect has worked.
    EXPECT_EQ(r.shows(21, 7, "呪文の効果はどれにしますか ?"), worked.empty());
  }
}

TEST(Casting, AMiraclesPriceFallsOnTheCaster) {
  // The miracle acted on another member: the level is still the caster's.
  MiracleRig r(12);
  r.t.SpellTable(1, 0) = 11001;
  r.t.CharacterTable(1, 2) = 5;
  // A level unlike the caster's, so a price taken from the wrong row would show in either check.
  r.t.CharacterTable(2, 2) = 7;
  EXPECT_EQ(r.castWith({"1", "y"}), std::nullopt);
  EXPECT_EQ(r.recorded.miracles, (std::vector<Miracle>{{12, 0}}));
  EXPECT_EQ(r.t.CharacterTable(1, 2).value(), 4);
  EXPECT_EQ(r.t.CharacterTable(2, 2).value(), 7);
  EXPECT_TRUE(r.shows(31, 0, "Name   ベル"));
}

TEST(Casting, TheReturnToTownOfAMiracleEndsTheScreenOnlyWhenLeft) {
  MiracleRig r(9);
  EXPECT_EQ(r.castWith({"1"}), std::nullopt);  // the sheet and the menu follow
  EXPECT_TRUE(r.shows(1, 21, "1  呪文を唱える"));

  MiracleRig left(9);
  // The kept code turns an ordinary way out into InTown, where it would otherwise be Left.
  EXPECT_EQ(left.castWith({"1", "0"}), ScreenEnd::InTown);
}

}  // namespace
}  // namespace tarno::character
