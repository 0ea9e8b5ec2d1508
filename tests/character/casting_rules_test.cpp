// The rules of casting and using items outside battle: what may be cast
// where, the aim, the miracles that do nothing here, the experience a
// lost level leaves, the break roll, and the list's click rectangles.

#include "character/casting_rules.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "character/casting.hpp"
#include "screen_rig.hpp"

namespace tarno::character {
namespace {

// One spell number for each group; the tables below allow the same kind for one group and refuse
// it for the other.
constexpr int kHoly = 1, kMagic = 41;

TEST(CastingRules, WhatTheListAndAnItemsSpellMayCastInTheDungeonAndInTheTown) {
  struct Case {
    int spell;
    std::vector<int> dungeon, town;  // the kinds allowed
  };
  const std::vector<Case> cases{
      {kHoly, {1, 2, 3, 13, 14, 15, 16, 18}, {1, 2, 15, 18}},
      {kMagic, {14, 15, 16, 17, 18}, {15}},
  };
  // Both rules share a signature whose last argument says the party is in the town, so one table
  // holds them to the same answers.
  const std::vector<std::pair<const char*, bool (*)(int, int, bool)>> rules{
      {"the list", castRefused}, {"an item's spell", itemSpellRefused}};
  for (const auto& [name, refused] : rules) {
    for (const Case& c : cases) {
      // A kind missing from a list must be refused: holy kind 16 passes in the dungeon but not in
      // the town, and holy kind 17 in neither.
      for (int kind = 1; kind <= 18; ++kind) {
        const bool inDungeon = std::find(c.dungeon.begin(), c.dungeon.end(), kind) != c.dungeon.end();
        const bool inTown = std::find(c.town.begin(), c.town.end(), kind) != c.town.end();
        EXPECT_EQ(refused(c.spell, kind, false), !inDungeon) << name << ": " << c.spell << " kind " << kind;
        EXPECT_EQ(refused(c.spell, kind, true), !inTown) << name << ": " << c.spell << " kind " << kind << " in town";
      }
    }
  }
}

TEST(CastingRules, Aim) {
  struct Case {
    int spell, kind, reach;
    Aim aim;
  };
  // Reach decides for holy kind 1, but holy kind 18 asks for a target even at reach 3, and kind 15
  // is a miracle in both groups.
  const std::vector<Case> cases{
      {kHoly, 1, 1, Aim::Caster},  {kHoly, 1, 2, Aim::Chosen},   {kHoly, 1, 3, Aim::Nobody},
      {kHoly, 3, 0, Aim::Chosen},  {kHoly, 3, 3, Aim::Nobody},   {kHoly, 14, 1, Aim::Nobody},
      {kHoly, 16, 2, Aim::Nobody}, {kHoly, 18, 1, Aim::Chosen},  {kHoly, 18, 3, Aim::Chosen},
      {kHoly, 15, 1, Aim::Miracle}, {kMagic, 15, 3, Aim::Miracle}, {kMagic, 14, 1, Aim::Nobody},
      {kMagic, 18, 2, Aim::Nobody}, {kMagic, 17, 1, Aim::Nobody},
  };
  for (const Case& c : cases) EXPECT_EQ(aimOf(c.spell, c.kind, c.reach), c.aim) << c.spell << "/" << c.kind << "/" << c.reach;
}

TEST(CastingRules, MiraclesThatDoNothingOutsideBattle) {
  for (int m = 1; m <= 38; ++m) {
    const bool battle = m == 1 || m == 2 || m == 6;
    EXPECT_EQ(miracleSkipped(m, false), battle) << m;
    // Effect 9 takes the party to the town, so only there is it skipped; the three battle effects
    // are skipped in both places.
    EXPECT_EQ(miracleSkipped(m, true), battle || m == 9) << m;
  }
}

TEST(CastingRules, TheBreakRoll) {
  struct Case {
    int chance;
    double draw;
    bool breaks;
  };
  // The chance is a percentage and the comparison is strict: at 50 a draw of 0.49 breaks and 0.5
  // does not, and at 0 even a draw of 0.0 must not break.
  const std::vector<Case> cases{{0, 0.0, false}, {0, 0.49, false}, {50, 0.49, true},  {50, 0.5, false},
                                {100, 0.49, true}, {100, 0.99, true}};
  for (const Case& c : cases) EXPECT_EQ(itemBreaks(c.chance, c.draw), c.breaks) << c.chance << " " << c.draw;
}

TEST(CastingRules, ThePresentLevelsFirstExperience) {
  struct Case {
    int level;
    int experience;
  };
  // The new scenario's first class: 1000 for level 2, doubling.
  for (const Case& c : std::vector<Case>{{5, 8000}, {4, 4000}, {2, 1000}, {1, 0}, {0, 0}}) {
    test::ScreenRig r;
    r.t.ClassTable(0, 12) = 1000;
    // Level 5 starts at 1000 doubled three times, 8000; levels 1 and 0 have no threshold below
    // them and start at 0.
    r.t.CharacterTable(1, 2) = c.level;
    EXPECT_EQ(levelStartExperience(r.t, 1), c.experience) << c.level;
  }
}

TEST(CastingRules, TheCodeALeftScreenEndsWith) {
  EXPECT_EQ(endOfLastCode(8000), ScreenEnd::InRock);
  EXPECT_EQ(endOfLastCode(9000), ScreenEnd::AboveSurface);
  for (int code : {0, 1, 2000, 2500, 41}) EXPECT_EQ(endOfLastCode(code), std::nullopt) << code;
}

TEST(CastingList, ClickRectanglesByWidth) {
  struct Case {
    int inUse, listed, x, y;
    std::optional<int> entry;
  };
  // Entries run down columns of eight, so 9 heads the second column. With 26 spells in use a
  // column is 20 cells of 8 pixels: the second starts at 10 + 160 = 170, and 169 falls in the gap.
  // With 40 in use but 20 listed, x 394 is the head of column four, entry 25, which does not
  // exist. Entry 0 is the way back.
  const std::vector<Case> cases{
      {26, 23, 170, 240, 9},  {26, 23, 303, 240, 9},  {26, 23, 169, 240, std::nullopt}, {26, 23, 304, 240, std::nullopt},
      {26, 23, 10, 240, 1},   {26, 23, 10, 252, 2},   {26, 23, 10, 233, std::nullopt},  {26, 23, 330, 350, 23},
      {26, 23, 330, 377, std::nullopt},               {10, 10, 10 + 8 * 24, 240, 9},    {10, 10, 155, 240, 1},
      {40, 40, 10 + 8 * 16, 240, 9},                  {40, 40, 10 + 8 * 64, 366, 40},   {40, 20, 10 + 8 * 48, 240, std::nullopt},
      {26, 23, 450, 388, 0},  {26, 23, 539, 422, 0},  {26, 23, 449, 400, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(listEntryAt(c.x, c.y, c.listed, magic::listCells(c.inUse)), c.entry)
        << c.inUse << "/" << c.listed << " at " << c.x << "," << c.y;
  }
}

}  // namespace
}  // namespace tarno::character
