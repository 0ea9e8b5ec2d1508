// The companion: the monster that may come with this one as the next group
// of an encounter, picked on a list page, and the chance that it comes.

#include "core/sjis.hpp"
#include "data/fields/monsters.hpp"
#include "data/fields/names.hpp"
#include "data/line_format.hpp"
#include "data/tables.hpp"
#include "editor/list_pages.hpp"
#include "editor/monster/edit_screen.hpp"
#include "editor/monster/picking_page.hpp"
#include "editor/number_picker.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::monster {
namespace {

using namespace tarno::literals;
namespace mon = data::monsters;

constexpr int kHighestChance = 100;

const ListPageButtons& companionButtons() {
  static const ListPageButtons buttons{
      ui::MenuEntry{8, 384, 120, 425, {8, 384, 120, 425, "0"}, 6, 22, "戻る"_sj},
      ui::MenuEntry{488, 384, 628, 425, {488, 384, 628, 425, "N"}, 62, 22, "次のページを見る"_sj},
      19,
  };
  return buttons;
}

void drawCompanionPrompt(Context& ctx, const MonsterState& state) {
  platform::Screen& screen = ctx.io.screen();
  drawPickingPrompt(ctx, {17, 21, "他のどのモンスターを伴って出現しますか ?"_sj});
  screen.setColour(6);
  // A hand-edited companion outside the monsters names no one.
  ui::printAt(screen, 17, 22,
              "現在は "_sj + data::names::monsterName(ctx.tables, mon::companion(ctx.tables, state.current)));
}

int askChance(Context& ctx, const MonsterState& state, KeyMode mode) {
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  screen.setColour(7);
  ui::printAt(screen, 11, 7, "他のモンスターを伴って出現する確率は ?"_sj);
  screen.setColour(6);
  ui::printAt(screen, 11, 9, "現在は "_sj + data::printedNumber(mon::companionChance(ctx.tables, state.current)));
  return pickNumberAt(ctx, 0, kHighestChance,
                      mode == KeyMode::Key ? std::optional<TypedCell>(TypedCell{51, 7}) : std::nullopt);
}

}  // namespace

MonsterStep editCompanion(Context& ctx, MonsterState& state, KeyMode mode) {
  drawCompanionPrompt(ctx, state);
  const std::optional<int> number = waitOnListPages(ctx, ListKind::Monsters, state.page, companionButtons());
  if (!number) return MonsterStep::Exit;
  // The companion is stored at once; the chance cannot be left unanswered.
  mon::setCompanion(ctx.tables, state.current, *number - 1);
  mon::setCompanionChance(ctx.tables, state.current, askChance(ctx, state, mode));
  return MonsterStep::Screen;
}

}  // namespace tarno::editor::monster
