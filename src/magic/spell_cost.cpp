/*
 * Takes the price of a cast from the caster's holy or magic pool and, under per-level counts only,
 * goes on to the spell's cost code, which can end with the caster lost.
 */
#include "magic/spell_cost.hpp"

#include <algorithm>

#include "core/numbers.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/spells.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"

namespace tarno::magic {
namespace {

namespace adv = data::adventurers;
namespace sp = data::spells;

constexpr int kLastHolySpell = 40;

}  // namespace

void payForCast(Context& ctx) {
  data::Tables& t = ctx.tables;
  const int row = num::whole(t.ParameterBlock(data::pb::kCharacter));
  const int spell = num::whole(t.ParameterBlock(data::pb::kSpellOrItem));
  const int pool = spell > kLastHolySpell ? adv::counter::kMagicPointsLeft : adv::counter::kHolyPointsLeft;
  if (adv::spellPointsAreTotals(t)) {
    adv::setSpellPointTotal(t, row, pool, std::max(0, adv::spellPointTotal(t, row, pool) - sp::pointCost(t, spell)));
    // Leaving here keeps the cost code out of the point system.
    return;
  }
  const int level = sp::level(t, spell);
  adv::setSpellLevelPoints(t, row, pool, level, std::max(0, adv::spellLevelPoints(t, row, pool, level) - 1));
  const int cost = sp::costCode(t, spell);
  // The two tests are independent, so an odd code above kLoseLevel takes both the spell and a
  // level.
  if (cost > sp::kLoseLevel) adv::setKnowsSpell(t, row, spell, false);
  if (cost % 2 == 1) adv::setLevel(t, row, std::max(0, adv::level(t, row) - 1));
  // A level 1 caster who pays a level drops to 0 and ends here.
  if (adv::level(t, row) < 1) {
    t.CharacterTable(row, adv::field::kCondition) = adv::condition::kLost;
    t.CharacterCounters(row, adv::counter::kExperience) = 0;
  }
}

}  // namespace tarno::magic
