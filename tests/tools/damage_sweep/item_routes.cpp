// The item editor's routes, on item 2: every field of its sheet by key, with
// the chooser behind the keys that have one and the resistance screens of
// each kind, the fields whose click opens a grid showing the stored value by
// click, and the sheet's menu.

#include <string>
#include <tuple>
#include <vector>

#include "sheet_steps.hpp"

namespace tarno::test::sweep {

namespace {

const char* const kSheet = "Item  No   2";
const char* const kEffects = "全アイテム一括変換";

/// From the editor's main menu: the item editor, item 2 on its picker.
std::vector<Step> toTheSheet() { return {{key("4"), "何番のアイテムを選択しますか ?"}, {click(60, 27), kSheet}}; }

/// A field opened by `open`, showing `question`, answered by `answer`.
void field(std::vector<Step>& steps, const std::string& open, const char* question, const std::string& answer) {
  asked(steps, open, question, answer, kSheet);
}

void leftColumn(std::vector<Step>& s) {
  field(s, key("5"), "新しい名称は ?", typed("A"));
  field(s, key("6"), "新しい名称は ?", typed("B"));
  // Type 9, the large weapon the item is, so that the weapon's rows stay.
  field(s, key("7"), "武器（大型）", key("9"));
  field(s, key("8"), "販売価格はいくらですか ?", typed("0"));
  s.push_back({key("9"), "どれを変更しますか ?"});
  s.push_back({key("1"), kSheet});
  s.push_back({key("9") + key("1"), kSheet});
  field(s, key("A"), "装備可能な性格は ?", key("1"));
  // Sexes are not in use: refused.
  s.push_back({key("B"), kSheet});
  s.push_back({key("C"), "どれを変更しますか ?"});
  field(s, key("1"), "装備可能でない種族のキャラクターが装備した場合は ?", key("1"));
}

void middleColumn(std::vector<Step>& s) {
  s.push_back({key("D"), "攻撃によるダメージ判定には何面ダイスを用いますか ?"});
  field(s, typed("0") + typed("0"), "基本定数", typed("0"));
  s.push_back({key("E"), "装備すると変化する能力値は何ですか ?"});
  field(s, key("1"), "装備するといくつ変化しますか ?", typed("0"));
  field(s, key("F"), "使用するとどの呪文が唱えられますか ?", typed("0"));
  field(s, key("G"), "使用時に壊れる確率はいくつですか ?", typed("0"));
  field(s, key("H"), "特殊能力を使うとどの奇跡が行えますか ?", key("0"));
  field(s, key("I"), "特殊能力使用時に壊れる確率はいくつですか ?", typed("0"));
  field(s, key("J"), "破壊後にはどのアイテムになりますか ?", click(40, 400));
}

/// A resistance kind's menu: each entry it offers answered by key (a typed
/// value, or a click where the entry takes clicks only), then back, and the
/// kind switched off again.
void resistance(std::vector<Step>& s, const char* kind, const char* title,
                const std::vector<std::tuple<const char*, const char*, std::string>>& entries) {
  s.push_back({key("K") + key(kind), title});
  for (const auto& [entry, question, answer] : entries) asked(s, key(entry), question, answer, title);
  s.push_back({key("0"), kSheet});
  s.push_back({key("K") + key(kind), kSheet});
}

void resistances(std::vector<Step>& s) {
  s.push_back({key("K"), "どれを変更しますか ?"});
  s.push_back({key("1"), "どちらを変更しますか ?"});
  asked(s, key("1"), "どのくらいの確率で呪文を無効化しますか ?", typed("0"), "どちらを変更しますか ?");
  asked(s, key("2"), "どの呪文を無効化しますか ?", click(500, 400), kSheet);
  s.push_back({key("K") + key("1") + key("3"), kEffects});
  s.push_back({key("0"), "どちらを変更しますか ?"});
  s.push_back({key("0"), kSheet});
  const std::tuple<const char*, const char*, std::string> breathChance{"1", "ブレスのダメージを減少する確率",
                                                                       typed("100")};
  const std::tuple<const char*, const char*, std::string> breathAmount{"2", "ブレスのダメージをどれだけ減らしますか ?",
                                                                       typed("50")};
  const std::tuple<const char*, const char*, std::string> spellChance{"3", "呪文のダメージを減少する確率",
                                                                      typed("100")};
  const std::tuple<const char*, const char*, std::string> spellAmount{"4", "呪文のダメージをどれだけ減らしますか ?",
                                                                      gridClick(40)};
  const std::tuple<const char*, const char*, std::string> gaze{"3", "の呪文およびゲイズを無効化する確率",
                                                               typed("100")};
  const std::tuple<const char*, const char*, std::string> special{"5", "を無効化する確率はどれくらいですか ?",
                                                                  typed("100")};
  const std::tuple<const char*, const char*, std::string> effects{"6", kEffects, key("0")};
  resistance(s, "2", "火炎レジスト", {breathChance, breathAmount, spellChance, spellAmount, effects});
  resistance(s, "3", "吹雪レジスト", {breathChance, breathAmount, spellChance, spellAmount, effects});
  resistance(s, "4", "毒レジスト", {breathChance, breathAmount, special, effects});
  resistance(s, "5", "石化レジスト", {breathChance, breathAmount, gaze, special, effects});
  resistance(s, "6", "ＤＲＡＩＮレジスト", {breathChance, breathAmount, special, effects});
  resistance(s, "7", "麻痺レジスト", {gaze, special, effects});
  field(s, key("K") + key("8"), "クリティカルを無効化する確率はどれくらいですか ?", typed("100"));
  s.push_back({key("K") + key("8"), kSheet});
  field(s, key("K") + key("9"), "モンスターの腐食を無効化する確率はどれくらいですか ?", typed("100"));
  s.push_back({key("K") + key("9"), kSheet});
}

void rightColumn(std::vector<Step>& s) {
  // The range and the weight are refused while the rules do not use them.
  s.push_back({key("L"), kSheet});
  s.push_back({key("M"), kSheet});
  field(s, key("N"), "ゲーム開始時の商店の在庫はいくつにしますか ?", typed("0"));
  field(s, key("O"), "身につけるとＡＣをいくら増減させますか ?", typed("0"));
  field(s, key("P"), "装備すると攻撃回数はいくつに変化しますか ?", typed("0"));
  // Critical hits on, the frequency's way to the effect conditions, then off.
  s.push_back({key("Q"), "クリティカルの発生頻度はどのくらいですか ?"});
  asked(s, key("5"), kEffects, key("0"), "クリティカルの発生頻度はどのくらいですか ?");
  s.push_back({key("2"), kSheet});
  s.push_back({key("Q"), kSheet});
  field(s, key("R"), "ＨＰは１歩ごとにいくつ変化しますか ?", typed("0"));
  flippedBack(s, key("S"), kSheet, kSheet);
  field(s, key("T"), "入手難易度はどのくらいですか ?", key("0"));
  s.push_back({key("U"), "どれを変更しますか ?"});
  s.push_back({key("1"), kSheet});
  s.push_back({key("U") + key("1"), kSheet});
  s.push_back({key("V"), kEffects});
  s.push_back({key("1"), kEffects});
  s.push_back({key("1"), kEffects});
  s.push_back({key("0"), kSheet});
}

/// The fields whose click shows the stored value on a grid, or asks on
/// one; the resistances' values on their grids.
void byClick(std::vector<Step>& s) {
  const auto middle = [](int row) { return click(300, 18 * row + 9); };
  const auto right = [](int row) { return click(540, 18 * row + 9); };
  const auto entry = [](int e) { return click(250, 54 * e + 18 * 4 - 54 + 9); };
  s.push_back({middle(8), "攻撃によるダメージ判定には何面ダイスを用いますか ?"});
  s.push_back({gridClick(0), "何個用いますか ?"});
  s.push_back({gridClick(0), "基本定数"});
  s.push_back({gridClick(0), kSheet});
  s.push_back({middle(9), "装備すると変化する能力値は何ですか ?"});
  field(s, click(140, 404), "装備するといくつ変化しますか ?", gridClick(0));
  s.push_back({middle(10), "使用するとどの呪文が唱えられますか ?"});
  asked(s, click(500, 420), kEffects, click(400, 400), "使用するとどの呪文が唱えられますか ?");
  s.push_back({click(460, 385), kSheet});
  field(s, middle(11), "使用時に壊れる確率はいくつですか ?", gridClick(0));
  field(s, middle(13), "特殊能力使用時に壊れる確率はいくつですか ?", gridClick(0));
  field(s, right(4), "装備すると攻撃回数はいくつに変化しますか ?", gridClick(0));
  // Fire on, each of its values clicked on its grid, off again.
  s.push_back({middle(16), "火炎レジスト"});
  for (const auto& [e, question] : {std::pair{1, "ブレスのダメージを減少する確率"},
                                    std::pair{2, "ブレスのダメージをどれだけ減らしますか ?"},
                                    std::pair{3, "呪文のダメージを減少する確率"}}) {
    asked(s, entry(e), question, gridClick(50), "火炎レジスト");
  }
  s.push_back({key("0"), kSheet});
  s.push_back({middle(16), kSheet});
  // Stone: its gaze and special attack.
  s.push_back({middle(19), "石化レジスト"});
  asked(s, entry(3), "の呪文およびゲイズを無効化する確率", gridClick(50), "石化レジスト");
  asked(s, entry(5), "を無効化する確率はどれくらいですか ?", gridClick(50), "石化レジスト");
  s.push_back({key("0"), kSheet});
  s.push_back({middle(19), kSheet});
}

/// The sheet's menu: next and previous, the picker, and the copy menu's
/// three ways, each declined.
void menu(std::vector<Step>& s) {
  s.push_back({key("1"), "Item  No   3"});
  s.push_back({key("2"), kSheet});
  s.push_back({key("3"), "何番のアイテムを選択しますか ?"});
  s.push_back({typed("2"), kSheet});
  s.push_back({key("4"), "アイテムデータをコピーする"});
  field(s, key("1"), "コピー", click(40, 400));
  s.push_back({key("4"), "アイテムデータをコピーする"});
  field(s, key("2"), "削除", key("n"));
  s.push_back({key("4"), "アイテムデータをコピーする"});
  field(s, key("3"), "削除されてもかまいませんか ?", key("n"));
  s.push_back({key("4"), "アイテムデータをコピーする"});
  s.push_back({key("0"), kSheet});
}

/// The columns of item `row`'s sheet that change a screen, and its initial
/// stock.
std::vector<CellBlock> itemSheetCells(int row) {
  return {{"ItemTable", {row, row}, {0, 8}},
          {"ItemTable", {row, row}, {11, 16}},
          {"ItemTable", {row, row}, {19, 22}},
          {"ItemTable", {row, row}, {26, 26}},
          {"ShopStockInitial", {row, row}}};
}

/// What every item route reads of the swept cells: item 2's sheet, and a
/// cell of the monster table that the sheet shows.
const std::vector<CellBlock> kItemCells = joined(itemSheetCells(2), {{"MonsterTable", {1, 1}, {21, 21}}});

/// A route to item 2's sheet, then `walk`, then back to the editor's menu;
/// it reads `more` besides what every item route reads.
Route onTheSheet(const char* name, void (*walk)(std::vector<Step>&), const std::vector<CellBlock>& more = {}) {
  return onASheet(name, toTheSheet(), walk, joined(kItemCells, more));
}

}  // namespace

std::vector<Route> itemRoutes() {
  // Besides the sheet: the class and race choosers show which are in use,
  // the settings offer rows (races, sexes, unidentified names, range,
  // weight) or word the spells (their branches), and the resistances read
  // their own columns.
  return {onTheSheet("item sheet left column by key", leftColumn,
                     joined({{"ClassTable", {0, 0}, {0, 0}}, {"RaceTable", {0, 0}, {0, 0}}}, settingsCells({2, 34, 54}))),
          onTheSheet("item sheet middle column by key", middleColumn, settingsCells({72})),
          onTheSheet("item resistances by key", resistances,
                     {{"ItemTable", {2, 2}, {17, 18}}, {"ItemTable", {2, 2}, {23, 25}}, {"MonsterTable", {1, 1}, {25, 25}}}),
          onTheSheet("item sheet right column by key", rightColumn,
                     joined({{"ItemTable", {2, 2}, {17, 18}}}, settingsCells({40, 55}))),
          onTheSheet("item sheet by click", byClick, {{"ItemTable", {2, 2}, {17, 17}}, {"ItemTable", {2, 2}, {23, 25}}}),
          // The menu's first key opens item 3's sheet.
          onTheSheet("item sheet menu", menu, itemSheetCells(3))};
}

}  // namespace tarno::test::sweep
