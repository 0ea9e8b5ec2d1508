#include "shell/handovers.hpp"

#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "load/load_chain.hpp"

namespace tarno::shell {
namespace {

constexpr int kBackToTopMenu = 4;

}  // namespace

Step loadScenarioForPlay(Context& ctx, ShellState&) {
  switch (load::loadScenario(ctx)) {
    case load::Outcome::Ready: return Step::TownHub;
    case load::Outcome::ReadyInDungeon: return Step::DungeonResume;
    case load::Outcome::DataMismatch: return Step::Restart;
    case load::Outcome::TransferRefused: return Step::CloseWait;
  }
  return Step::Restart;
}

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
