#include "generator/generator.hpp"

#include "core/error.hpp"
#include "core/numbers.hpp"
#include "platform/platform.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "generator/build_order.hpp"
#include "generator/floor_pass.hpp"
#include "generator/questions.hpp"

namespace tarno::generator {
namespace {

constexpr int kModeBase = 6;  ///< the editor's mode minus this is the scenario kind

Mode modeOnEntry(const data::Tables& t) {
  const int code = num::whole(t.ParameterBlock(data::pb::kModeAndReturnCode)) - kModeBase;
  if (code != static_cast<int>(Mode::Party) && code != static_cast<int>(Mode::OneAdventurer)) {
    raise(error::kInvalidArgument);
  }
  return static_cast<Mode>(code);
}

}  // namespace

void generateScenario(Context& ctx) {
  Choices choices;
  choices.mode = modeOnEntry(ctx.tables);
  askDepthAndDifficulty(ctx, choices);
  writeGeneratedScenario(ctx, choices);
}

void writeGeneratedScenario(Context& ctx, const Choices& choices) {
  ctx.io.screen().clear();
  buildScenarioTables(ctx, choices);
  saveGeneratedScenario(ctx);
  writeGeneratedFloors(ctx, choices.difficulty);
}

}  // namespace tarno::generator
