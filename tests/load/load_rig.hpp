// A program folder with scenarios written through the writers, and the
// tables of one run that loads them for play over a headless platform.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/builtin_words.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/floor.hpp"
#include "data/fields/party.hpp"
#include "data/files/editor_readers.hpp"
#include "data/files/layout.hpp"
#include "data/files/scenario_files.hpp"
#include "data/parameter_block.hpp"
#include "data/slots.hpp"
#include "editor/new_scenario.hpp"
#include "load/load_chain.hpp"
#include "shell/shell_rig.hpp"
#include "ui/waits.hpp"

namespace tarno::load::test {

using namespace tarno::literals;
namespace adv = data::adventurers;

/// What a scenario of the tests holds.
struct ScenarioSpec {
  std::string slot = "1";
  int floors = 3;
  int adventurers = 4;
  int partySize = 2;
  int seriesCode = 0;     ///< 0: no series
  int seriesPosition = 0;
  std::string names = "A";  ///< the roster's names: this and the row
};

class LoadRig : public ::testing::Test {
 protected:
  LoadRig() { prepareRun(); }

  /// The run's state after start-up: built-in words, the click handler,
  /// slots probed.
  void prepareRun() {
    data::setBuiltinWords(t());
    ui::armClickHandler(shell.ctx);
    shell.ctx.tables.ParameterBlock(data::pb::kScenarioFormat) = 2;
  }

  data::Tables& t() { return *shell.tables; }
  platform::FileSystem& files() { return shell.rig.files; }
  platform::Screen& screen() { return shell.screen(); }
  std::string row(int r) { return shell.row(r); }
  std::filesystem::path path(const std::string& name) { return shell.rig.folder.path() / name; }

  /// Writes a scenario through the editor's writers; `written` keeps its
  /// plain tables and its floors (current floor of each, as written).
  void writeScenario(const ScenarioSpec& spec, int seed = 5) {
    Random random(static_cast<std::uint32_t>(seed));
    written = std::make_unique<data::Tables>();
    data::Tables& w = *written;
    data::setBuiltinWords(w);
    editor::setNewScenarioTables(w, spec.floors, 0, random);
    w.TermTable(0) = "テストの迷宮"_sj;
    for (int r = 0; r < spec.adventurers; ++r) {
      adv::setName(w, r, spec.names + std::to_string(r));
      w.CharacterTable(r, adv::field::kCondition) = adv::condition::kFit;
      adv::setLevel(w, r, 1 + r);
      w.CharacterTable(r, adv::field::kHitPoints) = 10 + r;
      w.CharacterTable(r, adv::field::kMaxHitPoints) = 10 + r;
      for (int a = 1; a <= data::kAbilityCount; ++a) adv::setAbility(w, r, a, 10);
      adv::setItemNumber(w, r, 1, 57);
      w.CharacterCounters(r, adv::counter::kGold) = 100 * (r + 1);
    }
    w.PartyState(data::party::element::kMemberCount) = spec.partySize;
    for (int m = 0; m < spec.partySize; ++m) w.PartyState(data::party::element::kFirstMember + m) = m + 1;
    if (spec.seriesCode != 0) {
      adv::setSeries(w, spec.seriesCode, spec.seriesPosition);
      w.SystemSettings(89) = spec.seriesPosition * 1000;
    }
    w.ShopStock(5) = 3;
    w.ExploredMarks(2, 3, 0) = 11;
    data::files::writeScenario(files(), w, random, spec.slot);
    floors.clear();
    for (int f = 1; f <= spec.floors; ++f) {
      editor::setEmptyFloor(w, f);
      data::floor::setWestWall(w, 1, f, data::floor::kWall);
      data::floor::placeEvent(w, 2, 2, data::floor::kFirstSetting, data::floor::kUpStairs);
      data::floor::placeEvent(w, f, 4, data::floor::kSecondSetting, data::floor::kUpStairs);
      w.FloorMap(3, 3, data::floor::layer::kRoomMark) = 1;
      w.FloorSettings(1) = f;
      w.FloorTextStrings(0) = "Floor " + std::to_string(f);
      w.FloorTextStrings(7) = "B";
      const int key = data::files::writeFloor(files(), w, random, spec.slot, f);
      data::files::decodeFloor(w, key);
      floors.push_back(currentFloor(w));
    }
    data::probeSlotFormats(files(), t());
  }

  /// Loads the slot for play as the scenario choice would.
  Outcome load(const std::string& slot = "1", int format = 2) {
    t().FilePrefix(1) = slot;
    t().ParameterBlock(data::pb::kScenarioFormat) = format;
    return loadScenario(shell.ctx);
  }

  /// The layers, settings and texts of the current floor.
  struct Floor {
    std::vector<double> values;
    bool operator==(const Floor&) const = default;
  };
  static Floor currentFloor(const data::Tables& w) {
    Floor floor;
    for (const Single& v : w.FloorMap) floor.values.push_back(v);
    for (const Single& v : w.FloorSettings) floor.values.push_back(v);
    for (int text = 0; text < data::kFloorTextCount; ++text) {
      for (int p = 1; p < data::kFloorTextLength; ++p) floor.values.push_back(w.FloorTexts(text, p));
    }
    return floor;
  }

  /// Keeps the first `count` lines of file `from` as `to` (and removes
  /// `from` when the names differ).
  void keepLines(const std::string& from, const std::string& to, int count) {
    std::ifstream in(path(from), std::ios::binary);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t end = 0;
    for (int i = 0; i < count; ++i) end = all.find("\r\n", end) + 2;
    in.close();
    if (from != to) std::filesystem::remove(path(from));
    std::ofstream(path(to), std::ios::binary) << all.substr(0, end);
  }

  /// A valid 1 × 1 picture file.
  void writePicture(const std::string& name) {
    const unsigned char bmp[58] = {'B', 'M', 58, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 1, 0, 0, 0, 1, 0,
                                   0, 0, 1, 0, 24, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0x13, 0x0b, 0, 0, 0x13, 0x0b, 0, 0,
                                   0, 0, 0, 0, 0, 0, 0, 0, 255, 0, 0, 0};
    std::ofstream(path(name), std::ios::binary).write(reinterpret_cast<const char*>(bmp), sizeof bmp);
  }

  /// Whether a print of `text` (UTF-8) was logged at (column, row) since the last clear.
  bool printed(int column, int r, const std::string& text) {
    for (const platform::DrawOp& op : screen().drawLog()) {
      if (op.kind == platform::DrawOp::Kind::Print && op.x1 == column && op.y1 == r && sjis::toUtf8(op.text) == text) {
        return true;
      }
    }
    return false;
  }

  tarno::test::ShellRig shell;
  std::unique_ptr<data::Tables> written;
  std::vector<Floor> floors;
};

}  // namespace tarno::load::test
