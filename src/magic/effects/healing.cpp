// Healing (holy kind 1), in battle and outside it: the caster, one member or
// everyone regains HP by dice or in full, whatever its condition; each
// member healed hears its amount on the effect line, which it blanks first.

#include "core/numbers.hpp"
#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "magic/effects/handlers.hpp"
#include "magic/effects/recovery_rules.hpp"
#include "magic/message_area.hpp"
#include "magic/targets.hpp"
#include "platform/platform.hpp"
#include "ui/waits.hpp"

namespace tarno::magic::effects {

using namespace tarno::literals;
namespace adv = data::adventurers;

void healHitPoints(Context& ctx, const Cast& cast) {
  data::Tables& t = ctx.tables;
  const int faces = amount(t, cast);
  const int dice = extra(t, cast);
  forEachMemberInReach(ctx, cast, [&](int, int row) {
    const int hp = num::whole(t.CharacterTable(row, adv::field::kHitPoints));
    const int maxHp = num::whole(t.CharacterTable(row, adv::field::kMaxHitPoints));
    const int healed = healAmount(hp, maxHp, faces, dice, ctx.random);
    t.CharacterTable(row, adv::field::kHitPoints) = hp + healed;
    blankEffectLine(ctx);
    ctx.io.screen().setColour(kMemberColour);
    ctx.io.screen().print(t.CharacterNames(row) + " は HP が "_sj + number(healed) + " だけ回復した"_sj);
    ui::messageWait(ctx);
  });
}

}  // namespace tarno::magic::effects
