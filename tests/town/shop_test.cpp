// The shop driven as a player would, in-process: the counter's clicks and
// keys at the edges of their areas, the strip, the switch, the catalogue's
// pages and buying, selling and the appraisal's lists, pooling and leaving.

#include <gtest/gtest.h>

#include <algorithm>

#include "data/fields/adventurers.hpp"
#include "data/fields/items.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "town_rig.hpp"

namespace tarno::town::test {
namespace {

using platform::Script;
namespace adv = data::adventurers;
namespace items = data::items;
namespace rules = data::settings;

/// A0 alone in the shop with 500 gold and nothing carried; item 5 is a
/// sword of 100 in stock 3.
struct ShopRig : TownRig {
  // Both rows are cleared over kItemSlotCount slots, not just the six in use, so a test that
  // raises the slot count finds the extra slots empty. The script is only stored at this point;
  // tests adjust the tables after construction and the input is played during visit().
  explicit ShopRig(Script script, int party = 1) : TownRig(std::move(script), 2, party) {
    t.ParameterBlock(data::pb::kMessageTime) = 0;
    rules::setItemSlots(t, 6);
    rules::setItemsShowTrueNames(t, false);
    for (int row = 0; row < 2; ++row) {
      for (int s = 1; s <= adv::kItemSlotCount; ++s) t.CharacterTable(row, adv::field::kFirstItemSlot + s - 1) = 0;
    }
    // Has to come before goods(), which would otherwise lose the sword's stock again. With the
    // other items at 0, the catalogue holds just what a test puts on sale.
    for (int item = 1; item <= data::kItemCount; ++item) t.ShopStock(item) = 0;
    t.CharacterCounters(0, adv::counter::kGold) = 500;
    goods(5, "ロングソード", 100, 3);
  }
  void goods(int item, const std::string& name, int price, int stock) {
    // The kind is fixed to a weapon and any curse is removed, so a test that wants another kind or
    // a cursed item must set it after this call. Names are converted because the tables hold
    // CP932.
    items::setKind(t, item, items::kWeapon);
    items::setCursed(t, item, false);
    items::setPrice(t, item, price);
    t.ItemNames(item, items::kTrueName) = sjis::fromUtf8(name);
    t.ShopStock(item) = stock;
  }
  // The optional row reaches the second adventurer; without it the helpers act on A0.
  void slot(int s, double v, int row = 0) { t.CharacterTable(row, adv::field::kFirstItemSlot + s - 1) = v; }
  int slotValue(int s, int row = 0) { return static_cast<int>(t.CharacterTable(row, adv::field::kFirstItemSlot + s - 1)); }
  long long gold(int row = 0) { return static_cast<long long>(t.CharacterCounters(row, adv::counter::kGold)); }
  /// The text of row `r` from `column` on, the row's end read as blanks.
  bool textAt(int column, int r, const std::string& utf8) {
    // The comparison is made on CP932 bytes because there a full-width character takes two bytes
    // and fills two columns, so a byte offset is also a screen column. In UTF-8 a kana takes three
    // bytes and the offsets would drift.
    const std::string cp932 = sjis::fromUtf8(utf8);
    std::string line = sjis::fromUtf8(row(r));
    // Taking the larger size means the row is padded but never cut. Without the padding, a column
    // beyond the row's end would make compare() throw.
    line.resize(std::max(line.size(), column + cp932.size()), ' ');
    return line.compare(column, cp932.size(), cp932) == 0;
  }
  // The two screens are told apart by one text each: the stock heading for the catalogue, the
  // question put to A0 for the counter.
  bool onCatalogue() { return textAt(76, 1, "在庫"); }
  bool onCounter() { return textAt(15, 21, "A0 は何をしますか ?"); }
  /// Whether `utf8` was printed at (column, row) in `colour` since the screen was last cleared.
  bool printed(int column, int r, const std::string& utf8, int colour) {
    const std::string cp932 = sjis::fromUtf8(utf8);
    // The log also keeps texts that were painted over later, so a message can be found after its
    // pause has blanked it. The whole printed string must match, including its padding blanks,
    // where textAt() accepts a part of a row.
    const auto& log = screen().drawLog();
    return std::any_of(log.begin(), log.end(), [&](const platform::DrawOp& op) {
      return op.kind == platform::DrawOp::Kind::Print && op.x1 == column && op.y1 == r && op.text == cp932 &&
             op.colour == colour;
    });
  }
  // An entry must match as a whole. It begins with the pixel position and carries the colour just
  // before the text, so a match also fixes where and in which colour something was drawn.
  bool hasGraphic(const std::string& text) {
    const std::vector<std::string> texts = graphicTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
};

// The cases stand on both sides of each edge: the buying entry takes x from 18 to 130 and y from
// 407 to 430, both ends included. When the script runs out the visit ends with the last screen
// still standing, which is what gets examined.
TEST(ShopCounter, ClicksChooseOnlyInsideTheButtonRow) {
  struct Case {
    int x, y;
    bool catalogue;
  };
  const std::vector<Case> cases{{18, 407, true}, {130, 430, true}, {17, 420, false}, {131, 420, false},
                                {18, 406, false}, {18, 431, false}};
  for (const Case& c : cases) {
    ShopRig r(Script().click(c.x, c.y));
    r.visit(Facility::Shop);
    EXPECT_EQ(r.onCatalogue(), c.catalogue) << c.x << " " << c.y;
  }
}

// Leaving takes x from 530 and the same height as the other entries; the switch takes x from 450
// and y up to 49. A visit that ends because the input is used up returns no outcome, which tells
// it apart from really leaving.
TEST(ShopCounter, TheRightEndOfTheRowLeavesAndTheTopRightFlipsTheSwitch) {
  struct Case {
    int x, y;
    std::optional<Outcome> outcome;
    bool hidden;
  };
  const std::vector<Case> cases{{530, 407, Outcome::BackToTown, false}, {639, 430, Outcome::BackToTown, false},
                                {529, 420, std::nullopt, false},         {530, 431, std::nullopt, false},
                                {450, 49, std::nullopt, true},           {639, 10, std::nullopt, true},
                                {449, 10, std::nullopt, false},          {450, 50, std::nullopt, false}};
  for (const Case& c : cases) {
    ShopRig r(Script().click(c.x, c.y));
    EXPECT_EQ(r.visit(Facility::Shop), c.outcome) << c.x << " " << c.y;
    EXPECT_EQ(r.state.cursedGoodsHidden, c.hidden) << c.x << " " << c.y;
  }
}

TEST(ShopCounter, RefusedEntriesAreDrawnWithoutBoxesAndIgnored) {
  // The first two inputs try to buy and the third to sell, all in vain; the last click asks to
  // pool the gold.
  ShopRig r(Script().key("1").click(60, 420).key("2").click(300, 420));
  r.t.CharacterCounters(0, adv::counter::kGold) = 0;
  // Equipped and unidentified, the item cannot be sold but can be appraised. Selling is therefore
  // drawn in colour 5 and appraising in 13.
  r.slot(1, 1005);
  r.visit(Facility::Shop);
  EXPECT_TRUE(r.hasGraphic("8 410 1x1 5 1"));
  EXPECT_TRUE(r.hasGraphic("56 410 1x1 5 買う"));
  EXPECT_TRUE(r.hasGraphic("184 410 1x1 5 売る"));
  EXPECT_TRUE(r.hasGraphic("288 410 1x1 5 金を集める")) << "a party of one: drawn refused";
  EXPECT_TRUE(r.hasGraphic("424 410 1x1 13 鑑別する"));
  EXPECT_TRUE(r.onCounter()) << "the pool changes nothing and draws the counter again";
}

TEST(ShopCounter, EntriesThreeAndFourAreLeftOutByTheScenarioYetThreeStillPools) {
  // With two in the party the first key picks the visitor, so 1 means A0 here and not buying. 4
  // and 3 are then pressed at the counter.
  ShopRig r(Script().key("1").key("4").key("3"), 2);
  rules::setMaxPartySize(r.t, 1);
  rules::setItemsShowTrueNames(r.t, true);
  r.t.CharacterCounters(1, adv::counter::kGold) = 7;
  r.slot(1, 5, 1);
  r.visit(Facility::Shop);
  // A0's 500 and the second member's 7 make 507, which proves that key 3 worked although its entry
  // was not drawn.
  ASSERT_TRUE(r.textAt(57, 21, "所持金   507")) << r.row(21);
  const std::vector<std::string> texts = r.graphicTexts();
  EXPECT_FALSE(std::any_of(texts.begin(), texts.end(), [](const std::string& s) { return s.find("集める") != std::string::npos; }));
  EXPECT_FALSE(std::any_of(texts.begin(), texts.end(), [](const std::string& s) { return s.find("鑑別") != std::string::npos; }));
}

// The columns are those of stripPlace: slot 5 of six is index 4 and lands at column 26 of the
// lower line. The mark stands one column to the left, which is why ten slots start at column 1 and
// not at 0.
TEST(ShopCounter, TheStripFollowsTheSlotCount) {
  struct Case {
    int slots;
    int slot;
    int column, row;
  };
  const std::vector<Case> cases{{6, 5, 26, 19}, {8, 4, 62, 18}, {8, 5, 8, 19}, {10, 2, 17, 18}, {10, 6, 1, 19}};
  for (const Case& c : cases) {
    ShopRig r{Script()};
    rules::setItemSlots(r.t, c.slots);
    r.t.ItemNames(6, items::kUnidentifiedName) = sjis::fromUtf8("なぞのたて");
    // Being equipped and unidentified, 1006 calls for both signs at once: the star before the name
    // and the question mark after it.
    r.slot(c.slot, 1006);
    r.visit(Facility::Shop);
    EXPECT_TRUE(r.textAt(c.column, c.row, "なぞのたて?")) << c.slots << " " << c.slot;
    EXPECT_TRUE(r.textAt(c.column - 1, c.row, "*")) << c.slots << " " << c.slot;
  }
}

// The item held by a curse is worn too, yet gets a blank in the mark's column. A rule that tested
// merely for being equipped would star both names.
TEST(ShopCounter, OnlyAnItemEquippedWithoutACurseIsMarked) {
  ShopRig r{Script()};
  r.slot(1, 12005);
  r.slot(2, 11005);
  r.visit(Facility::Shop);
  EXPECT_TRUE(r.textAt(7, 18, " ロングソード"));
  EXPECT_TRUE(r.textAt(25, 18, "*ロングソード"));
}

TEST(ShopCounter, TheSwitchOutlastsTheVisitAndHidesCursedGoods) {
  // One script spans both visits: 5 flips the switch and 0 leaves, then 1 opens the catalogue on
  // the second visit. The switch is kept in r.state, outside the visit.
  ShopRig r(Script().key("5").key("0").key("1"));
  EXPECT_EQ(r.visit(Facility::Shop), Outcome::BackToTown);
  EXPECT_TRUE(r.state.cursedGoodsHidden);
  items::setCursed(r.t, 5, true);
  r.goods(6, "たて", 10, 1);
  r.visit(Facility::Shop);
  ASSERT_TRUE(r.onCatalogue());
  EXPECT_TRUE(r.textAt(2, 2, "たて")) << "the cursed sword is not listed";
}

TEST(ShopCounter, LeavingWithALargerPartyAsksForTheVisitorAgain) {
  // 2 picks the visitor, the first 0 leaves the counter and brings back the question who is to
  // enter, and the second 0 leaves from there. A party of one gets BackToTown instead.
  ShopRig r(Script().key("2").key("0").key("0"), 2);
  EXPECT_EQ(r.visit(Facility::Shop), Outcome::LeftThroughChooser);
  const std::vector<std::string> log = r.mediaLog();
  // The shop's tune is opened once more when the visitor is asked for again, and its closing must
  // be the last thing logged.
  EXPECT_EQ(std::count(log.begin(), log.end(), "OPEN SEQUENCER!1-SHOP.MID ALIAS MIDI1"), 2);
  EXPECT_EQ(log.back(), "CLOSE MIDI1");
}

// Pooling is all or nothing: 600,000,000 + 400,000,000 just reaches the cap and goes through,
// while one coin more leaves the visitor's gold untouched. A sale behaves differently and tops the
// purse up to the cap.
TEST(ShopCounter, PoolingGathersThePartysGoldUpToTheCap) {
  struct Case {
    double second;
    long long visitorAfter;
  };
  for (const Case c : {Case{400000000, 1000000000}, Case{400000001, 600000000}}) {
    ShopRig r(Script().key("1").key("3"), 2);
    r.t.CharacterCounters(0, adv::counter::kGold) = 600000000;
    r.t.CharacterCounters(1, adv::counter::kGold) = c.second;
    r.visit(Facility::Shop);
    EXPECT_EQ(r.gold(0), c.visitorAfter);
    EXPECT_TRUE(r.textAt(57, 21, "所持金   " + std::to_string(c.visitorAfter))) << r.row(21);
  }
}

// Text positions are columns and rows, while the buttons are given in pixels. Each button consists
// of two graphics, the key and its label, with the label 24 pixels further right.
TEST(ShopCatalogue, APageShowsItsHeaderRowsAndPagingButtons) {
  ShopRig r(Script().key("1"));
  r.visit(Facility::Shop);
  EXPECT_TRUE(r.textAt(5, 1, "名称　   　　　ＴＹＰＥ    価格 装備 ＡＣ 追加能力値"));
  EXPECT_TRUE(r.textAt(58, 1, "ダメージ"));
  EXPECT_TRUE(r.textAt(76, 1, "在庫"));
  EXPECT_TRUE(r.textAt(28, 0, "Page  1 "));
  EXPECT_TRUE(r.textAt(0, 2, "1 ロングソード"));
  EXPECT_TRUE(r.textAt(20, 2, "武器         100"));
  EXPECT_TRUE(r.textAt(39, 2, "可"));
  EXPECT_TRUE(r.textAt(76, 2, "  3"));
  EXPECT_TRUE(r.textAt(3, 21, "A0 はどれを買いますか ?"));
  // The blank after the number belongs to the check: it rules out a digit left standing from a
  // longer amount.
  EXPECT_TRUE(r.textAt(57, 21, "所持金   500 "));
  for (const char* text : {"8 405 1x1 5 N", "32 405 1x1 5 次ページを見る", "168 405 1x1 5 R", "192 405 1x1 5 前ページに戻る",
                           "328 405 1x1 5 U", "352 405 1x1 5 最初に戻る", "488 405 1x1 13 0", "512 405 1x1 13 買い物終了"}) {
    EXPECT_TRUE(r.hasGraphic(text)) << text;
  }
}

// The price field is nine columns wide from column 27 and is printed over the end of a long kind
// name, leaving seven columns of it. A stock shows as a number up to 999 and as endless from 1000
// on, well below the 9000 from which buying stops lowering it.
TEST(ShopCatalogue, RowsShowTheKindPriceStockAndWhatTheItemChanges) {
  struct Case {
    int kind, price, stock;
    int acChange, abilityChange, dice, faces, bonus;
    int column;
    const char* text;
  };
  const std::vector<Case> cases{
      {items::kLargeWeapon, 100, 1, 0, 0, 0, 0, 0, 20, "武器(大      100"},  // the price covers the rest
      {items::kLargeShield, 100, 1, 0, 0, 0, 0, 0, 20, "楯(大型      100"},
      {items::kWeapon, 123456, 1, 0, 0, 0, 0, 0, 27, "   123456"},
      {items::kWeapon, 100, 1000, 0, 0, 0, 0, 0, 76, " ∞"},
      {items::kWeapon, 100, 999, 0, 0, 0, 0, 0, 76, "999"},
      {items::kArmour, 100, 1, -3, 0, 0, 0, 0, 43, " -3"},
      {items::kAccessory, 100, 1, 0, 2, 0, 0, 0, 48, "知識  2"},
      {items::kWeapon, 100, 1, 0, 0, 2, 8, 3, 58, " 2D8 + 3"},  // one position for the sides below 10
      {items::kWeapon, 100, 1, 0, 0, 1, 12, 0, 58, " 1D12+ 0"},
  };
  for (const Case& c : cases) {
    ShopRig r(Script().key("1"));
    r.goods(5, "ロングソード", c.price, c.stock);
    // Must follow goods(), which makes every item a weapon.
    items::setKind(r.t, 5, c.kind);
    items::setArmourClassChange(r.t, 5, c.acChange);
    items::setAbilityChange(r.t, 5, c.abilityChange);
    // Set in all cases, but it shows only where the amount of the change is not 0.
    items::setChangedAbility(r.t, 5, 3);
    items::setDamageDice(r.t, 5, c.dice);
    items::setDamageFaces(r.t, 5, c.faces);
    items::setDamageConstant(r.t, 5, c.bonus);
    r.visit(Facility::Shop);
    EXPECT_TRUE(r.textAt(c.column, 2, c.text)) << c.text << " | " << r.row(2);
  }
}

TEST(ShopCatalogue, SoldOutGoodsListedShowOnlyTheirKeyAndStock) {
  // The first 1 opens the catalogue and the second chooses the sold-out row, so the gold check at
  // the end covers a real attempt to buy.
  ShopRig r(Script().key("1").key("1"));
  rules::setShopListsSoldOut(r.t, true);
  r.t.ShopStock(5) = 0;
  r.visit(Facility::Shop);
  EXPECT_TRUE(r.textAt(0, 2, "1 ？"));
  EXPECT_TRUE(r.textAt(76, 2, "  0"));
  EXPECT_FALSE(r.textAt(2, 2, "ロングソード"));
  EXPECT_EQ(r.gold(), 500) << "choosing it buys nothing";
}

/// Twenty swords, items 5 to 24, at 100 each.
struct PagingRig : ShopRig {
  // Fifteen rows a page put items 5 to 19 on page 1 and start page 2 with S20. The loop also
  // renames the base rig's sword and cuts its stock to 1.
  explicit PagingRig(Script script) : ShopRig(std::move(script)) {
    for (int item = 5; item <= 24; ++item) goods(item, "S" + std::to_string(item), 100, 1);
  }
};

TEST(ShopCatalogue, PagesTurnForwardBackAndToTheStart) {
  struct Case {
    Script script;
    const char* page;
    const char* firstRow;
  };
  // R goes back to the record of the page before, U straight to the start, and N beyond the last
  // page wraps round to page 1. Letters count in either case, and a click on a button's label
  // equals its key.
  std::vector<Case> cases;
  cases.push_back({Script().key("1").key("N"), "Page  2 ", "S20"});
  cases.push_back({Script().key("1").key("n").key("r"), "Page  1 ", "S5"});  // from page 1's record
  cases.push_back({Script().key("1").key("N").key("N"), "Page  1 ", "S5"});  // past the end
  cases.push_back({Script().key("1").key("N").key("U"), "Page  1 ", "S5"});
  cases.push_back({Script().key("1").click(100, 410), "Page  2 ", "S20"});
  cases.push_back({Script().key("1").key("R"), "Page  1 ", "S5"});  // nothing before page 1
  // The loop takes the cases by non-const reference because the rig takes over the script; each
  // case can be played once.
  for (Case& c : cases) {
    PagingRig r(std::move(c.script));
    r.visit(Facility::Shop);
    EXPECT_TRUE(r.textAt(28, 0, c.page)) << c.page << " " << c.firstRow;
    EXPECT_TRUE(r.textAt(2, 2, c.firstRow)) << c.page << " " << c.firstRow;
  }
}

TEST(ShopCatalogue, ARefusedPurchaseLeavesThePagingWhereItWas) {
  // Counter, row 1, then next page. With 99 gold the sword at 100 is refused, and N must still
  // lead from page 1 to page 2 as if nothing had been chosen.
  PagingRig r(Script().key("1").key("1").key("N"));
  r.t.CharacterCounters(0, adv::counter::kGold) = 99;
  r.visit(Facility::Shop);
  EXPECT_TRUE(r.printed(13, 21, "A0 の所持金では買えません", 3));
  EXPECT_TRUE(r.textAt(28, 0, "Page  2 "));
  EXPECT_TRUE(r.textAt(2, 2, "S20"));
  EXPECT_EQ(r.gold(), 99);
}

TEST(ShopCatalogue, ZeroGoesBackToTheCounter) {
  ShopRig r(Script().key("1").key("0"));
  r.visit(Facility::Shop);
  EXPECT_TRUE(r.onCounter());
}

// Four places must agree after a sale over the counter: stock 3 - 1 = 2, gold 500 - 100 = 400, the
// name in the strip's first place, and the slot itself, filled as identified and loose.
TEST(ShopBuying, APurchaseRedrawsThePageTheGoldAndTheStrip) {
  ShopRig r(Script().key("1").key("1"));
  r.visit(Facility::Shop);
  EXPECT_TRUE(r.textAt(76, 2, "  2"));
  EXPECT_TRUE(r.textAt(57, 21, "所持金   400 "));
  EXPECT_TRUE(r.textAt(8, 18, "ロングソード"));
  EXPECT_EQ(r.slotValue(1), 10005);
}

// The change to the counter needs no key of its own; the script ends with the purchase. With 400
// gold left, the full pack is the one reason why buying is refused.
TEST(ShopBuying, ThePurchaseIntoTheLastFreeSlotShowsTheCounter) {
  ShopRig r(Script().key("1").key("1"));
  for (int s = 1; s <= 5; ++s) r.slot(s, 10005);
  r.visit(Facility::Shop);
  EXPECT_EQ(r.slotValue(6), 10005);
  EXPECT_TRUE(r.onCounter());
  EXPECT_TRUE(r.hasGraphic("56 410 1x1 5 買う")) << "no slot left: buying refused";
}

// The limit is 10 * 3 = 30 and 20 are carried, so 10 remain. Weight 10 is bought and the display
// falls to 0; weight 11 is refused and it stays at 10.
TEST(ShopBuying, TheWeightLimitIsShownAndKeptTo) {
  struct Case {
    int weight;
    bool bought;
  };
  for (const Case c : {Case{10, true}, Case{11, false}}) {
    ShopRig r(Script().key("1").key("1"));
    rules::setItemWeightRule(r.t, 2);
    rules::setWeightLimitRule(r.t, 1);
    rules::setCarryWeightFactor(r.t, 3);
    r.t.CharacterTable(0, 10) = 1010;
    items::setWeight(r.t, 7, 20);
    items::setWeight(r.t, 5, c.weight);
    r.slot(1, 10007);
    r.visit(Facility::Shop);
    // Slot 1 holds the ballast, so a purchase has to appear in slot 2.
    EXPECT_EQ(r.slotValue(2) == 10005, c.bought) << c.weight;
    EXPECT_EQ(r.printed(3, 21, "所持制限重量オーバーのため買えません", 3), !c.bought) << c.weight;
    EXPECT_TRUE(r.textAt(39, 21, c.bought ? "制限重量まで 0 " : "制限重量まで 10 ")) << r.row(21);
  }
}

/// A0 carrying item 5 at 1000, identified, with 100 gold; the shop pays 50 %.
struct SellRig : ShopRig {
  // At 50 % the item brings 500, so a sale lifts the gold from 100 to 600. Other tests rely on the
  // 100 to tell whether something was sold.
  explicit SellRig(Script script) : ShopRig(std::move(script)) {
    rules::setShopBuyPercent(t, 50);
    items::setPrice(t, 5, 1000);
    slot(1, 10005);
    t.CharacterCounters(0, adv::counter::kGold) = 100;
  }
};

TEST(ShopSelling, TheListShowsTheAmountAndASaleGoesBackToTheCounter) {
  SellRig r(Script().key("2"));
  r.visit(Facility::Shop);
  EXPECT_TRUE(r.hasGraphic("240 45 1x1 13 名称　  　　　　　　価格"));
  EXPECT_TRUE(r.textAt(24, 4, " 1"));
  EXPECT_TRUE(r.textAt(29, 4, "ロングソード"));
  EXPECT_TRUE(r.textAt(47, 4, "      500"));
  EXPECT_TRUE(r.textAt(4, 10, "A0 は"));
  EXPECT_TRUE(r.textAt(4, 12, "どれを売りますか ?"));
  EXPECT_TRUE(r.textAt(10, 21, "0   戻る"));

  // A second rig replays the visit with one key more. After the sale the counter stands again
  // without a 0 having been pressed, and the shop's stock has grown from 3 to 4.
  SellRig sold(Script().key("2").key("1"));
  sold.visit(Facility::Shop);
  EXPECT_TRUE(sold.onCounter());
  EXPECT_TRUE(sold.textAt(57, 21, "所持金   600 "));
  EXPECT_EQ(static_cast<int>(sold.t.ShopStock(5)), 4);
}

TEST(ShopSelling, ARefusalIsShownForItsPauseAndTheListStays) {
  SellRig r(Script().key("2").key("1"));
  r.slot(1, 11005);
  // Needed to get into the list at all: with nothing but the equipped item the counter would
  // refuse selling, and the refusal under test could not come up.
  r.slot(2, 10005);
  r.visit(Facility::Shop);
  EXPECT_TRUE(r.printed(10, 1, "    装備しているアイテムは売れません                   ", 3));
  EXPECT_TRUE(r.textAt(10, 1, std::string(50, ' '))) << "blanked after the pause";
  EXPECT_EQ(r.slotValue(1), 11005);
  EXPECT_TRUE(r.textAt(4, 12, "どれを売りますか ?"));
}

// Keys run from the digits on to A for the tenth entry, and a key without an entry does nothing.
// For clicks the list reaches to x 374, and the first entry's band starts at y 67.
TEST(ShopSelling, KeysAndClicksChooseByTheListedEntries) {
  struct Case {
    int items;
    const char* key;  ///< or, when empty, a click at (x, y)
    int x, y;
    bool sold;
  };
  const std::vector<Case> cases{
      {10, "A", 0, 0, true},     {10, "a", 0, 0, true},  {9, "A", 0, 0, false},  // "A" needs ten entries
      {1, "2", 0, 0, false},     {1, "", 374, 80, true}, {1, "", 375, 80, false},
      {1, "", 300, 66, false},  // between the bands
      {1, "", 300, 67, true},
  };
  for (const Case& c : cases) {
    Script script = Script().key("2");
    // A key text whose first character is the terminator is empty and selects the click instead.
    if (*c.key != 0) {
      script.key(c.key);
    } else {
      script.click(c.x, c.y);
    }
    SellRig r(std::move(script));
    // The base rig allows six slots; ten are needed before the loop below can fill a pack long
    // enough for key A.
    rules::setItemSlots(r.t, 10);
    for (int s = 1; s <= c.items; ++s) r.slot(s, 10005);
    r.visit(Facility::Shop);
    EXPECT_EQ(r.gold() > 100, c.sold) << c.items << " " << c.key << " " << c.x << " " << c.y;
  }
}

/// A0 carrying item 5 at 1000, equipped and unidentified, with 500 gold;
/// appraising costs 50 %.
struct AppraisalRig : ShopRig {
  // The fee is 50 % of 1000, exactly A0's 500 gold, so one appraisal is affordable and leaves 0.
  // The item is equipped as well, to show that this does not stand in the way and outlasts the
  // appraisal.
  explicit AppraisalRig(Script script) : ShopRig(std::move(script)) {
    rules::setAppraisalFeePercent(t, 50);
    items::setPrice(t, 5, 1000);
    t.ItemNames(5, items::kUnidentifiedName) = sjis::fromUtf8("なぞのけん");
    slot(1, 1005);
  }
};

TEST(ShopAppraisal, TheListShowsFeesAndAnAppraisalRevealsTheName) {
  AppraisalRig r(Script().key("4"));
  r.visit(Facility::Shop);
  EXPECT_TRUE(r.hasGraphic("392 45 1x1 13 鑑別料"));
  EXPECT_TRUE(r.textAt(65, 6, "所持金"));
  EXPECT_TRUE(r.textAt(65, 8, " 500"));
  EXPECT_TRUE(r.textAt(4, 10, "どのアイテムを"));
  EXPECT_TRUE(r.textAt(4, 12, "鑑別しますか ?"));
  EXPECT_TRUE(r.textAt(28, 4, "*なぞのけん"));
  EXPECT_TRUE(r.textAt(47, 4, "      500"));

  // Unlike a sale, an appraisal leaves its list on the screen: the row now shows the true name and
  // the purse beside it 0. The slot goes from 1005 to 11005, still equipped.
  AppraisalRig done(Script().key("4").key("1"));
  done.visit(Facility::Shop);
  EXPECT_TRUE(done.textAt(29, 4, "ロングソード"));
  EXPECT_TRUE(done.textAt(65, 8, " 0 "));
  EXPECT_EQ(done.slotValue(1), 11005);
}

// The entries take x from 216 to 360, both included. The selling list reaches 14 pixels further,
// so the two lists cannot share one click area. At y 80 the click is inside the first entry's
// band.
TEST(ShopAppraisal, ClicksReachOnlyToX360) {
  struct Case {
    int x;
    bool appraised;
  };
  for (const Case c : {Case{360, true}, Case{361, false}, Case{216, true}, Case{215, false}}) {
    AppraisalRig r(Script().key("4").click(c.x, 80));
    r.visit(Facility::Shop);
    EXPECT_EQ(r.slotValue(1) == 11005, c.appraised) << c.x;
  }
}

TEST(ShopAppraisal, ZeroGoesBackToTheCounter) {
  // A click at (120, 390) does what key 0 would do and closes the list in favour of the counter.
  AppraisalRig r(Script().key("4").click(120, 390));
  r.visit(Facility::Shop);
  EXPECT_TRUE(r.onCounter());
}

}  // namespace
}  // namespace tarno::town::test
