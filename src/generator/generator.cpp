/*
 * Refuses a bad mode before any question is asked, then hands the answers to a fixed run of steps:
 * tables first, system and user files next, floors last, because the floor pass needs the tables
 * back in plain values after the save.
 */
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

/// The mode comes from outside the generator: anything but its two kinds is refused.
Mode checked(Mode mode) {
  if (mode != Mode::Party && mode != Mode::OneAdventurer) raise(error::kInvalidArgument);
  return mode;
}

}  // namespace

void generateScenario(Context& ctx, Mode mode) {
  Choices choices;
  choices.mode = checked(mode);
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
