// The corrosion editor's screens: the mode, the rate menu and the three
// rate screens, driven from the edit screen of monster 1.

#include "editor/monster/corrosion.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "monster_rig.hpp"

namespace tarno::editor::monster {
namespace {

using platform::Script;
using test::MonsterRig;

// Checks how fields 24 and 25 change as a script walks from the edit screen to the mode screen,
// the rate menu and the rate screens. Field 24 packs a mode digit and two rates: 12550 is mode 1
// with 25 and 50. Field 25 holds the struck rate above two digits that stay as they were. Modes 1
// and 2 lead to the menu, and a chosen rate leads back there; mode 0 goes straight to the struck
// rate and from it to the edit screen.
struct Edited {
  // Both cells are written before edit(), because the whole script plays inside that call.
  Edited(double f24, double f25, const Script& script) : rig(script) {
    rig.t().MonsterTable(0, 24) = f24;
    rig.t().MonsterTable(0, 25) = f25;
    rig.edit();
  }
  double at(int f) { return rig.t().MonsterTable(0, f); }
  MonsterRig rig;
};

Script corroding(std::initializer_list<const char*> keys) {
  Script s = test::pickedFirst().key("P");
  for (const char* k : keys) s.key(k);
  return s;
}

TEST(MonsterCorrosion, TheModeScreenAndMenuTakeTheirBandsInsideOneRectangle) {
  struct Case {
    int x, y;
    std::optional<std::size_t> mode, menu;
  };
  // The two screens share their first two bands but not the third: it ends at y 292 on the mode
  // screen and at 306 on the menu, where a fourth band follows from 307. Both accept x 172 to 376.
  const std::vector<Case> cases{
      {172, 158, 0, 0},           {376, 197, 0, 0},           {200, 198, 1, 1},
      {200, 252, 1, 1},           {200, 253, 2, 2},           {200, 292, 2, 2},
      {200, 293, std::nullopt, 2}, {200, 306, std::nullopt, 2}, {200, 307, std::nullopt, 3},
      {200, 346, std::nullopt, 3}, {200, 347, std::nullopt, std::nullopt}, {171, 200, std::nullopt, std::nullopt},
      {377, 200, std::nullopt, std::nullopt}, {200, 157, std::nullopt, std::nullopt},
  };
  const auto tables = std::make_unique<data::Tables>();
  const auto mode = corrosionModeEntries();
  const auto menu = corrosionMenuEntries(*tables, 0);
  for (const Case& c : cases) {
    EXPECT_EQ(ui::entryAt(mode, c.x, c.y), c.mode) << c.x << "," << c.y;
    EXPECT_EQ(ui::entryAt(menu, c.x, c.y), c.menu) << c.x << "," << c.y;
  }
}

TEST(MonsterCorrosion, TheModeKeepsBothRates) {
  // The key is one above the stored digit, so 3 turns mode 1 into mode 2.
  EXPECT_EQ(Edited(12550, 0, corroding({"3"})).at(24), 22550);
  // 0 chooses nothing on the mode screen, which waits on until the 1. Clearing the mode leaves
  // 2550, so the rates are still there when a mode is set again.
  EXPECT_EQ(Edited(12550, 0, corroding({"0", "1"})).at(24), 2550);
  Edited again(2550, 0, corroding({"2"}));
  EXPECT_EQ(again.at(24), 12550);
  EXPECT_EQ(again.rig.shown(56, 9, "現在は  25 %"), "現在は  25 %");
  EXPECT_EQ(again.rig.shown(56, 12, "現在は  50 %"), "現在は  50 %");
}

TEST(MonsterCorrosion, ScreensInTurn) {
  Edited shown(0, 0, corroding({"0"}));
  EXPECT_EQ(shown.rig.shown(14, 3, "モンスターの腐食能力はどれにしますか ?"), "モンスターの腐食能力はどれにしますか ?");
  EXPECT_EQ(shown.rig.shown(16, 5, "（直接攻撃時のキャラクターの防具の腐食）"), "（直接攻撃時のキャラクターの防具の腐食）");
  EXPECT_EQ(shown.rig.shown(22, 19, "現在は  1"), "現在は  1");

  Edited menu(0, 0, test::pickedFirst().key("P").click(200, 205).key("2"));
  EXPECT_EQ(menu.rig.shown(16, 3, "どれを変更しますか ?"), "どれを変更しますか ?");
  // In field 24 a rate of 00 reads as 100 %.
  EXPECT_EQ(menu.rig.shown(56, 9, "現在は 100 %"), "現在は 100 %");
  EXPECT_EQ(menu.rig.shown(56, 12, "現在は 100 %"), "現在は 100 %");

  // Entry 2 is refused in mode 1, by key and by click.
  Edited refused(10000, 0, corroding({"2", "2"}).click(200, 220).key("1").click(318, 250).key("0"));
  // The click at 318, 250 put 25 above the last two digits, and the closing 0 left the menu for
  // the sheet.
  EXPECT_EQ(refused.at(24), 12500);
  EXPECT_EQ(refused.rig.shown(17, 23, "25 %"), "25 %");

  // Mode 2 does open entry 2. The 100 picked there is stored as 00, so the field reads 20000.
  Edited failure(0, 0, corroding({"3", "2"}).click(570, 394));
  EXPECT_EQ(failure.at(24), 20000);
  EXPECT_EQ(failure.rig.shown(16, 3, "どれを変更しますか ?"), "どれを変更しますか ?");
}

TEST(MonsterCorrosion, TheStruckRateReturnsToTheEditScreenInModeNone) {
  Edited asked(0, 3537, corroding({"1"}));
  EXPECT_EQ(asked.rig.shown(14, 3, "モンスターが直接攻撃を受けた際の腐食率はどれにしますか ?"),
            "モンスターが直接攻撃を受けた際の腐食率はどれにしますか ?");
  EXPECT_EQ(asked.rig.shown(20, 7, "現在は  35"), "現在は  35");

  // Field 25 has room for the full number, so 100 becomes 10037 rather than wrapping to 00.
  Edited none(0, 3537, corroding({"1"}).click(570, 394));
  EXPECT_EQ(none.at(25), 10037);
  EXPECT_EQ(none.rig.shown(31, 23, "100 %"), "100 %");

  // A 0 in field 25 therefore really means 0 %, and with mode 2 the choice ends on the menu
  // instead of the sheet.
  Edited zero(20000, 3537, corroding({"3", "3"}).click(20, 214));
  EXPECT_EQ(zero.at(25), 37);
  EXPECT_EQ(zero.rig.shown(56, 15, "現在は   0 %"), "現在は   0 %");
}

}  // namespace
}  // namespace tarno::editor::monster
