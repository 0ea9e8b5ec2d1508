// The altar square: a member offers one carried item; the item the altar
// wants brings the altar's own item in its place, any other is taken.

#include "dungeon/altar.hpp"

#include <algorithm>
#include <string>

#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/floor.hpp"
#include "data/fields/items.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/terms.hpp"
#include "dungeon/walk_parts.hpp"
#include "platform/platform.hpp"
#include "party/carrying.hpp"
#include "party/member_picker.hpp"
#include "party/slots.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::dungeon {
namespace {

using namespace tarno::literals;
namespace pb = data::pb;
namespace fl = data::floor;
namespace adv = data::adventurers;
namespace terms = data::terms;

// Milliseconds between drawing the outcome and starting to wait for the player.
constexpr int kMessagePauseMs = 200;

// Slots count from 1, so slot 1 is the column `kFirstItemSlot` itself. The reference goes straight
// into `CharacterTable`: writing through it changes the member.
Single& slotCell(data::Tables& t, int row, int slot) { return t.CharacterTable(row, adv::field::kFirstItemSlot + slot - 1); }

}  // namespace

// Decides the exchange and changes the tables, but draws nothing; `showOutcome` turns the result
// into text. Both refusals leave the slot with the value it had.
Offering offerAtAltar(data::Tables& t, int row, int slot, const Altar& altar) {
  const double v = slotCell(t, row, slot);
  // A slot holds the item number in its last three digits and the item's state above them: 2045 is
  // item 45 with a state of 2. Only a value of 1000 or more can be refused as cursed, so a plain
  // 45 passes even if its kind is cursed.
  const int item = num::mod(v, 1000);
  if (altar.refusesCursed && data::items::isCursed(t, item) && v >= 1000) return Offering::RefusedCursed;
  // Tested after the curse, so a refused item is never taken, wanted or not. `takeOutItem` closes
  // the gap, which keeps the slots packed as `listItems` expects.
  if (item != altar.wanted || altar.given == 0) {
    party::takeOutItem(t, row, slot);
    return Offering::Taken;
  }
  // The slot is emptied first so that `mayCarry` sees the member without the offered item. It is
  // set to 0 rather than taken out because the new item, or the old one, goes back into this same
  // slot.
  slotCell(t, row, slot) = 0;
  if (!party::mayCarry(t, row, altar.given)) {
    // The whole old value returns, state digits included, not just the item number.
    slotCell(t, row, slot) = v;
    return Offering::TooHeavy;
  }
  slotCell(t, row, slot) =
      adv::wholeSlotValue(altar.given, adv::ItemState::kCarried, data::settings::itemsShowTrueNames(t));
  return Offering::Given;
}

namespace {

/// The member's items listed in the frame; the count listed (the slots are
/// packed, so slot numbers 1 to the count choose).
int listItems(Walk& w, int row) {
  // Clears the message area, draws the frame and puts slot s on text row s + 6. Its button starts
  // at pixel 18 * s + 108, which is 18 * (s + 6), so text and button stay in line: slot 1 is row 7
  // and pixels 126 to 143.
  data::Tables& t = w.t();
  platform::Screen& screen = w.ctx.io.screen();
  clearMessageBox(screen);
  ui::blankRows(screen, 4, 22);
  ui::printAt(screen, 0, 23, std::string(79, ' '));
  screen.box(160, 40, 480, 340, 9);
  screen.filledBox(161, 41, 479, 339, 0);
  screen.setColour(6);
  const bool trueNames = data::settings::itemsShowTrueNames(t);
  int listed = 0;
  for (int s = 1; s <= party::itemSlotCount(t); ++s) {
    const double v = slotCell(t, row, s);
    const int item = num::mod(v, 1000);
    if (item == 0) continue;
    ++listed;
    ui::drawButton(screen, 230, 18 * s + 108, 378, 18 * s + 125);
    // The last slot is labelled "A" so that a single key can choose it; `chooseSlot` maps "a" and
    // "A" back to the same number.
    ui::printAt(screen, 27, s + 6, s == adv::kItemSlotCount ? std::string("A") : std::to_string(s));
    // A value above 9999 shows the true name even when the settings do not reveal names in
    // general.
    const int column = trueNames || v > 9999 ? data::items::kTrueName : data::items::kUnidentifiedName;
    ui::printAt(screen, 30, s + 6, t.ItemNames(item, column));
  }
  return listed;
}

/// The slot chosen, or 0 to go back.
int chooseSlot(Walk& w, int row, int listed) {
  data::Tables& t = w.t();
  platform::Screen& screen = w.ctx.io.screen();
  ui::printAt(screen, 25, 3, t.CharacterNames(row));
  screen.setColour(7);
  ui::printAt(screen, 23, 4, "どの"_sj + terms::term(t, terms::kItem) + "を"_sj + terms::term(t, terms::kOfferItemQuestion));
  ui::drawButton(screen, 424, 68, 476, 93);
  screen.graphicText(410, 72, "0  戻る"_sj, 13);
  // Loops until a listed slot or the way back is chosen. A key for a slot beyond the count, such
  // as "A" with three items listed, is ignored by the range test at the end.
  for (;;) {
    const ui::Input in = ui::waitForInput(w.ctx);
    int slot = 0;
    if (!in.clicked) {
      if (in.key == "0") return 0;
      slot = in.key == "a" || in.key == "A" ? adv::kItemSlotCount : ui::keyValue(in.key);
    } else {
      const int x = num::whole(t.ParameterBlock(pb::kClickX));
      const int y = num::whole(t.ParameterBlock(pb::kClickY));
      if (x > 423 && x < 477 && y > 67 && y < 94) return 0;
      // With three items the clickable band is y 126 to 179. Inside it the rows touch without
      // overlapping, so exactly one r matches: y 150 lies between 143 and 162 and gives slot 2.
      if (x < 230 || x > 378 || y < 126 || y > 18 * listed + 125) continue;
      for (int r = 1; r <= listed; ++r) {
        if (y > 18 * r + 107 && y < 18 * r + 126) slot = r;
      }
    }
    if (slot >= 1 && slot <= listed) return slot;
  }
}

void showOutcome(Walk& w, int row, Offering outcome) {
  platform::Screen& screen = w.ctx.io.screen();
  switch (outcome) {
    // An item that is simply taken gets no message and no wait.
    case Offering::Taken: return;
    case Offering::RefusedCursed:
      ui::printAt(screen, 32, 9, "呪われたものは"_sj);
      ui::printAt(screen, 32, 11, "捧げられない"_sj);
      break;
    case Offering::TooHeavy:
      ui::printAt(screen, 32, 9, "それは重すぎて"_sj);
      ui::printAt(screen, 32, 11, "取れなかった"_sj);
      break;
    case Offering::Given:
      screen.box(200, 135, 440, 242, 13);
      ui::printAt(screen, 34, 9, w.t().CharacterNames(row) + " は"_sj);
      ui::printAt(screen, 32, 11, "何かを得た"_sj);
      break;
  }
  w.ctx.io.sleep(kMessagePauseMs);
  ui::messageWait(w.ctx);
}

}  // namespace

DungeonStep altarSquare(Walk& w) {
  data::Tables& t = w.t();
  platform::Screen& screen = w.ctx.io.screen();
  const int x = w.state.partyX;
  const int y = w.state.partyY;
  const int s = w.state.activeSetting;
  // The square's three parameters are read once, before any choice: wanted item, given item, and a
  // curse rule that is on from 1 upwards.
  const Altar altar{fl::parameter(t, x, y, s, 1), fl::parameter(t, x, y, s, 2), fl::parameter(t, x, y, s, 3) >= 1};
  // Each pass starts again at the choice of member. Going back from there ends the visit with
  // `Input`; a completed offering of any outcome ends it with `ClearResume`, so one visit brings
  // at most one offering.
  for (;;) {
    drawPanelAndMessageBox(w);
    screen.setColour(6);
    ui::printAt(screen, 34, 9, terms::term(t, terms::kAltar) + "があります"_sj);
    const party::Picker picker{.look = party::PickerLook::Square,
                                      .question = "だれが"_sj + terms::term(t, terms::kOfferingQuestion),
                                      .questionX = 206,
                                      .backTop = 186};
    party::drawPicker(w.ctx, picker);
    const int member = party::waitForPick(w.ctx, picker);
    if (member == party::kPickedBack) {
      screen.filledBox(200, 135, 440, 242, 0);
      if (Detour d = redraw(w)) return *d;
      return DungeonStep::Input;
    }
    // The picker gives a place in the party, while the item functions and `CharacterTable` need
    // the roster row.
    const int row = party::memberRow(t, member);
    t.ParameterBlock(pb::kCharacter) = row;
    for (;;) {
      const int listed = listItems(w, row);
      // A member without items has nothing to offer, so the choice of member comes up again.
      if (listed == 0) break;
      const int slot = chooseSlot(w, row, listed);
      if (slot == 0) {
        screen.filledBox(160, 40, 480, 340, 0);
        // A detour from redrawing takes precedence and ends the visit; without one the player is
        // back at the choice of member.
        if (Detour d = redraw(w)) return *d;
        break;
      }
      for (int r = 2; r <= 19; ++r) ui::printAt(screen, 19, r, std::string(50, ' '));
      screen.filledBox(160, 40, 480, 340, 0);
      screen.setColour(7);
      showOutcome(w, row, offerAtAltar(t, row, slot, altar));
      return DungeonStep::ClearResume;
    }
  }
}

}  // namespace tarno::dungeon
