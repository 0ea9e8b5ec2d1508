// The roster editor: the twenty rows of the roster, the character editor
// for a registered one, and the party's position.

#include <array>
#include <string>

#include "core/sjis.hpp"
#include "data/editor_parameter_block.hpp"
#include "data/fields/adventurers.hpp"
#include "data/tables.hpp"
#include "editor/character/character_editor.hpp"
#include "editor/party_position.hpp"
#include "editor/steps.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::editor {
namespace {

using namespace tarno::literals;
namespace epb = data::epb;
namespace adv = data::adventurers;

constexpr int kRows = data::kRosterSize;
/// Rows 0-8 have the keys "1"-"9", rows 9-19 "A"-"K".
std::string rowKey(int row) { return ui::keyOfNumber(row + 1); }

int rowTop(int row) { return 18 * row + 54; }

/// The click areas: every row's band in the name column (a free row is
/// refused after the choice), then the two buttons.
const std::array<ui::ClickArea, kRows + 2>& rosterAreas() {
  static const std::array<std::string, kRows> keys = [] {
    std::array<std::string, kRows> k;
    for (int row = 0; row < kRows; ++row) k[row] = rowKey(row);
    return k;
  }();
  static const std::array<ui::ClickArea, kRows + 2> areas = [] {
    std::array<ui::ClickArea, kRows + 2> a{};
    for (int row = 0; row < kRows; ++row) a[row] = {248, rowTop(row), 408, rowTop(row) + 17, keys[row]};
    a[kRows] = {448, 54, 592, 107, "0"};
    a[kRows + 1] = {448, 126, 592, 179, "L"};
    return a;
  }();
  return areas;
}

void drawRoster(Context& ctx) {
  const data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  screen.setColour(6);
  for (int row = 0; row < kRows; ++row) {
    if (adv::isFree(t, row)) {
      ui::printAt(screen, 33, row + 3, "未登録"_sj);
      continue;
    }
    ui::drawButton(screen, 248, rowTop(row), 408, rowTop(row) + 17);
    ui::printAt(screen, 33, row + 3, adv::name(t, row));
    ui::printAt(screen, 29, row + 3, rowKey(row));
  }
  ui::drawButton(screen, 448, 54, 592, 107);
  ui::printAt(screen, 54, 4, "0        戻る"_sj);
  ui::drawButton(screen, 448, 126, 592, 179);
  ui::printAt(screen, 54, 8, "L   パーティの位置"_sj);
  screen.setColour(7);
  ui::printAt(screen, 27, 1, "誰を変更しますか ?"_sj);
}

/// The row a key names, or -1.
int rowOfKey(const std::string& key) {
  const int n = ui::numberOfKey(key);
  return n >= 1 && n <= kRows ? n - 1 : -1;
}

}  // namespace

EditorStep rosterEditor(Context& ctx) {
  data::Tables& t = ctx.tables;
  for (;;) {
    drawRoster(ctx);
    for (bool redraw = false; !redraw;) {
      const std::string key = ui::waitForKeyOrArea(ctx, rosterAreas());
      if (key == "0" || key == "O" || key == "o") return EditorStep::Menu;
      if (key == "L" || key == "l") {
        editPartyPosition(ctx);
        redraw = true;
        continue;
      }
      const int row = rowOfKey(key);
      if (row < 0 || adv::isFree(t, row)) continue;
      t.EditorParameterBlock(epb::kFloorOrUserKey) = row;
      editCharacter(ctx);
      redraw = true;
    }
  }
}

}  // namespace tarno::editor
