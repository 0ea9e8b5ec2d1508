/*
 * Runs a visit to a town facility as a chain of steps: each step function gets the shared Visit,
 * does its work and names the step to go on with. visit picks the entry step, and drive calls
 * runStep until Done comes back. What the steps hand to one another lies in v.values, built anew
 * for each visit, whereas the town state and the blink count belong to the caller and outlive it.
 * leave records how the visit ended.
 */
#include "town/visit.hpp"

#include <optional>
#include <string>

#include "core/flow.hpp"
#include "core/sjis.hpp"
#include "data/tables.hpp"
#include "platform/platform.hpp"
#include "party/member_picker.hpp"
#include "town/visit_parts.hpp"
#include "ui/place_music.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::town {
namespace {

// The pub's and the castle's ways out go straight to leave, while the shop and the inn have
// leaving steps of their own. There is no default: Done, or a value without a case, reaches the
// final return and ends the visit.
TownStep runStep(Visit& v, TownStep step) {
  switch (step) {
    case TownStep::PubStart: return pubStart(v);
    case TownStep::PubMenu: return pubMenu(v);
    case TownStep::PubWait: return pubWait(v);
    case TownStep::PubAdd: return pubAdd(v);
    case TownStep::PubRemove: return pubRemove(v);
    case TownStep::PubLeave: return leave(v, Outcome::BackToTown);
    case TownStep::ShopStart: return shopStart(v);
    case TownStep::ShopCounter: return shopCounter(v);
    case TownStep::ShopLeave: return shopLeave(v);
    case TownStep::Catalogue: return catalogue(v);
    case TownStep::CataloguePage: return cataloguePage(v);
    case TownStep::CataloguePrompt: return cataloguePrompt(v);
    case TownStep::CatalogueWait: return catalogueWait(v);
    case TownStep::Buy: return shopBuy(v);
    case TownStep::Sell: return shopSell(v);
    case TownStep::SellPrompt: return shopSellPrompt(v);
    case TownStep::Pool: return shopPool(v);
    case TownStep::Appraise: return shopAppraise(v);
    case TownStep::TempleMenu: return templeMenu(v);
    case TownStep::TempleList: return templeList(v);
    case TownStep::TemplePay: return templePay(v);
    case TownStep::TempleResult: return templeResult(v);
    case TownStep::UncurseChoice: return uncurseChoice(v);
    case TownStep::UncurseList: return uncurseList(v);
    case TownStep::CastleArrival: return castleArrival(v);
    case TownStep::QuestGift: return questGift(v);
    case TownStep::Greeting: return greeting(v);
    case TownStep::CastleChoice: return castleChoice(v);
    case TownStep::Judge: return judge(v);
    case TownStep::LevelUp: return levelUp(v);
    case TownStep::Abilities: return abilities(v);
    case TownStep::BonusPoints: return bonusPoints(v);
    case TownStep::Drift: return drift(v);
    case TownStep::DriftRetire: return driftRetire(v);
    case TownStep::SpellStep: return spellStep(v);
    case TownStep::Shortfall: return shortfall(v);
    case TownStep::Question: return question(v);
    // The castle's own way out runs no recount.
    case TownStep::CastleLeave: return leave(v, Outcome::BackToTown);
    case TownStep::InnEntrance: return innEntrance(v);
    case TownStep::InnRooms: return innRooms(v);
    case TownStep::InnStay: return innStay(v);
    case TownStep::InnLeave: return innLeave(v);
    case TownStep::Done: break;
  }
  return TownStep::Done;
}

// Turns the menu entry into the first step: Facility::Inn, entry 3, starts at InnEntrance, step
// 1841. A number outside 1 to 5 gives Done, so no facility is entered and the visit reports
// BackToTown.
TownStep entrance(Facility facility) {
  switch (facility) {
    case Facility::Pub: return TownStep::PubStart;
    case Facility::Shop: return TownStep::ShopStart;
    case Facility::Inn: return TownStep::InnEntrance;
    case Facility::Temple: return TownStep::TempleMenu;
    case Facility::Castle: return TownStep::CastleArrival;
  }
  return TownStep::Done;
}

}  // namespace

TownStep leave(Visit& v, Outcome outcome) {
  ui::closePlaceMusic(v.ctx);
  // Has to be set before Done goes back, since visit reads the outcome as soon as the steps stop.
  v.values.outcome = outcome;
  return TownStep::Done;
}

TownStep chooseUnderTitle(Visit& v, int titleTerm, TownStep next) {
  platform::Screen& screen = v.ctx.io.screen();
  screen.setColour(6);
  const std::string& name = v.ctx.tables.TermTable(titleTerm);
  ui::printAt(screen, sjis::centredColumn(38, name), 2, name);
  const std::optional<int> slot = party::chooseMember(v.ctx);
  // No slot means the chooser was left, so chosenSlot keeps its former value and `next` is not
  // reached.
  if (!slot) return leave(v, Outcome::LeftThroughChooser);
  v.values.chosenSlot = *slot;
  return next;
}

Outcome visit(Context& ctx, Facility facility, TownState& state, int& promptBlink, const Handovers& handovers) {
  Visit v{ctx, state, promptBlink, handovers, {}};
  // No step of the facilities names a place to resume at after an error.
  const ResumeTable<TownStep> resumes{};
  // Each step runs under its own number, so an error raised in PubMenu carries 1802. The resume
  // table it is looked up in is empty.
  drive(
      entrance(facility), TownStep::Done,
      [&](TownStep step) { return atSite(static_cast<int>(step), [&] { return runStep(v, step); }); },
      [&](const RuntimeError& e) { return resumes.lookup(e.number(), e.site(), 0); });
  return v.values.outcome;
}

}  // namespace tarno::town
