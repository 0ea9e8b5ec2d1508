/// The steps of a visit and what they share. Each step runs, then returns
/// the step to continue at; `Done` ends the visit with `TownVisit::outcome`.
/// A step's value is the number the unrecoverable-error screen shows for
/// an error raised in it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/context.hpp"
#include "core/site_ranges.hpp"
#include "town/handovers.hpp"
#include "town/shop_rules.hpp"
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
  ShopStart = 1821,  ///< the shop's music and the visitor
  ShopCounter,       ///< the counter drawn anew, and its wait
  ShopLeave,
  Catalogue,         ///< the catalogue opened on page 1
  CataloguePage,     ///< a page drawn from its start
  CataloguePrompt,   ///< the prompt line, then the wait
  CatalogueWait,     ///< the wait alone
  Buy,
  Sell,              ///< the sell screen drawn whole
  SellPrompt,        ///< after a refusal: the prompt alone
  Pool,
  Appraise,          ///< the appraisal screen drawn whole
  TempleMenu = 1861,
  TempleList,       ///< who needs help
  TemplePay,        ///< the fee and who pays it
  TempleResult,     ///< the cure or revival and its message
  UncurseChoice,    ///< who gives up an item
  UncurseList,      ///< which item
  CastleArrival = 1881,  ///< the castle's music, its frame and the quest test
  QuestGift,             ///< the congratulation and the delivery
  Greeting,
  CastleChoice,          ///< the member judged, and the age check
  Judge,                 ///< the level cap and the requirement
  LevelUp,               ///< the new level and its hit points
  Abilities,             ///< whether and how the abilities change
  BonusPoints,
  Drift,
  DriftRetire,           ///< a member retired by the drift
  SpellStep,             ///< the switched-off abilities, then the spells
  Shortfall,
  Question,              ///< judged again, or the next member
  CastleLeave,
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
                  within(sites::kTownShop, TownStep::ShopStart, TownStep::Appraise) &&
                  within(sites::kTownTemple, TownStep::TempleMenu, TownStep::UncurseList) &&
                  within(sites::kTownInn, TownStep::InnEntrance, TownStep::InnLeave) &&
                  within(sites::kTownCastle, TownStep::CastleArrival, TownStep::CastleLeave),
              "each facility's steps keep to its site range");

/// The catalogue's paging while it is open.
struct CatalogueState {
  int page = 1;                ///< the page on screen
  shop::Cursor start;          ///< where the next drawing's scan starts
  shop::Page shown;            ///< the page on screen: its rows and where the next begins
  /// Where each page starts, written as it is drawn; none while closed.
  std::optional<std::array<shop::Cursor, shop::kPageRecords>> pageStarts;
};

/// The castle's judgement of one member.
struct Judgement {
  int row = 0;                ///< the member's roster row
  std::int32_t experience = 0;
  int newLevel = 0;           ///< the level the judgement may give
  std::int32_t requirement = 0;
  bool shortfall = false;     ///< the shortfall was shown: YES is refused
};

/// The values of one visit, fresh each time.
struct TownVisit {
  int chosenSlot = 0;     ///< the party slot of the member the facility works on
  int waitingCount = 0;   ///< the waiting names the pub's screen shows
  int templePatient = 0;  ///< the roster row the temple helps
  int templeFee = 0;
  int innEntry = 0;       ///< the lobby (1) or a room (2-5)
  int innPrice = 0;       ///< the price of one week of that entry
  int menuChoice = 0;     ///< the catalogue row chosen, which buying takes (the counter's entry is its step)
  CatalogueState catalogue;
  Judgement judgement;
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

TownStep shopStart(Visit& v);
TownStep shopCounter(Visit& v);
TownStep shopLeave(Visit& v);
TownStep catalogue(Visit& v);
TownStep cataloguePage(Visit& v);
TownStep cataloguePrompt(Visit& v);
TownStep catalogueWait(Visit& v);
TownStep shopBuy(Visit& v);
TownStep shopSell(Visit& v);
TownStep shopSellPrompt(Visit& v);
TownStep shopPool(Visit& v);
TownStep shopAppraise(Visit& v);

TownStep templeMenu(Visit& v);
TownStep templeList(Visit& v);
TownStep templePay(Visit& v);
TownStep templeResult(Visit& v);
TownStep uncurseChoice(Visit& v);
TownStep uncurseList(Visit& v);

TownStep castleArrival(Visit& v);
TownStep questGift(Visit& v);
TownStep greeting(Visit& v);
TownStep castleChoice(Visit& v);
TownStep judge(Visit& v);
TownStep levelUp(Visit& v);
TownStep abilities(Visit& v);
TownStep bonusPoints(Visit& v);
TownStep drift(Visit& v);
TownStep driftRetire(Visit& v);
TownStep spellStep(Visit& v);
TownStep shortfall(Visit& v);
TownStep question(Visit& v);

TownStep innEntrance(Visit& v);
TownStep innRooms(Visit& v);
TownStep innStay(Visit& v);
TownStep innLeave(Visit& v);

}  // namespace tarno::town
