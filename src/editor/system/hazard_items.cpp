// The battle and hazard items of the difficulty (1) list: the defence
// effect, the monsters' breath, pit and poison damage, and the level-1
// special rule.

#include <string>

#include "core/sjis.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/settings_cells.hpp"
#include "data/line_format.hpp"
#include "data/tables.hpp"
#include "editor/system/dialog_kit.hpp"
#include "editor/system/difficulty_items.hpp"
#include "editor/system/difficulty_list.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::system {
namespace {

using namespace tarno::literals;
namespace settings = data::settings;

constexpr int kQuestionColour = 7;
constexpr int kHintColour = 6;
constexpr int kLowLevelRuleDigit = 1;

std::string number(double v) { return data::printedNumber(v); }

/// Clears the screen and prints the question at (column, 7) and the
/// current value's line at (25, 9).
void ask(platform::Screen& screen, int column, const std::string& question, const std::string& current) {
  screen.clear();
  screen.setColour(kQuestionColour);
  ui::printAt(screen, column, 7, question);
  screen.setColour(kHintColour);
  ui::printAt(screen, 25, 9, "現在は "_sj + current);
}

}  // namespace

SystemStep editGuard(Context& ctx, const SystemState& state) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  const int current = guardShown(t);
  ask(screen, 15, "戦闘時に防御に徹したときの命中率低下の程度は？"_sj,
      number(current) + "      （"_sj + number(current * 5) + "％低下 ）"_sj);
  ui::printAt(screen, 30, 20, "２を推奨"_sj);
  settings::setGuardStrength(t, enterNumber(ctx, state, 0, 5, TypedCell{67, 7}));
  return SystemStep::Difficulty1;
}

SystemStep editBreath(Context& ctx, const SystemState& state) {
  data::Tables& t = ctx.tables;
  ask(ctx.io.screen(), 17, "ブレスの威力はモンスターのＨＰの何％にしますか ?"_sj, number(settings::breathPower(t)));
  settings::setBreathPower(t, enterNumber(ctx, state, 1, 100, TypedCell{67, 7}));
  return SystemStep::Difficulty1;
}

SystemStep editHazards(Context& ctx, const SystemState& state) {
  constexpr TypedCell kTyped{71, 7};
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  ask(screen, 15, "落とし穴に落ちたときのダメージはＨＰの何％にしますか ?"_sj, number(settings::pitDamage(t)));
  settings::setPitDamage(t, enterNumber(ctx, state, 1, 100, kTyped));
  ask(screen, 15, "毒のダメージはＨＰの何％にしますか ?"_sj, number(settings::poisonDamage(t)) + "         (一歩ごとに)"_sj);
  settings::setPoisonDamage(t, enterNumber(ctx, state, 1, 100, kTyped));
  return SystemStep::Difficulty1;
}

SystemStep flipLevelOneRule(Context& ctx) {
  // Flipped as the list shows it ("有" only for a 0), keeping every other digit.
  data::settings::cells::flipDigitFlag(ctx.tables, settings::kFleeAvoidanceEscapeCell, kLowLevelRuleDigit);
  return SystemStep::Difficulty1;
}

}  // namespace tarno::editor::system
