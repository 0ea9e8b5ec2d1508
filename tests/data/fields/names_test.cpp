#include "data/fields/names.hpp"

#include <gtest/gtest.h>

#include <string>

#include "data/fields/items.hpp"
#include "data/fields/monsters.hpp"
#include "tables_fixture.hpp"

namespace tarno::data::names {
namespace {

/// Every row of both tables holds a name, the items' row 0 (no item) too, so
/// that an empty answer can only come from the reader's bounds.
class NamesTest : public testing::TablesTest {
 protected:
  NamesTest() {
    for (int item = 0; item <= kItemCount; ++item) t.ItemNames(item, items::kTrueName) = "item " + std::to_string(item);
    for (int row = 0; row < kMonsterCount; ++row) {
      t.MonsterNames(row, monsters::kTrueName) = "monster " + std::to_string(row);
    }
  }
};

TEST_F(NamesTest, NamesOnlyTheRowsOfEachTable) {
  struct Case {
    const char* what;
    bool item;
    int number;
    const char* name;
  };
  const Case cases[] = {
      {"item 1, the first", true, 1, "item 1"},
      {"item 360, the last", true, 360, "item 360"},
      {"item 0, no item", true, 0, ""},
      {"item 361, past the last", true, 361, ""},
      {"item -1", true, -1, ""},
      {"monster row 0, the first", false, 0, "monster 0"},
      {"monster row 359, the last", false, 359, "monster 359"},
      {"monster row -1", false, -1, ""},
      {"monster row 360, past the last", false, 360, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.item ? itemName(t, c.number) : monsterName(t, c.number), c.name) << c.what;
  }
}

}  // namespace
}  // namespace tarno::data::names
