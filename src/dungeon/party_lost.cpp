// The end of a party in the dungeon: all fallen, or standing in rock. The
// members are left where the party stood, lose life, gold and items by the
// scenario's loss degree, the party is dissolved and the user file written.

#include <algorithm>
#include <string>
#include <vector>

#include "core/random.hpp"
#include "core/sjis.hpp"
#include "data/fields/party.hpp"
#include "data/fields/terms.hpp"
#include "data/files/scenario_files.hpp"
#include "dungeon/party_loss.hpp"
#include "dungeon/walk_parts.hpp"
#include "platform/platform.hpp"
#include "shell/party/slots.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::dungeon {
namespace {

using namespace tarno::literals;
namespace pb = data::pb;
namespace pe = data::party::element;
namespace terms = data::terms;

constexpr int kDead = 20000;
constexpr int kLost = 30000;
constexpr int kFirstItemField = 14;
constexpr int kItemFields = 10;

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
  dropWaitingKeys(w.ctx);
  w.t().ParameterBlock(pb::kClickFlag) = 0;
  screen.setColour(4);
  w.ctx.io.clickEvent(true);
  if (!ui::waitKey(w.ctx, 14, w.state.promptBlink).empty()) w.ctx.io.clickEvent(false);
}

}  // namespace

int lossDegree(const data::Tables& t) { return num::mod(num::intFloor(t.SystemSettings(83) / 10000), 10); }

void leaveMember(data::Tables& t, Random& random, int row, int floor, bool inRock) {
  Single& condition = t.CharacterTable(row, 0);
  if (inRock) {
    condition = kLost;
  } else if (condition < kDead) {
    condition = kDead;
  }
  t.CharacterTable(row, 2) = floor * 1000 + num::mod(t.CharacterTable(row, 2), 1000);
  t.CharacterTable(row, 3) =
      num::mod(t.PartyState(pe::kFloorAndFacing), 100) * 10000 + t.PartyState(pe::kPosition);
  const int d = lossDegree(t);
  if (d == 0) return;
  if (random.next() * (55 - d) < floor) {
    condition = kLost;
    return;
  }
  Long& gold = t.CharacterCounters(row, 1);
  gold = num::intFloor(static_cast<double>(gold.value()) * (10 - d) / 10);
  const int luck = num::mod(num::intFloor(t.CharacterTable(row, 13) / 100), 100);
  std::vector<double> kept;
  for (int f = kFirstItemField; f < kFirstItemField + kItemFields; ++f) {
    if (random.next() * (15 + d) > luck) t.CharacterTable(row, f) = 0;
    if (t.CharacterTable(row, f) != 0) kept.push_back(t.CharacterTable(row, f));
  }
  // The item lists expect the carried items packed from the first field.
  for (int i = 0; i < kItemFields; ++i) {
    t.CharacterTable(row, kFirstItemField + i) = i < static_cast<int>(kept.size()) ? kept[i] : 0.0;
  }
}

DungeonStep partyLost(Walk& w, bool inRock) {
  data::Tables& t = w.t();
  showMessage(w, inRock);
  for (int slot = 1; slot <= shell::party::memberCount(t); ++slot) {
    leaveMember(t, w.ctx.random, shell::party::memberRow(t, slot), w.state.currentFloor, inRock);
  }
  for (int e = pe::kMemberCount; e <= pe::kTimedLight; ++e) t.PartyState(e) = 0;
  for (int row = 0; row < data::party::kMaxMembers; ++row) {
    for (int f = 0; f < shell::party::kMemberFields; ++f) t.PartySlotStats(row, f) = 0;
  }
  data::files::saveGame(w.ctx);
  w.ctx.io.screen().clear();
  return leave(w, Outcome::TownEmpty);
}

}  // namespace tarno::dungeon
