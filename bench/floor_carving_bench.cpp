// Carving the 30 floors of a generated scenario at difficulty 9, alone and
// with the writing of their floor files through the floor writer. Each is
// timed next to writing the same bytes plainly, iteration by iteration: one
// std::ofstream a file in the same folder, each file and the folder synced
// as the file channel syncs them. The counters give both times per
// iteration and their ratio; the repetitions give their medians.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/random.hpp"
#include "data/files/scenario_files.hpp"
#include "data/slots.hpp"
#include "data/tables.hpp"
#include "editor/new_scenario.hpp"
#include "generator/floor_carver.hpp"
#include "platform/files.hpp"
#include "support/against_plain_read.hpp"
#include "support/held_folders.hpp"

namespace {

using namespace tarno;
namespace fs = std::filesystem;

constexpr const char* kSlot = "1";
constexpr int kFloors = data::kFloorCount;
constexpr int kDifficulty = 9;
constexpr int kRepetitions = 15;

void syncPath(const fs::path& path, int flags) {
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

/// A scratch program folder with a generated scenario's tables, and the
/// bytes of its 30 floor files for the plain writes.
class Dungeon {
 public:
  Dungeon() {
    std::string pattern = (fs::temp_directory_path() / "tarno-bench-XXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    files_ = std::make_unique<platform::FileSystem>(test::holdFolder(root_));
    editor::setNewScenarioTables(*tables_, kFloors, 0, random_);
    tables_->FloorTextStrings.fill(std::string(28, ' '));
    carve(true);
    for (int f = 1; f <= kFloors; ++f) {
      std::ifstream in(root_ / data::floorFileName(kSlot, f, 2), std::ios::binary);
      floorBytes_.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
  }
  ~Dungeon() {
    files_.reset();
    fs::remove_all(root_);
  }

  /// Every floor from the first down, each written when `write`.
  void carve(bool write) {
    generator::FloorCarver carver(*tables_, random_, {generator::Carving::Generator, kDifficulty});
    for (int f = 0; f < kFloors; ++f) {
      carver.carve(f, kFloors - 1);
      if (write) data::files::writeFloor(*files_, *tables_, random_, kSlot, f + 1);
    }
    benchmark::DoNotOptimize(tables_->FloorMap(0, 0, 0));
  }

  /// The same bytes, plainly.
  void writePlain() {
    for (int f = 0; f < kFloors; ++f) {
      const fs::path path = root_ / ("PLAIN" + std::to_string(f) + ".DAT");
      {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << floorBytes_[std::size_t(f)];
      }
      syncPath(path, O_RDONLY);
      syncPath(root_, O_RDONLY | O_DIRECTORY);
    }
  }

 private:
  fs::path root_;
  std::unique_ptr<platform::FileSystem> files_;
  std::unique_ptr<data::Tables> tables_ = std::make_unique<data::Tables>();
  Random random_{20261214};
  std::vector<std::string> floorBytes_;
};

Dungeon& dungeon() {
  static Dungeon d;
  return d;
}

void BM_CarveThirtyFloors(benchmark::State& state) {
  Dungeon& d = dungeon();
  bench::timeAgainst(state, "plain", [&] { d.carve(false); }, [&] { d.writePlain(); });
}
BENCHMARK(BM_CarveThirtyFloors)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);

void BM_CarveAndWriteThirtyFloors(benchmark::State& state) {
  Dungeon& d = dungeon();
  bench::timeAgainst(state, "plain", [&] { d.carve(true); }, [&] { d.writePlain(); });
}
BENCHMARK(BM_CarveAndWriteThirtyFloors)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);

}  // namespace
