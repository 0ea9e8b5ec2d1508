// The warps and passages: the plain warp, and the squares that warp (or
// fight) on an item carried, on a fee paid or on the party's levels. A warp
// never leaves the scenario's floors: a destination that is not there is
// refused before anything changes.

#include <string>

#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/floor.hpp"
#include "data/fields/party.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/terms.hpp"
#include "data/line_format.hpp"
#include "dungeon/refusals.hpp"
#include "dungeon/square_events.hpp"
#include "dungeon/text_squares.hpp"
#include "dungeon/walk_parts.hpp"
#include "platform/platform.hpp"
#include "party/return_to_town.hpp"
#include "party/slots.hpp"
#include "ui/place_music.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::dungeon {
namespace {

using namespace tarno::literals;
namespace fl = data::floor;
namespace pe = data::party::element;
namespace field = data::adventurers::field;
namespace counter = data::adventurers::counter;

// Floor number 0 in a destination stands for the town.
constexpr int kTown = 0;

struct Destination {
  int floor, x, y;
};

// Parameters 0 to 2 hold the destination for all the warping squares here; parameter 3 is left for
// the condition: the item, the fee or the level. The gates return the Warp step, which reads the
// same destination again.
Destination destinationOf(Walk& w) { return {squareParameter(w, 0), squareParameter(w, 1), squareParameter(w, 2)}; }

bool reachable(const data::Tables& t, const Destination& d) {
  // For the town the square does not matter, so x and y go unchecked.
  return d.floor == kTown || destinationExists(t, d.floor, d.x, d.y);
}

/// The walk screen as it stands, the refusal shown, then the walking input.
DungeonStep refuseWarp(Walk& w) {
  // The screen is redrawn first, because the blocked-move text has to appear on top of it.
  if (Detour d = redraw(w)) return *d;
  showBlocked(w);
  return DungeonStep::Input;
}

/// Nothing happens: the walk screen again, without the encounter test.
DungeonStep passBy(Walk& w) {
  if (Detour d = redraw(w)) return *d;
  return DungeonStep::Input;
}

void showFareOffer(Walk& w, double fee) {
  platform::Screen& screen = w.ctx.io.screen();
  drawMessageBox(screen);
  screen.setColour(6);
  ui::printAt(screen, 32, 8, data::terms::term(w.t(), data::terms::kVehicle) + "があります"_sj);
  ui::printAt(screen, 36, 9, "（利用料"_sj + data::printedNumber(fee) + "）"_sj);
  screen.setColour(7);
  ui::printAt(screen, 33, 10, "利用しますか ?"_sj);
}

}  // namespace

DungeonStep warp(Walk& w) {
  data::Tables& t = w.t();
  const Destination to = destinationOf(w);
  if (!reachable(t, to)) return refuseWarp(w);
  // The old position, floor and facing are kept before the new square is written; after the next
  // assignments the old square could not be recovered.
  t.PartyState(pe::kPreviousPosition) = t.PartyState(pe::kPosition).value();
  t.PartyState(pe::kPreviousFloorAndFacing) = t.PartyState(pe::kFloorAndFacing).value();
  t.PartyState(pe::kPosition) = to.x * 100 + to.y;
  // On the same floor there is no floor to read, so the walk goes straight on with the flush and a
  // pass.
  if (to.floor == w.state.currentFloor) return DungeonStep::Flush;
  if (Detour d = redraw(w)) return *d;
  if (to.floor == kTown) {
    ui::closePlaceMusic(w.ctx);
    party::returnToTown(t);
    return leave(w, Outcome::Town);
  }
  return enterFloor(w, to.floor);
}

DungeonStep itemGate(Walk& w) {
  // Carrying the item decides between the event and passing by. The default is the fourth kind,
  // the fight for a party without the item.
  const bool carried = partyCarries(w.t(), squareParameter(w, 3));
  switch (w.state.squareEvent) {
    case fl::kWarpWithItem: return carried ? DungeonStep::Warp : passBy(w);
    case fl::kWarpWithoutItem: return carried ? passBy(w) : DungeonStep::Warp;
    case fl::kMonsterWithItem: return carried ? DungeonStep::Forced : passBy(w);
    default: return carried ? passBy(w) : DungeonStep::Forced;
  }
}

DungeonStep paidWarp(Walk& w) {
  data::Tables& t = w.t();
  // The destination is checked before anybody is asked to pay for it.
  if (!reachable(t, destinationOf(w))) return refuseWarp(w);
  // The parameter counts thousands: 5 means a fee of 5000.
  const double fee = squareParameter(w, 3) * 1000.0;
  const std::string question = "だれが払いますか ?"_sj;
  const std::string tooPoor = data::terms::term(t, data::terms::kGoldCarried) + "が足りません"_sj;
  // Backing out of the picker starts over with the redraw and the offer; answering no or paying
  // ends the loop, as does a redraw that diverts the walk.
  for (;;) {
    if (Detour d = redraw(w)) return *d;
    showFareOffer(w, fee);
    if (!askYesNo(w)) return DungeonStep::EventExit;
    platform::Screen& screen = w.ctx.io.screen();
    // Removes the question and both buttons before the picker is drawn. The box matches the outer
    // bounds of the buttons in yes_no.cpp, so the two have to change together.
    ui::printAt(screen, 33, 10, std::string(15, ' '));
    screen.filledBox(240, 210, 400, 238, 0);
    const party::Picker picker{.look = party::PickerLook::Square, .question = question};
    party::drawPicker(w.ctx, picker);
    for (int payer = party::waitForPick(w.ctx, picker); payer != party::kPickedBack;
         payer = party::waitForPick(w.ctx, picker)) {
      // A reference into the tables, so the subtraction below is the payment itself. Gold equal to
      // the fee is enough and leaves 0.
      Long& gold = t.CharacterCounters(party::memberRow(t, payer), counter::kGold);
      if (gold < fee) {
        refuseInPicker(w, tooPoor, picker);
        // The picker stays up after a refusal, and the loop waits for another payer.
        continue;
      }
      gold = gold - fee;
      return DungeonStep::Warp;
    }
  }
}

DungeonStep levelGate(Walk& w) {
  const data::Tables& t = w.t();
  const int bound = squareParameter(w, 3);
  const bool byHighest = w.state.squareEvent == fl::kWarpIfHighestLevelShort;
  for (int member = 1; member <= party::memberCount(t); ++member) {
    const int level = data::adventurers::level(t, party::memberRow(t, member));
    // One member at the bound or above stops this warp, while one member below it triggers the
    // other. With a bound of 10 and levels 8 and 12, the first kind lets the party stay and the
    // second warps it.
    if (byHighest && level >= bound) return DungeonStep::EventExit;
    if (!byHighest && level < bound) return DungeonStep::Warp;
  }
  // No member decided it: either all are below the bound, which warps, or none is, which does not.
  return byHighest ? DungeonStep::Warp : DungeonStep::EventExit;
}

}  // namespace tarno::dungeon
