// The class change and ageing items of the difficulty (1) list: the
// experience and abilities kept at a class change, the spells kept, and
// the years added at a resurrection and at a class change.

#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/settings_cells.hpp"
#include "data/line_format.hpp"
#include "data/tables.hpp"
#include "editor/system/dialog_kit.hpp"
#include "editor/system/difficulty_items.hpp"
#include "platform/platform.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"
#include "ui/yes_no.hpp"

namespace tarno::editor::system {
namespace {

using namespace tarno::literals;
namespace settings = data::settings;
namespace cells = data::settings::cells;

constexpr TypedCell kYearsTyped{61, 7};
constexpr int kQuestionRow = 23;

std::string number(double v) { return data::printedNumber(v); }

/// The abilities' question after the experience: a click on one of two
/// boxes; keys wait.
void askAbilityReset(Context& ctx) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  printQuestion(screen, 17, 7, "クラス変更後の能力値は種族本来の値に戻りますか ?"_sj);
  const std::vector<ui::MenuEntry> boxes = sideBySideBoxes("戻 る"_sj, 25, "戻らない"_sj, 48);
  ui::drawMenu(screen, boxes);
  const bool reset = cells::value(t, settings::kResetAbilitiesCell) != 0;
  printHint(screen, 31, 13, "現在は "_sj + (reset ? "戻る"_sj : "戻らない"_sj));
  settings::setResetAbilitiesOnClassChange(t, waitForClickOnBox(ctx, boxes) == 0);
}

/// A yes/no question on the bottom row, over what the list left.
bool askOnBottomRow(Context& ctx, const std::string& question) {
  platform::Screen& screen = ctx.io.screen();
  clearPromptRow(screen);
  printQuestion(screen, 4, kQuestionRow, question);
  return askYesNoOnBottomRow(ctx);
}

/// Prints a question's wording and current years over the last one's, then
/// takes the years.
int askYears(Context& ctx, const SystemState& state, const std::string& wording, const std::string& current) {
  platform::Screen& screen = ctx.io.screen();
  printQuestion(screen, 11, 6, wording);
  printHint(screen, 25, 9, current);
  return enterNumber(ctx, state, 0, 9, kYearsTyped);
}

}  // namespace

SystemStep editClassChange(Context& ctx, const SystemState& state) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  printQuestion(screen, 17, 7, "クラス変更後の経験値は元の値の何％になりますか ?"_sj);
  printHint(screen, 25, 9, "現在は "_sj + number(settings::classChangeExperiencePercent(t)));
  settings::setClassChangeExperiencePercent(t, enterNumber(ctx, state, 0, 100, TypedCell{67, 7}));
  if (cells::value(t, settings::kNoRacesCell) != 1) askAbilityReset(ctx);
  return SystemStep::Difficulty1;
}

SystemStep editClassChangeSpells(Context& ctx) {
  data::Tables& t = ctx.tables;
  if (!askOnBottomRow(ctx, "クラスを変更した後にも以前覚えた呪文は使えますか ?"_sj)) {
    settings::setSpellsAfterClassChange(t, settings::kSpellsLost);
    return SystemStep::Difficulty1;
  }
  // Spell points have no uses to lower.
  if (cells::value(t, settings::kSpellSystemCell) == settings::kSpellPoints) {
    settings::setSpellsAfterClassChange(t, settings::kSpellsUnchanged);
    return SystemStep::Difficulty1;
  }
  const bool fewer = askOnBottomRow(ctx, "クラスを変更後には呪文の使用回数は減りますか ?    "_sj);
  settings::setSpellsAfterClassChange(t, fewer ? settings::kSpellsFewerUses : settings::kSpellsUnchanged);
  return SystemStep::Difficulty1;
}

SystemStep editAgeing(Context& ctx, const SystemState& state) {
  data::Tables& t = ctx.tables;
  ctx.io.screen().clear();
  settings::setTempleResurrectionYears(
      t, askYears(ctx, state, "神殿での蘇生時に年齢はいくつ増加しますか ?"_sj,
                  "現在は "_sj + number(settings::templeResurrectionYears(t)) + "年"_sj));
  // "呪文" over "神殿" turns the question to a resurrection by spell.
  settings::setSpellResurrectionYears(
      t, askYears(ctx, state, "呪文"_sj, "現在は "_sj + number(settings::spellResurrectionYears(t)) + "年   "_sj));
  if (cells::value(t, settings::kNoClassChangeCell) == 1) return SystemStep::Difficulty1;
  const int classChangeDigit = cells::digit(t, settings::kClassChangeDispelDisarmCell, 0);
  settings::setClassChangeYears(t, askYears(ctx, state, "クラス変更時に年齢はいくつ増加しますか ?    "_sj,
                                            "現在は "_sj + number(classChangeDigit) + "年    "_sj));
  return SystemStep::Difficulty1;
}

}  // namespace tarno::editor::system
