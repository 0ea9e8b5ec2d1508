// The names, typed; the type and spell levels on a row of boxes; the level,
// typed. Each asks under the bare sheet.

#include <algorithm>
#include <string>

#include "core/sjis.hpp"
#include "data/fields/monsters.hpp"
#include "data/fields/rule_settings.hpp"
#include "editor/monster/choice_row.hpp"
#include "editor/monster/field_editors.hpp"
#include "editor/monster/sheet.hpp"
#include "editor/monster/typed_prompt.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::monster {
namespace {

using namespace tarno::literals;
namespace mon = data::monsters;
namespace settings = data::settings;

constexpr int kUpperTypes = 8;
constexpr int kLowerTypes = 7;
constexpr int kHighestDigit = 9;
constexpr int kHighestLevel = 200;

}  // namespace

void editName(Context& ctx, int monster, int column) {
  constexpr platform::Platform::TextCell kQuestion{11, 22};
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  for (;;) {
    clearPrompt(ctx);
    ui::printAt(screen, 49, 23, "１６字（全角８字）以内"_sj);
    screen.setColour(7);
    screen.locate(kQuestion.column, kQuestion.row);
    // A name goes into the scenario's files: the prompt refuses what they
    // could not hold (a comma, a colon, a leading double quote).
    const std::string answer = ctx.io.lineInput("新しい名称は ?   "_sj, platform::LineKind::FileText, kQuestion);
    if (!answer.empty()) {
      mon::setName(t, monster, column, answer);
      return;
    }
    // An empty answer keeps a stored name, but a monster must get one.
    if (!t.MonsterNames(monster, column).empty()) return;
  }
}

void editType(Context& ctx, int monster) {
  platform::Screen& screen = ctx.io.screen();
  clearPrompt(ctx);
  // The lower row has no eighth box: a click there waits on.
  std::vector<ui::MenuEntry> boxes = unlabelledRow(kUpperTypes, {10, 80, 60, 396, 413}, 1);
  const std::vector<ui::MenuEntry> lower = unlabelledRow(kLowerTypes, {10, 80, 60, 414, 431}, 1 + kUpperTypes);
  boxes.insert(boxes.end(), lower.begin(), lower.end());
  ui::drawMenu(screen, boxes);
  screen.setColour(6);
  // The prompt's own words: "DRAGON" and "UNDEAD" where the sheet shows the type's word.
  ui::printAt(screen, 0, 22,
              "1 戦士    2 魔術師  3 聖職者  4 盗賊    5 巨人    6 神仏    7 DRAGON  8 動物"_sj);
  ui::printAt(screen, 0, 23, "9 獣人    A UNDEAD  B 悪魔    C 魔物    D 昆虫    E 幻獣    F 精霊"_sj);
  mon::setType(ctx.tables, monster, askChoice(ctx, boxes, 11, 21, "モンスターのＴＹＰＥはどれにしますか ?"_sj));
}

void editLevel(Context& ctx, int monster) {
  mon::setLevel(ctx.tables, monster,
                askTyped(ctx, typedHint(1, kHighestLevel), "モンスターのＬＥＶＥＬはいくつにしますか ?  "_sj,
                         {1, kHighestLevel}));
}

void editSpellLevel(Context& ctx, int monster, SpellKind kind) {
  data::Tables& t = ctx.tables;
  const bool holy = kind == SpellKind::Holy;
  // A level above 9 would carry into the switch above the thousands digit.
  const int highest =
      std::clamp(holy ? settings::highestHolySpellLevel(t) : settings::highestMagicSpellLevel(t), 0, kHighestDigit);
  clearPrompt(ctx);
  const int level = askChoice(ctx, numberedRow(highest + 1, {152, 40, 32, 414, 431}), 11, 22,
                              holy ? "モンスターの使う神聖呪文のレベルはいくつにしますか ?"_sj
                                   : "モンスターの使う魔法呪文のレベルはいくつにしますか ?"_sj);
  if (holy) {
    mon::setHolySpellLevel(t, monster, level);
  } else {
    mon::setMagicSpellLevel(t, monster, level);
  }
}

}  // namespace tarno::editor::monster
