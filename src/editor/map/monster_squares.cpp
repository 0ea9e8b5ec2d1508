// Monster squares: the rule of a conditional monster, the monster chosen
// from the monster list, up to three prizes and, for the rules that test
// an item, the condition item.

#include <array>
#include <optional>
#include <span>
#include <string>

#include "core/numbers.hpp"
#include "core/sjis.hpp"
#include "data/fields/names.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "editor/list_pages.hpp"
#include "editor/map/event_dialogs.hpp"
#include "editor/map/grid.hpp"
#include "editor/map/pickers.hpp"
#include "platform/platform.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::map {
namespace {

using namespace tarno::literals;
namespace floor = data::floor;
namespace pb = data::pb;

constexpr int kOnceRefusalMs = 1000;
// Prizes go to parameters 1 to 3 of the event; parameter 0 is the monster.
constexpr int kMostPrizes = 3;

const std::array<ui::MenuEntry, 4>& kindEntries() {
  static const std::array<ui::MenuEntry, 4> entries{{
      {160, 192, 512, 222, {160, 192, 512, 222, "1"}, 18, 11, "1  他の階に移動してから戻ると再度出現する"_sj},
      {160, 228, 512, 258, {160, 228, 512, 258, "2"}, 18, 13, "2  一度倒すとデータを初期化しない限り現れない"_sj},
      {160, 264, 512, 294, {160, 264, 512, 294, "3"}, 18, 15, "3  あるアイテムを持っていないときだけ出現する"_sj},
      {160, 300, 512, 330, {160, 300, 512, 330, "4"}, 18, 17, "4  あるアイテムを持っているときだけ出現する"_sj},
  }};
  return entries;
}
// In the order of the menu: entry n takes the code at index n - 1, so the two arrays must be
// reordered together.
constexpr std::array<int, 4> kKindCodes{floor::kMonsterReappearing, floor::kMonsterOnce, floor::kMonsterWithoutItem,
                                        floor::kMonsterWithItem};

const ui::MenuEntry kNextPage{440, 384, 580, 425, {440, 384, 580, 425, "next"}, 56, 22, "次のページを見る"_sj};
constexpr int kListBottom = 359;

/// Whether a monster met only once already stands on this floor: the first
/// setting of every square is read.
bool onceOnlyTaken(const data::Tables& t) {
  for (int y = 0; y < kGridSide; ++y) {
    for (int x = 0; x < kGridSide; ++x) {
      if (floor::eventCode(t, x, y, floor::kFirstSetting) == floor::kMonsterOnce) return true;
    }
  }
  return false;
}

// The two rules that test an item keep that item in parameter 3, which leaves parameter 1 for a
// single prize; parameter 2 is set to 0.
bool holdsOnePrize(int code) { return code == floor::kMonsterWithoutItem || code == floor::kMonsterWithItem; }

/// The monster the square names, whatever it holds; empty for none or for
/// a row the monster table does not have.
std::string currentMonster(const data::Tables& t, const MapState& state) {
  // A square whose event layer holds less than 100 names no monster, so the parameter is not
  // looked up for it.
  const int whole = num::whole(t.FloorMap(state.cursorX, state.cursorY, floor::eventLayer(state.editSetting)));
  if (whole < 100) return {};
  return data::names::monsterName(t, floor::parameter(t, state.cursorX, state.cursorY, state.editSetting, 0));
}

/// The monster list's pages until an entry is clicked: its row.
int chooseMonster(Context& ctx, const MapState& state) {
  platform::Screen& screen = ctx.io.screen();
  data::Tables& t = ctx.tables;
  int page = 0;
  for (;;) {
    // drawListPage is given no page number; the page reaches it through the parameter block, so it
    // has to be stored before each draw.
    t.ParameterBlock(pb::kListPage) = page;
    drawListPage(ctx, ListKind::Monsters);
    screen.filledBox(0, 360, 639, 431, 0);
    ui::blankRows(screen, 20, 23);
    ui::drawMenu(screen, std::span(&kNextPage, 1));
    screen.setColour(6);
    ui::printAt(screen, 19, 23, "（キーボード入力はできません）"_sj);
    ui::printAt(screen, 20, 22, currentLine(currentMonster(t, state)));
    screen.setColour(7);
    ui::printAt(screen, 19, 21, "どのモンスターが出現しますか ?"_sj);
    for (;;) {
      if (!ui::waitForInput(ctx).clicked) continue;
      const ui::Click c = ui::lastClick(ctx);
      // Tested before the list's bottom edge: the button starts at y 384, below kListBottom, and
      // its clicks would otherwise be dropped by the next line.
      if (kNextPage.area.holds(c.x, c.y)) break;
      if (c.y > kListBottom) continue;
      // Monster rows count from 0, so cell 0 of page 1 is row kCellsPerPage. A click that hits no
      // cell falls through and the wait goes on.
      if (const std::optional<int> k = listCellAt(c.x, c.y)) return kCellsPerPage * page + *k;
    }
    page = nextListPage(page);
  }
}

/// Prizes 1 to 3 in turn; "無し" ends the list and clears what follows.
void choosePrizes(Context& ctx, MapState& state, int code) {
  platform::Screen& screen = ctx.io.screen();
  for (int n = 1; n <= kMostPrizes; ++n) {
    // Each prize is asked from the first page, wherever the one before it was found.
    state.itemPage = 0;
    const int item = chooseItem(ctx, state, true, [&] {
      screen.setColour(7);
      ui::printAt(screen, 12, 21, "勝つと得られるアイテム"_sj);
      if (holdsOnePrize(code)) {
        ui::printAt(screen, 34, 21, "は何ですか ?"_sj);
        return;
      }
      ui::printAt(screen, 34, 21, "の"_sj + signedNumber(n) + " " + "番目は何ですか?"_sj);
      screen.setColour(6);
      ui::printAt(screen, 25, 22, "(３つまでです)"_sj);
    });
    if (item == 0) {
      // "無し" at prize 2 keeps parameter 1 and sets 2 and 3 to 0. Under a one-prize rule parameter
      // 3 is cleared here as well, and chooseConditionItem fills it afterwards.
      for (int j = n; j <= kMostPrizes; ++j) setParameter(ctx, state, j, 0);
      return;
    }
    setParameter(ctx, state, n, item);
    if (holdsOnePrize(code)) {
      // Parameter 3 is left alone, because it belongs to the condition item under these rules.
      setParameter(ctx, state, 2, 0);
      return;
    }
  }
}

// Runs after choosePrizes, which may clear parameter 3. The item page is not reset, so the list
// opens on the page where the prize was asked last. "無し" is not offered: these rules need an item
// to test.
void chooseConditionItem(Context& ctx, MapState& state) {
  platform::Screen& screen = ctx.io.screen();
  const int item = chooseItem(ctx, state, false, [&] {
    screen.setColour(7);
    ui::printAt(screen, 8, 21, "モンスターの出現条件となるアイテムは何ですか ?"_sj);
    screen.setColour(6);
    // Read inside the question so that the current item is printed again after every page turn,
    // which blanks these rows.
    const int current = floor::parameter(ctx.tables, state.cursorX, state.cursorY, state.editSetting, 3);
    ui::printAt(screen, 20, 22, currentLine(data::names::itemName(ctx.tables, current)));
  });
  setParameter(ctx, state, 3, item);
}

}  // namespace

// Settles only the rule and leaves the floor untouched. The code travels to monsterPick in
// `state.monsterCode`, because the two are separate steps of the driver.
MapStep monsterKind(Context& ctx, MapState& state) {
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  screen.setColour(7);
  ui::printAt(screen, 21, 6, "モンスターの出現状態はどれにしますか ?"_sj);
  ui::drawMenu(screen, kindEntries());
  for (;;) {
    const int entry = ui::keyValue(ui::waitForEntry(ctx, kindEntries()));
    // The range test guards the array index below against any key that is not an entry's number.
    if (entry < 1 || entry > static_cast<int>(kKindCodes.size())) continue;
    const int code = kKindCodes[std::size_t(entry - 1)];
    // Only entry 2 can be refused. The menu stays on the screen, so after the pause the two lines
    // of the refusal are blanked and the wait starts again.
    if (code == floor::kMonsterOnce && onceOnlyTaken(ctx.tables)) {
      screen.setColour(6);
      ui::printAt(screen, 19, 20, "シナリオに一度しか出現しないモンスターは"_sj);
      ui::printAt(screen, 17, 21, "ひとつの階に一箇所しか設定できません"_sj);
      ctx.io.sleep(kOnceRefusalMs);
      ui::printAt(screen, 19, 20, std::string(50, ' '));
      ui::printAt(screen, 17, 21, std::string(50, ' '));
      continue;
    }
    state.monsterCode = code;
    return MapStep::MonsterPick;
  }
}

MapStep monsterPick(Context& ctx, MapState& state) {
  const int code = state.monsterCode;
  // chooseMonster runs before placeEvent is entered, being its argument, so the list can still
  // show the monster the square held until now.
  placeEvent(ctx, state, code, chooseMonster(ctx, state));
  choosePrizes(ctx, state, code);
  if (holdsOnePrize(code)) chooseConditionItem(ctx, state);
  // The item pages were drawn over the grid, so the whole screen is cleared and the grid drawn
  // anew before the mode goes on.
  ctx.io.screen().clear();
  gridDraw(ctx, state);
  return MapStep::EventMode;
}

}  // namespace tarno::editor::map
