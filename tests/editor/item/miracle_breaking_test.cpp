// The special power and breaking of item 2 driven from its edit screen: the
// miracle screen's buttons, clicks, keys and refusals, the break chances
// typed and clicked, and the follow-on item on the list pages.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/fields/classes_races.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "editor/item/item_rig.hpp"
#include "editor/item/miracle_breaking.hpp"

namespace tarno::editor::item {
namespace {

using namespace tarno::literals;
using platform::Script;
using test::ItemRig;
using Change = std::function<void(data::Tables&)>;

// Both digit groups are non-zero, so a write that loses the chance or the miracle shows up.
// Choosing miracle 3 must give 42 * 100 + 3 = 4203. Choosing miracle 20 would give 4220 again and
// look like no choice, so the cases below leave key K alone.
constexpr int kUntouched = 4220;  ///< field 12: break chance 42, miracle 20 (class 1)

/// The picker's click on item 2, for the rest of the script to follow.
Script item2() { return Script().click(60, 27); }

/// The item editor running `script` (from `item2()`), item 2's field 12
/// holding `kUntouched`, after `setup`; the script runs out on the screen it
/// leads to.
struct PowerRig : ItemRig {
  // The whole run happens in here, so a scenario change has to come through `setup`; a change to
  // the tables afterwards reaches no screen. Field 12 is filled before `setup` runs, which lets a
  // case replace it. The result of `edit()` is dropped because running out of script is the
  // expected end, and the screen stays as it was then.
  explicit PowerRig(Script script, const Change& setup = {}) : ItemRig(std::move(script)) {
    tables->ItemTable(2, 12) = kUntouched;
    if (setup) setup(*tables);
    edit();
  }
  int cell(int field) { return static_cast<int>(tables->ItemTable(2, field).value()); }
  // Tests the beginning alone, because text of other columns may follow on the same row.
  bool startsAt(int column, int row, const std::string& text) { return at(column, row).rfind(text, 0) == 0; }
  bool onMiracleScreen() { return startsAt(11, 22, "特殊能力を使うとどの奇跡が行えますか ?"); }
  bool onEffectConditions() { return startsAt(24, 0, "どれを変更しますか ?"); }
  bool onEditScreen() { return startsAt(0, 0, "Item  No   2"); }
  /// The list rows with a button behind them: 0-19 on the left, 20-39 on
  /// the right.
  std::vector<int> buttonRows() {
    std::vector<int> rows;
    for (const platform::DrawOp& op : screen().drawLog()) {
      // A list button is a box of colour 15 whose corners lie 17 apart in height. Its top is a
      // multiple of 18, so y1 / 18 is the row. On the left, row r is miracle r + 1; on the right,
      // 20 + r is miracle 19 + r, so entry 35 means miracle 34.
      if (op.kind != platform::DrawOp::Kind::Box || op.colour != 15 || op.y2 - op.y1 != 17) continue;
      if (op.x1 == 20 && op.x2 == 296) rows.push_back(op.y1 / 18);
      if (op.x1 == 340 && op.x2 == 616) rows.push_back(20 + op.y1 / 18);
    }
    // Sorting frees the cases from the order of drawing. Doubles are kept, so a button drawn twice
    // fails the comparison.
    std::sort(rows.begin(), rows.end());
    return rows;
  }
  bool boxed(int x1, int y1, int x2, int y2) {
    const std::vector<platform::DrawOp>& log = screen().drawLog();
    return std::any_of(log.begin(), log.end(), [&](const platform::DrawOp& op) {
      return op.kind == platform::DrawOp::Kind::Box && op.colour == 15 && op.x1 == x1 && op.y1 == y1 && op.x2 == x2 &&
             op.y2 == y2;
    });
  }
  // The string must match whole, including the numbers in front of the words.
  bool drawnText(const std::string& graphicText) {
    const std::vector<std::string> texts = graphicTexts();
    return std::find(texts.begin(), texts.end(), graphicText) != texts.end();
  }
};

// Classes count from 0 here, and each class not listed is switched off. Class c is the target of
// miracle 19 + c, so class 4 belongs to miracle 23.
void onlyClasses(data::Tables& t, std::vector<int> classes) {
  for (int c = 0; c < data::kClassCount; ++c)
    data::classes::setInUse(t, c, std::find(classes.begin(), classes.end(), c) != classes.end());
}

void withSchools(data::Tables& t) { data::settings::setSpellSchoolsUsed(t, true); }

// --- the miracle ---

TEST(ItemMiracle, ShowsTheListForTheItemsUser) {
  PowerRig e(item2().key("H"));
  EXPECT_TRUE(e.startsAt(0, 7, "8   本人の年齢を若返らせる  "));
  EXPECT_TRUE(e.startsAt(0, 9, "A   本人の"));
  EXPECT_TRUE(e.startsAt(0, 10, "B   本人の体力度を増加させる  "));
  EXPECT_EQ(e.at(40, 0), "J   戦士になる (スキル１つ)");
  EXPECT_EQ(e.at(40, 18), "@   本人を死亡させる");
  EXPECT_TRUE(e.onMiracleScreen());
  EXPECT_TRUE(e.startsAt(52, 22, "0   なし"));
  // Miracle 20 from `kUntouched` appears as its key: letters start at A = 10, so 20 is K.
  EXPECT_EQ(e.at(68, 22), "現在は K");
  EXPECT_TRUE(e.drawnText("0 338 1x1 13 /   装備状況による効果の有無"));
  // The boxes of "0" and "/" have the same corners that the click test probes from both sides.
  EXPECT_TRUE(e.boxed(432, 388, 496, 422));
  EXPECT_TRUE(e.boxed(20, 334, 296, 359));
  // Rows 0 and 5 hold miracles 1 and 6, which an item's power may not work; colour 2 marks them as
  // refused.
  EXPECT_EQ(e.screen().cell(0, 0).colour, 2);
  EXPECT_EQ(e.screen().cell(0, 5).colour, 2);
  EXPECT_FALSE(e.drawnText("40 364 1x1 7 呪文に系統がある場合はクラスは変更できません"));
}

// The word at column 4 of these lines is checked apart from the key at column 0. With ability 4
// switched off, row 13 (miracle 14, key E) turns to colour 2, and the word must turn with it while
// the other rows stay at 6.
TEST(ItemMiracle, TheOwnWordTakesTheColourOfItsLine) {
  PowerRig e(item2().key("H"), [](data::Tables& t) { data::settings::setAbilityUsed(t, 4, false); });
  EXPECT_EQ(e.at(0, 13).substr(0, 7), "E   本");
  for (const int row : {7, 9, 10, 12, 14, 17}) EXPECT_EQ(e.screen().cell(4, row).colour, 6) << row;
  EXPECT_EQ(e.screen().cell(4, 13).colour, 2);
}

// Rows 0, 1 and 5 are missing in all cases, being miracles 1, 2 and 6. Rows 35 to 37 are the
// groups of one, two and three skills, and each needs a class of that kind in use: class 4 brings
// 24 and 36, class 13 brings 33 and 37. Class 14 brings 34 alone, since its four skills belong to
// no group. Spell schools take away all of 20 to 37 but leave 38 and 39.
TEST(ItemMiracle, ButtonsStandBehindTheMiraclesAPowerMayWork) {
  struct Case {
    const char* what;
    Change setup;
    std::vector<int> rows;
  };
  const std::vector<Case> cases{
      {"classes 1-4", {}, {2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 20, 21, 22, 23, 35, 38, 39}},
      {"spells in schools", withSchools, {2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 38, 39}},
      {"only class 4, ability 3 off",
       [](data::Tables& t) {
         onlyClasses(t, {4});
         data::settings::setAbilityUsed(t, 4, false);
       },
       {2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17, 24, 36, 38, 39}},
      {"classes 13 and 14", [](data::Tables& t) { onlyClasses(t, {13, 14}); },
       {2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 33, 34, 37, 38, 39}},
  };
  for (const Case& c : cases) {
    PowerRig e(item2().key("H"), c.setup);
    EXPECT_EQ(e.buttonRows(), c.rows) << c.what;
  }
  PowerRig noted(item2().key("H"), withSchools);
  EXPECT_TRUE(noted.drawnText("40 364 1x1 7 呪文に系統がある場合はクラスは変更できません"));
}

// The halves meet between x = 320 and 321, and the row is y / 18. A click at 320,36 is row 2 on
// the left, miracle 3, stored as 4203; 321,324 is row 18 on the right, miracle 37, stored as 4237.
// The left half ends after row 17, which leaves room for the "/" button below it. Both extra
// buttons include their border pixels, so each edge is tried once inside and once one pixel
// outside.
TEST(ItemMiracle, AClickChoosesByItsHalfOfTheRow) {
  struct Case {
    int x, y;
    int field12;  ///< kUntouched: nothing chosen
    const char* screen = "edit";  ///< "edit", "miracle" or "effects"
  };
  const std::vector<Case> cases{
      {320, 36, 4203},          {0, 36, 4203},
      {320, 0, kUntouched, "miracle"},  // miracle 1, never a power's
      {321, 0, 4219},           {639, 17, 4219},
      {320, 323, 4218},         {320, 324, kUntouched, "miracle"},
      {321, 324, 4237},         {321, 359, 4238},
      {400, 360, kUntouched, "miracle"},
      {500, 270, 4234},         {500, 90, kUntouched, "miracle"},  // class 5 is not in use
      {432, 388, 4200},         {496, 422, 4200},
      {431, 400, kUntouched, "miracle"}, {497, 400, kUntouched, "miracle"},
      {464, 387, kUntouched, "miracle"}, {464, 423, kUntouched, "miracle"},
      {20, 334, kUntouched, "effects"},  {296, 359, kUntouched, "effects"},
      {19, 340, kUntouched, "miracle"},  {297, 340, kUntouched, "miracle"},
  };
  for (const Case& c : cases) {
    PowerRig e(item2().key("H").click(c.x, c.y));
    const std::string what = std::to_string(c.x) + "," + std::to_string(c.y);
    EXPECT_EQ(e.cell(12), c.field12) << what;
    const std::string screen = c.screen;
    // A string other than "edit" or "miracle" is taken to mean the effect conditions.
    const bool shown = screen == "edit" ? e.onEditScreen() : screen == "miracle" ? e.onMiracleScreen()
                                                                                : e.onEffectConditions();
    EXPECT_TRUE(shown) << what << " " << screen;
  }
}

TEST(ItemMiracle, KeysChooseInEitherCaseAndRefusalsWaitOn) {
  struct Case {
    const char* keys;
    int field12;  ///< kUntouched: nothing chosen, the list still waiting
    Change setup = {};
  };
  const Change ability8Off = [](data::Tables& t) { data::settings::setAbilityUsed(t, 8, false); };
  const std::vector<Case> cases{
      {"0", 4200},           {"3", 4203},           {"9", 4209},
      {"a", 4210},           {"A", 4210},           {"c", 4212},
      {"C", 4212},           {"i", 4218},           {"j", 4219},
      {"M", 4222},           {"y", 4234},           {"@", 4237},
      {"\\", 4238},          {"1", kUntouched},     {"2", kUntouched},
      {"6", kUntouched},     {"n", kUntouched},     {"x", kUntouched},
      {"Z", kUntouched},     {"^", kUntouched},     {"!", kUntouched},
      {"-", kUntouched},     {"16", kUntouched},
      {"I", kUntouched, ability8Off},
      {"Ia", 4210, ability8Off},
      {"I", 4218, [](data::Tables& t) { data::settings::setAbilityUsed(t, 8, true); }},
      {"J", kUntouched, withSchools},
      {"Y", kUntouched, withSchools},
      {"@", 4237, withSchools},
      {"\\", 4238, withSchools},
      {"Z", 4235, [](data::Tables& t) { onlyClasses(t, {0, 4}); }},
      {"Z3", 4203},  // drawn afresh, then taken
      {"^", 4236, [](data::Tables& t) { onlyClasses(t, {13}); }},
      {"Y", kUntouched, [](data::Tables& t) { onlyClasses(t, {14}); }},
      {"X", 4233, [](data::Tables& t) { onlyClasses(t, {14}); }},
  };
  for (const Case& c : cases) {
    PowerRig e(item2().key("H").type(c.keys), c.setup);
    EXPECT_EQ(e.cell(12), c.field12) << c.keys;
    EXPECT_TRUE(c.field12 == kUntouched ? e.onMiracleScreen() : e.onEditScreen()) << c.keys;
  }
}

// The verdict has two kinds of refusal. `RefusedAfresh` is for a group without a class in use and
// makes the caller draw the list again; `Refused` just goes on waiting. The school rule is judged
// before the group rule: miracle 35 has no class in use, yet with schools on it gives plain
// `Refused`.
TEST(ItemMiracle, AGroupWithNoClassInUseIsRefusedWithTheListAfresh) {
  struct Case {
    const char* what;
    Change setup;
    int miracle;
    MiracleVerdict verdict;
  };
  const Change none = [](data::Tables&) {};
  const std::vector<Case> cases{
      {"no miracle", none, 0, MiracleVerdict::Taken},
      {"a battle's miracle", none, 6, MiracleVerdict::Refused},
      {"the dying", none, 37, MiracleVerdict::Taken},
      {"a class not in use", none, 23, MiracleVerdict::Refused},
      {"two skills, none in use", none, 35, MiracleVerdict::RefusedAfresh},
      {"three skills, none in use", none, 36, MiracleVerdict::RefusedAfresh},
      {"one skill, in use", none, 34, MiracleVerdict::Taken},
      {"a group in schools", withSchools, 35, MiracleVerdict::Refused},
      {"a group whose classes are in use, in schools", withSchools, 34, MiracleVerdict::Refused},
  };
  for (const Case& c : cases) {
    // No script is needed, because the verdict is asked of the tables directly and the editor does
    // not run.
    ItemRig e;
    c.setup(*e.tables);
    EXPECT_EQ(judgePowerMiracle(*e.tables, c.miracle), c.verdict) << c.what;
  }
  // The list comes back whole after the refusal, and still takes a miracle.
  PowerRig e(item2().key("H").key("Z"));
  EXPECT_TRUE(e.onMiracleScreen());
  EXPECT_EQ(e.at(40, 16), "Z   スキル２つのクラスになる");
}

// Miracle numbers below 10 are padded to two places, higher ones become their key, and 0 becomes a
// word. The miracle is the last two digits, so 10099 holds 99, beyond the last miracle, and is
// shown with the key of miracle 38.
TEST(ItemMiracle, TheStoredMiracleIsShownByItsKey) {
  struct Case {
    int field12;
    const char* shown;
  };
  const std::vector<Case> cases{{0, "現在は なし"}, {5, "現在は  5"},  {10, "現在は A"},  {12, "現在は C"},
                                {36, "現在は ^"},   {37, "現在は @"},  {38, "現在は \\"}, {10099, "現在は \\"}};
  for (const Case& c : cases) {
    PowerRig e(item2().key("H"), [&](data::Tables& t) { t.ItemTable(2, 12) = c.field12; });
    EXPECT_EQ(e.at(68, 22), c.shown) << c.field12;
  }
  EXPECT_EQ(currentMiracleText(5), " 5 ");
}

// The two halves of field 12 are written separately. Choosing A turns 3712 into 3710 and leaves
// chance 37; typing 100 turns 37 into 100 * 100 + 37 = 10037 and leaves miracle 37.
TEST(ItemMiracle, KeepsTheBreakChance) {
  PowerRig e(item2().key("H").key("A"), [](data::Tables& t) { t.ItemTable(2, 12) = 3712; });
  EXPECT_EQ(e.cell(12), 3710);
  PowerRig chance(item2().key("I").line("100"), [](data::Tables& t) { t.ItemTable(2, 12) = 37; });
  EXPECT_EQ(chance.cell(12), 10037);
  // The edit screen shows the miracle by number, 12, where the list shows the key C.
  PowerRig sheet(item2().key("H").key("c"));
  EXPECT_TRUE(sheet.startsAt(45, 12, " 12 0"));
}

// The "0" has to be used up by the effect conditions. Were it to reach the miracle list, it would
// choose no miracle and store 4200 instead of leaving 4220.
TEST(ItemMiracle, TheEffectConditionsComeBackToAFreshList) {
  for (const Script& s : {item2().key("H").key("/").key("0"), item2().key("H").click(100, 340).key("0")}) {
    PowerRig e(s);
    EXPECT_TRUE(e.onMiracleScreen());
    EXPECT_TRUE(e.startsAt(0, 7, "8   本人の年齢を若返らせる  "));
    EXPECT_EQ(e.at(68, 22), "現在は K");
    EXPECT_EQ(e.cell(12), kUntouched);
  }
}

// --- the break chances ---

TEST(ItemBreakChance, TypedIsRoundedDownAndAskedAgainOutOfRange) {
  struct Case {
    std::vector<const char*> answers;
    int field12;
  };
  const std::vector<Case> cases{{{""}, 20},         {{"0"}, 20},           {{"99.9"}, 9920},
                                {{"100"}, 10020},   {{"-0.5", "7"}, 720},  {{"101", "5"}, 520},
                                {{"abc"}, 20}};
  for (const Case& c : cases) {
    Script s = item2().key("I");
    for (const char* a : c.answers) s.line(a);
    PowerRig e(s);
    EXPECT_EQ(e.cell(12), c.field12) << c.answers.front();
    EXPECT_TRUE(e.onEditScreen()) << c.answers.front();
  }
  PowerRig asked(item2().key("I").line("-0.5"));
  EXPECT_EQ(asked.at(19, 23), "Input 0 - 100");
  EXPECT_EQ(asked.at(11, 21), "特殊能力使用時に壊れる確率はいくつですか ?");
  PowerRig shown(item2().key("I").line("99.9"));
  EXPECT_TRUE(shown.startsAt(45, 13, " 99  %"));
}

// A click on the edit screen's row opens the number grid, while the key opens a typed question.
// 31,214 is 0, its neighbour 36 pixels to the right is 1, and 571,394 is 100. The chance is stored
// times 100 in both fields; field 12 adds its miracle, so 100 becomes 10020 there and 10000 in
// field 11.
TEST(ItemBreakChance, ClickedOnTheNumberGridAtItsEnds) {
  struct Case {
    const char* key;  ///< the edit screen's row clicked: "G" the use, "I" the power
    int x, y;         ///< a click on the grid
    int field;
    int stored;
  };
  const std::vector<Case> cases{
      {"I", 31, 214, 12, 20},  {"I", 571, 394, 12, 10020},  {"I", 67, 214, 12, 120},
      {"G", 31, 214, 11, 0},   {"G", 571, 394, 11, 10000},
  };
  for (const Case& c : cases) {
    const int row = std::string(c.key) == "I" ? 13 : 11;
    // 18 * row + 9 is the middle of the text row, well away from its neighbours.
    PowerRig e(item2().click(300, 18 * row + 9).click(c.x, c.y));
    EXPECT_EQ(e.cell(c.field), c.stored) << c.key << " " << c.x;
  }
  PowerRig power(item2().click(300, 13 * 18 + 9));
  EXPECT_EQ(power.at(11, 7), "特殊能力使用時に壊れる確率はいくつですか ?");
  EXPECT_EQ(power.at(15, 8), "（キーボード入力はできません）");
  EXPECT_EQ(power.at(19, 9), "現在は  42");
  PowerRig use(item2().click(300, 11 * 18 + 9));
  EXPECT_EQ(use.at(15, 7), "使用時に壊れる確率はいくつですか ?");
  EXPECT_EQ(use.at(17, 8), "（キーボード入力はできません）");
}

// --- the follow-on item ---

constexpr int kUnchosen = 1505;  ///< field 13: follow-on item 15, weight 5

// Item 3 gets a name so that the edit screen can show the chosen follow-on item by it. Field 13
// starts with a non-zero weight, so losing the weight would be noticed.
struct FollowOnRig : PowerRig {
  explicit FollowOnRig(Script rest)
      : PowerRig(std::move(rest), [](data::Tables& t) {
          t.ItemNames(3, 0) = "乙"_sj;
          t.ItemTable(2, 13) = kUnchosen;
        }) {}
};

TEST(ItemFollowOn, AsksOnTheListPages) {
  FollowOnRig e(item2().key("J"));
  EXPECT_TRUE(e.startsAt(13, 22, "破壊後にはどのアイテムになりますか ?"));
  EXPECT_EQ(e.at(2, 22).substr(0, 12), "取り消し");
  EXPECT_EQ(e.at(56, 22), "次のページを見る");
  EXPECT_EQ(e.at(15, 23), "（キーボード入力はできません）");
  EXPECT_TRUE(e.boxed(1, 384, 85, 425));
  // Digits and letters are ignored on these pages; the list is still waiting after all three keys.
  FollowOnRig keyed(item2().key("J").type("3x0"));
  EXPECT_EQ(keyed.cell(13), kUnchosen);
  EXPECT_TRUE(keyed.startsAt(13, 22, "破壊後にはどのアイテムになりますか ?"));
}

// A page holds 120 items in columns of 20, and the row is y / 18. At 60,45 that is row 2, item 3,
// stored as 3 * 100 + 5 = 305; at 215,0 it is the second column, item 21. Page 2 starts at item
// 241, and a third turn comes back to page 0. Item 2 may be its own follow-on item. A cancel and a
// click between the cells both leave 1505.
TEST(ItemFollowOn, AClickOnACellChoosesItsItemAndKeepsTheWeight) {
  struct Case {
    int pagesTurned, x, y;
    int field13;
  };
  const int none = kUnchosen;
  const std::vector<Case> cases{
      {0, 60, 45, 305},   {0, 109, 45, 305},   {0, 110, 45, none}, {0, 26, 0, 105},      {0, 25, 0, none},
      {0, 215, 0, 2105},  {0, 216, 0, none},   {0, 60, 27, 205},   {0, 600, 359, 12005}, {0, 600, 360, none},
      {2, 26, 0, 24105},  {2, 600, 350, 36005}, {3, 60, 27, 205},
      {0, 0, 400, none},  {0, 85, 425, none},  {0, 86, 400, none},
  };
  for (const Case& c : cases) {
    Script s = item2().key("J");
    // This point lies on the button for the next page.
    for (int k = 0; k < c.pagesTurned; ++k) s.click(500, 400);
    s.click(c.x, c.y);
    FollowOnRig e(s);
    const std::string what = std::to_string(c.pagesTurned) + ": " + std::to_string(c.x) + "," + std::to_string(c.y);
    EXPECT_EQ(e.cell(13), c.field13) << what;
  }
  FollowOnRig shown(item2().key("J").click(60, 45));
  EXPECT_TRUE(shown.startsAt(45, 14, "乙"));
  EXPECT_TRUE(shown.onEditScreen());
}

// The page is turned to 1 and the question cancelled. The picker then opens on page 1, where the
// first cell is item 121.
TEST(ItemFollowOn, StartsOnPage0AndLeavesThePickerOnThePageLastShown) {
  // The picker (the edit screen's "3" button) opens on the page last shown.
  FollowOnRig cancelled(item2().key("J").click(500, 400).click(40, 400).click(150, 27).click(26, 0));
  EXPECT_EQ(cancelled.cell(13), kUnchosen);
  EXPECT_TRUE(cancelled.startsAt(0, 0, "Item  No 121"));

  // The question itself opens on page 0 again: the click on row 2 gives item 3 and stores 305,
  // where page 1 would have given item 123.
  FollowOnRig again(item2().key("J").click(500, 400).click(40, 400).key("J").click(60, 45));
  EXPECT_EQ(again.cell(13), 305);
}

}  // namespace
}  // namespace tarno::editor::item
