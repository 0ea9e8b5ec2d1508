/*
 * Runs the alignment settings and the sex settings through one shared dispatcher; the two entry
 * points differ only in the step they start at. Each screen returns the step to go on at, and Left
 * ends the run.
 */
#include "editor/classes_races/alignments_sexes.hpp"

#include "core/flow.hpp"
#include "editor/classes_races/align_sex_steps.hpp"

namespace tarno::editor::classes_races {
namespace {

AlignSexStep runStep(Context& ctx, const system::SystemState& state, AlignSexStep step) {
  switch (step) {
    case AlignSexStep::AlignQuestion: return alignmentQuestion(ctx);
    case AlignSexStep::AlignMenu: return alignmentMenu(ctx, state);
    case AlignSexStep::SexQuestion: return sexQuestion(ctx);
    case AlignSexStep::SexMenu: return sexMenu(ctx);
    case AlignSexStep::SexAbilities: return sexAbilities(ctx);
    case AlignSexStep::SexCrisis: return sexCrisis(ctx);
    // Left marks the end and has no screen, so it falls through to the return below.
    case AlignSexStep::Left: break;
  }
  return AlignSexStep::Left;
}

void run(Context& ctx, const system::SystemState& state, AlignSexStep first) {
  drive(first, AlignSexStep::Left, [&](AlignSexStep step) {
    return atSite(static_cast<int>(step), [&] { return runStep(ctx, state, step); });
  });
}

}  // namespace

void editAlignments(Context& ctx, system::SystemState& state) { run(ctx, state, AlignSexStep::AlignQuestion); }

void editSexes(Context& ctx, system::SystemState& state) { run(ctx, state, AlignSexStep::SexQuestion); }

}  // namespace tarno::editor::classes_races
