// The slot menu: copy, insert and delete with their confirmation, driven
// from the edit screen of monster 1.

#include "editor/monster/slots.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/fields/monster_slots.hpp"
#include "data/fields/monsters.hpp"
#include "monster_rig.hpp"

namespace tarno::editor::monster {
namespace {

using namespace tarno::literals;
using platform::Script;
using test::MonsterRig;
namespace mon = data::monsters;

// Scripts built here start where `test::pickedFirst()` leaves off and press "4" to bring up the
// slot menu, so `keys` holds just what is pressed after that. Clicks and keys chained onto the
// result play after `keys`.
Script slots(std::initializer_list<const char*> keys) {
  Script s = test::pickedFirst().key("4");
  for (const char* k : keys) s.key(k);
  return s;
}

TEST(MonsterSlots, TheMenusStrictAreasAndKeys) {
  const std::vector<ui::MenuEntry> entries = slotEntries();
  struct Case {
    int x, y;
    std::optional<SlotChoice> choice;
  };
  // The points sit on the edges of the areas. Copy runs from x 98 to 338, with 97 and 339 outside,
  // and Delete from 378 to 586. The upper row starts at y 396 and still answers at 413, while y
  // 414 already belongs to the row below.
  const std::vector<Case> cases{
      {97, 400, std::nullopt},  {98, 400, SlotChoice::Copy},     {338, 413, SlotChoice::Copy},
      {339, 400, std::nullopt}, {377, 400, std::nullopt},        {378, 396, SlotChoice::Delete},
      {586, 400, SlotChoice::Delete}, {587, 400, std::nullopt},  {200, 395, std::nullopt},
      {200, 414, SlotChoice::Insert}, {500, 431, SlotChoice::Back},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(slotChoiceOf(ui::entryAt(entries, c.x, c.y), 0), c.choice) << c.x << "," << c.y;
  }
  // Row 359 is the last monster, and there Insert gives no choice, whether clicked or picked by
  // its key "2". The row passed as second argument decides this.
  EXPECT_EQ(slotChoiceOf(ui::entryAt(entries, 200, 420), 359), std::nullopt);
  EXPECT_EQ(slotChoiceOf(ui::entryOfKey(entries, "2"), 359), std::nullopt);
  for (const char* key : {"4", "a", "\r", "5"}) EXPECT_EQ(slotChoiceOf(ui::entryOfKey(entries, key), 0), std::nullopt);

  // x 350 falls in the gap between Copy and Delete, so the click picks nothing and the menu is
  // still on the screen when the script ends.
  MonsterRig shown(slots({}).click(350, 400));
  shown.edit();
  EXPECT_EQ(shown.shown(23, 21, "どれにしますか ?"), "どれにしますか ?");
  EXPECT_EQ(shown.shown(11, 22, "1 モンスターデータをコピーする     3 このモンスターを削除する"),
            "1 モンスターデータをコピーする     3 このモンスターを削除する");
}

TEST(MonsterSlots, ACopyGoesThroughTheCopyTargetPage) {
  MonsterRig page(slots({"1"}));
  page.edit();
  EXPECT_EQ(page.shown(12, 21, "何番のモンスターのところにコピーしますか ?"), "何番のモンスターのところにコピーしますか ?");
  EXPECT_EQ(page.shown(2, 22, "取り消し"), "取り消し");

  // The click picks the third monster as the target. Screen numbers are row + 1, so row 2 appears
  // as "Monster No   3", and the edit screen ends on the copy instead of on monster 1.
  MonsterRig copied(slots({"1"}).click(60, 45).key("1").key("1"));
  copied.edit();
  EXPECT_EQ(copied.t().MonsterNames(2, mon::kTrueName), copied.t().MonsterNames(0, mon::kTrueName));
  EXPECT_EQ(copied.shown(0, 0, "Monster No   3"), "Monster No   3");
  EXPECT_EQ(copied.shown(16, 3, "スライム"), "スライム");
}

TEST(MonsterSlots, TheConfirmationTakesItsSixKeysAndItsSplitClicks) {
  struct Case {
    Script script;
    bool deleted;
  };
  const auto click = [](int x, int y) { return slots({"3"}).click(x, y); };
  // One box is split between x 312 (yes) and 313 (no). Other keys, and clicks outside x 256 to 384
  // or above y 398, leave the question open for the next key: "y" after a click at 385 still
  // deletes, and "n" after one at y 397 still declines.
  const std::vector<Case> cases{
      {slots({"3", "5", "0", "\r", "y"}), true}, {slots({"3", "+"}), true}, {slots({"3", "Y"}), true},
      {slots({"3", "n"}), false},                    {slots({"3", "-"}), false}, {slots({"3", "N"}), false},
      {click(256, 398), true},                       {click(312, 431), true},    {click(313, 420), false},
      {click(384, 420), false},                      {click(255, 420).key("y"), true}, {click(385, 420).key("y"), true},
      {click(300, 397).key("n"), false},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    MonsterRig e(cases[i].script);
    e.edit();
    // Deleting row 0 moves monster 2 up into it, so the name in row 0 tells whether the answer
    // counted as yes.
    EXPECT_EQ(e.t().MonsterNames(0, mon::kTrueName), cases[i].deleted ? "ゴブリン"_sj : "スライム"_sj) << i;
  }
  MonsterRig asked(slots({"3"}));
  asked.edit();
  EXPECT_EQ(asked.shown(23, 21, "本当に削除してかまいませんか ?"), "本当に削除してかまいませんか ?");
  EXPECT_TRUE(asked.hasGraphicText("272 406 1x1 13 Yes      No"));
}

TEST(MonsterSlots, DeleteAndInsertMoveTheMonstersAndLeaveTheRowsOwnGroups) {
  MonsterRig deleted(slots({"3", "y"}));
  deleted.t().MonsterTable(1, 9) = 1000;
  deleted.t().MonsterTable(1, 31) = 2575;
  // Column 26 of ItemTable is shared: the ten-thousands digit moves with the monster, the lower
  // four digits stay with their row. After the delete, 51234 has split into 50000 in row 0 and
  // 1234 in row 1.
  deleted.t().ItemTable(1, 26) = 51234;
  deleted.t().MonsterTable(0, 31) = 4400;
  deleted.edit();
  EXPECT_EQ(deleted.shown(16, 3, "ゴブリン"), "ゴブリン");
  EXPECT_EQ(deleted.t().MonsterTable(0, 31), 2575);
  EXPECT_EQ(deleted.t().ItemTable(0, 26), 50000);
  EXPECT_EQ(deleted.t().ItemTable(1, 26), 1234);
  EXPECT_TRUE(deleted.t().MonsterNames(359, mon::kTrueName).empty());
  // The freed last row is set to a new monster's values, not to plain zeros: its frequency is 10.
  EXPECT_EQ(mon::encounterFrequency(deleted.t(), 359), 10);

  // Inserting pushes each monster down one row, and the last one, named here as "ラスト", drops out.
  // That loss is what the question about monster 360 asks about.
  MonsterRig inserted(slots({"2", "+"}).key("1"));
  inserted.t().MonsterNames(359, mon::kTrueName) = "ラスト"_sj;
  inserted.edit();
  EXPECT_TRUE(inserted.t().MonsterNames(0, mon::kTrueName).empty());
  EXPECT_EQ(inserted.t().MonsterNames(1, mon::kTrueName), "スライム"_sj);
  EXPECT_EQ(inserted.t().MonsterNames(2, mon::kTrueName), "ゴブリン"_sj);
  EXPECT_EQ(inserted.shown(16, 3, "スライム"), "スライム");

  MonsterRig asked(slots({"2"}));
  asked.edit();
  EXPECT_EQ(asked.shown(15, 21, "３６０番のモンスターが削除されてもかまいませんか ?"),
            "３６０番のモンスターが削除されてもかまいませんか ?");
}

TEST(MonsterSlots, TheLastAndTheFirstRows) {
  auto tables = std::make_unique<data::Tables>();
  data::Tables& t = *tables;
  // Each row is named after its own index, so a name read later tells which row it came from. The
  // calls below work on the tables directly, with no question in between.
  for (int row = 0; row < data::kMonsterCount; ++row) t.MonsterNames(row, mon::kTrueName) = std::to_string(row);
  deleteMonster(t, 359);
  EXPECT_TRUE(t.MonsterNames(359, mon::kTrueName).empty());
  EXPECT_EQ(t.MonsterNames(358, mon::kTrueName), "358");
  insertMonster(t, 358);
  EXPECT_TRUE(t.MonsterNames(358, mon::kTrueName).empty());
  EXPECT_EQ(t.MonsterNames(359, mon::kTrueName), "358");
  // The blank made at row 358 moves up to 357 and "358" returns from row 359 to 358, so the shift
  // runs over the whole table and leaves row 359 blank.
  deleteMonster(t, 0);
  EXPECT_EQ(t.MonsterNames(0, mon::kTrueName), "1");
  EXPECT_EQ(t.MonsterNames(357, mon::kTrueName), "");
  EXPECT_EQ(t.MonsterNames(358, mon::kTrueName), "358");
  EXPECT_TRUE(t.MonsterNames(359, mon::kTrueName).empty());
}

}  // namespace
}  // namespace tarno::editor::monster
