// Until the spells are built, learning leaves the adventurer as it is: a
// level change keeps the spell points it had, which is what the recount
// does whenever the new level would give fewer.

#include "magic/spells.hpp"

#include "data/fields/terms.hpp"
#include "data/tables.hpp"
#include "magic/engine.hpp"
#include "magic/spell_cost.hpp"
#include "ui/not_built.hpp"

namespace tarno::magic {

Spells spellRoutines() {
  Spells spells{
      .cast = {},
      .miracle = {},
      .learn = [](Context&) {},
      .pay = payForCast,
      .reference = [](Context& ctx) { ui::showNotBuilt(ctx, ctx.tables.TermTable(data::terms::kSpell)); },
  };
  // The engine hands a miracle to the routine in place when the cast is built.
  spells.cast = [miracle = spells.miracle](Context& ctx) { castSpell(ctx, miracle); };
  return spells;
}

}  // namespace tarno::magic
