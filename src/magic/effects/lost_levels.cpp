// Restoring lost levels (holy kind 18), meant for outside battle: the
// member the cast names gets back the levels monsters drained in its last
// battle, its spell points are recounted for the new level and its maximum
// HP thrown anew for it. In battle, for the dead or with nothing to give
// back it fails with a word and changes nothing.

#include <algorithm>

#include "core/numbers.hpp"
#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/battle_arrays.hpp"
#include "data/fields/terms.hpp"
#include "data/parameter_block.hpp"
#include "magic/effects/handlers.hpp"
#include "magic/effects/recovery_rules.hpp"
#include "magic/learning.hpp"
#include "magic/message_area.hpp"
#include "magic/targets.hpp"
#include "platform/platform.hpp"
#include "party/slots.hpp"
#include "ui/waits.hpp"

namespace tarno::magic::effects {
namespace {

using namespace tarno::literals;
namespace adv = data::adventurers;
namespace ba = data::battle;
namespace pb = data::pb;
namespace terms = data::terms;

/// The recount of the member's spell points for its new level, as the
/// spellbook does it after any level change; the caller's row comes back.
void recountSpellPoints(Context& ctx, int row, int level) {
  data::Tables& t = ctx.tables;
  const double callersRow = t.ParameterBlock(pb::kCharacter);
  t.ParameterBlock(pb::kCharacter) = row;
  t.ParameterBlock(pb::kSpellOrItem) = level;
  t.ParameterBlock(pb::kRecountOnly) = 1;
  learnRoutine(ctx);
  t.ParameterBlock(pb::kCharacter) = callersRow;
}

void restore(Context& ctx, const Cast& cast, int slot, int row) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  placeEffectLine(ctx);
  const int levels = levelsToRestore(ba::slotValue(t, slot - 1, ba::slot::kPendingDrain));
  if (adv::condition::isBeyondStone(t.CharacterTable(row, adv::field::kCondition)) || levels < 1 || cast.inBattle()) {
    screen.print(t.CharacterNames(row) + " の"_sj + terms::term(t, terms::kLevel) + "回復はできなかった"_sj);
    ui::messageWait(ctx);
    return;
  }
  screen.print(t.CharacterNames(row) + " は失った"_sj + terms::term(t, terms::kLevel) + "を回復した"_sj);
  ui::messageWait(ctx);
  t.CharacterTable(row, adv::field::kPlaceAndLevel) = t.CharacterTable(row, adv::field::kPlaceAndLevel) + levels;
  const int level = adv::level(t, row);
  recountSpellPoints(ctx, row, level);
  const int maxHp = num::whole(t.CharacterTable(row, adv::field::kMaxHitPoints));
  const int gain = std::max(1, thrownMaxHp(t, adv::classRow(t, row), level, ctx.random) - maxHp);
  t.CharacterTable(row, adv::field::kHitPoints) = t.CharacterTable(row, adv::field::kHitPoints) + gain;
  t.CharacterTable(row, adv::field::kMaxHitPoints) = maxHp + gain;
  ba::setSlotValue(t, slot - 1, ba::slot::kPendingDrain, 0);
}

}  // namespace

void restoreLostLevels(Context& ctx, const Cast& cast) {
  const int members = party::memberCount(ctx.tables);
  for (int slot = 1; slot <= members; ++slot) {
    const int row = party::memberRow(ctx.tables, slot);
    if (row == cast.target) return restore(ctx, cast, slot, row);
  }
}

}  // namespace tarno::magic::effects
