// The picking pages answered by clicks at the edges of their cells and
// buttons: which clicks pick, which turn the page, which wait on.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "editor/monster/edit_screen.hpp"
#include "monster_rig.hpp"

namespace tarno::editor::monster {
namespace {

using platform::Script;
using test::MonsterRig;

/// The copy-target page after `clicks`; the row picked, 999 for the cancel,
/// or nothing when the clicks ran out first.
std::optional<int> copyTarget(const std::vector<std::pair<int, int>>& clicks, MonsterState state = {}) {
  Script script;
  for (const auto& [x, y] : clicks) script.click(x, y);
  MonsterRig rig(script);
  try {
    // A cancel comes back as an empty optional, which is turned into 999, a number no row has.
    // That leaves the empty result free to mean that the script ran out.
    return pickCopyTarget(rig.ctx, state).value_or(999);
  } catch (const platform::ProgramEnd&) {
    return std::nullopt;
  }
}

TEST(MonsterPick, ACellPicksFromItsEdgesInward) {
  struct Case {
    int x, y;
    std::optional<int> row;
  };
  const std::vector<Case> cases{
      {26, 0, 0},       {25, 0, std::nullopt},  {109, 17, 0},   {110, 17, std::nullopt}, {109, 18, 1},
      {131, 0, std::nullopt}, {132, 0, 20},           {215, 359, 39}, {216, 342, std::nullopt}, {556, 342, 119},
      {60, 360, std::nullopt}, {60, 383, std::nullopt}, {100, 400, std::nullopt}, {86, 400, std::nullopt},
      {85, 400, 999},   {1, 384, 999},          {0, 400, std::nullopt}, {85, 426, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(copyTarget({{c.x, c.y}}), c.row) << c.x << "," << c.y;
}

TEST(MonsterPick, TheNextPageWrapsAndIsKept) {
  MonsterState state;
  state.page = 2;
  // Three pages of 120 rows make 360, so the page after page 2 is page 0.
  EXPECT_EQ(copyTarget({{580, 425}, {26, 0}}, state), 0);
  EXPECT_EQ(copyTarget({{440, 384}, {556, 342}}), 239);
  EXPECT_EQ(copyTarget({{439, 400}, {26, 0}}), 0);

  // Two turns lead to page 2, whose first cell is row 2 * 120 = 240.
  MonsterRig rig(Script().click(500, 400).click(500, 400).click(26, 0));
  MonsterState kept;
  EXPECT_EQ(selectMonster(rig.ctx, kept), MonsterStep::Screen);
  EXPECT_EQ(kept.current, 240);
  EXPECT_EQ(kept.page, 2);
}

TEST(MonsterPick, TheCopyPageShowsItsOwnButtonsAndQuestion) {
  MonsterRig rig{Script()};
  MonsterState state;
  // With no input the page is drawn and then the wait for an answer throws, which leaves the
  // finished page to be read.
  EXPECT_THROW(pickCopyTarget(rig.ctx, state), platform::ProgramEnd);
  EXPECT_EQ(rig.at(12, 21), "何番のモンスターのところにコピーしますか ?");
  EXPECT_EQ(rig.shown(2, 22, "取り消し"), "取り消し");
  EXPECT_EQ(rig.at(56, 22), "次のページを見る");
  EXPECT_EQ(rig.at(24, 23), "（キーボード入力はできません）");
}

TEST(MonsterPick, KeysDoNothingOnTheSelectionPage) {
  // Had a key counted as an answer, the click on the second cell could not be what sets row 1.
  MonsterRig rig(Script().key("1").key("0").keyCode(13).click(60, 27));
  MonsterState state;
  EXPECT_EQ(selectMonster(rig.ctx, state), MonsterStep::Screen);
  EXPECT_EQ(state.current, 1);
}

}  // namespace
}  // namespace tarno::editor::monster
