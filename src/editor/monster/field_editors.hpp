/// The field editors: each stores into the monster's row through the
/// accessors and returns to the edit screen.
#pragma once

#include "core/context.hpp"

namespace tarno::editor::monster {

/// "7": the type on two rows of boxes.
void editType(Context& ctx, int monster);
/// "8": the level, typed, 1-200 (a fraction rounded down).
void editLevel(Context& ctx, int monster);
/// "9" and "A": the highest holy or magic spell level the monster casts,
/// 0 to the scenario's highest.
enum class SpellKind { Holy, Magic };
void editSpellLevel(Context& ctx, int monster, SpellKind kind);
/// "B": the number of attacks; the dice of the attacks beyond it are cleared.
void editAttackCount(Context& ctx, int monster);
/// "I": the poisoning attack switched, without a question.
void switchPoison(Context& ctx, int monster);
/// "M": the levels a draining hit takes, 0-9.
void editDrain(Context& ctx, int monster);

/// "J", "K" and "L": a special attack and the resistance to it, set
/// together on four boxes (attack and resistance, attack alone, resistance
/// alone, neither).
enum class Special { Paralysis, Petrification, CriticalHit };
void editSpecial(Context& ctx, int monster, Special special);

/// The four boxes' choice c (1-4): the attack for 1 and 2, the resistance
/// for 1 and 3.
struct SpecialChoice {
  bool attack, resistance;
  bool operator==(const SpecialChoice&) const = default;
};
SpecialChoice specialChoice(int c);

}  // namespace tarno::editor::monster
