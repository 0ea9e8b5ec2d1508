// The camp's reordering: the player names, position by position, the member
// who is to stand there; "9" takes the last choice back, "0" cancels. The
// order as it was and the members' slot rows are kept here, so nothing the
// walk counts on is touched until the new order is applied.

#include <array>
#include <string>

#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/party.hpp"
#include "data/line_format.hpp"
#include "dungeon/walk_parts.hpp"
#include "platform/platform.hpp"
#include "party/member_line.hpp"
#include "party/slot_stats.hpp"
#include "party/slots.hpp"
#include "party/upkeep.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::dungeon {
namespace {

using namespace tarno::literals;
namespace pb = data::pb;
namespace pe = data::party::element;
namespace sp = party;

constexpr int kTakeBack = 9;
/// The hit points from column 46 so that the "/" stands in column 51, the
/// maximum from column 52.
constexpr sp::LineColumns kOrderColumns{12, 0, 30, 0, 45, 46, 52};

struct Reorder {
  int n = 0;
  std::array<int, data::party::kMaxMembers + 1> oldOrder{};  ///< [k]: the member of slot k on entry, as stored
  std::array<std::array<double, sp::kMemberFields>, data::party::kMaxMembers> stats{};
  std::array<int, data::party::kMaxMembers + 1> chosenFor{};  ///< [p]: the old position placed at p, 0 none
  std::array<bool, data::party::kMaxMembers + 1> placed{};    ///< [k]: old position k has a new place
  int p = 1;
};

Reorder begin(const data::Tables& t) {
  Reorder r;
  r.n = sp::memberCount(t);
  for (int k = 1; k <= r.n; ++k) {
    r.oldOrder[k] = num::whole(t.PartyState(pe::kFirstMember + k - 1));
    for (int f = 0; f < sp::kMemberFields; ++f) r.stats[k - 1][f] = t.PartySlotStats(k - 1, f);
  }
  return r;
}

int rowTop(int k) { return 36 * k + 103; }
int rowBottom(int k) { return 36 * k + 130; }

void draw(Walk& w, const Reorder& r) {
  data::Tables& t = w.t();
  platform::Screen& screen = w.ctx.io.screen();
  screen.setColour(6);
  for (int k = 1; k <= r.n; ++k) {
    const int row = r.oldOrder[k] - 1;
    const int textRow = 2 * k + 6;
    screen.filledBox(76, rowTop(k), 212, rowBottom(k), 0);
    ui::printAt(screen, 0, textRow, std::string(60, ' '));
    if (!r.placed[k]) ui::drawButton(screen, 76, rowTop(k), 212, rowBottom(k));
    ui::printAt(screen, 7, textRow, data::singleLine(float(k)));
    ui::printAt(screen, kOrderColumns.name, textRow, t.CharacterNames(row));
    ui::printAt(screen, kOrderColumns.className, textRow, t.ClassNames(data::adventurers::classRow(t, row)));
    ui::printAt(screen, kOrderColumns.marker, textRow, sp::memberMarker(t, k));
    sp::printHitPoints(screen, t, row, textRow, kOrderColumns);
  }
  ui::drawButton(screen, 412, 62, 484, 100);
  ui::printAt(screen, 50, 4, "0   中止"_sj);
  if (r.p >= 2) {
    ui::drawButton(screen, 532, 62, 604, 100);
    ui::printAt(screen, 65, 4, "9   戻る"_sj);
  } else {
    screen.filledBox(532, 62, 604, 100, 0);
    ui::printAt(screen, 65, 4, std::string(10, ' '));
  }
  screen.setColour(7);
  ui::printAt(screen, 19, 1, data::singleLine(float(r.p)) + "番目は誰にしますか ?"_sj);
}

enum class Act { Cancel, TakeBack, Choose };
struct Input {
  Act act;
  int position = 0;
};

/// The input read until it means something here.
Input read(Walk& w, const Reorder& r) {
  for (;;) {
    const ui::Input in = ui::waitForInput(w.ctx);
    if (!in.clicked) {
      if (in.key == "0") return {Act::Cancel};
      const int v = ui::keyValue(in.key);
      if (r.p >= 2 && v == kTakeBack) return {Act::TakeBack};
      if (v >= 1 && v <= r.n) return {Act::Choose, v};
      continue;
    }
    const int x = num::whole(w.t().ParameterBlock(pb::kClickX));
    const int y = num::whole(w.t().ParameterBlock(pb::kClickY));
    if (x >= 412 && x <= 484 && y >= 62 && y <= 100) return {Act::Cancel};
    if (r.p >= 2 && x >= 532 && x <= 604 && y >= 62 && y <= 100) return {Act::TakeBack};
    if (x < 76 || x > 212) continue;
    for (int k = 1; k <= r.n; ++k) {
      if (y >= rowTop(k) && y <= rowBottom(k)) return {Act::Choose, k};
    }
  }
}

void apply(Walk& w, const Reorder& r) {
  data::Tables& t = w.t();
  for (int p = 1; p <= r.n; ++p) {
    const int m = r.chosenFor[p];
    t.PartyState(pe::kFirstMember + p - 1) = r.oldOrder[m];
    for (int f = 0; f < sp::kMemberFields; ++f) t.PartySlotStats(p - 1, f) = r.stats[m - 1][f];
  }
  platform::Screen& screen = w.ctx.io.screen();
  ui::printAt(screen, 19, 1, std::string(50, ' '));
  sp::partyCleanUp(screen, t);
  sp::rebuildSlotStats(t);
}

}  // namespace

void reorderParty(Walk& w) {
  Reorder r = begin(w.t());
  platform::Screen& screen = w.ctx.io.screen();
  screen.clear();
  draw(w, r);
  for (;;) {
    const Input in = read(w, r);
    if (in.act == Act::Cancel) return;
    if (in.act == Act::TakeBack) {
      --r.p;
      r.placed[r.chosenFor[r.p]] = false;
      r.chosenFor[r.p] = 0;
      ui::printAt(screen, 63, 2 * r.p + 6, std::string(17, ' '));
      draw(w, r);
      continue;
    }
    const int m = in.position;
    if (r.placed[m]) continue;
    r.chosenFor[r.p] = m;
    r.placed[m] = true;
    screen.setColour(7);
    ui::printAt(screen, 63, 2 * r.p + 6, data::singleLine(float(r.p)) + " " + w.t().CharacterNames(r.oldOrder[m] - 1));
    if (++r.p > r.n) {
      apply(w, r);
      return;
    }
    draw(w, r);
  }
}

}  // namespace tarno::dungeon
