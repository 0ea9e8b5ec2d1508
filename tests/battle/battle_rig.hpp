// A battle over a headless platform: a small scenario in memory with three
// fit adventurers in the party on floor 1, square (1, 2), where monster row
// 0, "ドラゴン", stands (event 10). The monster never asks to negotiate,
// nobody is surprised and messages do not wait, unless a test says
// otherwise.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/fight.hpp"
#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/battle_arrays.hpp"
#include "data/fields/floor.hpp"
#include "data/fields/monsters.hpp"
#include "data/fields/party.hpp"
#include "editor/new_scenario.hpp"
#include "editor/sample_roster.hpp"
#include "platform/headless/script.hpp"
#include "party/slots.hpp"
#include "party/slot_stats.hpp"
#include "data/builtin_words.hpp"
#include "data/parameter_block.hpp"
#include "support/pictures.hpp"
#include "ui/waits.hpp"
#include "../shell/shell_rig.hpp"

namespace tarno::battle::test {

using namespace tarno::literals;
namespace pb = data::pb;

inline constexpr int kX = 1;
inline constexpr int kY = 2;

struct BattleRig : tarno::test::ShellRig {
  explicit BattleRig(platform::Script script, int party = 3) : ShellRig(std::move(script)) {
    data::Tables& t = *tables;
    ui::armClickHandler(ctx);
    data::setBuiltinWords(t);
    editor::setNewScenarioTables(t, 2, 0, random);
    for (int row = 0; row < party; ++row) editor::addSampleAdventurer(t, random, row);
    editor::formSampleParty(t, party);
    t.FilePrefix(1) = "1";
    t.FilePrefix(2) = "1";
    data::party::setFloor(t, 1);
    data::party::setX(t, kX);
    data::party::setY(t, kY);
    t.MonsterNames(0, 0) = "ドラゴン"_sj;
    t.MonsterNames(0, 1) = "ドラゴン"_sj;
    t.MonsterTable(0, 9) = 200;   // groups of 2 + 1 die of no sides
    t.MonsterTable(0, 8) = 100;
    t.MonsterTable(0, 7) = 0;
    t.MonsterTable(0, 14) = 10000;  // never asks to negotiate
    t.SystemSettings(66) = 9100;     // no surprise
    t.ParameterBlock(pb::kMessageTime) = 0;
    t.ParameterBlock(pb::kMusicOff) = 1;
    t.ParameterBlock(pb::kEncounterKind) = 4;
    t.ParameterBlock(pb::kSquareSetting) = 0;
    data::floor::placeEvent(t, kX, kY, 0, data::floor::kMonsterOnEntry, 0);
  }

  /// Scripts exactly these draws; one more fails the test.
  void draws(std::vector<float> values) { random.script(std::move(values), Random::PastScript::Fail); }
  /// Group g of `count` awake members of monster row `row`, `hp` HP each; the
  /// other places of the group hold nobody.
  void formGroup(int g, int row, int count, int hp = 10) {
    namespace ba = data::battle;
    data::Tables& t = *tables;
    ba::setGroupMonster(t, g, row);
    ba::setGroupSize(t, g, count);
    for (int m = 0; m < ba::kGroupPlaces; ++m) {
      for (int f = 0; f < ba::member::kFields; ++f) ba::setMemberState(t, g, m, f, 0);
      ba::setMemberState(t, g, m, ba::member::kMaxHitPoints, m < count ? hp : 0);
      ba::setMemberState(t, g, m, ba::member::kHitPoints, m < count ? hp : 0);
    }
  }
  /// The adventurer in party slot s (1-based): condition and HP.
  void setSlot(int s, double condition, int hp) {
    const int row = party::memberRow(*tables, s);
    tables->CharacterTable(row, data::adventurers::field::kCondition) = condition;
    tables->CharacterTable(row, data::adventurers::field::kHitPoints) = hp;
  }

  /// Fights; the script must carry the battle to its end.
  BattleOutcome fight(const BattleSides& sides = standInSides(magic::spellRoutines())) { return battle::fight(ctx, sides); }

  std::vector<std::string> mediaLog() {
    std::vector<std::string> log;
    for (const auto& e : rig.platform.media().log()) log.push_back(e.command);
    return log;
  }
  /// The text of a row from `column` on, trailing blanks trimmed.
  std::string at(int column, int r) {
    std::string text;
    for (int c = column; c < 80; ++c) {
      const platform::Cell& cell = screen().cell(c, r);
      if (!cell.trail) text += cell.text;
    }
    const std::string utf8 = sjis::toUtf8(text);
    return utf8.substr(0, utf8.find_last_not_of(' ') + 1);
  }
  std::int64_t clock() const { return rig.device.virtualMs(); }
  /// Writes a 2 × 2 picture of 24 bits per pixel under `name`.
  void writePicture(const std::string& name) { tarno::test::writeSmallPicture(rig.folder.path() / name); }
  /// The pictures drawn since the last clear, as "LEFT TOP WIDTHxHEIGHT NAME".
  std::vector<std::string> pictures() {
    std::vector<std::string> drawn;
    for (const platform::DrawOp& op : screen().drawLog())
      if (op.kind == platform::DrawOp::Kind::Picture)
        drawn.push_back(std::to_string(op.x1) + " " + std::to_string(op.y1) + " " + std::to_string(op.x2) + "x" +
                        std::to_string(op.y2) + " " + op.text);
    return drawn;
  }
  /// Group g in the middle of a round without the set-up: monster row
  /// `monster`, `size` able members of `hp` HP, each with action code
  /// `action`; the round's count of the group as the action phase starts it.
  void placeGroup(int g, int monster, int size, int hp, int action = data::battle::kActionNothing) {
    namespace ba = data::battle;
    data::Tables& t = *tables;
    ba::setGroupMonster(t, g, monster);
    ba::setGroupSize(t, g, size);
    ba::setGroupStartMonster(t, g, 100 * monster);
    ba::setSizeAtActionStart(t, g, size);
    ba::setCalledIn(t, g, 0);
    for (int m = 0; m < size; ++m) {
      ba::setMemberState(t, g, m, ba::member::kMaxHitPoints, hp);
      ba::setMemberState(t, g, m, ba::member::kHitPoints, hp);
      ba::setMemberState(t, g, m, ba::member::kAction, action);
    }
  }
  /// The party's battle values rebuilt and every saving target of every
  /// member set to `target` (19: no saving roll ever succeeds).
  void readyParty(int target = 19) {
    data::Tables& t = *tables;
    party::rebuildSlotStats(t);
    for (int row = 0; row < data::kRosterSize; ++row)
      for (int k = 0; k < 5; ++k) t.ResistanceTargets(row, k) = target;
  }
  /// Sides whose command phase runs `probe` and then ends the battle as an escape.
  static BattleSides escapingAfter(std::function<void(BattleState&)> probe) {
    BattleSides sides = standInSides(magic::spellRoutines());
    sides.commands = [probe](Context&, BattleState& state) {
      probe(state);
      return Commands::kEscaped;
    };
    return sides;
  }
};

}  // namespace tarno::battle::test
