// The camp's search for adventurers lying on the party's square: the count,
// the list to take them along from while there is room, or, when nobody lies
// here, what the party senses of the others.

#include <array>
#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/party.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/terms.hpp"
#include "data/line_format.hpp"
#include "dungeon/lying_adventurers.hpp"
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

/// Rows 5 to 23 of the grid hold the list.
constexpr int kListRows = 19;

// Refreshes the party's square in the walk state from the tables before searching.
// `findAdventurers` relies on this when it passes the same fields to `sense`.
std::vector<int> lyingOnPartySquare(Walk& w) {
  w.state.partyX = data::party::x(w.t());
  w.state.partyY = data::party::y(w.t());
  return lyingHere(w.t(), w.state.currentFloor, w.state.partyX, w.state.partyY);
}

// Click positions arrive through `ParameterBlock`, so these are meaningful only right after
// `waitForInput` has reported a click.
int clickX(Walk& w) { return num::whole(w.t().ParameterBlock(pb::kClickX)); }
int clickY(Walk& w) { return num::whole(w.t().ParameterBlock(pb::kClickY)); }

/// The count and the question; true when the party is to take them along.
bool askWhatToDo(Walk& w, int count) {
  platform::Screen& screen = w.ctx.io.screen();
  screen.graphicText(180, 40, data::singleText(float(count)) + " 人見つかりました"_sj, 13, 2, 2);
  screen.graphicText(240, 120, "どうしますか ?"_sj, 15);
  ui::drawButton(screen, 180, 176, 344, 209);
  screen.graphicText(166, 184, "1  "_sj + terms::term(w.t(), terms::kParty) + "に加える"_sj, 13);
  ui::drawButton(screen, 384, 176, 532, 209);
  screen.graphicText(370, 184, "0  その場に放置する"_sj, 13);
  // Other keys and clicks outside the two buttons are ignored. The limits include the buttons'
  // edges, so y 176 and 209 still count.
  for (;;) {
    const ui::Input in = ui::waitForInput(w.ctx);
    if (!in.clicked) {
      if (in.key == "0") return false;
      if (in.key == "1") return true;
      continue;
    }
    const int x = clickX(w);
    const int y = clickY(w);
    if (y < 176 || y > 209) continue;
    if (x >= 180 && x <= 344) return true;
    if (x >= 384 && x <= 532) return false;
  }
}

// Entry i stands on text row i + 4 and covers 18 pixels, so entry 1 spans 90 to 107 and entry 2
// begins at 108. Entry 19, the last one listed, ends at 431. Drawing and click tests share these
// two functions and so cannot drift apart.
int entryTop(int i) { return 18 * i + 72; }
int entryBottom(int i) { return 18 * i + 89; }

void drawList(Walk& w, const std::vector<int>& rows) {
  platform::Screen& screen = w.ctx.io.screen();
  screen.clear();
  screen.setColour(6);
  // Entries count from 1 as shown to the player, while `rows` is indexed from 0.
  for (int i = 1; i <= int(rows.size()); ++i) {
    ui::drawButton(screen, 172, entryTop(i), 308, entryBottom(i));
    ui::printAt(screen, 19, i + 4, data::singleLine(float(i)) + "  " + w.t().CharacterNames(rows[i - 1]));
  }
  ui::drawButton(screen, 440, 28, 520, 62);
  ui::printAt(screen, 53, 2, "0  加えない"_sj);
  screen.setColour(7);
  ui::printAt(screen, 29, 2, "だれを加えますか ?"_sj);
}

/// The entry chosen, 1 to `entries`, or 0 to leave.
int chooseEntry(Walk& w, int entries) {
  // Returns only for a listed entry or the way out; numbers beyond the list and clicks beside it
  // keep waiting.
  for (;;) {
    const ui::Input in = ui::waitForInput(w.ctx);
    if (!in.clicked) {
      if (in.key == "0") return 0;
      const int v = ui::keyValue(in.key);
      if (v >= 1 && v <= entries) return v;
      continue;
    }
    const int x = clickX(w);
    const int y = clickY(w);
    if (x >= 440 && x <= 520 && y >= 28 && y <= 62) return 0;
    if (x < 172 || x > 308) continue;
    for (int m = 1; m <= entries; ++m) {
      if (y >= entryTop(m) && y <= entryBottom(m)) return m;
    }
  }
}

// Appends the adventurer behind the last member. Member cells hold the roster row plus 1: with two
// members, roster row 4 makes the count 3 and puts 5 into `kFirstMember` + 2. There is no check
// for room here. The menu refuses this entry to a full party, and `findAdventurers` stops as soon
// as the party is full.
void takeAlong(data::Tables& t, int row) {
  const int count = party::memberCount(t) + 1;
  t.PartyState(pe::kMemberCount) = count;
  t.PartyState(pe::kFirstMember + count - 1) = row + 1;
}

struct SenseLine {
  int column;
  int colour;
  const char* text;  // UTF-8
};

// Gives column, colour and text for what was sensed. `Nobody` leaves the switch and gets the line
// at the end, which differs in colour as well as in text.
SenseLine senseLine(Sensed sensed) {
  switch (sensed) {
    case Sensed::North: return {31, 6, "北に誰かいるようです"};
    case Sensed::South: return {31, 6, "南に誰かいるようです"};
    case Sensed::East: return {31, 6, "東に誰かいるようです"};
    case Sensed::West: return {31, 6, "西に誰かいるようです"};
    case Sensed::NorthEast: return {31, 6, "北東に誰かいるようです"};
    case Sensed::SouthWest: return {31, 6, "南西に誰かいるようです"};
    case Sensed::SouthEast: return {31, 6, "南東に誰かいるようです"};
    case Sensed::NorthWest: return {31, 6, "北西に誰かいるようです"};
    case Sensed::Above: return {29, 6, "上の方に誰かいるようです"};
    case Sensed::Below: return {29, 6, "下の方に誰かいるようです"};
    case Sensed::Nobody: break;
  }
  return {27, 7, "誰もいないようです"};
}

}  // namespace

void findAdventurers(Walk& w) {
  data::Tables& t = w.t();
  platform::Screen& screen = w.ctx.io.screen();
  screen.clear();
  // Must come before `sense`, since it also updates the party's position.
  std::vector<int> rows = lyingOnPartySquare(w);
  if (rows.empty()) {
    const SenseLine line = senseLine(sense(t, w.state.currentFloor, w.state.partyX, w.state.partyY));
    screen.setColour(line.colour);
    ui::printAt(screen, line.column, 20, sjis::fromUtf8(line.text));
    ui::messageWait(w.ctx);
    return;
  }
  // Leaving them here changes nothing in the tables.
  if (!askWhatToDo(w, int(rows.size()))) return;
  for (;;) {
    // Beyond the grid's last row an entry has no line; it is listed once
    // others have been taken.
    const std::vector<int> listed(rows.begin(), rows.begin() + std::min<std::size_t>(rows.size(), kListRows));
    drawList(w, listed);
    const int m = chooseEntry(w, int(listed.size()));
    if (m == 0) return;
    // `listed` is the front part of `rows`, so the same index finds the adventurer in both.
    // Erasing the entry moves the later ones up and keeps anyone already taken from being offered
    // again.
    takeAlong(t, listed[m - 1]);
    rows.erase(rows.begin() + (m - 1));
    // Checked after each one taken, so the list is drawn again only while there is both room and
    // somebody left to take.
    if (party::memberCount(t) >= data::settings::maxPartySize(t) || rows.empty()) return;
  }
}

}  // namespace tarno::dungeon
