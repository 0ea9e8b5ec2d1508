// The temple's settings driven from the system editor's menu: the screen,
// its entries by key and click, the typed dialogs with their rotations and
// ranges, and the uncursing fee's boxes.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../editor_rig.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/settings_cells.hpp"
#include "editor/treasure/facility_rules.hpp"
#include "platform/headless/script.hpp"

namespace tarno::editor::treasure {
namespace {

using platform::Script;
using test::EditorRig;
namespace settings = data::settings;
namespace cells = data::settings::cells;

using Cells = std::vector<std::pair<int, int>>;

Script temple() { return Script().key("G"); }

/// The fixture's temple: costs 0, 50, 100, 200, 300; fee 100 %; drop cell 1.
const Cells kFixtureTemple{{20, 0}, {21, 50}, {22, 100}, {23, 200}, {24, 300}, {52, 100}, {57, 1}};

struct TempleRun {
  explicit TempleRun(const Script& script, const Cells& changed = {}) : e(script) {
    for (const auto& [cell, v] : kFixtureTemple) cells::setValue(*e.tables, cell, v);
    // Applied after the fixture, so a case can replace a single cell and keep the rest of the
    // temple.
    for (const auto& [cell, v] : changed) cells::setValue(*e.tables, cell, v);
    e.run(EditorStep::SystemEditor);
  }
  int cell(int c) { return cells::value(*e.tables, c); }
  // The entry for going back stands further right on the same row, so only the start of the text
  // is compared.
  bool onTemple() { return e.at(24, 21).rfind("どれを変更しますか ?", 0) == 0; }
  bool hasGraphicText(const std::string& text) {
    const std::vector<std::string> texts = e.graphicTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  EditorRig e;
};

TEST(TempleSettings, TheScreen) {
  // This click lies left of the drop's entry, where the rows above have their costs; it hits
  // nothing and leaves the screen as first drawn.
  TempleRun r(temple().click(440, 270));
  EXPECT_TRUE(r.onTemple());
  EXPECT_EQ(r.e.at(9, 1), "神殿");
  EXPECT_EQ(r.e.at(23, 5), "毒からの回復        1      0           6    130");
  EXPECT_EQ(r.e.at(67, 11), " 90");
  EXPECT_EQ(r.e.at(47, 13).substr(0, 4), " 300");
  EXPECT_EQ(r.e.at(62, 13), "A     90");
  EXPECT_EQ(r.e.at(23, 15), "呪文使用時の回復成功率低下             B     15");
  EXPECT_EQ(r.e.at(23, 18), "アイテムの解呪料金  C   アイテム価格の  100  ％");
  EXPECT_EQ(r.e.at(49, 21), "0   戻る");
}

TEST(TempleSettings, EntriesByClickInTheirOrder) {
  struct Case {
    int x, y;
    std::optional<int> entry;
  };
  // Up to x 466 a click means the row's cost, from 467 its rate. Rows do not touch: y 115 and 119
  // hit nothing, 120 is row 2. The drop has only the right-hand column, so (440, 270) is no entry
  // while (480, 270) is.
  const Case cases[] = {
      {440, 130, 2},  {466, 90, 1},   {467, 90, kTempleFirstRate},   {480, 230, 10},  {440, 270, std::nullopt},
      {480, 270, kTempleDrop},        {574, 294, kTempleDrop},       {575, 100, std::nullopt},
      {359, 100, std::nullopt},       {400, 115, std::nullopt},      {400, 119, std::nullopt}, {400, 120, 2},
      {360, 320, kTempleFee},         {359, 320, std::nullopt},      {408, 372, kTempleBack}, {472, 402, kTempleBack},
      {407, 380, std::nullopt},       {400, 296, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(templeEntryAt(c.x, c.y), c.entry) << c.x << "," << c.y;
  EXPECT_EQ(templeEntryOfKey("a"), 10);
  EXPECT_EQ(templeEntryOfKey("b"), kTempleDrop);
  EXPECT_EQ(templeEntryOfKey("C"), kTempleFee);
  EXPECT_EQ(templeEntryOfKey("D"), std::nullopt);
}

TEST(TempleSettings, TheFeesBoxes) {
  struct Case {
    int x, y;
    std::optional<int> choice;
  };
  // Choice n stands for n × 10 %. The upper row holds 0 to 5 and the lower 6 to 10, meeting
  // between y 389 and 390, so x 200 gives 1 above and 7 below. The lower row has no sixth box,
  // hence nothing at (530, 410).
  const Case cases[] = {{110, 347, 0}, {109, 360, std::nullopt}, {162, 380, 0}, {163, 380, std::nullopt},
                        {200, 389, 1}, {200, 390, 7}, {170, 389, std::nullopt},            {530, 410, std::nullopt}, {530, 360, 5},
                        {120, 346, std::nullopt}, {470, 431, 10}};
  for (const Case& c : cases) EXPECT_EQ(feeChoiceAt(c.x, c.y), c.choice) << c.x << "," << c.y;
}

// Cells 20 to 24 hold rate code × 10000 + cost, and changing one part must keep the other. The
// codes are rotated so that 0 means the default. For death, rates 0 to 130 are stored as (rate +
// 41) mod 131: 90 gives 0, 130 gives 40, 89 gives 130. For poison 130 is stored as 0, and 0 as
// 130. Rates above 130 are stored as they are.
TEST(TempleSettings, TypedValuesRotateAndKeepTheirNeighbours) {
  struct Case {
    const char* what;
    Script script;
    int cell;
    int before;
    int after;
  };
  // The drop fills the tens and hundreds of cell 57. Up to 30 it is stored as (drop − 15) mod 31:
  // 15 gives 0, 14 gives 30, and 0 gives 16, so 12341 becomes 12161. A larger drop such as 60 is
  // stored unchanged. Input out of range is asked for again, fractions are cut off, and an empty
  // line counts as 0.
  const Case cases[] = {
      {"poison rate 130", temple().key("6").line("161").line("130"), 20, 50, 50},
      {"poison rate 0", temple().key("6").line("0"), 20, 50, 1300050},
      {"stone rate 131", temple().key("8").line("131"), 22, 100, 1310100},
      {"stone rate 160", temple().key("8").line("160"), 22, 100, 1600100},
      {"death rate 90", temple().key("9").line("90"), 23, 1300200, 200},
      {"death rate 130", temple().key("9").line("130"), 23, 200, 400200},
      {"death rate 89", temple().key("9").line("89"), 23, 200, 1300200},
      {"soul rate 0", temple().key("a").line("0"), 24, 300, 410300},
      {"soul rate 131", temple().key("A").line("131"), 24, 300, 1310300},
      {"cost 5000", temple().key("4").line("5001").line("-0.5").line("1e30").line("5000"), 23, 1300200, 1305000},
      {"cost 2.9", temple().click(440, 130).line("2.9"), 21, 50, 2},
      {"cost empty", temple().key("5").line(""), 24, 300, 0},
      {"drop 15", temple().key("b").line("15"), 57, 1, 1},
      {"drop 30", temple().key("b").line("30"), 57, 1, 151},
      {"drop 14", temple().key("b").line("14"), 57, 1, 301},
      {"drop 0", temple().key("b").line("0"), 57, 12341, 12161},
      {"drop 60", temple().key("b").line("61").line("60"), 57, 12341, 12601},
      {"fee 0", temple().key("c").key("x").click(530, 410).key("0"), 52, 100, 0},
      {"fee A", temple().key("C").key("a"), 52, 30, 100},
      {"fee by click", temple().click(400, 330).click(170, 395).click(200, 395), 52, 100, 70},
  };
  for (const Case& c : cases) {
    TempleRun r(c.script, {{c.cell, c.before}});
    EXPECT_EQ(r.cell(c.cell), c.after) << c.what;
    // Every dialog must lead back to the temple's screen, not to the system menu.
    EXPECT_TRUE(r.onTemple()) << c.what;
  }
}

TEST(TempleSettings, TheDialogs) {
  TempleRun cost(temple().click(440, 130));
  EXPECT_EQ(cost.e.at(19, 20), "状態の回復の費用はいくらにしますか ?");
  EXPECT_EQ(cost.e.at(31, 22), "Input 0 - 5000");
  EXPECT_EQ(cost.e.at(43, 7), "      50               130");
  TempleRun rate(temple().key("6"));
  EXPECT_EQ(rate.e.at(19, 19), "回復成功率の基本値はいくらにしますか ?");
  EXPECT_EQ(rate.e.at(31, 21), "Input 0 - 160");
  // The 15 is the drop now in force: the fixture's cell 57 is 1, so its drop code is 0, which
  // means 15.
  EXPECT_EQ(rate.e.at(18, 23), "（呪文による回復の場合は成功率は 15 減少します）");
  EXPECT_EQ(rate.e.at(66, 7), "130");
  EXPECT_EQ(rate.e.at(43, 5).substr(0, 4), "    ");
  // 161 is one above the range, so the same prompt has to be waiting again.
  TempleRun again(temple().key("6").line("161"));
  EXPECT_EQ(again.e.at(31, 21), "Input 0 - 160");
  TempleRun shown(temple().key("6").line("0"));
  // The cell now holds code 130 for this rate, and the screen must turn it back into 0.
  EXPECT_EQ(shown.e.at(67, 5), "  0");
  TempleRun fee(temple().key("c"));
  EXPECT_EQ(fee.e.at(19, 18), "アイテムの解呪料金はアイテム価格の何％にしますか ?");
  EXPECT_TRUE(fee.hasGraphicText("416 407 1x1 13 A"));
  EXPECT_TRUE(fee.hasGraphicText("118 353 1x1 13  0"));
  TempleRun thirty(temple().key("c").key("3"));
  EXPECT_EQ(thirty.e.at(23, 18), "アイテムの解呪料金  C   アイテム価格の  30  ％");
}

}  // namespace
}  // namespace tarno::editor::treasure
