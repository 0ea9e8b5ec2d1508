// The spell nullification screen of item 2 with its chance editor and its
// list of spells, and the critical-hit nullification, driven from the edit
// screen.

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

/// Names spells 1-80 after their numbers, "S1" to "S80".
void nameSpells(data::Tables& t) {
  for (int s = 1; s <= 80; ++s) t.SpellNames(s) = "S" + std::to_string(s);
}

/// Spell `s` in use at `level`.
void offer(data::Tables& t, int s, int level) {
  t.SpellTable(s, 0) = 1001;
  t.SpellTable(s, 1) = level;
}

TEST(SpellNullification, ShowsItsFourChoicesAndTheStoredValues) {
  NullifyRig fresh(onItem2().key("K").key("1"));
  EXPECT_TRUE(fresh.onChoices());
  EXPECT_TRUE(fresh.startsAt(21, 9, "1   呪文全般の無効化確率"));
  EXPECT_EQ(fresh.at(60, 9), "現在 0%");
  EXPECT_TRUE(fresh.startsAt(21, 13, "2   特定の呪文の完全無効化"));
  EXPECT_EQ(fresh.at(60, 13), "現在 なし");
  EXPECT_TRUE(fresh.startsAt(21, 17, "3   装備状況による効果の有無"));
  EXPECT_TRUE(fresh.startsAt(21, 21, "0   戻る"));

  // Switched on with a pair never set: 50 %. The name is cut to 14 bytes,
  // and a spell gone out of use is still named.
  NullifyRig set(onItem2().key("K").key("1"), [](data::Tables& t) {
    t.ItemTable(2, 7) = 1000;
    t.SpellNames(7) = "ABCDEFGHIJKLMNOPQR";
    items::setNullifiedSpell(t, 2, 7);
  });
  EXPECT_EQ(set.at(60, 9), "現在  50 %");
  EXPECT_EQ(set.at(60, 13), "現在 ABCDEFGHIJKLMN");
}

TEST(SpellNullification, TheChanceIsStoredAndZeroSwitchesItOff) {
  // Field 7: drain on, cold 2, ability 2; field 17: critical bit, chance
  // code 77, fire breath pair 20.
  struct Case {
    std::vector<const char*> answers;
    int field7, field17;
    const char* shown;
  };
  const std::vector<Case> cases{
      {{"0"}, 10022, 17720, "現在 0%"},        {{""}, 10022, 17720, "現在 0%"},
      {{"1"}, 11022, 15120, "現在  1 %"},     {{"49"}, 11022, 19920, "現在  49 %"},
      {{"50"}, 11022, 10020, "現在  50 %"},    {{"100"}, 11022, 15020, "現在  100 %"},
      {{"50.9"}, 11022, 10020, "現在  50 %"},  {{"101", "-1", "7"}, 11022, 15720, "現在  7 %"},
  };
  for (const Case& c : cases) {
    Script s = onItem2().key("K").key("1").key("1");
    for (const char* a : c.answers) s.line(a);
    NullifyRig e(s, [](data::Tables& t) {
      t.ItemTable(2, 7) = 11022;
      t.ItemTable(2, 17) = 17720;
    });
    EXPECT_EQ(e.cell(7), c.field7) << c.answers.back();
    EXPECT_EQ(e.cell(17), c.field17) << c.answers.back();
    EXPECT_TRUE(e.onChoices()) << c.answers.back();
    EXPECT_EQ(e.at(60, 9), c.shown) << c.answers.back();
  }
  NullifyRig asked(onItem2().key("K").key("1").key("1"));
  EXPECT_EQ(asked.at(29, 6), "Input 0 - 100");
  EXPECT_EQ(asked.at(25, 4), "現在は  0 %");
}

TEST(SpellNullification, ClicksAndKeysChooseByTheirBands) {
  struct Case {
    int x, y;
    const char* key;     ///< typed instead of the click when set
    const char* expect;  ///< "rate", "spells", "choices", "effects" or "edit"
  };
  const std::vector<Case> cases{
      {180, 142, nullptr, "rate"},    {460, 207, nullptr, "rate"},    {300, 208, nullptr, "spells"},
      {300, 272, nullptr, "spells"},  {300, 273, nullptr, "choices"}, {300, 285, nullptr, "choices"},
      {300, 286, nullptr, "effects"}, {300, 344, nullptr, "effects"}, {300, 345, nullptr, "choices"},
      {300, 357, nullptr, "choices"}, {179, 150, nullptr, "choices"}, {461, 150, nullptr, "choices"},
      {300, 141, nullptr, "choices"}, {300, 358, nullptr, "edit"},    {460, 416, nullptr, "edit"},
      {300, 417, nullptr, "choices"}, {0, 0, "1", "rate"},            {0, 0, "2", "spells"},
      {0, 0, "3", "effects"},         {0, 0, "0", "edit"},            {0, 0, "4", "choices"},
      {0, 0, "a", "choices"},
  };
  for (const Case& c : cases) {
    Script s = onItem2().key("K").key("1");
    if (c.key != nullptr) {
      s.key(c.key);
    } else {
      s.click(c.x, c.y);
    }
    NullifyRig e(s);
    const std::string expect = c.expect;
    const std::string what = c.key != nullptr ? std::string(c.key) : std::to_string(c.x) + "," + std::to_string(c.y);
    if (expect == "rate") {
      EXPECT_TRUE(e.onRate()) << what;
      // A click asks on the grid, a key on the prompt line.
      EXPECT_EQ(e.at(29, 6) == "Input 0 - 100", c.key != nullptr) << what;
    } else if (expect == "spells") {
      EXPECT_TRUE(e.onSpells()) << what;
    } else if (expect == "choices") {
      EXPECT_TRUE(e.onChoices()) << what;
    } else if (expect == "effects") {
      EXPECT_TRUE(e.startsAt(24, 0, "どれを変更しますか ?")) << what;
    } else {
      EXPECT_TRUE(e.onEditScreen()) << what;
    }
  }
}

TEST(SpellNullification, TheEffectConditionsComeBackToTheChoices) {
  NullifyRig e(onItem2().key("K").key("1").key("3").key("0"));
  EXPECT_TRUE(e.onChoices());
}

TEST(SpellNullification, ListsSpellsInUseByLevelThenNumberInTwoSchools) {
  NullifyRig e(onItem2().key("K").key("1").key("2"), [](data::Tables& t) {
    nameSpells(t);
    offer(t, 1, 3);
    offer(t, 2, 1);
    offer(t, 3, 1);
    t.SpellTable(4, 1) = 1;  // level 1, not in use
    offer(t, 5, 0);          // in use, no level
    offer(t, 41, 2);
    offer(t, 80, 1);
  });
  EXPECT_TRUE(e.startsAt(1, 1, "S2 "));
  EXPECT_TRUE(e.startsAt(1, 2, "S3 "));
  EXPECT_EQ(e.at(1, 3), "S1");
  EXPECT_EQ(e.at(1, 4), "");
  EXPECT_EQ(e.at(41, 1), "S80");
  EXPECT_EQ(e.at(41, 2), "S41");
  EXPECT_EQ(e.at(41, 3), "");
  EXPECT_TRUE(e.startsAt(30, 22, "(キーボード入力はできません)"));
  EXPECT_TRUE(e.startsAt(63, 22, "なし"));
  EXPECT_TRUE(e.startsAt(10, 23, "現在はなし "));
  EXPECT_EQ(e.at(33, 23), "（無効化率は１００％です）");

  // The 21st spell of a school starts its second column.
  NullifyRig full(onItem2().key("K").key("1").key("2"), [](data::Tables& t) {
    nameSpells(t);
    for (int s = 41; s <= 80; ++s) offer(t, s, 1);
  });
  EXPECT_TRUE(full.startsAt(41, 20, "S60"));
  EXPECT_EQ(full.at(61, 1), "S61");
}

TEST(SpellNullification, AClickedSpellIsStoredAndNoneLeavesForTheEditScreen) {
  struct Case {
    int x, y;
    int spell;           ///< nullified afterwards
    const char* expect;  ///< "choices", "edit" or "spells"
  };
  // Spell 2 (level 1) is listed first, then spell 1 (level 2); magic 42 first on the right.
  const std::vector<Case> cases{
      {4, 18, 2, "choices"},    {156, 35, 2, "choices"},  {100, 36, 1, "choices"}, {3, 20, 9, "spells"},
      {157, 20, 9, "spells"},   {100, 54, 9, "spells"},   {324, 18, 42, "choices"}, {476, 35, 42, "choices"},
      {323, 20, 9, "spells"},   {484, 387, 0, "edit"},    {556, 423, 0, "edit"},  {483, 400, 9, "spells"},
      {520, 424, 9, "spells"},
  };
  for (const Case& c : cases) {
    NullifyRig e(onItem2().key("K").key("1").key("2").click(c.x, c.y), [](data::Tables& t) {
      nameSpells(t);
      offer(t, 1, 2);
      offer(t, 2, 1);
      offer(t, 42, 1);
      t.MonsterTable(1, 21) = 120956;  // the monster's own digits around item 2's pair
      items::setNullifiedSpell(t, 2, 9);
    });
    const std::string what = std::to_string(c.x) + "," + std::to_string(c.y);
    EXPECT_EQ(items::nullifiedSpell(*e.tables, 2), c.spell) << what;
    EXPECT_EQ(static_cast<int>(e.tables->MonsterTable(1, 21).value()), 120056 + 100 * c.spell) << what;
    const std::string expect = c.expect;
    if (expect == "choices") {
      EXPECT_TRUE(e.onChoices()) << what;
      EXPECT_EQ(e.at(60, 13), "現在 S" + std::to_string(c.spell)) << what;
    } else if (expect == "edit") {
      EXPECT_TRUE(e.onEditScreen()) << what;
    } else {
      EXPECT_TRUE(e.onSpells()) << what;
      EXPECT_TRUE(e.startsAt(10, 23, "現在はS9 ")) << what;
    }
  }
}

TEST(SpellNullification, TheSpellListLeavesKeysQueued) {
  // The "0" typed over the list is read by the choices after the spell.
  NullifyRig e(onItem2().key("K").key("1").key("2").key("0").click(50, 25), [](data::Tables& t) { offer(t, 1, 1); });
  EXPECT_EQ(items::nullifiedSpell(*e.tables, 2), 1);
  EXPECT_TRUE(e.onEditScreen());
}

TEST(CriticalNullification, FlipsAsTheSheetShowsAndAsksOnlyWhenSwitchedOn) {
  // Field 22 keeps the paralysis chance pair 45 above the critical pair.
  struct Case {
    int before;
    std::vector<const char*> answers;
    int after;
  };
  const std::vector<Case> cases{
      {4500, {"1"}, 14599},          {4500, {"100"}, 14500}, {4500, {"", "0", "101", "60"}, 14540},
      {4500, {"33.7"}, 14567},       {14533, {}, 4533},      {24533, {}, 4533},
  };
  for (const Case& c : cases) {
    Script s = onItem2().key("K").key("8");
    for (const char* a : c.answers) s.line(a);
    NullifyRig e(s, [&](data::Tables& t) { t.ItemTable(2, 22) = c.before; });
    const std::string what = std::to_string(c.before) + " " + std::to_string(c.answers.size());
    EXPECT_EQ(e.cell(22), c.after) << what;
    EXPECT_TRUE(e.onEditScreen()) << what;
  }
  NullifyRig asked(onItem2().key("K").key("8"));
  EXPECT_TRUE(asked.startsAt(6, 2, "モンスターの特殊攻撃のクリティカルを無効化する確率はどれくらいですか ?"));
  EXPECT_EQ(asked.at(25, 5), "現在は  100 % の確率で無効化します");
  EXPECT_EQ(asked.at(29, 7), "Input 1 - 100");
  NullifyRig shown(onItem2().key("K").key("8").line("1"));
  EXPECT_TRUE(shown.startsAt(53, 22, "  1%"));
}

TEST(CriticalNullification, AClickOnItsSheetRowAsksOnTheGrid) {
  // Value 30 stands in column 13 of the grid's second row.
  NullifyRig e(onItem2().click(300, 401).click(499, 250));
  EXPECT_EQ(e.cell(22), 10070);
}

}  // namespace
}  // namespace tarno::editor::item
