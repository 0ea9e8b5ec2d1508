// The status nullifications of item 2: the chances against stoning and
// paralysing spells and gazes with the kinds they cover, against the
// monsters' special attacks, and against corrosion with its switch.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/fields/item_protections.hpp"
#include "editor/item/nullify_rig.hpp"

namespace tarno::editor::item {
namespace {

using platform::Script;
using test::NullifyRig;
using test::onItem2;
namespace items = data::items;

TEST(CorrosionNullification, FlipsAsTheSheetShowsAndKeepsTheMonstersDigits) {
  // Monster 2's own corrosion rate stands above item 2's pair in row 1.
  struct Case {
    int field19;
    std::vector<const char*> answers;
    int after19, monsterCell;
  };
  const std::vector<Case> cases{
      {4321, {"60"}, 14321, 123440},      {4321, {"100"}, 14321, 123400},
      {4321, {"1"}, 14321, 123499},       {4321, {"", "101", "0.5", "7.9"}, 14321, 123493},
      {14321, {}, 4321, 123412},          {24321, {}, 4321, 123412},
  };
  for (const Case& c : cases) {
    Script s = onItem2().key("K").key("9");
    for (const char* a : c.answers) s.line(a);
    NullifyRig e(s, [&](data::Tables& t) {
      t.ItemTable(2, 19) = c.field19;
      t.MonsterTable(1, 25) = 123412;
    });
    const std::string what = std::to_string(c.field19) + " " + std::to_string(c.answers.size());
    EXPECT_EQ(e.cell(19), c.after19) << what;
    EXPECT_EQ(static_cast<int>(e.tables->MonsterTable(1, 25).value()), c.monsterCell) << what;
    EXPECT_TRUE(e.onEditScreen()) << what;
  }
}

TEST(CorrosionNullification, AsksWithTheChanceNowAndShowsTheNewOne) {
  NullifyRig asked(onItem2().key("K").key("9"), [](data::Tables& t) { t.MonsterTable(1, 25) = 1500; });
  EXPECT_TRUE(asked.startsAt(10, 4, "モンスターの腐食を無効化する確率はどれくらいですか ?"));
  EXPECT_EQ(asked.at(25, 9), "現在は  100 % の確率で無効化します");
  EXPECT_EQ(asked.at(29, 7), "Input 1 - 100");
  NullifyRig shown(onItem2().key("K").key("9").line("60"), [](data::Tables& t) { t.MonsterTable(1, 25) = 1500; });
  EXPECT_TRUE(shown.startsAt(53, 23, " 60%"));
  EXPECT_EQ(static_cast<int>(shown.tables->MonsterTable(1, 25).value()), 1540);
  // A click on the corrosion row of the sheet asks on the grid: 30 in
  // column 13 of its second row.
  NullifyRig clicked(onItem2().click(300, 419).click(499, 250));
  EXPECT_EQ(items::corrosionEscapeChance(*clicked.tables, 2), 30);
}

}  // namespace
}  // namespace tarno::editor::item
