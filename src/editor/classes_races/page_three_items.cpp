#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/digits.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/line_format.hpp"
#include "editor/classes_races/class_rules.hpp"
#include "editor/classes_races/class_steps.hpp"
#include "editor/system/dialog_kit.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::classes_races {
namespace cls = data::classes;
namespace settings = data::settings;
using namespace tarno::literals;

namespace {

constexpr int kQuestionColour = 7;
constexpr int kValueColour = 6;
constexpr int kBoxLeft = 232;
constexpr int kBoxRight = 480;
constexpr int kBoxPitch = 36;
constexpr int kBoxHeight = 30;
constexpr int kValueTop = 49;   ///< the value screens' first box
constexpr int kGrowthTop = 13;  ///< the growth rule's, one box higher

/// A full screen of `count` value boxes: cleared, the boxes drawn.
std::vector<ui::MenuEntry> valueScreen(platform::Screen& screen, int top, int count) {
  screen.clear();
  std::vector<ui::MenuEntry> boxes = system::choiceBoxes(kBoxLeft, kBoxRight, top, kBoxPitch, kBoxHeight, count);
  ui::drawMenu(screen, boxes);
  return boxes;
}

/// Prints texts at column `column`, the first at `firstRow`, each two rows below the last.
void printEveryOtherRow(platform::Screen& screen, int column, int firstRow, std::span<const char* const> texts,
                        int colour) {
  screen.setColour(colour);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    ui::printAt(screen, column, firstRow + 2 * static_cast<int>(i), sjis::fromUtf8(texts[i]));
  }
}

/// Waits for a box of `boxes` (its place, 0 first) or a key `byKey` reads.
template <class ByKey>
int waitForValue(Context& ctx, const std::vector<ui::MenuEntry>& boxes, ByKey byKey) {
  return ui::waitForMeaning(ctx, byKey, [&](ui::Click c) -> std::optional<int> {
    const std::optional<std::size_t> at = ui::entryAt(boxes, c.x, c.y);
    if (!at) return std::nullopt;
    return static_cast<int>(*at);
  });
}

/// A key read by its numeric value (a non-digit is 0), taken up to `most`.
auto valueUpTo(int most) {
  return [most](const std::string& key) -> std::optional<int> {
    const int v = ui::keyValue(key);
    if (v > most) return std::nullopt;
    return v;
  };
}

constexpr std::array<const char*, 10> kGrowthTexts{
    "１レベルにつき５％増", "１レベルにつき３％増", "２レベルにつき５％増", "１レベルにつき２％増",
    "３レベルにつき５％増", "１レベルにつき１％増", "２レベルにつき１％増", "３レベルにつき１％増",
    "５レベルにつき１％増", "１０レベルにつき１％増"};

std::optional<int> growthOfKey(const std::string& key) {
  if (key == "A" || key == "a") return 9;
  const int v = ui::keyValue(key);
  if (v >= 1) return v - 1;
  return std::nullopt;
}

void hitRateBase(Context& ctx, int c) {
  platform::Screen& screen = ctx.io.screen();
  const std::vector<ui::MenuEntry> boxes = valueScreen(screen, kValueTop, 7);
  screen.setColour(kQuestionColour);
  ui::printAt(screen, 4, 4, "命中率の基本値は"_sj);
  ui::printAt(screen, 4, 6, "いくつにしますか？"_sj);
  static constexpr std::array kChoices{"0     ０％", "1     ５％", "2   １０％", "3   １５％",
                                       "4   ２０％", "5   ２５％", "6   ３０％"};
  printEveryOtherRow(screen, 27, 3, kChoices, kValueColour);
  ui::printAt(screen, 34, 18, "現在は"_sj + data::printedNumber(cls::baseHitRateSteps(ctx.tables, c) * 5) + "%");
  ui::printAt(screen, 36, 21, hitRateRecommendation(c));
  cls::setBaseHitRateSteps(ctx.tables, c, waitForValue(ctx, boxes, valueUpTo(6)));
}

void hitRateGrowth(Context& ctx, int c) {
  platform::Screen& screen = ctx.io.screen();
  const std::vector<ui::MenuEntry> boxes = valueScreen(screen, kGrowthTop, 10);
  screen.setColour(kQuestionColour);
  for (int j = 0; j < 10; ++j) ui::printAt(screen, 27, 2 * j + 1, ui::keyOfNumber(j + 1));
  static constexpr std::array kQuestion{"キャラクター側における", "直接攻撃時の命中率は", "攻撃を行う",
                                        "キャラクターのレベル"};
  printEveryOtherRow(screen, 4, 4, kQuestion, kValueColour);
  printEveryOtherRow(screen, 31, 1, kGrowthTexts, kValueColour);
  ui::printAt(screen, 32, 21, "現在は"_sj);
  ui::printAt(screen, 40, 21, sjis::fromUtf8(kGrowthTexts.at(static_cast<std::size_t>(cls::hitRateGrowth(ctx.tables, c)))));
  screen.setColour(kQuestionColour);
  ui::printAt(screen, 36, 23, "どれにしますか ?"_sj);
  screen.setColour(kValueColour);
  cls::setHitRateGrowth(ctx.tables, c, waitForValue(ctx, boxes, growthOfKey));
}

void attackBase(Context& ctx, int c) {
  platform::Screen& screen = ctx.io.screen();
  const std::vector<ui::MenuEntry> boxes = valueScreen(screen, kValueTop, 6);
  screen.setColour(kQuestionColour);
  ui::printAt(screen, 4, 4, "攻撃回数の基本値は"_sj);
  ui::printAt(screen, 4, 6, "いくつにしますか？"_sj);
  static constexpr std::array kChoices{"０", "１", "２", "３", "４", "５"};
  printEveryOtherRow(screen, 31, 3, kChoices, kValueColour);
  ui::printAt(screen, 32, 18, "現在は"_sj + data::printedNumber(cls::baseAttacks(ctx.tables, c)));
  cls::setBaseAttacks(ctx.tables, c, waitForValue(ctx, boxes, valueUpTo(5)));
}

void attackInterval(Context& ctx, int c) {
  platform::Screen& screen = ctx.io.screen();
  const std::vector<ui::MenuEntry> boxes = valueScreen(screen, kValueTop, 10);
  screen.setColour(kQuestionColour);
  ui::printAt(screen, 4, 4, "攻撃回数は"_sj);
  ui::printAt(screen, 4, 6, "何レベルごとに"_sj);
  ui::printAt(screen, 4, 8, "増加しますか？"_sj);
  static constexpr std::array kChoices{"増加しない", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
  printEveryOtherRow(screen, 31, 3, kChoices, kValueColour);
  const int v = cls::levelsPerExtraAttack(ctx.tables, c);
  ui::printAt(screen, 32, 23, v > 0 ? "現在は"_sj + data::printedNumber(v) + "レベルごと"_sj : "現在は 増加しない"_sj);
  cls::setLevelsPerExtraAttack(ctx.tables, c, waitForValue(ctx, boxes, valueUpTo(9)));
}

void trapIdentification(Context& ctx, int c) {
  platform::Screen& screen = ctx.io.screen();
  const std::vector<ui::MenuEntry> boxes = valueScreen(screen, kValueTop, 10);
  screen.setColour(kQuestionColour);
  ui::printAt(screen, 4, 4, "宝箱の罠を判別する"_sj);
  // Ability 6 stands in for agility while it is in use; the words are fixed.
  constexpr int kDexterity = 6;
  ui::printAt(screen, 4, 6, settings::abilityUsed(ctx.tables, kDexterity) ? "能力は器用度の"_sj : "能力は敏捷度の"_sj);
  ui::printAt(screen, 4, 8, "何倍？"_sj);
  static constexpr std::array kChoices{"能力無し", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
  printEveryOtherRow(screen, 31, 3, kChoices, kValueColour);
  const int n = cls::trapIdentifySkill(ctx.tables, c);
  ui::printAt(screen, 32, 23, n == 0 ? "現在は 能力無し"_sj : "現在は"_sj + data::printedNumber(n) + "倍"_sj);
  ui::printAt(screen, 6, 16, identifyRecommendation(c));
  cls::setTrapIdentifySkill(ctx.tables, c, waitForValue(ctx, boxes, valueUpTo(9)));
}

void trapDisarming(Context& ctx, int c) {
  platform::Screen& screen = ctx.io.screen();
  const std::vector<ui::MenuEntry> boxes = valueScreen(screen, kValueTop, 10);
  screen.setColour(kQuestionColour);
  ui::printAt(screen, 4, 4, "宝箱の罠を"_sj);
  ui::printAt(screen, 4, 6, "解除する"_sj);
  ui::printAt(screen, 4, 8, "能力は？"_sj);
  static constexpr std::array kChoices{"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
  printEveryOtherRow(screen, 31, 3, kChoices, kValueColour);
  ui::printAt(screen, 32, 23, "現在は"_sj + data::printedNumber(cls::trapDisarmSkill(ctx.tables, c)));
  ui::printAt(screen, 6, 16, disarmRecommendation(ctx.tables, c));
  writeTrapDisarmSkill(ctx.tables, c, waitForValue(ctx, boxes, valueUpTo(9)));
}

}  // namespace

ClassStep hitRateItem(Context& ctx, system::SystemState& state) {
  hitRateBase(ctx, state.editedClass);
  hitRateGrowth(ctx, state.editedClass);
  return ClassStep::Menu3;
}

ClassStep attackCountItem(Context& ctx, system::SystemState& state) {
  attackBase(ctx, state.editedClass);
  // With one interval for every class, the class's own stays as it is.
  if (settings::levelsPerAttack(ctx.tables) == 0) attackInterval(ctx, state.editedClass);
  return ClassStep::Menu3;
}

ClassStep chestTrapsItem(Context& ctx, system::SystemState& state) {
  trapIdentification(ctx, state.editedClass);
  trapDisarming(ctx, state.editedClass);
  return ClassStep::Menu3;
}

}  // namespace tarno::editor::classes_races
