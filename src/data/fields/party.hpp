/// The party and the squares it has walked: named access to the digit groups
/// of `PartyState` and `ExploredMarks`. Every setter replaces its own digits
/// and keeps all the others of the cell.
#pragma once

#include "data/tables.hpp"

namespace tarno::data::party {

/// Elements of `PartyState`.
namespace element {
inline constexpr int kMemberCount = 0;
inline constexpr int kFirstMember = 1;  ///< 1-8 in marching order, roster row + 1, 0 beyond the count
inline constexpr int kFloorAndFacing = 9;
inline constexpr int kPosition = 10;
inline constexpr int kLight = 11;  ///< lasting light without a step limit
inline constexpr int kAcEffect = 12;
inline constexpr int kIdentification = 13;
inline constexpr int kPreviousFloorAndFacing = 14;
inline constexpr int kPreviousPosition = 15;
inline constexpr int kFlying = 16;  ///< in the user file: the display settings
inline constexpr int kInvisible = 17;
inline constexpr int kTimedLight = 18;
inline constexpr int kFlyingSteps = 19;
inline constexpr int kInvisibleSteps = 20;
inline constexpr int kSettingsDigits = 21;
inline constexpr int kFirstExtension = 22;  ///< 22-30 carry no meaning
}  // namespace element

inline constexpr int kMaxMembers = 8;
/// Facings: 0 north (y + 1), 1 east (x + 1), 2 south (y − 1), 3 west (x − 1).
enum Facing : int { kNorth = 0, kEast = 1, kSouth = 2, kWest = 3 };
/// A step count of 999 is never counted down.
inline constexpr int kUnlimitedSteps = 999;

// --- place: element 9 floor × 100 + facing, element 10 x × 100 + y ----------
// Floor 0 is the town, 1-30 the dungeon. Elements 14 and 15 hold the same
// before the party's last move.

struct Place {
  int floor = 0;
  int facing = 0;
  int x = 0;
  int y = 0;
  bool operator==(const Place&) const = default;
};

int floor(const Tables& t);
int facing(const Tables& t);
int x(const Tables& t);
int y(const Tables& t);
void setFloor(Tables& t, int floor);
void setFacing(Tables& t, int facing);
void setX(Tables& t, int x);
void setY(Tables& t, int y);
/// The party's floor as an index of the floor store: INT(element 9 ÷ 100) − 1.
int floorIndex(const Tables& t);

Place place(const Tables& t);
void setPlace(Tables& t, const Place& p);
Place previousPlace(const Tables& t);
void setPreviousPlace(Tables& t, const Place& p);

// --- effects bound to a caster (elements 11-13): caster × 1000 + ... ---------

/// INT(element ÷ 1000) of element 11, 12 or 13: the caster's row as stored.
int caster(const Tables& t, int element);
void setCaster(Tables& t, int element, int caster);
/// Whether element 11, 12 or 13 holds an effect cast by roster row `row`:
/// an element of 0 holds no effect and so names no caster.
bool effectCastBy(const Tables& t, int element, int row);

/// Light natures (element 11 digit 1, element 18 digit 4).
enum class LightNature {
  kNone = 0,
  kUnseenInDarkness = 1,
  kSeenInDarkness = 2,
  kShowsHiddenDoors = 3,
  kSeenAndShowsHiddenDoors = 4,
};

/// Element 11: caster × 1000 + nature × 10 + reach (squares lit ahead).
LightNature lightNature(const Tables& t);
int lightReach(const Tables& t);
void setLightNature(Tables& t, LightNature nature);
void setLightReach(Tables& t, int reach);

/// Element 12: caster × 1000 + AC strength; element 13: caster × 1000 +
/// duration (1 this battle, 2 this floor, 3 until the town).
int acEffectStrength(const Tables& t);
int identificationDuration(const Tables& t);
void setAcEffectStrength(Tables& t, int strength);
void setIdentificationDuration(Tables& t, int duration);

// --- lights and moves with a step limit (elements 18-20) ---------------------

/// Element 18: nature × 10000 + reach × 1000 + steps left (last three digits).
LightNature timedLightNature(const Tables& t);
int timedLightReach(const Tables& t);
int timedLightSteps(const Tables& t);
void setTimedLightNature(Tables& t, LightNature nature);
void setTimedLightReach(Tables& t, int reach);
void setTimedLightSteps(Tables& t, int steps);

/// Elements 19 and 20: the steps left of flying and of moving invisibly
/// (last three digits).
int flyingSteps(const Tables& t);
int invisibleSteps(const Tables& t);
void setFlyingSteps(Tables& t, int steps);
void setInvisibleSteps(Tables& t, int steps);

// --- settings ----------------------------------------------------------------

/// Element 21 digit 0: 1 shows one monster picture always, 0 divides the
/// picture by the group's number of monsters.
bool onePictureAlways(const Tables& t);
void setOnePictureAlways(Tables& t, bool on);

/// Element 16 while the user file is on disk: digit 0 `ParameterBlock`
/// element 27 (monster groups shown with pictures), digit 1 element 28
/// (carried through unchanged), digit 2 element 31 (screen display mode).
int parkedPictureGroups(const Tables& t);
int parkedCarriedSetting(const Tables& t);
int parkedScreenDisplayMode(const Tables& t);
void setParkedPictureGroups(Tables& t, int v);
void setParkedCarriedSetting(Tables& t, int v);
void setParkedScreenDisplayMode(Tables& t, int v);

// --- explored squares ----------------------------------------------------------

/// Digit (floor − 1) MOD 5 of `ExploredMarks` (x, y, INT((floor − 1) ÷ 5)) is
/// 1 once the party has stood on square (x, y) of floor 1-30.
bool explored(const Tables& t, int floor, int x, int y);
void setExplored(Tables& t, int floor, int x, int y, bool walked);

}  // namespace tarno::data::party
