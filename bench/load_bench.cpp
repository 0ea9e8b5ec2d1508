// The load of a scenario for play (system file, user file and 30 busy
// floors into the store, through the whole chain over a headless platform
// whose pauses cost no time) and one floor change (decoding a floor from
// the store). Each is timed next to a plain line-by-line read of the same
// files (std::ifstream and std::getline), interleaved iteration by
// iteration; the counters give both times per iteration and their ratio.
#include <benchmark/benchmark.h>

#include "data/parameter_block.hpp"
#include "support/against_plain_read.hpp"
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/context.hpp"
#include "core/random.hpp"
#include "data/builtin_words.hpp"
#include "data/fields/floor.hpp"
#include "data/fields/party.hpp"
#include "data/files/scenario_files.hpp"
#include "data/slots.hpp"
#include "data/tables.hpp"
#include "editor/new_scenario.hpp"
#include "load/floor_change.hpp"
#include "load/load_chain.hpp"
#include "platform/font.hpp"
#include "platform/headless/headless_device.hpp"
#include "platform/platform.hpp"
#include "support/held_folders.hpp"
#include "ui/waits.hpp"

namespace {

using namespace tarno;
namespace fs = std::filesystem;
namespace fl = data::floor;

constexpr const char* kSlot = "1";
constexpr int kFloors = data::kFloorCount;

/// A scratch program folder with one scenario of 30 busy floors, and a
/// headless run that loads it.
class Run {
 public:
  Run() {
    std::string pattern = (fs::temp_directory_path() / "tarno-load-bench-XXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    files_ = std::make_unique<platform::FileSystem>(test::holdFolder(root_));
    platform_ = std::make_unique<platform::Platform>(device_, *files_, platform::Font::standard());
    ctx_ = std::make_unique<Context>(Context{*platform_, *tables_, random_});
    auto w = std::make_unique<data::Tables>();
    data::setBuiltinWords(*w);
    editor::setNewScenarioTables(*w, kFloors, 0, random_);
    data::files::writeScenario(*files_, *w, random_, kSlot);
    for (int f = 1; f <= kFloors; ++f) {
      drawFloor(*w, f);
      data::files::writeFloor(*files_, *w, random_, kSlot, f);
    }
    data::setBuiltinWords(*tables_);
    ui::armClickHandler(*ctx_);
  }
  ~Run() {
    ctx_.reset();
    platform_.reset();
    files_.reset();
    fs::remove_all(root_);
  }

  void load() {
    device_.script().key("x");  // the wait before the town
    tables_->FilePrefix(1) = data::Text(kSlot);  // moved in: GCC 12 takes a copy here for an overlap
    tables_->ParameterBlock(data::pb::kScenarioFormat) = 2;
    load::loadScenario(*ctx_);
  }
  void changeFloor(int floor) {
    data::party::setFloor(*tables_, floor);
    tables_->ParameterBlock(data::pb::kCharacter) = 1;
    load::changeFloor(*ctx_);
  }

  std::vector<fs::path> scenarioPaths() const {
    std::vector<fs::path> paths{root_ / data::systemFileName(kSlot, 2), root_ / data::userFileName(kSlot, 2)};
    for (int f = 1; f <= kFloors; ++f) paths.push_back(floorPath(f));
    return paths;
  }
  fs::path floorPath(int floor) const { return root_ / data::floorFileName(kSlot, floor, 2); }

 private:
  static void drawFloor(data::Tables& t, int floor) {
    editor::setEmptyFloor(t, floor);
    for (int x = 0; x < data::kFloorSide; ++x) {
      for (int y = 0; y < data::kFloorSide; ++y) {
        fl::setWestWall(t, x, y, (x * 7 + y * 3 + floor) % fl::kWallCodeCount);
        fl::placeEvent(t, x, y, fl::kFirstSetting, (x * 3 + y + floor) % fl::kEventCodeCount);
        fl::placeEvent(t, x, y, fl::kSecondSetting, (x + y * 5) % fl::kEventCodeCount);
      }
    }
    for (int text = 0; text < data::kFloorTextCount; ++text) t.FloorTextStrings(text) = "Floor text " + std::to_string(text);
  }

  fs::path root_;
  Random random_{20240611};
  platform::HeadlessDevice device_;
  std::unique_ptr<platform::FileSystem> files_;
  std::unique_ptr<platform::Platform> platform_;
  std::unique_ptr<data::Tables> tables_ = std::make_unique<data::Tables>();
  std::unique_ptr<Context> ctx_;
};

Run& run() {
  static Run r;
  return r;
}

void BM_LoadScenarioForPlay(benchmark::State& state) {
  bench::timeAgainstPlain(state, run().scenarioPaths(), [] { run().load(); });
}
BENCHMARK(BM_LoadScenarioForPlay)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FloorChange(benchmark::State& state) {
  run().load();
  int floor = 0;
  std::vector<fs::path> one{run().floorPath(1)};
  bench::timeAgainstPlain(state, one, [&] { run().changeFloor(1 + floor++ % kFloors); });
}
BENCHMARK(BM_FloorChange)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
