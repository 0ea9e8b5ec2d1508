/*
 * Draws the contents of one map cell: its explored dot, its four sides and its event letters.
 * drawSides reads an edge code per side, sideShape turns it into a Drawn value as seen from inside
 * the cell, and drawSide paints that value with the side's pixel offsets. Letters take a separate
 * path, where eventLetter filters each event code by the frame's level and by who asked for the
 * map. The functions keep no state; what they need comes from the tables and the Frame.
 */
#include <array>

#include "core/numbers.hpp"
#include "data/digits.hpp"
#include "data/fields/floor.hpp"
#include "data/fields/party.hpp"
#include "views/map_screen_parts.hpp"

namespace tarno::views::map {
namespace {

constexpr int kWhite = 15;

struct Box {
  int x1, y1, x2, y2;
};

/// One side of a cell: the codes that mean something special from inside the
/// cell, and its shapes as offsets from the cell's origin.
struct Side {
  int doorFromHere;        ///< the one-sided door that opens from this cell
  int hiddenFromHere;      ///< the one-sided hidden door that opens from this cell
  int oneWayOpenHere;      ///< the one-way passage this cell may leave by
  int oneWayClosedHere;    ///< the one-way passage that is a wall from this cell
  Box wallLine, doorBox, hiddenMark, oneWayLine, oneWayBox;
};

// An edge is shared by two cells, so the same code has opposite meanings in the west and east
// rows, and likewise in south and north. Code 9 on the west edge of cell x + 1 is a passage that
// cell may leave by, but a wall for cell x, whose east row lists 9 as closed. A change to one row
// needs the matching change in its partner.
constexpr Side kWestSide{5, 13, 9, 8, {19, 0, 19, 17}, {19, 3, 21, 14}, {20, 3, 20, 14}, {19, 4, 19, 13}, {20, 6, 21, 11}};
constexpr Side kEastSide{4, 12, 8, 9, {34, 0, 34, 17}, {32, 3, 34, 14}, {33, 3, 33, 14}, {34, 4, 34, 13}, {32, 6, 33, 11}};
constexpr Side kSouthSide{7, 15, 11, 10, {20, 17, 35, 17}, {23, 15, 31, 17}, {23, 16, 31, 16}, {23, 17, 31, 17}, {25, 15, 29, 16}};
constexpr Side kNorthSide{6, 14, 10, 11, {20, 0, 35, 0}, {23, 0, 31, 2}, {23, 1, 31, 1}, {23, 0, 31, 0}, {25, 1, 29, 2}};

enum class Drawn { kNothing, kWall, kWallAndDoor, kWallAndHidden, kOneWay };

/// What a side with edge code `code` shows from inside the cell.
Drawn sideShape(const Side& side, int code, bool hiddenDoorLight) {
  using namespace data::floor;
  if (code == kOpen || code == kClearWall) return Drawn::kNothing;
  if (code == kDoor || code == side.doorFromHere) return Drawn::kWallAndDoor;
  // Without the light a hidden door looks exactly like a plain wall.
  if (code == kHiddenDoor || code == side.hiddenFromHere) return hiddenDoorLight ? Drawn::kWallAndHidden : Drawn::kWall;
  // With the light, only the cell that may be left draws the one-way mark, and the closed side
  // draws nothing. Without it the passage looks open from one side and like a wall from the other.
  if (code == side.oneWayOpenHere) return hiddenDoorLight ? Drawn::kOneWay : Drawn::kNothing;
  if (code == side.oneWayClosedHere) return hiddenDoorLight ? Drawn::kNothing : Drawn::kWall;
  // Codes not matched above end as walls, among them a one-sided door seen from its far side: code
  // 5 is a door for the west side but a wall for the east side.
  return Drawn::kWall;
}

void drawSide(platform::Screen& screen, const Side& side, Drawn drawn, int ox, int oy) {
  const auto line = [&](const Box& b) { screen.line(ox + b.x1, oy + b.y1, ox + b.x2, oy + b.y2, kWhite); };
  const auto box = [&](const Box& b) { screen.box(ox + b.x1, oy + b.y1, ox + b.x2, oy + b.y2, kWhite); };
  switch (drawn) {
    case Drawn::kNothing: return;
    case Drawn::kWall: line(side.wallLine); return;
    case Drawn::kWallAndDoor: line(side.wallLine); box(side.doorBox); return;
    case Drawn::kWallAndHidden: line(side.wallLine); box(side.hiddenMark); return;
    // The one-way line is shorter than the wall line, on the west side y 4 to 13 instead of 0 to
    // 17, so the two can be told apart.
    case Drawn::kOneWay: line(side.oneWayLine); box(side.oneWayBox); return;
  }
}

// One dark setting is enough; the other may hold a different event.
bool darkZone(const data::Tables& t, int x, int y) {
  using namespace data::floor;
  return eventCode(t, x, y, kFirstSetting) == kDarkness || eventCode(t, x, y, kSecondSetting) == kDarkness;
}

}  // namespace

bool explored(const data::Tables& t, int floor, int x, int y) {
  // Keeps the layer and digit computed below within the floors that exist; floor 0 would otherwise
  // give a digit index of -1.
  if (floor < 1 || floor > data::kFloorCount) return false;
  // Five floors share one stored number, one digit each: floor 13 reads layer 12 / 5 = 2 and digit
  // 12 % 5 = 2.
  const double marks = t.ExploredMarks(x, y, (floor - 1) / 5);
  return data::digits::digit(marks, (floor - 1) % 5) != 0;
}

void drawDot(platform::Screen& screen, int x, int y) {
  const int ox = originX(x), oy = originY(y);
  screen.point(ox + 27, oy + 9, kWhite);
  screen.point(ox + 27, oy + 10, kWhite);
  screen.point(ox + 28, oy + 9, kWhite);
  screen.point(ox + 28, oy + 10, kWhite);
}

bool blankedDarkZone(const data::Tables& t, const Frame& frame, int x, int y) {
  if (frame.testPlay || frame.call.mapKey || !darkZone(t, x, y)) return false;
  const int nature = data::digits::digit(t.PartyState(data::party::element::kLight), 1);
  // Light natures 0, 1 and 3 do not reach into a dark zone. The zone is then still shown if the
  // timed light is 15001 or more.
  const bool lightSeesDark = nature != 0 && nature != 1 && nature != 3;
  return !lightSeesDark && num::whole(t.PartyState(data::party::element::kTimedLight)) < 15001;
}

void drawSides(platform::Screen& screen, const data::Tables& t, const Frame& frame, int x, int y) {
  using namespace data::floor;
  const bool light = frame.lightNature > 2;
  const int ox = originX(x), oy = originY(y);
  drawSide(screen, kWestSide, sideShape(kWestSide, westWall(t, x, y), light), ox, oy);
  // The tables are asked only for west and south edges, so the east side is the next column's west
  // edge. The remainder wraps the map: for x = 19 it is the west edge of column 0. The north side
  // works the same way with rows.
  drawSide(screen, kEastSide, sideShape(kEastSide, westWall(t, (x + 1) % 20, y), light), ox, oy);
  drawSide(screen, kSouthSide, sideShape(kSouthSide, southWall(t, x, y), light), ox, oy);
  drawSide(screen, kNorthSide, sideShape(kNorthSide, southWall(t, x, (y + 1) % 20), light), ox, oy);
}

char eventLetter(const Frame& frame, int code) {
  // These four letters are given for every call, whatever its level; the later groups need more.
  switch (code) {
    case 2: return 'E';
    case 6: return '?';
    case 7: return 'U';
    case 8: return 'D';
    default: break;
  }
  const bool mapKeyMay = frame.testPlay || frame.call.mapKey;
  // The second group needs test play, or the map key with level 4 or higher. A spell's map
  // therefore stops at the four letters above, even at level 4.
  if (!mapKeyMay || (!frame.testPlay && frame.level < 4)) return 0;
  const bool full = frame.testPlay || frame.level >= 5;
  switch (code) {
    case 1: return '#';
    case 9: return 'W';
    // Below full detail code 32 shares its letter with code 9, and code 15 below shares one with
    // code 10; only level 5 or test play tells them apart.
    case 32: return full ? 'J' : 'W';
    case 3: case 26: case 27: case 28: return 'P';
    case 4: return 'T';
    case 5: return 'A';
    case 10: return 'M';
    case 15: return full ? 'H' : 'M';
    case 11: case 24: case 33: case 34: return 'I';
    case 13: return 'G';
    case 14: return 'F';
    case 17: return 'N';
    default: break;
  }
  if (!full) return 0;
  switch (code) {
    case 12: case 16: case 35: case 37: case 38: return 'J';
    case 36: return 'K';
    case 39: return 'L';
    case 18: return 'S';
    case 19: case 25: case 31: return 'C';
    case 20: case 23: case 29: case 30: return 'B';
    case 21: return 'X';
    case 22: return 'V';
    default: return 0;
  }
}

void drawLetters(platform::Screen& screen, const data::Tables& t, const Frame& frame, int x, int y) {
  for (int s = 0; s < data::floor::kSettingCount; ++s) {
    const char letter = eventLetter(frame, data::floor::eventCode(t, x, y, s));
    // Each setting has a fixed place, offset 20 for the first and 28 for the second, so a lone
    // second letter does not move left.
    if (letter != 0) screen.graphicText(originX(x) + 20 + 8 * s, originY(y), std::string(1, letter), 13);
  }
}

}  // namespace tarno::views::map
