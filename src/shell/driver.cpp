/*
 * Runs the shell as a chain of steps, where each step returns the next one to run. An error that
 * escapes a step goes to the main error handler, which picks the step to resume at from what was
 * recorded about it.
 */
#include "shell/driver.hpp"

#include "core/flow.hpp"
#include "shell/errors.hpp"
#include "shell/handovers.hpp"
#include "shell/scenario_choice.hpp"
#include "shell/startup.hpp"
#include "shell/top_menu.hpp"
#include "shell/town_hub.hpp"

namespace tarno::shell {
namespace {

Step runStep(Context& ctx, ShellState& state, const Handovers& handovers, Step step) {
  switch (step) {
    case Step::Restart: return restart(ctx);
    case Step::TopMenu: return topMenu(ctx);
    case Step::ScenarioChoice: return scenarioChoice(ctx, state);
    case Step::LoadForPlay: return handovers.play(ctx, state);
    case Step::Editor: return handovers.edit(ctx, state);
    case Step::MissingScenario: return missingScenario(ctx, state);
    case Step::Unrecoverable: return unrecoverableError(ctx, state);
    case Step::CloseWait: return closeWait(ctx);
    case Step::EndProgram: return endProgram(ctx);
    // Both town steps share one function; the last argument alone tells it that the party left the
    // town empty.
    case Step::TownHub: return townHub(ctx, state, handovers.town, handovers.training, false);
    case Step::TownEmpty: return townHub(ctx, state, handovers.town, handovers.training, true);
    case Step::DungeonNewDescent: return handovers.walk(ctx, dungeon::Entry::NewDescent, handovers.dungeon);
    case Step::DungeonResume: return handovers.walk(ctx, dungeon::Entry::Resume, handovers.dungeon);
    case Step::Ended: break;
  }
  return Step::Ended;
}

}  // namespace

void runShell(Context& ctx, ShellState& state, const Handovers& handovers) {
  Step current = Step::Restart;
  drive(
      Step::Restart, Step::Ended,
      [&](Step step) {
        // Noted before the step runs, because the error handler below receives only the error and
        // must know which step raised it.
        current = step;
        return atSite(siteOf(step), [&] { return runStep(ctx, state, handovers, step); });
      },
      [&](const RuntimeError& error) -> std::optional<Step> {
        // That screen runs while its error is still being handled.
        if (current == Step::MissingScenario) return std::nullopt;
        // A file-not-found error raised by the missing-scenario screen would otherwise be
        // dispatched to that same screen again.
        return dispatchError(ctx, state, error);
      });
}

}  // namespace tarno::shell
