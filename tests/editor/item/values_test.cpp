// The item's values: the signed grid's places, and the editors of the
// stock, armour class, dice, curse, rarity, range, weight and monster
// types driven from item 2's edit screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/fields/items.hpp"
#include "editor/item/item_rig.hpp"
#include "editor/item/value_pickers.hpp"

namespace tarno::editor::item {
namespace {

using platform::Script;
using test::ItemRig;
using Change = std::function<void(data::Tables&)>;
namespace items = data::items;

using test::joined;

/// The item editor on item 2 running `rest`, after `setup`.
struct ValueRig : ItemRig {
  // The click put in front of the script picks item 2 from the list. The setup has to come before
  // edit(), so that the editor finds the prepared cells when it draws and reads them.
  explicit ValueRig(Script rest, const Change& setup = {}) : ItemRig(joined(Script().click(60, 27), std::move(rest))) {
    if (setup) setup(*tables);
    edit();
  }
  int cell(int field) { return static_cast<int>(tables->ItemTable(2, field).value()); }
  // Searching backwards from position 0 can match nowhere but at the start, so this is a prefix
  // test that ignores what follows on the row.
  bool startsAt(int column, int row, const std::string& text) { return at(column, row).rfind(text, 0) == 0; }
  // Compares the whole recorded string, its position, size and colour included, so a label that
  // moves or changes colour is no longer found.
  bool drawnText(const std::string& graphicText) {
    const std::vector<std::string> texts = graphicTexts();
    return std::find(texts.begin(), texts.end(), graphicText) != texts.end();
  }
};

// Columns are 36 wide from x 17 and take a click on their first 29 pixels; rows are 36 high with
// no gap. Values from 0 run right and down from y 196, seventeen to a row: (500, 267) is column 13
// of the second row, 17 + 13 = 30. Negatives climb from y 195, with column 0 empty: -1 to -16 in
// the nearer row and -18 onwards in the next.
TEST(SignedGrid, AClickTakesTheValueOfItsColumnAndBand) {
  struct Case {
    // The first is how many negatives are offered. A place past that count, below the lowest or
    // above the highest gives no value, such as (600, 411), which would be 101.
    int negatives, lowest, highest, x, y;
    std::optional<int> value;
  };
  const std::vector<Case> cases{
      {30, 0, 30, 30, 180, {}},   {30, 0, 30, 60, 180, -1},   {30, 0, 30, 60, 195, -1},  {30, 0, 30, 60, 196, 1},
      {30, 0, 30, 60, 160, -1},   {30, 0, 30, 60, 159, -18},  {30, 0, 30, 60, 124, -18}, {30, 0, 30, 60, 123, {}},
      {30, 0, 30, 30, 231, 0},    {30, 0, 30, 30, 232, 17},   {30, 0, 30, 500, 267, 30}, {30, 0, 30, 520, 267, {}},
      {30, 0, 30, 16, 210, {}},   {30, 0, 30, 17, 210, 0},    {30, 0, 30, 45, 210, 0},   {30, 0, 30, 46, 210, {}},
      {30, 0, 30, 48, 210, {}},   {30, 0, 30, 52, 210, {}},   {30, 0, 30, 53, 210, 1},   {30, 0, 30, 623, 210, {}},
      {20, 1, 100, 130, 140, -20}, {20, 1, 100, 170, 150, {}}, {20, 1, 100, 30, 210, {}}, {20, 1, 100, 600, 411, {}},
      {20, 1, 100, 570, 406, 100}, {10, 0, 30, 60, 150, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(signedValueAt({c.negatives, c.lowest, c.highest}, c.x, c.y), c.value)
        << c.negatives << " " << c.x << "," << c.y;
  }
  // The toggle lies in the farther row of negatives, to the right of -20.
  EXPECT_TRUE(onSignedToggle(170, 140));
  EXPECT_TRUE(onSignedToggle(638, 121));
  EXPECT_FALSE(onSignedToggle(165, 140));
  EXPECT_FALSE(onSignedToggle(170, 149));
}

// Three clicks on the toggle leave it on, and the click at (130, 140) then takes -20. The key
// queued first must still be there for whoever waits next.
TEST(SignedGrid, LeavesAKeyQueuedAndKeepsTheToggleAsLastClicked) {
  ItemRig e(Script().key("5").click(170, 140).click(170, 140).click(170, 140).click(130, 140));
  const SignedChoice choice = pickSigned(e.ctx, {20, 1, 100, true});
  EXPECT_EQ(choice.value, -20);
  EXPECT_TRUE(choice.allItems);
  EXPECT_EQ(e.at(22, 7), "　　　　　　一括設定キャンセル");
  EXPECT_EQ(ui::waitForInput(e.ctx).key, "5");
}

// Accepts 0 to 999 and, apart from that range, 9999 for unlimited; 1000, 5000 and 9998 are asked
// again. An empty line counts as 0 and 999.9 as 999.
TEST(ItemStock, IsTypedIntoBothStocks) {
  struct Case {
    std::vector<const char*> answers;
    int stock;
  };
  const std::vector<Case> cases{{{"0"}, 0},        {{"999"}, 999},  {{"1000", "7"}, 7}, {{"9998", "9999"}, 9999},
                                {{"-1", "5"}, 5},  {{""}, 0},       {{"999.9"}, 999},   {{"5000", "12"}, 12}};
  for (const Case& c : cases) {
    Script s = Script().key("N");
    for (const char* a : c.answers) s.line(a);
    // The two stocks start different from each other, so both have to be written for the test to
    // pass.
    ValueRig e(s, [](data::Tables& t) {
      t.ShopStockInitial(2) = 3;
      t.ShopStock(2) = 1;
    });
    EXPECT_EQ(e.tables->ShopStockInitial(2).value(), c.stock) << c.answers.back();
    EXPECT_EQ(e.tables->ShopStock(2).value(), c.stock) << c.answers.back();
  }
  ValueRig asked(Script().key("N"));
  EXPECT_EQ(asked.at(17, 23), "Input 0 - 999      無制限の場合は 9999");
  EXPECT_TRUE(asked.startsAt(15, 21, "ゲーム開始時の商店の在庫はいくつにしますか ?"));
  ValueRig unlimited(Script().key("N").line("9999"));
  EXPECT_TRUE(unlimited.startsAt(75, 2, "無限"));
}

// The change is stored plus 50 in the middle pair of field 0. From 13338, -30 gives 20 and 12038,
// and 30 gives 80 and 18038. A fraction is rounded down, not towards zero: -2.5 becomes -3, stored
// as 47. The leading digit and the last pair stay.
TEST(ItemArmourClass, KeepsTheCurseTypeAndAlignmentLimit) {
  struct Case {
    const char* typed;
    int field0;
  };
  for (const Case& c : {Case{"-30", 12038}, Case{"0", 15038}, Case{"30", 18038}, Case{"-2.5", 14738}}) {
    // 31 is past the limit and is asked again before the case's own answer is taken.
    ValueRig e(Script().key("O").line("31").line(c.typed), [](data::Tables& t) { t.ItemTable(2, 0) = 13338; });
    EXPECT_EQ(e.cell(0), c.field0) << c.typed;
  }
  ValueRig typed(Script().key("O").line("-30"));
  EXPECT_TRUE(typed.startsAt(75, 3, "-30"));

  ValueRig grid(Script().click(540, 60));
  EXPECT_TRUE(grid.startsAt(11, 2, "身につけるとＡＣをいくら増減させますか ?"));
  EXPECT_EQ(grid.at(11, 4), "現在は  0");
  EXPECT_TRUE(grid.drawnText("340 98 1x1 13 (キーボード入力はできません)"));
  EXPECT_TRUE(grid.drawnText("60 169 1x1 13 -1"));
  EXPECT_TRUE(grid.drawnText("488 133 1x1 13 -30"));
  EXPECT_TRUE(grid.drawnText("20 205 1x1 13  0"));
  EXPECT_TRUE(grid.drawnText("484 241 1x1 13  30"));

  // The first click falls on the empty column 0 of the negatives and is passed over; the second
  // takes -1.
  ValueRig clicked(Script().click(540, 60).click(30, 180).click(60, 180));
  EXPECT_EQ(items::armourClassChange(*clicked.tables, 2), -1);
  EXPECT_TRUE(clicked.startsAt(75, 3, "-1"));
}

// Field 4 holds a leading switch, then the faces, then the number of dice. Faces 6 and 2 dice turn
// 10000 into 10602. The refused 91 repeats just the question about the dice, so the 6 is not typed
// again.
TEST(ItemDamageDice, TypedEachAskedAgainAlone) {
  ValueRig e(Script().key("D").line("6").line("91").line("2").line("3"),
             [](data::Tables& t) { t.ItemTable(2, 4) = 10000; });
  EXPECT_EQ(e.cell(4), 10602);
  EXPECT_EQ(items::damageConstant(*e.tables, 2), 3);
  EXPECT_TRUE(e.startsAt(45, 8, " 2 D  6 +  3"));

  ValueRig most(Script().key("D").line("90").line("90").line("90"));
  EXPECT_EQ(most.cell(4), 9090);
  // The constant takes the pair above the last two digits of field 5. Those two hold the HP change
  // plus 50, so 90 gives 9050.
  EXPECT_EQ(most.cell(5), 9050);

  ValueRig asked(Script().key("D").line("6"));
  EXPECT_EQ(asked.at(19, 23), "Input 0 - 90");
  EXPECT_TRUE(asked.startsAt(11, 21, "何個用いますか ?"));
  EXPECT_EQ(asked.screen().cell(11, 21).colour, 6);
  EXPECT_EQ(asked.cell(4), 0);  // not before the count is known
}

TEST(ItemDamageDice, OnThreeGridsAfterAClick) {
  // Faces 2 at (89, 210), 0 dice at (30, 210), constant 17 at (30, 240).
  ValueRig e(Script().click(300, 150).click(89, 210).click(30, 210).click(30, 240),
             [](data::Tables& t) { t.ItemTable(2, 4) = 10000; });
  EXPECT_EQ(e.cell(4), 10200);
  EXPECT_EQ(items::damageConstant(*e.tables, 2), 17);

  // The second grid still reports 0 faces although 2 has just been clicked, because nothing is
  // stored until the later answers are in.
  ValueRig asked(Script().click(300, 150).click(89, 210));
  EXPECT_EQ(asked.at(15, 5), "ダイスは何個用いますか ?");
  EXPECT_EQ(asked.at(19, 7), "（キーボード入力はできません）");
  EXPECT_EQ(asked.at(11, 9), "現在は  0  面ダイス  0  個　＋  0");
}

// A damaged digit of 2 is read in two ways. For the curse and the range it counts as on, so the
// switch goes off: 25008 to 5008. For the types just 1 counts as on, so the 2 turns into 1: 20000
// to 10000 for type 4.
TEST(ItemSwitches, FlipAsTheSheetShowsThem) {
  struct Case {
    const char* what;
    Change setup;
    Script input;
    int field, before, after;
  };
  // Without this setting the range is not put in play, so the range rows switch it on first.
  const auto setRange = [](data::Tables& t) { t.SystemSettings(40) = 1; };
  const std::vector<Case> cases{
      {"curse on", {}, Script().key("S"), 0, 5008, 15008},
      {"curse off", {}, Script().key("S"), 0, 15008, 5008},
      {"a damaged curse of 2", {}, Script().key("S"), 0, 25008, 5008},
      {"range of a large weapon", setRange, Script().key("L"), 5, 50, 10050},
      {"a damaged range of 2", setRange, Script().key("L"), 5, 20050, 50},
      {"range of a weapon by a click", setRange, Script().click(500, 5), 5, 10050, 50},
      {"type 1 keeps rarity and stoning", {}, Script().type("U1"), 8, 17000, 17100},
      {"type 4", {}, Script().type("U4"), 9, 0, 10000},
      {"type 4 with a damaged 2", {}, Script().type("U4"), 9, 20000, 10000},
      {"type 14 keeps the dice", {}, Script().type("UE"), 4, 1008, 11008},
      {"type 15 keeps the price", {}, Script().type("Uf"), 14, 5000, 15000},
      {"type 3 with a damaged digit", {}, Script().type("U3"), 8, 2, 1},
      {"type 13 by a click on its row", {}, Script().click(500, 21 * 18 + 5), 10, 1, 0},
  };
  for (const Case& c : cases) {
    ValueRig e(c.input, [&](data::Tables& t) {
      // Most rows have no setup, and calling an empty std::function would throw. The cell is
      // written after it so that the starting value of the row stands.
      if (c.setup) c.setup(t);
      t.ItemTable(2, c.field) = c.before;
    });
    EXPECT_EQ(e.cell(c.field), c.after) << c.what;
  }
  // With 5001 in field 0 the item is of a kind that has no range: the key leaves field 5 at 50 and
  // the sheet shows なし.
  ValueRig armour(Script().key("L"), [](data::Tables& t) {
    t.SystemSettings(40) = 1;
    t.ItemTable(2, 0) = 5001;
  });
  EXPECT_EQ(armour.cell(5), 50);
  EXPECT_TRUE(armour.startsAt(74, 0, "なし"));
}

// The rarity is the thousands digit of field 8, so 7 turns 10101 into 17101. The ten buttons are
// 64 apart and take a click from 2 to 62 pixels into their place, y 395 to 431. Hence 66 is button
// 1, while 63, 64 and 65 fall in the gap and the question goes on waiting.
TEST(ItemRarity, IsChosenOnItsButtonsOrByItsDigit) {
  struct Case {
    Script input;
    int field8;  ///< from 10101
  };
  const std::vector<Case> cases{
      {Script().key("7"), 17101},   {Script().key("0"), 10101},          {Script().click(66, 400), 11101},
      {Script().click(64, 400).click(2, 395), 10101}, {Script().click(63, 400).click(65, 431).click(638, 420), 19101},
      {Script().click(300, 394).key("x").key("3"), 13101},
  };
  for (const Case& c : cases) {
    ValueRig e(joined(Script().key("T"), c.input), [](data::Tables& t) { t.ItemTable(2, 8) = 10101; });
    EXPECT_EQ(e.cell(8), c.field8);
  }
  // Starts from rarity 5, so that choosing 0 has something to change: the 0 is an answer here and
  // not a way out.
  ValueRig zero(Script().type("T0"), [](data::Tables& t) { t.ItemTable(2, 8) = 15101; });
  EXPECT_EQ(zero.cell(8), 10101);

  ValueRig asked(Script().key("T"));
  EXPECT_TRUE(asked.startsAt(13, 21, "入手難易度はどのくらいですか ?"));
  EXPECT_TRUE(asked.startsAt(50, 21, "現在は 0"));
  EXPECT_TRUE(asked.drawnText("48 397 4x2 13  1"));
}

TEST(ItemWeight, TypedOrOnTheGrid) {
  const auto weights = [](data::Tables& t) {
    t.SystemSettings(55) = 1;
    t.ItemTable(2, 13) = 36005;
  };
  ValueRig typed(Script().key("M").line("100").line("12.9"), weights);
  EXPECT_EQ(typed.cell(13), 36012);
  ValueRig hint(Script().key("M"), weights);
  EXPECT_EQ(hint.at(19, 23), "Input 0 - 99");
  ValueRig grid(Script().click(500, 23).click(53, 210), weights);
  EXPECT_EQ(grid.cell(13), 36001);
  ValueRig shown(Script().click(500, 23), weights);
  EXPECT_EQ(shown.at(19, 9), "現在は  5");
}


// An ability picked by key has its amount typed; one picked by a click has it taken from the
// signed grid. The ability is stored at once, the amount plus 50 in the last pair of field 6 once
// it is accepted.
TEST(ItemAbilityBonus, TakesAnAbilityInUseThenItsAmountTheWayItWasChosen) {
  const auto thirdUnused = [](data::Tables& t) { t.SystemSettings(6) = 0; };
  ValueRig asked(Script().key("E"), thirdUnused);
  EXPECT_TRUE(asked.startsAt(11, 21, "装備すると変化する能力値は何ですか ?"));
  const std::vector<std::string> texts = asked.graphicTexts();
  const auto labelled = [&](const std::string& prefix) {
    return std::any_of(texts.begin(), texts.end(), [&](const std::string& g) { return g.rfind(prefix, 0) == 0; });
  };
  // The unused third ability is still drawn, but in colour 5 where those in use have 13.
  EXPECT_TRUE(labelled("320 396 1x1 5  3   "));
  EXPECT_TRUE(labelled("80 396 1x1 13  1   "));

  struct Case {
    Script input;
    int ability;           ///< the digit of field 7 + 1 afterwards (1: unchanged)
    std::optional<int> amount;  ///< nothing: not stored
  };
  // A refused amount goes back to the choice of ability: after 4 and 21, the key 2 picks another
  // ability and 20 is its amount. If the script stops after the 21, ability 4 is already stored
  // while the amount stays 7. The buttons stand in two rows of four, 120 apart, so (544, 431) is
  // still ability 8 and (545, 431) is nothing; (350, 400) hits the unused third.
  const std::vector<Case> cases{
      {Script().key("3").key("0").key("9"), 1, {}},
      {Script().key("4").line("-2.5"), 4, -3},
      {Script().key("4").line("21"), 4, {}},
      {Script().key("4").line("21").key("2").line("20"), 2, 20},
      {Script().key("8").line(""), 8, 0},
      {Script().click(103, 400).click(185, 400).click(200, 395).click(350, 400), 1, {}},
      {Script().click(104, 396).click(30, 180).click(60, 180), 1, -1},
      {Script().click(544, 431).click(53, 210), 8, 1},
      {Script().click(545, 431).click(184, 414).click(30, 210), 5, 0},
  };
  for (const Case& c : cases) {
    ValueRig e(joined(Script().key("E"), c.input), [](data::Tables& t) {
      t.SystemSettings(6) = 0;
      t.ItemTable(2, 6) = 5057;
    });
    EXPECT_EQ(items::changedAbility(*e.tables, 2), c.ability);
    EXPECT_EQ(items::abilityChange(*e.tables, 2), c.amount.value_or(7));
    // The digits above the amount, which hold the attack count and the critical switch, must come
    // through unchanged.
    EXPECT_EQ(e.cell(6) / 100, 50);
  }
  ValueRig shown(Script().key("E").key("4").line("-3"));
  EXPECT_TRUE(shown.startsAt(45, 9, "信仰度 -3 "));
}

// The count is stored plus 50 in the middle pair of field 6, from -10 to 30: -1 turns 15050 into
// 14950. The click at (60, 159) would be -18, which this grid doesn't offer, so it waits for the
// next one.
TEST(ItemAttackCount, TypedOrOnTheSignedGrid) {
  struct Case {
    Script input;
    int field6;  ///< from 15050
  };
  const std::vector<Case> cases{
      {Script().key("P").line("31").line("-11").line("30"), 18050},
      {Script().key("P").line("-10"), 14050},
      {Script().click(500, 77).click(60, 180), 14950},
      {Script().click(500, 77).click(500, 267), 18050},
      {Script().click(500, 77).click(60, 159).click(60, 197), 15150},
  };
  for (const Case& c : cases) {
    ValueRig e(c.input, [](data::Tables& t) { t.ItemTable(2, 6) = 15050; });
    EXPECT_EQ(e.cell(6), c.field6);
  }
  ValueRig hint(Script().key("P"));
  EXPECT_EQ(hint.at(19, 22), "Input  -10  -  30");
  ValueRig shown(Script().key("P").line("30"));
  EXPECT_TRUE(shown.startsAt(76, 4, "30"));
}

// The switch is the leading digit of field 6, and the frequency is spread over the leading digits
// of fields 17 and 18: 2 is neither, 3 is field 17 alone, 1 is field 18 alone, 4 is both. Cleared
// cells therefore read as 2. Frequency 3 turns 1234 into 11234 and keeps the lower digits.
TEST(ItemCriticalHit, SwitchesAndAsksTheFrequencyWhenSwitchedOn) {
  ValueRig asked(Script().key("Q"));
  EXPECT_TRUE(asked.startsAt(6, 21, "クリティカルの発生頻度はどのくらいですか ?"));
  EXPECT_TRUE(asked.startsAt(50, 21, "（２を推奨）"));
  EXPECT_EQ(asked.at(66, 21), "現在は 2");
  EXPECT_TRUE(asked.drawnText("48 397 4x2 13  1"));
  EXPECT_TRUE(asked.drawnText("348 406 1x1 13 5   装備状況による効果の有無"));

  struct Case {
    const char* what;
    int field6, field17, field18;
    Script input;
    int after6, after17, after18;
  };
  const std::vector<Case> cases{
      {"frequency 3", 5050, 1234, 10000, Script().key("3"), 15050, 11234, 0},
      {"frequency 1", 5050, 11234, 0, Script().key("1"), 15050, 1234, 10000},
      {"frequency 4 by a click", 5050, 0, 0, Script().click(258, 400), 15050, 10000, 10000},
      {"frequency 2 by a click", 5050, 10000, 10000, Script().click(130, 431), 15050, 0, 0},
      {"gaps wait", 5050, 0, 0, Script().click(65, 400).click(300, 394).key("0").key("2"), 15050, 0, 0},
      {"switched off at once", 15050, 10000, 0, Script(), 5050, 10000, 0},
      {"a damaged switch of 2", 25050, 0, 0, Script(), 5050, 0, 0},
  };
  // Switching off asks nothing and leaves the frequency digits where they are, so fields 17 and 18
  // are checked in those rows as well.
  for (const Case& c : cases) {
    ValueRig e(joined(Script().key("Q"), c.input), [&](data::Tables& t) {
      t.ItemTable(2, 6) = c.field6;
      t.ItemTable(2, 17) = c.field17;
      t.ItemTable(2, 18) = c.field18;
    });
    EXPECT_EQ(e.cell(6), c.after6) << c.what;
    EXPECT_EQ(e.cell(17), c.after17) << c.what;
    EXPECT_EQ(e.cell(18), c.after18) << c.what;
  }
  ValueRig shown(Script().type("Q3"));
  EXPECT_TRUE(shown.startsAt(75, 5, " 3 0"));
  ValueRig off(Script().type("Q3Q"));
  EXPECT_TRUE(off.startsAt(75, 5, " No"));

  // The key 5 and a click on the right-hand button both open the effect conditions, and the 0
  // leaves them. The frequency is then asked again, and the switch is on before it has been
  // answered.
  for (const Script& toEffects : {Script().key("5"), Script().click(620, 420)}) {
    ValueRig e(joined(Script().key("Q"), joined(toEffects, Script().key("0"))));
    EXPECT_EQ(e.at(66, 21), "現在は 2");
    EXPECT_EQ(e.at(0, 0), "");  // the sheet is not drawn again
    EXPECT_EQ(e.cell(6), 15050);
  }
}

// The change is stored plus 50 in the last pair of field 5: -30 gives 20 and 10520, an empty line
// gives 0 and 10550. The damage constant and the range above it stay.
TEST(ItemHpPerStep, TypedOrOnTheGridWithTheEffectConditionsBeside) {
  struct Case {
    Script input;
    int field5;  ///< from 10557: constant 5, range on, change 7
  };
  // Clicks in gaps, on the empty column 0 or past -30 are passed over until (60, 150) takes -18,
  // stored as 32. In the last row the button under the grid opens the effect conditions first;
  // back on the grid, (500, 240) takes 30.
  const std::vector<Case> cases{
      {Script().key("R").line("31").line("-31").line("-30"), 10520},
      {Script().key("R").line(""), 10550},
      {Script().click(500, 115).click(60, 197), 10551},
      {Script().click(500, 115).click(16, 210).click(46, 210).click(30, 180).click(600, 150).click(60, 150), 10532},
      {Script().click(500, 115).click(232, 307).click(400, 280).click(400, 400).click(500, 240), 10580},
  };
  for (const Case& c : cases) {
    ValueRig e(c.input, [](data::Tables& t) { t.ItemTable(2, 5) = 10557; });
    EXPECT_EQ(e.cell(5), c.field5);
  }
  ValueRig hint(Script().key("R"));
  EXPECT_EQ(hint.at(19, 23), "Input  -30 - 30");
  ValueRig shown(Script().key("R").line("-30"));
  EXPECT_TRUE(shown.startsAt(75, 6, "-30 1"));

  ValueRig grid(Script().click(500, 115));
  EXPECT_EQ(grid.at(31, 20), "現在は所持するだけで効果あり");
  EXPECT_TRUE(grid.drawnText("240 310 1x1 13 装備状況による効果の有無"));
  // Switch 12 set in the effect conditions, left by a click: the grid again
  // with the other line.
  ValueRig switched(Script().click(500, 115).click(438, 330).click(400, 280).click(400, 400));
  EXPECT_EQ(switched.at(31, 20), "現在は装備したとき効果あり");
  // Left by a key: the typed question under what the screen left.
  ValueRig typed(Script().click(500, 115).click(300, 320).key("0"));
  EXPECT_TRUE(typed.startsAt(11, 21, "ＨＰは１歩ごとにいくつ変化しますか ?"));
  EXPECT_TRUE(typed.startsAt(24, 0, "どれを変更しますか ?"));
}

// A spell is in use when the last digit of its field 0 is 1, so 1 and 80 can be chosen and 2
// can't. Field 11 holds the break chance above the spell's pair: 3007 is spell 7 with 30, and
// choosing spell 1 gives 3001.
TEST(ItemUseSpell, IsTypedOrClickedFromTheSpellsInUse) {
  const auto healing = [](data::Tables& t) {
    t.SpellTable(1, 0) = 1001;
    t.SpellNames(1) = sjis::fromUtf8("ヒール");
    t.SpellNames(2) = sjis::fromUtf8("ファイア");
    t.SpellTable(2, 0) = 1000;
    t.SpellTable(80, 0) = 1001;
    t.SpellNames(80) = sjis::fromUtf8("ラスト");
    t.ItemTable(2, 11) = 3007;
  };
  ValueRig typed(Script().key("F"), healing);
  EXPECT_TRUE(typed.startsAt(0, 0, " 1 ヒール"));
  // The spell not in use is still listed, but without a number in front of its name.
  EXPECT_TRUE(typed.startsAt(0, 1, "ファイア"));
  EXPECT_EQ(typed.at(13, 22), "Input 0 - 81         0  なし     81  装備状況による効果の有無");
  EXPECT_TRUE(typed.startsAt(11, 21, "使用するとどの呪文が唱えられますか ?"));
  EXPECT_TRUE(typed.startsAt(13, 23, "現在は"));
  // The shared setup runs first and writes 3007; the 1 has to follow it, or the question would
  // name spell 7 instead.
  ValueRig current(Script().key("F"), [&](data::Tables& t) {
    healing(t);
    t.ItemTable(2, 11) = 1;
  });
  EXPECT_TRUE(current.startsAt(13, 23, "現在は ヒール"));

  struct Case {
    Script input;
    int field11;  ///< from 3007
  };
  // 2, 82, 85 and -1 are asked again, and an empty line counts as 0, no spell. 81 opens the effect
  // conditions, after which the question returns. The clicked list has twenty spells to a column,
  // 160 wide and 18 to a row, so (484, 342) is the last place of the fourth column, 80. The last
  // row picks no spell and leaves 3007.
  const std::vector<Case> cases{
      {Script().key("F").line("2").line("82").line("-1").line("1"), 3001},
      {Script().key("F").line(""), 3000},
      {Script().key("F").line("80"), 3080},
      {Script().key("F").line("81").key("0").line("1"), 3001},
      {Script().key("F").line("85").line("0"), 3000},
      {Script().click(300, 190).click(80, 5), 3001},
      {Script().click(300, 190).click(80, 20).click(158, 5).click(163, 5).click(500, 360).key("1").click(484, 342), 3080},
      {Script().click(300, 190).click(440, 380), 3000},
      {Script().click(300, 190).click(639, 431).click(100, 100), 3007},
  };
  for (const Case& c : cases) {
    ValueRig e(c.input, healing);
    EXPECT_EQ(e.cell(11), c.field11);
  }
  ValueRig shown(Script().key("F").line("1"), healing);
  EXPECT_TRUE(shown.startsAt(45, 10, "ヒール0"));
}

// The chance stands above the spell's pair, so 100 over spell 80 gives 10080 and 1 gives 180. 101
// is refused and asked again.
TEST(ItemUseBreakChance, KeepsTheSpell) {
  ValueRig typed(Script().key("G").line("101").line("100"), [](data::Tables& t) { t.ItemTable(2, 11) = 80; });
  EXPECT_EQ(typed.cell(11), 10080);
  EXPECT_TRUE(typed.startsAt(45, 11, " 100  %"));
  ValueRig hint(Script().key("G"));
  EXPECT_EQ(hint.at(19, 23), "Input 0 - 100");
  ValueRig grid(Script().click(300, 205).click(53, 210), [](data::Tables& t) { t.ItemTable(2, 11) = 80; });
  EXPECT_EQ(grid.cell(11), 180);
}

}  // namespace
}  // namespace tarno::editor::item
