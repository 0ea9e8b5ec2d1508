#include "generator/roster.hpp"

#include <array>
#include <string_view>

#include "core/numbers.hpp"
#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/party.hpp"

namespace tarno::generator {
namespace {

namespace adv = data::adventurers;
namespace field = data::adventurers::field;
namespace counter = data::adventurers::counter;

constexpr int kCharacterFields = 55;
constexpr int kCounters = 6;
constexpr int kPartyElements = 31;
constexpr int kAgeFifteen = -adv::kAgeOffset;
constexpr int kPlaceholderLevel = 500;
constexpr int kTownLevelOne = 1;
constexpr int kExploredGroups = 6;

constexpr int kGoodAlignment = 100;  ///< identity: sex 0, race 0, alignment 1, plus the class
constexpr int kFullHp = 25;
constexpr int kFullAbility = 19;
constexpr int kBothPairs = 101;
constexpr int kEasyExperience = 10000;
constexpr int kPartyGold = 300;
constexpr int kHeroRing = 11041, kHeroSword = 11004, kHeroArmour = 11005;

struct Sample {
  std::string_view name;
  int klass;
  int knownSpellsField;  ///< 0: none
  int pointsLeft;        ///< counter of the spell points (left; the maximum follows)
};
constexpr std::array<Sample, 6> kSamples{{
    {"Fighter1", 0, 0, 0},
    {"Fighter2", 0, 0, 0},
    {"Fighter3", 0, 0, 0},
    {"Cleric", 1, adv::field::kFirstKnownSpells, counter::kHolyPointsLeft},
    {"Thief", 3, 0, 0},
    {"Wizard", 2, adv::field::kFirstKnownSpells + 8, counter::kMagicPointsLeft},
}};
constexpr int kFirstTwoSpells = 11;
constexpr int kStartingPoints = 2;
constexpr int kRequiredAbility = 12;

void setHpAndAbilities(data::Tables& t, int row, const Choices& choices) {
  t.CharacterTable(row, field::kHitPoints) = kFullHp - choices.difficulty;
  t.CharacterTable(row, field::kMaxHitPoints) = kFullHp - choices.difficulty;
  for (int f = 0; f < 4; ++f)
    t.CharacterTable(row, field::kFirstAbilities + f) = (kFullAbility - choices.difficulty) * kBothPairs;
  if (choices.difficulty == 0) t.CharacterCounters(row, counter::kExperience) = kEasyExperience;
}

/// Raises the hundreds pair (the even ability) of field `f` to 12.
void raiseHundredsPair(data::Tables& t, int row, int f) {
  Single& cell = t.CharacterTable(row, f);
  if (cell < kRequiredAbility * 100) cell = kRequiredAbility * 100 + num::mod(cell, 100);
}

/// Raises the units pair (the odd ability) of field `f` to 12.
void raiseUnitsPair(data::Tables& t, int row, int f) {
  Single& cell = t.CharacterTable(row, f);
  if (num::mod(cell, 100) < kRequiredAbility) cell = num::intFloor(cell / 100.0) * 100 + kRequiredAbility;
}

}  // namespace

void buildRoster(data::Tables& t, const Choices& choices) {
  for (int r = 0; r < data::kRosterSize; ++r) {
    t.CharacterNames(r) = "";
    for (int f = 0; f < kCharacterFields; ++f) t.CharacterTable(r, f) = 0;
    t.CharacterTable(r, field::kAge) = kAgeFifteen;
    t.CharacterTable(r, field::kCondition) = adv::condition::kBeyondDeath;
    t.CharacterTable(r, field::kPlaceAndLevel) = kPlaceholderLevel;
    for (int c = 0; c < kCounters; ++c) t.CharacterCounters(r, c) = 0;
  }
  t.CharacterNames(0) = sjis::fromUtf8("勇者");
  t.CharacterTable(0, field::kCondition) = adv::condition::kFit;
  t.CharacterTable(0, field::kIdentity) = kGoodAlignment;
  t.CharacterTable(0, field::kPlaceAndLevel) = kTownLevelOne;
  setHpAndAbilities(t, 0, choices);
  t.CharacterTable(0, field::kFirstItemSlot) = kHeroRing;
  t.CharacterTable(0, field::kFirstItemSlot + 1) = kHeroSword;
  t.CharacterTable(0, field::kFirstItemSlot + 2) = kHeroArmour;

  for (int x = 0; x < data::kFloorSide; ++x) {
    for (int y = 0; y < data::kFloorSide; ++y) {
      for (int g = 0; g < kExploredGroups; ++g) t.ExploredMarks(x, y, g) = 0;
    }
  }
  for (int e = 0; e < kPartyElements; ++e) t.PartyState(e) = 0;
  t.PartyState(data::party::element::kMemberCount) = 1;
  t.PartyState(data::party::element::kFirstMember) = 1;
}

void removeHero(data::Tables& t) {
  for (int r = 0; r < data::kRosterSize; ++r) {
    t.CharacterTable(r, field::kCondition) = adv::condition::kFree;
    t.CharacterTable(r, field::kPlaceAndLevel) = 0;
  }
  for (int f = 0; f < kCharacterFields; ++f) t.CharacterTable(0, f) = 0;
  t.CharacterTable(0, field::kAge) = kAgeFifteen;
  t.CharacterNames(0) = "";
}

void emptyParty(data::Tables& t) {
  t.PartyState(data::party::element::kMemberCount) = 0;
  t.PartyState(data::party::element::kFirstMember) = 0;
}

void addSampleParty(data::Tables& t, const Choices& choices) {
  const int members = static_cast<int>(kSamples.size());
  for (int r = 0; r < members; ++r) t.CharacterNames(r) = std::string(kSamples[r].name);
  for (int r = 0; r < members; ++r) {
    t.CharacterTable(r, field::kCondition) = adv::condition::kFit;
    t.CharacterTable(r, field::kPlaceAndLevel) = kTownLevelOne;
    setHpAndAbilities(t, r, choices);
    t.CharacterCounters(r, counter::kGold) = kPartyGold - 10 * choices.difficulty;
    t.PartyState(data::party::element::kFirstMember + r) = r + 1;
  }
  t.PartyState(data::party::element::kMemberCount) = members;
  for (int r = 0; r < members; ++r) {
    const Sample& s = kSamples[r];
    t.CharacterTable(r, field::kIdentity) = kGoodAlignment + s.klass;
    if (s.knownSpellsField != 0) {
      t.CharacterTable(r, s.knownSpellsField) = kFirstTwoSpells;
      t.CharacterCounters(r, s.pointsLeft) = kStartingPoints;
      t.CharacterCounters(r, s.pointsLeft + 1) = kStartingPoints;
    }
  }
  // Each raises the ability for which the class asks 12.
  for (int r = 0; r < 3; ++r) raiseHundredsPair(t, r, field::kFirstAbilities);  // fighters: ability 0
  raiseUnitsPair(t, 3, field::kFirstAbilities + 1);                             // cleric: ability 3
  raiseUnitsPair(t, 4, field::kFirstAbilities + 2);                             // thief: ability 5
  raiseHundredsPair(t, 5, field::kFirstAbilities + 1);                          // wizard: ability 2
}

}  // namespace tarno::generator
