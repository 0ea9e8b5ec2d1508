// The inn's settings driven from the system editor's menu: the screen, its
// clicks and keys, the typed values with their ranges, and the lobby's time.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "../editor_rig.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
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

// F opens the inn from the system editor's menu, so whatever a test appends reaches the inn's own
// screen.
Script inn() { return Script().key("F"); }

/// The fixture's inn: prices 0, 10, 30, 50, 100; HP 2, 3, 5.
const Cells kFixtureInn{{15, 0}, {16, 10}, {17, 30}, {18, 50}, {19, 100}, {41, 2}, {42, 3}, {43, 5}};

// The whole run takes place in the constructor: the cells are filled, then the script is played. A
// test therefore reads the tables and the screen as the script left them, and a script that stops
// in the middle of a question leaves that question on display.
struct InnRun {
  explicit InnRun(const Script& script, const Cells& changed = {}) : e(script) {
    for (const auto& [cell, v] : kFixtureInn) cells::setValue(*e.tables, cell, v);
    // Written after the fixture, so a cell named in both keeps the test's value. Both loops must
    // come before the run, which works on these tables.
    for (const auto& [cell, v] : changed) cells::setValue(*e.tables, cell, v);
    e.run(EditorStep::SystemEditor);
  }
  int cell(int c) { return cells::value(*e.tables, c); }
  // Compares the beginning of the row only, because the entry for going back stands further right
  // on the same row. The menu asks the same question at another place, so the position is what
  // tells the two screens apart.
  bool onInn() { return e.at(24, 21).rfind("どれを変更しますか ?", 0) == 0; }
  bool onMenu() { return e.at(29, 5) == "どれを変更しますか ?"; }
  EditorRig e;
};

TEST(InnSettings, TheScreen) {
  // These three points lie just outside the choices, so the inn's screen must still be there
  // afterwards.
  InnRun r(inn().click(300, 120).click(300, 135).click(300, 330));
  EXPECT_TRUE(r.onInn());
  EXPECT_EQ(r.e.at(9, 1), "宿屋");
  EXPECT_EQ(r.e.at(28, 3), "ＨＰの回復（１週あたり）       宿泊の料金");
  // Lengths count bytes, not characters: these three characters take nine bytes in UTF-8.
  EXPECT_EQ(r.e.at(12, 6).substr(0, 9), "ロビー");
  EXPECT_EQ(r.e.at(32, 6).rfind("0  (変更できません)", 0), 0u);
  EXPECT_EQ(r.e.at(60, 6), "4     0");
  EXPECT_EQ(r.e.at(27, 10).substr(0, 1), "1");
  // Numbers are right-aligned, HP in two places and prices in four, so the leading blank is part
  // of what is checked.
  EXPECT_EQ(r.e.at(31, 10).substr(0, 2), " 2");
  EXPECT_EQ(r.e.at(63, 14), " 100");
  EXPECT_EQ(r.e.at(27, 17), "9   ロビーでの時間経過     １日");
  EXPECT_EQ(r.e.at(25, 19), "ＭＰはどこに泊まっても１週で完全に回復します");
  EXPECT_EQ(r.e.at(56, 21), "0   戻る");
}

TEST(InnSettings, ClicksAndKeysChooseInTheirOrder) {
  struct Case {
    int x, y;
    bool lobby;
    std::optional<int> choice;
  };
  // Choices 1 to 3 are the HP column and 4 to 8 the prices, and the columns meet between x 380 and
  // 381. The lobby's row has a price but no HP choice, so (300, 110) gives nothing while (381,
  // 110) gives 4. The flag tells whether the lobby's time is offered: the same click at (300, 329)
  // counts with it and is ignored without it.
  const Case cases[] = {
      {300, 110, true, std::nullopt}, {300, 150, true, std::nullopt}, {240, 180, true, 1},
      {380, 260, true, 3},            {381, 110, true, 4},            {540, 270, true, 8},
      {541, 270, true, std::nullopt}, {300, 135, true, std::nullopt}, {300, 329, true, kInnLobbyTime},
      {300, 330, true, std::nullopt}, {300, 329, false, std::nullopt}, {464, 402, true, kInnBack},
      {528, 372, false, kInnBack},    {231, 180, true, std::nullopt}, {300, 277, true, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(innChoiceAt(c.x, c.y, c.lobby), c.choice) << c.x << "," << c.y;
  EXPECT_EQ(innChoiceOfKey("9", false), std::nullopt);
  EXPECT_EQ(innChoiceOfKey("9", true), kInnLobbyTime);
  EXPECT_EQ(innChoiceOfKey("0", false), kInnBack);
  EXPECT_EQ(innChoiceOfKey("a", true), std::nullopt);
  // The HP items start at the two-person room and the prices at the lobby, so an item's number is
  // not the room's number.
  EXPECT_EQ(innItemRoom(1), settings::kTwoPersonRoom);
  EXPECT_EQ(innItemRoom(4), settings::kLobby);
  EXPECT_EQ(innItemRoom(8), settings::kSpecialRoom);
}

TEST(InnSettings, TypedValuesKeepToTheirRanges) {
  struct Case {
    const char* what;
    Script script;
    int cell;
    int after;
  };
  // A refused line leaves the question open and the next line answers it again, so the last line
  // in a script is the one that must be stored. Prices drop their fraction, 4.9 becoming 4, yet
  // -0.5 is refused and not cut to 0. An empty line counts as 0: a valid price, but below the
  // least HP of 1. The upper limit for HP depends on the room: 20 for item 1, 50 for item 3.
  const Case cases[] = {
      {"HP 20", inn().key("1").line("21").line("20"), 41, 20},
      {"HP empty then 1", inn().key("1").line("").line("-1").line("0.5").line("1"), 41, 1},
      {"HP 50", inn().key("3").line("51").line("50"), 43, 50},
      {"price 4.9", inn().key("8").line("5001").line("4.9"), 19, 4},
      {"price empty", inn().key("5").line(""), 16, 0},
      {"price 5000", inn().key("4").line("1e30").line("-0.5").line("5000"), 15, 5000},
      {"price by click", inn().click(500, 180).line("77"), 17, 77},
      {"HP by click", inn().click(240, 220).line("30"), 42, 30},
  };
  for (const Case& c : cases) {
    InnRun r(c.script);
    EXPECT_EQ(r.cell(c.cell), c.after) << c.what;
    EXPECT_TRUE(r.onInn()) << c.what;
  }
  // The new value must also appear on the redrawn screen, not just in the cell.
  InnRun shown(inn().key("1").line("20"));
  EXPECT_EQ(shown.e.at(31, 10).substr(0, 2), "20");
}

TEST(InnSettings, AnItemsQuestion) {
  InnRun hp(inn().key("1"));
  EXPECT_EQ(hp.e.at(15, 21), "二人部屋でのＨＰの回復はいくつにしますか ?");
  EXPECT_EQ(hp.e.at(29, 23), "Input 1 - 20");
  EXPECT_EQ(hp.e.at(31, 10).substr(0, 2), " 2");
  // After a refused value the question is asked again in a shorter form on the next row, and the
  // cell keeps its old 2.
  InnRun again(inn().key("1").line("21"));
  EXPECT_EQ(again.e.at(0, 22), "ＨＰの回復はいくつにしますか ?");
  EXPECT_EQ(again.cell(41), 2);
  InnRun price(inn().key("8"));
  EXPECT_EQ(price.e.at(17, 21).rfind("特別室での宿泊料はいくらにしますか ?", 0), 0u);
  EXPECT_EQ(price.e.at(29, 23), "Input 0 - 5000");
  InnRun shown(inn().key("8").line("5001").line("4.9"));
  EXPECT_EQ(shown.e.at(63, 14), "   4");
}

// The choice is kept in the ten-thousands digit of a cell that holds other settings too, so the
// lower digits 1101 must survive. The digit is not the entry's number: key 1 turns 21101 into
// 11101, while key 2 stores digit 0 and leaves 1101.
TEST(InnSettings, TheLobbysTime) {
  struct Case {
    Script script;
    int after;
  };
  const Case cases[] = {
      {inn().key("9").key("1"), 11101},
      {inn().click(300, 329).key("0").key("5").click(300, 137).key("2"), 1101},
      {inn().key("9").click(264, 210), 21101},
      {inn().key("9").click(492, 276), 31101},
  };
  for (const Case& c : cases) {
    InnRun r(c.script, {{settings::kHpAgeLobbyCell, 21101}});
    EXPECT_EQ(r.cell(settings::kHpAgeLobbyCell), c.after);
    EXPECT_TRUE(r.onInn());
  }
  InnRun chooser(inn().click(300, 329));
  EXPECT_EQ(chooser.e.at(26, 4), "ロビーで休んだ時の時間経過はどうしますか ?");
  EXPECT_EQ(chooser.e.at(31, 8), "1  時間は経過しない");
  EXPECT_EQ(chooser.e.at(31, 14), "4  １／７の確率で１週経過する");
  InnRun none(inn().key("9").key("1"));
  EXPECT_EQ(none.e.at(54, 17), "無し");
  // A digit beyond the chooser's four entries, here 7, is shown as the one-in-seven chance.
  InnRun rare(inn(), {{settings::kHpAgeLobbyCell, 70000}});
  EXPECT_EQ(rare.e.at(54, 17), "１／７の確率で１週");
  // With 10 in this cell the time row is not drawn, and neither key 9 nor a click on its place
  // opens the chooser or changes the cell.
  InnRun ageless(inn().key("9").click(300, 310), {{settings::kHpAgeLobbyCell, 10}});
  EXPECT_EQ(ageless.e.at(27, 17), "");
  EXPECT_TRUE(ageless.onInn());
  EXPECT_EQ(ageless.cell(settings::kHpAgeLobbyCell), 10);
}

TEST(InnSettings, BackToTheMenu) {
  // The key and the click must both leave the inn for the system editor's menu.
  for (const Script& back : {inn().key("0"), inn().click(464, 402)}) {
    InnRun r(back);
    EXPECT_TRUE(r.onMenu());
  }
}

}  // namespace
}  // namespace tarno::editor::treasure
