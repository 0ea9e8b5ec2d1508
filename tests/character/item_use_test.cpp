// Using an item's spell or power from the character screen: the test that
// it is worn, the refusals, the aim, the miracle's member and the user kept
// as the screen's member, the break roll, and a spell that moves the party.

#include "character/item_use.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/random.hpp"
#include "data/parameter_block.hpp"
#include "magic/spells.hpp"
#include "screen_rig.hpp"
#include "party/slots.hpp"

namespace tarno::character {
namespace {

namespace pb = data::pb;

using test::Miracle;

/// アレン (row 0) carries item 5 "ロングソード" in slot 1, whose spell is holy
/// spell 1 "いのり" (kind 1, every member) and whose follow-on item is 7
/// "グレートソード"; the spell routines record casts and miracles.
struct ItemRig : test::ScreenRig {
  // Item 5's columns pack values together. In column 11 the hundreds and above are the break
  // chance in percent and the rest is the spell number, so 1 is spell 1 with chance 0; column 13
  // holds the follow-on item times 100. A slot value has a state in its thousands: 11005 is item 5
  // worn, 10005 the same item only carried.
  ItemRig() {
    t.ItemTable(5, 0) = 5000;
    t.ItemTable(5, 11) = 1;
    t.ItemTable(5, 13) = 700;
    t.ItemTable(5, 26) = 0;
    t.ItemNames(5, 0) = sjis::fromUtf8("ロングソード");
    t.ItemNames(7, 0) = sjis::fromUtf8("グレートソード");
    t.SpellTable(1, 0) = 1001;
    t.SpellTable(1, 1) = 1001;
    t.SpellTable(1, 2) = 1;
    t.SpellTable(1, 3) = 3;
    t.SpellNames(1) = sjis::fromUtf8("いのり");
    slot(0, 1, 11005);
    recordSpells();
  }

  /// アレン's sheet, then command `command` and the keys, with the draws.
  std::optional<ScreenEnd> use(const std::string& command, const std::vector<std::string>& keys,
                               std::vector<float> draws = {0.99f}) {
    // A draw beyond the list counts as a failure, so the list also limits how many rolls an action
    // may make.
    random.script(std::move(draws), Random::PastScript::Fail);
    script().key(command);
    for (const std::string& k : keys) script().key(k);
    // The screen opens straight on member 1's sheet, so the keys need not choose a member first. A
    // result of nothing means that the keys ran out with the screen still open, that is, the use
    // did not end it.
    return run({ScreenMode::Full, 1});
  }
};

TEST(ItemUse, ThePromptAndTheWornTest) {
  struct Case {
    int slotValue, kind, carryBits;
    bool cast;
  };
  // A carried item is refused unless its kind is 6 or its column 26 is 1; a 2 there is not enough.
  // State 2, held by a curse, counts as worn.
  const std::vector<Case> cases{
      {10005, 0, 0, false}, {11005, 0, 0, true}, {12005, 0, 0, true},
      {10005, 6, 0, true},  {10005, 0, 1, true}, {10005, 0, 2, false},
  };
  for (const Case& c : cases) {
    ItemRig r;
    r.slot(0, 1, c.slotValue);
    r.t.ItemTable(5, 0) = 5000 + c.kind;
    r.t.ItemTable(5, 26) = c.carryBits;
    EXPECT_EQ(r.use("5", {"1"}), std::nullopt);
    EXPECT_EQ(r.recorded.casts.size(), c.cast ? 1u : 0u) << c.slotValue << "/" << c.kind << "/" << c.carryBits;
    // Refused, the message gives way to the prompt again after its pause.
    EXPECT_TRUE(r.shows(21, 11, "どのアイテムを使いますか ?") || c.cast);
  }
  ItemRig prompt;
  EXPECT_EQ(prompt.use("5", {}), std::nullopt);
  EXPECT_TRUE(prompt.shows(21, 11, "どのアイテムを使いますか ?"));
}

TEST(ItemUse, TheSpellsRefusalsAndAim) {
  struct Case {
    int spell, kind, reach, floor;
    std::vector<std::string> keys;
    std::vector<int> casts;
  };
  // Target codes count from 0, so key 3 at the aim gives 2. Reach 2 asks for a member with kinds 1
  // and 3, and kind 18 asks even with reach 3, but spell 41 of kind 17 goes out with code 0
  // unasked. The rows without a cast are refusals: kinds 4 and 10 in the dungeon, kinds 3 and 14
  // in the town.
  const std::vector<Case> cases{
      {1, 1, 3, 101, {"1"}, {0}},         {1, 1, 1, 101, {"1"}, {0}},      {1, 1, 2, 101, {"1", "3"}, {2}},
      {1, 3, 2, 101, {"1", "2"}, {1}},    {1, 3, 3, 0, {"1"}, {}},         {1, 18, 3, 101, {"1", "2"}, {1}},
      {1, 4, 3, 101, {"1"}, {}},          {41, 17, 2, 101, {"1"}, {0}},    {41, 14, 1, 0, {"1"}, {}},
      {41, 10, 3, 101, {"1"}, {}},        {1, 18, 3, 0, {"1", "1"}, {0}},
  };
  for (const Case& c : cases) {
    ItemRig r;
    // A bare spell number means break chance 0, so the default draw leaves the item whole.
    r.t.ItemTable(5, 11) = c.spell;
    r.t.SpellTable(c.spell, 2) = c.kind;
    r.t.SpellTable(c.spell, 3) = c.reach;
    // Floor 0 is the town; 101 is the place in the dungeon where the rig starts.
    r.t.PartyState(9) = c.floor;
    EXPECT_EQ(r.use("5", c.keys), std::nullopt);
    EXPECT_EQ(r.recorded.aims(), c.casts) << c.spell << "/" << c.kind << "/" << c.reach << "/" << c.floor;
  }
}

TEST(ItemUse, TheBreakRollAfterEveryUse) {
  struct Case {
    int chance;
    float draw;
    int slotAfter;
  };
  // The item breaks when the draw times 100 is below the chance: 0.49 gives 49, below 50, and item
  // 7 takes the slot, while 0.5 gives exactly 50 and the item stays. Chance 0 therefore holds even
  // at draw 0.0.
  const std::vector<Case> cases{{0, 0.0f, 11005}, {50, 0.49f, 7}, {50, 0.5f, 11005}, {100, 0.99f, 7}};
  for (const Case& c : cases) {
    ItemRig spell;
    // Chance 50 is stored as 1 + 100 * 50 = 5001.
    spell.t.ItemTable(5, 11) = 1 + 100 * c.chance;
    EXPECT_EQ(spell.use("5", {"1"}, {c.draw}), std::nullopt);
    // The remainder drops the ten-thousands digit: a kept item compares as 1005 and a broken one
    // as 7, which also shows that the follow-on item is not worn.
    EXPECT_EQ(spell.slotValue(0, 1) % 10000, c.slotAfter % 10000) << "spell " << c.chance << " " << c.draw;

    ItemRig power;  // miracle 1 acts on monsters only: nothing happens, the roll is made
    // A power sits in column 12, packed like the spell in column 11, and is used with command 6
    // instead of 5.
    power.t.ItemTable(5, 12) = 1 + 100 * c.chance;
    EXPECT_EQ(power.use("6", {"1"}, {c.draw}), std::nullopt);
    EXPECT_TRUE(power.recorded.miracles.empty());
    EXPECT_EQ(power.slotValue(0, 1) % 10000, c.slotAfter % 10000) << "power " << c.chance << " " << c.draw;
  }
  // A sealed square casts nothing, and the item may break all the same.
  ItemRig sealed;
  // Spell 1 with chance 100, so the draw 0.5 breaks the item.
  sealed.t.ItemTable(5, 11) = 10001;
  sealed.t.FloorSettings(0) = 1;
  EXPECT_EQ(sealed.use("5", {"1"}, {0.5f}), std::nullopt);
  EXPECT_TRUE(sealed.recorded.casts.empty());
  EXPECT_EQ(sealed.slotValue(0, 1), 10007);
}

TEST(ItemUse, AFollowOnOfNothingLeavesAHoleTheGridPassesOver) {
  ItemRig r;
  // Chance 50 against the draw 0.49 breaks the item, and a follow-on of 0 leaves 10000, a slot
  // whose item number is 0. Slot 2 does not move up to fill it, so code that reads the slots must
  // go on past the gap.
  r.t.ItemTable(5, 12) = 5001;
  r.t.ItemTable(5, 13) = 0;
  r.slot(0, 2, 10006);
  r.slot(0, 3, 10007);
  r.t.ItemTable(6, 0) = 6;
  r.t.ItemNames(6, 0) = sjis::fromUtf8("ナイフ");
  EXPECT_EQ(r.use("6", {"1", "7"}, {0.49f}), std::nullopt);
  EXPECT_EQ(r.slotValue(0, 1), 10000);
  EXPECT_TRUE(r.shows(19, 14, "ナイフ"));
}

TEST(ItemUse, ThePowersMiracle) {
  struct Case {
    int miracle, floor;
    std::vector<Miracle> worked;
  };
  // The second number of a worked miracle is the user's place, counted from 1. Miracle 9 is
  // refused in the town, where 38 still works; 2 and 6 do nothing even in the dungeon.
  const std::vector<Case> cases{
      {9, 101, {{9, 1}}}, {9, 0, {}}, {2, 101, {}}, {6, 101, {}}, {38, 0, {{38, 1}}}, {12, 101, {{12, 1}}},
  };
  for (const Case& c : cases) {
    ItemRig r;
    r.t.ItemTable(5, 12) = c.miracle;
    r.t.PartyState(9) = c.floor;
    EXPECT_EQ(r.use("6", {"1"}), std::nullopt);
    EXPECT_EQ(r.recorded.miracles, c.worked) << c.miracle << "/" << c.floor;
    // The recording miracle leaves 2 here, so a 0 after a worked case shows that the screen put
    // its own member back.
    EXPECT_EQ(r.t.ParameterBlock(pb::kCharacter), 0) << c.miracle;
  }
  ItemRig second;  // the user's own place, whichever it is
  second.t.ItemTable(5, 12) = 12;
  second.slot(0, 1, 0);
  second.slot(1, 1, 11005);
  second.script().key("6").key("1");
  EXPECT_EQ(second.run({ScreenMode::Full, 2}), std::nullopt);
  EXPECT_EQ(second.recorded.miracles, (std::vector<Miracle>{{12, 2}}));

  ItemRig none;  // no power: the prompt stays, no roll
  // The draw list is empty, so a roll made after the refusal would ask for a draw that is not
  // there.
  EXPECT_EQ(none.use("6", {"1"}, {}), std::nullopt);
  EXPECT_TRUE(none.shows(21, 11, "どのアイテムを使いますか ?"));
}

TEST(ItemUse, TheMiracleOfAnItemsSpell) {
  struct Case {
    int effect, floor;
    bool sealed;
    std::vector<Miracle> worked;
  };
  // A miracle that comes from a spell is handed member 0, unlike a power's, which names its user.
  // Effect 9 is refused in the town, while 3 works there.
  const std::vector<Case> cases{
      {3, 101, false, {{3, 0}}}, {1, 101, false, {}}, {2, 101, false, {}}, {6, 101, false, {}},
      {9, 101, false, {{9, 0}}}, {9, 0, false, {}},   {3, 0, false, {{3, 0}}},
      {3, 101, true, {{3, 0}}},  // no seal stops an item's miracle
  };
  for (const Case& c : cases) {
    ItemRig r;
    r.t.ItemTable(5, 11) = 5001;
    // Kind 15 goes to the miracle routine with the effect from column 4, so the cast routine must
    // stay unused.
    r.t.SpellTable(1, 2) = 15;
    r.t.SpellTable(1, 3) = 1;
    r.t.SpellTable(1, 4) = c.effect;
    r.t.PartyState(9) = c.floor;
    r.t.FloorSettings(0) = c.sealed ? 1 : 0;
    EXPECT_EQ(r.use("5", {"1"}, {0.49f}), std::nullopt);
    EXPECT_EQ(r.recorded.miracles, c.worked) << c.effect << "/" << c.floor << "/" << c.sealed;
    EXPECT_TRUE(r.recorded.casts.empty());
    EXPECT_EQ(r.slotValue(0, 1) % 10000, 7) << c.effect << ": the roll is made whatever happened";
    EXPECT_EQ(r.t.ParameterBlock(pb::kCharacter), 0);
  }
}

TEST(ItemUse, ASpellThatMovesThePartyEndsTheScreenAfterTheRoll) {
  struct Case {
    int kind, leaves, floorAfter;
    std::optional<ScreenEnd> end;
  };
  // A code left by the cast comes before the floor: 9000 with floor 0 ends above the surface, not
  // in the town. With no code the floor decides: 0 ends the screen in the town, and 101, where the
  // party already was, keeps it open.
  const std::vector<Case> cases{
      {16, 8000, 101, ScreenEnd::InRock},
      {14, 9000, 0, ScreenEnd::AboveSurface},
      {14, data::pb::way_out::kMovedOutsideBattle, 201, ScreenEnd::Moved},
      {14, 0, 0, ScreenEnd::InTown},
      {16, 0, 101, std::nullopt},
  };
  for (const float draw : {0.0f, 0.99f}) {
    for (const Case& c : cases) {
      ItemRig r;
      r.t.ItemTable(5, 11) = 5001;
      r.t.SpellTable(1, 2) = c.kind;
      r.recorded.leaves = c.leaves;
      // This runs inside the cast, so the new floor is in place when the cast returns. Holding the
      // case by reference is enough because the rig lives for one turn of the loop.
      r.recorded.afterCast = [&c](Context& ctx) { ctx.tables.PartyState(9) = c.floorAfter; };
      EXPECT_EQ(r.use("5", {"1"}, {draw}), c.end) << c.kind << "/" << c.leaves << " draw " << draw;
      // At chance 50 the draw 0.0 breaks the item and 0.99 keeps it. The slot can only have
      // changed here if the roll came before the screen returned its end.
      EXPECT_EQ(r.slotValue(0, 1) == 11005, draw > 0.5f);
    }
  }
}

/// `row` carries a belonging, item 5, whose power is miracle `miracle`, and
/// the miracles are the real ones.
struct PowerRig : test::ScreenRig {
  // Kind 6 may be used while merely carried, hence state 0 in the slot. The break chance is 0, so
  // the item outlasts its use.
  PowerRig(int row, int miracle) {
    t.ItemTable(5, 0) = 5006;
    t.ItemTable(5, 12) = miracle;
    t.ItemNames(5, 0) = sjis::fromUtf8("おまもり");
    slot(row, 1, 10005);
    spells.miracle = magic::spellRoutines().miracle;
    random.script({0.99f}, Random::PastScript::Fail);
  }

  // No column is wanted here, so the row is searched as UTF-8 without the byte counting that
  // shows() needs.
  bool anywhere(const std::string& utf8) {
    for (int r = 0; r < 24; ++r) {
      if (row(r).find(utf8) != std::string::npos) return true;
    }
    return false;
  }
};

TEST(ItemUse, AUserTakenOutOfThePartyKeepsTheSheetWithEveryCommandRefused) {
  PowerRig r(0, 38);
  // The first three keys pick アレン and use his item; the last two are commands given after he has
  // left the party, which must do nothing.
  r.script().key("1").key("6").key("1").key("1").key("5");
  EXPECT_EQ(r.run(), std::nullopt);
  EXPECT_EQ(party::memberCount(r.t), 2);
  EXPECT_TRUE(r.shows(31, 0, "Name   アレン"));
  EXPECT_TRUE(r.shows(73, 0, "消失"));
  EXPECT_FALSE(r.shows(21, 11, "どのアイテムを使いますか ?"));
  const platform::Image& plane = r.screen().graphicsPlane();
  // The corner pixel gives the colour of an empty plane, against which the button positions are
  // compared.
  const platform::Rgb blank = plane.at(0, 0);
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{180, 385}, {620, 385}, {180, 403}, {365, 403}, {620, 403},
                                                            {180, 421}}) {
    EXPECT_EQ(plane.at(x, y), blank) << "no button at " << x << "," << y;
  }
  EXPECT_NE(plane.at(620, 421), blank) << "back keeps its button";
  EXPECT_EQ(r.screen().cell(1, 21).colour, 2);
  EXPECT_EQ(r.screen().cell(25, 22).colour, 2);

  PowerRig back(0, 38);
  back.script().key("1").key("6").key("1").key("0");
  EXPECT_EQ(back.run(), std::nullopt);
  EXPECT_TRUE(back.shows(22, 23, "誰を見ますか ?"));
  EXPECT_TRUE(back.anywhere("ベル"));
  EXPECT_TRUE(back.anywhere("カイ"));
  EXPECT_FALSE(back.anywhere("アレン"));
}

TEST(ItemUse, AUserMovedUpByTheReturnToTownStaysTheScreensMember) {
  // アレン, dead, stays behind; ベル moves up to the first place and gives
  // her gold to カイ, the other of two.
  PowerRig r(1, 9);
  r.t.CharacterTable(0, 0) = 20000;
  r.t.CharacterCounters(1, 1) = 100;
  // Keys 2, 6 and 1 open ベル's sheet and use her item, 2 and 1 give the gold, and the zeros leave
  // the sheet and then the screen. After the move place 2 belongs to カイ, so a screen that held on
  // to the number 2 would act for the wrong member.
  r.script().key("2").key("6").key("1").key("2").key("1").key("0").key("0");
  EXPECT_EQ(r.run(), ScreenEnd::InTown);
  EXPECT_EQ(party::memberRow(r.t, 1), 1);
  EXPECT_EQ(r.gold(1), 0);
  EXPECT_EQ(r.gold(2), 100);

  PowerRig sheet(1, 9);
  sheet.t.CharacterTable(0, 0) = 20000;
  sheet.script().key("2").key("6").key("1");
  EXPECT_EQ(sheet.run(), std::nullopt);
  EXPECT_TRUE(sheet.shows(31, 0, "Name   ベル"));
}

}  // namespace
}  // namespace tarno::character
