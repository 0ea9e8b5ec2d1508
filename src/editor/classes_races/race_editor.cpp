/*
 * Runs the race editor as a chain of steps: a step does its work on the screen and the tables,
 * then returns the step that follows, and Left ends the run. The steps share the system state,
 * which carries the chosen race from one to the next.
 */
#include "editor/classes_races/race_editor.hpp"

#include "core/flow.hpp"
#include "editor/classes_races/race_steps.hpp"

namespace tarno::editor::classes_races {
namespace {

RaceStep runStep(Context& ctx, system::SystemState& state, RaceStep step) {
  switch (step) {
    case RaceStep::Question: return raceQuestion(ctx);
    case RaceStep::Choice: return raceChoice(ctx, state);
    case RaceStep::Menu: return raceMenu(ctx, state);
    case RaceStep::Use: return raceUse(ctx, state);
    case RaceStep::Name: return raceName(ctx, state);
    case RaceStep::Bases: return raceBases(ctx, state);
    case RaceStep::LifeSpan: return raceLifeSpan(ctx, state);
    case RaceStep::DarkVision: return raceDarkVision(ctx, state);
    case RaceStep::CarryingPower: return raceCarryingPower(ctx, state);
    case RaceStep::SavingThrows: return raceSavingThrowsItem(ctx, state);
    case RaceStep::Left: break;
  }
  return RaceStep::Left;
}

}  // namespace

void editRaces(Context& ctx, system::SystemState& state) {
  drive(RaceStep::Question, RaceStep::Left, [&](RaceStep step) {
    // The enum value doubles as the site number, which is why RaceStep counts from the editor's
    // site range.
    return atSite(static_cast<int>(step), [&] { return runStep(ctx, state, step); });
  });
}

}  // namespace tarno::editor::classes_races
