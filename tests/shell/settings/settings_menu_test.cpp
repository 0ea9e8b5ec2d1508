// The settings menu and its screens for the message time, the display mode
// and the monster pictures, driven by keys and clicks; and the settings
// kept through a save and a load of the user file.

#include <gtest/gtest.h>

#include "data/files/scenario_files.hpp"
#include "data/parameter_block.hpp"
#include "data/slots.hpp"
#include "load/load_chain.hpp"
#include "settings_rig.hpp"

namespace tarno::test {
namespace {

using platform::Script;
namespace pb = data::pb;

// With SystemSettings(60) left as the new scenario sets it, both the key "4" and the click at the
// pictures' place are ignored and the menu stays up.
TEST(SettingsMenu, ShowsItsEntriesAndThePicturesOnlyWhenTheScenarioUsesThem) {
  SettingsRig without(Script().key("4").click(500, 400));
  EXPECT_FALSE(without.settings());
  EXPECT_TRUE(without.rowHas(18, "どれを変更しますか ?"));
  EXPECT_TRUE(without.rowHas(20, "1  メッセージ表示時間            2  画面表示モード"));
  EXPECT_TRUE(without.rowHas(21, "0  戻る"));
  EXPECT_TRUE(without.rowHas(22, "3  ＢＧＭサウンド"));
  EXPECT_FALSE(without.rowHas(22, "グラフィック表示"));
  // Pins the column of the entry, which rowHas cannot do because it finds its text anywhere in the
  // row.
  EXPECT_EQ(without.screen().cell(47, 20).text, "2");

  SettingsRig with(Script().key("4"));
  // Set after the rig is built, since its constructor fills the tables for a new scenario.
  with.tables->SystemSettings(60) = 1;
  EXPECT_FALSE(with.settings());
  EXPECT_TRUE(with.rowHas(20, "何番目までのモンスターのグラフィックを表示しますか ?"));
}

// One click is the whole script, so settings() returns true only if that click itself leaves the
// menu. The first two cases pin the left edge of the message time button between x 125 and 126.
TEST(SettingsMenu, ClicksChooseExactlyOnTheButtons) {
  struct Case {
    int x, y;
    bool returns, messageTime;
  };
  const std::vector<Case> cases{
      {126, 355, false, true}, {125, 360, false, false}, {30, 418, true, false}, {90, 400, false, false}};
  for (const Case& c : cases) {
    SettingsRig r(Script().click(c.x, c.y));
    EXPECT_EQ(r.settings(), c.returns) << c.x << "," << c.y;
    EXPECT_EQ(r.rowHas(9, "メッセージ表示時間はいくらにしますか ?"), c.messageTime) << c.x << "," << c.y;
  }
}

TEST(SettingsMenu, TheMessageTimeComesBackToTheMenu) {
  // "1" opens the message time, "5" sets 2500 and goes back to the menu, and "0" leaves it.
  SettingsRig r(Script().key("1").key("5").key("0"));
  EXPECT_TRUE(r.settings());
  EXPECT_EQ(r.pb(pb::kMessageTime), 2500);
  EXPECT_TRUE(r.rowHas(18, "どれを変更しますか ?"));
}

// The mode starts at 7, which no entry gives, so every expected value must have been written by
// the choice. The bands change between y 360 and 361 and between 408 and 409.
TEST(SettingsMenu, TheDisplayModeIsChosenByBandsAndKeys) {
  struct Case {
    Script script;
    double mode;
  };
  std::vector<Case> cases;
  cases.push_back({Script().key("2").click(300, 361).key("0"), 0});
  cases.push_back({Script().key("2").click(300, 384).key("0"), 1});
  cases.push_back({Script().key("2").click(300, 408).key("0"), 1});
  cases.push_back({Script().key("2").click(300, 409).key("0"), 2});
  // Neither click nor the first "0" chooses anything on this screen; "3" then takes the third
  // entry, mode 2. If that "0" went back to the menu, "3" would open the music instead.
  cases.push_back({Script().key("2").click(300, 360).click(195, 370).key("0").key("3").key("0"), 2});
  for (Case& c : cases) {
    SettingsRig r(std::move(c.script));
    r.tables->ParameterBlock(pb::kScreenDisplayMode) = 7;
    EXPECT_TRUE(r.settings());
    EXPECT_EQ(r.pb(pb::kScreenDisplayMode), c.mode);
  }
}

// The words come from the term table: mode 5 uses term 22 and the second entry, mode 1, uses term
// 18, both 17 plus the mode. A mode beyond the three entries is still named as the current one.
TEST(SettingsMenu, TheDisplayModeScreenShowsTheCurrentMode) {
  SettingsRig r(Script().key("2"));
  r.tables->ParameterBlock(pb::kScreenDisplayMode) = 5;
  EXPECT_FALSE(r.settings());
  EXPECT_TRUE(r.rowHas(19, "画面表示モードはどれにしますか ?"));
  EXPECT_TRUE(r.rowHas(19, "(現在は" + sjis::toUtf8(r.tables->TermTable(22)) + "優先)"));
  EXPECT_TRUE(r.showsText("184 387 1x1 13 2   " + sjis::toUtf8(r.tables->TermTable(18)) + "の状態を優先して表示"));
}

// The first answer sets the count and the second the split. From 37 the split becomes 31 for the
// first entry and 30 for the second, so only the last digit changes. The entries meet between y
// 385 and 386.
TEST(SettingsMenu, TheMonsterPicturesSetTheCountAndTheSplit) {
  struct Case {
    Script answers;
    double count, split;
  };
  std::vector<Case> cases;
  cases.push_back({Script().click(166, 420).click(300, 385), 1, 31});
  cases.push_back({Script().click(204, 420).click(300, 386), 1, 30});
  cases.push_back({Script().click(205, 420).click(150, 420).click(446, 400).click(300, 430), 0, 30});
  cases.push_back({Script().click(376, 420).click(300, 384), 4, 31});
  cases.push_back({Script().key("3").key("0"), 0, 37});
  cases.push_back({Script().key("5").key("2").key("3").key("2"), 2, 30});
  for (Case& c : cases) {
    Script script = joined(Script().key("4"), std::move(c.answers));
    script.key("0");
    SettingsRig r(std::move(script));
    r.tables->SystemSettings(60) = 1;
    r.tables->ParameterBlock(pb::kGroupsWithPictures) = 3;
    r.tables->PartyState(21) = 37;
    EXPECT_TRUE(r.settings());
    EXPECT_EQ(r.pb(pb::kGroupsWithPictures), c.count);
    EXPECT_EQ(r.tables->PartyState(21), c.split);
  }
}

// The script ends at the second question. The first one must be gone from row 20, while row 21
// gives the count that was set before the visit.
TEST(SettingsMenu, TheSecondPictureQuestionFollowsTheFirst) {
  SettingsRig r(Script().key("4").key("0"));
  r.tables->SystemSettings(60) = 1;
  r.tables->ParameterBlock(pb::kGroupsWithPictures) = 2;
  EXPECT_FALSE(r.settings());
  EXPECT_TRUE(r.rowHas(18, "モンスター数の分のグラフィックを表示しますか ?"));
  EXPECT_TRUE(r.rowHas(21, "( 現在は 2 )"));
  EXPECT_FALSE(r.rowHas(20, "何番目"));
  EXPECT_TRUE(r.showsText("184 363 1x1 13 1   常に１つだけのグラフィックを表示"));
}

TEST(SettingsMenu, TheChoicesAreInTheUserFileAfterTheNextSaveAndBackAfterALoad) {
  SettingsRig before(Script().key("1").key("5").key("2").key("3").key("3").key("2").key("0"));
  // Without this file the "2" for WAVE would be refused and the format would not change.
  before.place("1-CITY.WAV");
  // The scenario and its floor are written before the menu runs and only the user file after it,
  // so the choices can reach the second rig only through the user file.
  data::files::writeScenario(before.rig.files, *before.tables, before.random, "1");
  editor::setEmptyFloor(*before.tables, 1);
  data::files::writeFloor(before.rig.files, *before.tables, before.random, "1", 1);
  ASSERT_TRUE(before.settings());
  data::files::writeUserFile(before.rig.files, *before.tables, before.random, "1");

  SettingsRig after(Script().key("x"));  // the key after the load
  for (const char* name : {"1-S2.DAT", "1-C2.DAT", "1-1F2.DAT"}) {
    std::filesystem::copy_file(before.rig.folder.path() / name, after.rig.folder.path() / name);
  }
  // The load needs the slot formats of the copied files, so the probe comes after the copy and
  // before the load.
  data::probeSlotFormats(after.rig.files, *after.tables);
  // Cleared so that the 2500 checked below can only come from the loaded file.
  after.tables->ParameterBlock(pb::kMessageTime) = 0;
  ASSERT_EQ(load::loadScenario(after.ctx), load::Outcome::Ready);
  EXPECT_EQ(after.pb(pb::kMessageTime), 2500);
  EXPECT_EQ(after.pb(pb::kScreenDisplayMode), 2);
  EXPECT_EQ(after.pb(pb::kMusicOff), 0);
  EXPECT_EQ(after.pb(pb::kSoundFormat), 1);
}

}  // namespace
}  // namespace tarno::test
