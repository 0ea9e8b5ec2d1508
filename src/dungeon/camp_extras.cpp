// The camp's small screens: the sharing of the party's gold and the help on
// the walk screen's click regions and keys.

#include <array>
#include <cmath>

#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/terms.hpp"
#include "dungeon/walk_parts.hpp"
#include "platform/platform.hpp"
#include "party/slots.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::dungeon {
namespace {

using namespace tarno::literals;
namespace pb = data::pb;
namespace terms = data::terms;
namespace counter = data::adventurers::counter;

// The most gold per member that sharing works with; a party holding more than this times its size
// is left as it is.
constexpr double kMostGold = 999'999'999;

// Pixel coordinates, two end points per line, mirrored about x = 320 and y = 215. The four
// diagonals run to the corners of the small box that `showMovementHelp` draws at 302, 197 to 338,
// 233. The inner three pairs of uprights end on those diagonals: the one at x = 176 starts at y =
// 71, 50 pixels along from 126, 21.
constexpr std::array<ui::LineSegment, 12> kCorridor{{{32, 21, 32, 409},
                                             {608, 21, 608, 409},
                                             {284, 179, 284, 251},
                                             {356, 179, 356, 251},
                                             {248, 143, 248, 287},
                                             {392, 143, 392, 287},
                                             {176, 71, 176, 359},
                                             {464, 71, 464, 359},
                                             {126, 21, 302, 197},
                                             {126, 409, 302, 233},
                                             {338, 197, 514, 21},
                                             {338, 233, 514, 409}}};
// Cuts the picture into four corner regions and a middle rectangle, 200 to 440 by 140 to 290,
// whose two diagonals split it into four triangles meeting at 320, 215.
constexpr std::array<ui::LineSegment, 10> kRegionBorders{{{200, 1, 200, 140},
                                                  {200, 290, 200, 431},
                                                  {440, 1, 440, 140},
                                                  {440, 290, 440, 431},
                                                  {1, 140, 200, 140},
                                                  {440, 140, 639, 140},
                                                  {1, 290, 200, 290},
                                                  {440, 290, 639, 290},
                                                  {200, 140, 440, 290},
                                                  {200, 290, 440, 140}}};

// Texts that never vary, placed in pixels. The labels of the two lower corners are drawn
// separately, because one contains a scenario term and the other depends on test play and the map.
constexpr std::array<ui::PlacedText, 6> kRegionLabels{{{36, 52, "直進する"},
                                              {476, 52, "扉を開く"},
                                              {256, 72, "前進する"},
                                              {256, 322, "後を向く"},
                                              {78, 197, "左を向く"},
                                              {434, 197, "右を向く"}}};

// Placed by text column and row, unlike the labels above, which use pixels.
struct Hint {
  int column, row;
  const char* text;
};
// The hint for the lower right corner is not here, since that corner may have no function.
constexpr std::array<Hint, 7> kKeyHints{{{2, 6, "(Hit 7 or G or T Key)"},
                                         {29, 8, "(Hit 8 or F or ↑ Key)"},
                                         {56, 6, "(Hit 5 or 9 or K or P)"},
                                         {4, 14, "(Hit 4 or L or ← Key)"},
                                         {27, 21, "(Hit 2 or A or B or ↓ Key)"},
                                         {55, 14, "(Hit 6 or R or → Key)"},
                                         {1, 23, "(Hit 0 or 1 or C or Z)"}}};

}  // namespace

// Gives all members but the last an equal whole share and the last whatever remains, so the total
// is unchanged. Three members with 101 have an average of 33.67: two get 34 and the last gets 33.
void shareCampGold(data::Tables& t) {
  const int n = party::memberCount(t);
  double sum = 0;
  for (int slot = 1; slot <= n; ++slot) sum += t.CharacterCounters(party::memberRow(t, slot), counter::kGold);
  // The empty party is tested first, which also keeps the division below from dividing by 0.
  if (n == 0 || sum > n * kMostGold) return;
  const double q = sum / n;
  // Rounded shares of a small sum can add up to more than the sum; the last
  // member would then get less than nothing, so the shares are rounded down.
  double share = num::whole(q);
  // With six members and 4 gold the average of 0.67 rounds to 1, and five shares would need 5. The
  // share drops to 0 and the last member gets all 4.
  if (share * (n - 1) > sum) share = std::floor(q);
  // Stops before the last member, while `sum` shrinks to what is still to be given out.
  for (int slot = 1; slot < n; ++slot) {
    t.CharacterCounters(party::memberRow(t, slot), counter::kGold) = share;
    sum -= share;
  }
  t.CharacterCounters(party::memberRow(t, n), counter::kGold) = sum;
}

void showMovementHelp(Walk& w) {
  data::Tables& t = w.t();
  platform::Screen& screen = w.ctx.io.screen();
  screen.clear();
  screen.setColour(5);
  screen.box(5, 17, 635, 413, 15);
  screen.box(302, 197, 338, 233, 15);
  ui::drawLines(screen, kCorridor, 15);
  ui::drawLines(screen, kRegionBorders, 11);
  // The tables hold UTF-8, so each text is converted just before it is drawn.
  for (const ui::PlacedText& l : kRegionLabels) screen.graphicText(l.x, l.y, sjis::fromUtf8(l.text), 11, 2, 2);
  screen.graphicText(36, 342, terms::term(t, terms::kRest) + "する"_sj, 11, 2, 2);
  for (const Hint& h : kKeyHints) ui::printAt(screen, h.column, h.row, sjis::fromUtf8(h.text));
  const bool testPlay = pb::test_play::inTestPlay(t.ParameterBlock(pb::kTestPlayState));
  const bool map = mapOffered(t);
  // Test play takes precedence over the map, because its label covers both views. With neither,
  // the corner stays without label and key hint.
  if (testPlay) {
    screen.graphicText(460, 320, "２Ｄ・３Ｄ"_sj, 11, 2, 2);
    screen.graphicText(476, 354, "表示変更"_sj, 11, 2, 2);
  } else if (map) {
    screen.graphicText(476, 342, "地図表示"_sj, 11, 2, 2);
  }
  if (testPlay || map) ui::printAt(screen, 57, 23, "(Hit 3 or M or V Key)");
  ui::promptWait(w.ctx);
}

}  // namespace tarno::dungeon
