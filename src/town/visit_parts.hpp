/// The steps of a visit and what they share. Each step runs, then returns
/// the step to continue at; `Done` ends the visit with `TownVisit::outcome`.
/// A step's value is the number the unrecoverable-error screen shows for
/// an error raised in it.
#pragma once

#include "core/context.hpp"
#include "core/site_ranges.hpp"
#include "town/handovers.hpp"
#include "town/town_state.hpp"
#include "town/visit.hpp"

namespace tarno::town {

enum class TownStep {
  PubStart = 1801,  ///< the pub drawn from its start
  PubMenu,          ///< the leave test, the plain waiting names and the entries
  PubWait,          ///< the pub's input wait, nothing redrawn
  PubAdd,           ///< who joins the party
  PubRemove,        ///< who leaves the party
  PubLeave,
  TempleMenu = 1861,
  TempleList,       ///< who needs help
  TemplePay,        ///< the fee and who pays it
  TempleResult,     ///< the cure or revival and its message
  UncurseChoice,    ///< who gives up an item
  UncurseList,      ///< which item
  InnEntrance = 1841,
  InnRooms,
  InnStay,          ///< the weeks of a stay
  InnLeave,
  Done = 0,
};
constexpr bool within(sites::Range range, TownStep first, TownStep last) {
  return range.holds(static_cast<int>(first)) && range.holds(static_cast<int>(last));
}
static_assert(within(sites::kTownPub, TownStep::PubStart, TownStep::PubLeave) &&
                  within(sites::kTownTemple, TownStep::TempleMenu, TownStep::UncurseList) &&
                  within(sites::kTownInn, TownStep::InnEntrance, TownStep::InnLeave),
              "each facility's steps keep to its site range");

/// The values of one visit, fresh each time.
struct TownVisit {
  int chosenSlot = 0;     ///< the party slot of the member the facility works on
  int waitingCount = 0;   ///< the waiting names the pub's screen shows
  int templePatient = 0;  ///< the roster row the temple helps
  int templeFee = 0;
  int innEntry = 0;       ///< the lobby (1) or a room (2-5)
  int innPrice = 0;       ///< the price of one week of that entry
  Outcome outcome = Outcome::BackToTown;
};

/// What every step works with.
struct Visit {
  Context& ctx;
  TownState& state;
  int& promptBlink;
  const Handovers& handovers;
  TownVisit values;
};

/// Ends the visit: closes the facility's music and leaves with `outcome`.
TownStep leave(Visit& v, Outcome outcome);
/// The facility's name (`titleTerm`) centred on text row 2, then the member
/// chooser: `next` with the chosen slot kept, or the leave through the
/// chooser's "0".
TownStep chooseUnderTitle(Visit& v, int titleTerm, TownStep next);

TownStep pubStart(Visit& v);
TownStep pubMenu(Visit& v);
TownStep pubWait(Visit& v);
TownStep pubAdd(Visit& v);
TownStep pubRemove(Visit& v);

TownStep templeMenu(Visit& v);
TownStep templeList(Visit& v);
TownStep templePay(Visit& v);
TownStep templeResult(Visit& v);
TownStep uncurseChoice(Visit& v);
TownStep uncurseList(Visit& v);

TownStep innEntrance(Visit& v);
TownStep innRooms(Visit& v);
TownStep innStay(Visit& v);
TownStep innLeave(Visit& v);

}  // namespace tarno::town
