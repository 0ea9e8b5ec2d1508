// The generated tables: spot values per scenario kind, depth and difficulty
// from the rules of each table, the draws taken, and what the generator
// leaves as memory holds it.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <tuple>

#include "core/numbers.hpp"
#include "data/digits.hpp"
#include "generator/monsters.hpp"
#include "generator_rig.hpp"

namespace tarno::generator {
namespace {

using data::Tables;
using test::alone;
using test::GeneratorRig;
using test::party;

// One expected value: which scenario to build, how to read a number out of its tables, and what
// that number must be. The reader gets the tables as const, so it cannot disturb a rig that other
// entries share.
struct Spot {
  // Goes into the failure message: the entries are checked by the same EXPECT line, and this label
  // tells them apart.
  const char* what;
  // Written as `alone(depth, difficulty)` or `party(depth, difficulty)`. Mode, depth and
  // difficulty together pick the rig, so entries with equal choices read the same tables.
  Choices choices;
  // Folds the cells of interest into one number. Weighted sums keep the parts readable: `class 1
  // requirement` is 12 * 100 + 1 = 1201 and `floor 30 range` is 224 * 1000 + 239 = 224239.
  // std::function is needed because the entries bring lambdas of different types.
  std::function<double(const Tables&)> value;
  // Compared without a tolerance, so it has to be a value the cell can hold. The coefficient 1.55
  // is written `double(1.55f)`, because a single-precision 1.55 widened to double is not the
  // double 1.55; 1.75 and 2 are exact in both and need no such care.
  double want;
};

// Keeps the character entries short: row first, then field, with the cell converted to double on
// return as the `double(...)` casts do elsewhere in the list.
double ct(const Tables& t, int row, int f) { return t.CharacterTable(row, f); }

// Built on the first call and kept for the rest of the run, so `alone` and `party` run inside a
// test and not during static initialisation. Callers share the one list by reference.
const std::vector<Spot>& spots() {
  // Many entries belong to a series that reads one cell on both sides of a limit or at both ends
  // of a range, so a changed rule shows up in at least one of them. Party gold falls 230, 220, 210
  // over difficulties 7, 8 and 9. Field 7 of treasure rank 16 drops by 900 between difficulties 0
  // and 9: from 3439 to 2539 at depth 1, and from 3401 to 2501 at depth 30. A new rule needs its
  // neighbours listed in the same way.
  static const std::vector<Spot> kSpots{
      // the hero and the party
      {"hero HP", alone(1, 0), [](auto& t) { return ct(t, 0, 5); }, 25},
      {"hero abilities", alone(1, 0), [](auto& t) { return ct(t, 0, 13); }, 1919},
      {"hero experience", alone(1, 0), [](auto& t) { return double(t.CharacterCounters(0, 0)); }, 10000},
      {"hero ring", alone(1, 0), [](auto& t) { return ct(t, 0, 14); }, 11041},
      {"placeholder", alone(1, 0), [](auto& t) { return ct(t, 19, 0) + ct(t, 19, 2); }, 25500},
      {"D7 abilities", party(3, 7), [](auto& t) { return ct(t, 0, 10); }, 1212},
      {"D7 experience", party(3, 7), [](auto& t) { return double(t.CharacterCounters(2, 0)); }, 0},
      {"D7 gold", party(3, 7), [](auto& t) { return double(t.CharacterCounters(5, 1)); }, 230},
      {"D8 fighter", party(3, 8), [](auto& t) { return ct(t, 1, 10); }, 1211},
      {"D8 cleric", party(3, 8), [](auto& t) { return ct(t, 3, 11); }, 1112},
      {"D8 thief", party(3, 8), [](auto& t) { return ct(t, 4, 12); }, 1112},
      {"D8 wizard", party(3, 8), [](auto& t) { return ct(t, 5, 11); }, 1211},
      {"D8 gold", party(3, 8), [](auto& t) { return double(t.CharacterCounters(0, 1)); }, 220},
      {"D9 HP", party(3, 9), [](auto& t) { return ct(t, 4, 4); }, 16},
      {"D9 fighter", party(3, 9), [](auto& t) { return ct(t, 2, 10); }, 1210},
      {"D9 cleric", party(3, 9), [](auto& t) { return ct(t, 3, 11); }, 1012},
      {"D9 thief", party(3, 9), [](auto& t) { return ct(t, 4, 12); }, 1012},
      {"D9 wizard", party(3, 9), [](auto& t) { return ct(t, 5, 11); }, 1210},
      {"D9 gold", party(3, 9), [](auto& t) { return double(t.CharacterCounters(3, 1)); }, 210},
      {"D0 party experience", party(3, 0), [](auto& t) { return double(t.CharacterCounters(5, 0)); }, 10000},
      {"cleric spells", party(3, 0), [](auto& t) { return ct(t, 3, 24) + double(t.CharacterCounters(3, 3)); }, 13},
      {"wizard spells", party(3, 0), [](auto& t) { return ct(t, 5, 32) + double(t.CharacterCounters(5, 5)); }, 13},
      {"thief class", party(3, 0), [](auto& t) { return ct(t, 4, 1); }, 103},
      {"party free row", party(3, 0), [](auto& t) { return ct(t, 6, 0) + ct(t, 6, 2) + ct(t, 6, 6); }, -32000},
      {"party members", party(3, 0), [](auto& t) { return double(t.PartyState(0)) * 10 + t.PartyState(6); }, 66},
      {"alone members", alone(3, 0), [](auto& t) { return double(t.PartyState(0)) * 10 + t.PartyState(1); }, 11},
      // rule cells
      {"cell 1 D0", alone(1, 0), [](auto& t) { return double(t.SystemSettings(1)); }, 2},
      {"cell 1 D9", party(1, 9), [](auto& t) { return double(t.SystemSettings(1)); }, 20},
      {"cell 67 D0", alone(1, 0), [](auto& t) { return double(t.SystemSettings(67)); }, 15},
      {"cell 67 D9", alone(1, 9), [](auto& t) { return double(t.SystemSettings(67)); }, 33},
      {"cell 67 party", party(1, 9), [](auto& t) { return double(t.SystemSettings(67)); }, 40},
      {"cell 73 D0", party(1, 0), [](auto& t) { return double(t.SystemSettings(73)); }, 10},
      {"cell 73 D9", alone(1, 9), [](auto& t) { return double(t.SystemSettings(73)); }, 19},
      {"cell 69 party D0", party(1, 0), [](auto& t) { return double(t.SystemSettings(69)); }, 508},
      {"cell 69 party D5", party(1, 5), [](auto& t) { return double(t.SystemSettings(69)); }, 506},
      {"cell 69 party D9", party(1, 9), [](auto& t) { return double(t.SystemSettings(69)); }, 504},
      {"cell 69 alone D9", alone(1, 9), [](auto& t) { return double(t.SystemSettings(69)); }, 500},
      {"cell 26 party D5", party(1, 5), [](auto& t) { return double(t.SystemSettings(26)); }, 1},
      {"cell 26 party D6", party(1, 6), [](auto& t) { return double(t.SystemSettings(26)); }, 0},
      {"cell 26 alone D9", alone(1, 9), [](auto& t) { return double(t.SystemSettings(26)); }, 1},
      {"cell 28 depth 30", alone(30, 0), [](auto& t) { return double(t.SystemSettings(28)); }, 30},
      {"cell 0", party(30, 0), [](auto& t) { return double(t.SystemSettings(0)); }, 0},
      {"cell 74 party", party(1, 0), [](auto& t) { return double(t.SystemSettings(74)); }, 2},
      {"cell 62 party", party(1, 0), [](auto& t) { return double(t.SystemSettings(62)); }, 10050},
      // classes, races and the coefficients
      {"coefficient D0", alone(1, 0), [](auto& t) { return double(t.ClassLevelCoefficients(7)); }, double(1.55f)},
      {"coefficient D4", party(1, 4), [](auto& t) { return double(t.ClassLevelCoefficients(0)); }, 1.75},
      {"coefficient D9", party(1, 9), [](auto& t) { return double(t.ClassLevelCoefficients(14)); }, 2},
      {"class 0 alone", alone(1, 0), [](auto& t) { return double(t.ClassTable(0, 19)); }, 51514},
      {"class 0 party", party(1, 0), [](auto& t) { return double(t.ClassTable(0, 19)); }, 1514},
      {"class 3 party", party(1, 0), [](auto& t) { return double(t.ClassTable(3, 19)); }, 56514},
      {"class 1 requirement", party(1, 0),
       [](auto& t) { return double(t.ClassTable(1, 4) * 100 + t.ClassTable(1, 1)); }, 1201},
      {"class 2 spells", party(1, 0), [](auto& t) { return double(t.ClassTable(2, 15) * 10 + t.ClassTable(2, 16)); },
       12},
      {"class 4 party", party(1, 0), [](auto& t) { return double(t.ClassTable(4, 0)); }, 11000},
      {"race 0 dark vision alone", alone(1, 0), [](auto& t) { return double(t.RaceTable(0, 9)); }, 2},
      {"race 0 dark vision party", party(1, 0), [](auto& t) { return double(t.RaceTable(0, 9)); }, 0},
      {"race 5 saves", party(1, 0), [](auto& t) { return double(t.RaceTable(5, 12)); }, 20200},
      // encounters and traps
      {"floor 2 range", alone(1, 0),
       [](auto& t) { return double(t.FloorEncounterTable(1, 1) * 1000 + t.FloorEncounterTable(1, 6)); }, 15},
      {"floor 30 range", alone(1, 0),
       [](auto& t) { return double(t.FloorEncounterTable(29, 5) * 1000 + t.FloorEncounterTable(29, 2)); }, 224239},
      {"floor 30 groups alone", alone(1, 0), [](auto& t) { return double(t.FloorEncounterTable(29, 0)); }, 1},
      {"floor 3 groups party", party(1, 0), [](auto& t) { return double(t.FloorEncounterTable(2, 0)); }, 3},
      {"floor 4 groups party", party(1, 0), [](auto& t) { return double(t.FloorEncounterTable(3, 0)); }, 4},
      {"trap 1 party", party(1, 0),
       [](auto& t) { return double(t.ChestTrapTable(1, 0) * 1000 + t.ChestTrapTable(1, 1)); }, 31021},
      {"trap 6 party", party(1, 0), [](auto& t) { return double(t.ChestTrapTable(6, 0)); }, 180},
      {"trap 14 party", party(1, 0), [](auto& t) { return double(t.ChestTrapTable(14, 1)); }, 281},
      {"trap 3 alone", alone(1, 0),
       [](auto& t) { return double(t.ChestTrapTable(3, 0) * 10 + t.ChestTrapTable(3, 1)); }, 1},
      // treasure ranks (rank = row + 1), the never-empty item range included
      {"rank 16 depth 1 D0", alone(1, 0), [](auto& t) { return double(t.TreasureRankTable(15, 7)); }, 3439},
      {"rank 16 depth 1 D9", alone(1, 9), [](auto& t) { return double(t.TreasureRankTable(15, 7)); }, 2539},
      {"rank 17 depth 1", alone(1, 0), [](auto& t) { return double(t.TreasureRankTable(16, 7)); }, 0},
      {"rank 16 depth 10", alone(10, 0), [](auto& t) { return double(t.TreasureRankTable(15, 7)); }, 3421},
      {"rank 25 depth 10", alone(10, 0), [](auto& t) { return double(t.TreasureRankTable(24, 7)); }, 7039},
      {"rank 16 depth 30 D0", alone(30, 0), [](auto& t) { return double(t.TreasureRankTable(15, 7)); }, 3401},
      {"rank 25 depth 30 D0", alone(30, 0), [](auto& t) { return double(t.TreasureRankTable(24, 7)); }, 7001},
      {"rank 26 depth 30 D0", alone(30, 0), [](auto& t) { return double(t.TreasureRankTable(25, 7)); }, 7401},
      {"rank 45 depth 30 D0", alone(30, 0), [](auto& t) { return double(t.TreasureRankTable(44, 7)); }, 15039},
      {"rank 16 depth 30 D9", alone(30, 9), [](auto& t) { return double(t.TreasureRankTable(15, 7)); }, 2501},
      {"rank 45 depth 30 D9", alone(30, 9), [](auto& t) { return double(t.TreasureRankTable(44, 7)); }, 14139},
      {"rank 1 gold D0", alone(30, 0), [](auto& t) { return double(t.TreasureRankTable(0, 0)); }, 602},
      {"rank 1 gold D9", alone(30, 9), [](auto& t) { return double(t.TreasureRankTable(0, 0)); }, 202},
      {"rank 16 gold D0", alone(30, 0), [](auto& t) { return double(t.TreasureRankTable(15, 0)); }, 602},
      {"rank 16 lowest item", alone(30, 0), [](auto& t) { return double(t.TreasureRankTable(15, 8)); }, 201},
      {"party rank 15 gold D9", party(1, 9), [](auto& t) { return double(t.TreasureRankTable(14, 0)); }, 1904},
      {"party rank 16 gold 2 D9", party(1, 9), [](auto& t) { return double(t.TreasureRankTable(15, 2)); }, 502},
      {"party rank 16 item", party(1, 0), [](auto& t) { return double(t.TreasureRankTable(15, 7)); }, 2409},
      {"party rank 30 item", party(1, 0),
       [](auto& t) { return double(t.TreasureRankTable(29, 7) * 10000 + t.TreasureRankTable(29, 8)); }, 80091601},
      {"party rank 31 item", party(30, 0),
       [](auto& t) { return double(t.TreasureRankTable(30, 7) + t.TreasureRankTable(30, 8)); }, 0},
      {"party rank 16 depth 30", party(30, 0), [](auto& t) { return double(t.TreasureRankTable(15, 7)); }, 2414},
      {"party traps D0", party(1, 0), [](auto& t) { return double(t.TreasureRankTable(40, 9)); }, 0},
      {"party traps D1", party(1, 1),
       [](auto& t) { return double(t.TreasureRankTable(40, 9) * 100000 + t.TreasureRankTable(40, 10)); }, 1111110000},
      // items and the shop
      {"item 3 spell alone", alone(1, 0), [](auto& t) { return double(t.ItemTable(3, 11)); }, 10003},
      {"item 3 price alone", alone(1, 0), [](auto& t) { return double(t.ItemTable(3, 14)); }, 500},
      {"item 3 spell party", party(1, 0), [](auto& t) { return double(t.ItemTable(3, 11)); }, 10008},
      {"item 3 rarity party", party(1, 0), [](auto& t) { return double(t.ItemTable(3, 8)); }, 2000},
      {"item 2 spell party", party(1, 0), [](auto& t) { return double(t.ItemTable(2, 11)); }, 10001},
      {"item 41 alone", alone(1, 0),
       [](auto& t) { return double(t.ItemTable(41, 8) + t.ItemTable(41, 11) + t.ItemTable(41, 14)); }, 1},
      {"item 41 party", party(1, 0),
       [](auto& t) { return double(t.ItemTable(41, 8) + t.ItemTable(41, 11) + t.ItemTable(41, 14)); }, 17000},
      {"item 42 alone", alone(1, 0), [](auto& t) { return double(t.ItemTable(42, 11)); }, 41},
      {"item 42 party", party(1, 0), [](auto& t) { return double(t.ItemTable(42, 11)); }, 58},
      {"item 43 alone", alone(1, 0), [](auto& t) { return double(t.ItemTable(43, 11)); }, 0},
      {"item 43 party", party(1, 0), [](auto& t) { return double(t.ItemTable(43, 11)); }, 16},
      {"item 43 wards", party(1, 0),
       [](auto& t) { return double(t.ItemTable(43, 9) + t.ItemTable(43, 10) + t.ItemTable(43, 15)); }, 32222},
      {"item 20 classes party", party(1, 0), [](auto& t) { return double(t.ItemTable(20, 1)); }, 110},
      {"item 20 classes alone", alone(1, 0), [](auto& t) { return double(t.ItemTable(20, 1)); }, 0},
      {"item 44", alone(1, 0),
       [](auto& t) { return double(t.ItemTable(44, 0) + t.ItemTable(44, 13) + t.ItemTable(44, 6)); }, 10150},
      {"item 0", alone(1, 0), [](auto& t) { return double(t.ItemTable(0, 0)); }, 5006},
      {"message time", party(1, 0), [](auto& t) { return double(t.ShopStock(0) * 10 + t.ShopStockInitial(0)); }, 7771},
      {"stock 3 alone", alone(1, 0), [](auto& t) { return double(t.ShopStock(3) + t.ShopStockInitial(3)); }, 19998},
      {"stock 4 alone", alone(1, 0), [](auto& t) { return double(t.ShopStock(4)); }, 0},
      {"stock 6 party", party(1, 0), [](auto& t) { return double(t.ShopStockInitial(6)); }, 9999},
      {"stock 42 party", party(1, 0), [](auto& t) { return double(t.ShopStock(42)); }, 0},
      // spells
      {"spell 1 alone", alone(1, 0), [](auto& t) { return double(t.SpellTable(1, 0) * 100 + t.SpellTable(1, 2)); },
       114},
      {"spell 41 alone", alone(1, 0), [](auto& t) { return double(t.SpellTable(41, 2) * 10 + t.SpellTable(41, 3)); },
       173},
      {"spell 4 alone", alone(1, 0), [](auto& t) { return double(t.SpellTable(4, 0) * 10 + t.SpellTable(4, 1)); }, 1},
      {"spell 1 party", party(1, 0), [](auto& t) { return double(t.SpellTable(1, 0)); }, 1001},
      {"spell 12 party", party(1, 0), [](auto& t) { return double(t.SpellTable(12, 4)); }, 50},
      {"spell 58 party", party(1, 0), [](auto& t) { return double(t.SpellTable(58, 0) * 10 + t.SpellTable(58, 1)); },
       19},
      {"spell 59 party", party(1, 0), [](auto& t) { return double(t.SpellTable(59, 0) * 10 + t.SpellTable(59, 1)); },
       1},
  };
  return kSpots;
}

// Checks each entry against tables generated from exactly its choices. Equal choices share one
// rig, so a generation runs once per distinct combination and not once per entry.
TEST(GeneratedTables, HoldTheRulesSpotValues) {
  // Keyed by mode, depth and difficulty. The rigs sit behind unique_ptr, so one not built yet is
  // simply a null pointer and the map never has to construct, copy or move a rig itself.
  std::map<std::tuple<int, int, int>, std::unique_ptr<GeneratorRig>> built;
  for (const Spot& s : spots()) {
    // operator[] inserts a null pointer for a combination not met before, and the check below
    // takes that as the sign to build. The reference stays valid because std::map does not move
    // its nodes.
    auto& g = built[{static_cast<int>(s.choices.mode), s.choices.depth, s.choices.difficulty}];
    if (!g) {
      g = std::make_unique<GeneratorRig>();
      g->build(s.choices);
    }
    // EXPECT and not ASSERT, so that one wrong cell does not hide the entries after it.
    EXPECT_EQ(s.value(g->t()), s.want) << s.what;
  }
}

// Names are held as Shift-JIS bytes, so the Japanese literals are converted from UTF-8 before the
// comparison. The ASCII names here have the same bytes in both encodings and are compared
// directly.
TEST(GeneratedTables, NamesAsStored) {
  GeneratorRig one;
  // Both rigs of this test use depth 2 and difficulty 3, so where their names differ the mode
  // alone is the cause.
  one.build(alone(2, 3));
  const Tables& a = one.t();
  EXPECT_EQ(a.TermTable(0), sjis::fromUtf8("謎の迷宮"));
  EXPECT_EQ(a.TermTable(10), sjis::fromUtf8("小手"));
  EXPECT_EQ(a.ClassNames(0), sjis::fromUtf8("冒険者"));
  EXPECT_EQ(a.ClassNames(1), "");
  EXPECT_EQ(a.ChestTrapNames(0), "");
  EXPECT_EQ(a.ItemNames(3, 0), "MAGIC BOMB");
  EXPECT_EQ(a.SpellNames(1), "RETURN");
  EXPECT_EQ(a.SpellNames(41), "MAPPING");
  EXPECT_EQ(a.CharacterNames(0), sjis::fromUtf8("勇者"));
  // A blank floor text is 28 spaces and not an empty string, so a test for emptiness would not
  // recognise it.
  EXPECT_EQ(a.FloorTextStrings(9), std::string(28, ' '));
  for (int r = 0; r < data::kRaceCount; ++r) EXPECT_EQ(a.RaceNames(r), "");

  GeneratorRig six;
  six.build(party(2, 3));
  const Tables& p = six.t();
  EXPECT_EQ(p.ClassNames(3), sjis::fromUtf8("盗族"));
  EXPECT_EQ(p.ChestTrapNames(5), sjis::fromUtf8("警報"));
  // Trap 6 has no name although its numbers are filled in: the spot list expects 180 in its field
  // 0 for a party at depth 1.
  EXPECT_EQ(p.ChestTrapNames(6), "");
  EXPECT_EQ(p.ItemNames(3, 0), "MEDICINE");
  // A spell number means different things per mode: 1 is RETURN alone but CURE-S for a party,
  // where RETURN sits at 16. Item 3 changes likewise, from MAGIC BOMB to MEDICINE.
  EXPECT_EQ(p.SpellNames(1), "CURE-S");
  EXPECT_EQ(p.SpellNames(16), "RETURN");
  // The tenth character is the digit zero and not the letter O. The comparison is byte for byte,
  // so a tidied spelling would fail.
  EXPECT_EQ(p.SpellNames(18), "LEVELREST0RATION");
  EXPECT_EQ(p.SpellNames(19), "");
  EXPECT_EQ(p.CharacterNames(5), "Wizard");
  // Rows 0 to 5 belong to the six members; row 6 is the first free one and must not carry a name.
  EXPECT_EQ(p.CharacterNames(6), "");
  EXPECT_EQ(p.CharacterNames(0), "Fighter1");
}

// Rows run in blocks of 24 creatures. Up to row 143 the block gives a size put before the
// creature: row 24 is block 1, creature 0, `Small Goblin`. From 144 on it gives a title put after
// it: 219 - 144 = 75 = 3 * 24 + 3, so row 219 has the fourth title and creature 3, `Skeleton
// Emperor`.
TEST(GeneratedMonsters, NamesJoinSizeAndCreature) {
  GeneratorRig g;
  g.build(alone(1, 0));
  struct Case {
    int row;
    const char* name;
  };
  // Most rows are picked at the seams, such as 23 and 24 or 143 and 144, where an index off by one
  // shows up at once as another creature, size or title.
  for (const Case& c :
       {Case{0, "Mini Goblin"}, Case{23, "Mini Dragon"}, Case{24, "Small Goblin"}, Case{143, "Great Dragon"},
        Case{144, "Goblin Prince"}, Case{219, "Skeleton Emperor"}, Case{239, "Dragon Emperor"}}) {
    EXPECT_EQ(g.t().MonsterNames(c.row, 0), c.name);
    EXPECT_EQ(g.t().MonsterNames(c.row, 1), "");
  }
}

/// The worked rows at `Difficulty` 0: fields that no draw enters.
TEST(GeneratedMonsters, WorkedRowsAtDifficultyZero) {
  struct Case {
    int row, field;
    // `baseline` is what the cell holds for a lone hero, `overlay` what the same cell holds for a
    // party.
    double baseline, overlay;
  };
  // Field 0 is stored 30000 below the experience: row 23 holds -29280 alone and -28560 for a
  // party, which is 720 and 1440. The party value is no fixed offset from the other one: field 12
  // gains 10000 in row 0 (7100 to 17100) but nothing in row 239, and field 15 of row 19 falls from
  // 11600 to 1600.
  const Case cases[] = {
      {0, 1, 101, 101},       {0, 9, 0, 0},          {0, 12, 7100, 17100},
      {0, 15, 1500, 1500},    {0, 18, 0, 3000},      {23, 0, -29280, -28560},
      {23, 1, 203, 203},      {23, 9, 1000, 11000},  {23, 10, 3, 10003},
      {23, 11, 1, 10001},     {23, 13, 303, 303},    {23, 16, 0, 2100},
      {23, 18, 0, 4100},      {143, 1, 515, 515},    {143, 9, 1003, 11003},
      {143, 10, 15, 10015},   {143, 16, 0, 8100},    {144, 9, 3, 3},
      {144, 12, 7103, 17103}, {144, 15, 2403, 2403}, {144, 18, 0, 10200},
      {239, 1, 824, 824},     {239, 6, 305, 305},    {239, 12, 7105, 7105},
      {239, 9, 1005, 11005},  {239, 10, 24, 10024},  {239, 13, 1724, 1724},
      {239, 15, 2905, 2905},  {239, 16, 0, 12900},   {239, 18, 0, 14900},
      {19, 15, 11600, 1600},  {237, 10, 1024, 2024},
  };
  GeneratorRig a, p;
  a.build(alone(1, 0));
  p.build(party(1, 0));
  for (const Case& c : cases) {
    EXPECT_EQ(double(a.t().MonsterTable(c.row, c.field)), c.baseline) << c.row << "/" << c.field;
    EXPECT_EQ(double(p.t().MonsterTable(c.row, c.field)), c.overlay) << c.row << "/" << c.field;
  }
  // What the draws decide stays within its dice.
  const double exp0 = a.t().MonsterTable(0, 0);
  EXPECT_TRUE(exp0 == -29985 || exp0 == -29970);
  // The accepted outcomes lie 100 apart, so they are listed one by one; a plain range check would
  // let 7850 pass.
  const double ac0 = a.t().MonsterTable(0, 3);
  EXPECT_TRUE(ac0 == 7900 || ac0 == 7800 || ac0 == 7700);
  // The numbers drawn decide where in the range the value falls, so both ends are checked and no
  // single value is expected.
  EXPECT_GE(double(a.t().MonsterTable(239, 11)), 901);
  EXPECT_LE(double(a.t().MonsterTable(239, 11)), 904);
  EXPECT_GE(double(p.t().MonsterTable(143, 17)), 12000);
  EXPECT_LE(double(p.t().MonsterTable(143, 17)), 14300);
  // In row 0 field 17 stays at zero even for a party, while row 143 of the same tables holds at
  // least 12000 there.
  EXPECT_EQ(double(p.t().MonsterTable(0, 17)), 0);
  // Party: the Slugs poison twice over, the late Demons carry into the upper part.
  EXPECT_EQ(data::digits::from(p.t().MonsterTable(20, 5), 4), 2);
  // Rows 166 and 238 are the same creature under different titles: 166 - 144 = 22, and 238 - 144 =
  // 94 = 3 * 24 + 22. The digit checked in both is 1 in the earlier row and 5 in the later one.
  EXPECT_EQ(data::digits::from(p.t().MonsterTable(166, 8), 4), 2);
  EXPECT_EQ(data::digits::digit(p.t().MonsterTable(166, 8), 3), 1);
  EXPECT_EQ(data::digits::digit(p.t().MonsterTable(238, 8), 3), 5);
}

// Both rigs are alone at depth 1, so difficulty, 0 against 9, is the only choice that differs.
TEST(GeneratedMonsters, DifficultyRaisesDiceAndLowersExperience) {
  GeneratorRig easy, hard;
  easy.build(alone(1, 0));
  hard.build(alone(1, 9));
  // Adding 30000 undoes the stored offset. The result is 6 or 12, against 15 or 30 at difficulty 0
  // for the same row, so nine steps of difficulty leave two fifths of the experience.
  const double hardExp = hard.t().MonsterTable(0, 0) + 30000;
  EXPECT_TRUE(hardExp == 6 || hardExp == 12);
  // The last two digits hold the part that difficulty raises: 101 at difficulty 0 leaves 1, and at
  // difficulty 9 the remainder is 10. The hundreds are cut off because they are not under test
  // here.
  EXPECT_EQ(num::mod(easy.t().MonsterTable(0, 1), 100), 1);
  EXPECT_EQ(num::mod(hard.t().MonsterTable(0, 1), 100), 10);
  EXPECT_EQ(data::digits::from(hard.t().MonsterTable(0, 13), 2), 6);
}

/// The identity number, ten draws a monster, three more a monster for a
/// party, and nothing else.
TEST(GeneratedTables, DrawOnlyTheIdentityAndTheMonsters) {
  for (const Choices& c : {alone(30, 4), party(30, 4)}) {
    // The fixed seed lets a second `Random` replay the same sequence, which is how the draws are
    // counted without hooking into the generator.
    GeneratorRig g({}, 77);
    g.build(c);
    // For 240 monsters this comes to 1 + 240 * 10 = 2401 draws alone, and 240 * 3 = 720 more, 3121
    // in all, for a party.
    const int draws = 1 + kGeneratedMonsters * kBaselineDrawsPerMonster +
                      (c.mode == Mode::Party ? kGeneratedMonsters * kOverlayDrawsPerMonster : 0);
    Random same(77);
    for (int i = 0; i < draws; ++i) same.next();
    // After the same number of draws both must give the same next number. A phase that draws once
    // too often or too seldom leaves the two at neighbouring places in the sequence. Only the
    // number of draws is checked, not their order or use.
    EXPECT_EQ(g.random.next(), same.next()) << static_cast<int>(c.mode);
  }
}

// Compares whole tables at the far ends of depth and difficulty. Both rigs are parties, because
// spells and items do differ between the modes.
TEST(GeneratedTables, SpellsAndItemsAreTheSameForEveryDepthAndDifficulty) {
  GeneratorRig a, b;
  a.build(party(1, 0));
  b.build(party(30, 9));
  EXPECT_TRUE(a.t().SpellTable == b.t().SpellTable);
  EXPECT_TRUE(a.t().SpellNames == b.t().SpellNames);
  EXPECT_TRUE(a.t().ItemTable == b.t().ItemTable);
}

/// What no phase writes keeps what memory holds; what the scenario would
/// otherwise inherit of another's floors 16-30 and party is cleared.
TEST(GeneratedTables, KeepOnlyTheCellsNoPhaseWrites) {
  for (const Choices& c : {alone(5, 2), party(5, 2)}) {
    GeneratorRig g;
    // Taken before the build and read again after it: `build` works on these same tables in place,
    // so a mark survives unless a phase overwrites or clears its cell.
    Tables& t = g.t();
    // The marks are planted before the build, standing for what an earlier scenario would have
    // left in memory.
    t.TermTable(50) = "old word";
    t.AbilityNames(3) = "old";
    t.SystemSettings(80) = 380;
    t.RaceTable(2, 11) = 7;
    t.ItemTable(120, 5) = 42;
    t.ItemNames(120, 0) = "old item";
    t.MonsterTable(300, 3) = 9;
    t.MonsterNames(300, 0) = "Old One";
    t.ExploredMarks(4, 5, 4) = 11;
    t.ExploredMarks(4, 5, 1) = 11;
    t.PartyState(21) = 1;
    t.SystemSettings(40) = 1;
    g.build(c);
    EXPECT_EQ(t.TermTable(50), "old word");
    EXPECT_EQ(t.AbilityNames(3), "old");
    EXPECT_EQ(double(t.SystemSettings(80)), 380);
    EXPECT_EQ(double(t.RaceTable(2, 11)), 7);
    EXPECT_EQ(double(t.ItemTable(120, 5)), 42);
    // Name and numbers of one row can part ways: item 120 loses its name but keeps the 42 in field
    // 5. Monster 300, beyond the generated rows, keeps both.
    EXPECT_EQ(t.ItemNames(120, 0), "");
    EXPECT_EQ(double(t.MonsterTable(300, 3)), 9);
    EXPECT_EQ(t.MonsterNames(300, 0), "Old One");
    EXPECT_EQ(double(t.ExploredMarks(4, 5, 4)), 0);
    EXPECT_EQ(double(t.ExploredMarks(4, 5, 1)), 0);
    EXPECT_EQ(double(t.PartyState(21)), 0);
    // Settings are not cleared as a block: cell 40 goes to zero while cell 80 keeps its 380, so
    // wiping the whole table would break this test.
    EXPECT_EQ(double(t.SystemSettings(40)), 0);
  }
}

}  // namespace
}  // namespace tarno::generator
