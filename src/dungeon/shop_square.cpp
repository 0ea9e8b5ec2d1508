// The shop square: one item on offer, as often as the party likes, to the
// member the player chooses, who pays with its own gold. The square keeps
// no stock.

#include <string>

#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/floor.hpp"
#include "data/fields/items.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/terms.hpp"
#include "data/line_format.hpp"
#include "dungeon/refusals.hpp"
#include "dungeon/square_events.hpp"
#include "dungeon/walk_parts.hpp"
#include "platform/platform.hpp"
#include "party/carrying.hpp"
#include "party/slots.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::dungeon {
namespace {

using namespace tarno::literals;
namespace fl = data::floor;
namespace counter = data::adventurers::counter;

void showOffer(Walk& w, int item, int price) {
  const data::Tables& t = w.t();
  platform::Screen& screen = w.ctx.io.screen();
  const int event = w.state.squareEvent;
  // Tested before the naming rule, so this event keeps the name hidden even where the scenario
  // shows true names.
  if (event == fl::kBoughtItemNameHidden) {
    ui::printAt(screen, 30, 8, "何かを売っている"_sj);
  } else if (data::settings::itemsShowTrueNames(t) || event == fl::kBoughtItemTrueName) {
    ui::printAt(screen, 26, 8, t.ItemNames(item, data::items::kTrueName) + "を売っている"_sj);
  } else if (event == fl::kBoughtItemUnidentifiedName) {
    ui::printAt(screen, 26, 8, t.ItemNames(item, data::items::kUnidentifiedName) + "を売っている"_sj);
  }
  ui::printAt(screen, 32, 9, data::terms::term(t, data::terms::kFee) + " " + data::longLine(price));
}

}  // namespace

// A refusal loops back to the same picker, so another member can be tried. A sale or the back
// button ends the step, so one call sells at most one item.
DungeonStep shopSquare(Walk& w) {
  data::Tables& t = w.t();
  const int item = squareParameter(w, 0);
  // The price is spread over three parameters in steps of 100: 1, 25 and 50 give 10000 + 2500 + 50
  // = 12550.
  const int price = num::whole(squareParameter(w, 1) * 10000.0 + squareParameter(w, 2) * 100.0 + squareParameter(w, 3));
  const std::string question = "だれが買いますか ?"_sj;
  const std::string tooPoor = data::terms::term(t, data::terms::kGoldCarried) + "が足りません"_sj;
  const std::string tooMuch = "これ以上持てません"_sj;
  drawPanelAndMessageBox(w);
  showOffer(w, item, price);
  const party::Picker picker{.look = party::PickerLook::Square, .question = question};
  party::drawPicker(w.ctx, picker);
  for (;;) {
    const int buyer = party::waitForPick(w.ctx, picker);
    if (buyer == party::kPickedBack) return DungeonStep::EventExit;
    const int row = party::memberRow(t, buyer);
    // A reference into the table: the subtraction after the sale changes the buyer's stored gold.
    Long& gold = t.CharacterCounters(row, counter::kGold);
    // Gold equal to the price is enough. This test comes first, so a member who is both too poor
    // and fully laden hears about the gold.
    if (gold < price) {
      refuseInPicker(w, tooPoor, picker);
      continue;
    }
    const int slot = party::firstFreeSlot(t, row);
    // Slot 0 means no free slot; it shares its refusal with an item the member may not carry.
    if (!party::mayCarry(t, row, item) || slot == 0) {
      refuseInPicker(w, tooMuch, picker);
      continue;
    }
    w.ctx.io.screen().filledBox(200, 135, 440, 242, 0);
    takeItem(w, row, slot, item);
    // Reached only after both tests, so a refusal costs nothing and the gold cannot fall below
    // zero here.
    gold = gold - price;
    return DungeonStep::EventExit;
  }
}

}  // namespace tarno::dungeon
