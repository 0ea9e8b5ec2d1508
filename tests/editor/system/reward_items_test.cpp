// Items L, K, N and P of the difficulty (1) list: the rewards for clearing
// the scenario, the ageing on going down into the dungeon, the bonus-point
// ease and the wipe-out loss.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/treasure.hpp"
#include "list_rig.hpp"

namespace tarno::editor::system {
namespace {

using platform::Script;
using test::ListRun;
namespace settings = data::settings;

// The field whose tens digits, over rows 0 to 3, together hold the number of days.
constexpr int kAgeField = 8;

/// Rows 0-3 of the treasure ranks with field 8 at `cells`.
std::function<void(data::Tables&)> ageCells(std::array<int, 4> cells) {
  // The array is captured by value because the returned function runs later, inside `ListRun`,
  // when this function's parameter is gone.
  return [cells](data::Tables& t) {
    for (int row = 0; row < 4; ++row) t.TreasureRankTable(row, kAgeField) = cells[static_cast<std::size_t>(row)];
  };
}

std::array<int, 4> ageCellsOf(ListRun& r) {
  std::array<int, 4> cells{};
  for (int row = 0; row < 4; ++row) {
    cells[static_cast<std::size_t>(row)] = static_cast<int>(r.e.tables->TreasureRankTable(row, kAgeField).value());
  }
  return cells;
}

TEST(DescentAgeing, TypedDaysBecomeTheCodeInTheTensDigits) {
  struct Case {
    const char* typed;
    std::array<int, 4> before;
    std::array<int, 4> after;
  };
  // Each row holds one decimal digit of the code in its tens place, row 0 the lowest. From 2 days
  // up the code is days - 2: 7300 gives 7298, so rows 0 to 3 take 8, 9, 2 and 7. The days 0 and 1
  // have codes of their own, 7300 and 7400, above that range. A fraction is dropped, so 12.9
  // counts as 12 and gives code 10. The 1201 row shows that digits above the tens are kept.
  const Case cases[] = {
      {"0", {201, 201, 201, 201}, {201, 201, 231, 271}},
      {"1", {201, 201, 201, 201}, {201, 201, 241, 271}},
      {"2", {201, 201, 201, 201}, {201, 201, 201, 201}},
      {"7300", {201, 201, 201, 201}, {281, 291, 221, 271}},
      {"7300", {1201, 201, 201, 201}, {1281, 291, 221, 271}},
      {"12.9", {201, 201, 201, 201}, {201, 211, 201, 201}},
      {"", {201, 201, 201, 201}, {201, 201, 231, 271}},
  };
  for (const Case& c : cases) {
    ListRun r(Script().key("k").line(c.typed), {}, ageCells(c.before));
    EXPECT_EQ(ageCellsOf(r), c.after) << c.typed;
    EXPECT_TRUE(r.onList()) << c.typed;
  }
}

TEST(DescentAgeing, OutOfRangeDrawsTheScreenAgain) {
  ListRun shown(Script().key("k"), {}, ageCells({201, 201, 201, 201}));
  // Tens digits of 0 in all four rows make code 0, which reads as 2 days.
  EXPECT_EQ(shown.e.at(23, 10), "Input 0 - 7300    現在は  2  日");
  EXPECT_EQ(shown.e.at(23, 15), "（キーボード入力のみです）");
  // One step past either end of the range: nothing may be stored, and the question must stand on
  // the screen again.
  for (const char* typed : {"7301", "-1"}) {
    ListRun r(Script().key("k").line(typed), {}, ageCells({201, 201, 201, 201}));
    EXPECT_EQ(ageCellsOf(r), (std::array<int, 4>{201, 201, 201, 201})) << typed;
    EXPECT_EQ(r.e.at(15, 7), "迷宮に降りる際に年齢は何日増加しますか ?") << typed;
    EXPECT_EQ(r.e.at(23, 15), "（キーボード入力のみです）") << typed;
  }
  // After the refused 7301 the same entry still takes 7300 and goes back to the list.
  ListRun done(Script().key("k").line("7301").line("7300"));
  EXPECT_EQ(done.e.at(40, 19), " 7300  日");
}

TEST(Rewards, BothEntriesStoreTheWholeCell) {
  // Experience is asked first and gold second, so one script needs two lines. The old 7 is
  // replaced outright, with no code or neighbouring digits to keep.
  ListRun r(Script().key("l").line("5").line("100"), {{settings::kCompletionExperienceCell, 7}});
  EXPECT_EQ(r.cell(settings::kCompletionExperienceCell), 5);
  EXPECT_EQ(r.cell(settings::kCompletionGoldCell), 100);
  // The cells count in units of ten thousand, so 5 and 100 are listed as 50000 and 1000000.
  EXPECT_EQ(r.e.at(40, 20), "  50000         1000000");
  ListRun zero(Script().key("l").line("0").line("0"), {{settings::kCompletionGoldCell, 3}});
  EXPECT_EQ(zero.cell(settings::kCompletionGoldCell), 0);
  // The script stops after the first answer, which leaves the gold question on the screen with the
  // stored 3 as its current value.
  ListRun asked(Script().key("l").line("5"), {{settings::kCompletionGoldCell, 3}});
  EXPECT_EQ(asked.e.at(9, 7), "シナリオクリア時に得られる金はいくらにしますか ?           （万単位）");
  EXPECT_EQ(asked.e.at(55, 9), "現在は  3");
  EXPECT_EQ(asked.e.at(29, 8), "Input 0 - 100");
}

TEST(BonusPoints, EaseStoresItsCodeAboveTheOtherDigits) {
  struct Case {
    const char* ease;
    int after;
  };
  // The code is (ease + 4) % 9, placed from digit 4 up, with 380 kept below it: 5 gives 0, 9 gives
  // 4, 1 gives 5 and 4 gives 8.
  const Case cases[] = {{"5", 380}, {"9", 40380}, {"1", 50380}, {"4", 80380}};
  for (const Case& c : cases) {
    ListRun r(Script().key("n").line(c.ease), {{settings::kBonusPointsCell, 380}});
    EXPECT_EQ(r.cell(settings::kBonusPointsCell), c.after) << c.ease;
  }
}

TEST(BonusPoints, TheScaleStandsUnderTheGridOnlyAfterAClick) {
  ListRun byKey(Script().key("n"), {{settings::kBonusPointsCell, 380}});
  EXPECT_EQ(byKey.e.at(0, 13), "");
  EXPECT_EQ(byKey.e.at(25, 9), "現在は  5");
  ListRun byClick(Script().click(100, 400));
  EXPECT_EQ(byClick.e.at(7, 13), "困難 　　　　　　　　　　　　　　　容易");
  // The first click picks the item on the list, the second the grid's column 9, which starts at x
  // 16 + 36 * 9 = 340.
  ListRun stored(Script().click(100, 400).click(355, 214));
  // `rfind` with position 0 can match at the start alone, so this is a prefix test that ignores
  // the rest of the row.
  EXPECT_EQ(stored.e.at(40, 22).rfind(" 9 ", 0), 0u);
}

TEST(WipeOutLoss, TheDegreeReplacesEverythingFromDigit4) {
  struct Case {
    int before;
    const char* degree;
    int after;
  };
  // The degree is stored as it is, without a code. All digits from the ten-thousands up give way
  // to it, so 981234 with degree 3 becomes 31234 and not 931234. The low four digits must stay, as
  // the trap rules keep their drops there.
  const Case cases[] = {{1234, "7", 71234}, {981234, "3", 31234}, {51234, "0", 1234}};
  for (const Case& c : cases) {
    ListRun r(Script().key("p").line(c.degree), {{settings::kChestTrapSkillCell, c.before}});
    EXPECT_EQ(r.cell(settings::kChestTrapSkillCell), c.after) << c.before;
  }
  // Reading takes the whole part above digit 3 as well, so 121234 shows 12, though that is more
  // than one digit.
  ListRun byKey(Script().key("p"), {{settings::kChestTrapSkillCell, 121234}});
  EXPECT_EQ(byKey.e.at(27, 18), "５を推奨");
  EXPECT_EQ(byKey.e.at(0, 13), "");
  EXPECT_EQ(byKey.e.at(25, 9), "現在は  12");
  ListRun byClick(Script().click(100, 420));
  EXPECT_EQ(byClick.e.at(7, 13), "小 　　　　　　　　　　　　　　　大");
}

}  // namespace
}  // namespace tarno::editor::system
