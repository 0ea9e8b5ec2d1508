// The end of a party in the dungeon: all fallen, or standing in rock. The
// members are left where the party stood, lose life, gold and items by the
// scenario's loss degree, the party is dissolved and the user file written.

#include <algorithm>
#include <string>
#include <vector>

#include "core/random.hpp"
#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/party.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/terms.hpp"
#include "data/files/scenario_files.hpp"
#include "dungeon/lying_adventurers.hpp"
#include "dungeon/party_loss.hpp"
#include "dungeon/walk_parts.hpp"
#include "platform/platform.hpp"
#include "party/slots.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::dungeon {
namespace {

using namespace tarno::literals;
namespace pb = data::pb;
namespace pe = data::party::element;
namespace terms = data::terms;
namespace adv = data::adventurers;

void showMessage(Walk& w, bool inRock) {
  platform::Screen& screen = w.ctx.io.screen();
  screen.clear();
  screen.setColour(6);
  if (inRock) {
    ui::printAt(screen, 31, 11, terms::term(w.t(), terms::kInsideRock));
  } else {
    ui::printAt(screen, 29, 11, terms::term(w.t(), terms::kPartyWipedOut));
  }
  screen.setColour(3);
  ui::printAt(screen, 31, 13, "ＳＡＶＥします"_sj);
  ui::messageWait(w.ctx);
  w.ctx.io.sleep(1000);
  // Keys struck during the two pauses would otherwise end the wait below before the message is
  // read.
  ui::dropWaitingKeys(w.ctx);
  w.t().ParameterBlock(pb::kClickFlag) = 0;
  screen.setColour(4);
  w.ctx.io.clickEvent(true);
  if (!ui::waitKey(w.ctx, 14, w.state.promptBlink).empty()) w.ctx.io.clickEvent(false);
}

}  // namespace

// The party's position must still stand, since leaveLying reads it. Outside rock the condition is
// only ever raised to dead: one already at kDead or above is kept.
void leaveMember(data::Tables& t, Random& random, int row, int floor, bool inRock) {
  Single& condition = t.CharacterTable(row, adv::field::kCondition);
  if (inRock) {
    condition = adv::condition::kLost;
  } else if (condition < adv::condition::kDead) {
    condition = adv::condition::kDead;
  }
  leaveLying(t, row, floor);
  const int d = data::settings::wipeOutLoss(t);
  // Degree 0 costs nothing more: gold and items stay untouched.
  if (d == 0) return;
  // Deeper floors and higher degrees lose more members: at degree 5 on floor 10 a draw below 0.2
  // loses this one for good, since 0.2 * 50 is 10. That return comes before the gold and items are
  // reduced.
  if (random.next() * (55 - d) < floor) {
    condition = adv::condition::kLost;
    return;
  }
  Long& gold = t.CharacterCounters(row, adv::counter::kGold);
  // Each degree takes a tenth and the rest is rounded down: 1005 gold at degree 3 leaves 703.
  gold = num::intFloor(static_cast<double>(gold.value()) * (10 - d) / 10);
  const int luck = adv::ability(t, row, 7);
  std::vector<double> kept;
  for (int f = adv::field::kFirstItemSlot; f < adv::field::kFirstItemSlot + adv::kItemSlotCount; ++f) {
    // Each field has its own draw, empty ones too: at degree 5 with a luck of 10, a draw above 0.5
    // clears it, since 0.5 * 20 is 10.
    if (random.next() * (15 + d) > luck) t.CharacterTable(row, f) = 0;
    if (t.CharacterTable(row, f) != 0) kept.push_back(t.CharacterTable(row, f));
  }
  // The item lists expect the carried items packed from the first field.
  for (int i = 0; i < adv::kItemSlotCount; ++i) {
    t.CharacterTable(row, adv::field::kFirstItemSlot + i) = i < static_cast<int>(kept.size()) ? kept[i] : 0.0;
  }
}

// The order matters: members are left first, while the party's square, facing and slots can still
// be read; then the party is cleared, and only then is the game saved, so that the save follows
// both the losses and the dissolving.
DungeonStep partyLost(Walk& w, bool inRock) {
  data::Tables& t = w.t();
  showMessage(w, inRock);
  for (int slot = 1; slot <= party::memberCount(t); ++slot) {
    leaveMember(t, w.ctx.random, party::memberRow(t, slot), w.state.currentFloor, inRock);
  }
  for (int e = pe::kMemberCount; e <= pe::kTimedLight; ++e) t.PartyState(e) = 0;
  for (int row = 0; row < data::party::kMaxMembers; ++row) {
    for (int f = 0; f < party::kMemberFields; ++f) t.PartySlotStats(row, f) = 0;
  }
  data::files::saveGame(w.ctx);
  w.ctx.io.screen().clear();
  return leave(w, Outcome::TownEmpty);
}

}  // namespace tarno::dungeon
