// The temple's uncursing: who gives up an item, which item, and its fee.

#include <string>
#include <vector>

#include "core/numbers.hpp"
#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/terms.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "platform/platform.hpp"
#include "party/carrying.hpp"
#include "party/slot_stats.hpp"
#include "party/slots.hpp"
#include "town/fees.hpp"
#include "town/priced_items.hpp"
#include "town/screen_text.hpp"
#include "town/uncurse_rules.hpp"
#include "town/visit_parts.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::town {
namespace {

using namespace tarno::literals;
namespace adv = data::adventurers;
namespace pb = data::pb;
namespace terms = data::terms;

/// The uncursing's way back, at the top right; its list takes clicks up to
/// x 360.
constexpr ui::ClickArea kBack{456, 12, 504, 42, "0"};
constexpr int kListRightEdge = 360;

/// Where the way back leads: with one member the temple's menu, else the
/// member choice.
TownStep back(const data::Tables& t) {
  // A lone member has no choice to go back to: uncurseChoice would send them straight to the list
  // again.
  return party::memberCount(t) == 1 ? TownStep::TempleMenu : TownStep::UncurseChoice;
}

void drawMarksAndHeadings(Context& ctx, int row) {
  const data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.setColour(3);
  // Item slots stand two text rows apart: the mark of slot 1 goes on row 4, that of slot 3 on row
  // 8.
  for (int slot = 1; slot <= party::itemSlotCount(t); ++slot) {
    if (curseMarked(t, row, slot)) ui::printAt(screen, 27, 2 * slot + 2, "!");
  }
  screen.graphicText(392, 45, t.TermTable(terms::kPrayer) + "料"_sj, 13);
  screen.setColour(6);
  ui::printAt(screen, 65, 6, t.TermTable(terms::kGoldCarried));
  ui::printAt(screen, 65, 8, plainNumber(num::whole(t.CharacterCounters(row, adv::counter::kGold))));
  ui::drawButton(screen, 456, 12, 504, 42);
  ui::printAt(screen, 55, 1, "0  戻る"_sj);
  screen.setColour(7);
  ui::printAt(screen, 21, 1,
              "どの"_sj + t.TermTable(terms::kItem) + "を"_sj + t.TermTable(terms::kUncursing) + "しますか ?"_sj);
}

}  // namespace

TownStep uncurseChoice(Visit& v) {
  data::Tables& t = v.ctx.tables;
  platform::Screen& screen = v.ctx.io.screen();
  screen.filledBox(20, 2, 619, 421, 0);
  ui::blankRows(screen, 2, 17, 20, 50);
  // With one member nobody is asked; the slot is still set because uncurseList reads it.
  if (party::memberCount(t) == 1) {
    v.values.chosenSlot = 1;
    return TownStep::UncurseList;
  }
  return chooseUnderTitle(v, terms::kTemple, TownStep::UncurseList);
}

TownStep uncurseList(Visit& v) {
  data::Tables& t = v.ctx.tables;
  const int row = party::memberRow(t, v.values.chosenSlot);
  v.ctx.io.screen().clear();
  // The member and the list kind are handed over through the parameter block, so both are set
  // before showPricedItems; the listed count is read from the same block afterwards.
  t.ParameterBlock(pb::kCharacter) = row;
  t.ParameterBlock(pb::kPricedListKind) = static_cast<int>(PricedList::Uncurse);
  showPricedItems(v.ctx);
  const int count = num::whole(t.ParameterBlock(pb::kListedCount));
  // For a lone member this also ends the round of choice and list once nothing is left to show.
  if (count == 0) return back(t);
  drawMarksAndHeadings(v.ctx, row);
  for (;;) {
    const int k = pickPricedItem(v.ctx, row, count, kBack, kListRightEdge);
    if (k == 0) return back(t);
    // The pick is a position in the list; occupiedSlot turns it into the slot number the calls
    // below need.
    const int slot = party::occupiedSlot(t, row, k);
    const int fee = uncurseFee(t, row, adv::itemNumber(t, row, slot));
    // Too little gold changes nothing and waits for another pick; gold equal to the fee is enough.
    if (fee > t.CharacterCounters(row, adv::counter::kGold)) continue;
    // The fee is worked out before this step because it depends on the item in the slot. The item
    // is given up whether or not it bears a mark.
    party::takeOutItem(t, row, slot);
    t.CharacterCounters(row, adv::counter::kGold) = t.CharacterCounters(row, adv::counter::kGold) - fee;
    party::markRegeneration(t);
    return TownStep::UncurseChoice;
  }
}

}  // namespace tarno::town
