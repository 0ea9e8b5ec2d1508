/*
 * The table of cases checks when a miracle can be granted, given the classes in use, the abilities
 * switched on and whether spells are split into branches. Each case starts from tables where
 * everything is in use, applies its own setup and then asks `available`. The miracle's number
 * decides which of these switches matter to it.
 */
#include "data/fields/miracles.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "data/fields/classes_races.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"

namespace tarno::data::miracles {
namespace {

using TableSetup = std::function<void(Tables&)>;

// Covers classes 0 to 14, both ends included.
void allClasses(Tables& t, bool on) {
  for (int k = 0; k <= 14; ++k) classes::setInUse(t, k, on);
}

/// Every class in use, every ability switched on, the spells in no branches.
std::unique_ptr<Tables> everythingInUse() {
  auto t = std::make_unique<Tables>();
  allClasses(*t, true);
  // Abilities count from 1 here, while classes count from 0.
  for (int a = 1; a <= 8; ++a) settings::setAbilityUsed(*t, a, true);
  return t;
}

TEST(MiracleRule, FollowsTheBranchesTheClassesAndTheSwitches) {
  struct Case {
    const char* what;
    int miracle;
    TableSetup setup;
    bool available;
  };
  const TableSetup none = [](Tables&) {};
  const TableSetup branches = [](Tables& tt) { settings::setSpellSchoolsUsed(tt, true); };
  // Everything is cleared first and class 14 switched on last; in the other order the clearing
  // would remove it again.
  const TableSetup onlyClass14 = [](Tables& tt) {
    allClasses(tt, false);
    classes::setInUse(tt, 14, true);
  };
  const TableSetup onlyClass4 = [](Tables& tt) {
    allClasses(tt, false);
    classes::setInUse(tt, 4, true);
  };
  // The numbers fall into ranges. Miracles 11 to 18 follow abilities 1 to 8, so 12 needs ability
  // 12 - 10 = 2. Miracles 19 to 33 follow classes 0 to 14, so 20 needs class 20 - 19 = 1. Miracles
  // 34 to 36 each need a class of their group, and class 14 is in none of them. Branches rule out
  // the class and group miracles tested here but not the ability one.
  const std::vector<Case> cases{
      {"the party's miracles", 1, branches, true},
      {"the battle's miracles stand in the list too", 6, none, true},
      {"the hit points' limit", 10, branches, true},
      {"the caster is lost", 38, branches, true},
      {"the caster dies", 37, onlyClass14, true},
      {"an ability with branches", 11, branches, true},
      {"an ability switched off", 12, [](Tables& tt) { settings::setAbilityUsed(tt, 2, false); }, false},
      {"its neighbour stays", 13, [](Tables& tt) { settings::setAbilityUsed(tt, 2, false); }, true},
      {"the last ability switched off", 18, [](Tables& tt) { settings::setAbilityUsed(tt, 8, false); }, false},
      {"a class with branches", 19, branches, false},
      {"the last class with branches", 33, branches, false},
      {"a class group with branches", 34, branches, false},
      {"a class out of use", 20, [](Tables& tt) { classes::setInUse(tt, 1, false); }, false},
      {"a class in use", 20, none, true},
      {"a class digit of 2 counts as in use", 21, [](Tables& tt) { tt.ClassTable(2, 0) = 2; }, true},
      {"only class 14: its own change", 33, onlyClass14, true},
      {"only class 14: no group of one skill", 34, onlyClass14, false},
      {"only class 14: no group of two skills", 35, onlyClass14, false},
      {"only class 14 belongs to no group", 36, onlyClass14, false},
      {"only class 4: its group", 35, onlyClass4, true},
      {"only class 4: not the first group", 34, onlyClass4, false},
      {"only class 4: not the third group", 36, onlyClass4, false},
      {"only class 4: another class", 24, onlyClass4, false},
      {"the second group without a class", 35,
       [](Tables& tt) {
         // Classes 4 to 9 are the second group. The classes outside it stay in use, so the refusal
         // comes from the group itself being empty.
         for (int k = 4; k <= 9; ++k) classes::setInUse(tt, k, false);
       },
       false},
  };
  for (const Case& c : cases) {
    // Setups change the tables in place, so each case gets its own set and the order of the cases
    // does not matter.
    const std::unique_ptr<Tables> fresh = everythingInUse();
    c.setup(*fresh);
    EXPECT_EQ(available(*fresh, c.miracle), c.available) << c.what;
  }
}

}  // namespace
}  // namespace tarno::data::miracles
