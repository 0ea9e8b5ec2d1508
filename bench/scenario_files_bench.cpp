// Writing and reading a whole scenario (system file, user file and 30 busy
// floors) through the scenario writers, the editor's readers and the filling
// of the floor store, and the floors read beside a slot a journal closes.
// Each read is timed next to a plain line-by-line read of the same files
// (std::ifstream and std::getline), and the write next to a plain write of
// the same bytes (one write per file and the same flushes to disk as the
// writers make: each file, then its folder), interleaved iteration by
// iteration; the counters give both times per iteration and their ratio. The
// scratch folder is made under TMPDIR: a folder in memory (TMPDIR=/dev/shm)
// shows the writers' own cost, a folder on disk what a save costs there.
#include <benchmark/benchmark.h>

#include "support/against_plain_read.hpp"
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/random.hpp"
#include "data/builtin_words.hpp"
#include "data/fields/floor.hpp"
#include "data/files/editor_readers.hpp"
#include "data/files/floor_store.hpp"
#include "data/files/scenario_files.hpp"
#include "data/slots.hpp"
#include "data/tables.hpp"
#include "editor/new_scenario.hpp"
#include "platform/files.hpp"
#include "support/held_folders.hpp"

namespace {

using namespace tarno;
namespace fs = std::filesystem;
namespace fl = data::floor;
namespace files = data::files;

constexpr const char* kSlot = "1";
constexpr int kFloors = data::kFloorCount;

/// A scratch program folder holding one scenario of 30 floors, written once.
class Scenario {
 public:
  Scenario() {
    std::string pattern = (fs::temp_directory_path() / "tarno-bench-XXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    restart();
    data::setBuiltinWords(*tables_);
    editor::setNewScenarioTables(*tables_, kFloors, 0, random_);
    for (int i = 0; i < data::kTermCount; ++i) startupTerms_(i) = tables_->TermTable(i);
    for (int f = 1; f <= kFloors; ++f) {
      drawFloor(f);
      floors_.push_back({tables_->FloorMap, tables_->FloorSettings, tables_->FloorTextStrings});
    }
    write();
  }
  ~Scenario() {
    files_.reset();
    fs::remove_all(root_);
  }

  /// Every file of the scenario, through the writers. Each floor is put
  /// back in place before its save, as the save leaves it scrambled.
  void write() {
    files::writeScenario(*files_, *tables_, random_, kSlot);
    for (int f = 1; f <= kFloors; ++f) {
      const Floor& floor = floors_[static_cast<std::size_t>(f - 1)];
      tables_->FloorMap = floor.map;
      tables_->FloorSettings = floor.settings;
      tables_->FloorTextStrings = floor.texts;
      files::writeFloor(*files_, *tables_, random_, kSlot, f);
    }
  }

  /// The editor's save of the system and user files of `slot`, stopped after
  /// its `stop`th step where that is not 0, as a killed editor leaves it.
  void writePair(std::string_view slot, int stop) {
    files_->stopSaveAfterStep(stop);
    try {
      files::writeScenario(*files_, *tables_, random_, slot);
    } catch (const platform::SaveStopped&) {
    }
  }

  /// The program's files as a new run in the folder finds them, its journals
  /// settled.
  void restart() {
    files_.reset();
    files_ = std::make_unique<platform::FileSystem>(test::holdFolder(root_));
  }

  platform::FileSystem& files() { return *files_; }
  const files::StartupTerms& startupTerms() const { return startupTerms_; }
  fs::path path(const std::string& name) const { return root_ / name; }

  std::vector<fs::path> scenarioPaths() const {
    return {path(data::systemFileName(kSlot, 2)), path(data::userFileName(kSlot, 2))};
  }
  std::vector<fs::path> floorPaths() const {
    std::vector<fs::path> paths;
    for (int f = 1; f <= kFloors; ++f) paths.push_back(path(data::floorFileName(kSlot, f, 2)));
    return paths;
  }

 private:
  /// Walls, doors and events of both settings on every square, and ten texts.
  void drawFloor(int floor) {
    data::Tables& t = *tables_;
    editor::setEmptyFloor(t, floor);
    for (int x = 0; x < data::kFloorSide; ++x) {
      for (int y = 0; y < data::kFloorSide; ++y) {
        fl::setWestWall(t, x, y, (x * 7 + y * 3 + floor) % fl::kWallCodeCount);
        fl::setSouthWall(t, x, y, (x * 5 + y * 11 + floor) % fl::kWallCodeCount);
        fl::placeEvent(t, x, y, fl::kFirstSetting, (x * 3 + y + floor) % fl::kEventCodeCount);
        fl::placeEvent(t, x, y, fl::kSecondSetting, (x + y * 5) % fl::kEventCodeCount);
      }
    }
    for (int text = 0; text < data::kFloorTextCount; ++text) {
      t.FloorTextStrings(text) = "Floor " + std::to_string(floor) + " text " + std::to_string(text);
    }
  }

  /// What the editor holds of a floor when it saves it.
  struct Floor {
    decltype(data::Tables::FloorMap) map;
    decltype(data::Tables::FloorSettings) settings;
    decltype(data::Tables::FloorTextStrings) texts;
  };

  fs::path root_;
  std::vector<Floor> floors_;
  std::unique_ptr<platform::FileSystem> files_;
  std::unique_ptr<data::Tables> tables_ = std::make_unique<data::Tables>();
  Random random_{20240611};
  files::StartupTerms startupTerms_;
};

Scenario& scenario() {
  static Scenario s;
  return s;
}

std::vector<fs::path> allPaths() {
  std::vector<fs::path> paths = scenario().scenarioPaths();
  for (const fs::path& p : scenario().floorPaths()) paths.push_back(p);
  return paths;
}

/// The bytes of a file, read whole.
std::string contents(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Flushes `path` (a file or a folder) to disk.
void flush(const fs::path& path, int flags) {
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
  if (fd < 0 || ::fsync(fd) != 0) std::abort();
  ::close(fd);
}

/// The plain write: each file's bytes in one write to a file of its own,
/// with the flushes the writers make: the file's bytes, then its folder.
void writePlain(const std::vector<std::pair<fs::path, std::string>>& files) {
  for (const auto& [path, bytes] : files) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) || ::fsync(fd) != 0) {
      std::abort();
    }
    ::close(fd);
    flush(path.parent_path(), O_RDONLY | O_DIRECTORY);
  }
}

/// The editor's save of the system and user files and its save of every
/// floor, through the writers.
void BM_WriteScenario(benchmark::State& state) {
  Scenario& s = scenario();
  std::vector<std::pair<fs::path, std::string>> plain;
  std::size_t bytes = 0;
  for (const fs::path& p : allPaths()) {
    plain.emplace_back(s.path("plain-" + p.filename().string()), contents(p));
    bytes += plain.back().second.size();
  }
  bench::timeAgainst(state, "plain", [&] { s.write(); }, [&] { writePlain(plain); });
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes) * state.iterations());
}
BENCHMARK(BM_WriteScenario)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The editor's scenario read: both files, then the PIN-less acceptance.
void BM_ReadScenario(benchmark::State& state) {
  Scenario& s = scenario();
  auto t = std::make_unique<data::Tables>();
  bench::timeAgainstPlain(state, s.scenarioPaths(), [&] {
    const files::EditorScenario r = files::readEditorScenario(s.files(), *t, kSlot, 2, s.startupTerms());
    if (r.outcome != files::ScenarioRead::Read ||
        files::acceptEditorScenario(*t, r.checks, r.pin) != files::ScenarioCheck::Ready) {
      state.SkipWithError("the scenario did not read back");
    }
  });
}
BENCHMARK(BM_ReadScenario)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The editor's floor reader over all 30 floors of `s`, once its scenario is
/// read.
void readFloors(benchmark::State& state, Scenario& s) {
  auto t = std::make_unique<data::Tables>();
  const files::EditorScenario r = files::readEditorScenario(s.files(), *t, kSlot, 2, s.startupTerms());
  if (r.outcome != files::ScenarioRead::Read ||
      files::acceptEditorScenario(*t, r.checks, r.pin) != files::ScenarioCheck::Ready) {
    state.SkipWithError("the scenario did not read back");
    return;
  }
  bench::timeAgainstPlain(state, s.floorPaths(), [&] {
    for (int f = 1; f <= kFloors; ++f) {
      if (files::readEditorFloor(s.files(), *t, kSlot, f) != files::FloorRead::Loaded) {
        state.SkipWithError("a floor did not read back");
      }
    }
  });
}

void BM_ReadFloors(benchmark::State& state) { readFloors(state, scenario()); }
BENCHMARK(BM_ReadFloors)->UseManualTime()->Unit(benchmark::kMillisecond);

/// A scenario of its own beside slot 2, which a journal closes: the editor's
/// save of slot 2, its system file a link into a folder beside it, was killed
/// after both renames, and that folder was gone (its disk taken out) by the
/// next start, which cannot roll the pair back there and leaves it out.
struct BesideAClosedSlot : Scenario {
  BesideAClosedSlot() {
    constexpr int kBothRenamed = 7;
    const std::string system = data::systemFileName("2", 2);
    writePair("2", 0);
    fs::create_directory(path("far"));
    fs::rename(path(system), path("far") / system);
    fs::create_symlink(fs::path("far") / system, path(system));
    writePair("2", kBothRenamed);
    fs::rename(path("far"), path("far-gone"));
    restart();
  }
};

/// The editor's floor reader over all 30 floors while slot 2 is left out: no
/// read of another slot's file pays for it.
void BM_ReadFloorsBesideAClosedSlot(benchmark::State& state) {
  static BesideAClosedSlot s;
  const std::vector<std::string> pair{data::systemFileName("2", 2), data::userFileName("2", 2)};
  if (s.files().existAmong(pair) != std::vector(2, platform::Presence::LeftOut)) {
    state.SkipWithError("slot 2 is not left out");
    return;
  }
  readFloors(state, s);
}
BENCHMARK(BM_ReadFloorsBesideAClosedSlot)->UseManualTime()->Unit(benchmark::kMillisecond);

/// Filling the store of all floors, as a load for play does.
void BM_FillFloorStore(benchmark::State& state) {
  Scenario& s = scenario();
  auto t = std::make_unique<data::Tables>();
  bench::timeAgainstPlain(state, s.floorPaths(), [&] { files::loadFloorStore(s.files(), *t, kSlot, kFloors); });
}
BENCHMARK(BM_FillFloorStore)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The whole scenario: both files, every floor through the editor's reader
/// and every floor into the store (each floor file is read twice, and so it
/// is in the plain read).
void BM_ReadWholeScenario(benchmark::State& state) {
  Scenario& s = scenario();
  auto t = std::make_unique<data::Tables>();
  std::vector<fs::path> paths = allPaths();
  for (const fs::path& p : s.floorPaths()) paths.push_back(p);
  bench::timeAgainstPlain(state, paths, [&] {
    const files::EditorScenario r = files::readEditorScenario(s.files(), *t, kSlot, 2, s.startupTerms());
    files::acceptEditorScenario(*t, r.checks, r.pin);
    for (int f = 1; f <= kFloors; ++f) files::readEditorFloor(s.files(), *t, kSlot, f);
    files::loadFloorStore(s.files(), *t, kSlot, kFloors);
  });
}
BENCHMARK(BM_ReadWholeScenario)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
