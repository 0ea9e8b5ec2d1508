/*
 * Turns a key or a click at the town hub into an entry number and holds the tests that refuse
 * entries. Clicks and keys go through separate mappings that share one numbering, with 0 for input
 * that means nothing. The waiting loop repeats until one of them gives another number.
 */
#include <cmath>
#include <string>

#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "shell/party/slots.hpp"
#include "shell/town_hub_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::shell::town {
namespace {

namespace pb = data::pb;

bool testPlay(const data::Tables& t) { return t.ParameterBlock(pb::kTestPlayState) > 0; }

/// The entry a click chooses, or 0. The bands between the rows of buttons
/// (y 99, 135, 171, 207) choose nothing.
int entryAt(const data::Tables& t, int x, int y) {
  // Tested first because this button lies above the rows, whose first band starts at y 64.
  if (testPlay(t) && x > 463 && x < 627 && y > 32 && y < 58) return kBackToEditor;
  if (x < 30 || x > 626) return 0;
  int entry = 0;
  for (int band = 0; band < 5; ++band) {
    // Both bounds are exclusive: band 0 takes y 64-98 and band 1 takes 100-134. A click at y 110
    // gives entry 2, or 7 when x is above 312.
    if (y > 63 + 36 * band && y < 99 + 36 * band) entry = band + 1;
  }
  if (entry == 0) return 0;
  // The right column holds 6-10, and its last row, 10, equals kEndWithoutSaving.
  return x > 312 ? entry + 5 : entry;
}

int entryOfKey(const data::Tables& t, const std::string& key) {
  if (testPlay(t) && (key == "b" || key == "B")) return kBackToEditor;
  if (key == "#") return kEndWithoutSaving;
  // The size check keeps out empty and longer key names; "0" falls outside the range and gives 0.
  return key.size() == 1 && key[0] >= '1' && key[0] <= '9' ? key[0] - '0' : 0;
}

}  // namespace

bool partyEmpty(const data::Tables& t) { return party::memberCount(t) == 0; }
// The hundreds of the cell decide: 312 gives 3 and counts as in the dungeon, 99 gives 0 and does
// not.
bool partyInDungeon(const data::Tables& t) { return std::floor(t.PartyState(9) / 100) > 0; }
bool firstRowEmpty(const data::Tables& t) { return t.CharacterTable(0, 0) == 0; }

bool fitAdventurerInTown(const data::Tables& t) {
  for (int row = 0; row < data::kRosterSize; ++row) {
    const double condition = t.CharacterTable(row, 0);
    if (t.CharacterTable(row, 2) < 1000 && (condition == 1 || condition == 1001)) return true;
  }
  return false;
}

bool refused(const data::Tables& t, int entry) {
  const bool facility = entry >= 1 && entry <= 5;
  if (facility && (firstRowEmpty(t) || partyInDungeon(t))) return true;
  if (entry != 1 && entry != 6 && partyEmpty(t)) return true;
  if (entry == 1 && !fitAdventurerInTown(t)) return true;
  if (entry == 7 && (firstRowEmpty(t) || partyInDungeon(t))) return true;
  return entry == 8 && !partyInDungeon(t);
}

int readEntry(Context& ctx) {
  for (;;) {
    const ui::Input input = ui::waitForInput(ctx);
    // A click's position is read from the parameter block right after the wait, before another
    // wait can begin.
    const int entry =
        input.clicked ? entryAt(ctx.tables, static_cast<int>(ctx.tables.ParameterBlock(pb::kClickX)),
                                static_cast<int>(ctx.tables.ParameterBlock(pb::kClickY)))
                      : entryOfKey(ctx.tables, input.key);
    if (entry != 0) return entry;
  }
}

}  // namespace tarno::shell::town
