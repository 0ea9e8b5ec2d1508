/*
 * Writes the texts around the grid and draws the party's marker on it. The party's place is
 * unpacked from two combined table numbers, one for floor and facing and one for position, and
 * each function reads them afresh. The marker paints over its cell, so it has to follow the
 * drawing of the grid.
 */
#include <array>
#include <string>

#include "core/numbers.hpp"
#include "core/sjis.hpp"
#include "data/fields/party.hpp"
#include "data/fields/terms.hpp"
#include "views/map_screen_parts.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::views::map {
namespace {

using namespace tarno::literals;
namespace el = data::party::element;

constexpr int kLegendColumn = 57;

double party(const data::Tables& t, int element) { return t.PartyState(element); }

}  // namespace

std::string plainNumber(int value) {
  return std::string(1, value < 0 ? '-' : ' ')
      .append(std::to_string(value < 0 ? -static_cast<long long>(value) : value))
      .append(1, ' ');
}

void printLegend(platform::Screen& screen, const data::Tables& t, const Frame& frame) {
  // The map key gets no legend below level 4; other calls go on to the stairs and elevator lines
  // whatever the level.
  if (frame.level < 4 && frame.call.mapKey) return;
  ui::printAt(screen, kLegendColumn, 1, "U  登り階段"_sj);
  ui::printAt(screen, kLegendColumn, 2, "D  下り階段"_sj);
  ui::printAt(screen, kLegendColumn, 3, "E  エレベーター"_sj);
  if (!frame.call.mapKey) return;
  ui::printAt(screen, kLegendColumn, 4, "?  暗黒地帯"_sj);
  if (frame.level < 5) return;
  const auto term = [&](int entry) { return data::terms::term(t, entry); };
  ui::printAt(screen, kLegendColumn, 5, "W  ワープ"_sj);
  ui::printAt(screen, kLegendColumn, 6, "#  岩"_sj);
  // Rows 7 to 15 stay free, which leaves room for the position text that drawMapScreen starts at
  // row 8 when no lasting map is in force.
  ui::printAt(screen, kLegendColumn, 16, "T  回転床"_sj);
  ui::printAt(screen, kLegendColumn, 17, "P  トラップ"_sj);
  ui::printAt(screen, kLegendColumn, 18, "A  "_sj + term(data::terms::kSpell) + "封じ"_sj);
  ui::printAt(screen, kLegendColumn, 19, "I  "_sj + term(data::terms::kItem));
  ui::printAt(screen, kLegendColumn, 20, "G  "_sj + term(data::terms::kAltar));
  ui::printAt(screen, kLegendColumn, 21, "F  泉"_sj);
  ui::printAt(screen, kLegendColumn, 22, "M  "_sj + term(data::terms::kMonster));
  // The last text row is the wait prompt's; this line stands there as graphics.
  screen.graphicText(456, 414, "N  泥沼"_sj, 13);
}

void printPosition(platform::Screen& screen, const data::Tables& t, int column, int row) {
  // Facing takes the last two digits and the floor the rest: 302 means floor 3, facing 2.
  const int facing = num::mod(party(t, el::kFloorAndFacing), 100);
  const int floor = num::intFloor(party(t, el::kFloorAndFacing) / 100);
  const int position = num::whole(party(t, el::kPosition));
  ui::printAt(screen, column, row + 6, t.DirectionNames(facing) + "を向いています"_sj);
  ui::printAt(screen, column, row, "地下"_sj + plainNumber(floor) + "階"_sj);
  // The position holds east times 100 plus north, so 1205 prints north 5 and east 12.
  ui::printAt(screen, column, row + 2, "北に"_sj + plainNumber(num::mod(position, 100)));
  ui::printAt(screen, column, row + 3, "東に"_sj + plainNumber(num::intFloor(position / 100.0)));
  ui::printAt(screen, column + 8, row + 4, "の所にいます"_sj);
}

void drawPartyMarker(platform::Screen& screen, const data::Tables& t) {
  const int position = num::whole(party(t, el::kPosition));
  const int px = num::intFloor(position / 100.0), py = num::mod(position, 100);
  const int x = px * 16 + 24, y = (21 - py) * 18 + 6;
  // Clears a 7 by 7 patch first, which also removes the explored dot at offsets 27 and 28, so the
  // triangle stands on a plain ground.
  screen.filledBox(x, y, x + 6, y + 6, 0);
  using P = platform::Point;
  // Indexed by facing, with the tip pointing up, right, down and left for 0 to 3.
  const std::array<std::array<P, 3>, 4> corners{{
      {P{x + 3, y}, P{x, y + 6}, P{x + 6, y + 6}},
      {P{x + 6, y + 3}, P{x, y}, P{x, y + 6}},
      {P{x, y}, P{x + 3, y + 6}, P{x + 6, y}},
      {P{x, y + 3}, P{x + 6, y + 6}, P{x + 6, y}},
  }};
  // at() throws for a facing above 3 instead of reading past the array.
  const auto& c = corners.at(num::mod(party(t, el::kFloorAndFacing), 100));
  // The first corner is repeated to close the outline.
  const std::array<P, 4> triangle{c[0], c[1], c[2], c[0]};
  screen.filledPolygon(triangle, 11);
}

void printEffects(platform::Screen& screen, const data::Tables& t, int row) {
  struct Field {
    int column;
    const char* word;
    bool inForce;
  };
  // Only the timed light's remainder by 1000 counts as time left: 15000 is not in force, 15001 is.
  const bool light = num::mod(party(t, el::kTimedLight), 1000) > 0 || party(t, el::kLight) > 0;
  const std::array<Field, 5> fields{{
      {49, "照明", light},
      {55, "防御", party(t, el::kAcEffect) > 0},
      {61, "識別", party(t, el::kIdentification) > 0},
      {67, "浮遊", party(t, el::kFlying) > 0},
      {73, "透明", party(t, el::kInvisible) > 0},
  }};
  // The blanks are as wide as the two-character words, so they wipe a word left from an earlier
  // drawing.
  for (const Field& f : fields) ui::printAt(screen, f.column, row, f.inForce ? sjis::fromUtf8(f.word) : "    ");
}

}  // namespace tarno::views::map
