// The treasure chest as a player meets it after a victory: the chest menu,
// forcing, disarming and inspecting by hand and by spell, the contents and
// the gold, with the scripted random source.

#include "battle/chest/chest.hpp"
#include "battle/chest/chest_parts.hpp"

#include <gtest/gtest.h>

#include "battle_rig.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/battle_arrays.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/items.hpp"
#include "data/fields/monsters.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/spells.hpp"
#include "data/fields/treasure.hpp"
#include "magic/spell_cost.hpp"

namespace tarno::battle::test {
namespace {

using platform::Script;
namespace adv = data::adventurers;
namespace fl = data::floor;
namespace rules = data::settings;
namespace tr = data::treasure;
namespace traps = data::chest_traps;

// Plays openChest from prepared tables, scripted keys or clicks and scripted random draws, then
// checks the outcome, the text drawn and the changed tables. ChestRig builds a small, fully known
// situation, and a test alters its tables before calling open, which loads the draws and runs the
// chest. SpellRig adds a caster on top of that. Keys belong to the rig and are used up across
// calls, while draws are given afresh to each open, so a rig opened twice carries on with the same
// party, state and remaining keys. The belief test alone skips openChest and calls the drawing
// function directly.
constexpr int kRank = 15;

/// A draw that makes INT(draw × 16) come out as `kind`.
constexpr float kindDraw(int kind) { return (kind + 0.5f) / 16.0f; }

/// The draws of an opened chest of rank 16: item 1's chance and number,
/// the chances of items 2-4 (none), and the three gold terms' chances.
std::vector<float> withContents(std::vector<float> before) {
  before.insert(before.end(), {0.5f, 0.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
  return before;
}

/// A won battle against monster row 0 (wandering rank 16) on floor 1 by a
/// party of `members`, each fit with an empty pack; rank 16 allows only
/// "no trap", gives item 5 ("つるぎ") at 100 % and 10 × 2 × party size 6
/// gold at 100 %.
struct ChestRig : BattleRig {
  explicit ChestRig(Script script, int members = 1) : BattleRig(std::move(script), members) {
    data::Tables& t = *tables;
    t.ParameterBlock(pb::kMusicOff) = 1;
    // The tens hold the number of members and the ones digit the kind of fight, so a party of two
    // gives 21. Tests of other fights overwrite the whole value and must keep the tens, as 3 + 10
    // and 4 + 10 do.
    t.ParameterBlock(pb::kBattleKind) = 1 + 10 * members;
    t.ParameterBlock(pb::kChainedFight) = 0;
    data::battle::setGroupStartMonster(t, 0, 0);
    // Treasure rows count from 0, so row 15 is the rank 16 of the messages and comments.
    data::monsters::setWanderingTreasureRow(t, 0, kRank);
    fl::clearEvent(t, kX, kY, 0);
    // The row is emptied before the setters for this rank run; done later, it could wipe out what
    // they set.
    for (int f = 0; f <= 15; ++f) t.TreasureRankTable(kRank, f) = 0;
    // Every kind starts neither adopted nor allowed, so a trap can appear only after a test asks
    // for it through onlyTrap.
    for (int k = 0; k < traps::kKindCount; ++k) {
      traps::setInUse(t, k, false);
      traps::setLevel(t, k, 1);
      tr::setTrapAllowed(t, kRank, k, false);
    }
    tr::setNoTrapAllowed(t, kRank, true);
    tr::setItemChance(t, kRank, 1, 100);
    tr::setItemLowest(t, kRank, 1, 5);
    tr::setItemRange(t, kRank, 1, 1);
    t.ChestTrapTable(0, 0) = 0;
    t.ChestTrapTable(0, 1) = 1;
    t.TreasureRankTable(0, 15) = 0;
    data::items::setRarity(t, 5, 0);
    t.ParameterBlock(pb::kMoveFlag) = 0;
    t.SystemSettings(83) = 0;
    for (int cl = 0; cl < 15; ++cl) {
      data::classes::setTrapDisarmSkill(t, cl, 0);
      data::classes::setTrapIdentifySkill(t, cl, 0);
    }
    tr::setGoldChance(t, kRank, 1, 100);
    tr::setGoldConstant(t, kRank, 1, 10);
    tr::setMultiplierBase(t, kRank, 2);
    // The gold is multiplied by this maximum, not by the members present: 10 × 2 × 6 = 120 for the
    // whole party. One member receives 120, two receive 60 each.
    rules::setMaxPartySize(t, 6);
    rules::setItemSlots(t, 8);
    rules::setItemWeightRule(t, rules::kWeightUnused);
    // With true names off, a found item 5 is announced by its second name, つるぎ, and not by the
    // first.
    rules::setItemsShowTrueNames(t, false);
    t.ItemNames(5, 0) = "聖なる剣"_sj;
    t.ItemNames(5, 1) = "つるぎ"_sj;
    data::items::setPrice(t, 5, 100);
    // Purses and packs start empty, so tests can compare gold and item slots with absolute values
    // instead of differences.
    for (int row = 0; row < members; ++row) {
      t.CharacterTable(row, 0) = 1;
      adv::setClassRow(t, row, 0);
      adv::setAbility(t, row, 7, 0);  // luck past the modifier tables: no modifier
      for (int slot = 1; slot <= 10; ++slot) adv::setItemNumber(t, row, slot, 0);
      t.CharacterCounters(row, adv::counter::kGold) = 0;
    }
    for (int k = 0; k < 15; ++k) t.ChestTrapNames(k) = "罠"_sj + std::to_string(k);
  }
  data::Tables& t() { return *tables; }

  /// Adopts `kind` and makes it the only trap rank 16 allows.
  void onlyTrap(int kind) {
    traps::setInUse(t(), kind, true);
    tr::setTrapAllowed(t(), kRank, kind, true);
    tr::setNoTrapAllowed(t(), kRank, false);
  }

  ChestOutcome open(std::vector<float> draws) {
    // A draw beyond the script fails, and the count below catches draws left over, so the list
    // states exactly how many random decisions a path makes. The real payment function is passed
    // in, which is why casting in these tests uses up the caster's points.
    random.script(std::move(draws), Random::PastScript::Fail);
    const ChestOutcome outcome = openChest(ctx, state, magic::payForCast);
    EXPECT_EQ(random.scriptedUsed(), random.scriptedCount()) << "every scripted draw is made";
    return outcome;
  }

  /// The texts printed at (column, row), in UTF-8, in their order.
  std::vector<std::string> printed(int column, int r) {
    std::vector<std::string> texts;
    for (const platform::DrawOp& op : screen().drawLog())
      if (op.kind == platform::DrawOp::Kind::Print && op.x1 == column && op.y1 == r && op.text.find_first_not_of(' ') != std::string::npos)
        texts.push_back(sjis::toUtf8(op.text));
    return texts;
  }
  bool shown(int column, int r, const std::string& text) {
    for (const std::string& s : printed(column, r))
      if (s == text) return true;
    return false;
  }
  std::int64_t gold(int row) { return t().CharacterCounters(row, adv::counter::kGold).value(); }

  /// How often the member picker drew slot `slot`'s box with `colour`.
  int boxesDrawn(int slot, int colour) {
    // Slots run down in fours and then move one column right: slot 2 lies at (214, 174), slot 5 at
    // (359, 144).
    const int dx = 145 * ((slot - 1) / 4), dy = 30 * ((slot - 1) % 4);
    int n = 0;
    for (const platform::DrawOp& op : screen().drawLog())
      n += op.kind == platform::DrawOp::Kind::Box && op.x1 == 214 + dx && op.y1 == 144 + dy && op.colour == colour;
    return n;
  }

  // Kept in the rig so that a second open continues from the state the first one left.
  BattleState state;
};

TEST(Chest, TheMenuOffersWhatThePartyMayDo) {
  // Neither 4, 5 nor o is taken here, as nobody knows a chest spell; the wait goes on until 0
  // leaves the chest.
  ChestRig r(Script().key("4").key("5").key("o").key("0"));
  // Leaving still costs the trap's draw. 0.99 × 16 = 15.84 falls on no trap, which is all this
  // rank allows.
  EXPECT_EQ(r.open({0.99f}), ChestOutcome::kLeft);
  EXPECT_TRUE(r.shown(35, 4, "宝箱をどうしますか ?"));
  EXPECT_TRUE(r.shown(26, 7, "0  その場に放置する"));
  EXPECT_TRUE(r.shown(50, 7, "1  強引に開ける"));
  EXPECT_TRUE(r.shown(26, 10, "2  罠を解除する"));
  EXPECT_TRUE(r.shown(50, 10, "3  罠の判別を試みる"));
  EXPECT_TRUE(r.printed(26, 13).empty() && r.printed(50, 13).empty()) << "no chest spells";
  EXPECT_TRUE(r.shown(29, 3, "宝箱が見つかりました"));
  EXPECT_EQ(r.gold(0), 0) << "a chest left gives nothing";
  EXPECT_EQ(adv::itemNumber(r.t(), 0, 1), 0);
}

TEST(Chest, TheMenuIsClickedOnItsBoxesEdgesIncluded) {
  struct Case {
    int x, y;
    bool leaves;
  };
  // The first box spans x 224 to 384 and y 115 to 155. Two opposite corners must be taken, while
  // one pixel outside on the left or right, and a point below, must not.
  const std::vector<Case> cases{{224, 115, true}, {384, 155, true}, {385, 130, false}, {300, 160, false}, {223, 130, false}};
  for (const Case& c : cases) {
    // A click that is not taken leaves the wait to the key "1".
    ChestRig r(Script().click(c.x, c.y).key("1"));
    // The draws differ with the path: a click that leaves needs the trap's draw alone, while
    // falling through to key 1 also draws the contents. A click judged wrongly therefore fails on
    // the draw count as well as on the outcome.
    const ChestOutcome outcome = r.open(c.leaves ? std::vector<float>{0.99f} : withContents({0.99f}));
    EXPECT_EQ(outcome, c.leaves ? ChestOutcome::kLeft : ChestOutcome::kOpened) << c.x << ", " << c.y;
  }
}

TEST(Chest, ForcingItOpenGivesTheItemAndTheGold) {
  ChestRig r(Script().key("1"));
  // No trap; the item's chance and number; the gold's chances.
  EXPECT_EQ(r.open(withContents({0.99f})), ChestOutcome::kOpened);
  EXPECT_TRUE(r.shown(28, 6, "宝箱に罠は無かった"));
  EXPECT_TRUE(r.shown(28, 9, sjis::toUtf8(adv::name(r.t(), 0)) + "は"));
  EXPECT_TRUE(r.shown(26, 11, "つるぎ を手にいれた"));
  EXPECT_EQ(adv::itemNumber(r.t(), 0, 1), 5);
  EXPECT_FALSE(adv::itemIdentified(r.t(), 0, 1));
  EXPECT_TRUE(r.shown(28, 9, "パーティのメンバーは"));
  EXPECT_TRUE(r.shown(26, 11, "それぞれ  120  の金を手にいれた"));
  EXPECT_EQ(r.gold(0), 120);
}

TEST(Chest, TheGoldIsCappedAndARankPastTheTableGivesNone) {
  {
    ChestRig r(Script().key("1"));
    r.t().CharacterCounters(0, adv::counter::kGold) = 999999990;
    r.open(withContents({0.99f}));
    // 999999990 + 120 would be 1000000110, so the purse stops at 1000000000.
    EXPECT_EQ(r.gold(0), 1000000000);
  }
  ChestRig r(Script{});
  data::monsters::setWanderingTreasureRow(r.t(), 0, 60);
  // Row 60 ends the matter before any question or chance: there are no keys and no draws, and the
  // result is still kOpened, not kLeft.
  EXPECT_EQ(r.open({}), ChestOutcome::kOpened);
  EXPECT_TRUE(r.shown(30, 10, "金は手に入らなかった"));
  EXPECT_EQ(r.gold(0), 0);
}

TEST(Chest, ForcingSetsTheTrapOffUnlessLuckKeepsItQuiet) {
  ChestRig r(Script().key("1").key("2"), 2);
  r.onlyTrap(1);
  r.t().SystemSettings(84) = 0;
  // Member 2 opens the chest, so his row is the one prepared. With a single hit point left, even
  // the lowest roll of the die, from the draw 0.0, kills him.
  r.t().CharacterTable(1, 4) = 1;
  adv::setLevel(r.t(), 1, 10);
  // The trap; the opener's test fails (10 ≤ 0.5 × 1024); one die of 8: dead.
  EXPECT_EQ(r.open(withContents({kindDraw(1), 0.5f, 0.0f})), ChestOutcome::kOpened) << "the chest is opened anyway";
  EXPECT_TRUE(r.shown(30, 5, "誰が宝箱を開けますか ?"));
  EXPECT_TRUE(r.shown(28, 6, "罠1 の罠が作動してしまった !"));
  EXPECT_TRUE(r.shown(24, 10, sjis::toUtf8(adv::name(r.t(), 1)) + " は死んだ"));
  EXPECT_EQ(r.t().CharacterTable(1, 0), 20000);
  EXPECT_EQ(r.gold(1), 60) << "the dead share too";
}

TEST(Chest, TheAlarmLeavesTheChestForAFurtherFight) {
  ChestRig r(Script().key("1"));
  r.onlyTrap(5);
  // An alarm stops before the contents, so no item or gold draws are listed, and the chained-fight
  // flag is what carries the chest over to the next victory.
  EXPECT_EQ(r.open({kindDraw(5), 0.99f}), ChestOutcome::kAlarm);
  EXPECT_EQ(r.t().ParameterBlock(pb::kChainedFight), 1);
  EXPECT_EQ(adv::itemNumber(r.t(), 0, 1), 0);

  // The further fight's chest opens at once, with no menu.
  r.t().ParameterBlock(pb::kBattleKind) = 3 + 10;
  // No key is left and no trap is drawn again; the contents come straight away, and the flag is
  // cleared so that a later chest starts with its menu.
  EXPECT_EQ(r.open(withContents({})), ChestOutcome::kOpened);
  EXPECT_EQ(r.t().ParameterBlock(pb::kChainedFight), 0);
  EXPECT_EQ(adv::itemNumber(r.t(), 0, 1), 5);
  EXPECT_EQ(r.gold(0), 120);
}

TEST(Chest, AChestPictureThatIsNoPictureStillLeadsToTheMenu) {
  for (const bool present : {false, true}) {
    ChestRig r(Script().key("0"));
    // The temporary stream closes at the end of this statement, so the bad file is complete on
    // disk before the chest tries to load it.
    if (present) std::ofstream(r.rig.folder.path() / "3DTARNOT.BMP") << "not a picture";
    EXPECT_EQ(r.open({0.99f}), ChestOutcome::kLeft) << present;
    EXPECT_TRUE(r.shown(35, 4, "宝箱をどうしますか ?")) << present;
  }
  ChestRig r(Script().key("0"));
  r.writePicture("3DTARNOT.BMP");
  r.open({0.99f});
  EXPECT_EQ(r.pictures(), (std::vector<std::string>{"195 80 250x180 3DTARNOT.BMP", "40 100 150x108 3DTARNOT.BMP"}));
}

TEST(Chest, DisarmingByHandNamesAKindFromTheAdoptedList) {
  // The keys choose disarming, member 2, then 4 and 1 in the list of kinds. Three kinds are
  // adopted, so 4 matches no entry and is passed over; 1 names the first entry, kind 0.
  ChestRig r(Script().key("2").key("2").key("4").key("1"), 2);
  r.onlyTrap(7);
  // Kinds 0 and 3 are adopted but not allowed for this rank: they fill the list as wrong answers
  // while the chest can hold only kind 7.
  traps::setInUse(r.t(), 0, true);
  traps::setInUse(r.t(), 3, true);
  r.t().SystemSettings(78) = 0;
  // The trap; naming kind 0 sets kind 7 off: member 2's class 0 is not struck.
  EXPECT_EQ(r.open(withContents({kindDraw(7)})), ChestOutcome::kOpened);
  EXPECT_TRUE(r.shown(30, 5, "誰が罠を解除しますか ?"));
  EXPECT_TRUE(r.shown(30, 2, sjis::toUtf8(adv::name(r.t(), 1)) + " は"));
  EXPECT_TRUE(r.shown(30, 3, "どの罠を解除しますか ?"));
  EXPECT_TRUE(r.shown(60, 3, "0    戻る"));
  const std::vector<std::string> texts = r.graphicTexts();
  // Adopted kinds are listed without gaps, 30 pixels apart, so an entry's position is not its kind
  // number: kind 7 stands third.
  for (const char* expected : {"216 120 1x1 13 罠0", "216 150 1x1 13 罠3", "216 180 1x1 13 罠7"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
  EXPECT_TRUE(r.shown(26, 9, "罠は 罠7 だった"));
  EXPECT_TRUE(r.shown(26, 9, "罠7 の罠が作動してしまった !"));
}

TEST(Chest, DisarmingTheRightKindByTheScore) {
  struct Case {
    const char* what;
    float draw;
    std::string message;
  };
  const std::vector<Case> cases{{"a draw below the score", 0.0f, "罠の解除に成功した"},
                                {"a draw above it", 0.99f, "罠は解除できなかった"}};
  for (const Case& c : cases) {
    ChestRig r(Script().key("2").key("1").key("0"));
    r.onlyTrap(0);
    adv::setClassRow(r.t(), 0, 3);
    adv::setLevel(r.t(), 0, 10);
    rules::setAbilityUsed(r.t(), 6, true);
    adv::setAbility(r.t(), 0, 6, 45);  // past the modifier table: counts 0
    for (int cl = 0; cl < 15; ++cl) data::classes::setTrapDisarmSkill(r.t(), cl, 0);
    rules::setNormalAbilityMaximum(r.t(), 20);
    r.t().PartySlotStats(0, 15) = 30;  // past the maximum: a failure never sets it off
    // A failure makes one further draw and returns to the menu, where 0 leaves. A success goes
    // straight on to the contents, and the 0 is not read.
    r.open(c.draw > 0.5f ? std::vector<float>{kindDraw(0), c.draw, 0.5f} : withContents({kindDraw(0), c.draw}));
    EXPECT_TRUE(r.shown(26, 9, c.message)) << c.what;
  }
}

/// A party of two whose first member knows holy spell 3, "判別", of level 1
/// with one use: the identify spell at 100 %.
struct SpellRig : ChestRig {
  explicit SpellRig(Script script) : ChestRig(std::move(script), 2) {
    data::Tables& t = *tables;
    rules::setSpellSystem(t, rules::kSpellCounts);
    t.SpellTable(3, 0) = 1;
    t.SpellTable(3, 1) = 1;
    // This value makes the spell the identify spell behind menu entry 4, as 18 makes spell 43 the
    // disarm spell behind entry 5.
    t.SpellTable(3, 2) = 17;
    t.SpellTable(3, 3) = 100;
    adv::setKnowsSpell(t, 0, 3, true);
    t.CharacterCounters(0, adv::counter::kHolyPointsLeft) = 1;
  }
};

TEST(Chest, TheIdentifySpellNamesTheTrapOnceItIsPaidFor) {
  // Cast by member 1; cast again, refused, back from the picker, leave.
  SpellRig r(Script().key("4").key("1").key("4").key("1").key("0").key("0"));
  r.onlyTrap(2);
  // The single 0.5 belongs to the first cast. The second is refused for want of a use before it
  // reaches a draw; otherwise the script would run short.
  EXPECT_EQ(r.open({kindDraw(2), 0.5f}), ChestOutcome::kLeft);
  EXPECT_TRUE(r.shown(26, 13, "4  判別の呪文を唱える"));
  EXPECT_TRUE(r.shown(27, 5, "誰が判別の呪文を唱えますか ?"));
  EXPECT_TRUE(r.shown(24, 6, "罠は 罠2 です"));
  EXPECT_TRUE(r.shown(67, 16, "罠2"));
  EXPECT_EQ(r.t().CharacterCounters(0, adv::counter::kHolyPointsLeft), 0) << "the use is spent";
  EXPECT_EQ(r.printed(27, 5).size(), 3u) << "the second cast is refused and the question comes back";
}

TEST(Chest, TheDisarmSpellFailsWhereSpellsDoNotWork) {
  for (const bool sealed : {false, true}) {
    ChestRig r(Script().key("5").key("0"));
    r.onlyTrap(0);
    rules::setSpellSystem(r.t(), rules::kSpellCounts);
    r.t().SpellTable(43, 0) = 1;
    r.t().SpellTable(43, 1) = 1;
    r.t().SpellTable(43, 2) = 18;
    r.t().SpellTable(43, 3) = 100;
    adv::setKnowsSpell(r.t(), 0, 43, true);
    r.t().CharacterCounters(0, adv::counter::kMagicPointsLeft) = 1;
    // Anti-magic on the party's own square does not refuse the cast: the use is spent and the draw
    // made as usual, but the 100 % spell fails and the menu returns for the 0.
    if (sealed) fl::placeEvent(r.t(), kX, kY, 1, fl::kAntiMagic);
    const ChestOutcome outcome = r.open(sealed ? std::vector<float>{kindDraw(0), 0.5f} : withContents({kindDraw(0), 0.5f}));
    EXPECT_TRUE(r.shown(50, 13, "5  解除の呪文を唱える"));
    EXPECT_TRUE(r.shown(26, 9, sealed ? "罠は解除できなかった" : "罠の解除に成功した")) << sealed;
    EXPECT_EQ(outcome, sealed ? ChestOutcome::kLeft : ChestOutcome::kOpened);
    EXPECT_EQ(r.t().CharacterCounters(0, adv::counter::kMagicPointsLeft), 0) << "the use is spent";
  }
}

TEST(Chest, InspectingShowsTheBeliefAndMarksTheMember) {
  // Member 2 inspects; again, refused, back from the picker, leave.
  ChestRig r(Script().key("3").key("2").key("3").key("2").key("0").key("0"), 2);
  r.onlyTrap(4);
  r.t().SystemSettings(74) = 10000;  // a failed inspection never sets the trap off
  adv::setClassRow(r.t(), 1, 3);
  r.t().PartySlotStats(1, 15) = 18;  // 950: success on 0.5
  EXPECT_EQ(r.open({kindDraw(4), 0.5f}), ChestOutcome::kLeft);
  EXPECT_TRUE(r.shown(30, 5, "誰が罠の判別をしますか ?"));
  EXPECT_TRUE(r.shown(28, 6, "罠は 罠4 です"));
  EXPECT_TRUE(r.shown(67, 17, "罠4"));
  // The picker asks three times: once before the inspection and twice after it, so member 2 has
  // the marked colour twice while member 1 keeps colour 15 all three times.
  EXPECT_EQ(r.boxesDrawn(2, 5), 2) << "the member who inspected is drawn in colour 5, each time the picker asks";
  EXPECT_EQ(r.boxesDrawn(1, 15), 3);
  EXPECT_EQ(r.t().ParameterBlock(pb::kFirstInspectedMark + 1), 1);
}

TEST(Chest, ABeliefShowsTwelveBytesOfANameWithoutSplittingACharacter) {
  struct Case {
    const char* name;
    const char* shown;
  };
  // Kana take two bytes in Shift-JIS. Eight kana are 16 bytes, and the first six fill the 12
  // exactly. With a one-byte letter in front, five kana reach 11 bytes and a sixth would end at
  // 13, so the text stops at 11.
  const std::vector<Case> cases{{"あいうえおかきく", "あいうえおか"}, {"aあいうえおかきb", "aあいうえお"}};
  for (const Case& c : cases) {
    ChestRig r(Script{}, 2);
    r.t().ChestTrapNames(9) = sjis::fromUtf8(c.name);
    chest::showBelief(r.ctx, 2, 9, 3);
    EXPECT_EQ(r.printed(67, 17), (std::vector<std::string>{c.shown})) << c.name;
    EXPECT_EQ(r.screen().cell(67, 17).colour, 6);
  }
}

TEST(Chest, TheSquaresPrizesAndTheOneTimeMark) {
  struct Case {
    const char* what;
    int code, prize1, prize2;
    int firstItem, secondItem;
    bool marked;
  };
  // A prize that is passed over leaves no hole in the pack: with 400 first, item 6 lands in slot
  // 1.
  const std::vector<Case> cases{
      {"both prizes are given", fl::kMonsterOnEntry, 5, 6, 5, 6, false},
      {"a prize past the item table is passed over", fl::kMonsterOnEntry, 400, 6, 6, 0, false},
      {"the one-time monster's prize marks the floor", fl::kMonsterOnce, 5, 0, 5, 0, true},
      {"an item square gives its first layer only", fl::kMonsterWithItem, 5, 6, 5, 0, false},
  };
  for (const Case& c : cases) {
    ChestRig r(Script().key("1"));
    r.t().ParameterBlock(pb::kBattleKind) = 4 + 10;
    fl::placeEvent(r.t(), kX, kY, 0, c.code);
    fl::setParameter(r.t(), kX, kY, 0, 1, c.prize1);
    fl::setParameter(r.t(), kX, kY, 0, 2, c.prize2);
    data::items::setPrice(r.t(), 6, 10);
    r.t().CharacterTable(0, 10) = 1010;
    // One list of four draws serves all cases, whether one prize or two are given, so the square's
    // prizes themselves are not left to chance.
    EXPECT_EQ(r.open({0.99f, 0.5f, 0.5f, 0.5f}), ChestOutcome::kOpened) << c.what;
    EXPECT_EQ(adv::itemNumber(r.t(), 0, 1), c.firstItem) << c.what;
    EXPECT_EQ(adv::itemNumber(r.t(), 0, 2), c.secondItem) << c.what;
    EXPECT_EQ(adv::guardedTreasureTaken(r.t(), 1), c.marked) << c.what;
    // Marking the floor must leave the field's low four digits as they were, so the remainder is
    // checked in the marked case and the unmarked ones alike.
    EXPECT_EQ(num::mod(r.t().CharacterTable(0, 10), 10000), 1010) << c.what;
  }
}

}  // namespace
}  // namespace tarno::battle::test
