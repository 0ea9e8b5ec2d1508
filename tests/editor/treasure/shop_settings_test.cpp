// The shop's settings driven from the system editor's menu: the three
// questions, their grids and buttons, and the stores.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "../editor_rig.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/settings_cells.hpp"
#include "platform/headless/script.hpp"
#include "platform/screen.hpp"

namespace tarno::editor::treasure {
namespace {

using platform::Script;
using test::EditorRig;
namespace settings = data::settings;
namespace cells = data::settings::cells;

Script shop() { return Script().key("E"); }

// Sets the buying price to 40 % and the appraisal fee to 30 % before the run, two different
// values, so that a test can tell which of the two a question shows or changes. `changed` comes
// last and may override both.
struct ShopRun {
  explicit ShopRun(const Script& script, const std::vector<std::pair<int, int>>& changed = {}) : e(script) {
    cells::setValue(*e.tables, settings::kShopBuyPercentCell, 40);
    cells::setValue(*e.tables, settings::kAppraisalFeeCell, 30);
    for (const auto& [cell, v] : changed) cells::setValue(*e.tables, cell, v);
    e.run(EditorStep::SystemEditor);
  }
  int cell(int c) { return cells::value(*e.tables, c); }
  bool onMenu() { return e.at(29, 5) == "どれを変更しますか ?"; }
  bool hasGraphicText(const std::string& text) {
    const std::vector<std::string> texts = e.graphicTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  bool hasButton(int x1, int y1, int x2, int y2) {
    const std::vector<platform::DrawOp>& log = e.screen().drawLog();
    // Looks for a box with exactly these corners, so a shifted button counts as absent.
    return std::any_of(log.begin(), log.end(), [&](const platform::DrawOp& op) {
      return op.kind == platform::DrawOp::Kind::Box && op.colour == 15 && op.x1 == x1 && op.y1 == y1 && op.x2 == x2 &&
             op.y2 == y2;
    });
  }
  EditorRig e;
};

TEST(ShopSettings, TheBuyingPriceQuestion) {
  // None of these three events is an answer: the question must stay and the cell keep its 40.
  ShopRun r(shop().key("b").click(530, 150).click(170, 100));
  EXPECT_EQ(r.e.at(9, 1).substr(0, 6), "商店");
  EXPECT_EQ(r.e.at(19, 1), "商品の買い取り価格は売値の何％にしますか ?");
  EXPECT_EQ(r.e.at(33, 2), "現在  40 %");
  // Each choice shows its key and then its percentage: 0 to 5 on the upper row, 6 to 9 and A on
  // the lower, with A standing for 100.
  EXPECT_EQ(r.e.at(12, 5).substr(0, 1), "0");
  EXPECT_EQ(r.e.at(16, 5).substr(0, 2), " 0");
  EXPECT_EQ(r.e.at(66, 5), "50");
  EXPECT_EQ(r.e.at(15, 9).substr(0, 3), " 60");
  EXPECT_EQ(r.e.at(52, 9), "A   100");
  EXPECT_EQ(r.cell(settings::kShopBuyPercentCell), 40);
}

TEST(ShopSettings, TheThreeAnswers) {
  // One key or click answers each question and moves on. At the third, the keys 0 and 5 and a
  // click at y 339 are ignored, and only the last click counts, as yes.
  ShopRun r(shop().key("7").click(200, 263).key("0").key("5").click(250, 339).click(180, 431),
            {{settings::kMonsterHitShopSeriesCell, 12345}});
  EXPECT_EQ(r.cell(settings::kShopBuyPercentCell), 70);
  EXPECT_EQ(r.cell(settings::kAppraisalFeeCell), 70);
  // The third answer is the hundreds digit of a shared cell: yes turns 12345 into 12145 and leaves
  // the other digits alone.
  EXPECT_EQ(r.cell(settings::kMonsterHitShopSeriesCell), 12145);
  EXPECT_TRUE(r.onMenu());
}

TEST(ShopSettings, EachQuestionShowsTheAnswersBefore) {
  ShopRun second(shop().key("7"));
  EXPECT_EQ(second.e.at(33, 2), "現在  70 %");
  // The answered question's choices are wiped, and the next question stands seven rows lower, from
  // row 1 to 8 to 15.
  EXPECT_EQ(second.e.at(10, 5), "");
  EXPECT_EQ(second.e.at(19, 8), "商品の鑑別料金は売値の何％にしますか ?");
  EXPECT_EQ(second.e.at(33, 9), "現在  30 %");
  EXPECT_EQ(second.e.at(52, 16), "A   100");
  ShopRun third(shop().key("7").click(200, 263));
  EXPECT_EQ(third.e.at(33, 9), "現在  70 %");
  EXPECT_EQ(third.e.at(19, 15), "在庫の無いアイテムも存在だけは表示しますか ?");
  EXPECT_EQ(third.e.at(33, 16), "現在は表示しない");
  EXPECT_EQ(third.e.at(10, 12), "");
  EXPECT_TRUE(third.hasGraphicText("200 360 2x2 13 Ｙｅｓ"));
  EXPECT_TRUE(third.hasGraphicText("360 360 2x2 13 Ｎｏ"));
  EXPECT_TRUE(third.hasButton(190, 350, 306, 406));
  EXPECT_TRUE(third.hasButton(324, 340, 460, 416));
}

TEST(ShopSettings, TheOutOfStockAnswerKeepsTheOtherDigits) {
  struct Case {
    Script answer;
    int before, after;
  };
  // Yes writes hundreds digit 1 and no writes 0, whatever stood there: 545 becomes 145 or 45.
  // Clicks part between x 320, still yes, and 321, already no.
  const Case cases[] = {
      {Script().key("y"), 45, 145},         {Script().key("N"), 145, 45},     {Script().click(320, 340), 31045, 31145},
      {Script().click(321, 340), 31145, 31045}, {Script().click(460, 416), 545, 45}, {Script().key("1").key("Y"), 545, 145},
  };
  for (const Case& c : cases) {
    Script s = shop().key("1").key("1");
    // take() uses up the script it reads, so the const case is copied first. Its events are then
    // replayed behind the two answers that lead to the third question.
    Script rest = c.answer;
    while (!rest.empty()) {
      const platform::ScriptEvent ev = rest.take();
      ev.kind == platform::ScriptEvent::Kind::Key ? s.type(sjis::toUtf8(ev.key)) : s.click(ev.x, ev.y);
    }
    ShopRun r(s, {{settings::kMonsterHitShopSeriesCell, c.before}});
    EXPECT_EQ(r.cell(settings::kMonsterHitShopSeriesCell), c.after) << c.before;
  }
  // A hundreds digit of 5 is read as yes, just like 1.
  ShopRun damaged(shop().key("1").key("1"), {{settings::kMonsterHitShopSeriesCell, 545}});
  EXPECT_EQ(damaged.e.at(33, 16), "現在は表示する");
}

// With this cell at 1 a single key must end the dialog: the menu is back, and the fee and the
// out-of-stock digit are as before.
TEST(ShopSettings, IdentifiedItemsAskOnlyTheBuyingPrice) {
  ShopRun r(shop().key("5"), {{settings::kItemTrueNamesCell, 1}, {settings::kMonsterHitShopSeriesCell, 45}});
  EXPECT_EQ(r.cell(settings::kShopBuyPercentCell), 50);
  EXPECT_EQ(r.cell(settings::kAppraisalFeeCell), 30);
  EXPECT_EQ(r.cell(settings::kMonsterHitShopSeriesCell), 45);
  EXPECT_TRUE(r.onMenu());
}

}  // namespace
}  // namespace tarno::editor::treasure
