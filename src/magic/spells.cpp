#include "magic/spells.hpp"

#include "magic/engine.hpp"
#include "magic/learning.hpp"
#include "magic/miracles.hpp"
#include "magic/reference.hpp"
#include "magic/spell_cost.hpp"

namespace tarno::magic {

Spells spellRoutines() {
  Spells spells{
      .cast = {},
      .miracle = [](Context& ctx, bool inBattle) { workMiracle(ctx, inBattle, learnRoutine); },
      .learn = learnRoutine,
      .pay = payForCast,
      .reference = showSpellReference,
  };
  // The engine hands a miracle to the routine in place when the cast is built.
  spells.cast = [miracle = spells.miracle](Context& ctx) { castSpell(ctx, miracle); };
  return spells;
}

}  // namespace tarno::magic
