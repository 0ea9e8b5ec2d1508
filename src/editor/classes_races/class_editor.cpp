/*
 * Runs the class editor as a chain of steps, from the entry through the class choice to the menus
 * and their items. Each step does its work and returns the step that follows, so the order lives
 * in the steps and not here. What one step has to tell the next, such as the page and the edited
 * class, is kept in SystemState.
 */
#include "editor/classes_races/class_editor.hpp"

#include "core/flow.hpp"
#include "editor/classes_races/class_steps.hpp"

namespace tarno::editor::classes_races {
namespace {

ClassStep runStep(Context& ctx, system::SystemState& state, ClassStep step) {
  switch (step) {
    // The entry takes no state: it only prepares the screen and hands over to the choice.
    case ClassStep::Entry: return classEntry(ctx);
    case ClassStep::Choice: return classChoice(ctx, state);
    case ClassStep::Menu1: return menuOne(ctx, state);
    case ClassStep::Menu2: return menuTwo(ctx, state);
    case ClassStep::Menu3: return menuThree(ctx, state);
    case ClassStep::Use: return useItem(ctx, state);
    case ClassStep::Name: return nameItem(ctx, state);
    case ClassStep::RequiredAbilities: return requiredAbilitiesItem(ctx, state);
    case ClassStep::Sex: return sexItem(ctx, state);
    case ClassStep::LevelBase: return levelBaseItem(ctx, state);
    case ClassStep::LevelCoefficient: return levelCoefficientItem(ctx, state);
    case ClassStep::Dispel: return dispelItem(ctx, state);
    case ClassStep::Spells: return spellsItem(ctx, state);
    case ClassStep::Hp: return hpItem(ctx, state);
    case ClassStep::Alignments: return alignmentsItem(ctx, state);
    case ClassStep::HitRate: return hitRateItem(ctx, state);
    case ClassStep::AttackCount: return attackCountItem(ctx, state);
    case ClassStep::ChestTraps: return chestTrapsItem(ctx, state);
    case ClassStep::SavingThrows: return classSavingThrowsItem(ctx, state);
    // Left ends the run and has no screen of its own. A new step needs its own case above, or it
    // would end the editor through the return below.
    case ClassStep::Left: break;
  }
  return ClassStep::Left;
}

}  // namespace

void editClasses(Context& ctx, system::SystemState& state) {
  drive(ClassStep::Entry, ClassStep::Left, [&](ClassStep step) {
    return atSite(static_cast<int>(step), [&] { return runStep(ctx, state, step); });
  });
}

}  // namespace tarno::editor::classes_races
