// The roster editor and the party's position, driven from the main menu's
// entry 5 on a scenario with six adventurers.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/fields/party.hpp"
#include "data/fields/rule_settings.hpp"
#include "platform/headless/script.hpp"
#include "roster_rig.hpp"

namespace tarno::editor {
namespace {

using platform::Script;
using test::RosterRig;
namespace pb = data::pb;

TEST(Roster, ListsTheRegisteredRowsWithTheirKeysAndTheFreeOnes) {
  RosterRig e;
  e.field(9, 0) = 30000;  // lost, still registered
  e.tables->CharacterNames(9) = "Ghost";
  e.run(EditorStep::CharacterEditor);
  EXPECT_EQ(e.at(27, 1), "誰を変更しますか ?");
  for (int row = 0; row < RosterRig::kAdventurers; ++row) {
    EXPECT_EQ(e.at(33, row + 3).rfind(sjis::toUtf8(e.tables->CharacterNames(row)), 0), 0u) << row;
    EXPECT_EQ(e.at(29, row + 3).substr(0, 1), std::to_string(row + 1)) << row;
  }
  EXPECT_EQ(e.at(29, 12), "A   Ghost");
  EXPECT_EQ(e.at(33, 22), "未登録");
  EXPECT_EQ(e.at(29, 9), "    未登録");
  EXPECT_EQ(e.at(33, 9), "未登録");
  EXPECT_EQ(e.at(54, 4), "0        戻る");
  EXPECT_EQ(e.at(54, 8), "L   パーティの位置");
}

TEST(Roster, OnlyRegisteredRowsAndTheTwoButtonsAnswer) {
  struct Case {
    Script input;
    bool opensEditor;
  };
  const std::vector<Case> cases{
      {Script().key("7"), false},          // a free row
      {Script().key("k"), false},
      {Script().click(300, 414), false},   // below the last row
      {Script().click(500, 115), false},   // between the two buttons
      {Script().click(300, 162), false},   // row 6's band: a free row
      {Script().key("6"), true},
      {Script().click(248, 54), true},     // row 0's corner
      {Script().click(408, 161), true},    // row 5's last pixel
  };
  for (const Case& c : cases) {
    RosterRig e(c.input);
    e.run(EditorStep::CharacterEditor);
    EXPECT_EQ(e.at(17, 0).find("Character") == 0, c.opensEditor);
  }
}

TEST(Roster, ZeroOrItsButtonGoesBackToTheMainMenu) {
  for (const Script& s : {Script().key("0"), Script().key("o"), Script().click(592, 107)}) {
    RosterRig e(s);
    e.run(EditorStep::CharacterEditor);
    EXPECT_EQ(e.at(27, 8), "どれを変更しますか ?");
  }
}

TEST(Roster, ACharacterRenamedInTheEditorShowsAtOnce) {
  RosterRig e(Script().key("2").key("1").line("Renamed").key("0"));
  e.run(EditorStep::CharacterEditor);
  EXPECT_EQ(e.at(33, 4).rfind("Renamed   ", 0), 0u);
  EXPECT_EQ(e.at(27, 1), "誰を変更しますか ?");
}

/// The party-position editor from the roster; the roster follows.
std::unique_ptr<RosterRig> position(const Script& keys, double floorAndFacing, double square, int depth = 5) {
  auto e = std::make_unique<RosterRig>(test::joined(Script().key("L"), keys));
  data::settings::setDungeonDepth(*e->tables, depth);
  e->tables->PartyState(9) = floorAndFacing;
  e->tables->PartyState(10) = square;
  e->run(EditorStep::CharacterEditor);
  return e;
}

TEST(PartyPosition, FloorNorthAndEastChangeTheFloorAndSquareAndKeepTheFacing) {
  const auto byKeys = position(Script().key("3").key("5").key("7"), 201, 1203);
  EXPECT_EQ(byKeys->tables->PartyState(9).value(), 301);
  EXPECT_EQ(byKeys->tables->PartyState(10).value(), 705);

  // Floor 3's button, then north 12 and east 0 by their buttons.
  const auto byClicks = position(Script().click(285, 100).click(285, 300).click(100, 160), 201, 0);
  EXPECT_EQ(byClicks->tables->PartyState(9).value(), 301);
  EXPECT_EQ(byClicks->tables->PartyState(10).value(), 12);
}

TEST(PartyPosition, TheTownButtonAndZeroWriteAtOnceAndZCancels) {
  for (const Script& s : {Script().key("0"), Script().click(93, 425)}) {
    const auto e = position(s, 302, 1203);
    EXPECT_EQ(e->tables->PartyState(9).value(), 2);
    EXPECT_EQ(e->tables->PartyState(10).value(), 0);
  }
  for (const Script& s : {Script().key("z"), Script().click(541, 370)}) {
    const auto e = position(s, 302, 1203);
    EXPECT_EQ(e->tables->PartyState(9).value(), 302);
    EXPECT_EQ(e->tables->PartyState(10).value(), 1203);
  }
}

TEST(PartyPosition, FloorKeysStopAtTheDepthAndOChoosesFloor24) {
  struct Case {
    Script keys;
    int depth;
    double floorAndFacing;  ///< after the floor key, then north 1 and east 2
  };
  const std::vector<Case> cases{
      {Script().key("6").key("5"), 5, 501},        // "6" refused
      {Script().key("a").key("5"), 5, 501},        // floor 10 refused
      {Script().key("O"), 30, 2401},               // the letter O is floor 24
      {Script().key("u"), 30, 3001},
      {Script().key("V").key("1"), 30, 101},       // no floor 31
  };
  for (const Case& c : cases) {
    Script s = c.keys;
    // In the north and east steps "Z" is refused and "O" means 0.
    s.key("Z").key("1").key("o");
    const auto e = position(s, 101, 0, c.depth);
    EXPECT_EQ(e->tables->PartyState(9).value(), c.floorAndFacing);
    EXPECT_EQ(e->tables->PartyState(10).value(), 1);
  }
}

TEST(PartyPosition, ShowsWhereThePartyIsAndTheFloorButtonsOfTheDungeon) {
  const auto town = position(Script(), 2, 0);
  EXPECT_EQ(town->at(13, 1).rfind("パーティの座標はどこにしますか ?   ", 0), 0u);
  EXPECT_EQ(town->at(53, 1), "現在は街にいます");
  EXPECT_EQ(town->at(27, 3), "地下何階にしますか ?");
  EXPECT_EQ(town->at(58, 2), "");
  const std::vector<std::string> texts = town->graphicTexts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "488 90 2x2 13  5"), texts.end());  // floor 5, moved right
  EXPECT_NE(std::find(texts.begin(), texts.end(), "464 98 1x1 13 5"), texts.end());

  const auto floor3 = position(Script(), 302, 705);
  EXPECT_EQ(floor3->at(50, 1), "現在は  地下 3 階");
  EXPECT_EQ(floor3->at(58, 2), "北に 5");
  EXPECT_EQ(floor3->at(58, 3), "東に 7   です");
}

}  // namespace
}  // namespace tarno::editor
