// The dungeon walk over a headless platform in a fresh program folder: a
// scenario of a few floors drawn with the floor builder and written and read
// back through the program's own files, a party of sample adventurers, and
// the walk run from a chosen step until its script runs out or it leaves.
#pragma once

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/handovers.hpp"
#include "core/context.hpp"
#include "core/random.hpp"
#include "core/sjis.hpp"
#include "data/files/floor_store.hpp"
#include "data/files/scenario_files.hpp"
#include "load/floor_change.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "dungeon/walk.hpp"
#include "editor/new_scenario.hpp"
#include "editor/sample_roster.hpp"
#include "platform/headless/script.hpp"
#include "platform/program_end.hpp"
#include "data/builtin_words.hpp"
#include "ui/waits.hpp"
#include "support/floor_builder.hpp"
#include "support/headless_fixture.hpp"

namespace tarno::test {

struct WalkRig {
  using Draw = std::function<void(FloorBuilder&, int floor)>;

  /// `floors` floors, each cleared and then drawn by `draw`; `members`
  /// sample adventurers all in the party, which stands on floor 1 at (x, y)
  /// facing north.
  WalkRig(platform::Script script, int floors, const Draw& draw, int members = 2, int x = 5, int y = 5)
      : rig(std::move(script)) {
    ui::armClickHandler(ctx);
    data::setBuiltinWords(t);
    editor::setNewScenarioTables(t, floors, 0, random);
    for (int row = 0; row < members; ++row) editor::addSampleAdventurer(t, random, row);
    editor::formSampleParty(t, members);
    t.TermTable(0) = "WALK TEST";
    t.FilePrefix(1) = "1";
    t.FilePrefix(2) = "1";
    t.ParameterBlock(data::pb::kScenarioFormat) = 2;
    t.ParameterBlock(data::pb::kMusicOff) = 0;
    t.SystemSettings(1) = 0;  // no wandering monsters unless a test asks for them
    data::files::writeScenario(rig.files, t, random, "1");
    for (int f = 1; f <= floors; ++f) {
      editor::setEmptyFloor(t, f);
      FloorBuilder b(t);
      if (draw) draw(b, f);
      data::files::writeFloor(rig.files, t, random, "1", f);
    }
    data::files::loadFloorStore(rig.files, t, "1", floors);
    // Only the walk's own saves write the user file from here on.
    std::filesystem::remove(rig.folder.path() / "1-C2.DAT");
    placeParty(1, 0, x, y);
    for (int row = 0; row < members; ++row) t.CharacterTable(row, 2) = 1001;
  }

  /// Draws `code` with `parameters` on (5, 5) of floor 1, where the party
  /// stands unless a test moves it.
  static Draw eventUnderTheParty(int code, std::array<int, 4> parameters = {}) {
    return [code, parameters](FloorBuilder& b, int floor) {
      if (floor == 1) b.event(5, 5, code, parameters);
    };
  }

  void placeParty(int floor, int facing, int x, int y) {
    t.PartyState(9) = floor * 100 + facing;
    t.PartyState(10) = x * 100 + y;
    state.currentFloor = floor;
  }

  /// Runs the walk from `first`; nothing when the script ran out first.
  std::optional<dungeon::Outcome> run(dungeon::DungeonStep first) {
    try {
      return dungeon::runWalkFrom(w, first);
    } catch (const platform::ProgramEnd&) {
      return std::nullopt;
    }
  }

  /// Resumes at the party's square: the entry screen's "0" and the camp's
  /// "0" must be the script's first keys outside test play.
  std::optional<dungeon::Outcome> resume() { return run(dungeon::DungeonStep::Entry); }

  /// Walks on from the party's square as if it had just arrived there,
  /// without the entry screen and the camp.
  std::optional<dungeon::Outcome> walkOn() {
    load::decodeStoredFloor(t, state.currentFloor - 1);
    state.stepArrived = 1;
    return run(dungeon::DungeonStep::Flush);
  }

  /// Item slot `n` (1-10) of roster row `row`.
  Single& itemSlot(int row, int n) { return t.CharacterTable(row, 13 + n); }
  /// Puts `item` in every item slot of roster row `row` (0 empties them).
  void fillItemSlots(int row, double item) {
    for (int n = 1; n <= 10; ++n) itemSlot(row, n) = item;
  }
  /// Names `item`: its true name and the name it shows unidentified.
  void nameItem(int item, const std::string& trueName, const std::string& unidentifiedName) {
    t.ItemNames(item, 0) = sjis::fromUtf8(trueName);
    t.ItemNames(item, 1) = sjis::fromUtf8(unidentifiedName);
  }

  platform::Screen& screen() { return rig.platform.screen(); }
  std::string row(int r) { return screen().rowUtf8(r); }
  bool rowHas(int r, const std::string& text) { return row(r).find(text) != std::string::npos; }
  /// Whether `utf8` stands on row `r` from `column`.
  bool shows(int column, int r, const std::string& utf8) {
    const std::string want = sjis::fromUtf8(utf8);
    std::string s = sjis::fromUtf8(row(r));
    s.resize(std::max<std::size_t>(s.size(), column + want.size()), ' ');
    return s.compare(column, want.size(), want) == 0;
  }
  std::vector<std::string> mediaLog() {
    std::vector<std::string> log;
    for (const auto& e : rig.platform.media().log()) log.push_back(e.command);
    return log;
  }
  std::vector<std::string> graphicTexts() {
    std::vector<std::string> texts;
    for (const platform::DrawOp& op : screen().drawLog()) {
      if (op.kind != platform::DrawOp::Kind::GraphicText) continue;
      texts.push_back(std::to_string(op.x1) + " " + std::to_string(op.y1) + " " + std::to_string(op.colour) + " " +
                      sjis::toUtf8(op.text));
    }
    return texts;
  }
  bool drewText(const std::string& text) {
    for (const std::string& s : graphicTexts())
      if (s.find(text) != std::string::npos) return true;
    return false;
  }
  bool fileExists(const std::string& name) { return rig.files.exists(name); }
  std::string fileText(const std::string& name) {
    std::ifstream in(rig.folder.path() / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  HeadlessRig rig;
  std::unique_ptr<data::Tables> tables = std::make_unique<data::Tables>();
  data::Tables& t = *tables;
  Random random{7};
  Context ctx{rig.platform, t, random};
  dungeon::Handovers handovers = app::programHandovers().dungeon;
  dungeon::WalkState state;
  dungeon::Walk w{ctx, state, handovers};
};

}  // namespace tarno::test
