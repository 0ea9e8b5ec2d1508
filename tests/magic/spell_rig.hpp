// A cast in the middle of a battle: the battle rig's party of three with
// 500 HP each and no items, group 0 of one "ドラゴン" of 10 HP as the
// casting monster, spells 1 "まもり" and 41 "ほのお" at level 1, and a message
// time of 200 so that each message wait takes 100 ms of the virtual clock.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "../battle/battle_rig.hpp"
#include "data/fields/spells.hpp"
#include "magic/engine.hpp"

namespace tarno::magic::test {

using namespace tarno::literals;
namespace adv = data::adventurers;
namespace ba = data::battle;
namespace sp = data::spells;
namespace pb = data::pb;

constexpr int kHoly = 1;
constexpr int kMagic = 41;
constexpr int kMessageTime = 200;
constexpr int kWaitMs = 100;

struct SpellRig {
  battle::test::BattleRig r{platform::Script()};
  data::Tables& t = *r.tables;
  std::int64_t start = 0;

  explicit SpellRig(platform::Script script = {}) : r{std::move(script)} {
    t.ParameterBlock(pb::kMessageTime) = kMessageTime;
    t.SpellNames(kHoly) = "まもり"_sj;
    t.SpellNames(kMagic) = "ほのお"_sj;
    for (int row = 0; row < 3; ++row) {
      t.CharacterTable(row, adv::field::kHitPoints) = 500;
      t.CharacterTable(row, adv::field::kMaxHitPoints) = 500;
      for (int k = 0; k < adv::kItemSlotCount; ++k) t.CharacterTable(row, adv::field::kFirstItemSlot + k) = 0;
    }
    r.placeGroup(0, 0, 1, 10);
  }
  /// The spell's kind and its parameters (fields 3-5).
  void spell(int number, int kind, int reach, int p2, int p3) {
    sp::setEffectKind(t, number, kind);
    sp::setParameter(t, number, 1, reach);
    sp::setParameter(t, number, 2, p2);
    sp::setParameter(t, number, 3, p3);
  }
  /// Group 0's member 0 casts at party slot `slot`.
  void monsterCasts(int number, int slot = 1, std::vector<float> draws = {}) {
    cast(number + 200, 0 * 1000 + 0 * 100 + slot, std::move(draws));
  }
  /// Roster row `caster` casts in battle at `target` (a row, or group × 10 + member).
  void memberCasts(int number, int caster, int target, std::vector<float> draws = {}) {
    cast(number + 100, caster * 100 + target, std::move(draws));
  }
  void cast(int element11, int element12, std::vector<float> draws, const MiracleRoutine& miracle = {}) {
    t.ParameterBlock(pb::kSpellOrItem) = element11;
    t.ParameterBlock(pb::kCasterAndTarget) = element12;
    r.draws(std::move(draws));
    start = r.clock();
    castSpell(r.ctx, miracle);
  }
  /// The texts printed since the rig was made, blanks left out, as
  /// "column,row text" in the order they were printed.
  std::vector<std::string> printed() {
    std::vector<std::string> lines;
    for (const platform::DrawOp& op : r.screen().drawLog()) {
      if (op.kind != platform::DrawOp::Kind::Print || op.text.find_first_not_of(' ') == std::string::npos) continue;
      lines.push_back(std::to_string(op.x1) + "," + std::to_string(op.y1) + " " + sjis::toUtf8(op.text));
    }
    return lines;
  }
  /// The message waits the cast took.
  std::int64_t waits() const { return (r.clock() - start) / kWaitMs; }
  double condition(int row) const { return t.CharacterTable(row, adv::field::kCondition); }
  double hp(int row) const { return t.CharacterTable(row, adv::field::kHitPoints); }
};

}  // namespace tarno::magic::test
