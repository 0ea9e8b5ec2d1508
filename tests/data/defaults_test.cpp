/*
 * Checks the starting values that defaults::setHandMade() writes for a new scenario of a chosen
 * depth. Most tests start from usedTables(), which plants leftovers, so a cell that should be
 * cleared but is skipped shows its old value. They then read cells back directly or through the
 * classes and races helpers. Two further tests cover the cells that must be left alone and the
 * depths that are refused.
 */
#include "data/defaults.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/error_of.hpp"
#include "core/sjis.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/rule_settings.hpp"

namespace tarno::data {
namespace {

using namespace tarno::literals;

/// Tables holding another scenario's leftovers in the cells the defaults set.
std::unique_ptr<Tables> usedTables() {
  // Each planted value differs from the default expected for its cell. High indexes such as item
  // 360, field 36 catch a clearing loop that stops early.
  auto t = std::make_unique<Tables>();
  t->TermTable(0) = "old name";
  t->TermTable(13) = "other";
  t->SpellNames(0) = "x";
  t->ItemNames(5, 1) = "x";
  t->MonsterNames(359, 0) = "x";
  t->ClassTable(4, 22) = 9;
  t->RaceTable(7, 11) = 9;
  t->SystemSettings(12) = 9;
  t->SystemSettings(55) = 9;
  t->ItemTable(360, 36) = 9;
  t->MonsterTable(359, 36) = 9;
  t->TreasureRankTable(44, 15) = 9;
  t->CharacterTable(19, 54) = 9;
  t->CharacterNames(19) = "x";
  // A counter lives in a table of its own, apart from CharacterTable, so it needs its own leftover
  // to prove that it is cleared.
  t->CharacterCounters(3, 1) = 5000;
  t->PartyState(30) = 9;
  t->ShopStock(360) = 9;
  t->ShopStockInitial(0) = 3;
  // Third index 2 is the part expected to be cleared; a later test shows that index 3 is kept.
  t->ExploredMarks(19, 19, 2) = 11111;
  t->ScenarioStamp(1) = 9;
  return t;
}

// One cell to check. The reader returns a double, so cells from different tables can share one
// list, and what names the row when it fails.
struct Case {
  const char* what;
  std::function<double(const Tables&)> read;
  double expected;
};

TEST(HandMadeDefaults, NumbersComeOutAsListed) {
  auto t = usedTables();
  // The depth of 7 comes back in the list as rule 28; the other values listed do not come from the
  // argument.
  defaults::setHandMade(*t, 7);
  // The list samples each table, often with contrasting rows: race 0 in use against race 7 off, or
  // dispel 2 for class 7 against 0 for class 1. Zeros for planted cells, such as class 4, field
  // 22, show that the leftover is gone.
  const std::vector<Case> cases{
      {"class 0 fighting, in use", [](auto& t) { return t.ClassTable(0, 0); }, 10001},
      {"class 3 thief, in use", [](auto& t) { return t.ClassTable(3, 0); }, 11},
      {"class 14 four skills, off", [](auto& t) { return t.ClassTable(14, 0); }, 11110},
      {"class requires ability 8 of 1", [](auto& t) { return t.ClassTable(9, 8); }, 1},
      {"class level-2 experience", [](auto& t) { return t.ClassTable(2, 12); }, 1000},
      {"holy class: holy start", [](auto& t) { return t.ClassTable(1, 13); }, 1},
      {"holy class: no magic", [](auto& t) { return t.ClassTable(1, 15); }, 0},
      {"both schools: magic stage", [](auto& t) { return t.ClassTable(7, 16); }, 1},
      {"HP dice", [](auto& t) { return t.ClassTable(5, 17); }, 101},
      {"class 3 combat", [](auto& t) { return t.ClassTable(3, 19); }, 56514},
      {"class 7 avoidance", [](auto& t) { return t.ClassTable(7, 20); }, 23423},
      {"class 7 dispel", [](auto& t) { return t.ClassTable(7, 21); }, 2},
      {"class 1 dispel", [](auto& t) { return t.ClassTable(1, 21); }, 0},
      {"unused field 22", [](auto& t) { return t.ClassTable(4, 22); }, 0},
      {"level coefficient", [](auto& t) { return t.ClassLevelCoefficients(11); }, 2},
      {"race 0 in use", [](auto& t) { return t.RaceTable(0, 0); }, 1},
      {"race 7 off", [](auto& t) { return t.RaceTable(7, 0); }, 0},
      {"race dark vision", [](auto& t) { return t.RaceTable(3, 9); }, 1},
      {"race life span", [](auto& t) { return t.RaceTable(3, 10); }, 80},
      {"race field 11", [](auto& t) { return t.RaceTable(7, 11); }, 0},
      {"rule 1 wandering", [](auto& t) { return t.SystemSettings(1); }, 10},
      {"rule 12 cleared", [](auto& t) { return t.SystemSettings(12); }, 0},
      {"rule 19 special room", [](auto& t) { return t.SystemSettings(19); }, 100},
      {"rule 24 soul cure", [](auto& t) { return t.SystemSettings(24); }, 300},
      {"rule 28 depth", [](auto& t) { return t.SystemSettings(28); }, 7},
      {"rule 33 end item", [](auto& t) { return t.SystemSettings(33); }, 120},
      {"rule 50 sex modifiers", [](auto& t) { return t.SystemSettings(50); }, 5555},
      {"rule 55 cleared", [](auto& t) { return t.SystemSettings(55); }, 0},
      {"rule 62 starting gold", [](auto& t) { return t.SystemSettings(62); }, 12060},
      {"rule 70 carry weight", [](auto& t) { return t.SystemSettings(70); }, 1005},
      {"rule 74 targets", [](auto& t) { return t.SystemSettings(74); }, 2},
      {"encounters floor 15", [](auto& t) { return t.FloorEncounterTable(14, 0); }, 4},
      {"encounters first monster", [](auto& t) { return t.FloorEncounterTable(0, 1); }, 0},
      {"chest trap off", [](auto& t) { return t.ChestTrapTable(14, 0); }, 0},
      {"chest trap level", [](auto& t) { return t.ChestTrapTable(14, 1); }, 1},
      {"spell use", [](auto& t) { return t.SpellTable(120, 0); }, 1000},
      {"spell level", [](auto& t) { return t.SpellTable(0, 1); }, 1001},
      {"spell parameter 3", [](auto& t) { return t.SpellTable(60, 5); }, 0},
      {"treasure item range", [](auto& t) { return t.TreasureRankTable(44, 7); }, 1},
      {"treasure traps", [](auto& t) { return t.TreasureRankTable(0, 8); }, 201},
      {"treasure field 15", [](auto& t) { return t.TreasureRankTable(44, 15); }, 0},
      {"item 0 a belonging", [](auto& t) { return t.ItemTable(0, 0); }, 5006},
      {"item 1 large weapon", [](auto& t) { return t.ItemTable(1, 0); }, 5008},
      {"item field 5", [](auto& t) { return t.ItemTable(360, 5); }, 50},
      {"item field 6", [](auto& t) { return t.ItemTable(0, 6); }, 5050},
      {"item follow-on", [](auto& t) { return t.ItemTable(200, 13); }, 100},
      {"item field 36", [](auto& t) { return t.ItemTable(360, 36); }, 0},
      {"monster experience", [](auto& t) { return t.MonsterTable(0, 0); }, -29999},
      {"monster field 2", [](auto& t) { return t.MonsterTable(359, 2); }, 101},
      {"monster field 3", [](auto& t) { return t.MonsterTable(100, 3); }, 8000},
      {"monster field 8", [](auto& t) { return t.MonsterTable(100, 8); }, 100},
      {"monster field 12", [](auto& t) { return t.MonsterTable(5, 12); }, 1100},
      {"monster field 15", [](auto& t) { return t.MonsterTable(5, 15); }, 1500},
      {"monster field 36", [](auto& t) { return t.MonsterTable(359, 36); }, 0},
      {"adventurer age", [](auto& t) { return t.CharacterTable(19, 6); }, -32000},
      {"adventurer field 54", [](auto& t) { return t.CharacterTable(19, 54); }, 0},
      {"adventurer gold", [](auto& t) { return t.CharacterCounters(3, 1); }, 0},
      {"party", [](auto& t) { return t.PartyState(30); }, 0},
      {"shop stock", [](auto& t) { return t.ShopStock(360); }, 0},
      {"map display mode", [](auto& t) { return t.ShopStockInitial(0); }, 0},
      {"explored floor 15", [](auto& t) { return t.ExploredMarks(19, 19, 2); }, 0},
      {"stored PIN", [](auto& t) { return t.ScenarioStamp(1); }, 0},
  };
  // The expected values are whole numbers of at most five digits, which a float holds exactly as
  // well as a double, so plain equality is enough.
  for (const Case& c : cases) EXPECT_EQ(c.read(*t), c.expected) << c.what;
}

/// Every rule cell 1-74 of a hand-made scenario as the rules table lists it
/// (cell 28, the depth, is the one chosen).
TEST(HandMadeDefaults, EveryRuleCellStartsAsTheRulesTableLists) {
  // A rule cell's index and the value it must start with.
  struct RuleCase {
    int cell;
    double value;
  };
  // All cells from 1 to 74 are listed, including those that start at 0, so a changed default shows
  // up here even where the sampled list above does not read it.
  const std::vector<RuleCase> cases{
      {1, 10},   {2, 0},     {3, 1},     {4, 1},     {5, 1},     {6, 1},     {7, 1},    {8, 1},
      {9, 1},    {10, 1},    {11, 1},    {12, 0},    {13, 20},   {14, 20},   {15, 0},   {16, 10},
      {17, 30},  {18, 50},   {19, 100},  {20, 0},    {21, 50},   {22, 100},  {23, 200}, {24, 300},
      {25, 0},   {26, 0},    {27, 0},    {28, 7},    {29, 0},    {30, 8},    {31, 4},   {32, 0},
      {33, 120}, {34, 0},    {35, 0},    {36, 0},    {37, 8},    {38, 1},    {39, 1},   {40, 0},
      {41, 2},   {42, 3},    {43, 5},    {44, 9},    {45, 9},    {46, 40},   {47, 5555}, {48, 5555},
      {49, 5555}, {50, 5555}, {51, 30},  {52, 100},  {53, 0},    {54, 0},    {55, 0},   {56, 1},
      {57, 1},   {58, 15},   {59, 100},  {60, 0},    {61, 2},    {62, 12060}, {63, 1},  {64, 10},
      {65, 10},  {66, 0},    {67, 50},   {68, 0},    {69, 507},  {70, 1005}, {71, 0},   {72, 0},
      {73, 10},  {74, 2},
  };
  auto t = usedTables();
  // 99 is no cell's expected value, so a cell that setHandMade() leaves unwritten fails, even one
  // that should be 0 and might have been 0 already.
  for (int cell = 1; cell <= 74; ++cell) t->SystemSettings(cell) = 99;
  defaults::setHandMade(*t, 7);
  for (const RuleCase& c : cases) EXPECT_EQ(double(t->SystemSettings(c.cell)), c.value) << "cell " << c.cell;
}

// Names fall into two groups: terms 1 to 13 are given words, seen here at 1, 5, 12 and 13, while
// the leftover names of spells, items, monsters and characters are emptied. Item 1 is the
// exception and has the same text in both of its name columns.
TEST(HandMadeDefaults, OnlyItemOneHasAName) {
  auto t = usedTables();
  defaults::setHandMade(*t, 1);
  EXPECT_EQ(t->TermTable(0), "");
  EXPECT_EQ(t->TermTable(1), "居酒屋"_sj);
  EXPECT_EQ(t->TermTable(5), "宮殿"_sj);
  EXPECT_EQ(t->TermTable(12), "持ち物"_sj);
  // The leftover "other" is replaced, so term 13 is written here too, with the same word that the
  // built-in list gives it.
  EXPECT_EQ(t->TermTable(13), "靴"_sj);
  EXPECT_EQ(t->ItemNames(1, 0), "Broken Item");
  EXPECT_EQ(t->ItemNames(1, 1), "Broken Item");
  EXPECT_EQ(t->ItemNames(5, 1), "");
  EXPECT_EQ(t->MonsterNames(359, 0), "");
  EXPECT_EQ(t->SpellNames(0), "");
  EXPECT_EQ(t->CharacterNames(19), "");
}

TEST(HandMadeDefaults, FourOneSkillClassesAndOneRaceAreOffered) {
  auto t = usedTables();
  defaults::setHandMade(*t, 1);
  // Rows 0 to 3 are in use and all later rows are off. This agrees with field 0 in the number
  // list, where 10001 and 11 belong to classes in use and 11110 to class 14, which has skills but
  // is off.
  for (int row = 0; row < kClassCount; ++row) EXPECT_EQ(classes::inUse(*t, row), row < 4) << row;
  EXPECT_TRUE(classes::hasSkill(*t, 0, classes::Skill::Fighting));
  EXPECT_TRUE(classes::hasSkill(*t, 3, classes::Skill::Thief));
  // These two read through the helpers instead of raw cells, so they also check that the helpers
  // and the defaults agree on how the fields are laid out.
  EXPECT_EQ(classes::hitRateGrowth(*t, 0), 4);
  EXPECT_EQ(races::holdingPower(*t, 0), 2);
  // The comparison with race == 0 checks both sides at once: race 0 must be on and each other race
  // off.
  for (int race = 0; race < kRaceCount; ++race) EXPECT_EQ(races::inUse(*t, race), race == 0) << race;
}

// Several of these cells lie right behind one that the defaults do write: term 14 after term 13,
// encounter row 15 after row 14, explored index 3 after index 2. A loop running one step too far
// would overwrite them.
TEST(HandMadeDefaults, LeavesWhatTheyDoNotCover) {
  auto t = usedTables();
  t->TermTable(14) = "kept";
  t->AbilityNames(0) = "kept";
  // This cell lies beyond the rules 1 to 74 that the defaults set.
  t->SystemSettings(80) = 380;
  t->FloorEncounterTable(15, 0) = 3;
  t->FloorEntryRules(29, 1) = 5;
  t->ExploredMarks(0, 0, 3) = 1;
  // The two stamp cells are treated differently: cell 0 keeps its value, while cell 1 is cleared,
  // as the number list shows.
  t->ScenarioStamp(0) = 4321;
  defaults::setHandMade(*t, 30);
  EXPECT_EQ(t->TermTable(14), "kept");
  EXPECT_EQ(t->AbilityNames(0), "kept");
  EXPECT_EQ(double(t->SystemSettings(80)), 380);
  EXPECT_EQ(double(t->FloorEncounterTable(15, 0)), 3);
  EXPECT_EQ(double(t->FloorEntryRules(29, 1)), 5);
  EXPECT_EQ(double(t->ExploredMarks(0, 0, 3)), 1);
  EXPECT_EQ(double(t->ScenarioStamp(0)), 4321);
  // The chosen depth was written, so the kept values above do not come from a call that did
  // nothing. It also shows that 30, the upper limit, is accepted.
  EXPECT_EQ(double(t->SystemSettings(settings::kDungeonDepthCell)), 30);
}

// 0 and 31 are the nearest values outside the range; the limits 1 and 30 are accepted in the tests
// above. Had a call returned normally, errorOf() would give -1 and the comparison would fail.
TEST(HandMadeDefaults, DepthOutsideOneToThirtyIsRefused) {
  // New tables are enough here, since the test looks at the error number and not at the cells.
  auto t = std::make_unique<Tables>();
  EXPECT_EQ(test::errorOf([&] { defaults::setHandMade(*t, 0); }), error::kInvalidArgument);
  EXPECT_EQ(test::errorOf([&] { defaults::setHandMade(*t, 31); }), error::kInvalidArgument);
}

}  // namespace
}  // namespace tarno::data
