/*
 * Splits the two packed cells that describe a cast into a Cast, and reads the spell's parameters
 * for the handlers.
 */
#include "magic/cast.hpp"

#include "core/numbers.hpp"
#include "data/fields/spells.hpp"
#include "data/parameter_block.hpp"

namespace tarno::magic {
namespace {

namespace pb = data::pb;
namespace sp = data::spells;

constexpr int kMemberOffset = 100;
constexpr int kMonsterOffset = 200;
// The bounds at which the engine's tests split the contexts: every value a
// caller passes falls on the same side of each of them.
constexpr int kBattleAbove = 90;
constexpr int kMonsterAbove = 190;

}  // namespace

std::optional<Cast> decodeCast(const data::Tables& t) {
  const int code = num::whole(t.ParameterBlock(pb::kSpellOrItem));
  const int who = num::whole(t.ParameterBlock(pb::kCasterAndTarget));
  Cast cast;
  // Code 245 gives spell 45, cast by a monster; code 200 gives 0 and so no cast. The range check
  // comes before effectKind, which looks the spell up by this number.
  cast.spell = num::mod(code, kMemberOffset);
  if (cast.spell < 1 || cast.spell > kLastSpell) return std::nullopt;
  cast.context = code > kMonsterAbove  ? CastContext::kMonsterInBattle
                 : code > kBattleAbove ? CastContext::kMemberInBattle
                                       : CastContext::kOutsideBattle;
  cast.kind = sp::effectKind(t, cast.spell);
  cast.target = num::mod(who, 100);
  // For a member, 1203 means caster 12 and target 3. For a monster, 3112 means group 1, member 3
  // of it and target 12. The member number is worked out for party casts too, but has a meaning
  // for monsters alone.
  cast.caster = code < kMonsterOffset ? num::intFloor(who / 100.0) : num::mod(num::intFloor(who / 100.0), 10);
  cast.castingMember = num::intFloor(who / 1000.0);
  return cast;
}

int scope(const data::Tables& t, const Cast& cast) { return sp::parameter(t, cast.spell, 1); }
int amount(const data::Tables& t, const Cast& cast) { return sp::parameter(t, cast.spell, 2); }
int extra(const data::Tables& t, const Cast& cast) { return sp::parameter(t, cast.spell, 3); }

}  // namespace tarno::magic
