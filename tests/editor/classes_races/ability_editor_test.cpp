// The ability settings driven as a user drives them: keys and clicks in,
// the screen and the tables out.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ability_rig.hpp"
#include "editor/frame.hpp"

namespace tarno::editor::classes_races {
namespace {

using test::AbilityRig;

// Each test here lists cases of scripted keys and clicks and hands them one by one to `check`,
// which builds a new `AbilityRig` per case, so nothing one case stores reaches the next. The rig
// fills the standard scenario, applies the case's own setup, then runs the ability settings until
// they return or the script runs out. Screen texts and table cells are read only after that, so a
// case describes where its last key or click left the program. The last test goes in through the
// system editor's menu instead of calling the settings directly.
struct Shown {
  int column, row;
  const char* text;  ///< UTF-8 standing from (column, row); "" for a blank rest of the row
};

/// A cell of a stored table after the run.
struct Cell {
  bool item;  ///< `ItemTable` rather than `MonsterTable`
  // The row is the first row of a modifier's block plus the score less one: score 5 of ability 1's
  // hit rate is `MonsterTable` row 4, and score 10 of ability 5's attack order is `ItemTable` row
  // 329, in a block that starts at 320.
  int row, column;
  double value;
};

// Cases fill the members by position, so one that sets `cells` or `left` has to spell out the
// empty lists before it, and reordering the members would change what the cases mean.
struct Case {
  const char* what;
  std::vector<std::string> keys;
  std::function<void(data::Tables&)> setup;
  std::vector<Shown> shown;
  std::vector<const char*> drawn = {};
  std::vector<const char*> notDrawn = {};  ///< "X Y " places where no graphic text stands
  std::vector<Cell> cells = {};
  bool left = false;  ///< back at the system editor's menu
};

// For cases that keep the standard scenario. The rig calls the setup without testing it, and an
// empty `std::function` would throw `std::bad_function_call`.
void asF(data::Tables&) {}

void check(const Case& c) {
  AbilityRig r(test::keys(c.keys), c.setup);
  // False is the usual expectation: the script ran out while the settings still waited for input.
  // This also proves that a key or click did not lead out of the settings by mistake.
  EXPECT_EQ(r.run(), c.left) << c.what;
  for (const Shown& s : c.shown) {
    // An empty text needs its own branch because `shows` compares a prefix, and an empty prefix
    // fits whatever stands there.
    if (*s.text == '\0') {
      EXPECT_EQ(r.at(s.column, s.row), "") << c.what << " at " << s.column << "," << s.row;
    } else {
      EXPECT_TRUE(r.shows(s.column, s.row, s.text)) << c.what << ": " << s.text << " / " << r.at(s.column, s.row);
    }
  }
  for (const char* text : c.drawn) EXPECT_TRUE(r.drawn(text)) << c.what << ": " << text;
  // The match is by prefix, so the blank that ends a place matters: "476 23 " does not match a
  // text drawn at y 230.
  for (const char* place : c.notDrawn) EXPECT_FALSE(r.drawnAt(place)) << c.what << ": " << place;
  for (const Cell& cell : c.cells) {
    const double v = cell.item ? r.t().ItemTable(cell.row, cell.column) : r.t().MonsterTable(cell.row, cell.column);
    EXPECT_EQ(v, cell.value) << c.what << ": row " << cell.row;
  }
}

// Several of the sub-screens put their own question at column 19, row 14 too, so it is the
// wording, not the place, that shows the menu is back.
const char* const kMenuQuestion = "どれを変更しますか ?";

TEST(AbilitySettings, TheOverviewAndItsMenu) {
  const Case cases[] = {
      {"the overview",
       {},
       asF,
       {{47, 7, "最大値(通常)　 20"},
        {47, 9, "最大値(特殊)   20"},
        {30, 2, "種族の初期値の最大値・最小値"},
        {20, 3, "体力度"},
        {31, 3, " 1"},
        {37, 3, " 1"},
        {38, 22, "「通常」は「特殊」より大きくはできません"},
        {19, 14, kMenuQuestion}}},
      {"the back area reaches x 416", {"click 400 370"}, asF, {}, {}, {}, {}, true},
      {"the key 0 goes back", {"0"}, asF, {}, {}, {}, {}, true},
      {"x 420 is item 3", {"click 420 370"}, asF, {{19, 14, "アイテムによる付加を加えた能力値上昇の限度は ?"}}},
      {"a click beside the buttons", {"click 600 320", "5", "a"}, asF, {{19, 14, kMenuQuestion}}},
      {"no races: neither title nor ranges, a relative maximum as stored",
       {},
       [](data::Tables& t) {
         data::settings::setNoRaces(t, true);
         // Above 50 a stored maximum is relative: 55 means the race's initial value plus 5. With
         // races off there is no initial value to add to, and the bare 55 is shown; the next case
         // stores the same 55 with races on and gets "＋ 5".
         t.SystemSettings(13) = 55;
       },
       {{30, 2, ""}, {31, 3, ""}, {47, 7, "最大値(通常)　 55"}}},
      {"a relative maximum with races",
       {},
       [](data::Tables& t) { t.SystemSettings(13) = 55; },
       {{47, 7, "最大値(通常)　種族の初期値 ＋ 5"}}},
  };
  for (const Case& c : cases) check(c);
}

// Ability `a` stands on overview row `a` + 2, so a blank row 4 means ability 2 is off. In the pair
// rule case ability 2 is off already, and key 1 must be refused. The closing 0 proves that the use
// editor stayed open: had the refusal led back to the menu, 0 would have left the settings and
// `run` would have returned true.
TEST(AbilitySettings, TheUseEditorKeepsOneOfEveryPair) {
  const Case cases[] = {
      {"its question", {"1"}, asF, {{19, 13, "どの能力を変更しますか ?"}}},
      {"switched off", {"1", "2"}, asF, {{31, 4, ""}, {19, 14, kMenuQuestion}}},
      {"the pair rule", {"1", "2", "1", "1", "0"}, asF, {{19, 13, "どの能力を変更しますか ?"}}},
      {"switched on again", {"1", "2", "1", "2"}, asF, {{31, 4, " 1"}}},
      {"by click", {"1", "click 250 72"}, asF, {{31, 4, ""}}},
      {"a damaged flag switches off",
       {"1", "2"},
       [](data::Tables& t) { t.SystemSettings(5) = 2; },
       {{31, 4, ""}}},
  };
  for (const Case& c : cases) check(c);
  // `Case` can only look into `ItemTable` and `MonsterTable`, so the flag in `SystemSettings`
  // needs a run of its own. A stored 2 has to become 0; a toggle computed as 1 - 2 would leave -1.
  AbilityRig damaged(test::keys({"1", "2"}), [](data::Tables& t) { t.SystemSettings(5) = 2; });
  damaged.run();
  EXPECT_EQ(static_cast<double>(damaged.t().SystemSettings(5)), 0);
}

TEST(AbilityMaxima, NormalSpecialAndRelative) {
  const auto special = [](data::Tables& t) {
    t.SystemSettings(13) = 25;
    t.SystemSettings(14) = 30;
    data::races::setBaseAbility(t, 0, 1, 12);
    // Row 25 holds score 26 and row 24 holds score 25. When the special maximum becomes 25, the
    // first has to be cleared and the second kept, which pins the limit to the exact score.
    t.MonsterTable(25, 30) = 3;
    t.MonsterTable(24, 30) = 4;
  };
  const auto relative = [](data::Tables& t) {
    t.SystemSettings(14) = 25;
    data::races::setBaseAbility(t, 0, 1, 15);
    for (int a = 2; a <= 8; ++a) data::races::setBaseAbility(t, 0, a, 6);
    // Score 24 lies between ability 1's new normal maximum, 15 + 7 = 22, and the special maximum
    // of 25. Only a clear that wrongly followed the normal maximum would remove it.
    t.MonsterTable(23, 30) = 4;
  };
  // Absolute grid cells are 36 pixels apart from x 116: the upper row counts from 10, the lower
  // from 21. A click at 300,310 is therefore 10 + 5 = 15, and one at 260,345 is 21 + 4 = 25. In
  // the relative grid the upper row gives 1 to 10 from the second column on, so 380,310 is +7.
  const Case cases[] = {
      {"the normal grid",
       {"2"},
       asF,
       {{19, 14, "レベルアップに伴う能力値上昇の限度は ?"}},
       {"116 305 1x1 13  10", "476 305 1x1 13  20", "126 377 1x1 13 各種族の初期能力値による",
        "368 400 1x1 13 （キーボード入力はできません）"},
       {"116 341 ", "476 341 "}},
      {"a cell not offered", {"2", "click 260 345", "5"}, asF, {{47, 7, "最大値(通常)　 20"}, {19, 14, "レベルアップ"}}},
      {"15 taken", {"2", "click 300 310"}, asF, {{47, 7, "最大値(通常)　 15"}, {19, 14, kMenuQuestion}}},
      {"message screen 1", {"2", "click 200 385"}, asF, {{23, 8, "種族の能力値の初期値が小さすぎます"}}},
      {"after message screen 1", {"2", "click 200 385", "x"}, asF, {{47, 7, "最大値(通常)　 20"}}},
      {"the special grid",
       {"3"},
       special,
       {},
       {"260 341 1x1 13  25", "440 341 1x1 13  30"},
       {"224 341 ", "116 305 "}},
      {"15 raised to the normal maximum, the scores above cleared",
       {"3", "click 300 310"},
       special,
       {{47, 9, "最大値(特殊)   25"}},
       {},
       {},
       {{false, 25, 30, 0}, {false, 24, 30, 4}}},
      {"the relative grid",
       {"2", "click 200 385"},
       relative,
       {{19, 14, "種族固有の初期能力値よりいくら多くまでにしますか ?"}},
       {"264 305 1x1 13  4", "476 305 1x1 13  10"},
       {"228 305 "}},
      {"a relative normal maximum keeps the scores equipment reaches",
       {"2", "click 200 385", "click 380 310", "4", "1"},
       relative,
       {{1, 0, "体力度"}},
       {"12 43 1x1 11  24", "126 43 1x1 13  4"},
       {},
       {{false, 23, 30, 4}}},
      {"the relative increment on the overview",
       {"2", "click 200 385", "click 380 310"},
       relative,
       {{61, 7, "種族の初期値 ＋ 7"}}},
      {"no special maximum of 40 or more",
       {"3", "click 300 310", "click 260 345"},
       [](data::Tables& t) {
         // 70 means plus 20, and with an initial value of 20 the normal maximum reaches 40. The
         // grid ends at 30, so neither click stores anything and the question stays.
         t.SystemSettings(13) = 70;
         data::races::setBaseAbility(t, 0, 1, 20);
       },
       {{19, 14, "アイテムによる付加を加えた能力値上昇の限度は ?"}, {47, 9, "最大値(特殊)   20"}}},
      {"message screen 2",
       {"2", "click 200 385"},
       [](data::Tables& t) { data::races::setBaseAbility(t, 0, 1, 20); },
       {{19, 4, "最大値(特殊)は最大値(通常)より小さくできないので"}, {15, 18, "設定すると選択可能範囲が広くなります"}}},
  };
  for (const Case& c : cases) check(c);
}

TEST(ModifierTables, TheChooserAndTheScreens) {
  // The thousands digit of cell 67 is the damage rule; 8 opens the damage column that the standard
  // 50 keeps closed.
  const auto damage = [](data::Tables& t) { t.SystemSettings(67) = 8050; };
  // Score rows are 20 pixels apart from y 22, so with a top score of 20 a click at y 330 means
  // slot 15, score 5. Clicks that must do nothing are placed between ones that act, so a wrong
  // reaction would leave another screen at the end. Luck's picker is opened a second time to show
  // that the stored 3 is read back as 15 percent.
  const Case cases[] = {
      {"the chooser",
       {"4", "3", "click 300 59"},
       [](data::Tables& t) { t.SystemSettings(6) = 0; },
       {{19, 21, "どの能力値の各種補正を変更しますか ?"}},
       {"224 104 1x1 5 知識度", "192 104 1x1 5  3", "224 32 1x1 13 体力度", "224 320 1x1 13 戻る"}},
      {"the chooser's first place", {"4", "click 300 58"}, asF, {{1, 0, "体力度"}}},
      {"the chooser's back", {"4", "0"}, asF, {{19, 14, kMenuQuestion}}},
      {"ability 1",
       {"4", "1"},
       asF,
       {{62, 4, "設"}, {62, 21, "更"}, {55, 0, "攻撃時のダメージ修正"}},
       {"12 23 1x1 15  20", "20 403 1x1 15  1", "20 223 1x1 15 10", "571 382 1x1 13 戻る"},
       {"476 23 "}},
      {"ability 1's picker",
       {"4", "1", "click 200 330"},
       asF,
       {{15, 9, "体力度 5 のキャラクターの"},
        {15, 10, "直接攻撃時の命中率修正値はどれにしますか ？"},
        {30, 20, "現在は修正なし"}},
       {"11 228 1x1 13  0", "611 228 1x1 13  20", "43 278 1x1 13 -1"}},
      {"a value stored, shown with its percentage",
       {"4", "1", "click 200 330", "x", "click 100 255", "click 400 330", "x"},
       asF,
       {{1, 0, "体力度"}},
       {"126 323 1x1 13  3", "170 323 1x1 13  15％増"},
       {},
       {{false, 4, 30, 3}}},
      {"the damage column by the rule", {"4", "1", "click 400 330"}, damage, {{15, 10, "直接攻撃時のダメージ修正値はどれにしますか ？"}}},
      {"ability 5's attack order", {"4", "5", "click 500 210"}, asF, {{15, 10, "攻撃順序判定値はどれにしますか ？"}}},
      {"ability 5's right edge and back box",
       {"4", "5", "click 600 210", "click 620 400"},
       asF,
       {{19, 21, "どの能力値の各種補正を変更しますか ?"}}},
      {"ability 5's stored value",
       {"4", "5", "click 500 230", "click 70 280"},
       asF,
       {},
       {"560 223 1x1 13 -2", "616 362 1x1 13 戻"},
       {},
       {{true, 329, 30, -2}}},
      {"luck's closed damage column and hit-rate picker",
       {"4", "7", "click 200 30", "click 130 190", "click 100 255", "click 130 190"},
       asF,
       {{30, 20, "現在は 15 ％増加"}, {38, 4, ""}},
       {},
       {},
       {{true, 11, 30, 3}}},
      {"luck's notes", {"4", "7"}, asF, {{38, 4, "設"}, {30, 21, "更"}, {36, 0, "危機回避"}}},
      {"luck's labels below 20",
       {"4", "7", "click 130 100"},
       [](data::Tables& t) { t.SystemSettings(14) = 15; },
       {{9, 0, "攻撃時の命中率修正"}, {45, 1, "復活成功率修正"}}},
      {"charm's friendliness", {"4", "8", "click 220 30"}, asF, {{15, 10, "モンスターの友好度修正値はどれにしますか ？"}}},
      {"charm's fees",
       {"4", "8", "click 221 30"},
       asF,
       {{20, 19, "宿泊料・治療料・鑑別料・解呪料の増減（％）"}, {20, 20, "（アイテム売買価格には影響しません）"}, {30, 22, "現在は 0"}}},
      {"charm's stored fee",
       {"4", "8", "click 300 410", "click 110 280"},
       asF,
       {},
       {"304 403 1x1 13 -3"},
       {},
       {{true, 280, 30, -3}}},
      {"keys do nothing on a table screen or a picker",
       {"4", "2", "0", "1", "click 250 30", "0", "5"},
       asF,
       {{15, 10, "復活成功率修正値はどれにしますか ？"}}},
  };
  for (const Case& c : cases) check(c);
}

TEST(ModifierTables, NoticesOfTheSpellScreens) {
  // Cells 53 and 54 each remove one half of the third column's meaning when set to 1: 53 the
  // monsters, 54 the items. With both set, the column has nothing left to modify and a vertical
  // notice takes its place, provided the special maximum is above 10.
  const auto top = [](int special, int cell53, int cell54, int cell67) {
    return [=](data::Tables& t) {
      t.SystemSettings(14) = special;
      t.SystemSettings(53) = cell53;
      t.SystemSettings(54) = cell54;
      t.SystemSettings(67) = cell67;
    };
  };
  const Case cases[] = {
      {"no true names: identification shown", {"4", "3"}, top(20, 0, 0, 50), {{56, 0, "識別鑑別修正"}, {62, 4, ""}}},
      {"both true names, T 11", {"4", "3"}, top(11, 1, 1, 50), {{62, 4, "不"}, {62, 20, "ん"}}},
      {"both true names, T 10: no notice", {"4", "3"}, top(10, 1, 1, 50), {{62, 4, ""}}},
      {"no appraisal by characters", {"4", "3"}, top(20, 1, 0, 20050), {{62, 4, "キ"}}},
      {"appraisal only", {"4", "3", "click 400 30"}, top(20, 1, 0, 50), {{15, 10, "アイテム鑑別修正値はどれにしますか ？"}}},
      {"both", {"4", "3", "click 400 30"}, top(20, 0, 0, 50), {{15, 10, "モンスター識別・アイテム鑑別修正値はどれにしますか ？"}}},
      {"monsters only", {"4", "3", "click 400 30"}, top(20, 0, 1, 50), {{15, 10, "モンスター識別修正値はどれにしますか ？"}}},
      {"the spell-effect note", {"4", "3", "click 300 30"}, top(20, 0, 0, 50),
       {{12, 20, "(成功率に影響する　ダメージなどの数値には影響しない)"}, {30, 22, "現在は 0"}}},
      {"no dispel, T 11",
       {"4", "4", "click 360 210"},
       [](data::Tables& t) {
         // With 11 as the top score, the click at y 210 falls in slot 9, the row of score 11.
         t.SystemSettings(14) = 11;
         t.SystemSettings(63) = 21;
       },
       {{12, 20, "(成功率に影響する　ＨＰ回復などの数値には影響しない)"}}},
      {"no dispel notice",
       {"4", "4"},
       [](data::Tables& t) {
         t.SystemSettings(14) = 11;
         t.SystemSettings(63) = 21;
       },
       {{62, 5, "解"}, {62, 20, "ん"}}},
  };
  for (const Case& c : cases) check(c);
}

TEST(AbilitySettingsEntry, TheSystemEditorsEntrySixOpensThemAndZeroComesBack) {
  test::EditorRig opened(platform::Script().key("6"));
  // `EditorRig` does not go through `AbilityRig`'s constructor, so the scenario has to be set by
  // hand before `run`.
  test::scenarioF(*opened.tables);
  opened.run(EditorStep::SystemEditor);
  EXPECT_EQ(opened.at(47, 7), "最大値(通常)　 20");
  test::EditorRig back(platform::Script().key("6").key("0"));
  test::scenarioF(*back.tables);
  back.run(EditorStep::SystemEditor);
  EXPECT_EQ(back.at(29, 5), "どれを変更しますか ?");
}

}  // namespace
}  // namespace tarno::editor::classes_races
