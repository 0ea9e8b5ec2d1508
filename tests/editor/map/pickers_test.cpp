// The item picker over a page of the item list, and the facing picker.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "editor/map/pickers.hpp"
#include "map_rig.hpp"

namespace tarno::editor::map {
namespace {

using platform::Script;
using test::MapRig;

TEST(ItemPick, ClicksPickAnItemNoneOrTheNextPage) {
  struct Case {
    int page;
    bool offerNone;
    Script clicks;  ///< an ignored click, if any, comes first
    std::optional<int> picked;
    int pageAfter;
  };
  // A page holds 6 columns of 20 rows, 120 items, numbered down each column. On page 2 the last
  // place is 2 * 120 + 120 = 360, and the click at (132, 20) hits column 2, row 2: 20 + 2 = 22.
  // None is picked as 0 and counts only when offered.
  const std::vector<Case> cases{
      {1, false, Script().click(26, 0), 121, 1},
      {2, false, Script().click(639, 359), 360, 2},
      {0, false, Script().click(110, 5).click(109, 5), 1, 0},
      {0, false, Script().click(20, 5).click(132, 20), 22, 0},
      {0, true, Script().click(40, 385).click(40, 386), 0, 0},
      {0, false, Script().click(40, 400).click(27, 18), 2, 0},
      {2, true, Script().click(440, 384), std::nullopt, 0},
      {0, false, Script().click(300, 370).click(580, 425), std::nullopt, 1},
      {0, false, Script().key("5").click(27, 36), 3, 0},
  };
  for (const Case& c : cases) {
    MapRig m(c.clicks);
    m.state().itemPage = c.page;
    itemPage(m.ctx, m.state());
    // Turning the page returns no pick and leaves the new page in the state, with page 2 followed
    // by page 0.
    EXPECT_EQ(itemPick(m.ctx, m.state(), c.offerNone), c.picked) << c.page;
    EXPECT_EQ(m.state().itemPage, c.pageAfter);
    EXPECT_EQ(m.at(19, 23), "（キーボード入力はできません）");
  }
}

TEST(FacingPick, KeysAndButtonsChooseOneOfFifteenSets) {
  struct Case {
    Script input;  ///< a refused input, if any, comes first
    int choice;
  };
  // Digits give 1 to 9 and letters in either case 10 to 15; "0" and "G" are refused. The fifteen
  // rows are 18 pixels high from y 126, so y 144 is row 2 and y 396 lies just below the last.
  const std::vector<Case> cases{
      {Script().key("a"), 10},       {Script().key("A"), 10},      {Script().key("F"), 15},
      {Script().key("0").key("9"), 9}, {Script().key("G").key("1"), 1}, {Script().keyCode(30).key("2"), 2},
      {Script().click(400, 125).click(392, 126), 1}, {Script().click(488, 395), 15},
      {Script().click(400, 396).click(489, 200).click(400, 144), 2},
  };
  for (const Case& c : cases) {
    MapRig m(c.input);
    EXPECT_EQ(facingPick(m.ctx), c.choice);
    EXPECT_EQ(m.at(47, 21), "F  西と北と東");
  }
}

}  // namespace
}  // namespace tarno::editor::map
