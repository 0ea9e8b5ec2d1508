// The difficulty (1) screen driven from the system editor's menu: its keys
// and click edges, the refusals, and every built item's store on worked
// values, in both input modes.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "list_rig.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/settings_cells.hpp"
#include "platform/headless/script.hpp"

namespace tarno::editor::system {
namespace {

using platform::Script;
using test::ListRun;
namespace settings = data::settings;
namespace cells = data::settings::cells;

TEST(DifficultyScreen, ShowsTheListWithItsPromptAndButtons) {
  ListRun r(Script{}, {{settings::kWanderingMonstersCell, 10}});
  EXPECT_TRUE(r.onList());
  EXPECT_EQ(r.e.at(40, 0), " 10");
  // The strings open with the drawing position. The level one state is drawn apart from its label,
  // at x 610, so a toggle can be seen in that text alone.
  EXPECT_TRUE(r.hasGraphicText("450 415 1x1 13 0 ＭＥＮＵに戻る"));
  EXPECT_TRUE(r.hasGraphicText("450 2 1x1 13 Q  レベル１特例"));
  EXPECT_TRUE(r.hasGraphicText("610 2 1x1 13 有"));
}

// Walks both sides of each border. Rows answer from x 8 to 300 and change between y 17 and 18; x
// 301 and 461 lie in the dead strip before the buttons, which begin at 462.
TEST(DifficultyScreen, ClickEdges) {
  struct Case {
    int x, y;
    const char* what;  // "list", "menu", "wandering", "friendly", "level one", "P"
  };
  const Case cases[] = {
      {7, 5, "list"},         {8, 5, "wandering"},    {300, 5, "wandering"}, {301, 5, "list"},
      {461, 5, "list"},       {462, 5, "level one"},  {462, 18, "level one"}, {462, 19, "list"},
      {100, 17, "wandering"}, {100, 18, "friendly"},  {462, 413, "list"},    {462, 414, "menu"},
      {639, 431, "menu"},     {100, 431, "P"},
  };
  for (const Case& c : cases) {
    ListRun r(Script().click(c.x, c.y));
    // Made a string so that the comparisons below look at the text; == on two char pointers would
    // compare addresses.
    const std::string what = c.what;
    const std::string at = std::to_string(c.x) + "," + std::to_string(c.y);
    if (what == "list") {
      EXPECT_TRUE(r.onList()) << at;
      // Staying on the list does not prove a miss, because the level one button also leaves the
      // list up. The untouched cell rules out that toggle.
      EXPECT_EQ(r.cell(settings::kFleeAvoidanceEscapeCell), 0) << at;
    } else if (what == "menu") {
      EXPECT_EQ(r.e.at(29, 5), "どれを変更しますか ?") << at;
    } else if (what == "wandering") {
      EXPECT_EQ(r.e.at(19, 2), "ワンダリングモンスターの出現頻度は ?") << at;
    } else if (what == "friendly") {
      EXPECT_EQ(r.e.at(19, 3), "友好的モンスターの発生率は ?") << at;
    } else if (what == "level one") {
      // Off is a 1 in the tens digit, so the first click takes the cell from 0 to 10.
      EXPECT_EQ(r.cell(settings::kFleeAvoidanceEscapeCell), 10) << at;
      EXPECT_TRUE(r.hasGraphicText("610 2 1x1 13 無")) << at;
    } else {
      EXPECT_EQ(r.e.at(13, 4), "迷宮内でパーティが全滅した場合に") << at;
    }
  }
}

TEST(DifficultyScreen, KeysLeaveOrWait) {
  for (const char* key : {"0", "o", "O"}) {
    ListRun r(Script().key(key));
    EXPECT_EQ(r.e.at(29, 5), "どれを変更しますか ?") << key;
  }
  // Keys without an item leave the list waiting, and it stays on screen.
  for (const char* key : {"R", "r", "#", "Z"}) {
    ListRun r(Script().key(key));
    EXPECT_TRUE(r.onList()) << key;
  }
  ListRun lower(Script().key("q"));
  EXPECT_EQ(lower.cell(settings::kFleeAvoidanceEscapeCell), 10);
}

TEST(DifficultyScreen, ClassChangeAndAgeingOffRefuseTheirItemsSilently) {
  const std::vector<std::pair<int, int>> off{{settings::kNoClassChangeCell, 1}, {settings::kHpAgeLobbyCell, 10}};
  // Four keys in mixed case and four clicks cover the same rows, 16 to 19: with rows 18 pixels
  // high, y 300 is row 16 and y 359 row 19.
  for (const Script& refused : {Script().key("h"), Script().key("I"), Script().key("j"), Script().key("K"),
                                Script().click(100, 300), Script().click(100, 310), Script().click(100, 340),
                                Script().click(100, 359)}) {
    ListRun r(refused, off);
    EXPECT_TRUE(r.onList());
    EXPECT_EQ(r.e.at(40, 16), "クラス変更不採用の時は設定不可");
    EXPECT_EQ(r.e.at(40, 18), "年齢不採用の時は設定不可");
  }
  // Key l belongs to row 20, the first below the refused ones, and still opens its dialog with the
  // same settings.
  ListRun allowed(Script().key("l"), off);
  EXPECT_FALSE(allowed.onList());
}

// The way an item is chosen decides how its number is entered: a key asks for a typed line, a
// click brings up a grid to click on. In the grid the point 175, 320 stands for 55.
TEST(DifficultyScreen, WanderingMonstersTypedByKeyOnTheGridByClick) {
  ListRun typed(Script().key("1").line("55"), {{settings::kWanderingMonstersCell, 10}});
  EXPECT_EQ(typed.cell(settings::kWanderingMonstersCell), 55);
  EXPECT_EQ(typed.e.at(40, 0), " 55");

  ListRun asked(Script().key("1"), {{settings::kWanderingMonstersCell, 10}});
  EXPECT_EQ(asked.e.at(25, 9), "現在は  10    　     １０を推奨");
  EXPECT_EQ(asked.e.at(29, 3), "Input 0 - 100");

  ListRun grid(Script().click(100, 5).click(175, 320));
  EXPECT_EQ(grid.cell(settings::kWanderingMonstersCell), 55);
}

// A typed 0 is not stored at once but leads to a second question, whose answers store 0, -1 or -2.
TEST(DifficultyScreen, WanderingZeroOffersTheThreeModes) {
  struct Case {
    Script choice;
    int stored;
  };
  const Case cases[] = {{Script().key("1"), 0}, {Script().key("2"), -1}, {Script().key("3"), -2},
                        {Script().click(190, 120), 0}, {Script().click(524, 204), -1}, {Script().click(300, 258), -2}};
  for (const Case& c : cases) {
    Script s = Script().key("1").line("0");
    // Taking events empties a script, so a copy of the case's choice is drained and its events are
    // added after the opening key and line.
    Script rest = c.choice;
    while (!rest.empty()) {
      const platform::ScriptEvent ev = rest.take();
      // A key event holds Shift-JIS and is turned back to UTF-8 for type(). Anything else is
      // replayed as a click, which fits because the choices above contain only keys and clicks.
      ev.kind == platform::ScriptEvent::Kind::Key ? s.type(sjis::toUtf8(ev.key)) : s.click(ev.x, ev.y);
    }
    ListRun r(s, {{settings::kWanderingMonstersCell, 10}});
    EXPECT_EQ(r.cell(settings::kWanderingMonstersCell), c.stored);
  }
  ListRun shown(Script().key("1").line("0"));
  EXPECT_EQ(shown.e.at(33, 3), "どれにしますか ?");
  // The click falls between two boxes and 4 has no box, so the question is still up after both.
  ListRun gap(Script().key("1").line("0").click(300, 160).key("4"));
  EXPECT_EQ(gap.e.at(33, 3), "どれにしますか ?");
  // After the third mode has stored -2, opening the item again gives the current value as 0, not
  // as the negative code.
  ListRun noMonsters(Script().key("1").line("0").key("3").key("1"), {{settings::kWanderingMonstersCell, 10}});
  EXPECT_EQ(noMonsters.e.at(25, 9), "現在は 0");
}

TEST(DifficultyScreen, StoresKeepTheOtherDigits) {
  struct Case {
    const char* what;
    Script script;
    int cell;
    int before;
    int after;
  };
  // Several settings share a cell, so only part of the number may change. Friendly 20 is stored as
  // 70, in the middle of 12345, giving 12705. Surprise 30 is stored as 20, turning 4567 into 2067.
  // Poison 100 becomes 90 and 9 becomes 99, both ten lower and kept to two digits. Gold joins
  // least amount and spread: 250 and 99 give 25099, and 12.9 is cut to 12.
  const Case cases[] = {
      {"friendly 20", Script().key("2").key("1").line("20"), settings::kMonsterBehaviourCell, 12345, 12705},
      {"friendly per monster", Script().key("2").key("2"), settings::kMonsterBehaviourCell, 12345, 12495},
      {"negotiation 50", Script().key("3").line("50"), settings::kNegotiationInitiativeCell, 3100, 3050},
      {"surprise 30", Script().key("4").line("30").key("5"), settings::kDispelSleepSurpriseCell, 4567, 2067},
      {"surprise 0", Script().key("4").line("0"), settings::kDispelSleepSurpriseCell, 4567, 9167},
      {"shares box 2", Script().key("4").line("50").key("2"), settings::kWeightSurpriseEscapeCell, 4321, 4371},
      {"breath 100", Script().key("b").line("100"), settings::kBreathDamageIdentifyCell, 21050, 21100},
      {"pit 25", Script().key("e").line("25").line("10"), settings::kPitCriticalCell, 21050, 21025},
      {"poison 100", Script().key("e").line("25").line("100"), settings::kTargetsPoisonCell, 12345, 12905},
      {"poison 9", Script().key("e").line("25").line("9"), settings::kTargetsPoisonCell, 12345, 12995},
      {"guard 2", Script().key("9").line("2"), settings::kAbilityChangeAvoidanceGuardCell, 31234, 1234},
      {"guard 0", Script().key("9").line("0"), settings::kAbilityChangeAvoidanceGuardCell, 31234, 41234},
      {"level one on", Script().key("q"), settings::kFleeAvoidanceEscapeCell, 40317, 40307},
      {"level one off", Script().key("Q"), settings::kFleeAvoidanceEscapeCell, 40307, 40317},
      {"level one damaged", Script().key("q"), settings::kFleeAvoidanceEscapeCell, 40327, 40307},
      {"gold", Script().key("m").line("250").line("99"), settings::kStartingGoldCell, 12060, 25099},
      {"gold fraction", Script().key("M").line("12.9").line("0"), settings::kStartingGoldCell, 12060, 1200},
  };
  for (const Case& c : cases) {
    ListRun r(c.script, {{c.cell, c.before}});
    EXPECT_EQ(r.cell(c.cell), c.after) << c.what;
    // Proves that the script answered every question of the dialog and that it returned to the
    // list.
    EXPECT_TRUE(r.onList()) << c.what;
  }
}

TEST(DifficultyScreen, SurpriseAsksTheSharesUnlessTheRateIsZero) {
  // A rate above zero is followed by the question of how surprise is shared between the sides,
  // which starts from 50 : 50 here.
  ListRun asked(Script().key("4").line("30"), {{settings::kWeightSurpriseEscapeCell, 1}});
  EXPECT_EQ(asked.e.at(27, 3), "現在は  50 : 50");
  EXPECT_TRUE(asked.hasGraphicText("140 104 1x1 13  0    パーティ  25 :  75  モンスター"));

  ListRun stored(Script().key("4").line("30").key("2"), {{settings::kWeightSurpriseEscapeCell, 1}});
  EXPECT_EQ(stored.e.at(40, 3).rfind(" 30  ％", 0), 0u);
  EXPECT_EQ(stored.e.at(50, 3), "(パーティ 35 : 65 モンスター)");

  // Left of the boxes and in the gap below box 0 nothing; box 0 by its corner.
  ListRun clicked(Script().key("4").line("30").click(159, 110).click(300, 128).click(450, 126));
  EXPECT_EQ(settings::partySurpriseShare(*clicked.e.tables), 0);
  EXPECT_TRUE(clicked.onList());

  // With a rate of 0 there is nothing to share, so the single line is enough to get back to the
  // list.
  ListRun off(Script().key("4").line("0"));
  EXPECT_EQ(off.e.at(40, 3), "奇襲は発生しない");
  EXPECT_EQ(off.e.at(61, 2), "");
}

// A switch flips from the state the list shows: 2 and -1 read as off, so both turn into 1 and not
// into 0.
TEST(DifficultyScreen, SurpriseSwitchesFlipAsTheListShowsThem) {
  struct Case {
    const char* key;
    int cell;
    int before;
    int after;
  };
  const Case cases[] = {
      {"5", settings::kSurpriseSpellsCell, 0, 1},  {"5", settings::kSurpriseSpellsCell, 1, 0},
      {"5", settings::kSurpriseSpellsCell, 2, 1},  {"5", settings::kSurpriseSpellsCell, -1, 1},
      {"6", settings::kSurpriseItemsCell, 0, 1},   {"7", settings::kSurpriseBreathCell, 1, 0},
  };
  for (const Case& c : cases) {
    ListRun r(Script().key(c.key), {{c.cell, c.before}});
    EXPECT_EQ(r.cell(c.cell), c.after) << c.key << " " << c.before;
  }
  ListRun damaged(Script().key("5"), {{settings::kSurpriseSpellsCell, 2}});
  EXPECT_EQ(damaged.e.at(40, 4), "いずれの側も呪文が使えない");
  // 9100 holds a surprise rate of 0 %, at which the row has no box in the list, yet key 5 still
  // flips the switch.
  ListRun whileOff(Script().key("5"), {{settings::kDispelSleepSurpriseCell, 9100}});
  EXPECT_EQ(whileOff.cell(settings::kSurpriseSpellsCell), 1);
}

TEST(DifficultyScreen, StartingGoldAsksAgainOutOfRange) {
  // 12060 splits into a least amount of 120 and a spread of 60, the two current values in the
  // prompts. 251 is above the limit, so the first question returns.
  ListRun least(Script().key("m").line("251"), {{settings::kStartingGoldCell, 12060}});
  EXPECT_EQ(least.e.at(24, 14), "Input  0 - 250    現在は  120");
  ListRun spread(Script().key("m").line("250"), {{settings::kStartingGoldCell, 12060}});
  EXPECT_EQ(spread.e.at(24, 14), "Input  0 - 99     現在は  60");
  ListRun again(Script().key("m").line("250").line("100"), {{settings::kStartingGoldCell, 12060}});
  EXPECT_EQ(again.e.at(24, 14), "Input  0 - 99     現在は  60");
  EXPECT_EQ(again.e.at(20, 11), "範囲はどのくらいにしますか ?");
  ListRun done(Script().key("m").line("251").line("250").line("100").line("99"), {{settings::kStartingGoldCell, 12060}});
  // The list shows the lowest and highest amount, not the spread: 250 plus 99 makes 349.
  EXPECT_EQ(done.e.at(40, 21), " 250  ～  349");
}

TEST(DifficultyScreen, ItemsChosenByAClickUseTheGrid) {
  // A click at y 185 falls in row 10. Only the lower digits take the 55, so 21050 becomes 21055.
  ListRun breath(Script().click(100, 185).click(175, 320), {{settings::kBreathDamageIdentifyCell, 21050}});
  EXPECT_EQ(breath.cell(settings::kBreathDamageIdentifyCell), 21055);
  // This one item asks twice, pit damage first and then poison, so the grid is clicked two times.
  ListRun hazards(Script().click(100, 240).click(175, 320).click(175, 320), {{settings::kTargetsPoisonCell, 12345}});
  EXPECT_EQ(hazards.cell(settings::kPitCriticalCell), 55);
  // Read through the accessor because poison damage is stored ten lower than its value and shares
  // its cell with other digits.
  EXPECT_EQ(settings::poisonDamage(*hazards.e.tables), 55);
}

}  // namespace
}  // namespace tarno::editor::system
