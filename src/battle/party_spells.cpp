#include "battle/party_spells.hpp"

#include <optional>

#include "battle/command_menu.hpp"
#include "core/random.hpp"
#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/battle_arrays.hpp"
#include "data/fields/floor.hpp"
#include "data/fields/spells.hpp"
#include "data/fields/items.hpp"
#include "data/fields/terms.hpp"
#include "data/parameter_block.hpp"
#include "magic/miracle_menu.hpp"
#include "platform/platform.hpp"
#include "party/broken_item.hpp"
#include "party/slots.hpp"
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

bool storedMiracle(const data::Tables& t, int slotRow) {
  return sp::effectKind(t, ba::slotValue(t, slotRow, ba::slot::kSpell)) == sp::holy::kMiracle;
}

/// The effect of the member's stored spell, aimed at its stored target: a
/// miracle's effect, chosen already, or the spell through the engine.
void castStoredSpell(Context& ctx, const magic::Spells& spells, int slotRow, int row) {
  data::Tables& t = ctx.tables;
  t.ParameterBlock(pb::kCasterAndTarget) = row * 100 + ba::slotValue(t, slotRow, ba::slot::kTarget);
  if (storedMiracle(t, slotRow)) {
    t.ParameterBlock(pb::kMiracleMember) = 0;
    spells.miracle(ctx, true);
    return;
  }
  t.ParameterBlock(pb::kSpellOrItem) = ba::slotValue(t, slotRow, ba::slot::kSpell) + kMemberCastInBattle;
  spells.cast(ctx);
}

/// The slot row the member of roster row `row` stands in after a cast, or
/// none once he has left the party. A cure's close or a miracle can take a
/// member out in mid-round, and those behind move up with their commands.
std::optional<int> slotRowAfterCast(const data::Tables& t, int row) {
  const std::optional<int> slot = party::slotOfRow(t, row);
  if (!slot) return std::nullopt;
  return *slot - 1;
}

/// The turn of the member of roster row `row` is over, wherever the cast
/// left him, unless the cast took the party away and the battle ends on it.
void endTurn(data::Tables& t, int row) {
  const std::optional<int> slotRow = slotRowAfterCast(t, row);
  if (slotRow && !spellEndedBattle(t)) ba::setSlotValue(t, *slotRow, ba::slot::kCommand, command::kNone);
}

}  // namespace

void miraclePrompt(Context& ctx, int slotRow) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  const int spell = ba::slotValue(t, slotRow, ba::slot::kSpell);
  screen.setColour(5);
  ui::printAt(screen, 24, 8,
              t.CharacterNames(party::memberRow(t, slotRow + 1)) + " は "_sj + t.SpellNames(spell) + " を"_sj +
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
  const int row = party::memberRow(t, slotRow + 1);
  const int spell = ba::slotValue(t, slotRow, ba::slot::kSpell);
  // A miracle's effect is chosen before anything is paid.
  if (storedMiracle(t, slotRow)) miraclePrompt(ctx, slotRow);
  t.ParameterBlock(pb::kCharacter) = row;
  t.ParameterBlock(pb::kSpellOrItem) = spell;
  spells.pay(ctx);
  if (!data::floor::spellsSealedHere(t)) castStoredSpell(ctx, spells, slotRow, row);
  // A level or the spell itself is the price of a cast only under the
  // per-level counts, where the payment took it.
  if (!adv::spellPointsAreTotals(t)) {
    const int code = sp::costCode(t, spell);
    const std::optional<int> now = slotRowAfterCast(t, row);
    if (code % 2 == 1 && now) {
      ba::setSlotValue(t, *now, ba::slot::kPendingDrain, ba::slotValue(t, *now, ba::slot::kPendingDrain) + kLevelPaidAsCost);
    }
    if (code >= sp::kForgetSpell) adv::setKnowsSpell(t, row, spell, false);
  }
  endTurn(t, row);
}

void useMemberItem(Context& ctx, const magic::Spells& spells, int slotRow) {
  data::Tables& t = ctx.tables;
  const int row = party::memberRow(t, slotRow + 1);
  const int itemSlot = ba::slotValue(t, slotRow, ba::slot::kCommand) / 10;
  t.ParameterBlock(pb::kCharacter) = row;
  t.ParameterBlock(pb::kSpellOrItem) = itemSlot;
  // The slot is read as it is now: a theft since the choice may have moved
  // another item there, or left it empty; the stored spell is cast all the
  // same.
  const int item = adv::itemNumber(t, row, itemSlot);
  if (data::items::useBreakChance(t, item) > ctx.random.next() * 100) party::replaceBrokenItem(t, row, itemSlot);
  if (data::floor::spellsSealedHere(t)) {
    ba::setSlotValue(t, slotRow, ba::slot::kCommand, command::kNone);
    return;
  }
  if (storedMiracle(t, slotRow)) miraclePrompt(ctx, slotRow);
  castStoredSpell(ctx, spells, slotRow, row);
  endTurn(t, row);
}

}  // namespace tarno::battle
