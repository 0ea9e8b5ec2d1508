// The routes through the system editor's screens. Every dialog is left the
// way that works whatever the damaged cell holds: typed numbers inside every
// range the dialog can ask for, and, where a dialog may be refused, clicks
// that the list behind it ignores, so that a refusal does not send the rest
// of the route astray. A route puts back the rules it switches on, since the
// next route of the program run starts from what it leaves.

#include <string>
#include <string_view>
#include <vector>

#include "damaged_cells.hpp"
#include "routes.hpp"

namespace tarno::test::sweep {
namespace {

std::string key(std::string_view k) { return "key " + std::string(k) + "\nwait 300\n"; }
std::string line(std::string_view text) { return "line " + std::string(text) + "\nwait 300\n"; }
std::string click(int x, int y) { return "click " + std::to_string(x) + " " + std::to_string(y) + "\nwait 300\n"; }

/// From the editor's main menu into the system editor's menu.
const std::string kSystemMenu = key("1");
/// From the system editor's menu back to the editor's main menu.
const Step kHome{key("0"), "暗証番号の変更"};

/// The swept cells a route's screens read. The settings are named one by
/// one: nearly every screen of the system editor shows a part of them, but a
/// route read with all of them would cost eight runs of it per setting. The
/// other tables' rows are those the routes open: classes 1-3 (the members'
/// classes, which the lists of classes show), race 1, trap kind 1, rank 1,
/// floor 1; the modifier tables of strength at score 1 and of luck at score
/// 3, which the settings inspector's rates read; the map shown while walking
/// (a row of composition (1)); a digit of the descent ageing (a row of
/// difficulty (1)).
CellBlock classColumns(Span columns) { return {"ClassTable", {0, 2}, columns}; }
CellBlock raceColumns(Span columns) { return {"RaceTable", {0, 0}, columns}; }
const CellBlock kTrapKind1{"ChestTrapTable", {0, 0}, {0, 1}};
const CellBlock kFloor1{"FloorEncounterTable", {0, 0}, {0, 6}};
const CellBlock kStrengthModifier1{"MonsterTable", {0, 0}, {30, 30}};
const CellBlock kLuckModifier3{"ItemTable", {2, 2}, {30, 30}};
const CellBlock kWalkingMap{"ShopStockInitial", {0, 0}};
const CellBlock kDescentAgeing{"TreasureRankTable", {0, 0}, {8, 8}};

/// Composition (1): every item's dialog, each answered with the value the
/// scenario holds where the dialog allows it. The spell capacity has a route
/// of its own (below).
Route compositionOne() {
  return {"composition (1)",
          {
              {kSystemMenu + key("1"), "1 シナリオ名"},
              {key("1"), "シナリオ名は何にしますか ?"},
              {line(""), "1 シナリオ名                           見本のシナリオ"},
              {key("2"), "迷宮は地下何階までですか ?"},
              {line("2"), "2 地下迷宮"},
              {key("3"), "シナリオ終了の条件となるアイテムはどれですか ?"},
              {line("120"), "3 終了アイテム"},
              {key("4"), "パーティーに参加できるのは何人までですか ?"},
              {line("8"), "4 パーティー人数"},
              // Class change off, so that the spell schools answer (refused
              // while adventurers exist), then on again.
              {key("5"), "なし  (呪文に系統を設定できます)"},
              {key("6"), "6 呪文の系統                           呪文が系統に分かれていない"},
              {key("5"), "5 クラス変更                           あり"},
              {key("8") + key("8"), "8 キャラクターの年齢                   あり"},
              // Weight on the equipped items, so that the limit opens; the
              // rule that lowers agility shows the step's own screen.
              {key("A"), "アイテムの重量制はどれにしますか ?"},
              {key("2"), "A アイテムの重量                       装備アイテムのみが対象"},
              {key("B"), "装備可能なアイテムの重量は体力度の何倍までですか ?"},
              {line("5"), "重量制限を超える場合は ?"},
              {key("2"), "制限値の何％超過するごとに敏捷度低下が増しますか ?"},
              {line("10"), "B 装備可能な重量の限度                 体力度の 5倍"},
              {key("A"), "アイテムの重量制はどれにしますか ?"},
              {key("1"), "A アイテムの重量                       なし"},
              // The lowest maximum is inside every range the races and the
              // ability maximum can give.
              {key("C"), "ボーナスポイントの最大値は ?"},
              {line("10"), "ボーナスポイントの最小値は ?"},
              {line("0"), "C ボーナスポイントの最大値・最小値       10  0"},
              {key("D"), "レベルアップに必要な経験値の増加停止は何レベルですか ?"},
              {line("16"), "D レベルアップに必要な経験値の増加"},
              {key("E") + key("E"), "E レベルアップ時のＨＰの増加           レベルごとに１つのサイの目分だけ増加"},
              {key("F"), "レベルアップ時に変化する能力値は ?"},
              {click(350, 410), "変化する能力値はキャラクターのクラスに影響されますか ?"},
              {click(530, 410), "F レベルアップ時に変化する能力値       ランダム(クラスに無関係)"},
              {key("G"), "どちらを変更しますか ?"},
              {key("1"), "G 名称の不確定名                       モンスター　不使用"},
              {key("G") + key("1"), "G 名称の不確定名                       モンスター　使用"},
              {key("H"), "不確定アイテムの鑑別はどうしますか ?"},
              {key("2"), "H 不確定アイテムの鑑別"},
              // Own saving-throw values open the level's and the luck's
              // weights; then the defaults again.
              {key("I"), "I 危機回避判定値は                     自分で設定する"},
              {key("J"), "キャラクターレベルの"},
              {click(400, 244), "J 危機回避判定におけるレベルの影響度    ５"},
              {key("K"), "幸運度の効果は"},
              {click(400, 208), "K 危機回避判定における幸運度の影響度    ４"},
              {key("I"), "I 危機回避判定値は                     既定値を使う"},
              {key("L"), "戦闘盗賊の両技能を持ったクラスは何レベルごとにＡＣが低下しますか ?"},
              {line("0"), "クリティカルヒット発生の程度は ?"},
              {line("2"), "L 戦闘盗賊の両技能を持つクラス          レベルアップでＡＣ不変   クリティカル 2"},
              {key("M"), "宝箱の罠判別において"},
              {key("0"), "宝箱の罠解除において"},
              {key("9"), "M 罠判別・解除におけるレベルの影響度     0         9"},
              // A place in a series opens the code and the carry-over; then
              // no series again.
              {key("N"), "連作シナリオにしますか ?"},
              {key("1"), "識別コードはいくつにしますか ?"},
              {line("1"), "キャラクターが保有するアイテムを新シナリオに持ち込めますか ？"},
              {key("n"), "N 連作シナリオ設定"},
              {key("N") + key("0"), "N 連作シナリオ設定                     無し"},
              {key("P"), "迷宮内移動時のＭＡＰ簡易表示はどうしますか ?"},
              {key("1"), "P 迷宮内移動時のＭＡＰ簡易表示         無し"},
              // While adventurers exist, fewer item slots than the scenario
              // holds are refused, so a damaged count above ten keeps the
              // question open whatever is answered.
              {key("9"), "アイテムはいくつまで持てますか ?"},
              {click(450, 405), "9 アイテム所持数                        8"},
              {key("0"), "ＳＹＳＴＥＭ　ＥＤＩＴＯＲ"},
              kHome,
          },
          joined(settingsCells({10, 13, 28, 30, 33, 36, 37, 39, 53, 54, 55, 56, 57, 58, 67, 69, 70, 71, 72, 73,
                                80, 81, 82, 83, 89, 90}),
                 {classColumns({0, 0}), raceColumns({1, 8}), kWalkingMap})};
}

/// Composition (2): every rule's page. A damaged armour-class rule or
/// dispel rule may refuse a rule or show the target-level page twice, so
/// those pages are answered by clicks right of the list, which it ignores.
/// The hit-rate bounds and the front rank, whose ranges follow other cells,
/// come last.
Route compositionTwo() {
  return {"composition (2)",
          {
              {kSystemMenu + key("2"), "1 攻撃順位決定時の乱数の重み"},
              {key("1"), "戦闘時の順位決定における乱数の重みはどの程度にしますか ?"},
              {click(247, 214), "モンスター側"},
              {click(355, 214), "(MON) 完全ランダム"},
              {key("2"), "モンスターの攻撃対象選択方法はどれにしますか ?"},
              {key("3"), "2 モンスターの攻撃対象選択              常にランダム"},
              // Armour class on the damage asks the target level's effect;
              // the second toggle puts it back on the hit rate.
              {key("3"), "命中率に対する攻撃対象のレベルの影響はどれにしますか ?"},
              {click(400, 80), "3 ＡＣ                                  ダメージに影響"},
              {key("3") + click(400, 80), "3 ＡＣ                                  命中率に影響"},
              {key("4"), "状態異常の影響はどれにしますか ?"},
              {key("1"), "4 状態異常の影響                        命中率 不変   ダメージ 増"},
              // Weapon range on opens the reach of short weapons.
              {key("5"), "5 武器の射程                            あり"},
              {key("7"), "射程近距離の武器で攻撃可能なモンスターは何グループまでですか ?"},
              {key("2"), "7 近距離武器で攻撃                      前から  2 グループ"},
              {key("5"), "5 武器の射程                            なし"},
              {key("8"), "攻撃回数はレベルアップによって最大何回まで増加しますか ?"},
              {line("10"), "8 攻撃回数                              最大 10 回まで"},
              {key("9"), "現在は大きいほうになる"},
              {key("1"), "9 アイテムの攻撃回数の効果１            アイテムの攻撃回数となる"},
              {key("A"), "現在は武器のみ"},
              {key("1"), "A アイテムの攻撃回数の効果２            武器のみが対象となる"},
              // Level rules of the class's own first, then the common ones.
              {key("C"), "攻撃を行うキャラクターのクラスに"},
              {click(400, 185), "キャラクターのレベル"},
              {key("1"), "C 直接攻撃の命中率に対するレベルの影響  どのクラスも"},
              {key("C") + click(200, 185), "C 直接攻撃の命中率に対するレベルの影響  クラスによって異なる"},
              {key("D"), "攻撃対象のＡＣが"},
              {click(400, 64), "D 直接攻撃の命中率に対するＡＣの影響    １ＡＣ低下につき５％減"},
              {key("E"), "装備アイテムに設定した能力値は命中率に影響しますか？"},
              {key("1"), "E 装備アイテムの命中率への影響          体力度のみ"},
              {key("F"), "与えるダメージは"},
              {key("3"), "何レベルごとにしますか ?"},
              {line("1"), "F 与えるダメージに対するレベルの影響     1 レベルにつき１増"},
              {key("F") + key("1"), "F 与えるダメージに対するレベルの影響    レベルに関係しない"},
              {key("G"), "能力値は与えるダメージに影響しますか？"},
              {key("1"), "G 与えるダメージに対する能力値の影響    体力度のみ"},
              {key("H"), "モンスター側における"},
              {key("1"), "H 直接攻撃の命中率に対するレベルの影響  モンスターレベル１につき５％増"},
              {key("I"), "後衛の直接攻撃はどうしますか ?"},
              {key("1"), "I 盗賊技能キャラクターの後衛攻撃        不可"},
              {key("J"), "J 盗賊 TYPE の モンスター               パーティーのアイテムを盗む"},
              {key("J"), "J 盗賊 TYPE の モンスター               パーティーのアイテムを盗まない"},
              {key("K"), "アンデッドモンスターの解呪はどうしますか ?"},
              {key("1"), "K アンデッド系モンスターの解呪          神聖呪文使用可能クラスのみ可"},
              {key("L"), "L モンスターを解呪した場合              経験値を得られる"},
              {key("L"), "L モンスターを解呪した場合              経験値を得られない"},
              {key("M") + key("M"), "M 逃走方向                              直前にいた座標に戻る"},
              {key("N"), "戦闘時の順序変更は"},
              {key("0"), "N モンスターグループの並び順変更        順序変更は行わない"},
              {key("P") + key("P"), "P モンスターのグラフィック              なし"},
              {key("B"), "直接攻撃の命中率の最大値は ?"},
              {line("95"), "直接攻撃の命中率の最小値は ?"},
              {line("5"), "B 命中率の最大値・最小値                 95 ％           5 ％"},
              {key("6"), "直接攻撃が可能なキャラクターは前から何人目までですか ?"},
              {key("4"), "6 直接攻撃                              前から  4 人目"},
              {key("0"), "ＳＹＳＴＥＭ　ＥＤＩＴＯＲ"},
              kHome,
          },
          joined(settingsCells({30, 31, 38, 40, 59, 61, 63, 66, 67, 70, 74, 75, 77, 78, 79, 81, 82, 85, 88, 90}),
                 {classColumns({0, 0})})};
}

/// Difficulty (1): every item, the escape rules and the chest-trap rules
/// with each of their screens. No damaged value refuses an item here: the
/// class change and the ageing are refused only by a stored 1.
Route difficultyOne() {
  return {"difficulty (1)",
          {
              {kSystemMenu + key("3"), "1 ワンダリングモンスターの出現頻度"},
              // Item F first: an item before it may write the cell it shows.
              {key("F"), "能力値の増減処理は"},
              {key("1"), "レベルアップに伴う能力値増加の程度はいくらにしますか ?"},
              {line("8"), "F レベルアップ時の能力値増減頻度・程度   1 レベルアップごとに判定      8"},
              // No wandering monsters asks which monsters still appear;
              // then the frequency the scenario had.
              {key("1"), "ワンダリングモンスターの出現頻度は ?"},
              {line("0"), "ワンダリングモンスターのみ出現しない"},
              {key("1"), "1 ワンダリングモンスターの出現頻度       0"},
              {key("1") + line("10"), "1 ワンダリングモンスターの出現頻度       10"},
              {key("2"), "友好的モンスターの発生率は ?"},
              {key("1"), "友好的モンスターの発生率の基本値は ?"},
              {line("50"), "2 友好的モンスターの発生率の基本値       50  ％"},
              {key("3"), "モンスターとの交渉の成功率は ?"},
              {line("100"), "3 モンスターとの交渉成功率               100  ％"},
              {key("4"), "奇襲の発生率の基本値は ?"},
              {line("10"), "奇襲を行う側の割合はどれにしますか ?"},
              {key("5"), "4 奇襲の発生率の基本値                   10  ％   (パーティ 50 : 50 モンスター)"},
              {key("5") + key("5"), "5 戦闘の際に奇襲になった場合            いずれの側も呪文が使える"},
              {key("6") + key("6"), "6 戦闘の際に奇襲になった場合            パーティーはアイテムが使える"},
              {key("7") + key("7"), "7 戦闘の際に奇襲になった場合            モンスターはブレスが使える"},
              {key("8"), "1   逃走成功率の基本値"},
              {key("1"), "戦闘時の逃走成功率の基本値はいくらにしますか ?"},
              {line("95"), "1   逃走成功率の基本値　　　　　　　              現在は 95"},
              {key("2"), "戦闘時の逃走成功率にキャラクターのレベルが影響しますか ?"},
              {click(300, 188), "2   逃走成功率に対するキャラクターレベルの影響　  現在は影響しない"},
              {key("3"), "戦闘時の逃走成功率にパーティの人数が影響しますか ?"},
              {click(300, 188), "3   逃走成功率に対するパーティの人数の影響　　    現在は影響しない"},
              {key("4"), "戦闘時の逃走成功率にパーティのいる階層が影響しますか ?"},
              {click(300, 80), "4   逃走成功率に対するパーティのいる階層の影響　  現在は影響しない"},
              {key("0"), "8 逃走成功率"},
              {key("9"), "戦闘時に防御に徹したときの命中率低下の程度は？"},
              {line("2"), "9 戦闘時の防御の効果                     2"},
              {key("A"), "モンスターの直接攻撃命中率の基本値はいくつにしますか ?"},
              {click(427, 286), "A モンスターの直接攻撃命中率基本値       0"},
              {key("B"), "ブレスの威力はモンスターのＨＰの何％にしますか ?"},
              {line("50"), "B モンスターのブレスの威力              モンスターのＨＰの  50  ％"},
              {key("C"), "1    罠の判別の難易度"},
              {key("1"), "罠の判別の難易度は ?"},
              {line("50"), "1    罠の判別の難易度"},
              {key("2"), "罠の解除の難易度は ?"},
              {line("50"), "2    罠の解除の難易度"},
              {key("3"), "罠の判別成功率にパーティのいる階層が影響しますか ?"},
              {click(300, 80), "3    罠の判別成功率への階層の影響　　　　現在は影響しない"},
              {key("4"), "罠の解除成功率にパーティのいる階層が影響しますか ?"},
              {click(300, 80), "4    罠の解除成功率への階層の影響　　　　現在は影響しない"},
              {key("5"), "罠の判別に失敗した際に罠が作動する ？"},
              {click(300, 260), "5    罠の作動可能性（罠の判別失敗時）　　現在は器用度で判定"},
              {key("6"), "罠の解除に失敗した際に罠の作動の回避判定を行う確率は ？"},
              {key("0"), "6    罠の作動確率（罠の解除失敗時）　    現在は 0 ％"},
              {key("0"), "C 罠の判別・解除の難易度"},
              {key("D"), "戦闘時の眠りからの回復の程度はいくらにしますか ?"},
              {line("4"), "D 眠り回復率基本値                       40 ％"},
              {key("E"), "落とし穴に落ちたときのダメージはＨＰの何％にしますか ?"},
              {line("10"), "毒のダメージはＨＰの何％にしますか ?"},
              {line("10"), "E 落とし穴・毒のダメージ                本来のＨＰの  10  ％       10  ％"},
              {key("G"), "戦闘技能を持つキャラクターの直接攻撃時の攻撃回数は"},
              {click(420, 185), "戦闘技能を持つクラスの攻撃回数は何レベルごとに増加しますか ?"},
              {click(211, 214), "G レベルアップ時の攻撃回数の増加         5 レベルごとに増加"},
              {key("H"), "クラス変更後の経験値は元の値の何％になりますか ?"},
              {line("0"), "クラス変更後の能力値は種族本来の値に戻りますか ?"},
              {click(420, 185), "H クラス変更後の経験値・能力値          変更前の 0 ％    種族本来の値に戻らない"},
              // Spells kept asks whether their casts drop; then lost again.
              {key("I"), "クラスを変更した後にも以前覚えた呪文は使えますか ?"},
              {key("y"), "クラスを変更後には呪文の使用回数は減りますか ?"},
              {key("n"), "I クラス変更後の呪文"},
              {key("I") + key("n"), "I クラス変更後の呪文                    以前覚えた呪文は使えない"},
              {key("J"), "神殿での蘇生時に年齢はいくつ増加しますか ?"},
              {line("0"), "呪文での蘇生時に年齢はいくつ増加しますか ?"},
              {line("0"), "クラス変更時に年齢はいくつ増加しますか ?"},
              {line("1"), "J 蘇生時・クラス変更時の年齢増加        神殿 0 年     呪文 0 年     変更 1 年"},
              {key("K"), "迷宮に降りる際に年齢は何日増加しますか ?"},
              {line("2"), "K 街から迷宮に降りる際の年齢増加         2  日"},
              {key("L"), "シナリオクリア時に得られる経験値はいくらにしますか ?"},
              {line("10"), "シナリオクリア時に得られる金はいくらにしますか ?"},
              {line("10"), "L シナリオクリア時に得られる経験値・金   100000          100000"},
              {key("M"), "最低額はいくらにしますか ?"},
              {line("120"), "範囲はどのくらいにしますか ?"},
              {line("60"), "M キャラクター作成時の所持金             120  ～  180"},
              {key("N"), "ボーナスポイントの得やすさを"},
              {line("5"), "N ボーナスポイントの得やすさ             5"},
              {key("P"), "喪失する可能性はどの程度ですか ?"},
              {line("0"), "P 全滅時のキャラクタ－・アイテム喪失度   0"},
              {key("Q"), "610 2 1x1 13 無"},
              {key("Q"), "610 2 1x1 13 有"},
              {key("0"), "ＳＹＳＴＥＭ　ＥＤＩＴＯＲ"},
              kHome,
          },
          joined(settingsCells({1, 9, 12, 29, 36, 56, 59, 61, 62, 63, 64, 65, 66, 67, 68, 69, 71, 73, 74, 78,
                                80, 81, 82, 83, 85, 89}),
                 {kDescentAgeing})};
}

/// The class editor's three pages on class 1, and the items that a class
/// without spells lacks on class 2 (holy spells, the dispel modifier) and
/// class 3 (magic spells), under the scenario's rules as they are. Items that
/// a rule may switch off are answered by clicks, which the item menus ignore
/// above their buttons; the level-up base and coefficient come last, since a
/// damaged base or coefficient refuses every answer.
Route classes() {
  return {"classes",
          {
              {kSystemMenu + key("5"), "どのクラスを変更しますか ?"},
              {key("1"), "(現在 戦士 を変更中)"},
              {key("2"), "新しい名称は ?"},
              {line(""), "(現在 戦士 を変更中)"},
              {key("3"), "どの能力値を変更しますか ?"},
              {key("1"), "体力度を必要としますか"},
              {line("1"), "どの能力値を変更しますか ?"},
              {click(168, 390), "体力度を必要としますか"},
              {click(15, 404), "どの能力値を変更しますか ?"},
              {key("0"), "(現在 戦士 を変更中)"},
              // An empty line leaves the experience and the coefficient as
              // they are, after their table of levels.
              {key("4"), "２レベルになるのに必要な経験値は"},
              {line(""), "(現在 戦士 を変更中)"},
              {key("5"), "レベル上限"},
              {line(""), "(現在 戦士 を変更中)"},
              // Refused while an adventurer has the class; otherwise off
              // and on again.
              {key("1") + key("1"), "(現在 戦士 を変更中)"},
              {key("0") + key("2"), "(現在 僧侶 を変更中)"},
              {key("7"), "修正値はいくつにしますか？"},
              {click(400, 64), "(現在 僧侶 を変更中)"},
              {key("0") + key("G"), "H  クラス(3)へ"},
              {key("1"), "(現在 戦士 を変更中)"},
              {key("1"), "ＨＰ初期値決定には何面ダイスを用いますか ?"},
              {key("1"), "基本定数はいくつにしますか ?"},
              {key("0"), "ＨＰ増加値決定には何面ダイスを用いますか ?"},
              {key("1"), "(現在 戦士 を変更中)"},
              {key("3"), "選択可能な性格は ?"},
              {key("0"), "(現在 戦士 を変更中)"},
              {key("0") + key("2"), "(現在 僧侶 を変更中)"},
              {key("2"), "神聖呪文を覚え始めるキャラクターレベル"},
              {key("1"), "神聖呪文を覚え始めるキャラクターレベルは ?"},
              {key("1"), "神聖呪文を覚え始めるキャラクターレベル"},
              {key("2"), "何レベルごとに次の段階の呪文を覚えていきますか ?"},
              {key("1"), "神聖呪文を覚え始めるキャラクターレベル"},
              // The highest level offers the levels up to the scenario's
              // highest spell level, level 1 always.
              {key("3"), "使用可能な神聖呪文の最高レベルは ?"},
              {click(96, 408), "神聖呪文を覚え始めるキャラクターレベル"},
              {key("0") + key("0") + key("3"), "(現在 魔法使い を変更中)"},
              {key("2"), "魔法呪文を覚え始めるキャラクターレベル"},
              {key("5"), "魔法呪文を覚え始めるキャラクターレベルは ?"},
              {key("1"), "魔法呪文を覚え始めるキャラクターレベル"},
              {key("6"), "何レベルごとに次の段階の呪文を覚えていきますか ?"},
              {key("1"), "魔法呪文を覚え始めるキャラクターレベル"},
              {key("7"), "使用可能な魔法呪文の最高レベルは ?"},
              {click(96, 408), "魔法呪文を覚え始めるキャラクターレベル"},
              {key("0") + key("0") + key("H"), "H  クラス(2)へ"},
              {key("1"), "(現在 戦士 を変更中)"},
              {key("1"), "いくつにしますか？"},
              {click(400, 64), "キャラクターのレベル"},
              {click(400, 172), "(現在 戦士 を変更中)"},
              // A damaged attack growth may ask the interval as well; the
              // click that answers it is one the item menu ignores.
              {key("2"), "攻撃回数の基本値は"},
              {click(400, 100) + click(400, 64), "(現在 戦士 を変更中)"},
              {key("3"), "宝箱の罠を判別する"},
              {key("1"), "解除する"},
              {key("0"), "(現在 戦士 を変更中)"},
              {key("0") + key("G") + key("1"), "(現在 戦士 を変更中)"},
              {key("4"), "２レベルになるのに必要な経験値は"},
              {line("1000"), "Click Left Button"},
              {key("SPACE"), "(現在 戦士 を変更中)"},
              {key("5"), "レベル上限"},
              {line("2"), "Click Left Button"},
              {key("SPACE"), "(現在 戦士 を変更中)"},
              {key("0") + key("0"), "ＳＹＳＴＥＭ　ＥＤＩＴＯＲ"},
              kHome,
          },
          joined(settingsCells({34, 44, 45, 58, 63, 72, 75, 81}), {classColumns({0, 19}), classColumns({21, 21})})};
}

/// Own saving-throw values (composition (1) "I") and an attack growth per
/// class (difficulty (1) "G") open the items that the scenario's rules
/// switch off: the classes' and the races' saving throws and the class's
/// attack interval. Then the alignments, the sexes with their modifiers,
/// the sex item of class 1, race 1 with every item, and the abilities with
/// every modifier table, each at the scores whose cells are swept. The
/// maxima and the race's ability bases, whose values a damaged maximum or
/// race can refuse for good, come last; then the rules as they were.
Route racesAndAbilities() {
  return {"races and abilities",
          {
              {kSystemMenu + key("1") + key("I"), "I 危機回避判定値は                     自分で設定する"},
              {key("0") + key("3") + key("G") + click(200, 185), "G レベルアップ時の攻撃回数の増加        クラス（３）の項目で設定する"},
              {key("0") + key("8"), "善悪の性格を使用しますか ?"},
              {key("y"), "1  性格が異なるキャラクターの同一パーティー内の混在      不可"},
              {key("1"), "1  性格が異なるキャラクターの同一パーティー内の混在      可"},
              {key("1"), "1  性格が異なるキャラクターの同一パーティー内の混在      不可"},
              {key("2"), "友好的モンスターへの攻撃で善の性格が悪になる程度は ?"},
              {line("2"), "2  友好モンスター攻撃による善から悪への性格の変化度      2"},
              {key("3"), "友好的モンスターとの交渉で悪の性格が善になる程度は ?"},
              {line("2"), "3  モンスターとの交渉による悪から善への性格の変化度      2"},
              {key("0") + key("9"), "性別を使用しますか  ?"},
              {key("y"), "どちらを変更しますか  ?"},
              // Modifiers are chosen by clicks, which the page ignores
              // where an ability is switched off.
              {key("1"), "どの能力値修正を変更しますか ?"},
              {click(300, 80), "体力度修正はいくつにしますか ?"},
              {click(268, 414), "どの能力値修正を変更しますか ?"},
              {key("0") + key("2"), "どの危機回避判定値修正を変更しますか ?"},
              {click(300, 80), "危機回避判定値修正はいくつにしますか ?"},
              {click(40, 414), "どの危機回避判定値修正を変更しますか ?"},
              {key("0") + key("0") + key("5") + key("1"), "(現在 戦士 を変更中)"},
              {key("6"), "選択可能な性別は ?"},
              {key("1"), "(現在 戦士 を変更中)"},
              {key("0") + key("H") + key("1"), "(現在 戦士 を変更中)"},
              {key("2"), "攻撃回数の基本値は"},
              {key("1"), "増加しますか？"},
              {key("5"), "(現在 戦士 を変更中)"},
              {key("4"), "どの危機回避判定修正値を変更しますか ?"},
              {key("1"), "修正値は？"},
              {key("3") + key("2") + key("0") + key("3") + key("0") + key("4") + key("0") + key("5") + key("0"),
               "どの危機回避判定修正値を変更しますか ?"},
              {key("0") + key("0") + key("0") + key("7"), "種族を使用しますか ?"},
              {key("y"), "どの種族を変更しますか ?"},
              {key("1"), "人間           どれを変更しますか ?"},
              {key("2"), "新しい名称は ?"},
              {line(""), "人間           どれを変更しますか ?"},
              {key("4"), "寿命はいくつにしますか ?"},
              {line("80"), "人間           どれを変更しますか ?"},
              {key("5"), "暗視能力はいくつにしますか ?"},
              {key("1"), "人間           どれを変更しますか ?"},
              {key("6"), "保持能力はいくつにしますか ?"},
              {key("2"), "人間           どれを変更しますか ?"},
              {key("7"), "どの危機回避判定修正値を変更しますか ?"},
              {key("1"), "修正値は？"},
              {key("0") + key("2") + key("0") + key("3") + key("0") + key("4") + key("0") + key("5") + key("0"),
               "どの危機回避判定修正値を変更しますか ?"},
              {key("0") + key("0") + key("0") + key("6"), "種族の初期値の最大値・最小値"},
              // Ability 1 off and on again: its partner stays in use.
              {key("1"), "どの能力を変更しますか ?"},
              {key("1"), "最大値(通常)"},
              {key("1") + key("1"), "体力度      1     1"},
              {key("4"), "どの能力値の各種補正を変更しますか ?"},
              // Each ability's table: its first column, which no rule
              // closes, at score 1 (luck at score 3, the cell swept of its
              // table) takes the value it holds; then back.
              {key("1") + click(150, 411), "体力度 1 のキャラクターの"},
              {click(24, 236) + click(585, 390), "どの能力値の各種補正を変更しますか ?"},
              {key("2") + click(150, 411), "健康度 1 のキャラクターの"},
              {click(24, 236) + click(585, 390), "どの能力値の各種補正を変更しますか ?"},
              {key("3") + click(150, 411), "知識度 1 のキャラクターの"},
              {click(24, 236) + click(585, 390), "どの能力値の各種補正を変更しますか ?"},
              {key("4") + click(150, 411), "信仰度 1 のキャラクターの"},
              {click(24, 236) + click(585, 390), "どの能力値の各種補正を変更しますか ?"},
              {key("5") + click(150, 411), "敏捷度 1 のキャラクターの"},
              {click(24, 236) + click(624, 380), "どの能力値の各種補正を変更しますか ?"},
              {key("6") + click(150, 411), "器用度 1 のキャラクターの"},
              {click(24, 236) + click(585, 390), "どの能力値の各種補正を変更しますか ?"},
              {key("7") + click(150, 371), "幸運度 3 のキャラクターの"},
              {click(24, 236) + click(629, 380), "どの能力値の各種補正を変更しますか ?"},
              {key("8") + click(150, 411), "魅力度 1 のキャラクターの"},
              {click(24, 236) + click(585, 390), "どの能力値の各種補正を変更しますか ?"},
              {key("0") + key("2"), "レベルアップに伴う能力値上昇の限度は ?"},
              {click(490, 314), "最大値(通常)　 20"},
              {key("3"), "アイテムによる付加を加えた能力値上昇の限度は ?"},
              {click(490, 314), "最大値(特殊)   20"},
              // The races' own values as the base: no race has one above 1.
              {key("2") + click(200, 386), "先に種族の初期能力値を設定してください"},
              {key("SPACE"), "最大値(通常)　 20"},
              // A race's ability base is asked up to the normal maximum;
              // switching the race off resets it, and on again.
              {key("0") + key("7") + key("y") + key("1") + key("3"), "どの能力値を変更しますか ?"},
              {key("1"), "種族固有の体力度はいくつにしますか ?"},
              {line("1"), "どの能力値を変更しますか ?"},
              {key("0") + key("1"), "どの種族を変更しますか ?"},
              {key("1") + key("1"), "人間           どれを変更しますか ?"},
              // Races off, then on again.
              {key("0") + key("0") + key("7") + click(400, 200), "ＳＹＳＴＥＭ　ＥＤＩＴＯＲ"},
              {key("7") + key("y"), "どの種族を変更しますか ?"},
              // The rules as the scenario had them, for the routes after.
              {key("0") + key("9") + key("n"), "ＳＹＳＴＥＭ　ＥＤＩＴＯＲ"},
              {key("1") + key("I"), "I 危機回避判定値は                     既定値を使う"},
              {key("0") + key("3") + key("G") + click(420, 185) + click(211, 214),
               "G レベルアップ時の攻撃回数の増加         5 レベルごとに増加"},
              {key("0"), "ＳＹＳＴＥＭ　ＥＤＩＴＯＲ"},
              kHome,
          },
          joined(settingsCells({1,  2,  10, 13, 14, 28, 29, 30, 32, 34, 36, 37, 39, 47, 48, 49, 50, 53, 54, 55,
                                56, 57, 58, 59, 61, 62, 63, 64, 65, 66, 67, 68, 69, 71, 73, 74, 75, 78, 80, 81,
                                82, 83, 85, 86, 87, 89}),
                 joined({classColumns({0, 8}), classColumns({11, 12}), classColumns({18, 21}), raceColumns({1, 10}),
                         raceColumns({12, 12}), kWalkingMap, kDescentAgeing},
                        openedModifierCells()))};
}

/// Chest traps, treasure ranks, the shop, the inn, the temple, the terms,
/// the settings inspector and the monsters per floor. The scenario adopts
/// no trap kind, so each kind is adopted while its items are shown: kind 1
/// with its name and level, kind 2 with its strength, kinds 7 and 9 with
/// their class patterns; the traps' answers are clicks their menus ignore.
/// Rank 1 (gold alone) is opened by a click, rank 16 (a chest, with kind 1
/// still adopted) by its number. Each view of the inspector is followed by
/// keys enough for its longest run of pages; its menu ignores the rest. The
/// floors come last: a damaged depth refuses floor 1, and the keys meant
/// for it then leave the screen.
Route treasureFacilitiesAndFloors() {
  return {"treasure, facilities and floors",
          {
              {kSystemMenu + key("D"), "どの罠を変更しますか ?"},
              {key("1"), "(現在  の罠を変更)"},
              {key("1"), "2  名称　　  　 3  レベル"},
              {key("2"), "新しい名称は ?"},
              {line("罠"), "(現在 罠 の罠を変更)"},
              {key("3"), "罠のレベルはいくつにしますか ?"},
              {click(168, 415), "(現在 罠 の罠を変更)"},
              {key("0") + key("2") + key("1"), "2  名称　　  　 3  レベル"},
              {key("4"), "罠の効果はどの程度にしますか ?"},
              {click(324, 415), "(現在  の罠を変更)"},
              {key("1") + key("0") + key("7") + key("1") + key("4"), "罠の効果はどれにしますか ?"},
              {click(327, 200), "(現在  の罠を変更)"},
              {key("1") + key("0") + key("9") + key("1") + key("4"), "罠の解除を試みた者"},
              {click(231, 200), "(現在  の罠を変更)"},
              // Rank 1 (gold alone) by a click, rank 16 (a chest) by its
              // number.
              {key("1") + key("0") + key("0") + click(330, 350), "どのランクの宝物を変更しますか ?"},
              {click(108, 135), "宝物ランク　 1"},
              // A gold line with a chance asks its dice; a chance of 0 then
              // switches it off again.
              {key("H"), "の出現確率はいくらですか ?"},
              {line("50"), "の出現数決定には何面ダイスを用いますか ?"},
              {line("1"), "ダイスを何個用いますか ?"},
              {line("1"), "の定数はいくつにしますか ?"},
              {line("0") + key("H") + line("0"), "H Ｇｏｌｄ １ 出現確率    0 %"},
              {key("I") + line("0") + key("J") + line("0"), "J Ｇｏｌｄ ３ 出現確率    0 %"},
              {key("K"), "全体の倍数決定には何面ダイスを用いますか ?"},
              {line("0") + line("0"), "の基本定数はいくつにしますか ?"},
              {line("0"), "K Ｇｏｌｄ 倍数           0 面ダイス"},
              {click(500, 380), "（キーボード入力はできません）"},
              {click(500, 60) + key("C"), "Input 0 - 45    0 で戻る"},
              {line("16"), "宝物ランク　 16"},
              {key("L"), "アイテムの出現確率はいくらですか ?"},
              {line("0") + key("M") + line("0") + key("N") + line("0") + key("O") + line("0"),
               "O アイテム ４ 出現確率    0 %"},
              {key("P"), "出現する最低限のアイテムはどれですか ?"},
              {click(60, 27), "出現アイテムの範囲はどこまですか ?"},
              {click(60, 27), "P １ 最低アイテムＮｏ.    2"},
              {key("1") + key("1") + key("G") + key("G"), "G  罠無し             Yes"},
              {key("0") + line("0") + key("E"), "商品の買い取り価格は売値の何％にしますか ?"},
              {key("4"), "商品の鑑別料金は売値の何％にしますか ?"},
              {key("3"), "在庫の無いアイテムも存在だけは表示しますか ?"},
              {key("n") + key("F"), "ロビーでの時間経過"},
              {key("1"), "二人部屋でのＨＰの回復はいくつにしますか ?"},
              {line("2") + key("2") + line("3") + key("3") + line("5"), "特別室         3    5"},
              {key("4"), "宿泊料はいくらにしますか ?"},
              {line("0") + key("5") + line("10") + key("6") + line("30") + key("7") + line("50") + key("8") +
                   line("100"),
               "特別室         3    5                           8   100"},
              {key("9"), "ロビーで休んだ時の時間経過はどうしますか ?"},
              {key("2"), "ロビーでの時間経過     １日"},
              {key("0") + key("G"), "アイテムの解呪料金"},
              {key("1"), "状態の回復の費用はいくらにしますか ?"},
              {line("0") + key("2") + line("50") + key("3") + line("100") + key("4") + line("200") + key("5") +
                   line("300"),
               "霊魂からの復活      5    300"},
              {key("6"), "回復成功率の基本値はいくらにしますか ?"},
              {line("130") + key("7") + line("130") + key("8") + line("130") + key("9") + line("90") + key("A") +
                   line("90"),
               "霊魂からの復活      5    300           A     90"},
              {key("B"), "呪文による回復の場合の成功率低下はいくらにしますか ?"},
              {line("15"), "呪文使用時の回復成功率低下             B     15"},
              {key("C"), "アイテムの解呪料金はアイテム価格の何％にしますか ?"},
              {key("A"), "アイテムの解呪料金  C   アイテム価格の  100  ％"},
              {key("0") + key("H"), "ページ　１"},
              {key("1"), "どのように変更しますか ?"},
              {line(""), "ページ　１"},
              {key("L"), "ページ　２"},
              {key("M"), "ページ　３"},
              {key("N"), "ページ　４"},
              {key("P"), "ページ　５"},
              {key("0") + key("I"), "どのデータを見ますか  ?"},
              {key("1"), "FIGHTER　能力値全て１８"},
              {key("SPACE"), "キャラクター側の命中率に影響する要素"},
              {key("SPACE") + key("SPACE"), "どのデータを見ますか  ?"},
              {key("2"), "戦闘時に防御に徹したときは 10 ％命中率低下"},
              {key("SPACE"), "モンスター側の命中率に影響する要素"},
              {key("SPACE") + key("SPACE"), "どのデータを見ますか  ?"},
              {key("3"), "LEVEL    戦士     僧侶     魔法使い 盗賊"},
              {key("SPACE") + key("SPACE") + key("SPACE"), "どのデータを見ますか  ?"},
              {key("4"), "罠判別成功率    （キャラクターレベル１０　　地下１階）"},
              {key("SPACE"), "罠解除成功率    （キャラクターレベル１０　　地下１階）"},
              {key("SPACE") + key("SPACE"), "どのデータを見ますか  ?"},
              {key("0") + key("4"), "地下何階を変更しますか ?"},
              {key("1"), " 地下 1 階"},
              {key("1"), "グループ数"},
              {key("1"), "出現するモンスターは最大何グループですか ?"},
              {key("4") + key("2") + key("4") + key("3") + key("4"), "グループ数"},
              {key("0") + key("2"), "出現範囲"},
              {key("1"), "Input 1 - 360"},
              {line("1") + line("1"), "出現範囲"},
              {key("2") + line("1") + line("1") + key("3") + line("1") + line("1"), "出現範囲"},
              // The monster list for a range chosen by a click.
              {click(160, 400), "（キーボード入力はできません）"},
              {click(60, 9) + click(60, 9), "出現範囲"},
              {key("0") + key("3"), "通常モンスターの攻撃パターンは何番にしますか ?"},
              {key("3"), "固定モンスターの攻撃パターンは何番にしますか ?"},
              {key("3"), " 地下 1 階"},
              {key("0") + key("0"), "ＳＹＳＴＥＭ　ＥＤＩＴＯＲ"},
              // Trap kind 1 not adopted again, as the scenario had it.
              {key("D") + key("1") + key("1") + key("0") + key("0"), "ＳＹＳＴＥＭ　ＥＤＩＴＯＲ"},
              kHome,
          },
          joined(settingsCells({13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 28, 38, 41, 42, 43, 46, 51, 52,
                                57, 58, 61, 63, 71, 75, 78, 79, 82, 83, 84, 88, 89}),
                 {classColumns({0, 0}), classColumns({12, 12}), classColumns({18, 19}), kStrengthModifier1,
                  kLuckModifier3, kTrapKind1, {"TreasureRankTable", {0, 0}, {0, 7}},
                  {"TreasureRankTable", {0, 0}, {15, 15}}, kFloor1,
                  // The trap kinds adopted, rank 16 opened by its number, and
                  // the modifiers at the scores the inspector's rates read.
                  {"ChestTrapTable", {1, 1}, {0, 1}}, {"ChestTrapTable", {6, 6}, {0, 1}},
                  {"ChestTrapTable", {8, 8}, {0, 1}}, {"TreasureRankTable", {15, 15}, {0, 8}},
                  {"TreasureRankTable", {15, 15}, {12, 14}}, {"MonsterTable", {1, 1}, {30, 30}},
                  {"MonsterTable", {120, 120}, {29, 29}}, {"ItemTable", {3, 3}, {30, 30}}})};
}

/// Composition (1) item 7: the spell capacity switched to points, which
/// turns the roster's spell counts into points. Adventurers on the roster
/// refuse the way back, so this route changes the scenario for good and
/// comes after every other.
Route spellCapacity() {
  return {"spell capacity",
          {
              {kSystemMenu + key("1") + key("7"), "7 呪文の使用可能量                     ポイント制"},
              {key("7"), "7 呪文の使用可能量                     ポイント制"},
              {key("0"), "ＳＹＳＴＥＭ　ＥＤＩＴＯＲ"},
              kHome,
          },
          joined(settingsCells({10, 28, 30, 36, 37, 53, 54, 55, 57, 58, 67, 71, 73, 80, 81, 83, 89}), {kWalkingMap})};
}

}  // namespace

std::vector<Route> systemEditorRoutes() {
  return {compositionOne(),    compositionTwo(),
          difficultyOne(),     classes(),
          racesAndAbilities(), treasureFacilitiesAndFloors(),
          spellCapacity()};
}

}  // namespace tarno::test::sweep
