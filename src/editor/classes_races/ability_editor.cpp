/*
 * Runs the ability settings as a chain of steps, where runStep calls the screen function for a
 * step and hands the step it returns back to the loop in editAbilities, until Left ends it.
 */
#include "editor/classes_races/ability_editor.hpp"

#include "core/flow.hpp"
#include "editor/classes_races/ability_steps.hpp"

namespace tarno::editor::classes_races {
namespace {

AbilityStep runStep(Context& ctx, system::SystemState& state, AbilityRun& run, AbilityStep step) {
  switch (step) {
    case AbilityStep::Settings: return abilitySettings(ctx, state);
    case AbilityStep::UseEditor: return useEditor(ctx);
    case AbilityStep::NormalMaximum: return maximumPrompt(ctx, state, run, MaximumKind::Normal);
    case AbilityStep::SpecialMaximum: return maximumPrompt(ctx, state, run, MaximumKind::Special);
    case AbilityStep::RelativeGrid: return relativeGrid(ctx, state, run);
    case AbilityStep::Chooser: return modifierChooser(ctx, state);
    case AbilityStep::TableScreen: return modifierTableScreen(ctx, state);
    case AbilityStep::Left: break;
  }
  return AbilityStep::Left;
}

}  // namespace

void editAbilities(Context& ctx, system::SystemState& state) {
  // Lives outside the loop, so the kind that maximumPrompt sets is still there when relativeGrid
  // runs as a later step.
  AbilityRun run;
  drive(AbilityStep::Settings, AbilityStep::Left, [&](AbilityStep step) {
    return atSite(static_cast<int>(step), [&] { return runStep(ctx, state, run, step); });
  });
}

}  // namespace tarno::editor::classes_races
