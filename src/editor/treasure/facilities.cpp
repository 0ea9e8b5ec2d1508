/*
 * Runs the screens of the town facilities and the terms as a small state machine. Each entry point
 * picks a first step, and the driver keeps running the matching screen until one answers Done. The
 * screens themselves choose the step that follows, so the inn can pass to the lobby's time and get
 * control back without either screen calling the other.
 */
#include "editor/treasure/facilities.hpp"

#include "core/flow.hpp"
#include "editor/treasure/facility_screens.hpp"
#include "editor/treasure/facility_steps.hpp"

namespace tarno::editor::treasure {
namespace {

FacilityStep runStep(Context& ctx, system::SystemState& state, FacilityStep step) {
  switch (step) {
    case FacilityStep::Shop: return shopScreen(ctx, state);
    case FacilityStep::Inn: return innScreen(ctx, state);
    case FacilityStep::LobbyTime: return lobbyTimeScreen(ctx);
    case FacilityStep::Temple: return templeScreen(ctx, state);
    case FacilityStep::TermPage: return termPageScreen(ctx, state);
    case FacilityStep::TermEdit: return termEditScreen(ctx, state);
    case FacilityStep::Done: break;
  }
  return FacilityStep::Done;
}

void run(Context& ctx, system::SystemState& state, FacilityStep first) {
  drive(first, FacilityStep::Done, [&](FacilityStep step) {
    return atSite(static_cast<int>(step), [&] { return runStep(ctx, state, step); });
  });
}

}  // namespace

void editShop(Context& ctx, system::SystemState& state) { run(ctx, state, FacilityStep::Shop); }
void editInn(Context& ctx, system::SystemState& state) { run(ctx, state, FacilityStep::Inn); }
void editTemple(Context& ctx, system::SystemState& state) { run(ctx, state, FacilityStep::Temple); }

void editTerms(Context& ctx, system::SystemState& state) {
  // The page lives in the shared state between steps, so it has to be set before the first page is
  // drawn.
  state.termPage = 1;
  run(ctx, state, FacilityStep::TermPage);
}

}  // namespace tarno::editor::treasure
