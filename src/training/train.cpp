/*
 * Runs a visit to the training grounds as a chain of steps. One Train object holds the visit's
 * state and is passed to each step, which does its work and names its successor. The loop starts
 * at the menu and stops when a step returns Finished, after which control goes back to the town.
 */
#include "training/train.hpp"

#include "core/flow.hpp"
#include "training/train_steps.hpp"

namespace tarno::training {
namespace {

// The switch has no default, so a compiler that checks enum switches can point out a new step
// without a case. Finished, or a value outside the enum, ends the visit.
TrainStep runStep(Train& tr, TrainStep step) {
  switch (step) {
    case TrainStep::Menu: return showMenu(tr);
    case TrainStep::MenuWait: return menuWait(tr);
    case TrainStep::NewRecord: return newRecord(tr);
    case TrainStep::Name: return chooseName(tr);
    case TrainStep::Alignment: return chooseAlignment(tr);
    case TrainStep::Sex: return chooseSex(tr);
    case TrainStep::Race: return chooseRace(tr);
    case TrainStep::Allocation: return allocate(tr);
    case TrainStep::Roll: return roll(tr);
    case TrainStep::ClassChoice: return chooseClass(tr);
    case TrainStep::HolySchool: return holySchool(tr);
    case TrainStep::MagicSchool: return magicSchool(tr);
    case TrainStep::RosterList: return rosterList(tr);
    case TrainStep::CharacterSheet: return characterSheet(tr);
    case TrainStep::CharacterMenu: return characterMenu(tr);
    case TrainStep::Rename: return rename(tr);
    case TrainStep::InDungeon: return inDungeon(tr);
    case TrainStep::ClassChange: return changeClass(tr);
    case TrainStep::DeleteOne: return deleteOne(tr);
    case TrainStep::Reorder: return reorder(tr);
    case TrainStep::AskDeleteAll: return askDeleteAll(tr);
    case TrainStep::AskStartAnew: return askStartAnew(tr);
    case TrainStep::ClearRoster: return clearRosterStep(tr);
    case TrainStep::RulesGeneral: return showRulesGeneral(tr);
    case TrainStep::RulesClasses: return showRulesClasses(tr);
    case TrainStep::ExperiencePage: return showExperiencePage(tr);
    case TrainStep::Finished: break;
  }
  return TrainStep::Finished;
}

}  // namespace

TrainOutcome train(Context& ctx, const Handovers& handovers) {
  // The training grounds open no file and no picture: no step resumes
  // after an error, so every error goes on to the caller's handler.
  Train tr{ctx, handovers, {}};
  // Each step runs inside atSite under its own number, so an error in HolySchool, the eleventh
  // step from 1901, is reported as 1911. The lambdas capture by reference, so changes to tr carry
  // over from one step to the next.
  drive(TrainStep::Menu, TrainStep::Finished,
        [&](TrainStep step) { return atSite(static_cast<int>(step), [&] { return runStep(tr, step); }); });
  return TrainOutcome::BackToTown;
}

}  // namespace tarno::training
