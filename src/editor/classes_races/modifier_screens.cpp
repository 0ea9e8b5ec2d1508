/*
 * Describes one modifier table for each of the eight abilities as data, and runs them all through
 * the same drawing, click test and value picker. `modifierTableScreen` draws the table, turns a
 * click into a column and a score, lets `pickValue` store a new value in the tables, and starts
 * again until the back box is clicked. Captions and notices refer to columns by their position in
 * the screen's list, so reordering columns means renumbering both. The row geometry is used twice,
 * in `drawTableScreen` and in `scoreAt`, and the two must change together.
 */
#include "editor/classes_races/modifier_screens.hpp"

#include <cstdlib>

#include "core/sjis.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/line_format.hpp"
#include "editor/classes_races/ability_steps.hpp"
#include "editor/classes_races/class_colours.hpp"
#include "editor/numbered_grid.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::classes_races {
namespace settings = data::settings;
namespace modifiers = data::modifiers;
using namespace tarno::literals;

namespace {

constexpr int kHalf = 10;
constexpr int kBoxWidth = 44;
constexpr int kBoxHeight = 18;
constexpr int kValueColour13 = 13;
constexpr int kNoticeColour = 3;
constexpr int kOffColour = 2;
// The percentage stands at one fixed x, just right of a box whose left edge is 120, so only a
// column placed there can use `percentBeside`.
constexpr int kPercentX = 170;
constexpr int kPercentPerStep = 5;
constexpr int kTableLeft = 120;
constexpr int kTableTop = 22;
constexpr int kTableBottom = 421;

std::string sj(const char* utf8) { return sjis::fromUtf8(utf8); }

/// The characters of a UTF-8 text, each as CP932, for a notice written
/// downwards.
std::vector<std::string> downwards(const char* utf8) {
  std::vector<std::string> characters;
  const std::string text(utf8);
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    // The lead byte tells how many bytes the character takes: below 0x80 one, below 0xE0 two,
    // below 0xF0 three, otherwise four. A kanji such as 設 is three bytes and must be cut out
    // whole, or the conversion would get a fragment. The text has to be well-formed UTF-8.
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    characters.push_back(sjis::fromUtf8(text.substr(i, length)));
    i += length;
  }
  return characters;
}

// --- the settings that show a column ---

bool damageByTables(const data::Tables& t) { return settings::damageAbilities(t) == settings::kDamageByModifierTables; }
bool dispelUsed(const data::Tables& t) { return settings::undeadDispellers(t) != settings::kDispelNobody; }
bool monsterIdentification(const data::Tables& t) { return !settings::monstersShowTrueNames(t); }
bool appraisalByCharacters(const data::Tables& t) {
  // The remainder is 0 for the setting 2, which rules the characters out, while 0 and 1 give 1 and
  // 2 and let them appraise. Items that show their true names leave nothing to appraise.
  return !settings::itemsShowTrueNames(t) && (settings::itemIdentifiers(t) + 1) % 3 > 0;
}
// The identification column serves two purposes, so it stays as long as either is in use.
bool identificationUsed(const data::Tables& t) { return monsterIdentification(t) || appraisalByCharacters(t); }
bool crisisByTable(const data::Tables& t) {
  // Both settings are needed: the avoidance factors must be the scenario's own, and the weight of
  // ability 7 must be the one that refers to the table.
  return settings::ownAvoidanceFactors(t) && settings::avoidanceAbility7Weight(t) == settings::kWeightFromModifierTable;
}

std::string identificationQuestion(const data::Tables& t) {
  if (monsterIdentification(t) && appraisalByCharacters(t)) return sj("モンスター識別・アイテム鑑別修正値はどれにしますか ？");
  if (appraisalByCharacters(t)) return sj("アイテム鑑別修正値はどれにしますか ？");
  // Reached with appraisal by characters off. The question is asked only for a shown column, so
  // monster identification is then the purpose left.
  return sj("モンスター識別修正値はどれにしますか ？");
}

// The notices share one function type that takes the tables, because some choose their wording by
// the settings; this one has no need of them.
std::vector<std::string> compositionTwoG(const data::Tables&) { return downwards("設定するにはシナリオ構成２のＧを変更"); }
std::vector<std::string> compositionOneK(const data::Tables&) { return downwards("設定するにはシナリオ構成１のＫを変更"); }
std::vector<std::string> identificationNotice(const data::Tables& t) {
  // The notice is written only while the column is hidden, when neither purpose is in use. Items
  // showing true names are then one reason and the choice of identifiers the other.
  return downwards(settings::itemsShowTrueNames(t) ? "不確定名不採用時には設定できません" : "キャラ鑑別不可時には設定できません");
}
std::vector<std::string> dispelNotice(const data::Tables&) { return downwards("解呪の不採用時には設定できません"); }

// --- the back boxes ---

struct Back {
  int left, top, right, bottom;
  std::vector<std::pair<platform::Point, std::string>> labels;
};

Back wideBack() { return {549, 360, 622, 420, {{{571, 382}, sj("戻る")}}}; }
// The narrow box has no room for the label on one line, so its two characters stand one above the
// other, 20 pixels apart.
Back narrowBack(int left, int labelX) {
  return {left, 340, 639, 420, {{{labelX, 362}, sj("戻")}, {{labelX, 382}, sj("る")}}};
}

ModifierScreen screenOf(std::vector<ModifierColumn> columns, std::vector<ModifierCaption> (*captions)(int),
                        std::vector<ModifierNotice> notices, int rightEdge, const Back& back) {
  // The back rectangle is stored both as the box to draw and as the area that takes the click.
  // Building both from one `Back` keeps them equal.
  return ModifierScreen{std::move(columns),
                        captions,
                        std::move(notices),
                        rightEdge,
                        back.left,
                        back.top,
                        back.right,
                        back.bottom,
                        back.labels,
                        {back.left, back.top, back.right, back.bottom, "0"}};
}

// Sets what every column needs; the form, the condition for showing it and the other extras keep
// their defaults until a screen changes them.
ModifierColumn column(modifiers::Table table, int boxLeft, int clickLeft, int clickRight, const char* question) {
  return ModifierColumn{.table = table, .boxLeft = boxLeft, .clickLeft = clickLeft, .clickRight = clickRight,
                        .question = sj(question)};
}

// --- the eight screens ---

ModifierScreen abilityOne() {
  ModifierColumn hit = column(modifiers::kAbility1HitRate, 120, 120, 220, "直接攻撃時の命中率修正値はどれにしますか ？");
  hit.form = CurrentForm::HitRate;
  hit.percentBeside = true;
  ModifierColumn trap = column(modifiers::kAbility1TrapDamage, 298, 221, 380, "トラップ被害軽減確率修正値はどれにしますか ？");
  // 342 is the right edge of this column's boxes, 298 + 44. While the damage column is hidden,
  // clicks further right no longer count for this one.
  trap.clickRightAlone = 342;
  ModifierColumn damage = column(modifiers::kAbility1Damage, 476, 381, 520, "直接攻撃時のダメージ修正値はどれにしますか ？");
  damage.shown = damageByTables;
  return screenOf({hit, trap, damage},
                  [](int) {
                    // The last number of a caption is the position of the column it names; that
                    // caption changes colour when the column is hidden. The first caption names no
                    // column, since the two it covers are always shown.
                    return std::vector<ModifierCaption>{{10, 0, sj("直接攻撃時の命中率修正　トラップ被害修正")},
                                                        {55, 0, sj("攻撃時のダメージ修正"), 2}};
                  },
                  {{2, 62, 4, compositionTwoG}}, 520, wideBack());
}

ModifierScreen abilityTwo() {
  // No column here depends on a setting, so the screen needs no notices and its caption names no
  // column.
  return screenOf({column(modifiers::kAbility2HpPerLevel, 120, 120, 220, "レベルアップ時のＨＰ増加修正値はどれにしますか ？"),
                   column(modifiers::kAbility2Revival, 298, 221, 380, "復活成功率修正値はどれにしますか ？"),
                   column(modifiers::kAbility2Recovery, 476, 381, 520, "回復成功率修正値はどれにしますか ？")},
                  [](int) {
                    return std::vector<ModifierCaption>{
                        {10, 0, sj("レベルアップ時のＨＰ修正　復活成功率修正　    回復成功率修正")}};
                  },
                  {}, 520, wideBack());
}

ModifierScreen abilityThree() {
  ModifierColumn effect = column(modifiers::kAbility3MagicSuccess, 298, 221, 380, "呪文効果修正値はどれにしますか ？");
  effect.form = CurrentForm::SpellEffect;
  effect.note = sj("(成功率に影響する　ダメージなどの数値には影響しない)");
  // The question is left empty because `questionBySettings` takes its place when the picker asks.
  ModifierColumn identification = column(modifiers::kAbility3Identification, 476, 381, 520, "");
  identification.shown = identificationUsed;
  identification.questionBySettings = identificationQuestion;
  return screenOf({column(modifiers::kAbility3MagicLearning, 120, 120, 220, "呪文修得修正値はどれにしますか ？"), effect,
                   identification},
                  [](int) {
                    return std::vector<ModifierCaption>{{12, 0, sj("呪文修得修正　　　　  呪文効果修正")},
                                                        {56, 0, sj("識別鑑別修正"), 2}};
                  },
                  {{2, 62, 4, identificationNotice, true}}, 520, wideBack());
}

ModifierScreen abilityFour() {
  ModifierColumn effect = column(modifiers::kAbility4HolySuccess, 298, 221, 380, "呪文効果修正値はどれにしますか ？");
  effect.form = CurrentForm::SpellEffect;
  effect.note = sj("(成功率に影響する　ＨＰ回復などの数値には影響しない)");
  ModifierColumn dispel = column(modifiers::kAbility4Dispel, 476, 381, 520, "解呪成功率修正値はどれにしますか ？");
  // Without a dispeller the column is hidden and `dispelNotice` stands in its place, though only
  // while upper rows are listed.
  dispel.shown = dispelUsed;
  return screenOf({column(modifiers::kAbility4HolyLearning, 120, 120, 220, "呪文修得修正値はどれにしますか ？"), effect,
                   dispel},
                  [](int) {
                    return std::vector<ModifierCaption>{{12, 0, sj("呪文修得修正　　　　  呪文効果修正")},
                                                        {56, 0, sj("解呪成功率修正"), 2}};
                  },
                  {{2, 62, 5, dispelNotice, true}}, 520, wideBack());
}

ModifierScreen abilityFive() {
  // Four columns reach to x 598, which leaves room at the right for the narrow back box only.
  ModifierColumn hit = column(modifiers::kAbility5HitRate, 120, 120, 220, "直接攻撃時の命中率修正値はどれにしますか ？");
  hit.form = CurrentForm::HitRate;
  return screenOf({hit, column(modifiers::kAbility5TrapDamage, 298, 221, 380, "トラップ被害軽減確率修正値はどれにしますか ？"),
                   column(modifiers::kAbility5Escape, 426, 381, 480, "逃走成功率修正値はどれにしますか ？"),
                   column(modifiers::kAbility5Initiative, 554, 481, 598, "攻撃順序判定値はどれにしますか ？")},
                  [](int) {
                    return std::vector<ModifierCaption>{
                        {9, 0, sj("直接攻撃時の命中率修正 トラップ被害修正 逃走成功率修正 攻撃順序判定修正")}};
                  },
                  {}, 598, narrowBack(609, 616));
}

ModifierScreen abilitySix() {
  ModifierColumn disarm = column(modifiers::kAbility6TrapDisarm, 298, 221, 380, "罠解除成功率修正値はどれにしますか ？");
  disarm.clickRightAlone = 342;
  ModifierColumn damage = column(modifiers::kAbility6Damage, 476, 381, 520, "攻撃時のダメージ修正値はどれにしますか ？");
  damage.shown = damageByTables;
  return screenOf({column(modifiers::kAbility6TrapIdentify, 120, 120, 220, "罠判別成功率修正値はどれにしますか ？"), disarm,
                   damage},
                  [](int) {
                    return std::vector<ModifierCaption>{{10, 0, sj("罠判別の成功率修正　     罠解除の成功率修正")},
                                                        {56, 0, sj("攻撃時のダメージ修正"), 2}};
                  },
                  {{2, 62, 4, compositionTwoG}}, 520, wideBack());
}

ModifierScreen abilitySeven() {
  // Six columns stand 89 pixels apart, with boxes from 120 to 565. Their click ranges adjoin
  // without overlapping, so an x belongs to one column at most.
  ModifierColumn hit = column(modifiers::kAbility7HitRate, 120, 120, 185, "直接攻撃時の命中率修正値はどれにしますか ？");
  hit.form = CurrentForm::HitRate;
  ModifierColumn damage = column(modifiers::kAbility7Damage, 209, 186, 275, "直接攻撃時のダメージ修正値はどれにしますか ？");
  damage.shown = damageByTables;
  ModifierColumn crisis = column(modifiers::kAbility7DangerAvoidance, 298, 276, 365, "危機回避修正値はどれにしますか ？");
  crisis.shown = crisisByTable;
  crisis.form = CurrentForm::Crisis;
  return screenOf({hit, damage, crisis,
                   column(modifiers::kAbility7Revival, 387, 366, 455, "復活成功率修正値はどれにしますか ？"),
                   column(modifiers::kAbility7TrapAvoidance, 476, 456, 545, "罠発動回避修正値はどれにしますか ？"),
                   column(modifiers::kAbility7Escape, 565, 546, 609, "逃走成功率修正値はどれにしますか ？")},
                  [](int top) {
                    // Row 1 carries captions only while the highest listed score is below 20; from
                    // 20 on, shorter wordings keep everything on row 0. The named captions follow
                    // the full line because they are printed over the gaps it leaves.
                    if (top >= 2 * kHalf) {
                      return std::vector<ModifierCaption>{
                          {15, 0, sj("命中率　                      復活成功率　罠発動回避  逃走成功率")},
                          {36, 0, sj("危機回避"), 2},
                          {25, 0, sj("ダメージ"), 1}};
                    }
                    return std::vector<ModifierCaption>{
                        {9, 0, sj("攻撃時の命中率修正　　                  　　  罠発動回避修正")},
                        {45, 1, sj("復活成功率修正　　　 逃走成功率修正")},
                        {34, 0, sj("危機回避修正"), 2},
                        {18, 1, sj("攻撃時のダメージ修正"), 1}};
                  },
                  {{2, 38, 4, compositionOneK}, {1, 30, 4, compositionTwoG}}, 609, narrowBack(619, 621));
}

ModifierScreen abilityEight() {
  // With two columns on the screen, the second takes clicks up to the right edge, far beyond its
  // boxes.
  ModifierColumn fees = column(modifiers::kAbility8FacilityFees, 298, 221, 520, "街の施設の料金修正値はどれにしますか ？");
  fees.form = CurrentForm::Fees;
  return screenOf({column(modifiers::kAbility8Friendliness, 120, 120, 220, "モンスターの友好度修正値はどれにしますか ？"), fees},
                  [](int) { return std::vector<ModifierCaption>{{14, 0, sj("友好化修正　　       施設料金修正")}}; },
                  {}, 520, wideBack());
}

// --- the value picker's two lines of boxes ---

const NumberedGrid& raisingValues() {
  // The boxes 0 to 20 start at x 10 and follow every 30 pixels, so the last one runs from 610 to
  // 638.
  static const NumberedGrid grid{.first = 0, .count = 21, .perLine = 21, .left = 10, .top = 222, .across = 30,
                                 .width = 28, .height = 28, .labelOffset = 1, .widerLabelOffset = 1, .labelDown = 6};
  return grid;
}

const NumberedGrid& loweringValues() {
  // Starting one place further right than the upper line puts each negative value under its
  // positive: 1 and -1 both stand at x 40, 20 and -20 at x 610.
  static const NumberedGrid grid{.first = -1, .step = -1, .count = 20, .perLine = 20, .left = 40, .top = 272,
                                 .across = 30, .width = 28, .height = 28, .labelOffset = 3, .widerLabelOffset = 3,
                                 .labelDown = 6};
  return grid;
}

// The upper boxes end at y 250 and the lower ones begin at 272; this line divides the gap between
// them.
constexpr int kPickerSplit = 260;

std::string currentText(const ModifierColumn& c, int v) {
  if (c.form != CurrentForm::HitRate) return "現在は"_sj + data::printedNumber(v);
  if (v == 0) return "現在は修正なし"_sj;
  // The sign goes into the word and the amount is shown without it: -3 reads as 15 ％減少. Zero has
  // its own wording above, since it is neither.
  return "現在は"_sj + data::printedNumber(kPercentPerStep * std::abs(v)) + (v > 0 ? "％増加"_sj : "％減少"_sj);
}

/// The picker for the column's cell of `score`; stores the value chosen.
void pickValue(Context& ctx, const system::SystemState& state, const ModifierColumn& c, int score) {
  platform::Screen& screen = ctx.io.screen();
  data::Tables& t = ctx.tables;
  // The picker takes over the whole screen, so the caller has to draw the table anew afterwards.
  screen.clear();
  screen.setColour(kQuestionColour);
  ui::printAt(screen, 15, 9,
              t.AbilityNames(state.currentAbility - 1) + "度"_sj + data::printedNumber(score) + "のキャラクターの"_sj);
  ui::printAt(screen, 15, 10, c.questionBySettings ? c.questionBySettings(t) : c.question);
  screen.setColour(kValueColour);
  // The current value moves down when a form prints notes of its own, so that it stays below them.
  int currentRow = 20;
  switch (c.form) {
    case CurrentForm::Number:
    case CurrentForm::HitRate: break;
    case CurrentForm::SpellEffect:
      ui::printAt(screen, 12, 20, c.note);
      currentRow = 22;
      break;
    case CurrentForm::Crisis:
      ui::printAt(screen, 30, 19, "能力値の１／６を推奨"_sj);
      currentRow = 21;
      break;
    case CurrentForm::Fees:
      ui::printAt(screen, 20, 19, "宿泊料・治療料・鑑別料・解呪料の増減（％）"_sj);
      ui::printAt(screen, 20, 20, "（アイテム売買価格には影響しません）"_sj);
      currentRow = 22;
      break;
  }
  ui::printAt(screen, 30, currentRow, currentText(c, modifiers::modifier(t, c.table, score)));
  drawNumberedGrid(screen, raisingValues());
  drawNumberedGrid(screen, loweringValues());
  // Keys mean nothing here and there is no way back: the wait ends only with a value. To keep the
  // present one, it has to be clicked again.
  const int v = ui::waitForMeaning(
      ctx, [](const std::string&) -> std::optional<int> { return std::nullopt; },
      [](ui::Click k) { return pickerValueAt(k.x, k.y); });
  modifiers::setModifier(t, c.table, score, v);
}

void drawValueBox(platform::Screen& screen, const data::Tables& t, const ModifierColumn& c, int score, int top) {
  ui::drawButton(screen, c.boxLeft, top, c.boxLeft + kBoxWidth, top + kBoxHeight);
  const int v = modifiers::modifier(t, c.table, score);
  screen.graphicText(c.boxLeft + 6, top + 1, data::singleText(static_cast<float>(v)), kValueColour13);
  // Zero has no percentage beside it; 2 is followed by 10 ％増 and -2 by 10 ％減.
  if (c.percentBeside && v != 0) {
    screen.graphicText(kPercentX, top + 1,
                       data::singleText(static_cast<float>(kPercentPerStep * std::abs(v))) + (v > 0 ? "％増"_sj : "％減"_sj),
                       kValueColour13);
  }
}

void writeNotice(platform::Screen& screen, const data::Tables& t, const ModifierNotice& n) {
  screen.setColour(kNoticeColour);
  const std::vector<std::string> characters = n.characters(t);
  for (std::size_t i = 0; i < characters.size(); ++i) {
    ui::printAt(screen, n.textColumn, n.firstRow + static_cast<int>(i), characters[i]);
  }
  // The usual colour is put back, so what is printed next does not come out in the notice's
  // colour.
  screen.setColour(kValueColour);
}

/// The table screen: the head, the captions, the notices, the rows and the back box.
ListedScores drawTableScreen(Context& ctx, system::SystemState& state, const ModifierScreen& s) {
  platform::Screen& screen = ctx.io.screen();
  const data::Tables& t = ctx.tables;
  // This comes first because it clears the screen and renews the score figures in the state; the
  // captions and rows below depend on its result.
  const ListedScores listed = drawModifierHead(ctx, state);
  for (const ModifierCaption& c : s.captions(listed.top)) {
    // The test for a value comes before the lookup, as a caption that names no column has no
    // position to look up.
    const bool off = c.names && !columnShown(t, s.columns[*c.names]);
    screen.setColour(off ? kOffColour : kValueColour);
    ui::printAt(screen, c.column, c.row, c.text);
  }
  const bool upperListed = listed.rows > kHalf;
  for (const ModifierNotice& n : s.notices) {
    // A notice explains why its column is missing, so it is dropped as soon as the column is
    // shown.
    if (columnShown(t, s.columns[n.column])) continue;
    // Written with the upper rows, such a notice stands only while one is listed.
    if (n.withUpperRows && !upperListed) continue;
    writeNotice(screen, t, n);
  }
  // Each turn draws two rows 200 pixels apart: a listed upper score, if there is one, and the
  // lower score 10 - d. For d = 3 these stand at y 82 and 282, the lower one being score 7.
  for (int d = 0; d < kHalf; ++d) {
    const int upper = listed.upper[static_cast<std::size_t>(d)];
    for (const ModifierColumn& c : s.columns) {
      if (!columnShown(t, c)) continue;
      if (upper != 0) drawValueBox(screen, t, c, upper, 20 * d + kTableTop);
    }
    for (const ModifierColumn& c : s.columns) {
      if (columnShown(t, c)) drawValueBox(screen, t, c, kHalf - d, 20 * d + 222);
    }
  }
  ui::drawButton(screen, s.backLeft, s.backTop, s.backRight, s.backBottom);
  for (const auto& [at, text] : s.backLabels) screen.graphicText(at.x, at.y, text, kValueColour13);
  screen.setColour(kValueColour);
  return listed;
}

}  // namespace

bool columnShown(const data::Tables& t, const ModifierColumn& column) {
  // A column without a condition is always shown.
  return column.shown == nullptr || column.shown(t);
}

const ModifierScreen& modifierScreen(int ability) {
  // The screens are built once, at the first call, and stay for the rest of the run, so references
  // to them remain valid. They hold the conditions as functions, not as results, so a changed
  // setting still takes effect. An ability outside 1-8 makes `at` throw.
  static const std::array<ModifierScreen, data::kAbilityCount> kScreens{abilityOne(),  abilityTwo(),   abilityThree(),
                                                                        abilityFour(), abilityFive(),  abilitySix(),
                                                                        abilitySeven(), abilityEight()};
  return kScreens.at(static_cast<std::size_t>(ability - 1));
}

std::optional<int> scoreAt(const ListedScores& listed, int y) {
  constexpr int kPitch = 20;
  constexpr int kPositions = 20;
  if (y < kTableTop) return std::nullopt;
  // Position 1 begins at y 22 and position 11 at y 222, the first row of the lower half. A click
  // at y 262 gives position 13 with remainder 0, hence score 21 - 13 = 8. Remainders above 18 fall
  // in the gap between two boxes and give nothing.
  const int p = (y - 2) / kPitch;
  if (p < 1 || p > kPositions || (y - 2) % kPitch > kBoxHeight) return std::nullopt;
  if (p > kHalf) return 2 * kHalf + 1 - p;
  const int score = listed.upper[static_cast<std::size_t>(p - 1)];
  // A blank upper position has no boxes, so a click there must not yield score 0.
  if (score == 0) return std::nullopt;
  return score;
}

TableClick tableClickAt(const data::Tables& t, const ModifierScreen& s, const ListedScores& listed, int x, int y) {
  TableClick click;
  // The back box lies right of the table's right edge on all eight screens, so it has to be tested
  // before the bounds below reject the click.
  if (s.backArea.holds(x, y)) {
    click.back = true;
    return click;
  }
  if (x < kTableLeft || x > s.rightEdge || y < kTableTop || y > kTableBottom) return click;
  const std::optional<int> score = scoreAt(listed, y);
  if (!score) return click;
  for (std::size_t i = 0; i < s.columns.size(); ++i) {
    const ModifierColumn& c = s.columns[i];
    // A column with `clickRightAlone` gives up part of its range when its right neighbour is
    // hidden. On the first ability's screen x 360 belongs to the trap column while damage is
    // shown, and to nothing otherwise.
    const bool nextHidden = i + 1 < s.columns.size() && !columnShown(t, s.columns[i + 1]);
    const int right = c.clickRightAlone != 0 && nextHidden ? c.clickRightAlone : c.clickRight;
    if (x < c.clickLeft || x > right) continue;
    // A hidden column keeps its range but yields an empty click, which the caller passes over.
    if (!columnShown(t, c)) return click;
    click.column = i;
    click.score = *score;
    return click;
  }
  return click;
}

std::optional<int> pickerValueAt(int x, int y) {
  if (x < 10 || y < 222 || y > 300) return std::nullopt;
  // The line's own top is handed on in place of y, so the height inside a line does not matter: a
  // click at y 255, below the upper boxes, still counts for the upper line, and x alone picks the
  // value.
  if (y <= kPickerSplit) return numberAt(raisingValues(), x, raisingValues().top);
  return numberAt(loweringValues(), x, loweringValues().top);
}

AbilityStep modifierTableScreen(Context& ctx, system::SystemState& state) {
  const ModifierScreen& s = modifierScreen(state.currentAbility);
  for (;;) {
    // Drawn on every turn, because the picker has cleared the screen and a value may have changed.
    // The click test uses the same list of scores as this drawing, so a row means what it shows.
    const ListedScores listed = drawTableScreen(ctx, state, s);
    const TableClick click = ui::waitForMeaning(
        ctx, [](const std::string&) -> std::optional<TableClick> { return std::nullopt; },
        [&](ui::Click c) -> std::optional<TableClick> {
          TableClick k = tableClickAt(ctx.tables, s, listed, c.x, c.y);
          // A click on neither the back box nor a cell keeps the wait going without a redraw. Past
          // this point a click that is not the way back has a column, which the lookup below
          // relies on.
          if (!k.back && !k.column) return std::nullopt;
          return k;
        });
    if (click.back) return AbilityStep::Chooser;
    pickValue(ctx, state, s.columns[*click.column], click.score);
  }
}

}  // namespace tarno::editor::classes_races
