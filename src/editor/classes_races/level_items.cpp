#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "core/sjis.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/line_format.hpp"
#include "editor/classes_races/class_rules.hpp"
#include "editor/classes_races/class_steps.hpp"
#include "editor/classes_races/level_rule.hpp"
#include "editor/system/dialog_kit.hpp"
#include "party/abilities.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/typed_number.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::classes_races {
namespace cls = data::classes;
namespace settings = data::settings;
using namespace tarno::literals;

namespace {

constexpr int kQuestionColour = 7;
constexpr int kValueColour = 6;
constexpr int kRefusalColour = 3;
constexpr int kAcknowledgeColour = 4;
constexpr int kRefusalMs = 500;
constexpr int kLeastBase = 10;
constexpr int kMostBase = 5000;
constexpr double kLeastCoefficient = 1;
constexpr double kMostCoefficient = 3;
constexpr std::int32_t kShownLimit = 2000000000;
constexpr int kPreviewColumn = 70;
constexpr int kPreviewWidth = 10;
/// "Click Left Button" from the first poll, "   Hit Any Key   " from the
/// 51st, the count starting over past 100.
constexpr ui::BlinkCounts kHalfSecondTurns{1, 50, 100};

/// The experience needed for levels 2-20 of the class in columns 70-79 of
/// rows 1-19, and the highest level it reaches.
void levelPreview(Context& ctx, int c) {
  platform::Screen& screen = ctx.io.screen();
  const data::Tables& t = ctx.tables;
  const party::ExperienceColumn column = party::experienceColumn(t, c);
  for (int level = party::kFirstListedLevel; level <= party::kLastListedLevel; ++level) {
    const std::int32_t needed = column.neededFor(level);
    ui::printAt(screen, kPreviewColumn, level - 1,
                needed < kShownLimit ? ui::rightAligned(needed, kPreviewWidth) : "表示不能"_sj);
  }
  const LevelRuleCheck check =
      levelRuleCheck(cls::experienceForLevel2(t, c), cls::levelCoefficient(t, c), settings::experienceGrowthLimit(t));
  ui::printAt(screen, 64, 20, "レベル上限 "_sj + data::printedNumber(check.cap.value_or(kCapCountEnd)));
}

/// What a typed answer of items 4 and 5 came to.
enum class Verdict { Empty, OutOfRange, Refused, Taken };

/// The refusal message in place of the prompt, for half a second.
void refuse(Context& ctx, const std::string& message) {
  platform::Screen& screen = ctx.io.screen();
  screen.setColour(kRefusalColour);
  ui::printAt(screen, 11, 21, message);
  screen.setColour(kValueColour);
  ctx.io.sleep(kRefusalMs);
}

/// Judges the base or coefficient with the other as stored; refuses with the
/// item's message.
bool passes(Context& ctx, const LevelRuleCheck& check, const std::string& tooSmall, const std::string& tooLarge) {
  if (check.stepBelowOne) {
    refuse(ctx, tooSmall);
    return false;
  }
  if (check.tooLarge) {
    refuse(ctx, tooLarge);
    return false;
  }
  return true;
}

/// After a change: the prompt area cleared, the highest level the class now
/// reaches and a wait; nothing when the count reached 999.
void showCap(Context& ctx, const LevelRuleCheck& check) {
  platform::Screen& screen = ctx.io.screen();
  ui::eraseBox(screen, 1, 377, 638, 431);
  screen.setColour(kValueColour);
  ui::printAt(screen, 21, 21, "レベル上限"_sj);
  if (!check.cap) return;
  ui::printAt(screen, 34, 21, data::printedNumber(*check.cap));
  ui::blinkingWait(ctx, 31, 23, kAcknowledgeColour, kHalfSecondTurns);
  screen.setColour(kValueColour);
}

/// The line typed after `prompt` at (11, 21).
std::string askAtPrompt(Context& ctx, const std::string& prompt) {
  platform::Screen& screen = ctx.io.screen();
  screen.setColour(kQuestionColour);
  screen.locate(11, 21);
  return ctx.io.lineInput(prompt);
}

}  // namespace

ClassStep levelBaseItem(Context& ctx, system::SystemState& state) {
  platform::Screen& screen = ctx.io.screen();
  data::Tables& t = ctx.tables;
  const int c = state.editedClass;
  for (;;) {
    clearPrompt(screen);
    levelPreview(ctx, c);
    screen.setColour(kValueColour);
    ui::printAt(screen, 19, 23, "Input  10 - 5000               2500以下推奨"_sj);
    const std::string answer = askAtPrompt(ctx, "２レベルになるのに必要な経験値は　?   "_sj);
    // An empty line leaves the item: with a coefficient of 1, or a growth
    // limit raised since, no base would ever be taken.
    if (answer.empty()) return ClassStep::Menu1;
    const double typed = std::floor(ui::typedValue(answer));
    if (!(typed >= kLeastBase && typed <= kMostBase)) continue;
    const int base = static_cast<int>(typed);
    const LevelRuleCheck check = levelRuleCheck(base, cls::levelCoefficient(t, c), settings::experienceGrowthLimit(t));
    if (!passes(ctx, check, "小さすぎます　　　　　　　　　　　　　　　　 　"_sj,
                "大きすぎます　　　　　　　　　　　　　　　　　　"_sj)) {
      continue;
    }
    cls::setExperienceForLevel2(t, c, base);
    screen.setColour(kValueColour);
    ui::printAt(screen, 57, classTextRow(c), ui::rightAligned(base, 4));
    showCap(ctx, check);
    return ClassStep::Menu1;
  }
}

ClassStep levelCoefficientItem(Context& ctx, system::SystemState& state) {
  platform::Screen& screen = ctx.io.screen();
  data::Tables& t = ctx.tables;
  const int c = state.editedClass;
  for (;;) {
    clearPrompt(screen);
    levelPreview(ctx, c);
    screen.setColour(kValueColour);
    ui::printAt(screen, 5, 23, "１以上３以下の正の実数   (小数点以下５桁まで)"_sj);
    ui::printAt(screen, 58, 23, coefficientRecommendation(c));
    const std::string answer = askAtPrompt(ctx, "次のレベルへの経験値は今のレベルの値の何倍　?   "_sj);
    if (answer.empty()) return ClassStep::Menu1;
    const double typed = ui::typedValue(answer);
    if (!(typed >= kLeastCoefficient && typed <= kMostCoefficient)) continue;
    const double k = asFileKeeps(typed);
    const LevelRuleCheck check = levelRuleCheck(cls::experienceForLevel2(t, c), k, settings::experienceGrowthLimit(t));
    if (!passes(ctx, check, "小さすぎます　　　　　　　　　　　　　　　　　　       "_sj,
                "大きすぎます　　　　　　　　　　　　　　　　　　       "_sj)) {
      continue;
    }
    cls::setLevelCoefficient(t, c, k);
    screen.setColour(kValueColour);
    ui::blankText(screen, 61, classTextRow(c), 10);
    ui::printAt(screen, 62, classTextRow(c), data::printedNumber(cls::levelCoefficient(t, c)));
    showCap(ctx, check);
    return ClassStep::Menu1;
  }
}

ClassStep dispelItem(Context& ctx, system::SystemState& state) {
  platform::Screen& screen = ctx.io.screen();
  data::Tables& t = ctx.tables;
  const int c = state.editedClass;
  screen.clear();
  constexpr int kSteps = 9;
  const std::vector<ui::MenuEntry> boxes = system::choiceBoxes(272, 520, 49, 36, 30, kSteps);
  ui::drawMenu(screen, boxes);
  screen.setColour(kQuestionColour);
  ui::printAt(screen, 4, 4, "モンスター解呪成功率の"_sj);
  ui::printAt(screen, 4, 6, "修正値はいくつにしますか？"_sj);
  static constexpr std::array kLabels{"1     ０％",   "2   －１０％", "3   －２０％", "4   －３０％", "5   －４０％",
                                      "6   －５０％", "7   －６０％", "8   －７０％", "9   －８０％"};
  screen.setColour(kValueColour);
  for (int i = 1; i <= kSteps; ++i) {
    ui::printAt(screen, 32, 2 * i + 1, sjis::fromUtf8(kLabels[static_cast<std::size_t>(i - 1)]));
  }
  ui::printAt(screen, 36, 21, "現在は"_sj + data::printedNumber(-10 * cls::dispelModifierSteps(t, c)) + "%");
  ui::printAt(screen, 36, 23, dispelRecommendation(c));
  const int chosen = system::waitForChoiceBox(ctx, boxes);
  cls::setDispelModifierSteps(t, c, chosen - 1);
  screen.clear();
  drawClassHead(ctx);
  return ClassStep::Menu1;
}

}  // namespace tarno::editor::classes_races
