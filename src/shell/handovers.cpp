#include "shell/handovers.hpp"

#include "data/load/load_chain.hpp"
#include "data/tables.hpp"

namespace tarno::shell {
namespace {

constexpr int kBackToTopMenu = 4;

}  // namespace

Step loadScenarioForPlay(Context& ctx, ShellState&) { return data::load::loadScenario(ctx); }

Step enterScenarioEditor(Context& ctx, ShellState&) {
  ctx.tables.ParameterBlock(data::pb::kModeAndReturnCode) = kBackToTopMenu;
  return Step::TopMenu;
}

}  // namespace tarno::shell
