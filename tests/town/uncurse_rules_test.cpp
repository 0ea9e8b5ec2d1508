// The uncursing's marks, by the slot's state, the item's curse and its
// alignment rule; and the n-th item of a member whose slots have a hole.

#include "town/uncurse_rules.hpp"

#include <gtest/gtest.h>


#include "data/fields/adventurers.hpp"
#include "data/fields/items.hpp"
#include "data/fields/rule_settings.hpp"
#include "party/carrying.hpp"
#include "support/fresh_tables.hpp"

namespace tarno::town {
namespace {

namespace adv = data::adventurers;
namespace items = data::items;
namespace rules = data::settings;

constexpr int kRow = 0;
constexpr int kItem = 5;

struct Uncurse : tarno::test::FreshTables {
  Uncurse() { rules::setItemSlots(t, 10); }
  void slot(int s, double v) { t.CharacterTable(kRow, adv::field::kFirstItemSlot + s - 1) = v; }
};

TEST_F(Uncurse, MarksAnEquippedItemThatIsCursedOrBarredByAlignment) {
  struct Case {
    double slotValue;
    bool itemCursed;
    int rule;
    bool alignmentsUsed;
    bool marked;
  };
  const std::vector<Case> cases{
      {2005, false, 0, false, true},  // cursed in the slot
      {1005, true, 0, false, true},   // the item itself cursed
      {5, true, 0, false, false},     // cursed but carried
      {1005, false, 0, false, false},
      {11005, false, 3, true, true},  // evil only, worn by the neutral
      {1005, false, 3, false, false},
      {1005, false, 2, true, false},
      {1005, false, 5, true, false},
      {1005, false, 6, true, true},
      {0, false, 0, false, false},
  };
  adv::setAlignment(t, kRow, adv::kNeutral);
  for (const Case& c : cases) {
    slot(1, c.slotValue);
    items::setCursed(t, kItem, c.itemCursed);
    items::setAlignmentRule(t, kItem, c.rule);
    rules::setAlignmentUsed(t, c.alignmentsUsed);
    EXPECT_EQ(curseMarked(t, kRow, 1), c.marked) << c.slotValue << " rule " << c.rule;
  }
}

TEST_F(Uncurse, TheNthItemPassesOverHoles) {
  slot(1, 5);
  slot(2, 10000);  // a hole a broken item left, identified
  slot(3, 7);
  EXPECT_EQ(party::occupiedSlot(t, kRow, 1), 1);
  EXPECT_EQ(party::occupiedSlot(t, kRow, 2), 3);
  EXPECT_EQ(party::occupiedSlot(t, kRow, 3), 0);
  EXPECT_EQ(party::occupiedSlot(t, kRow, 0), 0);
}

}  // namespace
}  // namespace tarno::town
