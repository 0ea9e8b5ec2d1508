// The picking pages: the monster list of the current page with its two
// buttons below, answered by a click alone. The selection page picks the
// monster to edit, the copy-target page where to copy it.

#include "core/sjis.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "editor/list_pages.hpp"
#include "editor/monster/edit_screen.hpp"
#include "editor/monster/picking_page.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::monster {
namespace {

using namespace tarno::literals;

constexpr int kNoteColumn = 24;

const std::vector<ui::MenuEntry>& selectionButtons() {
  static const std::vector<ui::MenuEntry> entries{
      {8, 384, 120, 425, {8, 384, 120, 425, kBackButton}, 6, 22, "戻る"_sj},
      {440, 384, 580, 425, {440, 384, 580, 425, kNextButton}, 56, 22, "次のページを見る"_sj},
  };
  return entries;
}

const std::vector<ui::MenuEntry>& copyTargetButtons() {
  static const std::vector<ui::MenuEntry> entries{
      {1, 384, 85, 425, {1, 384, 85, 425, kBackButton}, 2, 22, "取り消し"_sj},
      {440, 384, 580, 425, {440, 384, 580, 425, kNextButton}, 56, 22, "次のページを見る"_sj},
  };
  return entries;
}

/// The page drawn and waited on until a cell or the left button is clicked;
/// the next-page button turns the page and draws it again.
ListPick pickOnPage(Context& ctx, MonsterState& state, std::span<const ui::MenuEntry> buttons, const Prompt& prompt) {
  for (;;) {
    drawPickingPage(ctx, state.page, buttons, prompt);
    const ListPick pick = waitOnListPage(ctx, buttons, kNoteColumn);
    if (pick.button != kNextButton) return pick;
    state.page = nextListPage(state.page);
  }
}

}  // namespace

void drawPickingPage(Context& ctx, int page, std::span<const ui::MenuEntry> buttons, const Prompt& prompt) {
  platform::Screen& screen = ctx.io.screen();
  ctx.tables.ParameterBlock(data::pb::kListPage) = page;
  drawListPage(ctx, ListKind::Monsters);
  screen.filledBox(0, 360, 639, 431, 0);
  ui::blankRows(screen, 20, 23);
  ui::drawMenu(screen, buttons);
  screen.setColour(7);
  ui::printAt(screen, prompt.column, prompt.row, prompt.text);
}

MonsterStep selectMonster(Context& ctx, MonsterState& state) {
  const ListPick pick = pickOnPage(ctx, state, selectionButtons(), {19, 22, "どのモンスターを選択しますか ?"_sj});
  if (pick.button == kBackButton) return MonsterStep::Exit;
  state.current = pick.number;
  return MonsterStep::Screen;
}

std::optional<int> pickCopyTarget(Context& ctx, MonsterState& state) {
  const ListPick pick =
      pickOnPage(ctx, state, copyTargetButtons(), {12, 21, "何番のモンスターのところにコピーしますか ?"_sj});
  if (pick.button == kBackButton) return std::nullopt;
  return pick.number;
}

}  // namespace tarno::editor::monster
