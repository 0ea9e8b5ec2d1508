/// The field editors: each stores into the monster's row through the
/// accessors and returns to the edit screen.
#pragma once

#include "core/context.hpp"

namespace tarno::editor::monster {

/// "7": the type on two rows of boxes.
void editType(Context& ctx, int monster);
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

}  // namespace tarno::editor::monster
