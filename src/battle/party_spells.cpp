#include "battle/party_spells.hpp"

#include "battle/command_menu.hpp"
#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/battle_arrays.hpp"
#include "data/fields/floor.hpp"
#include "data/fields/spells.hpp"
#include "data/fields/terms.hpp"
#include "data/parameter_block.hpp"
#include "magic/miracle_menu.hpp"
#include "platform/platform.hpp"
#include "shell/party/slots.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::battle {
namespace {

using namespace tarno::literals;

namespace ba = data::battle;
namespace adv = data::adventurers;
namespace pb = data::pb;
namespace sp = data::spells;

constexpr int kMemberCastInBattle = 100;
constexpr int kLevelPaidAsCost = 1001;  ///< one level lost, and counted as paid for a spell

}  // namespace

void miraclePrompt(Context& ctx, int slotRow) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  const int spell = ba::slotValue(t, slotRow, ba::slot::kSpell);
  screen.setColour(5);
  ui::printAt(screen, 24, 8,
              t.CharacterNames(shell::party::memberRow(t, slotRow + 1)) + " は "_sj + t.SpellNames(spell) + " を"_sj +
                  data::terms::term(t, data::terms::kCast));
  ui::messageWait(ctx);
  // The menu's own colours stay in force after it.
  screen.setColour(6);
  t.ParameterBlock(pb::kMiracleSpell) = spell;
  magic::chooseMiracle(ctx);
  ui::blankRows(screen, 7, 15, 12, 56);
}

bool spellEndedBattle(const data::Tables& t) {
  const int out = num::whole(t.ParameterBlock(pb::kSpellOrItem));
  return out == pb::way_out::kSentToTown || out == pb::way_out::kMoved;
}

void castMemberSpell(Context& ctx, const magic::Spells& spells, int slotRow) {
  data::Tables& t = ctx.tables;
  const int row = shell::party::memberRow(t, slotRow + 1);
  const int spell = ba::slotValue(t, slotRow, ba::slot::kSpell);
  // A miracle's effect is chosen before anything is paid.
  const bool miracle = sp::effectKind(t, spell) == sp::holy::kMiracle;
  if (miracle) miraclePrompt(ctx, slotRow);
  t.ParameterBlock(pb::kCharacter) = row;
  t.ParameterBlock(pb::kSpellOrItem) = spell;
  spells.pay(ctx);
  if (!data::floor::spellsSealedHere(t)) {
    t.ParameterBlock(pb::kCasterAndTarget) = row * 100 + ba::slotValue(t, slotRow, ba::slot::kTarget);
    if (miracle) {
      t.ParameterBlock(pb::kMiracleMember) = 0;
      spells.miracle(ctx, true);
    } else {
      t.ParameterBlock(pb::kSpellOrItem) = spell + kMemberCastInBattle;
      spells.cast(ctx);
    }
  }
  // A level or the spell itself is the price of a cast only under the
  // per-level counts, where the payment took it.
  if (!adv::spellPointsAreTotals(t)) {
    const int code = sp::costCode(t, spell);
    if (code % 2 == 1) {
      ba::setSlotValue(t, slotRow, ba::slot::kPendingDrain,
                       ba::slotValue(t, slotRow, ba::slot::kPendingDrain) + kLevelPaidAsCost);
    }
    if (code >= sp::kForgetSpell) adv::setKnowsSpell(t, row, spell, false);
  }
  if (!spellEndedBattle(t)) ba::setSlotValue(t, slotRow, ba::slot::kCommand, command::kNone);
}

}  // namespace tarno::battle
