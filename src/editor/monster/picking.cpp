// The picking pages: the monster list of the current page with its two
// buttons below, answered by a click alone. The selection page picks the
// monster to edit, the copy-target page where to copy it.

#include "core/sjis.hpp"
#include "editor/list_pages.hpp"
#include "editor/monster/edit_screen.hpp"
#include "editor/monster/picking_page.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::monster {
namespace {

using namespace tarno::literals;

const ListPageButtons& selectionButtons() {
  static const ListPageButtons buttons{
      ui::MenuEntry{8, 384, 120, 425, {8, 384, 120, 425, "0"}, 6, 22, "戻る"_sj},
      ui::MenuEntry{440, 384, 580, 425, {440, 384, 580, 425, "N"}, 56, 22, "次のページを見る"_sj},
      kPickingNoteColumn,
  };
  return buttons;
}

const ListPageButtons& copyTargetButtons() {
  static const ListPageButtons buttons{
      ui::MenuEntry{1, 384, 85, 425, {1, 384, 85, 425, "0"}, 2, 22, "取り消し"_sj},
      ui::MenuEntry{440, 384, 580, 425, {440, 384, 580, 425, "N"}, 56, 22, "次のページを見る"_sj},
      kPickingNoteColumn,
  };
  return buttons;
}

/// The monster row clicked on the pages, or nothing for the left button.
std::optional<int> pickOnPage(Context& ctx, MonsterState& state, const ListPageButtons& buttons,
                              const Prompt& prompt) {
  drawPickingPrompt(ctx, prompt);
  const std::optional<int> number = waitOnListPages(ctx, ListKind::Monsters, state.page, buttons);
  if (!number) return std::nullopt;
  return *number - 1;
}

}  // namespace

void drawPickingPrompt(Context& ctx, const Prompt& prompt) {
  platform::Screen& screen = ctx.io.screen();
  screen.filledBox(0, 360, 639, 431, 0);
  ui::blankRows(screen, 20, 23);
  screen.setColour(7);
  ui::printAt(screen, prompt.column, prompt.row, prompt.text);
}

MonsterStep selectMonster(Context& ctx, MonsterState& state) {
  const std::optional<int> row = pickOnPage(ctx, state, selectionButtons(), {19, 22, "どのモンスターを選択しますか ?"_sj});
  if (!row) return MonsterStep::Exit;
  state.current = *row;
  return MonsterStep::Screen;
}

std::optional<int> pickCopyTarget(Context& ctx, MonsterState& state) {
  return pickOnPage(ctx, state, copyTargetButtons(), {12, 21, "何番のモンスターのところにコピーしますか ?"_sj});
}

}  // namespace tarno::editor::monster
