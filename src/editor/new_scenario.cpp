/*
 * Fills the tables of a hand-made scenario and writes its first set of files. setNewScenarioTables
 * comes first, because writeNewScenarioFiles takes the depth from the tables and not from its
 * caller. The tables hold one current floor, so the floors are written one at a time through it
 * and its earlier contents are lost. A depth or floor number out of range raises an error before a
 * table is changed.
 */
#include "editor/new_scenario.hpp"

#include <string>

#include "core/error.hpp"
#include "data/builtin_words.hpp"
#include "data/defaults.hpp"
#include "data/editor_parameter_block.hpp"
#include "data/fields/encounters.hpp"
#include "data/fields/floor.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/scenario_stamp.hpp"
#include "data/files/scenario_files.hpp"
#include "data/parameter_block.hpp"
#include "data/slots.hpp"

namespace tarno::editor {
namespace {

using data::Tables;

/// What the defaults leave to the tables' earlier contents, set as a fresh
/// run holds them, so that a new scenario never inherits another's data.
void resetWhatDefaultsKeep(Tables& t) {
  data::setBuiltinWords(t);  // terms 14-92 and the ability names
  constexpr int kRuleCells = decltype(t.SystemSettings)::extent(0);
  for (int cell = data::settings::kFirstCellWithoutDefault; cell < kRuleCells; ++cell) t.SystemSettings(cell) = 0;
  for (int x = 0; x < data::kFloorSide; ++x) {
    for (int y = 0; y < data::kFloorSide; ++y) {
      // One group of marks serves five floors. With defaults for 15 floors out of 30 the groups
      // run from 15 / 5 = 3 to 5, which are floors 16-30; groups 0-2 are left to the defaults.
      for (int group = data::defaults::kFloorsWithDefaults / 5; group < data::kFloorCount / 5; ++group) {
        t.ExploredMarks(x, y, group) = 0;
      }
    }
  }
}

/// Floors 16-30 encounter and admit as the first floor does.
void copyFloorDefaultsToDeeperFloors(Tables& t) {
  for (int floor = data::defaults::kFloorsWithDefaults + 1; floor <= data::kFloorCount; ++floor) {
    data::encounters::copyFloor(t, 1, floor);
    data::floor_entry::copyFloor(t, 1, floor);
  }
}

}  // namespace

void setNewScenarioTables(Tables& t, int depth, std::int32_t pin, Random& random) {
  if (depth < 1 || depth > data::kFloorCount) raise(error::kInvalidArgument);
  resetWhatDefaultsKeep(t);
  t.ScenarioPin(data::stamp::kPin) = pin;
  t.ScenarioStamp(data::stamp::kIdentity) = data::stamp::drawIdentity(random);
  data::defaults::setHandMade(t, depth);
  // Floor 1 is the source of the copies, so its defaults must be in place before this call.
  copyFloorDefaultsToDeeperFloors(t);
  t.ParameterBlock(data::pb::kScenarioFormat) = 2;
}

void setEmptyFloor(Tables& t, int floor) {
  if (floor < 1 || floor > data::kFloorCount) raise(error::kInvalidArgument);
  for (int x = 0; x < data::kFloorSide; ++x) {
    for (int y = 0; y < data::kFloorSide; ++y) {
      for (int layer = 0; layer < data::kFloorLayers; ++layer) t.FloorMap(x, y, layer) = 0;
    }
  }
  for (int text = 0; text < data::kFloorTextCount; ++text) {
    t.FloorTextStrings(text) = std::string(data::floor::kTextBytes, ' ');
  }
  for (int s = 0; s < 4; ++s) t.FloorSettings(s) = 0;
  t.EditorParameterBlock(data::epb::kFloorOrUserKey) = floor;
}

void writeEmptyFloor(platform::FileSystem& files, Tables& t, Random& random, std::string_view slot, int floor) {
  setEmptyFloor(t, floor);
  data::files::writeFloor(files, t, random, slot, floor);
}

void writeNewScenarioFiles(platform::FileSystem& files, Tables& t, Random& random, std::string_view slot) {
  data::files::writeScenario(files, t, random, slot);
  const int depth = static_cast<int>(t.SystemSettings(data::settings::kDungeonDepthCell));
  // Writing leaves the stored form in the current floor, so each pass empties it again before the
  // next write.
  for (int floor = 1; floor <= depth; ++floor) writeEmptyFloor(files, t, random, slot, floor);
}

}  // namespace tarno::editor
