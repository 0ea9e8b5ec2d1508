// The battle's item grid and the test of the item chosen: buttons placed and
// numbered by the count of carried items, keys and clicks, and which items
// may be used as the member holds them.

#include "battle/item_choice.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "battle/battle_rig.hpp"
#include "battle/command_menu.hpp"
#include "battle/command_rig.hpp"
#include "data/fields/items.hpp"
#include "data/fields/spells.hpp"

namespace tarno::battle::test {
namespace {

namespace items = data::items;
namespace sp = data::spells;

// Follows a carried item from its cell in CharacterTable to the command recorded for the round.
// ItemRig fills the cells, itemButtons turns the occupied ones into numbered menu entries, and
// itemOfKey and itemAt translate a key or a click back into an item number. itemUse then judges
// the item by how it is held and what it casts. ItemCommandRig runs the same steps through
// scripted keys in the command menu, where a refusal, an accepted item and a step back each leave
// different traces.
constexpr int kRow = 0;  // アレン

/// アレン with ten item slots holding `slots` (slot 1 first).
struct ItemRig : BattleRig {
  // All ten cells, fields 14 to 23, are written, with 0 past the end of `slots`, so nothing the
  // base rig put there can add a button.
  explicit ItemRig(const std::vector<int>& slots) : BattleRig(platform::Script{}) {
    data::Tables& t = *tables;
    t.SystemSettings(37) = 10;
    for (int s = 1; s <= 10; ++s) {
      t.CharacterTable(kRow, 13 + s) = s <= static_cast<int>(slots.size()) ? slots[s - 1] : 0;
    }
  }
};

// The expected top left corner of a button, and the number's text with the place it is printed, 17
// left of the button and 6 below its top.
struct Button {
  int left, top;
  std::string number;
  int numberX, numberY;
};

TEST(ItemGrid, PlacesAndNumbersTheCarriedItemsByCount) {
  struct Case {
    const char* what;
    std::vector<int> slots;
    std::vector<Button> buttons;
  };
  // Rows are 30 apart and columns 155, with five buttons to a column: the sixth starts again at
  // top 134 with left 145 + 155 = 300. Numbers count the occupied cells and not the slots, so with
  // holes in slots 1 and 3 the items in slots 2 and 4 become 1 and 2.
  const std::vector<Case> cases{
      {"one item", {10002}, {{145, 134, " 1", 128, 140}}},
      {"ten items: the tenth in the second column's fifth row",
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
       {{145, 134, " 1", 128, 140}, {145, 164, " 2", 128, 170}, {145, 194, " 3", 128, 200},
        {145, 224, " 4", 128, 230}, {145, 254, " 5", 128, 260}, {300, 134, " 6", 283, 140},
        {300, 164, " 7", 283, 170}, {300, 194, " 8", 283, 200}, {300, 224, " 9", 283, 230},
        {300, 254, " 10", 283, 260}}},
      {"holes, empty or marked identified, are passed over",
       {0, 11002, 10000, 3},
       {{145, 134, " 1", 128, 140}, {145, 164, " 2", 128, 170}}},
      {"nothing carried", {10000}, {}},
  };
  for (const Case& c : cases) {
    ItemRig r(c.slots);
    const std::vector<ui::MenuEntry> grid = itemButtons(*r.tables, kRow);
    // Must stop the test on a mismatch, because the loop indexes c.buttons by the grid's size.
    ASSERT_EQ(grid.size(), c.buttons.size()) << c.what;
    for (std::size_t m = 0; m < grid.size(); ++m) {
      const Button& b = c.buttons[m];
      EXPECT_EQ(grid[m].left, b.left) << c.what << " " << m;
      EXPECT_EQ(grid[m].top, b.top) << c.what << " " << m;
      EXPECT_EQ(grid[m].right, b.left + 144) << c.what << " " << m;
      EXPECT_EQ(grid[m].bottom, b.top + 28) << c.what << " " << m;
      // Asserted before the lines below dereference the graphic.
      ASSERT_TRUE(grid[m].graphic) << c.what;
      EXPECT_EQ(grid[m].graphic->keyText, b.number) << c.what;
      EXPECT_EQ(grid[m].graphic->keyX, b.numberX) << c.what;
      EXPECT_EQ(grid[m].graphic->keyY, b.numberY) << c.what;
      EXPECT_EQ(grid[m].graphic->x, b.numberX + 24) << c.what;
      EXPECT_EQ(grid[m].colour, 13) << c.what;
    }
  }
}

TEST(ItemGrid, ShowsTheNameAsIdentified) {
  struct Case {
    int slot, trueNamesOnly;
    const char* name;
  };
  // The leading 1 in 10002 marks the item as identified, so it shows its true name; a plain 2
  // shows the unidentified one unless setting 54 asks for true names only.
  for (const Case& c : std::vector<Case>{{10002, 0, "Staff"}, {2, 0, "Stick"}, {2, 1, "Staff"}}) {
    ItemRig r({c.slot});
    r.tables->ItemNames(2, items::kTrueName) = "Staff";
    r.tables->ItemNames(2, items::kUnidentifiedName) = "Stick";
    r.tables->SystemSettings(54) = c.trueNamesOnly;
    EXPECT_EQ(itemButtons(*r.tables, kRow).at(0).label, c.name) << c.slot << " " << c.trueNamesOnly;
  }
}

TEST(ItemGrid, KeysNameItemsOneToNineOrGoBack) {
  struct Case {
    const char* key;
    int count;
    // 0 means going back, while an empty value means that the key names nothing.
    std::optional<int> item;
  };
  // A digit counts only up to the number of items, so "2" with one item is ignored. The tenth item
  // has no key of its own here: "A" names nothing, and only the click cases below reach it.
  const std::vector<Case> cases{
      {"0", 3, 0}, {"o", 3, 0}, {"O", 3, 0}, {"1", 1, 1}, {"2", 1, std::nullopt},
      {"9", 10, 9}, {"A", 10, std::nullopt}, {"x", 3, std::nullopt}, {"\r", 3, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(itemOfKey(c.key, c.count), c.item) << c.key << " of " << c.count;
}

TEST(ItemGrid, ClicksNameTheButtonUnderThem) {
  struct Case {
    const char* what;
    int items;
    int x, y;
    std::optional<int> item;
  };
  // Both edges of a button belong to it: the first spans 145 to 145 + 144 = 289 and 134 to 134 +
  // 28 = 162. The next row starts at 164, which leaves 163 as a gap.
  const std::vector<Case> cases{
      {"the back button's corner", 1, 417, 104, 0},
      {"the back button's other corner", 1, 476, 128, 0},
      {"left of the back button", 1, 416, 110, std::nullopt},
      {"the first button's corner", 1, 145, 134, 1},
      {"the first button's far corner", 1, 289, 162, 1},
      {"left of the first button", 1, 144, 140, std::nullopt},
      {"the gap between two rows", 2, 200, 163, std::nullopt},
      {"the gap between the columns", 10, 295, 140, std::nullopt},
      {"the free place after the last button", 1, 200, 170, std::nullopt},
      {"the tenth button", 10, 444, 282, 10},
      {"right of the tenth button", 10, 445, 270, std::nullopt},
  };
  for (const Case& c : cases) {
    // The parentheses matter: they make c.items copies of item 2, where braces would make a list
    // of two values.
    ItemRig r(std::vector<int>(c.items, 2));
    EXPECT_EQ(itemAt(itemButtons(*r.tables, kRow), c.x, c.y), c.item) << c.what;
  }
}

TEST(ItemUse, WhatAnItemMayDoAsItIsHeld) {
  using V = ItemUse::Verdict;
  // The defaults describe an accepted use of spell 3, so a row states just what departs from that.
  struct Case {
    const char* what;
    int kind;
    int useField;
    bool worksCarried;
    int slot;
    int spellKind = 3;
    int spellField0 = 1001;
    V verdict = V::kAccepted;
    int spell = 3;
  };
  // The thousands digit of the slot tells how the item is held: 10002 is carried, 11002 equipped,
  // 12002 equipped and cursed. In the use field the spell is what remains below the hundreds, so
  // 2503 casts spell 3 and 2500 casts none.
  const std::vector<Case> cases{
      {"a spell with a break chance", items::kAccessory, 2503, false, 11002},
      {"no spell, a break chance", items::kAccessory, 2500, false, 11002, 3, 1001, V::kNoSpell, 0},
      {"a spell the battle never offers", items::kAccessory, 81, false, 11002, 3, 1001, V::kNoSpell, 0},
      {"carried, works only equipped", items::kAccessory, 3, false, 10002, 3, 1001, V::kNotEquipped, 0},
      {"equipped and cursed", items::kAccessory, 3, false, 12002},
      {"works when carried", items::kAccessory, 3, true, 10002},
      {"a belonging works carried", items::kBelonging, 3, false, 10002},
      {"a spell number without a spell", items::kAccessory, 3, false, 11002, 3, 0, V::kNoSpell, 0},
      {"a kind the spell command refuses", items::kAccessory, 3, false, 11002, sp::holy::kIdentifyTrap},
      {"a miracle", items::kAccessory, 3, false, 11002, sp::holy::kMiracle},
  };
  for (const Case& c : cases) {
    ItemRig r({c.slot});
    data::Tables& t = *r.tables;
    items::setKind(t, 2, c.kind);
    t.ItemTable(2, items::field::kUseSpell) = c.useField;
    items::setWorksWhenCarried(t, 2, items::kSpellOnUse, c.worksCarried);
    sp::setEffectKind(t, 3, c.spellKind);
    t.SpellTable(3, 0) = c.spellField0;
    const ItemUse use = itemUse(t, kRow, 1);
    EXPECT_EQ(use.verdict, c.verdict) << c.what;
    // The spell is compared for accepted uses alone; the 0 in the refused rows is not checked.
    if (c.verdict == V::kAccepted) {
      EXPECT_EQ(use.spell, c.spell) << c.what;
    }
  }
}

/// アレン carries item 2, an accessory casting spell 1, in `slotValue`.
struct ItemCommandRig : CommandRig {
  // The pause observer keeps a pointer to this object, so a rig must stay where it was built and
  // not be copied or moved.
  ItemCommandRig(platform::Script script, int slotValue) : CommandRig(std::move(script)) {
    data::Tables& t = *tables;
    t.SystemSettings(37) = 4;
    t.CharacterTable(kRow, 14) = slotValue;
    items::setKind(t, 2, items::kAccessory);
    items::setUseSpell(t, 2, 1);
    t.SpellTable(1, 0) = 1001;
    sp::setEffectKind(t, 1, sp::holy::kLowerPartyAc);
    t.SpellNames(1) = "Shield";
    rig.platform.setPauseObserver([this](int ms) { pauses.push_back(ms); });
  }
  std::vector<int> pauses;
};

TEST(ItemCommand, AnItemNotEquippedIsRefusedWithAMessageForAFifthOfASecond) {
  ItemCommandRig r(platform::Script{}.key("4").key("1"), 10002);
  EXPECT_EQ(r.commands(), std::nullopt);
  bool message = false;
  // The refusal is replaced on the screen by the question before the run ends, so it is sought in
  // the draw log. The last print in colour 3 at this place decides the result.
  for (const platform::DrawOp& op : r.screen().drawLog()) {
    if (op.kind == platform::DrawOp::Kind::Print && op.colour == 3 && op.x1 == 19 && op.y1 == 6) {
      message = sjis::toUtf8(op.text) == "装備していないと使えません";
    }
  }
  EXPECT_TRUE(message);
  EXPECT_EQ(std::ranges::count(r.pauses, 200), 1);
  EXPECT_TRUE(r.at(19, 6).starts_with("どのアイテムを使いますか ?"));
  // The bare command, with no slot in its tens, shows that the refused item was not recorded.
  EXPECT_EQ(r.command(1), command::kItem);
}

TEST(ItemCommand, AnAcceptedItemRecordsItsSlotAndSpell) {
  ItemCommandRig r(platform::Script{}.key("4").key("1"), 11002);
  EXPECT_EQ(r.commands(), std::nullopt);
  // The item's slot goes in the tens above the command number, so slot 1 adds 10.
  EXPECT_EQ(r.command(1), 1 * 10 + command::kItem);
  EXPECT_EQ(data::battle::slotValue(*r.tables, 0, data::battle::slot::kSpell), 1);
  EXPECT_EQ(r.at(69, 16), "Shield");
}

// The menu's question returns and the spell cell is still 0, though the equipped item would have
// been accepted.
TEST(ItemCommand, BackLeavesNothingRecordedAndShowsTheMenuAgain) {
  ItemCommandRig r(platform::Script{}.key("4").key("O"), 11002);
  EXPECT_EQ(r.commands(), std::nullopt);
  EXPECT_TRUE(r.at(23, 6).starts_with("アレン は どうしますか ?"));
  EXPECT_EQ(data::battle::slotValue(*r.tables, 0, data::battle::slot::kSpell), 0);
}

}  // namespace
}  // namespace tarno::battle::test
