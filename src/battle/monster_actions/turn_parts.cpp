/*
 * Provides the printing helpers and item and luck checks that the monster actions share. The
 * helpers keep no state of their own: they read the tables, draw from the context's random source
 * and leave the screen's colour and cursor set for the caller.
 */
#include "battle/monster_actions/turn_parts.hpp"

#include "data/digits.hpp"
#include "data/fields/ability_modifiers.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/battle_arrays.hpp"
#include "data/line_format.hpp"
#include "platform/platform.hpp"
#include "party/member_line.hpp"
#include "party/slots.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::battle::monster_actions {
namespace {

namespace ba = data::battle;
namespace adv = data::adventurers;

constexpr int kRiderColumn = 24;
constexpr int kRiderRow = 14;
constexpr int kRiderWidth = 45;
constexpr int kPanelHitPointsColumn = 55;
// The slot is added to this row, so slot 1 stands on row 16.
constexpr int kPanelFirstRow = 15;

}  // namespace

void say(Context& ctx, int column, int row, std::string_view text) { ui::printAt(ctx.io.screen(), column, row, text); }

void clearRiderLine(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  ui::printAt(screen, kRiderColumn, kRiderRow, std::string(kRiderWidth, ' '));
  // Printing the blanks moves the cursor, so it is set back for the caller's print, which gives no
  // position.
  screen.locate(kRiderColumn, kRiderRow);
  screen.setColour(3);
}

void showPartyHitPoints(Context& ctx, int slot) {
  platform::Screen& screen = ctx.io.screen();
  const int row = party::memberRow(ctx.tables, slot);
  screen.setColour(6);
  ui::printAt(screen, kPanelHitPointsColumn, kPanelFirstRow + slot,
              ui::rightAligned(num::whole(ctx.tables.CharacterTable(row, adv::field::kHitPoints)), 4));
}

bool avoidsCrisis(Context& ctx, int row) {
  const int luck = adv::ability(ctx.tables, row, adv::abilities::kLuck);
  const int percent = data::modifiers::modifier(ctx.tables, data::modifiers::kAbility7DangerAvoidance, luck);
  // The comparison is strict, so a percentage of 0 never avoids.
  return percent > ctx.random.next() * 100;
}

bool protectionActs(const data::Tables& t, int item, int stateDigit, data::items::CarryEffect effect) {
  return stateDigit > 0 || data::items::kind(t, item) == data::items::kBelonging ||
         data::items::worksWhenCarried(t, item, effect);
}

int slotStateDigit(const data::Tables& t, int row, int slot) {
  // Item slots are consecutive fields counted from 1; a cell of 2035 gives state 2.
  return data::digits::digit(t.CharacterTable(row, adv::field::kFirstItemSlot + slot - 1), data::digits::kThousandsDigit);
}

}  // namespace tarno::battle::monster_actions
