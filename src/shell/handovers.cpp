#include "shell/handovers.hpp"

#include "data/load/load_chain.hpp"
#include "data/tables.hpp"

namespace tarno::shell {
namespace {

constexpr int kBackToTopMenu = 4;

}  // namespace

Step loadScenarioForPlay(Context& ctx, ShellState&) { return data::load::loadScenario(ctx); }

Step enterDungeon(Context& ctx, dungeon::Entry entry, const dungeon::Handovers& walkHandovers) {
  switch (dungeon::runWalk(ctx, entry, walkHandovers)) {
    case dungeon::Outcome::Town: return Step::TownHub;
    case dungeon::Outcome::TownEmpty: return Step::TownEmpty;
    case dungeon::Outcome::Editor: return Step::Editor;
    case dungeon::Outcome::End: return Step::EndProgram;
    case dungeon::Outcome::EndNow: return Step::Ended;
    case dungeon::Outcome::Title: return Step::Restart;
  }
  return Step::TownHub;
}

Step enterScenarioEditor(Context& ctx, ShellState&) {
  ctx.tables.ParameterBlock(data::pb::kModeAndReturnCode) = kBackToTopMenu;
  return Step::TopMenu;
}

}  // namespace tarno::shell
