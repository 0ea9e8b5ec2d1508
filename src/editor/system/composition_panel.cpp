/*
 * Turns the settings tables into display data: 24 rows of label and value pieces, then the back
 * button, with nothing drawn or stored. A row's place in the list gives its item number, so the
 * order of the `add` calls must match the cases of `compositionItemAvailable`. The small readers
 * at the top serve both the row values and that check, so a text such as "cannot be set" and the
 * refusal behind it rest on the same cell. Texts are written in UTF-8 and converted by `utf8`
 * before they enter a row.
 */
#include "editor/system/composition_panel.hpp"

#include <array>
#include <string>
#include <string_view>

#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/items.hpp"
#include "data/fields/names.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/settings_cells.hpp"
#include "data/fields/terms.hpp"
#include "data/line_format.hpp"
#include "editor/system/list_screen.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::system {
namespace {

using namespace tarno::literals;
namespace settings = data::settings;
namespace cells = data::settings::cells;

constexpr int kYellow = 6;
constexpr int kRed = 2;
constexpr int kMagenta = 3;
constexpr int kValueColumn = 39;
constexpr int kNumberColumn = 40;
constexpr int kLuckCell = 10;
// Position of the digit that `ownThrows` reads; the cell is packed, so its other digits belong to
// other rules.
constexpr int kOwnThrowsDigit = 3;

std::string number(double v) { return data::printedNumber(v); }
std::string utf8(std::string_view text) { return sjis::fromUtf8(text); }

// --- what the rows read -----------------------------------------------------------

bool classChangeOff(const data::Tables& t) { return cells::value(t, settings::kNoClassChangeCell) != 0; }
int weightDigit(const data::Tables& t) { return cells::digit(t, settings::kItemWeightCell, 0); }
// Only 1 counts as "no races", whereas `classChangeOff` takes every nonzero value as off.
bool noRaces(const data::Tables& t) { return cells::value(t, settings::kNoRacesCell) == 1; }
bool abilityDegreeLowest(const data::Tables& t) { return cells::pair(t, settings::kLevelUpAttacksCell, 0) == 0; }
int itemNamesCell(const data::Tables& t) { return cells::value(t, settings::kItemTrueNamesCell); }
bool ownThrows(const data::Tables& t) {
  return cells::digit(t, settings::kFleeAvoidanceEscapeCell, kOwnThrowsDigit) != 0;
}
bool luckUsed(const data::Tables& t) { return cells::value(t, kLuckCell) == 1; }

/// The step of the agility loss, in units of 5 %: the setting within the
/// dialog's range, the stored group read on past it.
int overweightStepShown(const data::Tables& t) {
  // A stored group up to 19 goes through the normal accessor. A larger one is lowered by 10 here,
  // so a stored 23 gives step 13, which the row shows as 65 %.
  constexpr int kLastRotated = 19, kOffset = 10;
  const int s = cells::pair(t, settings::kAttackCountOverweightCell, 1);
  return s > kLastRotated ? s - kOffset : settings::overweightStep(t);
}

int criticalDegreeShown(const data::Tables& t) {
  // Works as the agility step does, with its own limits: groups up to 5 use the accessor, and 6
  // upwards lose 4, so 6 shows as 2 and 9 as 5.
  constexpr int kLastRotated = 5, kOffset = 4;
  const int p = cells::from(t, settings::kPitCriticalCell, 4);
  return p > kLastRotated ? p - kOffset : settings::criticalHitDegree(t);
}

// Leaves the piece's own row and pixel position unset, so `drawPanel` puts it on the text row of
// its entry.
ValuePiece at(int column, std::string text, int colour) { return {column, std::move(text), colour}; }

// --- the rows' values -------------------------------------------------------------

std::vector<ValuePiece> weightLimitValue(const data::Tables& t, int colour) {
  // Without item weights the limit has no meaning, so the row explains why in magenta and ignores
  // the passed colour. The other dependent rows do the same.
  if (weightDigit(t) == 0) return {at(kValueColumn, utf8("「アイテムの重量不使用」の時は設定不可"), kMagenta)};
  std::vector<ValuePiece> pieces{
      at(kValueColumn, utf8("体力度の") + ui::rightAligned(settings::carryWeightFactor(t), 2) + utf8("倍"), colour)};
  // Under the fixed rule no agility is lost, so the row ends here and the stored step stays
  // hidden.
  if (settings::weightLimitRule(t) == settings::kWeightLimitFixed) {
    pieces.push_back(at(54, utf8("制限を越えることは出来ない"), colour));
    return pieces;
  }
  pieces.push_back(at(54, utf8("制限を越えると敏捷度が低下"), colour));
  // The step is kept in units of 5 %, so step 3 prints as 15 %. This piece names text row 11
  // itself because column 54 of the entry's own row already holds the rule's text.
  ValuePiece step = at(62, std::string("(") + number(5 * overweightStepShown(t)) + utf8("％超過ごと)"), colour);
  step.row = 11;
  pieces.push_back(std::move(step));
  return pieces;
}

std::vector<ValuePiece> bonusValue(const data::Tables& t, int colour) {
  if (noRaces(t)) return {at(kNumberColumn, utf8("「種族無し」の時は設定不可"), kMagenta)};
  // The most points come first, then the fewest. Nothing is put between them, so the only spacing
  // is what `printedNumber` supplies.
  return {at(kNumberColumn, number(settings::mostBonusPoints(t)) + number(settings::fewestBonusPoints(t)), colour)};
}

std::string abilityChoiceText(const data::Tables& t) {
  switch (cells::digit(t, settings::kLevelUpAbilitiesCell, 0)) {
    case settings::kAbilitiesAtRandom: return utf8("ランダム(クラスに無関係)");
    case settings::kAbilitiesByClass: return utf8("ランダム(クラスに関係する)");
    // Every digit other than the two random modes reads as free choice, so this row always has a
    // text.
    default: return utf8("自由選択制");
  }
}

std::vector<ValuePiece> identifyValue(const data::Tables& t, int colour) {
  if (itemNamesCell(t) == 1) return {at(kValueColumn, utf8("「アイテム不確定名不使用」の時は設定不可"), kMagenta)};
  static constexpr std::array<const char*, 3> kTexts{"魔法呪文・神聖呪文使用可能クラスは可",
                                                     "魔法呪文・神聖呪文のみ使用可能クラスが可",
                                                     "キャラクターは鑑別不可（鑑別は商店のみ）"};
  // Selects the text: 0 lets classes with any access to the spells identify, 1 only the classes
  // restricted to them, and 2 leaves it to the shop.
  const int who = cells::from(t, settings::kBreathDamageIdentifyCell, 4);
  // A value without a text gives an empty list: the row keeps its label and shows nothing after
  // it, and the array is not read out of bounds.
  if (who < 0 || who >= static_cast<int>(kTexts.size())) return {};
  return {at(kValueColumn, utf8(kTexts[static_cast<std::size_t>(who)]), colour)};
}

std::vector<ValuePiece> levelWeightValue(const data::Tables& t, int colour) {
  if (!ownThrows(t)) return {at(kValueColumn, utf8("「既定値を使う」の時は設定不可"), kMagenta)};
  // Indexed by the stored digit, which does not run in the order of the weights. Digits 0-4 show 5
  // minus the digit and 6-9 show 15 minus the digit, so 2 reads as 3 and 7 as 8; digit 5 means the
  // level plays no part.
  static constexpr std::array<const char*, 10> kTexts{"５", "４", "３", "２", "１", "レベルに無関係", "９", "８", "７", "６"};
  const int digit = cells::digit(t, settings::kAbilityChangeAvoidanceGuardCell, 1);
  if (digit < 0 || digit >= static_cast<int>(kTexts.size())) return {};
  return {at(kNumberColumn, utf8(kTexts[static_cast<std::size_t>(digit)]), colour)};
}

std::vector<ValuePiece> luckWeightValue(const data::Tables& t, int colour) {
  if (!ownThrows(t)) return {at(kValueColumn, utf8("「既定値を使う」の時は設定不可"), kMagenta)};
  // The same kind of table, shifted by one: digits 0-3 show 4 minus the digit and 6-9 show 14
  // minus the digit, so 1 reads as 3 and 8 as 6. Entries 4 and 5 are blank because those digits
  // return their own texts before the lookup.
  static constexpr std::array<const char*, 10> kDigits{"４", "３", "２", "１", "", "", "８", "７", "６", "５"};
  constexpr int kNone = 4, kPerAbility = 5;
  const int digit = cells::digit(t, settings::kAbilityChangeAvoidanceGuardCell, 2);
  // The ability named here must follow the same test as the label of row K, which switches between
  // luck and charm with `luckUsed`.
  if (digit == kNone) return {at(kValueColumn, luckUsed(t) ? utf8("幸運度に無関係") : utf8("魅力度に無関係"), colour)};
  if (digit == kPerAbility) return {at(kValueColumn, utf8("能力値の項目で設定する"), colour)};
  if (digit < 0 || digit >= static_cast<int>(kDigits.size())) return {};
  return {at(kNumberColumn, utf8(kDigits[static_cast<std::size_t>(digit)]), colour)};
}

std::vector<ValuePiece> fighterThiefValue(const data::Tables& t) {
  const int levels = settings::unarmouredLevelsPerAc(t);
  const int degree = criticalDegreeShown(t);
  // Zero is worded separately in both pieces: no levels per step means the armour class never
  // changes with level, and degree 0 means no critical hits.
  return {at(kNumberColumn, levels == 0 ? utf8("レベルアップでＡＣ不変") : number(levels) + utf8("レベルごとにＡＣ低下"), kYellow),
          at(65, degree == 0 ? utf8("クリティカル無") : utf8("クリティカル ") + ui::rightAligned(degree, 1), kYellow)};
}

std::vector<ValuePiece> seriesValue(const data::Tables& t) {
  const int position = settings::seriesPosition(t);
  // Position 0 means the scenario stands alone, so the code and the carry-over are left out even
  // if their cells hold something.
  if (position == 0) return {at(kValueColumn, utf8("無し"), kYellow)};
  constexpr int kItemsMoveFrom = 10000;
  // The cell is shared, so the whole value is compared with 10000: 10000 and above let items move
  // on, whatever the lower digits hold.
  const bool itemsMove = cells::value(t, settings::kMonsterHitShopSeriesCell) >= kItemsMoveFrom;
  return {at(kValueColumn, number(position) + utf8("番目  識別コード") + number(data::adventurers::seriesCode(t)), kYellow),
          at(67, itemsMove ? utf8("ITEM 移行可") : utf8("ITEM 移行不可"), kYellow)};
}

std::string mapDisplayText(const data::Tables& t) {
  // The map mode is a digit of an element of the initial shop stock, not of a settings cell.
  // Digits without a case of their own show as the complete map.
  switch (data::digits::from(t.ShopStockInitial(data::items::kMapModeElement), 0)) {
    case 0: return utf8("無し");
    case data::items::kCoordinatesOnlyMode: return utf8("座標");
    case 1: return utf8("一部");
    case 2: return utf8("全体");
    case 3: return utf8("詳細");
    default: return utf8("完全");
  }
}

}  // namespace

bool compositionItemAvailable(const data::Tables& t, int item) {
  // Cases are item numbers, not keys: 11 is B, 12 is C, 15 is F, 17 is H, and 19 and 20 are J and
  // K. An item without a case can be chosen at any time.
  switch (item) {
    case 6: return classChangeOff(t);
    case 11: return weightDigit(t) != 0;
    case 12: return !noRaces(t);
    case 15: return !abilityDegreeLowest(t);
    case 17: return itemNamesCell(t) != 1;
    case 19:
    case 20: return ownThrows(t);
    default: return true;
  }
}

std::vector<PanelRow> compositionRows(const data::Tables& t) {
  std::vector<PanelRow> rows;
  rows.reserve(kCompositionRows + 1);
  // Each row: its label in `colour` (red for an item that cannot be chosen
  // now, and for a few damaged values), its value pieces after it.
  const auto add = [&](std::string_view label, std::vector<ValuePiece> value, int colour = kYellow) {
    // Taken before the row is pushed, so it is the new row's index; the item number is one more.
    // Inserting a row in the middle would shift the availability of all rows after it.
    const int r = static_cast<int>(rows.size());
    ui::MenuEntry entry = listRowEntry(r, utf8(label), 306, 306);
    entry.colour = colour;
    // An unavailable entry keeps the colour chosen by its row, so red is decided in the calls
    // below and not by the menu.
    entry.refusedColour = colour;
    entry.enabled = compositionItemAvailable(t, r + 1);
    rows.push_back({std::move(entry), std::move(value)});
  };
  // Wraps one text in a single-piece list at the usual value column; rows with several pieces
  // build their own lists.
  const auto value = [](std::string text, int colour = kYellow) { return std::vector{at(kValueColumn, std::move(text), colour)}; };

  add("1 シナリオ名", value(data::terms::term(t, data::terms::kScenarioName)));
  add("2 地下迷宮", value(number(settings::dungeonDepth(t)) + utf8(" 階まで")));
  add("3 終了アイテム", value(data::names::itemName(t, cells::value(t, settings::kEndItemCell))));
  add("4 パーティー人数", value(number(settings::maxPartySize(t)) + utf8(" 人")));
  add("5 クラス変更", value(classChangeOff(t) ? utf8("なし  (呪文に系統を設定できます)　") : utf8("あり  (呪文に系統を設定できません)")));
  {
    // Stricter than `classChangeOff`: a cell of 2 still counts as class change off, so the item
    // stays available, but its row turns red.
    const int colour = cells::value(t, settings::kNoClassChangeCell) == 1 ? kYellow : kRed;
    const bool schools = cells::value(t, settings::kSpellSchoolsCell) != 0;
    add("6 呪文の系統",
        classChangeOff(t) ? value(utf8("呪文が系統に分かれて") + (schools ? utf8("いる") : utf8("いない")), colour)
                          : value(utf8("「クラス変更あり」の時は設定不可"), kMagenta),
        colour);
  }
  add("7 呪文の使用可能量", value(cells::value(t, settings::kSpellSystemCell) == settings::kSpellCounts
                                      ? utf8("回数制 (キャラクタ存在時の変更は復帰不可)")
                                      : utf8("ポイント制 (キャラクタ存在時には変更不可)")));
  add("8 キャラクターの年齢", value(cells::digit(t, settings::kHpAgeLobbyCell, 1) == 0 ? utf8("あり") : utf8("なし")));
  add("9 アイテム所持数    ", value(number(cells::value(t, settings::kItemSlotsCell))));
  {
    const int w = weightDigit(t);
    add("A アイテムの重量", value(w == 0   ? utf8("なし")
                                  : w == 1 ? utf8("装備アイテムのみが対象")
                                           : utf8("所持するすべてのアイテムが対象")));
    const int colour = w > 0 ? kYellow : kRed;
    add("B 装備可能な重量の限度", weightLimitValue(t, colour), colour);
  }
  {
    const int colour = noRaces(t) ? kRed : kYellow;
    add("C ボーナスポイントの最大値・最小値", bonusValue(t, colour), colour);
  }
  // The cell holds one less than the level shown: a stored 12 reads as stopping at level 13.
  add("D レベルアップに必要な経験値の増加",
      value(number(cells::value(t, settings::kExperienceGrowthCell) + 1) + utf8(" レベルで停止")));
  add("E レベルアップ時のＨＰの増加", value(cells::digit(t, settings::kHpAgeLobbyCell, 0) == 0
                                              ? utf8("レベルごとに１つのサイの目分だけ増加")
                                              : utf8("そのたびにすべてのサイを振って決める")));
  {
    const int colour = abilityDegreeLowest(t) ? kRed : kYellow;
    add("F レベルアップ時に変化する能力値", value(abilityChoiceText(t), colour), colour);
  }
  add("G 名称の不確定名",
      {at(kValueColumn, cells::value(t, settings::kMonsterTrueNamesCell) == 0 ? utf8("モンスター　使用") : utf8("モンスター　不使用"), kYellow),
       at(62, itemNamesCell(t) == 0 ? utf8("アイテム　使用") : utf8("アイテム　不使用"), kYellow)});
  {
    // Red for anything but 0, while only 1 closes the item; a cell of 2 therefore gives a red row
    // that can still be chosen.
    const int colour = itemNamesCell(t) == 0 ? kYellow : kRed;
    add("H 不確定アイテムの鑑別", identifyValue(t, colour), colour);
  }
  add("I 危機回避判定値は", value(ownThrows(t) ? utf8("自分で設定する") : utf8("既定値を使う")));
  {
    const int colour = ownThrows(t) ? kYellow : kRed;
    add("J 危機回避判定におけるレベルの影響度", levelWeightValue(t, colour), colour);
    add(luckUsed(t) ? "K 危機回避判定における幸運度の影響度" : "K 危機回避判定における魅力度の影響",
        luckWeightValue(t, colour), colour);
  }
  add("L 戦闘盗賊の両技能を持つクラス", fighterThiefValue(t));
  add("M 罠判別・解除におけるレベルの影響度",
      {at(kNumberColumn, number(settings::trapIdentifyLevelWeight(t)), kYellow),
       at(50, number(settings::trapDisarmLevelWeight(t)), kYellow)});
  add("N 連作シナリオ設定", seriesValue(t));
  add("P 迷宮内移動時のＭＡＰ簡易表示", value(mapDisplayText(t)));

  // Built without `add`, since it is no item and has no availability. It must stay last:
  // `kCompositionBackButton` is its index, and the screen drops it with `pop_back` before a
  // dialog.
  ui::MenuEntry back{380, 414, 464, 431, {380, 414, 639, 431, "0"}, 0, 0, utf8("0 戻る")};
  back.colour = 13;
  back.graphic = ui::GraphicLabel{368, 414, 1, 0, 0, false};
  // The letter O is accepted in both cases beside the digit 0.
  back.otherKeys = {"o", "O"};
  rows.push_back({std::move(back), {}});
  return rows;
}

}  // namespace tarno::editor::system
