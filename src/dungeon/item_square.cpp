// The item square: something lies here; on yes the first member in
// marching order who may carry it and has a free slot takes it and the
// square is empty until the floor is read again. Also the taking itself and
// the common exit that the shop, warp and passage squares share.

#include <string>

#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/floor.hpp"
#include "data/fields/items.hpp"
#include "data/fields/rule_settings.hpp"
#include "dungeon/refusals.hpp"
#include "dungeon/square_events.hpp"
#include "dungeon/walk_parts.hpp"
#include "platform/platform.hpp"
#include "party/carrying.hpp"
#include "party/slots.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::dungeon {
namespace {

using namespace tarno::literals;
namespace fl = data::floor;
namespace field = data::adventurers::field;


/// What the taker is told: the column and the text of the second line.
struct TakenLine {
  int column = 0;
  std::string text;
};

TakenLine takenLine(const data::Tables& t, int event, int item) {
  const bool trueNames = data::settings::itemsShowTrueNames(t);
  if (event == fl::kBoughtItemNameHidden || event == fl::kFreeItem) return {30, "何かを手にいれた"_sj};
  if (trueNames || event == fl::kBoughtItemTrueName) return {26, t.ItemNames(item, data::items::kTrueName) + "を手に入れた"_sj};
  if (event == fl::kBoughtItemUnidentifiedName) return {26, t.ItemNames(item, data::items::kUnidentifiedName) + "を手にいれた"_sj};
  return {};
}

}  // namespace

DungeonStep itemSquare(Walk& w) {
  data::Tables& t = w.t();
  platform::Screen& screen = w.ctx.io.screen();
  if (!askToSearch(w)) return DungeonStep::EventExit;
  ui::printAt(screen, 32, 8, std::string(16, ' '));
  ui::printAt(screen, 32, 10, std::string(16, ' '));
  screen.filledBox(240, 210, 400, 238, 0);
  const int item = squareParameter(w, 0);
  const int members = party::memberCount(t);
  for (int member = 1; member <= members; ++member) {
    const int row = party::memberRow(t, member);
    if (!party::mayCarry(t, row, item)) continue;
    const int slot = party::firstFreeSlot(t, row);
    if (slot == 0) continue;
    takeItem(w, row, slot, item);
    t.FloorMap(w.state.partyX, w.state.partyY, fl::eventLayer(w.state.activeSetting)) = 0;
    return DungeonStep::EventExit;
  }
  flashRefusal(w, "これ以上持てません"_sj);
  return DungeonStep::EventExit;
}

void takeItem(Walk& w, int row, int slot, int item) {
  data::Tables& t = w.t();
  platform::Screen& screen = w.ctx.io.screen();
  const int event = w.state.squareEvent;
  drawMessageBox(screen);
  ui::printAt(screen, 32, 9, t.CharacterNames(row) + " は"_sj);
  const TakenLine line = takenLine(t, event, item);
  if (!line.text.empty()) ui::printAt(screen, line.column, 11, line.text);
  Single& stored = t.CharacterTable(row, field::kFirstItemSlot + slot - 1);
  stored = item;
  dungeonWait(w);
  if (event == fl::kBoughtItemTrueName || data::settings::itemsShowTrueNames(t)) stored = stored + data::adventurers::kIdentifiedMark;
}

DungeonStep eventExit(Walk& w) {
  clearMessageBox(w.ctx.io.screen());
  if (Detour d = redraw(w)) return *d;
  return DungeonStep::Input;
}

}  // namespace tarno::dungeon
