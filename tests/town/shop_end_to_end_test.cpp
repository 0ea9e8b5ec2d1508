// The shop as a player meets it: a scenario written by the fixture tool
// (アレン alone in the party with 500 gold, item 5 "ロングソード" at 100 in
// stock 3), played by the headless tool from the town's "2".

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "town/town_end_to_end.hpp"

namespace tarno {
namespace {

using test::hasGraphicText;
using test::Report;
using test::textAt;

class ShopEndToEnd : public test::TownEndToEnd {
 protected:
  // Setting 11 switches the eighth ability off, so prices and fees stay unmodified unless a test
  // turns it on. Item 5 has two names: the first is shown once it is identified, the second before
  // that.
  ShopEndToEnd() : TownEndToEnd("--adventurers 2 --floors 1 --set ParameterBlock,22=10000 --set SystemSettings,11=0 "
      "--set CharacterCounters,0,1=500 --set ItemNames,5,0=ロングソード --set ItemNames,5,1=なぞのけん "
      "--set ItemTable,5,14=100 --set ShopStock,5=3") {}
  // Has to run before shop(), which plays the scenario written here. The options come on top of
  // the constructor's.
  void write(const std::string& options = "") { writeWithTownMusic(options); }
  /// The town's "2", then `keys`.
  Report shop(const std::string& keys = "") { return playFromTown("key 2\n" + keys, scenario.pausesOption()); }
};

TEST_F(ShopEndToEnd, TheCounterGreetsAPartyOfOne) {
  write("--party 1");
  const Report r = shop();
  EXPECT_TRUE(logged("OPEN SEQUENCER!1-SHOP.MID ALIAS MIDI1"));
  EXPECT_TRUE(logged("PLAY MIDI1"));
  EXPECT_TRUE(textAt(r, 36, 2, "商店"));
  EXPECT_TRUE(textAt(r, 15, 21, "アレン は何をしますか ?"));
  EXPECT_TRUE(textAt(r, 57, 21, "所持金   500"));
  // Each text begins with its x and y, its scale and its colour. Selling, pooling and appraising
  // stand in colour 5 instead of 13 here, where the visitor carries nothing and is alone in the
  // party.
  for (const char* text : {"8 410 1x1 13 1", "56 410 1x1 13 買う", "136 410 1x1 5 2", "184 410 1x1 5 売る",
                           "264 410 1x1 5 3", "288 410 1x1 5 金を集める", "392 410 1x1 5 4", "424 410 1x1 5 鑑別する",
                           "520 410 1x1 13 0", "552 410 1x1 13 外に出る", "438 19 1x1 13 5",
                           "468 10 1x1 13 買う場合に 呪われた", "468 28 1x1 13 アイテムも表示する"}) {
    EXPECT_TRUE(hasGraphicText(r, text)) << text;
  }
  const Report out = shop("key 0\n");
  EXPECT_TRUE(logged("CLOSE MIDI1"));
  EXPECT_TRUE(textAt(out, 31, 2, "どこへ行きますか ?"));
}

TEST_F(ShopEndToEnd, ALargerPartyChoosesItsVisitor) {
  write("--party 2");
  // With two members the shop first asks who enters. The 0 at the counter returns to that
  // question, and only a second 0 reaches the town.
  EXPECT_TRUE(textAt(shop(), 28, 5, "誰が入りますか ?"));
  EXPECT_TRUE(textAt(shop("key 1\nkey 0\n"), 28, 5, "誰が入りますか ?"));
  EXPECT_TRUE(textAt(shop("key 1\nkey 0\nkey 0\n"), 31, 2, "どこへ行きますか ?"));
}

TEST_F(ShopEndToEnd, TheStripShowsTheVisitorsItems) {
  // 10005 is item 5 identified; 1006 is item 6 worn and not identified, hence the star, the second
  // name and the question mark.
  write("--party 1 --set CharacterTable,0,14=10005 --set CharacterTable,0,15=1006 --set ItemNames,6,1=なぞのたて");
  const Report six = shop();
  EXPECT_TRUE(textAt(six, 8, 18, "ロングソード"));
  EXPECT_TRUE(textAt(six, 25, 18, "*なぞのたて?"));
  write("--party 1 --set CharacterTable,0,14=10005 --set CharacterTable,0,15=1006 --set ItemNames,6,1=なぞのたて "
        "--set SystemSettings,37=10");
  // With ten slots the strip starts further left and its columns are closer, 16 instead of 18
  // apart, so the second item moves from 25 to 16.
  const Report ten = shop();
  EXPECT_TRUE(textAt(ten, 1, 18, "ロングソード"));
  EXPECT_TRUE(textAt(ten, 16, 18, "*なぞのたて?"));
}

TEST_F(ShopEndToEnd, TheSwitchHidesCursedGoodsUntilItIsFlippedBack) {
  write("--party 1 --set ItemTable,5,0=15008");
  EXPECT_TRUE(hasGraphicText(shop("key 5\n"), "468 28 1x1 13 アイテムは表示しない"));
  // The keys flip the switch, leave for the town, enter again and open the catalogue: the choice
  // has to outlast the visit. The last check plays from the town anew without flipping, and the
  // item is listed.
  const Report hidden = shop("key 5\nkey 0\nkey 2\nkey 1\n");
  EXPECT_FALSE(textAt(hidden, 2, 2, "ロングソード"));
  EXPECT_TRUE(textAt(shop("key 1\n"), 2, 2, "ロングソード"));
}

TEST_F(ShopEndToEnd, TheCatalogueListsAndSells) {
  write("--party 1");
  const Report page = shop("key 1\n");
  EXPECT_TRUE(textAt(page, 5, 1, "名称　   　　　ＴＹＰＥ    価格 装備 ＡＣ 追加能力値"));
  EXPECT_TRUE(textAt(page, 76, 1, "在庫"));
  EXPECT_TRUE(textAt(page, 28, 0, "Page  1"));
  EXPECT_TRUE(textAt(page, 0, 2, "1"));
  EXPECT_TRUE(textAt(page, 2, 2, "ロングソード"));
  EXPECT_TRUE(textAt(page, 20, 2, "武器(大      100"));  // the price covers the kind word's end
  EXPECT_TRUE(textAt(page, 76, 2, "  3"));
  EXPECT_TRUE(textAt(page, 3, 21, "アレン はどれを買いますか ?"));
  // There is only this one page, and the entry for the next one is drawn in colour 5.
  EXPECT_TRUE(hasGraphicText(page, "32 405 1x1 5 次ページを見る"));

  // One purchase has to show in three places: the stock goes from 3 to 2, the gold from 500 to
  // 400, and the sword appears in the first slot of the strip.
  const Report bought = shop("key 1\nkey 1\n");
  EXPECT_TRUE(textAt(bought, 76, 2, "  2"));
  EXPECT_TRUE(textAt(bought, 57, 21, "所持金   400"));
  EXPECT_TRUE(textAt(bought, 8, 18, "ロングソード"));
}

TEST_F(ShopEndToEnd, APurchaseFillsAHoleInsteadOfOverwritingAnItem) {
  // The second slot holds item number 0 and is free, though items stand on both sides of it. The
  // sword must land there, at column 26, while the third item stays at 44; counting the items and
  // writing behind them would overwrite it.
  write("--party 1 --set CharacterTable,0,14=10005 --set CharacterTable,0,15=10000 --set CharacterTable,0,16=10006 "
        "--set ItemNames,6,0=たて");
  const Report r = shop("key 1\nkey 1\n");
  EXPECT_TRUE(textAt(r, 26, 18, "ロングソード"));
  EXPECT_TRUE(textAt(r, 44, 18, "たて"));
}

TEST_F(ShopEndToEnd, TheWeightLimitIsShownAndKeptTo) {
  // Item 7 is already carried and uses up part of the limit. The 10 that remain are too little for
  // the sword, so the purchase ends in the message.
  const std::string weights = "--party 1 --set SystemSettings,55=2 --set SystemSettings,56=1 "
                              "--set CharacterTable,0,10=1010 --set SystemSettings,70=1003 "
                              "--set CharacterTable,0,14=10007 --set ItemTable,7,13=120 ";
  write(weights + "--set ItemTable,5,13=111");
  EXPECT_TRUE(textAt(shop("key 1\n"), 39, 21, "制限重量まで 10"));
  EXPECT_TRUE(textAt(shop("key 1\nkey 1\n"), 3, 21, "所持制限重量オーバーのため買えません"));
}

TEST_F(ShopEndToEnd, SellingPaysTheShopsShareAndSurvivesADamagedScale) {
  const std::string selling = "--party 1 --set SystemSettings,46=50 --set ItemTable,5,14=1000 "
                              "--set CharacterTable,0,14=10005 --set CharacterCounters,0,1=100 ";
  write(selling);
  const Report list = shop("key 2\n");
  EXPECT_TRUE(hasGraphicText(list, "240 45 1x1 13 名称　  　　　　　　価格"));
  EXPECT_TRUE(textAt(list, 29, 4, "ロングソード"));
  EXPECT_TRUE(textAt(list, 47, 4, "      500"));
  EXPECT_TRUE(textAt(list, 4, 12, "どれを売りますか ?"));
  // The shop pays 50 percent of 1000, so the gold grows from 100 to 600.
  EXPECT_TRUE(textAt(shop("key 2\nkey 1\n"), 57, 21, "所持金   600"));

  // The later value for slot 1 replaces the one in `selling`: 11005 is the same sword, now worn.
  write(selling + "--set CharacterTable,0,14=11005 --set CharacterTable,0,15=10005");
  shop("key 2\nkey 1\n");
  // The refusal is only up for a short pause and no longer on the final screen, so it is looked
  // for in the record of the pauses.
  EXPECT_NE(scenario.pauses().find("--- pause 500"), std::string::npos);
  EXPECT_NE(scenario.pauses().find("    装備しているアイテムは売れません"), std::string::npos);

  // The eighth ability is in use with its scale set to 0. What is sold for is left open; the visit
  // must just get back to the counter's question.
  write(selling + "--set SystemSettings,11=1 --set SystemSettings,13=0");
  EXPECT_TRUE(textAt(shop("key 2\nkey 1\n"), 15, 21, "アレン は何をしますか ?"));
}

TEST_F(ShopEndToEnd, AppraisalIdentifiesForItsFee) {
  // 1005 is the sword worn but not identified. The fee, 50 percent of 1000, takes exactly the 500
  // gold there is, so paying with the last coin must work.
  write("--party 1 --set SystemSettings,51=50 --set ItemTable,5,14=1000 --set CharacterTable,0,14=1005");
  const Report list = shop("key 4\n");
  EXPECT_TRUE(hasGraphicText(list, "392 45 1x1 13 鑑別料"));
  EXPECT_TRUE(textAt(list, 65, 8, " 500"));
  EXPECT_TRUE(textAt(list, 28, 4, "*なぞのけん"));
  EXPECT_TRUE(textAt(list, 47, 4, "      500"));
  const Report done = shop("key 4\nkey 1\n");
  // Only the name changes with the appraisal; the star stays, because the item is still worn.
  EXPECT_TRUE(textAt(done, 28, 4, "*ロングソード"));
  EXPECT_TRUE(textAt(done, 65, 8, " 0"));
}

TEST_F(ShopEndToEnd, PoolingGathersThePartysGold) {
  // The gathered gold may reach exactly 1,000,000,000. With one more the pooling is refused as a
  // whole, and the visitor keeps his own 600,000,000 instead of a sum cut to the limit.
  write("--party 2 --set CharacterCounters,0,1=600000000 --set CharacterCounters,1,1=400000000");
  EXPECT_TRUE(textAt(shop("key 1\nkey 3\n"), 57, 21, "所持金   1000000000"));
  write("--party 2 --set CharacterCounters,0,1=600000000 --set CharacterCounters,1,1=400000001");
  EXPECT_TRUE(textAt(shop("key 1\nkey 3\n"), 57, 21, "所持金   600000000"));
}

}  // namespace
}  // namespace tarno
