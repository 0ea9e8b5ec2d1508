#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/line_format.hpp"
#include "editor/classes_races/class_colours.hpp"
#include "editor/classes_races/class_rules.hpp"
#include "editor/classes_races/class_steps.hpp"
#include "editor/classes_races/level_rule.hpp"
#include "editor/classes_races/value_screen.hpp"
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

/// An item typed at the prompt and judged by the level-up rule with the
/// class's other value as stored.
struct TypedLevelItem {
  std::string prompt;
  /// The lines of row 23 under the prompt, by the class row.
  std::vector<PlacedText> (*hints)(int cls);
  /// The typed value as it is judged and stored, or none when out of range.
  std::optional<double> (*accepted)(double typed);
  LevelRuleCheck (*check)(const data::Tables& t, int cls, double v);
  std::string tooSmall;
  std::string tooLarge;
  /// Stores the value and prints it in the class's row.
  void (*store)(Context& ctx, int cls, double v);
};

/// Asks until a value passes, then stores it and shows the cap; an empty
/// line leaves with nothing changed (with a coefficient of 1, or a growth
/// limit raised since, no base would ever be taken).
ClassStep runTypedLevelItem(Context& ctx, int c, const TypedLevelItem& item) {
  platform::Screen& screen = ctx.io.screen();
  for (;;) {
    clearPrompt(screen);
    levelPreview(ctx, c);
    for (const PlacedText& hint : item.hints(c)) {
      screen.setColour(hint.colour);
      ui::printAt(screen, hint.column, hint.row, hint.text);
    }
    const std::string answer = askAtPrompt(ctx, item.prompt);
    if (answer.empty()) return ClassStep::Menu1;
    const std::optional<double> v = item.accepted(ui::typedValue(answer));
    if (!v) continue;
    const LevelRuleCheck check = item.check(ctx.tables, c, *v);
    if (!passes(ctx, check, item.tooSmall, item.tooLarge)) continue;
    item.store(ctx, c, *v);
    showCap(ctx, check);
    return ClassStep::Menu1;
  }
}

const TypedLevelItem& levelBase() {
  static const TypedLevelItem item{
      .prompt = "２レベルになるのに必要な経験値は　?   "_sj,
      .hints = [](int) {
        return std::vector<PlacedText>{{19, 23, "Input  10 - 5000               2500以下推奨"_sj, kValueColour}};
      },
      .accepted = [](double typed) -> std::optional<double> {
        const double whole = std::floor(typed);
        if (!(whole >= kLeastBase && whole <= kMostBase)) return std::nullopt;
        return whole;
      },
      .check = [](const data::Tables& t, int c, double base) {
        return levelRuleCheck(static_cast<int>(base), cls::levelCoefficient(t, c), settings::experienceGrowthLimit(t));
      },
      .tooSmall = "小さすぎます　　　　　　　　　　　　　　　　 　"_sj,
      .tooLarge = "大きすぎます　　　　　　　　　　　　　　　　　　"_sj,
      .store = [](Context& ctx, int c, double v) {
        const int base = static_cast<int>(v);
        cls::setExperienceForLevel2(ctx.tables, c, base);
        platform::Screen& screen = ctx.io.screen();
        screen.setColour(kValueColour);
        ui::printAt(screen, 57, classTextRow(c), ui::rightAligned(base, 4));
      }};
  return item;
}

const TypedLevelItem& levelCoefficient() {
  static const TypedLevelItem item{
      .prompt = "次のレベルへの経験値は今のレベルの値の何倍　?   "_sj,
      .hints = [](int c) {
        return std::vector<PlacedText>{{5, 23, "１以上３以下の正の実数   (小数点以下５桁まで)"_sj, kValueColour},
                                       {58, 23, coefficientRecommendation(c), kValueColour}};
      },
      .accepted = [](double typed) -> std::optional<double> {
        if (!(typed >= kLeastCoefficient && typed <= kMostCoefficient)) return std::nullopt;
        return asFileKeeps(typed);
      },
      .check = [](const data::Tables& t, int c, double k) {
        return levelRuleCheck(cls::experienceForLevel2(t, c), k, settings::experienceGrowthLimit(t));
      },
      .tooSmall = "小さすぎます　　　　　　　　　　　　　　　　　　       "_sj,
      .tooLarge = "大きすぎます　　　　　　　　　　　　　　　　　　       "_sj,
      .store = [](Context& ctx, int c, double k) {
        cls::setLevelCoefficient(ctx.tables, c, k);
        platform::Screen& screen = ctx.io.screen();
        screen.setColour(kValueColour);
        ui::blankText(screen, 61, classTextRow(c), 10);
        ui::printAt(screen, 62, classTextRow(c), data::printedNumber(cls::levelCoefficient(ctx.tables, c)));
      }};
  return item;
}

/// The dispel modifier's nine steps, 0 % to -80 %, keys "1"-"9".
const ValueScreen& dispelSteps() {
  static const ValueScreen screen{
      .boxLeft = 272,
      .boxRight = 520,
      .count = 9,
      .texts = [] {
        std::vector<PlacedText> texts =
            everyOtherRow(4, 4, {"モンスター解呪成功率の", "修正値はいくつにしますか？"}, kQuestionColour);
        const std::vector<PlacedText> steps =
            everyOtherRow(32, 3,
                          {"1     ０％", "2   －１０％", "3   －２０％", "4   －３０％", "5   －４０％", "6   －５０％",
                           "7   －６０％", "8   －７０％", "9   －８０％"},
                          kValueColour);
        texts.insert(texts.end(), steps.begin(), steps.end());
        return texts;
      }(),
      .now =
          [](const data::Tables& t, int c) {
            return std::vector<PlacedText>{
                {36, 21, "現在は"_sj + data::printedNumber(-10 * cls::dispelModifierSteps(t, c)) + "%", kValueColour},
                {36, 23, dispelRecommendation(c), kValueColour}};
          },
      .byKey = [](const std::string& key) -> std::optional<int> {
        const int n = ui::keyValue(key);
        if (n >= 1 && n <= 9) return n - 1;
        return std::nullopt;
      },
      .store = cls::setDispelModifierSteps};
  return screen;
}

}  // namespace

ClassStep levelBaseItem(Context& ctx, system::SystemState& state) {
  return runTypedLevelItem(ctx, state.editedClass, levelBase());
}

ClassStep levelCoefficientItem(Context& ctx, system::SystemState& state) {
  return runTypedLevelItem(ctx, state.editedClass, levelCoefficient());
}

ClassStep dispelItem(Context& ctx, system::SystemState& state) {
  runValueScreen(ctx, state.editedClass, dispelSteps());
  ctx.io.screen().clear();
  drawClassHead(ctx);
  return ClassStep::Menu1;
}

}  // namespace tarno::editor::classes_races
