// The inn: its entrance with the member chooser, the room screen, the
// weeks of a stay and the way out.

#include <string>
#include <vector>

#include "core/numbers.hpp"
#include "core/random.hpp"
#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/terms.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "platform/platform.hpp"
#include "party/slots.hpp"
#include "town/age_check.hpp"
#include "town/fees.hpp"
#include "town/inn_rules.hpp"
#include "town/screen_text.hpp"
#include "town/visit_parts.hpp"
#include "ui/menu.hpp"
#include "ui/place_music.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::town {
namespace {

using namespace tarno::literals;
namespace adv = data::adventurers;
namespace pb = data::pb;
namespace terms = data::terms;

constexpr int kShortOfGoldPauseMs = 300;
constexpr std::array<std::string_view, 6> kEntryKeys{"0", "1", "2", "3", "4", "5"};

// Looked up from the chosen slot in each step, so that no roster row is carried from one step to
// the next.
int guestRow(const Visit& v) { return party::memberRow(v.ctx.tables, v.values.chosenSlot); }
long long gold(const data::Tables& t, int row) { return num::whole(t.CharacterCounters(row, adv::counter::kGold)); }
bool hitPointsFull(const data::Tables& t, int row) {
  // Hit points above the maximum count as full too, which refuses the rooms just as an exact match
  // does.
  return t.CharacterTable(row, adv::field::kHitPoints) >= t.CharacterTable(row, adv::field::kMaxHitPoints);
}

std::string entryLabel(const data::Tables& t, int entry) {
  const std::string key = std::to_string(entry) + "   ";
  if (entry == kLobby) return key + t.TermTable(terms::kSpell) + t.TermTable(terms::kLobbyRest);
  // Entry 2 takes the first room term and entry 5 the one three places after it, so the room terms
  // must stay together in entry order.
  return key + t.TermTable(terms::kLargeRoom + entry - 2);
}

std::string recoveryText(const data::Tables& t, int entry) {
  // The lobby heals nothing, so its recovery stays blank; the padding in roomEntries still brings
  // its price under the others.
  if (entry == kLobby) return "";
  return "(１週に "_sj + ui::rightAligned(hitPointsOfWeek(t, entry), 2) + " " + t.TermTable(terms::kHitPoints) + "回復)"_sj;
}

/// Text padded with blanks to `width` bytes.
std::string padded(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

/// Entry n's line from column 9: label, the recovery from column 39, the
/// price from column 68; each price is worked out as its entry is drawn.
std::vector<ui::MenuEntry> roomEntries(const data::Tables& t, int row) {
  std::vector<ui::MenuEntry> entries;
  for (int n = 1; n <= kInnEntries; ++n) {
    const int price = innPrice(t, row, n);
    // The lobby is refused for want of gold alone, a room also when there is nothing to heal.
    // innRooms repeats both tests on the key it gets, so the two places must change together.
    const bool refused = gold(t, row) < price || (n != kLobby && hitPointsFull(t, row));
    // The line starts at column 9, so 30 bytes of label reach column 39 and 59 bytes in all reach
    // column 68.
    const std::string line = padded(padded(entryLabel(t, n), 30) + recoveryText(t, n), 59) + ui::rightAligned(price, 4);
    // Entry 1 spans y 139 to 167 with its text on row 8; each further entry lies 36 pixels, or two
    // text rows, lower. The click area repeats the drawn box.
    entries.push_back({86, 103 + 36 * n, 506, 131 + 36 * n, {86, 103 + 36 * n, 506, 131 + 36 * n, kEntryKeys[n]},
                       9, 6 + 2 * n, line, 6, !refused});
  }
  entries.push_back({86, 319, 506, 347, {86, 319, 506, 347, kEntryKeys[0]}, 9, 18, "0   外に出る"_sj});
  return entries;
}

void printPurseAndHitPoints(platform::Screen& screen, const data::Tables& t, int row) {
  // The colour is set here because innStay calls this again after each healed week, with no room
  // screen drawn in between.
  screen.setColour(6);
  ui::printAt(screen, 48, 4, t.TermTable(terms::kGoldCarried) + "   " + plainNumber(gold(t, row)));
  ui::printAt(screen, 25, 5,
              plainNumber(num::whole(t.CharacterTable(row, adv::field::kHitPoints))) + "/" +
                  plainNumber(num::whole(t.CharacterTable(row, adv::field::kMaxHitPoints))));
}

void drawRoomScreen(Context& ctx, int row) {
  const data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  screen.setColour(6);
  const std::string& name = t.TermTable(terms::kInn);
  ui::printAt(screen, sjis::centredColumn(38, name), 0, name);
  screen.setColour(7);
  ui::printAt(screen, 23, 2, t.CharacterNames(row) + " は"_sj + t.TermTable(terms::kInnQuestion));
  screen.setColour(6);
  ui::printAt(screen, 25, 4, t.TermTable(terms::kHitPoints));
  printPurseAndHitPoints(screen, t, row);
  ui::printAt(screen, 66, 6, t.TermTable(terms::kInnPriceHeader));
  ui::drawMenu(screen, roomEntries(t, row));
}

}  // namespace

TownStep innEntrance(Visit& v) {
  data::Tables& t = v.ctx.tables;
  platform::Screen& screen = v.ctx.io.screen();
  ui::startPlaceMusic(v.ctx, "HOTEL");
  // With a single member there is nobody to choose between, so slot 1 is taken and the chooser is
  // skipped. Any other count goes through the chooser.
  if (party::memberCount(t) == 1) {
    v.values.chosenSlot = 1;
    return TownStep::InnRooms;
  }
  screen.clear();
  screen.filledBox(0, 0, 639, 431, 12);
  screen.filledBox(20, 20, 619, 419, 0);
  return chooseUnderTitle(v, terms::kInn, TownStep::InnRooms);
}

TownStep innRooms(Visit& v) {
  data::Tables& t = v.ctx.tables;
  const int row = guestRow(v);
  t.ParameterBlock(pb::kCharacter) = row;
  drawRoomScreen(v.ctx, row);
  for (;;) {
    const std::string key = ui::waitForEntry(v.ctx, roomEntries(t, row));
    if (key == "0") return TownStep::InnLeave;
    const int n = ui::keyValue(key);
    if (n < kLobby || n > kInnEntries) continue;
    // A room asked for at full hit points is passed over without a word, while want of gold gets a
    // message below.
    if (n != kLobby && hitPointsFull(t, row)) continue;
    const int price = innPrice(t, row, n);
    if (gold(t, row) < price) {
      platform::Screen& screen = v.ctx.io.screen();
      screen.setColour(6);
      ui::printAt(screen, 23, 21, t.CharacterNames(row) + " の"_sj + t.TermTable(terms::kGoldCarried) + "では足りません"_sj);
      v.ctx.io.sleep(kShortOfGoldPauseMs);
      // Coming back to this step draws the room screen afresh, and its clearing takes the message
      // away after the pause.
      return TownStep::InnRooms;
    }
    // innStay reads the entry and the price from the visit, so both must be set before that step
    // runs. The price then holds for the whole stay.
    v.values.innEntry = n;
    v.values.innPrice = price;
    return TownStep::InnStay;
  }
}

// Each pass is one week. The lobby ends after the first; a room goes on until the hit points are
// full or the gold no longer covers another week. innRooms has already checked the gold for the
// first week, so the purse is tested at the end of a pass. With 250 gold at 100 a week, two weeks
// leave 50 and the guest is back at the room screen, unless healed before.
TownStep innStay(Visit& v) {
  data::Tables& t = v.ctx.tables;
  const int row = guestRow(v);
  const int entry = v.values.innEntry;
  const int price = v.values.innPrice;
  // The weeks follow one another without a wait.
  for (;;) {
    beginWeek(t, v.ctx.random, row, entry, price);
    // The test stands between ageing and healing. On a retirement the stay ends without using the
    // row again, which was read before the test.
    if (checkAge(v.ctx, v.values.chosenSlot, v.promptBlink)) return TownStep::InnLeave;
    if (entry == kLobby) return TownStep::InnLeave;
    const bool full = healWeek(t, row, entry);
    printPurseAndHitPoints(v.ctx.io.screen(), t, row);
    // A healed guest goes to the entrance, where a party of several chooses again and a lone
    // member lands on the room screen.
    if (full) return TownStep::InnEntrance;
    if (gold(t, row) < price) return TownStep::InnRooms;
  }
}

TownStep innLeave(Visit& v) {
  // A retirement may just have emptied the place: the count is read now.
  if (party::memberCount(v.ctx.tables) == 1) return leave(v, Outcome::BackToTown);
  return TownStep::InnEntrance;
}

}  // namespace tarno::town
