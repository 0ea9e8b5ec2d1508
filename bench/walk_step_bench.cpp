// One forward step of the dungeon walk on the headless backend, from the key
// to the redrawn view and party panel (composed, as the window shows it),
// next to one plain clear of the surface in the same run, interleaved
// iteration by iteration; the counters give both times and their ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "app/handovers.hpp"
#include "core/context.hpp"
#include "core/random.hpp"
#include "data/fields/floor.hpp"
#include "data/files/floor_store.hpp"
#include "data/files/scenario_files.hpp"
#include "load/floor_change.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "dungeon/walk_parts.hpp"
#include "editor/new_scenario.hpp"
#include "editor/sample_roster.hpp"
#include "platform/font.hpp"
#include "platform/headless/headless_device.hpp"
#include "platform/platform.hpp"
#include "data/builtin_words.hpp"
#include "support/held_folders.hpp"
#include "ui/waits.hpp"

namespace {

using namespace tarno;
namespace fs = std::filesystem;

/// A party of six on an open floor ringed by doors, walking north for ever
/// (the floor wraps), in the status-first display with its health bars.
class Walker {
 public:
  Walker() {
    fs::create_directories(root_);
    ui::armClickHandler(*ctx_);
    data::setBuiltinWords(t_);
    editor::setNewScenarioTables(t_, 1, 0, random_);
    for (int row = 0; row < 6; ++row) editor::addSampleAdventurer(t_, random_, row);
    editor::formSampleParty(t_, 6);
    for (int y = 0; y < data::kFloorSide; ++y) {
      data::floor::setWestWall(t_, 4, y, data::floor::kDoor);
      data::floor::setWestWall(t_, 6, y, data::floor::kDoor);
    }
    t_.ParameterBlock(data::pb::kScenarioFormat) = 1;
    t_.ParameterBlock(data::pb::kScreenDisplayMode) = 1;
    t_.ParameterBlock(data::pb::kMusicOff) = 1;
    t_.SystemSettings(1) = 0;
    t_.PartyState(9) = 100;
    t_.PartyState(10) = 505;
    state_.currentFloor = 1;
  }
  ~Walker() { fs::remove_all(root_); }

  /// The forward key, the step, the pass over the new square and its
  /// redraw, back to the walking input.
  void step() {
    device_.script().key("8");
    dungeon::DungeonStep s = dungeon::walkingInput(walk_);
    s = dungeon::stepForward(walk_);
    s = dungeon::flushKeys(walk_);
    s = dungeon::runPass(walk_);
    s = dungeon::arrivalEncounterTest(walk_);
    benchmark::DoNotOptimize(s);
    benchmark::DoNotOptimize(platform_->screen().composed());
  }
  platform::Screen& screen() { return platform_->screen(); }

 private:
  fs::path root_ = fs::temp_directory_path() / ("tarno-walk-bench-" + std::to_string(::getpid()));
  platform::HeadlessDevice device_;
  std::unique_ptr<platform::FileSystem> files_;
  std::unique_ptr<platform::Platform> platform_;
  data::Tables t_;
  Random random_{1};
  std::unique_ptr<Context> ctx_;
  dungeon::Handovers handovers_ = app::programHandovers().dungeon;
  dungeon::WalkState state_;
  dungeon::Walk walk_{ctxRef(), state_, handovers_};
  Context& ctxRef() {
    files_ = std::make_unique<platform::FileSystem>(test::holdFolder(root_));
    platform_ = std::make_unique<platform::Platform>(device_, *files_, platform::Font::standard());
    ctx_ = std::make_unique<Context>(Context{*platform_, t_, random_});
    return *ctx_;
  }
};

void stepForward(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  auto walker = std::make_unique<Walker>();
  double stepSeconds = 0;
  double clearSeconds = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    walker->step();
    const auto middle = Clock::now();
    walker->screen().clear();
    benchmark::DoNotOptimize(walker->screen().composed());
    const auto end = Clock::now();
    stepSeconds += std::chrono::duration<double>(middle - start).count();
    clearSeconds += std::chrono::duration<double>(end - middle).count();
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["step_us"] = stepSeconds * 1e6 / iterations;
  state.counters["clear_us"] = clearSeconds * 1e6 / iterations;
  state.counters["ratio"] = stepSeconds / clearSeconds;
  state.SetLabel("one forward step against one plain clear, both composed");
}
BENCHMARK(stepForward);

}  // namespace
