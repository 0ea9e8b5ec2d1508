// Waking, flight, calls for help, friendliness and the gaze, driven from
// the edit screen of monster 1.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "data/fields/monsters.hpp"
#include "editor/monster/field_editors.hpp"
#include "monster_rig.hpp"

namespace tarno::editor::monster {
namespace {

using platform::Script;
using test::MonsterRig;

// Opens one behaviour editor at a time from the edit screen of monster 1, answers it through a
// script, then checks the raw field and the drawn text. Edited lets a test choose the starting
// cell and system setting 85, on which the friendliness question depends. The fields pack several
// values into their decimal digits, so the expected numbers also show that the neighbouring digits
// survive. The recommended chance and the gaze lookups are called directly as well, without a
// screen.
struct Edited : test::EditedMonster {
  Edited(int f, double cell, const Script& script, double setting85 = 0)
      : EditedMonster(f, cell, script, [=](data::Tables& t) { t.SystemSettings(85) = setting85; }) {}
};

using test::keyedAfterPick;

TEST(MonsterWaking, ShownAndStoredInItsRotation) {
  // The thousands digit holds the answer plus 6, modulo 10: 9 gives 15 and so 5, and 4 gives 0.
  // Read back, the digit 2 of 12345 shows as 6. An empty line counts as 0.
  for (const auto& [answer, stored] : std::vector<std::pair<const char*, double>>{
           {"9", 15345}, {"0", 16345}, {"4", 10345}, {"", 16345}}) {
    Edited e(20, 12345, keyedAfterPick("=", {answer}));
    EXPECT_EQ(e.at(20), stored) << answer;
  }
  Edited shown(20, 12345, keyedAfterPick("="));
  EXPECT_EQ(shown.rig.shown(25, 9, "現在は  6"), "現在は  6");
  EXPECT_EQ(shown.rig.shown(29, 6, "Input 0 - 9"), "Input 0 - 9");
}

TEST(MonsterFlightAndHelp, OnSwitchesOffAtOnceOffAsksTheChance) {
  struct Case {
    const char* key;
    int f;
    double before;
    std::vector<const char*> lines;
    double after;
  };
  // A ten-thousands digit of 0 means off, so the chances 1 to 9 are rotated over the digits 1 to
  // 9: 5 is kept as 1, 9 as 5 and 1 as 6. Switching off needs no answer, and an empty answer
  // leaves the field off.
  const std::vector<Case> cases{
      {"-", 12, 61100, {}, 1100},     {"-", 12, 1100, {"5"}, 11100}, {"-", 12, 1100, {"1"}, 61100},
      {"-", 12, 1100, {"9"}, 51100},  {"-", 12, 1100, {""}, 1100},   {"+", 13, 21100, {}, 1100},
      {"+", 13, 1100, {"7.9"}, 31100},
  };
  for (const Case& c : cases) {
    Script s = keyedAfterPick(c.key);
    for (const char* l : c.lines) s.line(l);
    Edited e(c.f, c.before, s);
    EXPECT_EQ(e.at(c.f), c.after) << c.key << " " << c.before;
  }
  Edited shown(12, 0, keyedAfterPick("-", {"5"}));
  EXPECT_EQ(shown.rig.shown(56, 11, "Yes （頻度  5 ）"), "Yes （頻度  5 ）");
}

TEST(MonsterFriendliness, TheFlagFlipsAndTheChanceIsAskedOnlyPerMonster) {
  // Going from 523 to 10523 asks nothing and returns to the sheet; the way back to 523 opens the
  // chance page.
  Edited off(14, 523, keyedAfterPick("*"), 490);
  EXPECT_EQ(off.at(14), 10523);
  EXPECT_EQ(off.rig.shown(0, 0, "Monster No   1"), "Monster No   1");

  Edited asked(14, 10523, keyedAfterPick("*"), 490);
  EXPECT_EQ(asked.at(14), 523);
  EXPECT_EQ(asked.rig.shown(15, 5, "モンスターの友好化度はどれにしますか ?"), "モンスターの友好化度はどれにしますか ?");
  EXPECT_EQ(asked.rig.shown(49, 10, "10 を推奨"), "10 を推奨");
  EXPECT_TRUE(asked.rig.hasGraphicText("552 385 1x1 13  100"));

  // The first press sets the flag without a question, the second clears it and asks, so one click
  // is enough. Choosing 100 stores 50 in the last two digits and leaves the 35 above them.
  Edited chosen(31, 3507, test::pickedFirst().key("*").key("*").click(570, 394), 490);
  EXPECT_EQ(chosen.at(31), 3550);

  // This test does not put 490 in setting 85: the flag still flips, but no chance is asked and
  // field 31 keeps its value.
  MonsterRig notice(keyedAfterPick("*"));
  notice.t().MonsterTable(0, 14) = 10523;
  notice.t().MonsterTable(0, 31) = 3507;
  notice.edit();
  EXPECT_EQ(notice.t().MonsterTable(0, 14), 523);
  EXPECT_EQ(notice.t().MonsterTable(0, 31), 3507);
  EXPECT_EQ(notice.shown(61, 12, "難易度(１)２で設定"), "難易度(１)２で設定");

  for (const auto& [type, recommended] : std::vector<std::pair<int, int>>{
           {0, 10}, {1, 5}, {2, 15}, {3, 3}, {4, 50}, {6, 25}, {11, 50}, {14, 30}}) {
    EXPECT_EQ(recommendedFriendliness(type), recommended) << type;
  }
}

TEST(MonsterGaze, TheStripSplitsAtItsOwnPlacesAndKeysMapToCodes) {
  struct Case {
    int x, y;
    std::optional<int> code;
  };
  // From left to right the strip gives codes 0, 1, 3, 2, so x 401 is code 3 and x 501 is code 2.
  // Keys 2 and 3 cross over in the same way.
  const std::vector<Case> cases{
      {224, 420, 0}, {303, 420, 0}, {304, 420, 1}, {400, 420, 1}, {401, 420, 3},           {500, 420, 3},
      {501, 420, 2}, {576, 420, 2}, {223, 420, std::nullopt},     {577, 420, std::nullopt}, {300, 395, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(gazeAt(c.x, c.y), c.code) << c.x << "," << c.y;
  EXPECT_EQ(gazeOfKey("0"), 0);
  EXPECT_EQ(gazeOfKey("1"), 1);
  EXPECT_EQ(gazeOfKey("2"), 3);
  EXPECT_EQ(gazeOfKey("3"), 2);
  EXPECT_EQ(gazeOfKey("4"), std::nullopt);

  // The gaze is the ten-thousands digit, so clearing it leaves 523.
  Edited cleared(4, 10523, keyedAfterPick("O").key("0"));
  EXPECT_EQ(cleared.at(4), 523);
  Edited clicked(4, 523, test::pickedFirst().key("O").click(401, 420));
  EXPECT_EQ(clicked.rig.shown(16, 22, "麻痺"), "麻痺");
  Edited asked(4, 523, keyedAfterPick("O"));
  EXPECT_TRUE(asked.rig.hasGraphicText("208 404 1x1 13 0   なし    1   眠り    2   麻痺    3   石化"));
}

}  // namespace
}  // namespace tarno::editor::monster
