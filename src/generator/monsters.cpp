/*
 * Builds the monster table in two passes. Each row number splits into a creature (the remainder by
 * 24) and a size (the quotient), and most values grow with the row and the difficulty. The base
 * pass writes whole cells; the party overlay then adds flags and amounts to them, so it must
 * follow the base pass and run once only. Both draw from the shared random source, so the order of
 * the draws decides every later result.
 */
#include "generator/monsters.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "core/numbers.hpp"
#include "data/fields/monsters.hpp"

namespace tarno::generator {
namespace {

constexpr int kMonsterFields = 37;
constexpr int kStemCount = 24;
// Six sizes of 24 creatures come before it. The words from here on begin with a blank, the earlier
// ones end with one, so names join without further spacing.
constexpr int kFirstTitleRow = 144;  ///< from here the size word follows the stem

constexpr std::array<std::string_view, 10> kSizeWords{
    "Mini ", "Small ", "Normal ", "Large ", "High ", "Great ", " Prince", " Lord", " King", " Emperor",
};
constexpr std::array<std::string_view, kStemCount> kStems{
    "Goblin", "Slime",  "Frog",   "Skeleton", "Spider", "Wolf",    "Orc",   "Kobold",
    "Ogre",   "Spirit", "Bear",   "Zombie",   "Snake",  "Centaur", "Troll", "Ghost",
    "Giant",  "Mummy",  "Gorgon", "Faerie",   "Slug",   "Vampire", "Demon", "Dragon",
};

namespace stem {
constexpr int kGoblin = 0, kSkeleton = 3, kSpider = 4, kWolf = 5, kOrc = 6, kKobold = 7, kSpirit = 9, kBear = 10,
              kZombie = 11, kSnake = 12, kGhost = 15, kGiant = 16, kMummy = 17, kGorgon = 18, kFaerie = 19, kSlug = 20,
              kVampire = 21, kDemon = 22, kDragon = 23;
}

namespace monsters = data::monsters;
namespace field = data::monsters::field;

// The generator writes whole cells, so a sum that overflows its group carries
// into the next, as the rules allow.
constexpr int kFirstUnusedField = 16;  ///< 16-36: 0 in the baseline

constexpr int kExperienceOffset = 30000;
// Added on top of a cell's smaller groups, which keep their values below it.
constexpr int kUpperPart = 10000;  ///< a flag held from 10000 up
constexpr int kThousands = 1000;

/// A die of n: one draw, 0 to n − 1.
int die(Random& random, int n) { return num::intFloor(static_cast<double>(random.next()) * n); }

// Rows 0-3 are level 1, rows 4-6 level 2, rows 7-13 level 3; from row 14 each further 8 rows add a
// level, so row 100 gives 94 / 8 + 3 = 14.
int levelOf(int m) {
  if (m <= 3) return 1;
  if (m <= 6) return 2;
  return (m - 6) / 8 + 3;
}

template <class... S>
bool isOneOf(int s, S... stems) {
  return ((s == stems) || ...);
}

}  // namespace

void nameMonsters(data::Tables& t) {
  for (int m = 0; m < kGeneratedMonsters; ++m) {
    // Ten size words allow 240 rows at most. Row 0 is "Mini Goblin", row 167 is "Dragon Prince".
    const std::string_view size = kSizeWords[m / kStemCount];
    const std::string_view creature = kStems[m % kStemCount];
    t.MonsterNames(m, monsters::kTrueName) =
        m < kFirstTitleRow ? std::string(size) + std::string(creature) : std::string(creature) + std::string(size);
    t.MonsterNames(m, monsters::kUnidentifiedName) = "";
  }
}

// Every row takes ten draws whatever its creature is; a new or moved draw shifts all the values
// after it.
void buildMonsters(data::Tables& t, Random& random, const Choices& choices) {
  const int d = choices.difficulty;
  for (int m = 0; m < kGeneratedMonsters; ++m) {
    const int s = m % kStemCount;
    const int z = m / kStemCount;
    const int e = levelOf(m);
    const int faces = m / 10 + d + 1;  // every attack's die faces
    const int diceDie = m / 60 + 1;    // every attack's dice: 1 to this
    const int bonus = m / 40;          // every attack's bonus
    auto cell = [&](int f) -> Single& { return t.MonsterTable(m, f); };

    // Below row 12 the die has no faces, so the factor is just 15 - d.
    int experience = (m + 1) * (15 - d + die(random, m / 12));
    // Drawn for demons and dragons too, and true about one time in five. The doubling happens once
    // even when both reasons hold.
    const bool doubled = random.next() * 5.0 > 4;
    if (s == stem::kDemon || s == stem::kDragon || doubled) experience *= 2;
    // Stored 30000 too low: row 0 at difficulty 5 is worth 10, or 20 doubled, and is kept as
    // -29990 or -29980.
    cell(field::kExperience) = experience - kExperienceOffset;
    cell(field::kTypeCountFaces1) = ((e - 1) / 4 + 1) * 100 + faces;
    cell(field::kLevelDice1) = e * 100 + die(random, diceDie) + 1;
    cell(field::kLargeArmourConstant1) = (80 - e - die(random, 3)) * 100 + bonus;
    cell(field::kGazeHpConstantFaces2) = (e + die(random, 4) + d) * 100 + faces + (s == stem::kGorgon ? kUpperPart : 0);
    // A separate roll from the one in the line above, so the two halves of the hit points can
    // differ.
    const int hitDieFaces = e + die(random, 4) + d;
    cell(field::kPoisonHpFacesDice2) =
        hitDieFaces * 100 + die(random, diceDie) + 1 + (s == stem::kSlug ? kUpperPart : 0);
    cell(field::kHpDiceConstant2) = 300 + bonus;
    cell(field::kPetrifyHolyGroupFaces3) = 100 + faces;
    cell(field::kCriticalMagicGroupDice3) = 100 + die(random, diceDie) + 1 + (s == stem::kDemon ? kUpperPart : 0);
    cell(field::kFireBreathGroupConstant3) = bonus + (s == stem::kDragon ? kThousands : 0);
    // Grows by 100 a size: 100 for the first Vampire, 1000 for the Emperor, which carries into the
    // thousands.
    cell(field::kColdParalyseDrainFaces4) = faces + (s == stem::kVampire ? 100 + z * 100 : 0);
    cell(field::kSleepRegainDice4) = die(random, diceDie) + 1 + (s > stem::kFaerie ? z * 100 : 0);
    cell(field::kFleeAgilityConstant4) = 7100 + bonus;
    cell(field::kHelpAgilityFaces5) = ((e + d) / 2 + 1) * 100 + faces;
    cell(field::kNegotiateWanderingDice5) = m / 16 * 100 + die(random, diceDie) + 1;
    cell(field::kNoEscapeRoomConstant5) = (m / 16 + 15) * 100 + bonus + (s == stem::kFaerie ? kUpperPart : 0);
    for (int f = kFirstUnusedField; f < kMonsterFields; ++f) cell(f) = 0;
  }
}

void overlayMonsters(data::Tables& t, Random& random) {
  for (int m = 0; m < kGeneratedMonsters; ++m) {
    const int s = m % kStemCount;
    auto add = [&](int f, int v) { t.MonsterTable(m, f) = t.MonsterTable(m, f) + v; };

    // The offset comes off before doubling and goes back after: -29990 is 10, doubled 20, stored
    // as -29980. Doubling the stored value itself would give -59980.
    t.MonsterTable(m, field::kExperience) =
        (t.MonsterTable(m, field::kExperience) + kExperienceOffset) * 2 - kExperienceOffset;
    if (isOneOf(s, stem::kSpider, stem::kSnake, stem::kSlug))
      add(field::kPoisonHpFacesDice2, kUpperPart);  // poisonous hits
    // Two dice of 0-4 raise the group faces by 0-8, with small sums less likely than middle ones.
    const int groupFaces = die(random, 5);
    add(field::kPetrifyHolyGroupFaces3, (groupFaces + die(random, 5)) * 100);
    if (isOneOf(s, stem::kBear, stem::kGiant)) add(field::kCriticalMagicGroupDice3, kUpperPart);  // critical hits
    // The division drops its remainder before the multiplication: row 46 gives 3, so 3000 is
    // added.
    if (s == stem::kDemon) add(field::kCriticalMagicGroupDice3, m / 15 * kThousands);             // magic spell level
    // The Mini ones, rows 9, 15 and 17, add nothing; the Small Spirit in row 33 is the first to
    // add 1000.
    if (isOneOf(s, stem::kSpirit, stem::kGhost, stem::kMummy)) add(field::kCriticalMagicGroupDice3, m / 25 * kThousands);
    if (isOneOf(s, stem::kGorgon, stem::kDemon, stem::kDragon))
      add(field::kFireBreathGroupConstant3, kUpperPart);  // resists fire
    if (isOneOf(s, stem::kZombie, stem::kFaerie, stem::kVampire))
      add(field::kColdParalyseDrainFaces4, kThousands);  // paralysing hits
    if (isOneOf(s, stem::kSkeleton, stem::kSpirit, stem::kZombie, stem::kGhost, stem::kFaerie, stem::kSlug,
                stem::kDragon)) {
      add(field::kColdParalyseDrainFaces4, kUpperPart);  // resists cold
    }
    // The comparison takes in every creature from Faerie to Dragon.
    if (isOneOf(s, stem::kSkeleton, stem::kSpirit, stem::kZombie, stem::kGhost, stem::kMummy) || s > stem::kGorgon) {
      add(field::kSleepRegainDice4, kUpperPart);  // resists sleep
    }
    if (isOneOf(s, stem::kGoblin, stem::kOrc, stem::kKobold)) add(field::kFleeAgilityConstant4, kUpperPart);  // flees
    if (isOneOf(s, stem::kWolf, stem::kSnake, stem::kFaerie))
      add(field::kHelpAgilityFaces5, kUpperPart);  // calls for help
    // Takes away the 10000 that the base pass gave the Faerie; the other rows stay below 10000 and
    // do not change.
    t.MonsterTable(m, field::kNoEscapeRoomConstant5) =
        num::mod(t.MonsterTable(m, field::kNoEscapeRoomConstant5), kUpperPart);
    if (s > stem::kSlug) t.MonsterTable(m, field::kSpellFailFaces6) = (m / 2 + 10) * 100;  // evades spells
    // Companions come from the same row or up to 23 rows lower, up to 7 for rows 0-20. The floor
    // of 0 matters for low rows: row 3 with a roll of 7 would give -4.
    const int companion = std::max(0, m - die(random, m > 20 ? 24 : 8));
    t.MonsterTable(m, field::kCompanionDice6) = companion * 100;
    t.MonsterTable(m, field::kCompanionChanceConstant6) = (m / 2 + 30) * 100;
  }
}

}  // namespace tarno::generator
