// Copying, deleting and inserting whole items: which names stand under
// which numbers afterwards, what the adventurers carry, and what stays in
// its row.

#include "editor/item/item_moves.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/defaults.hpp"
#include "data/fields/items.hpp"

namespace tarno::editor::item {
namespace {

/// A hand-made scenario whose item n is named "I<n>", carries bits n MOD
/// 8192 and the frequency n MOD 9 of its monster row; row 0 of the roster
/// carries `slots` (whole values, slots 1-8, eight slots in use).
struct Moves {
  std::unique_ptr<data::Tables> tables = std::make_unique<data::Tables>();
  data::Tables& t = *tables;

  explicit Moves(const std::vector<int>& slots) {
    data::defaults::setHandMade(t, 1);
    for (int n = 1; n <= data::kItemCount; ++n) {
      t.ItemNames(n, 0) = "I" + std::to_string(n);
      t.ItemTable(n, 26) = (n % 9) * 10000 + n;
    }
    t.SystemSettings(37) = 8;
    for (std::size_t s = 0; s < slots.size(); ++s) t.CharacterTable(0, 14 + static_cast<int>(s)) = slots[s];
  }
  std::vector<int> carried() const {
    std::vector<int> v;
    for (int s = 14; s < 22; ++s) v.push_back(static_cast<int>(t.CharacterTable(0, s)));
    return v;
  }
};

TEST(ItemMoves, DeleteAndInsertRenumberTheItemsAndWhatIsCarried) {
  enum Op { Delete, Insert };
  struct Case {
    Op op;
    int item;
    std::vector<std::pair<int, std::string>> names;  ///< number → true name afterwards
    std::vector<int> carriedAfter;
  };
  const std::vector<int> carried{4, 1005, 5, 11006, 2360, 10359, 2, 0};
  const std::vector<Case> cases{
      {Delete, 5, {{4, "I4"}, {5, "I6"}, {359, "I360"}, {360, ""}}, {4, 11005, 2359, 10358, 2, 0, 0, 0}},
      {Delete, 2, {{1, "I1"}, {2, "I3"}, {359, "I360"}}, {3, 1004, 4, 11005, 2359, 10358, 0, 0}},
      {Delete, 360, {{359, "I359"}, {360, ""}}, {4, 1005, 5, 11006, 10359, 2, 0, 0}},
      {Insert, 5, {{4, "I4"}, {5, ""}, {6, "I5"}, {360, "I359"}}, {4, 1006, 6, 11007, 10360, 2, 0, 0}},
      {Insert, 2, {{2, ""}, {3, "I2"}, {360, "I359"}}, {5, 1006, 6, 11007, 10360, 3, 0, 0}},
      {Insert, 360, {{359, "I359"}, {360, ""}}, {4, 1005, 5, 11006, 10359, 2, 0, 0}},
  };
  for (const Case& c : cases) {
    Moves m(carried);
    const std::string what = std::string(c.op == Delete ? "delete " : "insert ") + std::to_string(c.item);
    if (c.op == Delete) {
      deleteItem(m.t, c.item);
    } else {
      insertItem(m.t, c.item);
    }
    for (const auto& [n, name] : c.names) EXPECT_EQ(m.t.ItemNames(n, 0), name) << what << ": " << n;
    EXPECT_EQ(m.carried(), c.carriedAfter) << what;
    // The monster frequencies stay in their rows.
    for (const int n : {c.item, 360}) EXPECT_EQ(static_cast<int>(m.t.ItemTable(n, 26).value()) / 10000, n % 9) << what;
  }
}

TEST(ItemMoves, ANewItemIsTheBlankLargeWeapon) {
  Moves m({});
  insertItem(m.t, 7);
  EXPECT_EQ(data::items::kind(m.t, 7), data::items::kLargeWeapon);
  EXPECT_EQ(data::items::followOnItem(m.t, 7), 1);
  EXPECT_EQ(static_cast<int>(m.t.ItemTable(7, 26).value()), 70000);
}

TEST(ItemMoves, OtherItemNumbersAreNotRenumbered) {
  Moves m({});
  data::items::setFollowOnItem(m.t, 20, 15);
  deleteItem(m.t, 10);
  EXPECT_EQ(data::items::followOnItem(m.t, 19), 15);
  EXPECT_EQ(m.t.ItemNames(15, 0), "I16");
}

TEST(ItemMoves, ACopyUnequipsTheTargetsCarriedCopiesOnly) {
  Moves m({1007, 12007, 1003, 10007});
  copyItem(m.t, 3, 7);
  EXPECT_EQ(m.t.ItemNames(7, 0), "I3");
  EXPECT_EQ(m.carried(), (std::vector<int>{7, 10007, 1003, 10007, 0, 0, 0, 0}));

  Moves self({1003, 2003});
  copyItem(self.t, 3, 3);
  EXPECT_EQ(self.t.ItemNames(3, 0), "I3");
  EXPECT_EQ(self.carried(), (std::vector<int>{3, 3, 0, 0, 0, 0, 0, 0}));

  Moves ontoOne({});
  copyItem(ontoOne.t, 9, 1);
  EXPECT_EQ(ontoOne.t.ItemNames(1, 0), "I9");
  EXPECT_EQ(static_cast<int>(ontoOne.t.ItemTable(1, 26).value()), 10009);
}

}  // namespace
}  // namespace tarno::editor::item
