#include "battle/action_phase.hpp"

#include <string>

#include "battle/action_order.hpp"
#include "battle/attack.hpp"
#include "battle/command_menu.hpp"
#include "battle/dispel.hpp"
#include "battle/party_spells.hpp"
#include "character/weapon_change.hpp"
#include "data/fields/battle_arrays.hpp"
#include "data/line_format.hpp"
#include "platform/platform.hpp"
#include "party/slots.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::battle {
namespace {

namespace ba = data::battle;

void showCountdown(Context& ctx, int value) {
  platform::Screen& screen = ctx.io.screen();
  screen.setColour(7);
  ui::printAt(screen, 60, 6, data::printedNumber(value / 3));
}

void partyTurn(Context& ctx, BattleState& state, const BattleSides& sides, int slotRow) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  for (int row = 7; row <= 15; ++row) ui::printAt(screen, 12, row, std::string(56, ' '));
  switch (num::mod(ba::slotValue(t, slotRow, ba::slot::kCommand), 10)) {
    case command::kFight: attack(ctx, state, slotRow); break;
    case command::kTurning: dispel(ctx, slotRow); break;
    case command::kSpell: castMemberSpell(ctx, sides.spells, slotRow); break;
    case command::kItem: useMemberItem(ctx, sides.spells, slotRow); break;
    case command::kChangeWeapon:
      character::changeWeapon(ctx, party::memberRow(t, slotRow + 1));
      ba::setSlotValue(t, slotRow, ba::slot::kCommand, command::kNone);
      break;
    default: ba::setSlotValue(t, slotRow, ba::slot::kCommand, command::kNone); break;
  }
}

}  // namespace

void runActionPhase(Context& ctx, BattleState& state, const BattleSides& sides) {
  data::Tables& t = ctx.tables;
  sides.chooseActions(ctx, state);
  if (state.inMire == 1) mireInitiativeLoss(t, ctx.random);
  ui::dropWaitingKeys(ctx);
  for (int g = 0; g < ba::kGroups; ++g) {
    ba::setSizeAtActionStart(t, g, ba::groupSize(t, g));
    ba::setCalledIn(t, g, 0);
  }
  TurnCursor cursor;
  int shown = kHighestInitiative + 1;
  while (const std::optional<Turn> turn = nextTurn(t, cursor, state.escapeFailed)) {
    if (turn->value != shown) showCountdown(ctx, shown = turn->value);
    if (turn->side == ba::kPartySide) {
      partyTurn(ctx, state, sides, turn->member);
      // A spell that took the party away ends the round at once: no later
      // actor acts, and the battle takes its way out.
      if (spellEndedBattle(t)) return;
    } else {
      sides.act(ctx, state, turn->side - 1, turn->member);
    }
  }
  if (shown != 1) showCountdown(ctx, 1);
}

}  // namespace tarno::battle
