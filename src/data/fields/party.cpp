/*
 * Turns the packed numbers of PartyState and ExploredMarks into single values and back. A getter
 * cuts its digits out of the element; a setter reads the element, swaps those digits and writes
 * the whole number back, so groups that share an element can be set in any order. The helpers at
 * the top fix the digit position and width, and a getter and its setter must use the same ones.
 * The tables passed in are the only state, and values are not checked against the room their
 * digits have.
 */
#include "data/fields/party.hpp"

#include "data/digits.hpp"

namespace tarno::data::party {
namespace {

double get(const Tables& t, int e) { return t.PartyState(e); }
void put(Tables& t, int e, double v) { t.PartyState(e) = v; }

int getDigit(const Tables& t, int e, int n) { return digits::digit(get(t, e), n); }
void putDigit(Tables& t, int e, int n, int d) { put(t, e, digits::withDigit(get(t, e), n, d)); }
int getPair(const Tables& t, int e, int n) { return digits::pair(get(t, e), n); }
void putPair(Tables& t, int e, int n, int p) { put(t, e, digits::withPair(get(t, e), n, p)); }
int getFrom(const Tables& t, int e, int n) { return digits::from(get(t, e), n); }
void putFrom(Tables& t, int e, int n, int high) { put(t, e, digits::withFrom(get(t, e), n, high)); }

// Three digits leave room for 0 to 999, which makes kUnlimitedSteps the largest step count that
// fits.
int lastThree(const Tables& t, int e) { return digits::below(get(t, e), 3); }
void putLastThree(Tables& t, int e, int low) { put(t, e, digits::withBelow(get(t, e), 3, low)); }

// A place is held in two elements: floor × 100 + facing, then x × 100 + y.
Place placeAt(const Tables& t, int floorElement) {
  // Relies on the position standing in the element right after the floor, as it does for 9 and 10
  // and for 14 and 15. With 301 and 712 the place is floor 3, facing 1, x 7, y 12.
  return {getFrom(t, floorElement, 2), getPair(t, floorElement, 0), getPair(t, floorElement + 1, 2),
          getPair(t, floorElement + 1, 0)};
}
// Writes both elements whole, unlike the single setters, so nothing of the old place remains.
// Facing, x and y must stay below 100: a y of 100 would add 1 to x.
void putPlace(Tables& t, int floorElement, const Place& p) {
  put(t, floorElement, p.floor * 100 + p.facing);
  put(t, floorElement + 1, p.x * 100 + p.y);
}

// The explored digit of a floor: its group (third subscript) and digit.
int exploredGroup(int floor) { return (floor - 1) / 5; }
// Five floors share one cell, a digit each: floor 7 is digit 1 of group 1, floor 30 digit 4 of
// group 5. Floor 0, the town, has no digit, since -1 % 5 is -1 in C++, so callers must pass 1 or
// more.
int exploredDigit(int floor) { return (floor - 1) % 5; }

}  // namespace

int floor(const Tables& t) { return getFrom(t, element::kFloorAndFacing, 2); }
int facing(const Tables& t) { return getPair(t, element::kFloorAndFacing, 0); }
int x(const Tables& t) { return getPair(t, element::kPosition, 2); }
int y(const Tables& t) { return getPair(t, element::kPosition, 0); }
void setFloor(Tables& t, int floor) { putFrom(t, element::kFloorAndFacing, 2, floor); }
void setFacing(Tables& t, int facing) { putPair(t, element::kFloorAndFacing, 0, facing); }
void setX(Tables& t, int x) { putPair(t, element::kPosition, 2, x); }
void setY(Tables& t, int y) { putPair(t, element::kPosition, 0, y); }
// Gives -1 in the town, so the result must be checked before it is used as an index.
int floorIndex(const Tables& t) { return floor(t) - 1; }

Place place(const Tables& t) { return placeAt(t, element::kFloorAndFacing); }
void setPlace(Tables& t, const Place& p) { putPlace(t, element::kFloorAndFacing, p); }
Place previousPlace(const Tables& t) { return placeAt(t, element::kPreviousFloorAndFacing); }
void setPreviousPlace(Tables& t, const Place& p) { putPlace(t, element::kPreviousFloorAndFacing, p); }

int caster(const Tables& t, int element) { return getFrom(t, element, 3); }
// Keeps the three digits below the caster, so the effect itself stays: 2015 with caster 4 becomes
// 4015.
void setCaster(Tables& t, int element, int caster) { putFrom(t, element, 3, caster); }
// The test for a positive element comes first because an empty element also yields caster 0, which
// is a real roster row. An element of 15 does hold an effect of row 0, while 0 belongs to nobody.
bool effectCastBy(const Tables& t, int element, int row) { return t.PartyState(element) > 0 && caster(t, element) == row; }

// The digit is cast unchecked, so a damaged element with 5 to 9 here gives a LightNature that has
// no enumerator.
LightNature lightNature(const Tables& t) { return LightNature(getDigit(t, element::kLight, 1)); }
int lightReach(const Tables& t) { return getDigit(t, element::kLight, 0); }
void setLightNature(Tables& t, LightNature nature) { putDigit(t, element::kLight, 1, int(nature)); }
void setLightReach(Tables& t, int reach) { putDigit(t, element::kLight, 0, reach); }

int acEffectStrength(const Tables& t) { return lastThree(t, element::kAcEffect); }
int identificationDuration(const Tables& t) { return lastThree(t, element::kIdentification); }
void setAcEffectStrength(Tables& t, int strength) { putLastThree(t, element::kAcEffect, strength); }
void setIdentificationDuration(Tables& t, int duration) { putLastThree(t, element::kIdentification, duration); }

// One element packs all three parts: 23150 is nature 2, reach 3 and 150 steps left. Counting the
// steps down to 0 leaves nature and reach standing at 23000, so the element being nonzero does not
// show that the light still burns.
LightNature timedLightNature(const Tables& t) { return LightNature(getDigit(t, element::kTimedLight, 4)); }
int timedLightReach(const Tables& t) { return getDigit(t, element::kTimedLight, 3); }
int timedLightSteps(const Tables& t) { return lastThree(t, element::kTimedLight); }
void setTimedLightNature(Tables& t, LightNature nature) { putDigit(t, element::kTimedLight, 4, int(nature)); }
void setTimedLightReach(Tables& t, int reach) { putDigit(t, element::kTimedLight, 3, reach); }
void setTimedLightSteps(Tables& t, int steps) { putLastThree(t, element::kTimedLight, steps); }

int flyingSteps(const Tables& t) { return lastThree(t, element::kFlyingSteps); }
int invisibleSteps(const Tables& t) { return lastThree(t, element::kInvisibleSteps); }
void setFlyingSteps(Tables& t, int steps) { putLastThree(t, element::kFlyingSteps, steps); }
void setInvisibleSteps(Tables& t, int steps) { putLastThree(t, element::kInvisibleSteps, steps); }

// Only an exact 1 counts as on; any other digit reads as off.
bool onePictureAlways(const Tables& t) { return getDigit(t, element::kSettingsDigits, 0) == 1; }
void setOnePictureAlways(Tables& t, bool on) { putDigit(t, element::kSettingsDigits, 0, on); }

// These accessors work on the element that is kFlying during play, so they have meaning only while
// the display settings are parked there. A setter used at another time would change the low digits
// of the flying value.
int parkedPictureGroups(const Tables& t) { return getDigit(t, element::kFlying, 0); }
int parkedCarriedSetting(const Tables& t) { return getDigit(t, element::kFlying, 1); }
int parkedScreenDisplayMode(const Tables& t) { return getDigit(t, element::kFlying, 2); }
void setParkedPictureGroups(Tables& t, int v) { putDigit(t, element::kFlying, 0, v); }
void setParkedCarriedSetting(Tables& t, int v) { putDigit(t, element::kFlying, 1, v); }
void setParkedScreenDisplayMode(Tables& t, int v) { putDigit(t, element::kFlying, 2, v); }

bool explored(const Tables& t, int floor, int x, int y) {
  return digits::digit(t.ExploredMarks(x, y, exploredGroup(floor)), exploredDigit(floor)) == 1;
}
// Takes the cell by reference so that the result lands in the table. The flag becomes digit 1 or
// 0, and the other four floors of the group keep their marks for the same square.
void setExplored(Tables& t, int floor, int x, int y, bool walked) {
  Single& cell = t.ExploredMarks(x, y, exploredGroup(floor));
  cell = digits::withDigit(cell, exploredDigit(floor), walked);
}

}  // namespace tarno::data::party
