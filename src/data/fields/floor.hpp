/// The current floor: named access to the layers of `FloorMap` (events, their
/// parameters, walls, room marks), to `RoomMarks`, `FloorSettings` and the
/// floor texts, with the meanings of the event and wall codes. x runs west to
/// east and y south to north, 0-19 each, wrapping at the edges.
///
/// A square has two settings (`CellSetting` 0: layers 0-3; 1: layers 4-7,
/// present in format-2 floors only). Parameter j (0-3) of setting s is
/// INT(layer 4s + j ÷ 100); the low two digits of layer 4s are the setting's
/// `EventCode`, those of layers 1 and 2 the west and south `WallCode`, those of
/// layer 3 the room mark, and those of layers 5-7 are 0. Writers of a
/// parameter keep the layer's low two digits.
#pragma once

#include <string>
#include <string_view>

#include "data/tables.hpp"

namespace tarno::data::floor {

/// A square's setting.
enum CellSetting : int { kFirstSetting = 0, kSecondSetting = 1 };
inline constexpr int kSettingCount = 2;
inline constexpr int kLayersPerSetting = 4;
inline constexpr int kParameterCount = 4;

/// The layer of setting s whose low two digits are its event code: 4s. It
/// holds parameter 0 above them; parameter j is in layer 4s + j.
constexpr int eventLayer(int setting) { return kLayersPerSetting * setting; }
constexpr int parameterLayer(int setting, int j) { return eventLayer(setting) + j; }

/// Layers of setting 0 by what their low two digits hold.
namespace layer {
inline constexpr int kEvent = 0;
inline constexpr int kWestWall = 1;
inline constexpr int kSouthWall = 2;
inline constexpr int kRoomMark = 3;
}  // namespace layer

/// What a square does in one setting (the letter the map editor draws is in
/// the comment). Codes outside 0-42 act as plain floor.
enum EventCode : int {
  kPlainFloor = 0,
  kRock = 1,                         ///< R
  kElevator = 2,                     ///< E: p0 lowest, p1 highest floor served
  kPit = 3,                          ///< P
  kRotatingFloor = 4,                ///< T
  kAntiMagic = 5,                    ///< A: p0 1 this square only, 0 the whole stay on the floor
  kDarkness = 6,                     ///< ?
  kUpStairs = 7,                     ///< U: p1, p2 arrival x, y on the floor above
  kDownStairs = 8,                   ///< D: p1, p2 arrival x, y on the floor below
  kWarp = 9,                         ///< W: destination
  kMonsterOnEntry = 10,              ///< M: p0 monster row; p1-p3 items won
  kFreeItem = 11,                    ///< I: p0 item
  kWarpWithoutItem = 12,             ///< J: destination; p3 item
  kAltar = 13,                       ///< G: p1 offered, p2 given; p3 1 refuses cursed items
  kFountain = 14,                    ///< F: p0 effect, p1 amount, p2 way, p3 target
  kMonsterOnSearch = 15,             ///< H: as kMonsterOnEntry
  kWarpWithItem = 16,                ///< J: destination; p3 item
  kSwamp = 17,                       ///< N: p0 fall of the escape rate (see swampEscapeFall)
  kChute = 18,                       ///< S: destination
  kMessage = 19,                     ///< C: p0 text digit; p1 facing option
  kMonsterReappearing = 20,          ///< B: as kMonsterOnEntry; back after leaving the floor
  kRandomMonster = 21,               ///< X
  kPicture = 22,                     ///< V: p0 picture 1-200; p1 facing option; p2 size 0-3
  kMonsterOnce = 23,                 ///< B: as kMonsterOnEntry; gone once its treasure is taken
  kBoughtItemNameHidden = 24,        ///< I: p0 item; price in p1-p3 (see itemPrice)
  kRiddle = 25,                      ///< C: see riddle accessors
  kCaveIn = 26,                      ///< P
  kPoisonPool = 27,                  ///< P
  kPoisonMist = 28,                  ///< P
  kMonsterWithoutItem = 29,          ///< B: p0 monster; p1 item won; p3 item of the condition
  kMonsterWithItem = 30,             ///< B: as kMonsterWithoutItem
  kMessageFile = 31,                 ///< C: p0 message file 1-300; p1 facing option
  kPaidWarp = 32,                    ///< J: destination; p3 price in thousands
  kBoughtItemTrueName = 33,          ///< I: as kBoughtItemNameHidden
  kBoughtItemUnidentifiedName = 34,  ///< I: as kBoughtItemNameHidden
  kWarpIfTwoOrMore = 35,             ///< J: destination
  kAlarm = 36,                       ///< K: p0 surprise rule 0-4; p1 show-ahead option
  kWarpIfHighestLevelShort = 37,     ///< J: destination; p3 level 1-20
  kWarpIfLowestLevelShort = 38,      ///< J: as kWarpIfHighestLevelShort
  kNoEscape = 39,                    ///< L
  kMessageWithItem = 40,             ///< C: as kMessage; p2 item
  kMessageFileWithItem = 41,         ///< C: as kMessageFile; p2 item
  kPictureWithItem = 42,             ///< V: as kPicture; p3 item
};
inline constexpr int kEventCodeCount = 43;

/// The letter the map editor draws for a code; '!' for a code outside 0-42
/// and a blank for plain floor.
char eventLetter(int code);

/// What a square's west (layer 1) or south (layer 2) edge is. The one-way
/// codes name the direction in which they can be crossed.
enum WallCode : int {
  kOpen = 0,
  kWall = 1,
  kDoor = 2,
  kHiddenDoor = 3,
  kOneWayDoorEast = 4,
  kOneWayDoorWest = 5,
  kOneWayDoorNorth = 6,
  kOneWayDoorSouth = 7,
  kOneWayClearWallEast = 8,
  kOneWayClearWallWest = 9,
  kOneWayClearWallNorth = 10,
  kOneWayClearWallSouth = 11,
  kOneWayHiddenDoorEast = 12,
  kOneWayHiddenDoorWest = 13,
  kOneWayHiddenDoorNorth = 14,
  kOneWayHiddenDoorSouth = 15,
  kClearWall = 16,  ///< passable both ways
};
inline constexpr int kWallCodeCount = 17;

/// How an edge is crossed: an opening by a plain step, a door or a hidden door
/// only by the open-door command, a wall never.
enum class Crossing { kOpening, kDoor, kHiddenDoor, kWall };

/// How an edge of code `wall` is crossed by a move in `facing` (0 north,
/// 1 east, 2 south, 3 west). Any code outside 0-16 is a wall.
Crossing crossing(int wall, int facing);

// --- events and parameters -----------------------------------------------------

/// Layer 4s MOD 100.
EventCode eventCode(const Tables& t, int x, int y, int setting);
/// INT(layer 4s + j ÷ 100), j 0-3.
int parameter(const Tables& t, int x, int y, int setting, int j);

/// True when spells do not work at the party's square (code 5 in either
/// setting) or anywhere on the floor: the battle's casts and the chest's
/// spells, and the character screen's, all ask here.
bool spellsSealedHere(const Tables& t);
/// Layer 4s + j becomes v × 100 + its old value MOD 100.
void setParameter(Tables& t, int x, int y, int setting, int j, int v);
/// Writes layer 4s whole: code + 100 × p0.
void placeEvent(Tables& t, int x, int y, int setting, int code, int p0 = 0);
/// The low two digits of layer 4s become `code`; parameter 0 above them stays.
void setEventCode(Tables& t, int x, int y, int setting, int code);
/// Layer 4s becomes 0 and layers 4s + 1 to 4s + 3 keep only their low two digits.
void clearEvent(Tables& t, int x, int y, int setting);

/// A destination: p0 the floor (0 the town), p1 x, p2 y.
struct Destination {
  int floor = 0;
  int x = 0;
  int y = 0;
  bool operator==(const Destination&) const = default;
};
Destination destination(const Tables& t, int x, int y, int setting);
void setDestination(Tables& t, int x, int y, int setting, const Destination& d);

/// Whether the 3D view marks the square with a "?" one step ahead. Stored as
/// the map editor's choice − 1.
enum class ShowAhead { kNever = 0, kMazeDisplayOnly = 1, kAlsoOverlaid = 2 };
/// The parameter that holds the show-ahead option of an event (p0 for rock,
/// pits, rotating floors, stairs and traps; p1 for anti-magic, swamp and
/// alarm), or −1 for an event without one.
int showAheadParameter(int code);
/// kNever for an event without the option.
ShowAhead showAhead(const Tables& t, int x, int y, int setting);
/// Writes nothing for an event without the option.
void setShowAhead(Tables& t, int x, int y, int setting, ShowAhead v);

/// The directions a message or picture is shown to (p1 of messages and
/// pictures), stored as the map editor's choice − 1.
enum class FacingOption {
  kAll = 0,
  kNorth, kEast, kSouth, kWest,
  kNorthEast, kEastSouth, kSouthWest, kWestNorth,
  kNorthSouth, kEastWest,
  kNorthEastSouth, kEastSouthWest, kSouthWestNorth, kWestNorthEast,
};
/// Whether a party facing `facing` sees a message or picture with `option`;
/// an option outside 0-14 lists no direction.
bool facingListed(int option, int facing);

/// Text digits: digit n (1-9) picks floor text n − 1 and digit 0 text 9.
int textOfDigit(int digit);
int digitOfText(int text);

/// Message squares: the floor text that p0 (a text digit) picks.
int messageText(const Tables& t, int x, int y, int setting);
void setMessageText(Tables& t, int x, int y, int setting, int text);

/// Riddle squares: p0 MOD 10 is the question's text digit and p0 DIV 10 the x
/// of a right answer; p1 MOD 10 the answer's text digit and p1 DIV 10 the y;
/// p2, p3 the x and y of a wrong answer.
int riddleQuestionText(const Tables& t, int x, int y, int setting);
int riddleAnswerText(const Tables& t, int x, int y, int setting);
int riddleRightX(const Tables& t, int x, int y, int setting);
int riddleRightY(const Tables& t, int x, int y, int setting);
void setRiddleQuestionText(Tables& t, int x, int y, int setting, int text);
void setRiddleAnswerText(Tables& t, int x, int y, int setting, int text);
void setRiddleRightX(Tables& t, int x, int y, int setting, int rightX);
void setRiddleRightY(Tables& t, int x, int y, int setting, int rightY);

/// Bought items: price 1-1000000 = 10000 × p1 + 100 × p2 + p3.
int itemPrice(const Tables& t, int x, int y, int setting);
void setItemPrice(Tables& t, int x, int y, int setting, int price);

/// Swamps: the fall of the escape rate in percent (0-100), p0 stored as
/// percent − 2 for 2-100 % and as 99 and 100 for 0 and 1 %. A stored value
/// from 99 up reads as value − 99, so a hand-edited 300 costs 201 %.
int swampEscapeFall(const Tables& t, int x, int y, int setting);
void setSwampEscapeFall(Tables& t, int x, int y, int setting, int percent);

// --- walls and rooms ---------------------------------------------------------------

WallCode westWall(const Tables& t, int x, int y);
WallCode southWall(const Tables& t, int x, int y);
void setWestWall(Tables& t, int x, int y, int wall);
void setSouthWall(Tables& t, int x, int y, int wall);
/// The edge between (x, y) and its neighbour in `facing` (0-3), wrapping at the
/// floor's edges: north is the south edge of (x, y + 1), east the west edge of
/// (x + 1, y).
WallCode edgeWall(const Tables& t, int x, int y, int facing);

/// Room marks (layer 3 MOD 100). kBeatenRoom lives only in memory.
enum class RoomMark { kCorridor = 0, kRoom = 1, kBeatenRoom = 2 };
RoomMark roomMark(const Tables& t, int x, int y);
void setRoomMark(Tables& t, int x, int y, RoomMark mark);
/// `RoomMarks`, the copy of layer 3 taken when the floor was decoded: a square
/// counts as a room for wandering monsters while its low two digits are above 0.
bool countsAsRoom(const Tables& t, int x, int y);

// --- floor settings ---------------------------------------------------------------

/// Elements of `FloorSettings`.
namespace settings {
inline constexpr int kNoMagic = 0;        ///< 1: no spell works on this floor
inline constexpr int kLocationLimit = 1;  ///< a LocationLimit
inline constexpr int kNoTeleportIn = 2;   ///< 1: teleport spells cannot reach this floor
inline constexpr int kAlignmentRule = 3;  ///< an AlignmentRule
}  // namespace settings

/// The store of every floor read at load time keeps each floor's file as
/// stored: `FloorFileKeys` (floor − 1, element) and `StoredFloorSettings`
/// (floor − 1, element), whose elements 0-3 are the settings above.
namespace store {
inline constexpr int kFileKey = 0;      ///< `FloorFileKeys`: the floor file's key, plain; 1 and 2 its check values
inline constexpr int kMissingMark = 4;  ///< `StoredFloorSettings`: 1 when neither file of the floor could be opened
}  // namespace store

enum class LocationLimit { kNone = 0, kCoordinatesOnly = 1, kNothing = 2 };
enum class AlignmentRule {
  kAny = 0,
  kGoodOnly = 1,
  kNeutralOnly = 2,
  kEvilOnly = 3,
  kGoodAndNeutral = 4,
  kEvilAndNeutral = 5,
  kGoodAndEvil = 6,
};

// --- floor texts ---------------------------------------------------------------------

inline constexpr int kTextBytes = kFloorTextLength - 1;  ///< positions 1-28

/// Text t (0-9) as the bytes of its codes 1-28, zero bytes included.
std::string floorText(const Tables& t, int text);
/// Position p takes the code of the p-th byte, or 0 past the end; bytes past
/// the 28th are dropped.
void setFloorText(Tables& t, int text, std::string_view bytes);

/// A text as it is shown: every zero byte (a code 0 stored past the end of
/// a shorter text, or a text stored empty) is a blank.
std::string textShown(std::string_view bytes);
/// Floor text `text` (0-9) as it is shown.
std::string floorTextShown(const Tables& t, int text);
/// A text with no byte but zeros is empty: a floor stored with empty texts
/// reads back as 28 zero bytes.
bool textEmpty(std::string_view bytes);
/// A typed line as a text: followed by blanks and cut after its 28th byte,
/// even when that byte begins a double-byte character.
std::string typedText(std::string_view line);

}  // namespace tarno::data::floor
