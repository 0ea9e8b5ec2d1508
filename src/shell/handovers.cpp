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
    case load::Outcome::DataMismatch: return Step::Restart;
    case load::Outcome::TransferRefused: return Step::CloseWait;
  }
  return Step::Restart;
}

Step enterScenarioEditor(Context& ctx, ShellState&) {
  ctx.tables.ParameterBlock(data::pb::kModeAndReturnCode) = kBackToTopMenu;
  return Step::TopMenu;
}

}  // namespace tarno::shell
