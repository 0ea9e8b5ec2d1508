// Writes a small playable scenario into a folder through the scenario
// writers: the tables a scenario made by hand starts with, a roster of fit
// adventurers in the town (the first ones in the party) and floors with a few
// walls, doors and stairs, or floors carved as the generator or the map
// editor carves them (format 2 only; --difficulty for the generator's, 0-9).
//
//   tarno-fixture --dir DIR --slot C [--format 1|2] [--adventurers N] [--party N]
//                 [--floors N] [--seed N] [--series CODE --series-position N]
//                 [--carve generator|map [--difficulty D]]

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "core/error.hpp"
#include "core/random.hpp"
#include "core/sjis.hpp"
#include "data/builtin_words.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/floor.hpp"
#include "data/fields/party.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/files/layout.hpp"
#include "data/files/scenario_files.hpp"
#include "data/parameter_block.hpp"
#include "data/slots.hpp"
#include "editor/new_scenario.hpp"
#include "editor/sample_roster.hpp"
#include "generator/floor_pass.hpp"
#include "generator/map_maze.hpp"
#include "platform/files.hpp"
#include "platform/headless/headless_device.hpp"
#include "platform/platform.hpp"

namespace {

namespace data = tarno::data;
using data::Tables;

constexpr int kUsageError = 2;
constexpr const char* kUsage =
    "usage: tarno-fixture --dir DIR --slot C [--format 1|2] [--adventurers N] [--party N] [--floors N] [--seed N]\n"
    "                     [--series CODE --series-position N] [--carve generator|map [--difficulty D]]\n";

/// Who draws the floors: the fixture's own plan, or the carver of one of its callers.
enum class FloorSource { Drawn, Generator, MapEditor };

struct Options {
  std::filesystem::path dir;
  std::string slot;
  int format = 2;
  int adventurers = 0;
  int party = 0;
  int floors = 1;
  std::uint32_t seed = 1;
  int seriesCode = 0;  ///< 0: the scenario is no part of a series
  int seriesPosition = 0;
  FloorSource floorSource = FloorSource::Drawn;
  std::optional<int> difficulty;
};

int usage(const std::string& why) {
  std::cerr << "tarno-fixture: " << why << '\n' << kUsage;
  return kUsageError;
}

/// A whole number from lo to hi, or nothing.
std::optional<long long> wholeIn(const std::string& text, long long lo, long long hi) {
  long long v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc{} || end != text.data() + text.size() || v < lo || v > hi) return std::nullopt;
  return v;
}

std::optional<Options> parseOptions(int argc, char** argv, std::string& why) {
  Options o;
  bool haveDir = false;
  bool haveSlot = false;
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    if (i + 1 >= argc) {
      why = flag + " wants a value";
      return std::nullopt;
    }
    const std::string value = argv[++i];
    auto number = [&](long long lo, long long hi) {
      const auto v = wholeIn(value, lo, hi);
      if (!v) why = flag + " wants a whole number from " + std::to_string(lo) + " to " + std::to_string(hi);
      return v;
    };
    std::optional<long long> v;
    if (flag == "--dir") {
      o.dir = value;
      haveDir = true;
      continue;
    }
    if (flag == "--slot") {
      if (!data::slotOfCharacter(value)) {
        why = "--slot wants 1-9, A-Z or an empty name";
        return std::nullopt;
      }
      o.slot = value;
      haveSlot = true;
      continue;
    }
    if (flag == "--carve") {
      if (value != "generator" && value != "map") {
        why = "--carve wants generator or map";
        return std::nullopt;
      }
      o.floorSource = value == "generator" ? FloorSource::Generator : FloorSource::MapEditor;
      continue;
    }
    if (flag == "--difficulty" && (v = number(0, 9))) {
      o.difficulty = static_cast<int>(*v);
    } else if (flag == "--format" && (v = number(1, 2))) {
      o.format = static_cast<int>(*v);
    } else if (flag == "--adventurers" && (v = number(0, data::kRosterSize))) {
      o.adventurers = static_cast<int>(*v);
    } else if (flag == "--party" && (v = number(0, data::party::kMaxMembers))) {
      o.party = static_cast<int>(*v);
    } else if (flag == "--floors" && (v = number(1, data::kFloorCount))) {
      o.floors = static_cast<int>(*v);
    } else if (flag == "--seed" && (v = number(0, UINT32_MAX))) {
      o.seed = static_cast<std::uint32_t>(*v);
    } else if (flag == "--series" && (v = number(1, 999999))) {
      o.seriesCode = static_cast<int>(*v);
    } else if (flag == "--series-position" && (v = number(1, 9))) {
      o.seriesPosition = static_cast<int>(*v);
    } else {
      if (why.empty()) why = "unknown option " + flag;
      return std::nullopt;
    }
  }
  if (!haveDir || !haveSlot) {
    why = haveDir ? "--slot is required" : "--dir is required";
    return std::nullopt;
  }
  if (o.floorSource != FloorSource::Drawn && o.format != 2) {
    why = "--carve writes format 2 only";
    return std::nullopt;
  }
  if (o.difficulty && o.floorSource != FloorSource::Generator) {
    why = "--difficulty goes with --carve generator";
    return std::nullopt;
  }
  if (o.party > o.adventurers) {
    why = "--party cannot exceed --adventurers";
    return std::nullopt;
  }
  if ((o.seriesCode == 0) != (o.seriesPosition == 0)) {
    why = "--series and --series-position go together";
    return std::nullopt;
  }
  return o;
}

// --- the floors -----------------------------------------------------------------------

// Every floor: a 5 × 5 room in the south-west corner with a door to the east
// and a hidden door to the north, the up-stairs inside it and, above the last
// floor, the down-stairs. Each staircase lands the party beside the other end.
constexpr int kRoomSide = 5;
constexpr int kUpX = 1, kUpY = 1;
constexpr int kDownX = 3, kDownY = 3;

void drawFloor(Tables& t, int floorNumber, int floors) {
  namespace fl = data::floor;
  for (int i = 0; i < kRoomSide; ++i) {
    fl::setWestWall(t, 0, i, fl::kWall);
    fl::setWestWall(t, kRoomSide, i, i == 2 ? fl::kDoor : fl::kWall);
    fl::setSouthWall(t, i, 0, fl::kWall);
    fl::setSouthWall(t, i, kRoomSide, i == 2 ? fl::kHiddenDoor : fl::kWall);
  }
  fl::placeEvent(t, kUpX, kUpY, fl::kFirstSetting, fl::kUpStairs);
  if (floorNumber > 1) {
    fl::setParameter(t, kUpX, kUpY, fl::kFirstSetting, 1, kDownX);
    fl::setParameter(t, kUpX, kUpY, fl::kFirstSetting, 2, kDownY - 1);
  }
  if (floorNumber < floors) {
    fl::placeEvent(t, kDownX, kDownY, fl::kFirstSetting, fl::kDownStairs);
    fl::setParameter(t, kDownX, kDownY, fl::kFirstSetting, 1, kUpX);
    fl::setParameter(t, kDownX, kDownY, fl::kFirstSetting, 2, kUpY + 1);
  }
}

/// Carves every floor as the generator's floor pass (on the headless
/// backend, the texts first 28 blanks as the generator leaves them) or the
/// map editor's command does, and writes the floor files.
void carveFloors(const Options& o, tarno::platform::FileSystem& fs, Tables& t, tarno::Random& random) {
  namespace platform = tarno::platform;
  platform::HeadlessDevice device{platform::Script{}};
  platform::Platform io(device, fs, platform::Font::standard());
  tarno::Context context{io, t, random};
  t.FilePrefix(1) = o.slot;
  if (o.floorSource == FloorSource::Generator) {
    t.FloorTextStrings.fill(std::string(data::floor::kTextBytes, ' '));
    tarno::generator::writeGeneratedFloors(context, o.difficulty.value_or(0));
  } else {
    tarno::generator::generateEveryMapFloor(context);
  }
}

// --- format 1 ---------------------------------------------------------------------------

/// Keeps the first `lines` lines of file `from` as file `to` and deletes
/// `from`: a format-1 file is the leading blocks of the format-2 file.
void cutTo(tarno::platform::FileSystem& files, const std::string& from, const std::string& to, int lines) {
  std::vector<std::string> kept;
  files.openInput(from);
  for (int i = 0; i < lines; ++i) kept.push_back(files.readLine());
  files.close();
  files.openOutput(to);
  for (const std::string& line : kept) files.writeLine(line);
  files.close();
  files.remove(from);
}

void writeFixture(const Options& o) {
  namespace files = data::files;
  tarno::platform::FileSystem fs(o.dir, o.dir / "drives");
  tarno::Random random(o.seed);
  auto t = std::make_unique<Tables>();
  tarno::data::setBuiltinWords(*t);
  tarno::editor::setNewScenarioTables(*t, o.floors, 0, random);
  for (int row = 0; row < o.adventurers; ++row) tarno::editor::addSampleAdventurer(*t, random, row);
  if (o.party > data::settings::maxPartySize(*t)) tarno::raise(tarno::error::kInvalidArgument);
  tarno::editor::formSampleParty(*t, o.party);
  if (o.seriesCode != 0) {
    data::adventurers::setSeries(*t, o.seriesCode, o.seriesPosition);
    data::settings::setSeriesPosition(*t, o.seriesPosition);
  }

  files::writeScenario(fs, *t, random, o.slot);
  if (o.floorSource != FloorSource::Drawn) return carveFloors(o, fs, *t, random);
  for (int f = 1; f <= o.floors; ++f) {
    tarno::editor::setEmptyFloor(*t, f);
    drawFloor(*t, f, o.floors);
    files::writeFloor(fs, *t, random, o.slot, f);
  }
  if (o.format == 2) return;

  cutTo(fs, data::systemFileName(o.slot, 2), data::systemFileName(o.slot, 1),
        files::linesOf(files::kSystemFile, files::kSystemFormat1Blocks));
  for (int f = 1; f <= o.floors; ++f) {
    cutTo(fs, data::floorFileName(o.slot, f, 2), data::floorFileName(o.slot, f, 1),
          files::linesOf(files::kFloorFile, files::kFloorFormat1Blocks));
  }
  // The game's save writes the user file in the scenario's format.
  fs.remove(data::userFileName(o.slot, 2));
  t->ParameterBlock(data::pb::kScenarioFormat) = 1;
  files::writeUserFile(fs, *t, random, o.slot);
}

}  // namespace

int main(int argc, char** argv) {
  std::string why;
  const std::optional<Options> options = parseOptions(argc, argv, why);
  if (!options) return usage(why);
  if (!std::filesystem::is_directory(options->dir)) return usage(options->dir.string() + " is not a folder");
  try {
    writeFixture(*options);
    return 0;
  } catch (const tarno::RuntimeError& e) {
    std::cerr << "tarno-fixture: error " << e.number() << '\n';
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "tarno-fixture: " << e.what() << '\n';
    return 1;
  }
}
