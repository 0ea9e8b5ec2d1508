// The music screens of the settings: the format choice, the sound-set
// choice and the drive, folder and typed-folder choices, with the files
// they look for under the drive folders of the program folder.

#include <gtest/gtest.h>

#include "data/parameter_block.hpp"
#include "platform/media.hpp"
#include "settings_rig.hpp"
#include "shell/town_music.hpp"

namespace tarno::test {
namespace {

using platform::Script;
namespace pb = data::pb;

// A script that ends at a screen makes settings() return false, so the checks read that screen as
// it stood last. Only 1-CITY.WAV is placed, so the WAVE entry is drawn in colour 13 and the other
// two formats in 4. MIDI is among those although it is the current setting: the colour follows the
// file, not the choice.
TEST(MusicFormat, ShowsTheCurrentSettingAndOnlyTheFormatsWithTownMusic) {
  SettingsRig r(Script().key("3"));
  r.place("1-CITY.WAV");
  EXPECT_FALSE(r.settings());
  EXPECT_EQ(r.mediaLog(), std::vector<std::string>{"CLOSE MIDI1"});
  EXPECT_TRUE(r.rowHas(19, "ＢＧＭサウンドはどれにしますか ?"));
  EXPECT_TRUE(r.rowHas(19, "(現在はＭＩＤＩ)"));
  EXPECT_TRUE(r.showsText("184 363 1x1 4 1   ＭＩＤＩファイルを使用"));
  EXPECT_TRUE(r.showsText("184 387 1x1 13 2   ＷＡＶＥファイルを使用"));
  EXPECT_TRUE(r.showsText("184 411 1x1 4 3   ＭＰ３ファイルを使用"));
  EXPECT_TRUE(r.showsText("474 411 1x1 13 6   ドライブ変更"));
}

// The WAV and MP3 files exist and the MIDI one does not, so a try at MIDI leaves the screen
// waiting for the next step. Music starts switched off, so a 0 in the first column proves that
// taking a format switches it on. In the last case "4" turns music off and returns to the menu,
// "3" opens the choice again and the second "3" takes MP3, format 2.
TEST(MusicFormat, KeysAndClicksChooseByTheirBands) {
  struct Case {
    Script steps;
    double musicOff, format;
  };
  std::vector<Case> cases;
  cases.push_back({Script().key("1").click(170, 370).key("2"), 0, 1});     // MIDI missing
  cases.push_back({Script().click(300, 384).click(300, 360).click(300, 400), 0, 1});
  cases.push_back({Script().click(170, 420), 0, 2});
  cases.push_back({Script().click(600, 370), 1, 0});                         // off keeps the format
  cases.push_back({Script().key("a").keyCode(13).click(100, 420), 1, 0});       // back, no change
  cases.push_back({Script().key("4").key("3").key("3"), 0, 2});               // on again
  for (Case& c : cases) {
    Script script = joined(Script().key("3"), std::move(c.steps));
    // Each case ends back at the menu, where this "0" leaves it. A case stuck on an inner screen
    // would run out of script and fail the check that settings() returned.
    script.key("0");
    SettingsRig r(std::move(script));
    r.place("1-CITY.WAV");
    r.place("1-CITY.MP3");
    r.tables->ParameterBlock(pb::kMusicOff) = 1;
    EXPECT_TRUE(r.settings());
    EXPECT_EQ(r.pb(pb::kMusicOff), c.musicOff);
    EXPECT_EQ(r.pb(pb::kSoundFormat), c.format);
  }
}

TEST(MusicFormat, MusicOffShowsAsSuchOnTheNextVisit) {
  SettingsRig r(Script().key("3").key("4").key("3"));
  EXPECT_FALSE(r.settings());
  EXPECT_TRUE(r.rowHas(19, "(現在は使用しない)"));
}

// Two rigs are needed because each script ends on the screen it checks, and the two questions
// stand on different rows, 6 and 7.
TEST(MusicFormat, EntriesFiveAndSixLeadToTheSoundSetAndTheDrive) {
  SettingsRig set(Script().key("3").click(500, 400));
  EXPECT_FALSE(set.settings());
  EXPECT_TRUE(set.rowHas(6, "どのファイルにしますか ?"));
  SettingsRig drive(Script().key("3").key("6"));
  EXPECT_FALSE(drive.settings());
  EXPECT_TRUE(drive.rowHas(7, "どのドライブにしますか ?"));
}

// Slot 2 has no town music and the click at x 95 falls between the first two columns, so neither
// is taken. Had the click taken slot 1, whose file exists, the prefix would have stayed "1". The
// key "a" picks slot "A" in capitals, and picking a set also switches the music back on.
TEST(SoundSet, AcceptsOnlyASlotWhoseTownMusicExists) {
  SettingsRig r(Script().key("3").key("5").key("2").click(95, 200).key("a"));
  r.place("1-CITY.MID");
  r.place("A-CITY.MID");
  r.tables->ParameterBlock(pb::kMusicOff) = 1;
  EXPECT_FALSE(r.settings());
  EXPECT_EQ(r.prefix(), "A");
  EXPECT_EQ(r.pb(pb::kMusicOff), 0);
  EXPECT_TRUE(r.rowHas(19, "(現在はＭＩＤＩ)"));  // back at the format choice
}

TEST(SoundSet, ARefusedPickKeepsThePrefix) {
  // The refused "2" stays on the grid, so three zeros are needed: to the format choice, to the
  // menu and out.
  SettingsRig r(Script().key("3").key("5").key("2").key("0").key("0").key("0"));
  r.place("1-CITY.MID");
  EXPECT_TRUE(r.settings());
  EXPECT_EQ(r.prefix(), "1");
}

TEST(SoundSet, ShowsTheGridAndThePattern) {
  SettingsRig r(Script().key("3").key("5"));
  // A path on drive D is looked up below drives/D of the program folder. This one file makes slot
  // 2 show in colour 13, while slot 1 stays in 4 even though the prefix names it.
  r.place("drives/D/RPGBGM/2-CITY.MID");
  r.tables->FilePrefix(2) = "D:\\RPGBGM\\1";
  EXPECT_FALSE(r.settings());
  EXPECT_TRUE(r.rowHas(6, "D:\\RPGBGM\\1-????.MID"));
  EXPECT_EQ(r.screen().cell(52, 6).colour, 5);
  EXPECT_TRUE(r.rowHas(9, "0     戻る"));
  EXPECT_TRUE(r.showsText("50 200 4x2 4 1"));
  EXPECT_TRUE(r.showsText("114 200 4x2 13 2"));
}

// A pick replaces only the slot part of "E:\GAME\5" and keeps the folder. Each case places just
// the file of the slot it expects, so a pick that landed on another slot would be refused and
// leave the 5. The first two cases pin the edge between two grid rows, y 242 and 243. The third
// and fourth take the set with no slot character, whose file is -CITY.MID.
TEST(SoundSet, ClicksAndKeysPickTheirSlots) {
  struct Case {
    Script pick;
    std::string file, prefix;
  };
  std::vector<Case> cases;
  cases.push_back({Script().click(60, 242), "drives/E/GAME/1-CITY.MID", "E:\\GAME\\1"});
  cases.push_back({Script().click(60, 243), "drives/E/GAME/A-CITY.MID", "E:\\GAME\\A"});
  cases.push_back({Script().click(150, 420).keyCode(13), "drives/E/GAME/-CITY.MID", "E:\\GAME\\"});
  cases.push_back({Script().click(580, 370), "drives/E/GAME/-CITY.MID", "E:\\GAME\\"});
  cases.push_back({Script().key("z"), "drives/E/GAME/Z-CITY.MID", "E:\\GAME\\Z"});
  for (Case& c : cases) {
    Script script = joined(Script().key("3").key("5"), std::move(c.pick));
    SettingsRig r(std::move(script));
    r.place(c.file);
    r.tables->FilePrefix(2) = "E:\\GAME\\5";
    EXPECT_FALSE(r.settings());
    EXPECT_EQ(r.prefix(), c.prefix) << c.file;
  }
  SettingsRig drive(Script().key("3").key("5").click(250, 420));
  EXPECT_FALSE(drive.settings());
  EXPECT_TRUE(drive.rowHas(7, "どのドライブにしますか ?"));
}

// Folder 1 is the drive's root and folder 2 is RPGBGM; the slot part is carried over, even when it
// is empty. No music file is placed, so unlike the sound set this choice does not depend on one.
TEST(SoundFolder, TheDriveAndTheFolderReplaceTheFolderPart) {
  struct Case {
    std::string before;
    Script choice;
    std::string after;
  };
  std::vector<Case> cases;
  cases.push_back({"5", Script().key("d").key("2"), "D:\\RPGBGM\\5"});
  cases.push_back({"A:\\RPGBGM\\5", Script().key("E").key("1"), "E:\\5"});
  cases.push_back({"", Script().key("e").click(300, 243), "E:\\RPGBGM\\"});
  cases.push_back({"E:\\RPGBGM\\", Script().key("d").click(300, 242), "D:\\"});
  cases.push_back({"1", Script().click(92, 240).key("1"), "A:\\1"});
  // A ends at x 92 and B starts at 101, so the clicks at 93 and 100 hit the gap and choose
  // nothing.
  cases.push_back({"1", Script().click(93, 220).click(100, 220).click(101, 220).key("1"), "B:\\1"});
  cases.push_back({"1", Script().click(60, 241).key("1"), "A:\\1"});
  // A, J and S head the three rows, nine letters to a row.
  cases.push_back({"1", Script().click(60, 243).key("1"), "J:\\1"});
  cases.push_back({"1", Script().click(60, 293).key("1"), "S:\\1"});
  // Columns repeat every 64 pixels: 92 + 7 * 64 = 540 is still the eighth column, Z in the third
  // row. The click at 560 falls on the ninth place there, past Z, while 36 and 605 lie outside the
  // grid.
  cases.push_back({"1", Script().click(560, 320).click(36, 220).click(605, 220).click(540, 320).key("1"), "Z:\\1"});
  // Digits, Enter and a blank name no drive. After "q", the click, the "4" and the "0" choose no
  // folder, and the final "1" takes the root.
  cases.push_back({"1", Script().key("1").keyCode(13).key(" ").key("q").click(55, 210).key("4").key("0").key("1"),
                   "Q:\\1"});
  for (Case& c : cases) {
    Script script = joined(Script().key("3").key("6"), std::move(c.choice));
    SettingsRig r(std::move(script));
    r.tables->FilePrefix(2) = c.before;
    EXPECT_FALSE(r.settings());
    EXPECT_EQ(r.prefix(), c.after) << c.before;
    // Closed at the format choice and again when the folder was set.
    EXPECT_EQ(r.mediaLog(), (std::vector<std::string>{"CLOSE MIDI1", "CLOSE MIDI1"}));
    EXPECT_TRUE(r.rowHas(6, "どのファイルにしますか ?"));
  }
}

TEST(SoundFolder, TheFolderChoiceShowsTheDrive) {
  SettingsRig r(Script().key("3").key("6").key("d"));
  EXPECT_FALSE(r.settings());
  EXPECT_TRUE(r.rowHas(7, "サウンドデータがあるのは、どのフォルダですか ?"));
  EXPECT_TRUE(r.showsText("88 250 4x2 13 D:\\RPGBGM"));
  EXPECT_TRUE(r.showsText("72 300 4x2 13 自分で指定する"));
}

/// The steps to the typed folder of drive E.
Script typedFolder() { return Script().key("3").key("6").key("e").key("3"); }

TEST(TypedFolder, AsksForTheNameAndShowsThePattern) {
  SettingsRig r(typedFolder().line("GAME\\MUSIC"));
  EXPECT_FALSE(r.settings());
  EXPECT_TRUE(r.showsText("50 150 2x2 13 E:\\GAME\\MUSIC\\1-????.MID"));
  EXPECT_TRUE(r.rowHas(15, "よろしいですか ?"));
  EXPECT_EQ(r.prefix(), "1");  // not yet confirmed
}

// The keys "y", "Y", "5" and "+" confirm, while "0" and "-" ask for the name again. Slashes become
// backslashes, and an empty name still gets its separator, giving two backslashes before the slot.
TEST(TypedFolder, IsTakenOnlyWhenConfirmed) {
  struct Case {
    Script answer;
    std::string prefix;
  };
  std::vector<Case> cases;
  cases.push_back({Script().line("GAME\\MUSIC").key("y"), "E:\\GAME\\MUSIC\\2"});
  cases.push_back({Script().line("GAME/MUSIC").click(220, 330), "E:\\GAME\\MUSIC\\2"});
  cases.push_back({Script().line("").key("5"), "E:\\\\2"});
  cases.push_back({Script().line("OLD").key("0").line("NEW").key("+"), "E:\\NEW\\2"});
  // The click at x 298 and the "x" answer nothing; the click at 370 refuses NEW, so the name
  // finally typed is X.
  cases.push_back({Script().line("OLD").key("-").line("NEW").click(298, 340).key("x").click(370, 340).line("X").key("Y"),
                   "E:\\X\\2"});
  for (Case& c : cases) {
    Script script = joined(typedFolder(), std::move(c.answer));
    SettingsRig r(std::move(script));
    r.tables->FilePrefix(2) = "2";
    EXPECT_FALSE(r.settings());
    EXPECT_EQ(r.prefix(), c.prefix);
  }
}

TEST(TypedFolder, ANameWithAControlCodeOrAWildcardIsAskedForAgain) {
  // The characters are written as int so that the list has one element type for the loop to
  // deduce.
  for (int code : {0x7F, int{'*'}, int{'?'}, int{'|'}}) {
    SettingsRig r(typedFolder().type("AB").keyCode(code).keyCode(13));
    EXPECT_FALSE(r.settings());
    EXPECT_TRUE(r.rowHas(8, "フォルダ名は何にしますか ?")) << code;
    EXPECT_FALSE(r.rowHas(15, "よろしいですか ?")) << code;
  }
}

// After the confirmation the three zeros leave the sound set, the format choice and the menu. Only
// the PUB file is placed, in a folder with a blank in its name, so the opening command must carry
// the whole path and find it.
TEST(TypedFolder, ANameWithBlanksIsOneFolderForTheNextPlacesMusic) {
  SettingsRig r(typedFolder().line("My Music").key("y").key("0").key("0").key("0"));
  r.place("drives/E/My Music/1-PUB.MID");
  ASSERT_TRUE(r.settings());
  EXPECT_EQ(r.prefix(), "E:\\My Music\\1");
  // Counted after the menu has closed its music, so that log[before] is the first command of
  // startPlaceMusic.
  const std::size_t before = r.rig.platform.media().log().size();
  shell::startPlaceMusic(r.ctx, "PUB");
  const auto& log = r.rig.platform.media().log();
  ASSERT_EQ(log.size(), before + 2);
  EXPECT_EQ(log[before].command, "OPEN SEQUENCER!E:\\My Music\\1-PUB.MID ALIAS MIDI1");
  const std::optional<platform::MediaCommand> open = platform::parseMediaCommand(log[before].command);
  ASSERT_TRUE(open.has_value());
  EXPECT_EQ(open->file, "E:\\My Music\\1-PUB.MID");
  EXPECT_EQ(open->alias, "MIDI1");
  EXPECT_NE(log[before].outcome, "missing");
  EXPECT_NE(log[before].outcome, "not understood");
}

// The command holds two ALIAS words, one inside the folder name. The parser has to split at the
// later one, or the file would end at "X" and the alias would begin with WAVE1.
TEST(TypedFolder, QuotesAndAnAliasWordStayPartOfTheName) {
  SettingsRig r(typedFolder().line("it's \"X\" ALIAS WAVE1").key("y").key("0").key("0").key("0"));
  ASSERT_TRUE(r.settings());
  shell::startPlaceMusic(r.ctx, "PUB");
  // startPlaceMusic logs two commands, so the opening one is second from the end.
  const std::optional<platform::MediaCommand> open =
      platform::parseMediaCommand(r.rig.platform.media().log().at(r.rig.platform.media().log().size() - 2).command);
  ASSERT_TRUE(open.has_value());
  EXPECT_EQ(open->file, "E:\\it's \"X\" ALIAS WAVE1\\1-PUB.MID");
  EXPECT_EQ(open->alias, "MIDI1");
}

}  // namespace
}  // namespace tarno::test
