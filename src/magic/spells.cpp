// Until the spells are built, learning leaves the adventurer as it is: a
// level change keeps the spell points it had, which is what the recount
// does whenever the new level would give fewer.

#include "magic/spells.hpp"

#include "data/fields/terms.hpp"
#include "data/tables.hpp"
#include "magic/spell_cost.hpp"
#include "ui/not_built.hpp"

namespace tarno::magic {

Spells spellRoutines() {
  return Spells{
      .cast = {},
      .learn = [](Context&) {},
      .pay = payForCast,
      .reference = [](Context& ctx) { ui::showNotBuilt(ctx, ctx.tables.TermTable(data::terms::kSpell)); },
  };
}

}  // namespace tarno::magic
