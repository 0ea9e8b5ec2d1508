// A monster member's cast: the spell is paid from the member's capacity and
// handed to the spell effects, which announce it and refuse a member whose
// spells are sealed or taken. Under the uses rule a level with no use left
// pays nothing: a sealed or robbed caster is still handed over unpaid so
// that its refusal shows, any other caster casts nothing and shows nothing,
// as under the point rule when the points do not reach.

#include "battle/monster_actions/monster_turn.hpp"
#include "data/digits.hpp"
#include "data/fields/battle_arrays.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/spells.hpp"
#include "data/parameter_block.hpp"

namespace tarno::battle::monster_actions {
namespace {

namespace ba = data::battle;
namespace pb = data::pb;

constexpr int kMonsterCast = 200;
constexpr int kMagicSpells = 41;  // spells 41-80 are the magic school's

enum class Payment { kPaid, kUnpaid, kNone };

Payment payPoints(data::Tables& t, const Actor& a, int spell, int first) {
  const int cost = data::spells::pointCost(t, spell);
  const double points = ba::memberState(t, a.g, a.m, first);
  if (cost > points) return Payment::kNone;
  ba::setMemberState(t, a.g, a.m, first, points - cost);
  return Payment::kPaid;
}

Payment payUse(data::Tables& t, const Actor& a, int spell, int first) {
  const int level = data::spells::level(t, spell);
  if (level < 1) return Payment::kNone;
  const int field = level < 5 ? first : first + 1;
  int amount = 10000;
  if (level < 9) {
    amount = 1;
    for (int k = 0; k < (level - 1) % 4; ++k) amount *= 10;
  }
  const double uses = ba::memberState(t, a.g, a.m, field);
  if (data::digits::digit(uses / amount, data::digits::kUnitsDigit) >= 1) {
    ba::setMemberState(t, a.g, a.m, field, uses - amount);
    return Payment::kPaid;
  }
  const int seals = num::whole(ba::memberState(t, a.g, a.m, ba::member::kSeals));
  return data::digits::digit(seals, data::digits::kUnitsDigit) > 0 ? Payment::kUnpaid : Payment::kNone;
}

}  // namespace

void castMonsterSpell(const MonsterTurn& turn, int code) {
  data::Tables& t = turn.ctx.tables;
  const Actor& a = turn.actor;
  const int spell = num::whole(ba::memberState(t, a.g, a.m, ba::member::kSpell));
  const int first = spell >= kMagicSpells ? ba::member::kMagicCapacity : ba::member::kHolyCapacity;
  const Payment payment = data::settings::spellSystem(t) == data::settings::kSpellPoints ? payPoints(t, a, spell, first)
                                                                                          : payUse(t, a, spell, first);
  if (payment == Payment::kNone) return;
  t.ParameterBlock(pb::kSpellOrItem) = spell + kMonsterCast;
  t.ParameterBlock(pb::kCasterAndTarget) = a.m * 1000 + a.g * 100 + ba::actionTarget(code);
  turn.spells.cast(turn.ctx);
}

}  // namespace tarno::battle::monster_actions
