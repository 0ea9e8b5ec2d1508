// Identifying by class skill: the chances by level, the two draws, the
// curse and the release of the first item of its kind, and the list's keys
// and clicks.

#include "character/identifying.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/random.hpp"
#include "data/fields/ability_modifiers.hpp"
#include "data/fields/items.hpp"
#include "screen_rig.hpp"

namespace tarno::character {
namespace {

using test::ScreenRig;
namespace items = data::items;
namespace mods = data::modifiers;

TEST(Identifying, ChancesByLevel) {
  struct Case {
    int level, identify, curse;
  };
  // The chance to identify is 10 + 2 x level up to level 20 and then rises by 1 a level: 50 at 20,
  // 55 at 25. The chance of a curse is 34 - 2 x level up to level 10 and 24 - level after that, so
  // level 19 gives 5. It is not stopped at 0: level 25 gives -1.
  const std::vector<Case> cases{{1, 12, 32}, {9, 28, 16}, {10, 30, 14}, {19, 48, 5}, {20, 50, 4}, {25, 55, -1}};
  for (const Case& c : cases) {
    ScreenRig r;
    r.t.CharacterTable(2, 2) = c.level;
    EXPECT_EQ(identifyChance(r.t, 2), c.identify) << c.level;
    EXPECT_EQ(curseChance(r.t, 2), c.curse) << c.level;
  }
}

TEST(Identifying, ModifiersByTheThirdAndSeventhAbility) {
  ScreenRig r;
  r.t.CharacterTable(2, 11) = 1315;  // third ability 13
  r.t.CharacterTable(2, 13) = 1211;  // seventh ability 12
  // The two modifiers work in opposite directions: 5 raises the chance to identify from 12 to 17,
  // and 3 lowers the chance of a curse from 32 to 29. The ability is the upper pair of digits in
  // its column, 13 in 1315.
  mods::setModifier(r.t, mods::kAbility3Identification, 13, 5);
  mods::setModifier(r.t, mods::kAbility7DangerAvoidance, 12, 3);
  EXPECT_EQ(identifyChance(r.t, 2), 17);
  EXPECT_EQ(curseChance(r.t, 2), 29);
  r.t.CharacterTable(2, 11) = 4515;  // past the table: no modifier, and no error
  EXPECT_EQ(identifyChance(r.t, 2), 12);
}

/// カイ (row 2) of `level` carries armour 8 (cursed unless `plain`) in slot
/// 3, unidentified, behind an identified weapon and equipped armour.
struct Attempt {
  int level;
  // The first draw is for identifying. The second, for the curse, is made only if the first fails
  // on a cursed item that can be worn.
  std::vector<float> draws;
  int kind = items::kArmour;
  bool cursed = true;
  Identification result;
  int slot1, slot2, slot3;
  std::size_t drawsUsed;
};

TEST(Identifying, TheAttemptAndItsDraws) {
  // At level 1, 0.11 is within 12 and turns 8 into 10008. 0.13 misses; then 0.32 is still within
  // 32 and 0.33 is not. A curse makes slot 3 12008 and takes off the armour in slot 2, so 11012
  // becomes 10012. At level 25 even a draw of 0 fails against -1. At level 70 0.995 still fails,
  // so the chance stops short of certainty.
  const std::vector<Attempt> cases{
      {1, {0.11f}, items::kArmour, true, Identification::kIdentified, 10005, 11012, 10008, 1},
      {1, {0.13f, 0.0f}, items::kArmour, true, Identification::kCursed, 10005, 10012, 12008, 2},
      {1, {0.13f, 0.32f}, items::kArmour, true, Identification::kCursed, 10005, 10012, 12008, 2},
      {1, {0.13f, 0.33f}, items::kArmour, true, Identification::kFailed, 10005, 11012, 8, 2},
      {1, {0.5f}, items::kArmour, false, Identification::kFailed, 10005, 11012, 8, 1},
      {1, {0.5f}, items::kBelonging, true, Identification::kFailed, 10005, 11012, 8, 1},
      {25, {0.999f, 0.0f}, items::kArmour, true, Identification::kFailed, 10005, 11012, 8, 2},
      {70, {0.995f}, items::kArmour, false, Identification::kFailed, 10005, 11012, 8, 1},
      {70, {0.985f}, items::kArmour, false, Identification::kIdentified, 10005, 11012, 10008, 1},
  };
  for (const Attempt& c : cases) {
    ScreenRig r;
    r.t.CharacterTable(2, 2) = c.level;
    r.item(8, {.kind = c.kind});
    items::setCursed(r.t, 8, c.cursed);
    r.item(12, {.kind = items::kArmour});
    r.item(5, {.kind = items::kWeapon});
    r.slot(2, 1, 10005);
    r.slot(2, 2, 11012);
    r.slot(2, 3, 8);
    Random random = Random::scripted(c.draws);
    EXPECT_EQ(attemptIdentification(r.t, random, 2, 3), c.result) << c.level << " " << c.draws.front();
    EXPECT_EQ(r.slotValue(2, 1), c.slot1);
    EXPECT_EQ(r.slotValue(2, 2), c.slot2) << c.level << " " << c.draws.front();
    EXPECT_EQ(r.slotValue(2, 3), c.slot3) << c.level << " " << c.draws.front();
    // A plain item or a belonging must use one draw; a needless second one would shift the draws
    // that follow.
    EXPECT_EQ(random.scriptedUsed(), c.drawsUsed) << c.level << " " << c.draws.front();
  }
}

TEST(Identifying, TheCursedItemsOwnSlotIsSearchedLikeTheOthers) {
  ScreenRig r;
  r.item(8, {.kind = items::kArmour});
  items::setCursed(r.t, 8, true);
  r.slot(2, 1, 1008);  // the item itself, equipped and unidentified, comes first
  r.slot(2, 2, 11012);
  r.item(12, {.kind = items::kArmour});
  Random random = Random::scripted({0.5f, 0.0f});
  // The search for equipped armour to take off ends at the first match, which is the cursed item
  // in slot 1. It then goes on again as 12008, and the armour in slot 2 stays equipped.
  EXPECT_EQ(attemptIdentification(r.t, random, 2, 1), Identification::kCursed);
  EXPECT_EQ(r.slotValue(2, 1), 12008);
  EXPECT_EQ(r.slotValue(2, 2), 11012);
}

/// カイ's list with unidentified items in slots 3 to 2 + `count`: the slot
/// that one input picks, 0 for back, -1 when it means nothing.
int pickAfter(int count, const std::string& key, int x = -1, int y = -1) {
  ScreenRig r;
  r.t.SystemSettings(37) = 10;
  r.item(8, {.kind = items::kArmour});
  r.slot(2, 1, 10005);
  r.slot(2, 2, 10005);
  for (int n = 1; n <= count; ++n) r.slot(2, 2 + n, 8);
  // The picked slot is found by comparing, since identify does not report it.
  const std::vector<int> before = [&] {
    std::vector<int> v;
    for (int n = 1; n <= 10; ++n) v.push_back(r.slotValue(2, n));
    return v;
  }();
  // A draw of 0 identifies at once, so the picked slot changes from 8 to 10008 and no curse can
  // touch another slot.
  r.random = Random::scripted({0.0f});
  if (key.empty()) {
    r.script().click(x, y);
  } else {
    r.script().key(key);
  }
  try {
    identify(r.ctx, {3, 2});
  } catch (const platform::ProgramEnd&) {
    return -1;
  }
  for (int n = 1; n <= 10; ++n) {
    if (r.slotValue(2, n) != before[n - 1]) return n;
  }
  return 0;
}

TEST(Identifying, TheListsKeysAndClicks) {
  struct Case {
    int count;
    std::string key;
    int x, y;
    int slot;
  };
  // Slots 1 and 2 are identified, so key "1" is slot 3 and "8" with eight items is slot 10. Entry
  // 1 takes clicks from x 136 and y 243 to 275, and the back entry x 447 to 526. The letter "o"
  // does not stand for 0 here, as it does in the equipping list.
  const std::vector<Case> cases{
      {2, "1", -1, -1, 3},  {2, "2", -1, -1, 4},  {2, "3", -1, -1, -1}, {2, "0", -1, -1, 0},
      {2, "o", -1, -1, -1}, {8, "A", -1, -1, -1}, {8, "8", -1, -1, 10}, {2, "", 136, 243, 3},
      {2, "", 300, 275, 3}, {2, "", 135, 250, -1}, {2, "", 200, 242, -1}, {2, "", 200, 277, -1},
      {2, "", 447, 189, 0}, {2, "", 526, 223, 0},  {2, "", 527, 200, -1}, {2, "", 200, 280, 4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pickAfter(c.count, c.key, c.x, c.y), c.slot) << c.count << " " << c.key << " " << c.x << "," << c.y;
  }
}

TEST(Identifying, NothingToIdentifyEndsAtOnce) {
  ScreenRig r;
  r.slot(2, 1, 10005);
  // No input is scripted: if the list waited for a key, the script would end and the exception
  // would fail the test.
  identify(r.ctx, {3, 2});
  EXPECT_FALSE(r.shows(21, 11, "どのアイテムを鑑別しますか ?"));
}

}  // namespace
}  // namespace tarno::character
