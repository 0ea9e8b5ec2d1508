/// The field editors: each stores into the monster's row through the
/// accessors and returns to the edit screen.
#pragma once

#include <optional>

#include "core/context.hpp"
#include "editor/monster/monster_editor.hpp"
#include "editor/number_picker.hpp"

namespace tarno::editor::monster {

/// "5" and "6": the true or the unidentified name (`MonsterNames` column),
/// typed; an empty answer keeps a stored name.
void editName(Context& ctx, int monster, int column);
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
/// "C"-"H": the dice of attack 1-6: faces, dice and constant, each stored
/// as it is answered; on grids after a click, typed after a key.
void editDice(Context& ctx, int monster, int attack, KeyMode mode);
/// A typed answer to a dice question: "0" exactly gives 0, and for the
/// constant "-1" exactly gives -1; any other answer must read, as typed,
/// from 1 to 90 and gives that number rounded half away from zero. Nothing
/// when the answer is refused.
std::optional<int> diceAnswer(const TypedAnswer& answer, bool constant);
/// "I": the poisoning attack switched, without a question.
void switchPoison(Context& ctx, int monster);
/// "M": the levels a draining hit takes, 0-9.
void editDrain(Context& ctx, int monster);

/// "R": the group size's faces, dice and constant (0-9 each), then the
/// encounter frequency (1-10), each stored as it is chosen.
void editGroup(Context& ctx, int monster);
/// "S": the hit points' faces (0-99), dice (0-300) and constant (0-99),
/// typed, each stored as it is answered.
void editHitPoints(Context& ctx, int monster);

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
