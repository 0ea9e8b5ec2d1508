/*
 * Decodes and edits the squares of the floor map, with their events, walls and room marks, and the
 * floor's texts. A map cell carries a code or mark in its low two digits and an event parameter
 * from the hundreds up, so most setters replace one part and keep the other. The destination,
 * message, riddle, price and swamp accessors are built on `parameter` and `setParameter` and do
 * not look at the square's event code, so the caller must know which event is there. Texts are
 * stored one byte per table cell and converted to and from strings.
 */
#include "data/fields/floor.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/numbers.hpp"
#include "data/digits.hpp"
#include "data/fields/party.hpp"
#include "data/fields/stored_forms.hpp"

namespace tarno::data::floor {
namespace {

// The position in the string is the event code, and the assertion below stops the build when a
// code is added without its letter. Letters repeat, so one cannot be turned back into a code.
constexpr std::string_view kEventLetters = " REPTA?UDWMIJGFHJNSCBXVBICPPPBBCJIIJKJJLCCV";
static_assert(kEventLetters.size() == kEventCodeCount);

constexpr int kAnyFacing = -1;
// From a direction other than its own, a one-way rule acts as a plain wall; see `crossing`.
struct WallRule {
  Crossing crossing;
  int facing;  ///< the one direction it is crossed in, or kAnyFacing
};
using party::kEast;
using party::kNorth;
using party::kSouth;
using party::kWest;
// Indexed by the stored wall code, so reordering the entries would change existing maps. The
// one-way groups run east, west, north, south: code 4 is a door when facing east and a wall
// otherwise.
constexpr std::array<WallRule, kWallCodeCount> kWallRules{{
    {Crossing::kOpening, kAnyFacing},   {Crossing::kWall, kAnyFacing},  {Crossing::kDoor, kAnyFacing},
    {Crossing::kHiddenDoor, kAnyFacing}, {Crossing::kDoor, kEast},       {Crossing::kDoor, kWest},
    {Crossing::kDoor, kNorth},          {Crossing::kDoor, kSouth},      {Crossing::kOpening, kEast},
    {Crossing::kOpening, kWest},        {Crossing::kOpening, kNorth},   {Crossing::kOpening, kSouth},
    {Crossing::kHiddenDoor, kEast},     {Crossing::kHiddenDoor, kWest}, {Crossing::kHiddenDoor, kNorth},
    {Crossing::kHiddenDoor, kSouth},    {Crossing::kOpening, kAnyFacing},
}};

// The directions of each facing option as bits: 1 north, 2 east, 4 south, 8 west.
constexpr std::array<int, 15> kFacingMasks{15, 1, 2, 4, 8, 3, 6, 12, 9, 5, 10, 7, 14, 13, 11};

// Text t is picked by digit (t + 1) MOD 10; a swamp's percent p is stored as
// (p − 2) MOD 101.
constexpr int kTextDigitOffset = 1, kTextDigitModulus = 10;
// Percents 2 to 100 are stored as 0 to 98, while 0 and 1 become 99 and 100.
constexpr int kSwampOffset = -2, kSwampModulus = 101;

Single& cell(Tables& t, int x, int y, int layer) { return t.FloorMap(x, y, layer); }
double get(const Tables& t, int x, int y, int layer) { return t.FloorMap(x, y, layer); }

void setLowPair(Tables& t, int x, int y, int layer, int v) {
  Single& c = cell(t, x, y, layer);
  c = digits::withPair(c, 0, v);
}

// Parameter j with its own digit n replaced, or from digit n up replaced.
int parameterDigit(const Tables& t, int x, int y, int s, int j, int n) {
  // Digits are nested here: digit 0 of a parameter is digit 2 of its map cell.
  return digits::digit(parameter(t, x, y, s, j), n);
}
int parameterFrom(const Tables& t, int x, int y, int s, int j, int n) {
  return digits::from(parameter(t, x, y, s, j), n);
}
void setParameterDigit(Tables& t, int x, int y, int s, int j, int n, int d) {
  setParameter(t, x, y, s, j, num::whole(digits::withDigit(parameter(t, x, y, s, j), n, d)));
}
void setParameterFrom(Tables& t, int x, int y, int s, int j, int n, int high) {
  setParameter(t, x, y, s, j, num::whole(digits::withFrom(parameter(t, x, y, s, j), n, high)));
}

}  // namespace

char eventLetter(int code) {
  // Two stored digits can exceed the known codes, so a code without a letter shows as an
  // exclamation mark instead of indexing past the string.
  return code >= 0 && code < kEventCodeCount ? kEventLetters[std::size_t(code)] : '!';
}

Crossing crossing(int wall, int facing) {
  if (wall < 0 || wall >= kWallCodeCount) return Crossing::kWall;
  const WallRule& rule = kWallRules[std::size_t(wall)];
  return rule.facing == kAnyFacing || rule.facing == facing ? rule.crossing : Crossing::kWall;
}

EventCode eventCode(const Tables& t, int x, int y, int setting) {
  return EventCode(digits::pair(get(t, x, y, eventLayer(setting)), 0));
}

// Looks at the party's own square: an anti-magic event in either setting seals spells, and so does
// the floor-wide setting when it is exactly 1.
bool spellsSealedHere(const Tables& t) {
  const int x = party::x(t), y = party::y(t);
  return eventCode(t, x, y, kFirstSetting) == kAntiMagic || eventCode(t, x, y, kSecondSetting) == kAntiMagic ||
         num::whole(t.FloorSettings(settings::kNoMagic)) == 1;
}

int parameter(const Tables& t, int x, int y, int setting, int j) {
  return digits::from(get(t, x, y, parameterLayer(setting, j)), 2);
}

void setParameter(Tables& t, int x, int y, int setting, int j, int v) {
  Single& c = cell(t, x, y, parameterLayer(setting, j));
  c = digits::withFrom(c, 2, v);
}

// Overwrites the whole event cell: code 7 with parameter 12 becomes 1207. Parameters 1 and up keep
// what an earlier event left, unless the caller runs `clearEvent` first or sets them.
void placeEvent(Tables& t, int x, int y, int setting, int code, int p0) {
  cell(t, x, y, eventLayer(setting)) = p0 * 100.0 + code;
}

void clearEvent(Tables& t, int x, int y, int setting) {
  cell(t, x, y, eventLayer(setting)) = 0;
  // Starts at 1 because parameter 0 went with the event cell. The other layers keep their low two
  // digits, which are not part of the parameter.
  for (int j = 1; j < kParameterCount; ++j) {
    Single& c = cell(t, x, y, parameterLayer(setting, j));
    c = digits::below(c, 2);
  }
}

Destination destination(const Tables& t, int x, int y, int setting) {
  return {parameter(t, x, y, setting, 0), parameter(t, x, y, setting, 1), parameter(t, x, y, setting, 2)};
}

void setDestination(Tables& t, int x, int y, int setting, const Destination& d) {
  setParameter(t, x, y, setting, 0, d.floor);
  setParameter(t, x, y, setting, 1, d.x);
  setParameter(t, x, y, setting, 2, d.y);
}

// Gives the number of the parameter that holds the show-ahead choice, or -1 for an event without
// one. It is not 0 throughout because parameter 0 can be taken, as by the swamp's percent.
int showAheadParameter(int code) {
  switch (code) {
    case kRock: case kPit: case kRotatingFloor: case kUpStairs: case kDownStairs:
    case kCaveIn: case kPoisonPool: case kPoisonMist:
      return 0;
    case kAntiMagic: case kSwamp: case kAlarm:
      return 1;
    default:
      return -1;
  }
}

ShowAhead showAhead(const Tables& t, int x, int y, int setting) {
  const int j = showAheadParameter(eventCode(t, x, y, setting));
  return j < 0 ? ShowAhead::kNever : ShowAhead(parameter(t, x, y, setting, j));
}

// The target depends on the event code already in the square, so the code must be written first;
// for an event without the choice nothing is stored.
void setShowAhead(Tables& t, int x, int y, int setting, ShowAhead v) {
  const int j = showAheadParameter(eventCode(t, x, y, setting));
  if (j >= 0) setParameter(t, x, y, setting, j, int(v));
}

bool facingListed(int option, int facing) {
  if (option < 0 || option >= int(kFacingMasks.size())) return false;
  // The facing is a bit number, 0 north to 3 west. Option 5 has mask 3, so north and east are
  // listed, while south gives 3 >> 2 = 0.
  return (kFacingMasks[std::size_t(option)] >> facing & 1) != 0;
}

// Text 9 is stored as digit 0 and text 4 as digit 5.
int textOfDigit(int digit) { return forms::unrotate(digit, kTextDigitOffset, kTextDigitModulus); }
int digitOfText(int text) { return forms::rotate(text, kTextDigitOffset, kTextDigitModulus); }

int messageText(const Tables& t, int x, int y, int setting) { return textOfDigit(parameter(t, x, y, setting, 0)); }
void setMessageText(Tables& t, int x, int y, int setting, int text) {
  setParameter(t, x, y, setting, 0, digitOfText(text));
}

// A riddle packs two values into each of parameters 0 and 1: a text digit in the units and a
// coordinate above it. Question text 4 with right x 13 makes parameter 0 equal to 135.
int riddleQuestionText(const Tables& t, int x, int y, int setting) {
  return textOfDigit(parameterDigit(t, x, y, setting, 0, 0));
}
int riddleAnswerText(const Tables& t, int x, int y, int setting) {
  return textOfDigit(parameterDigit(t, x, y, setting, 1, 0));
}
int riddleRightX(const Tables& t, int x, int y, int setting) { return parameterFrom(t, x, y, setting, 0, 1); }
int riddleRightY(const Tables& t, int x, int y, int setting) { return parameterFrom(t, x, y, setting, 1, 1); }
void setRiddleQuestionText(Tables& t, int x, int y, int setting, int text) {
  setParameterDigit(t, x, y, setting, 0, 0, digitOfText(text));
}
void setRiddleAnswerText(Tables& t, int x, int y, int setting, int text) {
  setParameterDigit(t, x, y, setting, 1, 0, digitOfText(text));
}
void setRiddleRightX(Tables& t, int x, int y, int setting, int rightX) {
  setParameterFrom(t, x, y, setting, 0, 1, rightX);
}
void setRiddleRightY(Tables& t, int x, int y, int setting, int rightY) {
  setParameterFrom(t, x, y, setting, 1, 1, rightY);
}

int itemPrice(const Tables& t, int x, int y, int setting) {
  return 10000 * parameter(t, x, y, setting, 1) + 100 * parameter(t, x, y, setting, 2) +
         parameter(t, x, y, setting, 3);
}
// Splits the price into two-digit groups below the ten-thousands: 1234567 is stored as 123, 45 and
// 67, and `itemPrice` adds 1230000 + 4500 + 67.
void setItemPrice(Tables& t, int x, int y, int setting, int price) {
  setParameter(t, x, y, setting, 1, price / 10000);
  setParameter(t, x, y, setting, 2, price / 100 % 100);
  setParameter(t, x, y, setting, 3, price % 100);
}

// Keeps the parameter above the code, unlike `placeEvent`, which replaces both.
void setEventCode(Tables& t, int x, int y, int setting, int code) { setLowPair(t, x, y, eventLayer(setting), code); }

int swampEscapeFall(const Tables& t, int x, int y, int setting) {
  const int stored = parameter(t, x, y, setting, 0);
  // Undoes the rotation with the boundary at 99: a stored 98 gives 100, 99 gives 0 and 100 gives
  // 1.
  return stored < kSwampModulus + kSwampOffset ? stored - kSwampOffset : stored - (kSwampModulus + kSwampOffset);
}
void setSwampEscapeFall(Tables& t, int x, int y, int setting, int percent) {
  setParameter(t, x, y, setting, 0, forms::rotate(percent, kSwampOffset, kSwampModulus));
}

WallCode westWall(const Tables& t, int x, int y) { return WallCode(digits::pair(get(t, x, y, layer::kWestWall), 0)); }
WallCode southWall(const Tables& t, int x, int y) {
  return WallCode(digits::pair(get(t, x, y, layer::kSouthWall), 0));
}
void setWestWall(Tables& t, int x, int y, int wall) { setLowPair(t, x, y, layer::kWestWall, wall); }
void setSouthWall(Tables& t, int x, int y, int wall) { setLowPair(t, x, y, layer::kSouthWall, wall); }

// A square stores only its west and south walls, so its north and east edges belong to the
// neighbours. The modulo joins opposite sides of the floor: north of the last row is the south
// wall of row 0. A facing other than north, east or south is taken as west.
WallCode edgeWall(const Tables& t, int x, int y, int facing) {
  switch (facing) {
    case kNorth: return southWall(t, x, (y + 1) % kFloorSide);
    case kEast: return westWall(t, (x + 1) % kFloorSide, y);
    case kSouth: return southWall(t, x, y);
    default: return westWall(t, x, y);
  }
}

RoomMark roomMark(const Tables& t, int x, int y) { return RoomMark(digits::pair(get(t, x, y, layer::kRoomMark), 0)); }
void setRoomMark(Tables& t, int x, int y, RoomMark mark) { setLowPair(t, x, y, layer::kRoomMark, int(mark)); }
// Reads the separate `RoomMarks` table, which `setRoomMark` does not update.
bool countsAsRoom(const Tables& t, int x, int y) { return digits::pair(t.RoomMarks(x, y), 0) > 0; }

// The table counts bytes from 1 and the string from 0. The result has the full length, with zero
// bytes kept so that `textEmpty` can still recognise an unused text.
std::string floorText(const Tables& t, int text) {
  std::string bytes(kTextBytes, '\0');
  for (int p = 1; p <= kTextBytes; ++p) bytes[std::size_t(p - 1)] = char(num::whole(t.FloorTexts(text, p)));
  return bytes;
}

void setFloorText(Tables& t, int text, std::string_view bytes) {
  for (int p = 1; p <= kTextBytes; ++p) {
    const std::size_t i = std::size_t(p - 1);
    // The cast stores bytes above 127 as 128 to 255 where char is signed, not as negative numbers.
    // A short text is filled up with zeros, which clears the rest of an earlier one.
    t.FloorTexts(text, p) = i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0;
  }
}

std::string textShown(std::string_view bytes) {
  std::string shown(bytes);
  std::replace(shown.begin(), shown.end(), '\0', ' ');
  return shown;
}

std::string floorTextShown(const Tables& t, int text) { return textShown(floorText(t, text)); }

// Only zero bytes count as empty, so this must get the stored bytes and not the result of
// `textShown`, whose zeros have become spaces.
bool textEmpty(std::string_view bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == '\0'; });
}

// Cuts or pads to the stored length in bytes. The padding is spaces, so even an empty typed line
// gives a text that `textEmpty` does not call empty.
std::string typedText(std::string_view line) {
  std::string text(line.substr(0, std::size_t(kTextBytes)));
  text.resize(std::size_t(kTextBytes), ' ');
  return text;
}

}  // namespace tarno::data::floor
