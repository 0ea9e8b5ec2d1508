/*
 * Turns the combat rules held in the tables into the rows of a list, and supplies wordings that
 * the rules' editing pages print as well. combatRows goes through the rules in display order,
 * pairs each label with a text made from the stored code, and ends with the button that leads
 * back. A rule that another setting rules out keeps its row but loses its box, and a note replaces
 * its value. Nothing here changes the tables, so the rows show the settings as they were when
 * built.
 */
#include "editor/system/combat_list.hpp"

#include <array>
#include <string>
#include <string_view>

#include "core/sjis.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/settings_cells.hpp"
#include "data/line_format.hpp"
#include "editor/system/list_screen.hpp"

namespace tarno::editor::system {
namespace {

using namespace tarno::literals;
namespace settings = data::settings;
namespace cells = data::settings::cells;
using data::printedNumber;

// The colour of the note that replaces the value of a switched-off rule.
constexpr int kNoteColour = 3;
constexpr int kGraphicColour = 13;
/// The stored party weight that stands for a fully random order.
constexpr int kPartyPureChance = 16;
// The monsters' code for a fully random order; it differs from the party's 16, so the two can't
// share a constant.
constexpr int kMonsterPureChance = 9;

// For wordings that are empty when the stored code is out of range: the row then gets no value
// piece at all, rather than an empty one.
std::vector<ValuePiece> valueOrNothing(std::string text) {
  if (text.empty()) return {};
  return {listValue(std::move(text))};
}

// The row index r counts from 0, while rule numbers count from 1.
PanelRow ruleRow(int r, std::string label, bool boxed) { return listRuleRow(r, std::move(label), 306, 342, boxed); }

PanelRow backButton() {
  ui::MenuEntry entry{380, 414, 464, 431, {380, 381, 639, 431, "0"}, 0, 0, "0 戻る"_sj};
  entry.colour = kGraphicColour;
  entry.graphic = ui::GraphicLabel{368, 414, 1, 0, 0, false};
  // The letter O serves as a zero here, which is why the rule labels go from N straight to P. A
  // rule with the key O would clash with this button.
  entry.otherKeys = {"o", "O"};
  return {std::move(entry), {}};
}

// --- the rules' values ----------------------------------------------------------

std::vector<ValuePiece> initiativeValue(const data::Tables& t) {
  // Four pieces on one row: each side's tag followed by its own weight, the later three at fixed
  // columns so that they line up whatever the length of the party's text.
  return {listValue("(CHA) "), valueAt(46, partyInitiativeText(t)), valueAt(60, "(MON) "), valueAt(66, monsterInitiativeText(t))};
}

// When the armour class doesn't lower the hit rate, the row also shows the number of the target's
// level rule.
std::string armourClassText(const data::Tables& t) {
  if (cells::value(t, settings::kArmourClassRuleCell) == settings::kArmourLowersHitRate) return "命中率に影響"_sj;
  return "ダメージに影響 (命中率へのレベル影響 "_sj + std::to_string(settings::targetLevelHitRule(t)) + ")";
}

// Digits 0 and 2 raise the damage; 2 and every digit not named here raise the hit rate. Digit 1
// changes neither.
std::string conditionsText(int digit) {
  switch (digit) {
    case 0: return "命中率 不変   ダメージ 増"_sj;
    case 1: return "命中率 不変   ダメージ 不変"_sj;
    case 2: return "命中率 増   ダメージ 増"_sj;
    default: return "命中率 増   ダメージ 不変"_sj;
  }
}

std::string weaponRangeText(const data::Tables& t) {
  return settings::weaponRangeSetting(t) == 1 ? "あり (モンスターのサイズを設定できます)"_sj
                                              : "なし (モンスターのサイズを設定できない)"_sj;
}

// Digit 0 leaves the rule to each class. Other digits are level rules counted from 1, so 4 gives
// the fixed opening followed by "３レベルにつき１％増".
std::string partyLevelHitText(int digit) {
  if (digit == 0) return "クラスによって異なる（クラス項目で設定）"_sj;
  // The list words level rule 3 without its last word.
  constexpr int kShortenedRule = 3;
  return "どのクラスも"_sj + (digit == kShortenedRule ? "１レベルにつき１％"_sj : levelHitWording(digit));
}

// Reads the pair as levelDamageWording on the editing page does, but with the full wording in each
// band. Pair 34 lies in 30-49 and gives 34 - 30 + 1 = 5 levels at 1 %. A change to the bands has
// to be made in both places and in the page's levelStepPair.
std::string levelDamageText(int pair) {
  struct Band {
    int first, last;
    std::string_view words;
  };
  static constexpr std::array<Band, 5> kBands{{{10, 29, "レベルにつき１増"},
                                               {30, 49, "レベルにつき１％増"},
                                               {50, 69, "レベルにつき３％増"},
                                               {70, 89, "レベルにつき５％増"},
                                               {90, 99, "レベルにつき１０％増"}}};
  if (pair == 0) return "レベルに関係しない"_sj;
  if (pair == 1) return "レベルの平方根につき１増"_sj;
  for (const Band& b : kBands) {
    if (pair >= b.first && pair <= b.last) return printedNumber(pair - b.first + 1) + sjis::fromUtf8(b.words);
  }
  return "";
}

std::string damageAbilitiesText(int digit) {
  static constexpr std::array<std::string_view, 9> kWords{
      "体力度のみ",     "器用度のみ",     "幸運度のみ",             "体力度と器用度",         "体力度と幸運度",
      "器用度と幸運度", "体力度と器用度と幸運度", "能力値は影響しない", "能力値の項目で個々に設定する"};
  if (digit < 0 || digit >= static_cast<int>(kWords.size())) return "";
  return sjis::fromUtf8(kWords[static_cast<std::size_t>(digit)]);
}

// The digit counts from 0, in the order of levelHitWording, whose rules count from 1: digit 3 here
// is level rule 4. The opening words are always shown, and a digit outside 0-9 only drops the
// second piece.
std::vector<ValuePiece> monsterLevelHitValue(const data::Tables& t) {
  static constexpr std::array<std::string_view, 10> kWords{
      "１につき５％増", "１につき３％増",       "１につき１％増",     "３につき１％増",     "５につき１％増",
      "１０につき１％増", "の平方根につき１０％増", "の平方根につき５％増", "の平方根につき３％増", "の平方根につき１％増"};
  const int d = settings::monsterLevelHitRule(t);
  std::vector<ValuePiece> pieces{listValue("モンスターレベル上昇"_sj)};
  if (d >= 0 && d < static_cast<int>(kWords.size())) {
    pieces.push_back(valueAt(56, sjis::fromUtf8(kWords[static_cast<std::size_t>(d)])));
  }
  return pieces;
}

std::string rearAttackText(int digit) {
  static constexpr std::array<std::string_view, 5> kWords{
      "不可", "盗賊技能のみを持つクラスが可", "盗賊技能と戦闘技能の両方を持つクラスが可",
      "盗賊のみと盗賊戦闘両技能のクラスが可", "盗賊技能を持つクラスすべてが可"};
  if (digit < 0 || digit >= static_cast<int>(kWords.size())) return "";
  return sjis::fromUtf8(kWords[static_cast<std::size_t>(digit)]);
}

// Any digit other than the two named ones reads as no class being able to dispel.
std::string undeadDispelText(int digit) {
  if (digit == settings::kDispelHolyClasses) return "神聖呪文使用可能クラスのみ可"_sj;
  if (digit == settings::kDispelHolySpellPoints) return "神聖呪文使用可能キャラクターは可"_sj;
  return "すべてのクラスで不可"_sj;
}

std::string dispelExperienceText(int digit) {
  if (digit == 0) return "経験値を得られない"_sj;
  // The two blanks bring this text to the width of the answer for digit 0.
  if (digit == 1) return "経験値を得られる  "_sj;
  return "経験値を"_sj;
}

std::string groupReorderingText(int v) {
  if (v == 0) return "順序変更は行わない"_sj;
  if (v == 9) return "すべてのモンスターが行う"_sj;
  // The stored code runs against the threshold: 3 is shown as intelligence 7 and above, 8 as 2 and
  // above. So a higher code lets more monsters take part, up to 9 for all of them.
  return "知性度"_sj + printedNumber(10 - v) + "以上のモンスターのみ"_sj;
}

}  // namespace

std::string partyInitiativeText(const data::Tables& t) {
  const int stored = cells::from(t, settings::kNegotiationInitiativeCell, 3);
  if (stored == kPartyPureChance) return "完全ランダム"_sj;
  // A damaged code past the rotation reads straight on, as the stored table does.
  constexpr int kOffset = 10;
  // Codes 0-15 go through initiativeChanceWeight. Others are printed less 10, so 17 shows as 7 and
  // 20 as 10.
  return printedNumber(stored >= 0 && stored < kPartyPureChance ? settings::initiativeChanceWeight(t) : stored - kOffset);
}

std::string monsterInitiativeText(const data::Tables& t) {
  const int v = settings::monsterInitiativeChance(t);
  return v == kMonsterPureChance ? "完全ランダム"_sj : printedNumber(v);
}

// Any digit that isn't one of the two ordered ways reads as always random.
std::string monsterTargetText(int digit) {
  if (digit == settings::kTargetFrontInOrder) return "先頭から順番"_sj;
  if (digit == settings::kTargetRandomInOrder) return "ランダムな対象から順番"_sj;
  return "常にランダム"_sj;
}

// Takes the rule's number from 1, not a digit from 0. The monsters' setting is stored from 0, so
// its page adds 1 before calling. Numbers outside 1-10 give an empty text.
std::string levelHitWording(int levelRule) {
  static constexpr std::array<std::string_view, 10> kWords{
      "１レベルにつき５％増",         "１レベルにつき３％増",       "１レベルにつき１％増",
      "３レベルにつき１％増",         "５レベルにつき１％増",       "１０レベルにつき１％増",
      "レベルの平方根につき１０％増", "レベルの平方根につき５％増", "レベルの平方根につき３％増",
      "レベルの平方根につき１％増"};
  if (levelRule < 1 || levelRule > static_cast<int>(kWords.size())) return "";
  return sjis::fromUtf8(kWords[static_cast<std::size_t>(levelRule - 1)]);
}

std::string armourStepWording(int digit) {
  static constexpr std::array<std::string_view, 5> kWords{"１ＡＣ低下につき５％減", "１ＡＣ低下につき３％減",
                                                          "１ＡＣ低下につき１％減", "２ＡＣ低下につき１％減",
                                                          "５ＡＣ低下につき１％減"};
  const int last = static_cast<int>(kWords.size()) - 1;
  // Unlike the other wordings this one never comes out empty: 4 and every digit out of range, such
  // as -1 or 7, give the last entry.
  return sjis::fromUtf8(kWords[static_cast<std::size_t>(digit >= 0 && digit < last ? digit : last)]);
}

std::string itemHitWording(int v) {
  static constexpr std::array<std::string_view, 8> kWords{
      "体力度のみ",     "敏捷度のみ",             "幸運度のみ", "体力度と敏捷度", "体力度と幸運度",
      "敏捷度と幸運度", "体力度と敏捷度と幸運度", "アイテムの能力値は影響しない"};
  if (v < 0 || v >= static_cast<int>(kWords.size())) return "";
  return sjis::fromUtf8(kWords[static_cast<std::size_t>(v)]);
}

// Tells whether another setting makes rule n meaningless. combatRows uses it both for the box and
// for the note, so the two always agree. Rules not named here are never switched off.
bool combatRuleSwitchedOff(const data::Tables& t, int n) {
  switch (n) {
    case rule::kShortReach: return cells::value(t, settings::kWeaponRangeCell) == 0;
    case rule::kArmourHitStep: return cells::value(t, settings::kArmourClassRuleCell) > 1;
    case rule::kDispelExperience: return cells::digit(t, settings::kClassChangeDispelDisarmCell, 1) > 1;
    default: return false;
  }
}

std::vector<PanelRow> combatRows(const data::Tables& t) {
  std::vector<PanelRow> rows;
  rows.reserve(kCombatRules + 1);
  const auto add = [&](std::string label, std::vector<ValuePiece> pieces) {
    // A row's number is its place in the list, counted from 1. Inserting or moving a row therefore
    // shifts the numbers after it, and the rule constants and the keys in the labels must be
    // changed with it.
    const int n = static_cast<int>(rows.size()) + 1;
    PanelRow row = ruleRow(n - 1, std::move(label), !combatRuleSwitchedOff(t, n));
    row.value = std::move(pieces);
    rows.push_back(std::move(row));
  };
  const auto switchedOff = [&](int n, std::string_view note, std::vector<ValuePiece> pieces) {
    // The note stands alone, without the stored value. The pieces are worked out by the caller
    // even when they are dropped here, so the wordings have to cope with any stored code.
    return combatRuleSwitchedOff(t, n) ? std::vector{listValue(sjis::fromUtf8(note), kNoteColour)} : std::move(pieces);
  };
  const bool range = settings::weaponRangeSetting(t) == 1;

  add("1 攻撃順位決定時の乱数の重み"_sj, initiativeValue(t));
  add("2 モンスターの攻撃対象選択"_sj, {listValue(monsterTargetText(settings::monsterTargeting(t)))});
  add("3 ＡＣ"_sj, {listValue(armourClassText(t))});
  add("4 状態異常の影響"_sj, {listValue(conditionsText(settings::conditionAttackRule(t)))});
  add("5 武器の射程"_sj, {listValue(weaponRangeText(t))});
  // Without weapon ranges there is no close-range weapon to speak of, so the same setting is
  // labelled as direct attacks in general.
  add(range ? "6 近距離武器で攻撃 "_sj : "6 直接攻撃         "_sj,
      {listValue("前から "_sj + printedNumber(settings::directAttackers(t)) + "人目までのキャラクターが可能"_sj)});
  add("7 近距離武器で攻撃"_sj,
      switchedOff(rule::kShortReach, "射程なしの時は設定不可",
                  {listValue("前から "_sj + printedNumber(settings::shortRangeReach(t)) + "グループまでのモンスターに可能"_sj)}));
  add("8 攻撃回数"_sj, {listValue("最大"_sj + printedNumber(settings::maxAttacks(t)) + "回まで"_sj)});
  add("9 アイテムの攻撃回数の効果１"_sj,
      {listValue(settings::itemAttacksAdd(t) ? "アイテムの攻撃回数が追加される"_sj : "アイテムの攻撃回数となる"_sj)});
  add("A アイテムの攻撃回数の効果２"_sj,
      {listValue(settings::attacksFromEveryItem(t) ? "全てのアイテムが対象となる"_sj : "武器のみが対象となる"_sj)});
  add("B 命中率の最大値・最小値"_sj, {listValue(printedNumber(settings::highestHitRate(t)) + "％"_sj),
                                      valueAt(56, printedNumber(settings::lowestHitRate(t)) + "％"_sj)});
  add("C 直接攻撃の命中率に対するレベルの影響"_sj, {listValue(partyLevelHitText(settings::partyLevelHitRule(t)))});
  add("D 直接攻撃の命中率に対するＡＣの影響"_sj,
      switchedOff(rule::kArmourHitStep, "「ＡＣはダメージに影響」の時は設定不可",
                  {listValue(armourStepWording(settings::armourHitRateStep(t)))}));
  add("E 装備アイテムの命中率への影響"_sj, valueOrNothing(itemHitWording(settings::itemHitAbilities(t))));
  add("F 与えるダメージに対するレベルの影響"_sj, valueOrNothing(levelDamageText(settings::levelDamageRule(t))));
  add("G 与えるダメージに対する能力値の影響"_sj, valueOrNothing(damageAbilitiesText(settings::damageAbilities(t))));
  add("H 直接攻撃の命中率に対するレベルの影響"_sj, monsterLevelHitValue(t));
  add("I 盗賊技能キャラクターの後衛攻撃"_sj, valueOrNothing(rearAttackText(settings::rearAttackers(t))));
  add("J 盗賊 TYPE の モンスター"_sj,
      {listValue("パーティーのアイテムを盗"_sj +
             (cells::value(t, settings::kThievesStealCell) == 1 ? "む    "_sj : "まない"_sj))});
  add("K アンデッド系モンスターの解呪"_sj, {listValue(undeadDispelText(settings::undeadDispellers(t)))});
  add("L モンスターを解呪した場合"_sj,
      switchedOff(rule::kDispelExperience, "解呪なしの時は設定不可",
                  {listValue(dispelExperienceText(cells::digit(t, settings::kDispelSleepSurpriseCell, 0)))}));
  add("M 逃走方向"_sj, {listValue(cells::digit(t, settings::kFleeAvoidanceEscapeCell, 0) == 0 ? "直前にいた座標に戻る"_sj
                                                                                          : "ランダムに移動する"_sj)});
  add("N モンスターグループの並び順変更"_sj, {listValue(groupReorderingText(settings::groupReordering(t)))});
  add("P モンスターのグラフィック"_sj,
      {listValue(cells::value(t, settings::kMonsterPicturesCell) == 1 ? "使用"_sj : "なし"_sj)});

  // Added last and not through add: it has no rule number, and a row before it would take a wrong
  // one if it came earlier.
  rows.push_back(backButton());
  return rows;
}

}  // namespace tarno::editor::system
