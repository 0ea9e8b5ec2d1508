#include "editor/system/difficulty_list.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "core/sjis.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/settings_cells.hpp"
#include "data/fields/treasure.hpp"
#include "data/line_format.hpp"
#include "editor/system/list_screen.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::system {
namespace {

using namespace tarno::literals;
namespace settings = data::settings;
namespace cells = data::settings::cells;
using data::printedNumber;

constexpr int kReasonColour = 3;
constexpr int kHiddenColour = 0;
constexpr int kGraphicColour = 13;

/// The stored rate of a surprise chance of 0 %.
constexpr int kSurpriseOffStored = 91;
/// The largest exponent whose power of two a single still holds.
constexpr int kLargestSingleExponent = 127;


PanelRow listRow(int r, std::string label, bool boxed) { return listRuleRow(r, std::move(label), 308, 300, boxed); }

// --- the settings whose stored group reaches past the rotation: there the
// list reads the group straight on, as the shown value's table does -----------

int surpriseShown(const data::Tables& t) {
  const int stored = cells::from(t, settings::kDispelSleepSurpriseCell, 2);
  constexpr int kLastRotated = 191;
  return stored > kLastRotated ? stored - kSurpriseOffStored : settings::surpriseChance(t);
}

// --- the rows' values ---------------------------------------------------------

std::vector<ValuePiece> wanderingValue(const data::Tables& t) {
  const int v = settings::wanderingMonsters(t);
  if (v >= 0) return {listValue(printedNumber(v))};
  if (v == settings::kNoMonstersOnTheWay) return {listValue("モンスターは出現しません（無戦闘モード）"_sj)};
  return {listValue("マップ上で指定したモンスターのみ出現"_sj)};
}

std::vector<ValuePiece> friendlyValue(const data::Tables& t) {
  const int v = settings::friendlyChance(t);
  if (v == settings::kFriendlyByMonster) return {listValue("ＭＯＮＳＴＥＲの項目で設定する"_sj)};
  return {listValue(printedNumber(v) + " ％"_sj)};
}

std::vector<ValuePiece> surpriseValue(const data::Tables& t, std::vector<ValuePiece>& negotiationRow) {
  if (!surpriseOn(t)) return {listValue("奇襲は発生しない"_sj)};
  negotiationRow.push_back(valueAt(61, "奇襲を行う側の割合"_sj));
  const int k = settings::partySurpriseShare(t);
  return {listValue(printedNumber(surpriseShown(t)) + " ％"_sj),
          valueAt(50, "(パーティ"_sj + printedNumber(25 + 5 * k) + ":" + printedNumber(75 - 5 * k) + "モンスター)"_sj)};
}

std::string switchWording(const data::Tables& t, int cell, std::string_view stem, std::string_view may) {
  return sjis::fromUtf8(stem) + (surpriseSwitchShownOn(t, cell) ? "ない"_sj : sjis::fromUtf8(may));
}

std::vector<ValuePiece> escapeValue(const data::Tables& t) {
  const int rate = escapeShown(t);
  if (rate == 0) return {listValue("逃走不可"_sj + std::string(32, ' '))};
  const int p = cells::from(t, settings::kFleeAvoidanceEscapeCell, 4);
  const std::string level = p < 4 ? "LV 無"_sj : p < 8 ? "LV １"_sj : "LV ２"_sj;
  const std::string size = p == 1 || p == 5 || p == 9    ? "人数 １"_sj
                           : p == 2 || p == 6 || p == 10 ? "人数 ２"_sj
                           : p == 3 || p == 7 || p == 11 ? "人数 ３"_sj
                                                         : "人数 無"_sj;
  const int floorDrop = settings::escapeDropHalfPercents(t);
  const std::string floors = floorDrop == 0 ? "階層 無"_sj : "階層"_sj + printedNumber(floorDrop / 2.0);
  return {listValue("基本"_sj + printedNumber(rate) + "％"_sj), valueAt(51, "（"_sj), valueAt(54, level), valueAt(61, size), valueAt(70, floors),
          valueAt(78, "）"_sj)};
}

std::vector<ValuePiece> chestTrapValue(const data::Tables& t) {
  const int sparesDigit = cells::digit(t, settings::kTargetsPoisonCell, 4);
  return {listValue(printedNumber(settings::trapIdentifyDifficulty(t))),
          valueAt(47, printedNumber(settings::trapDisarmDifficulty(t))),
          valueAt(54, printedNumber(settings::trapIdentifyDropHalfPercents(t) / 2.0)),
          valueAt(61, printedNumber(settings::trapDisarmDropHalfPercents(t) / 2.0)),
          valueAt(68, printedNumber(1 - sparesDigit)),
          valueAt(73, printedNumber(wrongTrapAvoidanceShown(t)) + "％"_sj)};
}

std::vector<ValuePiece> sleepValue(const data::Tables& t) {
  const int v = settings::sleepRecovery(t);
  if (v == 0) return {listValue("自然回復不能"_sj)};
  if (v == 9) return {listValue("自動的に回復"_sj)};
  return {listValue(printedNumber(10 * v) + "％"_sj)};
}

std::vector<ValuePiece> hazardValue(const data::Tables& t) {
  return {listValue("本来のＨＰの "_sj + printedNumber(settings::pitDamage(t)) + " ％"_sj),
          valueAt(66, printedNumber(settings::poisonDamage(t)) + " ％ "_sj)};
}

std::vector<ValuePiece> levelUpAbilityValue(const data::Tables& t) {
  const int u = settings::abilityChangeInterval(t);
  if (u == settings::kAbilitiesNeverChange) return {listValue("レベルアップしても能力値は変わらない"_sj)};
  return {listValue(printedNumber(u + 1) + "レベルアップごとに判定"_sj), valueAt(70, printedNumber(settings::levelUpAbilityChange(t)))};
}

std::vector<ValuePiece> attackGrowthValue(const data::Tables& t) {
  const int n = settings::levelsPerAttack(t);
  if (n == 0) return {listValue("クラス（３）の項目で設定する"_sj)};
  return {listValue(printedNumber(n) + "レベルごとに増加"_sj)};
}

bool noRacesShown(const data::Tables& t) { return cells::value(t, settings::kNoRacesCell) == 1; }

std::vector<ValuePiece> classChangeValue(const data::Tables& t) {
  if (!classChangeUsed(t)) return {listValue("クラス変更不採用の時は設定不可"_sj, kReasonColour)};
  std::vector<ValuePiece> pieces{listValue("変更前の"_sj + printedNumber(settings::classChangeExperiencePercent(t)) + "％"_sj)};
  if (!noRacesShown(t)) {
    const bool reset = cells::value(t, settings::kResetAbilitiesCell) == 1;
    pieces.push_back(valueAt(57, "種族本来の値に戻"_sj + (reset ? "る    "_sj : "らない"_sj)));
  }
  return pieces;
}

std::vector<ValuePiece> classChangeSpellsValue(const data::Tables& t) {
  if (!classChangeUsed(t)) return {};
  const int kept = settings::spellsAfterClassChange(t);
  return {listValue("以前覚えた呪文は使え"_sj + (kept > 0 ? "る  "_sj : "ない"_sj)),
          valueAt(68, "使用回数"_sj + (kept == 1 ? "減  "_sj : "不変"_sj), kept == 0 ? kHiddenColour : kListValueColour)};
}

std::vector<ValuePiece> ageingValue(const data::Tables& t) {
  if (!ageingUsed(t)) return {listValue("年齢不採用の時は設定不可"_sj, kReasonColour)};
  std::vector<ValuePiece> pieces{listValue("神殿"_sj + printedNumber(settings::templeResurrectionYears(t)) + "年"_sj + "     " +
                                       "呪文"_sj + printedNumber(settings::spellResurrectionYears(t)) + "年"_sj)};
  if (cells::value(t, settings::kNoClassChangeCell) == 0) {
    pieces.push_back(valueAt(68, "変更"_sj + printedNumber(cells::digit(t, settings::kClassChangeDispelDisarmCell, 0)) + "年"_sj));
  }
  return pieces;
}

std::string rewardText(int units) { return units > 0 ? ui::rightAligned(units, 3) + "0000" : "  0"; }

PanelRow levelOneButton(const data::Tables& t) {
  ui::MenuEntry entry{462, 1, 600, 18, {462, 0, 639, 18, "Q"}, 0, 0, "Q  レベル１特例"_sj};
  entry.colour = kGraphicColour;
  entry.graphic = ui::GraphicLabel{450, 2, 1, 0, 0, false};
  entry.otherKeys = {"q"};
  const std::string state = settings::lowLevelRuleOff(t) ? "無"_sj : "有"_sj;
  return {std::move(entry), {ValuePiece{0, state, kGraphicColour, platform::Point{610, 2}}}};
}

PanelRow backButton() {
  ui::MenuEntry entry{462, 414, 630, 431, {462, 414, 639, 431, "0"}, 0, 0, "0 ＭＥＮＵに戻る"_sj};
  entry.colour = kGraphicColour;
  entry.graphic = ui::GraphicLabel{450, 415, 1, 0, 0, false};
  entry.otherKeys = {"o", "O"};
  return {std::move(entry), {}};
}

}  // namespace

int escapeShown(const data::Tables& t) {
  const int stored = cells::from(t, settings::kWeightSurpriseEscapeCell, 2);
  constexpr int kLastRotated = 100, kOffset = 6;
  return stored > kLastRotated ? stored - kOffset : settings::escapeChance(t);
}

int bonusEaseShown(const data::Tables& t) {
  const int stored = cells::from(t, settings::kBonusPointsCell, 4);
  constexpr int kLastRotated = 13, kOffset = 4;
  return stored > kLastRotated ? stored - kOffset : settings::bonusPointEase(t);
}

double wrongTrapAvoidanceShown(const data::Tables& t) {
  constexpr int kAvoidanceFrom = 10000;
  if (cells::value(t, settings::kMonsterHitAlignmentCell) < kAvoidanceFrom) return 0;
  const int exponent = std::min(settings::wrongTrapAvoidanceCode(t) - 1, kLargestSingleExponent);
  return std::ldexp(1.0, exponent);
}

int guardShown(const data::Tables& t) {
  const int stored = cells::from(t, settings::kAbilityChangeAvoidanceGuardCell, 4);
  constexpr int kLastRotated = 9, kOffset = 4;
  return stored > kLastRotated ? stored - kOffset : settings::guardStrength(t);
}

bool surpriseOn(const data::Tables& t) {
  return cells::from(t, settings::kDispelSleepSurpriseCell, 2) != kSurpriseOffStored;
}
bool classChangeUsed(const data::Tables& t) { return cells::value(t, settings::kNoClassChangeCell) != 1; }
bool ageingUsed(const data::Tables& t) { return cells::digit(t, settings::kHpAgeLobbyCell, 1) != 1; }
bool surpriseSwitchShownOn(const data::Tables& t, int cell) { return cells::value(t, cell) == 1; }

std::vector<PanelRow> difficultyRows(const data::Tables& t) {
  const bool surprise = surpriseOn(t);
  const bool classChange = classChangeUsed(t);
  const bool ageing = ageingUsed(t);
  std::vector<PanelRow> rows;
  rows.reserve(kDifficultyRows + 2);
  const auto add = [&](std::string label, std::vector<ValuePiece> pieces, bool boxed = true) {
    PanelRow row = listRow(static_cast<int>(rows.size()), std::move(label), boxed);
    row.value = std::move(pieces);
    rows.push_back(std::move(row));
  };

  add("1 ワンダリングモンスターの出現頻度"_sj, wanderingValue(t));
  add("2 友好的モンスターの発生率の基本値"_sj, friendlyValue(t));
  add("3 モンスターとの交渉成功率"_sj, {listValue(printedNumber(settings::negotiationChance(t)) + " ％"_sj)});
  std::vector<ValuePiece> surprisePieces = surpriseValue(t, rows.back().value);
  add("4 奇襲の発生率の基本値"_sj, std::move(surprisePieces));
  add("5 戦闘の際に奇襲になった場合"_sj, {listValue(switchWording(t, settings::kSurpriseSpellsCell, "いずれの側も呪文が使え", "る  "))},
      surprise);
  add("6 戦闘の際に奇襲になった場合"_sj,
      {listValue(switchWording(t, settings::kSurpriseItemsCell, "パーティーはアイテムが使え", "る  "))}, surprise);
  add("7 戦闘の際に奇襲になった場合"_sj,
      {listValue(switchWording(t, settings::kSurpriseBreathCell, "モンスターはブレスが使え", "る　"))}, surprise);
  add("8 逃走成功率"_sj, escapeValue(t));
  add("9 戦闘時の防御の効果"_sj, {listValue(printedNumber(guardShown(t)))});
  add("A モンスターの直接攻撃命中率基本値"_sj, {listValue(printedNumber(settings::monsterBaseHit(t)))});
  add("B モンスターのブレスの威力"_sj, {listValue("モンスターのＨＰの "_sj + printedNumber(settings::breathPower(t)) + " ％"_sj)});
  add("C 罠の判別・解除の難易度 罠の作動確率"_sj, chestTrapValue(t));
  add("D 眠り回復率基本値"_sj, sleepValue(t));
  add("E 落とし穴・毒のダメージ"_sj, hazardValue(t));
  const bool abilitiesChange = settings::abilityChangeInterval(t) != settings::kAbilitiesNeverChange;
  add("F レベルアップ時の能力値増減頻度"_sj + (abilitiesChange ? "・程度"_sj : ""), levelUpAbilityValue(t));
  add("G レベルアップ時の攻撃回数の増加"_sj, attackGrowthValue(t));
  add(noRacesShown(t) ? "H クラス変更後の経験値"_sj : "H クラス変更後の経験値・能力値"_sj, classChangeValue(t), classChange);
  add("I クラス変更後の呪文"_sj, classChangeSpellsValue(t), classChange);
  add(classChange ? "J 蘇生時・クラス変更時の年齢増加"_sj : "J 蘇生時の年齢増加"_sj, ageingValue(t), ageing);
  add("K 街から迷宮に降りる際の年齢増加"_sj,
      ageing ? std::vector{listValue(printedNumber(data::treasure::daysAddedOnEntry(t)) + " 日"_sj)} : std::vector<ValuePiece>{},
      ageing);
  add("L シナリオクリア時に得られる経験値・金"_sj,
      {listValue(rewardText(settings::completionExperience(t))), valueAt(56, rewardText(settings::completionGold(t)))});
  add("M キャラクター作成時の所持金"_sj,
      {listValue(printedNumber(settings::startingGoldLeast(t)) + " ～ "_sj +
             printedNumber(settings::startingGoldLeast(t) + settings::startingGoldSpread(t)))});
  add("N ボーナスポイントの得やすさ"_sj, {listValue(printedNumber(bonusEaseShown(t)))});
  add("P 全滅時のキャラクタ－・アイテム喪失度"_sj, {listValue(printedNumber(settings::wipeOutLoss(t)))});

  rows.push_back(levelOneButton(t));
  rows.push_back(backButton());
  return rows;
}

}  // namespace tarno::editor::system
