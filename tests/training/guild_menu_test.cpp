// The guild's menu in-process: where a click lands, how the roster's first
// and last rows change what it draws and refuses, and the way back from the
// experience table and the scenario's rules.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "guild_rig.hpp"

namespace tarno::training::test {
namespace {

using platform::Script;

/// Where an input leads, read from the screen it leaves.
std::string reached(GuildRig& r, bool returned) {
  // The flag has to come first: leaving for the town is known from the return value alone and not
  // from the guild's last screen.
  if (returned) return "town";
  if (r.rowHas(9, "名前は何にしますか")) return "typed name";
  // A provisional creation names the adventurer itself, so its first question is already the
  // alignment. That is what tells it apart from the typed one.
  if (r.rowHas(9, "性格は何にしますか")) return "provisional name";
  if (r.rowHas(0, "キャラクター名")) return "roster list";
  if (r.rowHas(0, "LEVEL")) return "experience table";
  if (r.rowHas(11, "全員削除してよろしいですか")) return "delete all";
  if (r.rowHas(11, "すべて更新してよろしいですか")) return "start anew";
  if (r.rowHas(1, "地下")) return "rules";
  if (r.rowHas(4, "これ以上つくれません")) return "full";
  // The menu is what remains when no other screen is recognised, so a new screen needs its own
  // line above or it will pass for the menu.
  return "menu";
}

TEST(GuildMenu, ClicksLandByTheirBoundsAndEntrySevenIsTestedFirst) {
  struct Case {
    int x, y;
    const char* where;
  };
  // Cases sit on the edges and one pixel outside them. Entries 1 to 6 and 0 span x 180 to 492 and
  // begin 53 pixels apart: 56, 109, 162 and so on to 374. Entry 1 answers 51 rows, 56 to 106, but
  // entry 0 answers 50, 374 to 423. Entry 7 spans x 514 to 622.
  const std::vector<Case> cases{
      {180, 80, "typed name"},  {492, 80, "typed name"},      {179, 80, "menu"},        {493, 80, "menu"},
      {300, 56, "typed name"},  {300, 106, "typed name"},     {300, 55, "menu"},        {300, 107, "menu"},
      {300, 108, "menu"},       {300, 109, "roster list"},    {300, 159, "roster list"}, {300, 160, "menu"},
      {300, 161, "menu"},       {300, 162, "experience table"}, {300, 213, "menu"},     {300, 214, "menu"},
      {300, 215, "delete all"}, {300, 266, "menu"},           {300, 267, "menu"},       {300, 268, "start anew"},
      {300, 319, "menu"},       {300, 320, "menu"},           {300, 321, "rules"},      {300, 372, "menu"},
      {300, 373, "menu"},       {300, 374, "town"},           {300, 423, "town"},       {300, 424, "menu"},
      {514, 56, "provisional name"}, {622, 106, "provisional name"}, {513, 80, "menu"}, {623, 80, "menu"},
      {514, 55, "menu"},        {514, 107, "menu"},
  };
  for (const Case& c : cases) {
    GuildRig r(Script().click(c.x, c.y));
    // One adventurer is enough for entries 2 and 4 to answer; with none, their clicks would count
    // as the menu.
    r.fillRoster(1);
    const bool returned = r.train();
    EXPECT_EQ(reached(r, returned), c.where) << c.x << "," << c.y;
  }
}

TEST(GuildMenu, AnEmptyRosterRefusesEntriesTwoAndFourByKeyAndByClick) {
  // The loop copies each script because the elements of an initializer list are const and could
  // not be moved into the rig.
  for (Script script : {Script().key("2"), Script().key("4"), Script().click(300, 125), Script().click(300, 240),
                        Script().key("8").key("x")}) {
    GuildRig r(std::move(script));
    // `train` runs while the arguments are evaluated. The rig is passed by reference, so `reached`
    // reads the screen as the run left it.
    EXPECT_EQ(reached(r, r.train()), "menu");
  }
  // An empty script ends the run at the first wait for input, with the menu drawn once.
  GuildRig r(Script{});
  r.train();
  int buttons = 0;
  for (const platform::DrawOp& op : r.screen().drawLog()) {
    // Counting the boxes of one colour counts the buttons. Entries 2 and 4 lose theirs on an empty
    // roster, although they keep their labels.
    if (op.kind == platform::DrawOp::Kind::Box && op.colour == 15) ++buttons;
  }
  EXPECT_EQ(buttons, 5) << "entries 1, 3, 5, 6 and 0";
}

TEST(GuildMenu, AFullRosterHidesEntrySevenButEveryWayToCreateMeetsTheMessage) {
  GuildRig drawn(Script{});
  drawn.fillRoster(20);
  drawn.train();
  const std::vector<std::string> texts = drawn.graphicTexts();
  EXPECT_TRUE(std::none_of(texts.begin(), texts.end(), [](const std::string& s) { return s.starts_with("502 72"); }));
  EXPECT_NE(std::find(texts.begin(), texts.end(), "168 72 1x1 13 1   キャラクターを新規に作成する"), texts.end())
      << "entry 1 keeps its label and its colour";

  for (Script script : {Script().key("1"), Script().key("7"), Script().click(300, 80), Script().click(600, 100)}) {
    GuildRig r(std::move(script));
    r.fillRoster(20);
    std::vector<int> pauses;
    // The message has to be checked during the pause, since it is wiped afterwards. The observer
    // refers to local variables, so it is of use only within this pass of the loop.
    r.rig.platform.setPauseObserver([&](int ms) {
      if (ms < 100) return;  // the waits' own pacing
      pauses.push_back(ms);
      EXPECT_TRUE(r.textAt(30, 4, "これ以上つくれません"));
    });
    EXPECT_EQ(reached(r, r.train()), "menu");
    // Comparing the whole list also fails when the pause comes twice or not at all.
    EXPECT_EQ(pauses, std::vector<int>{500});
    // Thirty blanks more than cover the 20 columns of the message. `textAt` pads the row itself,
    // so a row cut short at its end still matches.
    EXPECT_TRUE(r.textAt(30, 4, std::string(30, ' ')));
  }
}

TEST(GuildMenu, ARosterWithAGapCreatesInItsFirstFreeRow) {
  GuildRig r(Script().key("7"));
  r.fillRoster(20);
  // Freeing row 4 of a full roster leaves one gap, and the creation has to find it: row 4 counted
  // from 0 is adventurer 5.
  data::adventurers::freeRow(r.t, 4);
  r.train();
  EXPECT_TRUE(r.textAt(10, 0, "キャラクター　 5 "));
  EXPECT_EQ(data::adventurers::name(r.t, 4), " 5");
  // The script stops at the alignment question, yet the row is already taken and named. A creation
  // holds its row from the start, which is why giving up has to free it.
  EXPECT_FALSE(data::adventurers::isFree(r.t, 4));
}

TEST(GuildMenu, TheExperienceTableAndTheRulesComeBackToTheMenuDrawnAnew) {
  // The experience table goes back after one input, the rules after two.
  for (Script script : {Script().key("3").key("x"), Script().key("6").key("x").click(5, 5)}) {
    GuildRig r(std::move(script));
    r.train();
    EXPECT_TRUE(r.textAt(30, 2, "どれにしますか ?"));
    const std::vector<std::string> texts = r.graphicTexts();
    // The title is graphic text, so finding it shows that the picture was drawn again and not just
    // the question in the cells.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "260 10 1x1 13 冒険者ギルド"), texts.end());
  }
}

}  // namespace
}  // namespace tarno::training::test
