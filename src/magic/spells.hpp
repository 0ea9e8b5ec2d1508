/// The spell routines that the walk, the camp, the battle and the chest call.
/// Every caller holds one object of these, as the shell holds its
/// hand-overs, so that the program puts in what is built and tests put in
/// fakes that record what they were given.
#pragma once

#include <functional>

#include "core/context.hpp"

namespace tarno::magic {

struct Spells {
  /// A spell's effect. In: `pb::kSpellOrItem` the spell (+ 100 for a
  /// member's cast in battle, + 200 for a monster's), `pb::kCasterAndTarget`
  /// (a member's: row × 100 + target; a monster's: member × 1000 + group ×
  /// 100 + target slot). Out: `pb::kSpellOrItem` may hold a result code.
  std::function<void(Context&)> cast;
  /// The miracle a kind-15 cast hands over to (in: element 10 the miracle,
  /// element 9 the member or 0), told whether the cast is made in battle.
  std::function<void(Context&, bool inBattle)> miracle;
  /// Learning, or the recount after a level change. In: `pb::kCharacter`
  /// the roster row, `pb::kSpellOrItem` a level, `pb::kRecountOnly` (0 learn,
  /// 1 recount only).
  std::function<void(Context&)> learn;
  /// Pays for one cast. In: `pb::kCharacter` the caster's roster row,
  /// `pb::kSpellOrItem` the spell. Whether the caster can pay is the caller's test.
  std::function<void(Context&)> pay;
  /// The spell reference screen.
  std::function<void(Context&)> reference;
};

/// The routines as built so far: the spell engine casts, and the miracles,
/// learning, the payment and the reference screen are the real ones.
Spells spellRoutines();

}  // namespace tarno::magic
