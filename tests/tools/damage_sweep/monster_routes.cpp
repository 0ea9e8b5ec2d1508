// The monster editor's routes, on monster 1: every field of its sheet by
// key, the fields whose click opens a grid showing the stored value by
// click, and the sheet's menu.

#include <tuple>
#include <utility>

#include "sheet_steps.hpp"

namespace tarno::test::sweep {

namespace {

const char* const kSheet = "Monster No   1";
const char* const kDiceQuestion = "攻撃によるダメージ判定には何面ダイスを用いますか ?";

/// From the editor's main menu: the monster editor, monster 1 on its selection page.
std::vector<Step> toTheSheet() { return {{key("3"), "どのモンスターを選択しますか ?"}, {click(60, 9), kSheet}}; }

/// A field opened by `open`, showing `question`, answered by `answer`.
void field(std::vector<Step>& steps, const std::string& open, const char* question, const std::string& answer) {
  asked(steps, open, question, answer, kSheet);
}

/// A switch flipped by `open` and flipped back, the sheet showing `shown` between.
void flipped(std::vector<Step>& steps, const std::string& open, const char* shown) {
  flippedBack(steps, open, shown, kSheet);
}

/// The left column's fields by key.
void leftColumnByKey(std::vector<Step>& s) {
  field(s, key("5"), "新しい名称は ?", typed("A"));
  field(s, key("6"), "新しい名称は ?", typed("B"));
  field(s, key("7"), "モンスターのＴＹＰＥはどれにしますか ?", key("1"));
  field(s, key("8"), "モンスターのＬＥＶＥＬはいくつにしますか ?", typed("1"));
  field(s, key("9"), "モンスターの使う神聖呪文のレベルはいくつにしますか ?", key("0"));
  field(s, key("A"), "モンスターの使う魔法呪文のレベルはいくつにしますか ?", key("0"));
  // Six attacks, so that every attack's dice are offered.
  field(s, key("B"), "モンスターの攻撃回数はいくつにしますか ?", key("6"));
  for (const char* attack : {"C", "D", "E", "F", "G", "H"}) {
    s.push_back({key(attack), kDiceQuestion});
    s.push_back({typed("1"), "何個用いますか ?"});
    s.push_back({typed("1"), "基本定数はいくつにしますか ?"});
    s.push_back({typed("0"), kSheet});
  }
  flipped(s, key("I"), "特殊攻撃 Yes");
  field(s, key("J"), "モンスターの麻痺属性はどれにしますか ?", key("4"));
  field(s, key("K"), "モンスターの石化属性はどれにしますか ?", key("4"));
  field(s, key("L"), "モンスターのクリティカル属性はどれにしますか ?", key("4"));
  field(s, key("M"), "モンスターは何レベルのドレイン能力を持っていますか ?", key("0"));
  s.push_back({key("N"), "モンスターのブレスはどれにしますか ?"});
  field(s, key("1"), "モンスターのブレスの威力はどの程度にしますか ?", typed("0"));
  field(s, key("O"), "モンスターのゲイズの効果はどれにしますか ?", key("0"));
  // Corrosion on hits and misses, so that all three rates are offered.
  s.push_back({key("P"), "モンスターの腐食能力はどれにしますか ?"});
  s.push_back({key("3"), "攻撃成功時の腐食率"});
  s.push_back({key("1"), "攻撃成功時の腐食率はどれにしますか ?"});
  s.push_back({gridClick(1), "攻撃失敗時の腐食率"});
  s.push_back({key("2"), "攻撃失敗時の腐食率はどれにしますか ?"});
  s.push_back({gridClick(1), "被攻撃時の腐食率"});
  s.push_back({key("3"), "モンスターが直接攻撃を受けた際の腐食率はどれにしますか ?"});
  s.push_back({gridClick(0), "被攻撃時の腐食率"});
  s.push_back({key("0"), kSheet});
}

/// The right column's fields by key.
void rightColumnByKey(std::vector<Step>& s) {
  field(s, key("Q"), "モンスターの攻撃パターンはどれにしますか ?", key("1"));
  s.push_back({key("R"), "モンスターの出現数決定には何面ダイスを用いますか ?"});
  field(s, key("1") + key("1") + key("0"), "出現頻度はいくつにしますか ?", key("A"));
  field(s, key("S"), "モンスターのＨＰ決定には何面ダイスを用いますか ?", typed("1") + typed("1") + typed("1"));
  field(s, key("T"), "モンスターの ARMOR CLASS はいくつにしますか ?", typed("10"));
  field(s, key("U"), "モンスターのＨＰ回復力はいくつにしますか ?", typed("0"));
  field(s, key("V"), "モンスターの呪文回避率はいくつにしますか ?", typed("0"));
  // Lightning switched on and its cut asked, then off again.
  field(s, key("W"), "爆発電撃攻撃のダメージをどれだけ軽減させますか ?", typed("50"));
  s.push_back({key("W"), kSheet});
  for (const auto& [k, cut, raise] : {std::tuple{"X", "火炎攻撃のダメージをどれだけ軽減させますか ?",
                                                 "吹雪攻撃のダメージをどれだけ増加させますか ?"},
                                      std::tuple{"Y", "吹雪攻撃のダメージをどれだけ軽減させますか ?",
                                                 "火炎攻撃のダメージをどれだけ増加させますか ?"}}) {
    s.push_back({key(k), cut});
    field(s, typed("20"), raise, typed("0"));
  }
  flipped(s, key("Z"), kSheet);
  s.push_back({key("^"), "他のどのモンスターを伴って出現しますか ?"});
  field(s, click(60, 9), "他のモンスターを伴って出現する確率は ?", typed("0"));
  field(s, key("-"), "モンスターが逃走する確率はどの程度にしますか ?", typed("5"));
  // Negotiation off, then on again, when a notice says that the rules set its chance.
  flipped(s, key("*"), kSheet);
  field(s, key("+"), "モンスターが仲間を呼ぶ確率はどの程度にしますか ?", typed("5"));
  field(s, key("="), "モンスターの眠りからの回復度はどれにしますか ?", typed("4"));
  flipped(s, key("/"), kSheet);
  field(s, key("@"), "モンスターを倒すと得られる経験値はいくつにしますか ?", typed("1"));
  field(s, key("\\"), "ワンダリングモンスターを倒すと得られる宝のランクはいくつにしますか ?", typed("1"));
  field(s, key("&"), "部屋を守るモンスターを倒すと得られる宝のランクはいくつにしますか ?", typed("16"));
  field(s, key("%"), "モンスターの知性度はどれにしますか ?", typed("5"));
  s.push_back({key("#"), "モンスターの敏捷度決定には何面ダイスを用いますか ?"});
  field(s, key("1") + key("1"), "基本定数はいくつにしますか ?", typed("0"));
  // The size is a switch, refused while the rules do not use it. The
  // pictures ask their numbers, refused while the rules show none: the
  // answer 0 leaves a sheet that refused them, so that the sheet is then
  // chosen anew by the key that chooses it from the sheet and from the
  // editor's menu alike.
  s.push_back({key("$"), kSheet});
  for (const char* picture : {"!", "?"}) {
    s.push_back({key(picture) + typed("0"), kEditorMenu});
    s.push_back({key("3") + click(60, 9), kSheet});
  }
}

/// The fields whose click opens a grid with the stored value, or another
/// way of asking than their key.
void byClick(std::vector<Step>& s) {
  const auto left = [](int row) { return click(60, 18 * row + 9); };
  const auto right = [](int row) { return click(380, 18 * row + 9); };
  s.push_back({left(10), kDiceQuestion});
  s.push_back({gridClick(1), "何個用いますか ?"});
  s.push_back({gridClick(1), "基本定数はいくつにしますか ?"});
  s.push_back({gridClick(0), kSheet});
  s.push_back({left(21), "モンスターのブレスはどれにしますか ?"});
  field(s, click(170, 410), "モンスターのブレスの威力はどの程度にしますか ?", gridClick(1));
  field(s, left(20), "モンスターは何レベルのドレイン能力を持っていますか ?", click(200, 420));
  s.push_back({right(1), "モンスターの出現数決定には何面ダイスを用いますか ?"});
  field(s, click(200, 420) + click(200, 420) + click(200, 420), "出現頻度はいくつにしますか ?", click(530, 420));
  field(s, right(3), "攻撃は必ず失敗", click(104, 358));
  field(s, right(4), "モンスターのＨＰ回復力はいくつにしますか ?", gridClick(0));
  field(s, right(5), "モンスターの呪文回避率はいくつにしますか ?", gridClick(0));
  field(s, right(6), "爆発電撃攻撃のダメージをどれだけ軽減させますか ?", gridClick(1));
  s.push_back({right(6), kSheet});
  for (const auto& [row, raise] : {std::pair{7, "吹雪攻撃のダメージをどれだけ増加させますか ?"},
                                   std::pair{8, "火炎攻撃のダメージをどれだけ増加させますか ?"}}) {
    s.push_back({right(row), "攻撃のダメージをどれだけ軽減させますか ?"});
    field(s, gridClick(20), raise, gridClick(0));
  }
  s.push_back({right(10), "他のどのモンスターを伴って出現しますか ?"});
  field(s, click(60, 9), "他のモンスターを伴って出現する確率は ?", gridClick(0));
  field(s, right(11), "モンスターが逃走する確率はどの程度にしますか ?", gridClick(1));
  field(s, right(13), "モンスターが仲間を呼ぶ確率はどの程度にしますか ?", gridClick(1));
  field(s, right(14), "モンスターの眠りからの回復度はどれにしますか ?", gridClick(0));
  field(s, right(17), "ワンダリングモンスターを倒すと得られる宝のランクはいくつにしますか ?", gridClick(1));
  field(s, right(18), "部屋を守るモンスターを倒すと得られる宝のランクはいくつにしますか ?", gridClick(16));
  field(s, right(19), "モンスターの知性度はどれにしますか ?", gridClick(1));
  s.push_back({right(20), "モンスターの敏捷度決定には何面ダイスを用いますか ?"});
  field(s, click(200, 420) + click(200, 420), "基本定数はいくつにしますか ?", gridClick(0));
}

/// The sheet's menu: next and previous, the selection page and its next
/// page, and the copy menu's three ways, each declined.
void menu(std::vector<Step>& s) {
  s.push_back({key("1"), "Monster No   2"});
  s.push_back({key("2"), kSheet});
  s.push_back({key("3"), "どのモンスターを選択しますか ?"});
  s.push_back({key("N"), "どのモンスターを選択しますか ?"});
  s.push_back({key("N") + key("N") + click(60, 9), kSheet});
  s.push_back({key("4"), "モンスターデータをコピーする"});
  field(s, key("1"), "何番のモンスターのところにコピーしますか ?", click(40, 400));
  s.push_back({key("4"), "モンスターデータをコピーする"});
  field(s, key("2"), "３６０番のモンスターが削除されてもかまいませんか ?", key("n"));
  s.push_back({key("4"), "モンスターデータをコピーする"});
  field(s, key("3"), "本当に削除してかまいませんか ?", key("n"));
  s.push_back({key("4"), "モンスターデータをコピーする"});
  s.push_back({key("0"), kSheet});
}

/// The sheet of monster `row`, with its encounter frequency from the item
/// table (the columns above 25 change no screen).
std::vector<CellBlock> monsterSheetCells(int row) {
  return {{"MonsterTable", {row, row}, {0, 16}}, {"MonsterTable", {row, row}, {18, 25}}, {"ItemTable", {row, row}, {26, 26}}};
}

/// What every monster route reads of the swept cells: monster 1's sheet, and
/// the settings that offer the size and the pictures.
const std::vector<CellBlock> kMonsterCells = joined(monsterSheetCells(0), settingsCells({40, 60}));

/// A route to monster 1's sheet, then `walk`, then back to the editor's menu;
/// it reads `more` besides what every monster route reads.
Route onTheSheet(const char* name, void (*walk)(std::vector<Step>&), const std::vector<CellBlock>& more = {}) {
  return onASheet(name, toTheSheet(), walk, joined(kMonsterCells, more));
}

}  // namespace

std::vector<Route> monsterRoutes() {
  // The left column's fields also read the sixth attack's dice (column 17,
  // which keeps the companion too), the spell levels' bounds, the
  // unidentified name's rule and the breath's word.
  return {onTheSheet("monster sheet left column by key", leftColumnByKey,
                     joined({{"MonsterTable", {0, 0}, {17, 17}}}, settingsCells({44, 45, 53, 67}))),
          onTheSheet("monster sheet right column by key", rightColumnByKey),
          // The menu's first key opens monster 2's sheet.
          onTheSheet("monster sheet by click", byClick), onTheSheet("monster sheet menu", menu, monsterSheetCells(1))};
}

}  // namespace tarno::test::sweep
