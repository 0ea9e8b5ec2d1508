/*
 * Fills the roster, its counters and the party state in two stages. buildRoster resets the rows
 * and then makes a lone hero; removeHero, emptyParty and addSampleParty turn that into a party of
 * six. The order matters: addSampleParty writes only the fields it needs and counts on the earlier
 * zeroes for the rest, and removeHero after it would free its members again. Roster rows count
 * from 0, but PartyState holds row + 1.
 */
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
// Times 101 puts the same two-digit number in both pairs of a cell: 15 * 101 = 1515.
constexpr int kBothPairs = 101;
constexpr int kEasyExperience = 10000;
constexpr int kPartyGold = 300;
/// The one-adventurer scenario's hero: the first roster row, marching alone.
constexpr int kHeroRow = 0;
/// Items 41, 4 and 5 ("HEALING RING", "SWORD", "ARMOR") in slots 1-3, each
/// equipped and identified.
constexpr std::array<int, 3> kHeroItems{11041, 11004, 11005};

// pointsLeft is read only when knownSpellsField is not 0, so the 0 it has for the other classes
// never selects a counter.
struct Sample {
  std::string_view name;
  int klass;
  int knownSpellsField;  ///< 0: none
  int pointsLeft;        ///< counter of the spell points (left; the maximum follows)
  int raisedAbility;     ///< 1-8: the ability the class asks 12 of
};
// The position here is both the roster row and the place in the party.
constexpr std::array<Sample, 6> kSamples{{
    {"Fighter1", 0, 0, 0, 1},
    {"Fighter2", 0, 0, 0, 1},
    {"Fighter3", 0, 0, 0, 1},
    {"Cleric", 1, adv::field::kFirstKnownSpells, counter::kHolyPointsLeft, 4},
    {"Thief", 3, 0, 0, 6},
    {"Wizard", 2, adv::field::kFirstKnownSpells + 8, counter::kMagicPointsLeft, 3},
}};
constexpr int kFirstTwoSpells = 11;
constexpr int kStartingPoints = 2;
constexpr int kRequiredAbility = 12;

// Harder scenarios start weaker: difficulty 3 gives 22 hit points and 16 in all eight abilities,
// stored as four cells of 1616. Experience is written only at difficulty 0; otherwise the counter
// keeps its value.
void setHpAndAbilities(data::Tables& t, int row, const Choices& choices) {
  t.CharacterTable(row, field::kHitPoints) = kFullHp - choices.difficulty;
  t.CharacterTable(row, field::kMaxHitPoints) = kFullHp - choices.difficulty;
  for (int f = 0; f < 4; ++f)
    t.CharacterTable(row, field::kFirstAbilities + f) = (kFullAbility - choices.difficulty) * kBothPairs;
  if (choices.difficulty == 0) t.CharacterCounters(row, counter::kExperience) = kEasyExperience;
}

/// Raises ability a (1-8) to 12: the hundreds pair of its field for an odd
/// a, the units pair for an even one, the whole cell compared and written.
void raiseToRequired(data::Tables& t, int row, int a) {
  // Two abilities share a cell: 1 and 2 the first, 5 and 6 the third.
  Single& cell = t.CharacterTable(row, field::kFirstAbilities + (a - 1) / 2);
  if (a % 2 == 1) {
    // The hundreds pair is below 12 exactly when the whole cell is below 1200. At difficulty 9 a
    // cell of 1010 becomes 1210, the units pair kept.
    if (cell < kRequiredAbility * 100) cell = kRequiredAbility * 100 + num::mod(cell, 100);
  } else if (num::mod(cell, 100) < kRequiredAbility) {
    // Here 1010 becomes 1012: the floor drops the units before 12 is added.
    cell = num::intFloor(cell / 100.0) * 100 + kRequiredAbility;
  }
}

}  // namespace

void buildRoster(data::Tables& t, const Choices& choices) {
  for (int r = 0; r < data::kRosterSize; ++r) {
    adv::setName(t, r, "");
    for (int f = 0; f < kCharacterFields; ++f) t.CharacterTable(r, f) = 0;
    // The age, condition and place follow the zero fill, which would otherwise wipe them.
    t.CharacterTable(r, field::kAge) = kAgeFifteen;
    t.CharacterTable(r, field::kCondition) = adv::condition::kBeyondDeath;
    t.CharacterTable(r, field::kPlaceAndLevel) = kPlaceholderLevel;
    for (int c = 0; c < kCounters; ++c) t.CharacterCounters(r, c) = 0;
  }
  adv::setName(t, kHeroRow, sjis::fromUtf8("勇者"));
  t.CharacterTable(kHeroRow, field::kCondition) = adv::condition::kFit;
  t.CharacterTable(kHeroRow, field::kIdentity) = kGoodAlignment;
  t.CharacterTable(kHeroRow, field::kPlaceAndLevel) = kTownLevelOne;
  setHpAndAbilities(t, kHeroRow, choices);
  for (int s = 0; s < static_cast<int>(kHeroItems.size()); ++s)
    t.CharacterTable(kHeroRow, field::kFirstItemSlot + s) = kHeroItems[s];

  for (int x = 0; x < data::kFloorSide; ++x) {
    for (int y = 0; y < data::kFloorSide; ++y) {
      for (int g = 0; g < kExploredGroups; ++g) t.ExploredMarks(x, y, g) = 0;
    }
  }
  for (int e = 0; e < kPartyElements; ++e) t.PartyState(e) = 0;
  t.PartyState(data::party::element::kMemberCount) = 1;
  t.PartyState(data::party::element::kFirstMember) = kHeroRow + 1;
}

void removeHero(data::Tables& t) {
  for (int r = 0; r < data::kRosterSize; ++r) {
    t.CharacterTable(r, field::kCondition) = adv::condition::kFree;
    t.CharacterTable(r, field::kPlaceAndLevel) = 0;
  }
  // Row 0 alone held the hero's data, so only it is zeroed in full; the other rows are still
  // buildRoster's placeholders.
  for (int f = 0; f < kCharacterFields; ++f) t.CharacterTable(kHeroRow, f) = 0;
  t.CharacterTable(kHeroRow, field::kAge) = kAgeFifteen;
  adv::setName(t, kHeroRow, "");
}

void emptyParty(data::Tables& t) {
  t.PartyState(data::party::element::kMemberCount) = 0;
  // buildRoster filled only the first place, so clearing that one empties the list.
  t.PartyState(data::party::element::kFirstMember) = 0;
}

void addSampleParty(data::Tables& t, const Choices& choices) {
  const int members = static_cast<int>(kSamples.size());
  for (int r = 0; r < members; ++r) adv::setName(t, r, kSamples[r].name);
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
  // Last, because setHpAndAbilities writes the ability cells whole. It takes effect only at
  // difficulty 8 and 9, where the common value 19 - difficulty falls below 12.
  for (int r = 0; r < members; ++r) raiseToRequired(t, r, kSamples[r].raisedAbility);
}

}  // namespace tarno::generator
