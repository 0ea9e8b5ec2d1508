/*
 * Hands a prize to a party member and prints what a member believes about the trap. The taker
 * comes from findTaker in the chest rules, and the item is announced and waited for before it is
 * written into the character table. The belief is display alone and changes no table.
 */
#include "battle/chest/chest_parts.hpp"

#include <optional>
#include <string>

#include "battle/chest/chest_rules.hpp"
#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/items.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/terms.hpp"
#include "data/tables.hpp"
#include "platform/platform.hpp"
#include "party/slots.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::battle::chest {
namespace {

using namespace tarno::literals;
namespace adv = data::adventurers;

constexpr std::size_t kBeliefBytes = 12;

}  // namespace

bool handItem(Context& ctx, int prize, bool blankBox) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  // The search comes before any drawing, so a prize that nobody can take leaves the screen and the
  // tables untouched.
  const std::optional<Taker> taker = findTaker(t, prize);
  if (!taker) return false;
  const int row = party::memberRow(t, taker->slot);
  const bool trueNames = data::settings::itemsShowTrueNames(t);
  const auto blankLines = [&] {
    ui::printAt(screen, 19, 9, std::string(50, ' '));
    ui::printAt(screen, 19, 11, std::string(50, ' '));
  };
  blankLines();
  if (blankBox) screen.filledBox(106, 76, 576, 262, 0);
  ui::printAt(screen, 28, 9, adv::name(t, row) + "は"_sj);
  ui::printAt(screen, 26, 11, t.ItemNames(prize, trueNames ? data::items::kTrueName : data::items::kUnidentifiedName) + " を手にいれた"_sj);
  ui::messageWait(ctx);
  blankLines();
  // Item slots count from 1, hence the - 1: item slot 3 is cell kFirstItemSlot + 2.
  t.CharacterTable(row, adv::field::kFirstItemSlot + taker->itemSlot - 1) = adv::wholeSlotValue(prize, adv::ItemState::kCarried, trueNames);
  return true;
}

void showBelief(Context& ctx, int slot, int judged, int choice) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.setColour(3 + choice);
  // A name shows its first 12 bytes, one fewer rather than half a character.
  const std::string belief = judged == kNoTrap ? data::terms::term(t, data::terms::kTrap) + "は無い"_sj
                                               : std::string(sjis::cutToBytes(t.ChestTrapNames(judged), kBeliefBytes));
  ui::printAt(screen, 67, 15 + slot, belief);
  ui::messageWait(ctx);
}

}  // namespace tarno::battle::chest
