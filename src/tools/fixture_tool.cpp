/*
 * Builds a scenario's files from command-line options. The arguments become an Options, checked
 * before the folder is opened; writeFixture then fills one Tables object step by step and writes
 * it out, reusing it for one floor after another. A single seeded Random is handed through the
 * steps, so moving a step that draws from it changes what a given seed produces. Format 1 is
 * reached by way of format 2, whose files are written first and then cut down or replaced. Errors
 * travel as exceptions to runFixtureTool, which turns them into messages and exit codes.
 */
#include "tools/fixture_tool.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include "core/error.hpp"
#include "core/printable.hpp"
#include "core/random.hpp"
#include "core/sjis.hpp"
#include "data/builtin_words.hpp"
#include "data/digits.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/file_prefix.hpp"
#include "data/fields/floor.hpp"
#include "data/fields/items.hpp"
#include "data/fields/party.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/terms.hpp"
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
#include "tools/cell_assignment.hpp"
#include "tools/floor_edits.hpp"
#include "tools/options.hpp"
#include "tools/tool_folder.hpp"

namespace tarno::tools {

namespace {

using data::Tables;

constexpr const char* kUsage =
    "usage: tarno-fixture --dir DIR --slot C [--format 1|2] [--adventurers N] [--party N] [--floors N] [--seed N]\n"
    "                     [--series CODE --series-position N] [--carve generator|map [--difficulty D]]\n"
    "                     [--set TABLE,I[,J...]=VALUE]... [--event F,X,Y,S,CODE[,P1,P2,P3,P4]]...\n"
    "                     [--text F,ROW,TEXT]... [--name TEXT]\n";

/// Who draws the floors: the fixture's own plan, or the carver of one of its callers.
enum class FloorSource { Drawn, Generator, MapEditor };

// What the command line asks for. The initial values are what an omitted flag means, except that
// --dir and --slot are marked as required in parseOptions.
struct Options {
  std::string dir;
  std::string slot;
  int format = 2;
  int adventurers = 0;
  int party = 0;
  int floors = 1;
  std::uint32_t seed = 1;
  int seriesCode = 0;  ///< 0: the scenario is no part of a series
  // 0 exactly when seriesCode is 0, which parseOptions enforces.
  int seriesPosition = 0;
  FloorSource floorSource = FloorSource::Drawn;
  // Empty when the flag is absent, so that parseOptions can tell this from a given 0; the
  // generator then gets 0.
  std::optional<int> difficulty;
  // Applied in list order, so the last of two settings for one cell wins.
  std::vector<CellAssignment> cells;
  std::vector<SquareEvent> events;
  std::vector<FloorTextLine> texts;
  std::string name = sjis::fromUtf8("見本のシナリオ");  ///< CP932
};

// Works in two stages. Each handler checks its own value as it is read; the rules that compare
// flags wait until readOptions is done, because the flags may come in any order.
Options parseOptions(std::span<const std::string> args) {
  Options o;
  auto whole = [](const std::string& v, long long lo, long long hi, const char* flag) {
    return static_cast<int>(wholeIn(v, lo, hi, flag));
  };
  // The first bool marks a flag that must be given, the second one that may be repeated. The
  // handlers write into o by reference.
  const std::array<Option, 15> options{{
      {"--dir", [&](const std::string& v) { o.dir = v; }, true},
      {"--slot",
       [&](const std::string& v) {
         if (!data::slotOfCharacter(v)) throw UsageError("--slot wants 1-9, A-Z or an empty name");
         o.slot = v;
       },
       true},
      {"--format", [&](const std::string& v) { o.format = whole(v, 1, 2, "--format"); }},
      {"--adventurers", [&](const std::string& v) { o.adventurers = whole(v, 0, data::kRosterSize, "--adventurers"); }},
      {"--party", [&](const std::string& v) { o.party = whole(v, 0, data::party::kMaxMembers, "--party"); }},
      {"--floors", [&](const std::string& v) { o.floors = whole(v, 1, data::kFloorCount, "--floors"); }},
      {"--seed", [&](const std::string& v) { o.seed = static_cast<std::uint32_t>(wholeIn(v, 0, UINT32_MAX, "--seed")); }},
      {"--series", [&](const std::string& v) { o.seriesCode = whole(v, 1, 999999, "--series"); }},
      {"--series-position", [&](const std::string& v) { o.seriesPosition = whole(v, 1, 9, "--series-position"); }},
      {"--carve",
       [&](const std::string& v) {
         if (v != "generator" && v != "map") throw UsageError("--carve wants generator or map");
         o.floorSource = v == "generator" ? FloorSource::Generator : FloorSource::MapEditor;
       }},
      {"--difficulty", [&](const std::string& v) { o.difficulty = whole(v, 0, 9, "--difficulty"); }},
      {"--set", [&](const std::string& v) { o.cells.push_back(parseCellAssignment(v)); }, false, true},
      {"--event", [&](const std::string& v) { o.events.push_back(parseSquareEvent(v)); }, false, true},
      {"--text", [&](const std::string& v) { o.texts.push_back(parseFloorText(v)); }, false, true},
      {"--name",
       [&](const std::string& v) {
         o.name = sjis::fromUtf8(v);
         // Converting back and comparing finds characters without a CP932 form, since they do not
         // return unchanged. The limit counts bytes, so ten kanji use up 20.
         if (o.name.empty() || o.name.size() > data::terms::kScenarioNameLimit || sjis::toUtf8(o.name) != v) {
           throw UsageError("--name wants a text of 1 to " + std::to_string(data::terms::kScenarioNameLimit) +
                                   " CP932 bytes, all of it with a CP932 form");
         }
       }},
  }};
  readOptions(args, options);
  // writeFixture returns right after carving, before the step that cuts files to format 1.
  if (o.floorSource != FloorSource::Drawn && o.format != 2) throw UsageError("--carve writes format 2 only");
  // Tests whether the flag was given, not its value, so an explicit 0 without the generator is
  // refused too.
  if (o.difficulty && o.floorSource != FloorSource::Generator) {
    throw UsageError("--difficulty goes with --carve generator");
  }
  if (o.floorSource != FloorSource::Drawn && (!o.events.empty() || !o.texts.empty())) {
    throw UsageError("--event and --text go with the fixture's own floors, not carved ones");
  }
  // The scenario's own limit on the party is tested in writeFixture, once there are tables to read
  // it from.
  if (o.party > o.adventurers) throw UsageError("--party cannot exceed --adventurers");
  // Both flags refuse 0 as a value, so 0 still means not given. A code of 5 without a position
  // compares false with true and is refused.
  if ((o.seriesCode == 0) != (o.seriesPosition == 0)) throw UsageError("--series and --series-position go together");
  for (const SquareEvent& e : o.events) {
    if (e.floor > o.floors) throw UsageError("--event names floor " + std::to_string(e.floor) + " of " + std::to_string(o.floors));
    if (e.setting == data::floor::kSecondSetting && o.format == 1) {
      throw UsageError("--event: format-1 floors have no setting 1");
    }
  }
  for (const FloorTextLine& text : o.texts) {
    if (text.floor > o.floors) throw UsageError("--text names floor " + std::to_string(text.floor) + " of " + std::to_string(o.floors));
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

// Adds walls and stairs to the floor held in the tables. It clears nothing, so setEmptyFloor has
// to come first.
void drawFloor(Tables& t, int floorNumber, int floors) {
  namespace fl = data::floor;
  for (int i = 0; i < kRoomSide; ++i) {
    fl::setWestWall(t, 0, i, fl::kWall);
    // Squares store only west and south walls, so the room's east side is the west wall of column
    // 5 and its north side the south wall of row 5. Index 2 is the middle of 0 to 4.
    fl::setWestWall(t, kRoomSide, i, i == 2 ? fl::kDoor : fl::kWall);
    fl::setSouthWall(t, i, 0, fl::kWall);
    fl::setSouthWall(t, i, kRoomSide, i == 2 ? fl::kHiddenDoor : fl::kWall);
  }
  fl::placeEvent(t, kUpX, kUpY, fl::kFirstSetting, fl::kUpStairs);
  // Parameters 1 and 2 are the landing square: going up arrives at (3, 2), just south of the
  // down-stairs at (3, 3). Floor 1 has no floor above and gets no landing square.
  if (floorNumber > 1) {
    fl::setParameter(t, kUpX, kUpY, fl::kFirstSetting, 1, kDownX);
    fl::setParameter(t, kUpX, kUpY, fl::kFirstSetting, 2, kDownY - 1);
  }
  // Going down arrives at (1, 2), just north of the up-stairs at (1, 1). With a single floor
  // neither branch runs.
  if (floorNumber < floors) {
    fl::placeEvent(t, kDownX, kDownY, fl::kFirstSetting, fl::kDownStairs);
    fl::setParameter(t, kDownX, kDownY, fl::kFirstSetting, 1, kUpX);
    fl::setParameter(t, kDownX, kDownY, fl::kFirstSetting, 2, kUpY + 1);
  }
}

// --- the names --------------------------------------------------------------------------

/// The names of the four one-skill classes a new scenario offers (fighting,
/// holy, magic, thief) and of its one race.
void nameClassesAndRaces(Tables& t) {
  constexpr std::array kClassNames{"戦士", "僧侶", "魔法使い", "盗賊"};
  for (int row = 0; row < static_cast<int>(kClassNames.size()); ++row) t.ClassNames(row) = sjis::fromUtf8(kClassNames[row]);
  t.RaceNames(data::races::kFirstRace) = sjis::fromUtf8("人間");
}

/// Carves every floor as the generator's floor pass (on the headless
/// backend, the texts first 28 blanks as the generator leaves them) or the
/// map editor's command does, and writes the floor files.
void carveFloors(const Options& o, platform::FileSystem& fs, Tables& t, Random& random) {
  platform::HeadlessDevice device{platform::Script{}};
  platform::Platform io(device, fs, platform::Font::standard());
  Context context{io, t, random};
  // The carvers are not passed the slot, so it has to be in the tables before they run.
  t.FilePrefix(data::prefix::kSlot) = o.slot;
  if (o.floorSource == FloorSource::Generator) {
    t.FloorTextStrings.fill(std::string(data::floor::kTextBytes, ' '));
    generator::writeGeneratedFloors(context, o.difficulty.value_or(0));
  } else {
    generator::generateEveryMapFloor(context);
  }
}

// --- format 1 ---------------------------------------------------------------------------

/// Keeps the first `lines` lines of file `from` as file `to` and deletes
/// `from`: a format-1 file is the leading blocks of the format-2 file.
void cutTo(platform::FileSystem& files, const std::string& from, const std::string& to, int lines) {
  std::vector<std::string> kept;
  files.openInput(from);
  for (int i = 0; i < lines; ++i) kept.push_back(files.readLine());
  // The file calls take no handle, so the input is closed before the output is opened.
  files.close();
  files.openOutput(to);
  for (const std::string& line : kept) files.writeLine(line);
  files.close();
  // Comes last, when the copy is complete. The two names must differ, or this would delete the
  // result.
  files.remove(from);
}

/// Where a load puts the user's settings the user file carries, so that the
/// game's save parks them where they were.
void unparkSettings(Tables& t) {
  namespace digits = data::digits;
  namespace pb = data::pb;
  // A reference into PartyState, not a copy, so its three digits have to be read before it is set
  // to 0. A value of 213 gives 3 groups with pictures, 1 as the carried digit and 2 as the display
  // mode.
  Single& display = t.PartyState(data::party::element::kFlying);
  t.ParameterBlock(pb::kMessageTime) = t.ShopStock(data::items::kSavedMessageTimeElement).value();
  t.ParameterBlock(pb::kGroupsWithPictures) = digits::digit(display, digits::kUnitsDigit);
  t.ParameterBlock(pb::kCarriedDisplayDigit) = digits::digit(display, digits::kTensDigit);
  t.ParameterBlock(pb::kScreenDisplayMode) = digits::digit(display, digits::kHundredsDigit);
  display = 0;
  t.ParameterBlock(pb::kMusicOff) = data::adventurers::parkedMusicOff(t);
  t.ParameterBlock(pb::kSoundFormat) = data::adventurers::parkedSoundFormat(t);
  // Zeroed only after both values have been read. The message time, in contrast, also stays in
  // ShopStock.
  data::adventurers::setParkedMusicOff(t, 0);
  data::adventurers::setParkedSoundFormat(t, 0);
}

void writeFixture(const Options& o, platform::FileSystem& fs) {
  namespace files = data::files;
  Random random(o.seed);
  auto t = std::make_unique<Tables>();
  data::setBuiltinWords(*t);
  editor::setNewScenarioTables(*t, o.floors, 0, random);
  data::terms::setTerm(*t, data::terms::kScenarioName, o.name);
  nameClassesAndRaces(*t);
  for (int row = 0; row < o.adventurers; ++row) editor::addSampleAdventurer(*t, random, row);
  // Thrown before anything is written. The limit is the one from the new scenario's tables, as the
  // --set cells are not applied yet.
  if (o.party > data::settings::maxPartySize(*t)) throw UsageError("--party exceeds the scenario's largest party");
  editor::formSampleParty(*t, o.party);
  if (o.seriesCode != 0) {
    // The position goes to two places, the adventurers' data and the scenario's settings, and both
    // must agree.
    data::adventurers::setSeries(*t, o.seriesCode, o.seriesPosition);
    data::settings::setSeriesPosition(*t, o.seriesPosition);
  }
  // Placed after everything filled in above, so that --set overrides names, adventurers and
  // settings, and before writeScenario, so that the values reach the files.
  for (const CellAssignment& cell : o.cells) cell.apply(*t);

  files::writeScenario(fs, *t, random, o.slot);
  // The carvers write the floor files themselves, so the loop below is skipped.
  if (o.floorSource != FloorSource::Drawn) return carveFloors(o, fs, *t, random);
  for (int f = 1; f <= o.floors; ++f) {
    // The tables hold one floor at a time, so each is emptied, drawn, edited and written before
    // the next. The edits follow drawFloor, so an event on a staircase square is applied after the
    // staircase.
    editor::setEmptyFloor(*t, f);
    drawFloor(*t, f, o.floors);
    for (const SquareEvent& e : o.events) {
      if (e.floor == f) applySquareEvent(*t, e);
    }
    for (const FloorTextLine& text : o.texts) {
      if (text.floor == f) applyFloorText(*t, text);
    }
    files::writeFloor(fs, *t, random, o.slot, f);
  }
  if (o.format == 2) return;

  // The number of lines to keep is computed from the layout's format-1 blocks.
  cutTo(fs, data::systemFileName(o.slot, 2), data::systemFileName(o.slot, 1),
        files::linesOf(files::kSystemFile, files::kSystemFormat1Blocks));
  for (int f = 1; f <= o.floors; ++f) {
    cutTo(fs, data::floorFileName(o.slot, f, 2), data::floorFileName(o.slot, f, 1),
          files::linesOf(files::kFloorFile, files::kFloorFormat1Blocks));
  }
  // The game's save writes the user file in the scenario's format, taking
  // the user's settings from where a load puts them.
  fs.remove(data::userFileName(o.slot, 2));
  // Set before writeUserFile, which gets no format argument and finds it here.
  t->ParameterBlock(data::pb::kScenarioFormat) = 1;
  // Has to follow the --set cells, which change the parked values; without this step the save
  // would park whatever ParameterBlock held instead.
  unparkSettings(*t);
  files::writeUserFile(fs, *t, random, o.slot);
}

}  // namespace

// Returns 0 on success, kUsageExit for bad arguments, the code from holdToolFolder when the folder
// cannot be held, and 1 for other failures.
int runFixtureTool(std::span<const std::string> args, std::ostream& err) {
  try {
    const Options options = parseOptions(args);
    // Must live until the writing is done, because files works on the folder it holds.
    const ToolFolder held = holdToolFolder("tarno-fixture", options.dir, err);
    if (!held.hold) return held.exit;
    platform::FileSystem files(*held.hold);
    // Asked before writeFixture runs, so a slot that is not available is left as it was.
    if (!slotAvailable("tarno-fixture", files, options.slot, err)) return 1;
    writeFixture(options, files);
    return 0;
  } catch (const UsageError& e) {
    // Only this handler prints the usage text; the other two report failures that are not about
    // the arguments.
    err << "tarno-fixture: " << e.what() << '\n' << kUsage;
    return kUsageExit;
  } catch (const RuntimeError& e) {
    err << "tarno-fixture: error " << e.number() << '\n';
    return 1;
  } catch (const std::exception& e) {
    // The text of a general exception may hold arbitrary bytes, so it goes through printable
    // first.
    err << "tarno-fixture: " << printable(e.what()) << '\n';
    return 1;
  }
}

}  // namespace tarno::tools
