/*
 * Checks the text commands that open, play and close sound files, first as parsed values and then
 * by their effect. The parser tests compare a command string with the expected structure, or with
 * nothing where it is not understood. The control tests send commands to a control built over a
 * temporary drive C: and a recording player, then compare two records: the outcomes in the
 * control's log and the calls that reached the player. Commands can be logged without reaching the
 * player, so the two lists may differ in length.
 */
#include "platform/media.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "support/headless_fixture.hpp"
#include "support/held_folders.hpp"

namespace tarno::platform {
namespace {

using Verb = MediaCommand::Verb;

struct ParseCase {
  const char* name;
  std::string command;
  std::optional<MediaCommand> expected;
};

// The test framework prints a failing parameter with this operator; without it the output would be
// a dump of the object's bytes.
std::ostream& operator<<(std::ostream& out, const ParseCase& c) { return out << c.name; }

class ParseMediaCommandTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseMediaCommandTest, Parses) {
  EXPECT_EQ(parseMediaCommand(GetParam().command), GetParam().expected);
}

// Takes the file before the alias, as the commands spell them, although the structure holds the
// alias first.
MediaCommand openCommand(std::string file, std::string alias, bool sequencer = false) {
  return {Verb::Open, std::move(alias), std::move(file), sequencer};
}

// The last ALIAS word splits file from alias, so "C:\A ALIAS PLAY\1-GOD.MID ALIAS MIDI1" keeps the
// first one in its folder name. SEQUENCER! counts only directly after OPEN. Command words match in
// either case, but file and alias keep the spelling they were sent with.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseMediaCommandTest,
    testing::Values(
        ParseCase{"SequencerWithDriveAndFolder", "OPEN SEQUENCER!C:\\RPGBGM\\1-CITY.MID ALIAS MIDI1",
                  openCommand("C:\\RPGBGM\\1-CITY.MID", "MIDI1", true)},
        ParseCase{"NoDeviceWord", "OPEN C:\\X\\1-CITY.WAV ALIAS WAVE1", openCommand("C:\\X\\1-CITY.WAV", "WAVE1")},
        ParseCase{"WorkingFolder", "OPEN 1-FIGHT.MP3 ALIAS MP31", openCommand("1-FIGHT.MP3", "MP31")},
        ParseCase{"LowerCaseWords", "open sequencer!c:\\a.mid alias midi1", openCommand("c:\\a.mid", "midi1", true)},
        ParseCase{"FolderWithBlanksAndQuotes", "OPEN C:\\MY \"BGM\" SET\\1-PUB.WAV ALIAS WAVE1",
                  openCommand("C:\\MY \"BGM\" SET\\1-PUB.WAV", "WAVE1")},
        ParseCase{"FolderHoldingTheAliasWord", "OPEN C:\\A ALIAS PLAY\\1-GOD.MID ALIAS MIDI1",
                  openCommand("C:\\A ALIAS PLAY\\1-GOD.MID", "MIDI1")},
        ParseCase{"FolderHoldingTheAliasWordInLowerCase", "OPEN C:\\x alias y\\1.WAV ALIAS WAVE1",
                  openCommand("C:\\x alias y\\1.WAV", "WAVE1")},
        ParseCase{"DeviceWordInsideTheNameStays", "OPEN C:\\SEQUENCER!\\1.MID ALIAS MIDI1",
                  openCommand("C:\\SEQUENCER!\\1.MID", "MIDI1")},
        ParseCase{"EmptyTypedFolder", "OPEN C:\\\\1-CITY.MID ALIAS MIDI1", openCommand("C:\\\\1-CITY.MID", "MIDI1")},
        ParseCase{"Play", "PLAY MIDI1", MediaCommand{Verb::Play, "MIDI1", {}}},
        ParseCase{"CloseLowerCase", "close wave1", MediaCommand{Verb::Close, "wave1", {}}},
        ParseCase{"UnknownVerb", "STOP MIDI1", std::nullopt},
        ParseCase{"Empty", "", std::nullopt},
        ParseCase{"VerbOnly", "PLAY", std::nullopt},
        ParseCase{"VerbAndBlank", "CLOSE ", std::nullopt},
        ParseCase{"PlayWithExtraWords", "PLAY MIDI1 FROM 0", std::nullopt},
        ParseCase{"OpenWithoutAlias", "OPEN C:\\X\\1.MID", std::nullopt},
        ParseCase{"OpenWithEmptyAlias", "OPEN C:\\X\\1.MID ALIAS ", std::nullopt},
        ParseCase{"OpenWithEmptyFile", "OPEN  ALIAS MIDI1", std::nullopt},
        ParseCase{"OpenWithOnlyTheDeviceWord", "OPEN SEQUENCER! ALIAS MIDI1", std::nullopt}),
    [](const testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

/// A player that records what it was asked and can be told to refuse files.
class RecordingPlayer : public MediaPlayer {
 public:
  bool open(const std::string& alias, OpenedFile file, MediaKind kind) override {
    // Records the name carried by the opened file, not the one in the command, so tests can see
    // which file on disk was found.
    calls.push_back("open " + alias + " " + file.name + " " + kindName(kind));
    // The call is recorded even when it is refused, so a refusal still shows up in the list.
    return !refuse;
  }
  void play(const std::string& alias) override { calls.push_back("play " + alias); }
  void close(const std::string& alias) override { calls.push_back("close " + alias); }

  std::vector<std::string> calls;
  bool refuse = false;

 private:
  static std::string kindName(MediaKind kind) {
    switch (kind) {
      case MediaKind::Midi: return "midi";
      case MediaKind::Wave: return "wave";
      case MediaKind::Mp3: return "mp3";
    }
    // Reached only for a kind outside the cases above; "?" then matches no expected call.
    return "?";
  }
};

/// Sound files on drive C: under the temporary folder, and a control over them.
class MediaControlTest : public testing::Test {
 protected:
  // The members are built before this body runs, so the file system already holds the folder when
  // drive C: appears under it.
  MediaControlTest() {
    std::filesystem::create_directories(folder.path() / "drives" / "C" / "RPGBGM");
    // One file for each known extension, plus two whose extension names no known kind. The content
    // does not matter, as the recording player never reads it.
    for (const char* name : {"1-CITY.MID", "1-PUB.WAV", "1-SHOP.MP3", "1-GOD.OGG", "1-BOX.DAT"}) {
      std::ofstream(folder.path() / "drives" / "C" / "RPGBGM" / name) << "x";
    }
  }

  // Gives the log's outcomes in the order the commands were sent, one for each entry.
  std::vector<std::string> outcomes() const {
    std::vector<std::string> result;
    for (const MediaLogEntry& entry : control.log()) result.push_back(entry.outcome);
    return result;
  }

  test::TempFolder folder;
  FileSystem files{test::holdFolder(folder.path())};
  RecordingPlayer player;
  // Declared last because it is built from the file system and the player, which must exist before
  // it and outlive it.
  MediaControl control{files, player};
};

using Calls = std::vector<std::string>;

TEST_F(MediaControlTest, OpensPlaysAndClosesInOrder) {
  control.send("OPEN SEQUENCER!C:\\RPGBGM\\1-CITY.MID ALIAS MIDI1");
  control.send("PLAY MIDI1");
  control.send("CLOSE MIDI1");

  EXPECT_EQ(player.calls, (Calls{"open MIDI1 1-CITY.MID midi", "play MIDI1", "close MIDI1"}));
  ASSERT_EQ(control.log().size(), 3u);
  // The log keeps each command exactly as it was sent, including the device word.
  EXPECT_EQ(control.log()[0].command, "OPEN SEQUENCER!C:\\RPGBGM\\1-CITY.MID ALIAS MIDI1");
  EXPECT_EQ(control.log()[1].command, "PLAY MIDI1");
  EXPECT_EQ(control.log()[2].command, "CLOSE MIDI1");
  EXPECT_EQ(outcomes(), (Calls{"opened", "playing", "closed"}));
}

TEST_F(MediaControlTest, FindsTheFileWhateverItsCaseAndMatchesAliasesWithoutCase) {
  control.send("open c:\\rpgbgm\\1-pub.wav alias wave1");
  control.send("PLAY WAVE1");
  control.send("Close Wave1");

  // The alias reaches the player in capitals however it was typed, so all three calls name the
  // same one. The file name is the spelling on disk, not the one in the command.
  EXPECT_EQ(player.calls, (Calls{"open WAVE1 1-PUB.WAV wave", "play WAVE1", "close WAVE1"}));
  EXPECT_EQ(outcomes(), (Calls{"opened", "playing", "closed"}));
}

struct OpenCase {
  const char* name;
  std::string command;
  std::string outcome;
  Calls calls;
};

std::ostream& operator<<(std::ostream& out, const OpenCase& c) { return out << c.name; }

// Combines the fixture's drive and player with a table parameter, so each case starts with a fresh
// control and an empty log.
class MediaControlOpenTest : public MediaControlTest, public testing::WithParamInterface<OpenCase> {};

TEST_P(MediaControlOpenTest, Opens) {
  control.send(GetParam().command);
  // The braces build a list of one, so this also checks that a single command logs exactly one
  // entry.
  EXPECT_EQ(outcomes(), Calls{GetParam().outcome});
  EXPECT_EQ(player.calls, GetParam().calls);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MediaControlOpenTest,
    testing::Values(
        OpenCase{"WaveByExtension", "OPEN C:\\RPGBGM\\1-PUB.WAV ALIAS WAVE1", "opened",
                 {"open WAVE1 1-PUB.WAV wave"}},
        OpenCase{"Mp3ByExtension", "OPEN C:\\RPGBGM\\1-SHOP.MP3 ALIAS MP31", "opened",
                 {"open MP31 1-SHOP.MP3 mp3"}},
        OpenCase{"MidiByExtension", "OPEN C:\\RPGBGM\\1-CITY.MID ALIAS MIDI1", "opened",
                 {"open MIDI1 1-CITY.MID midi"}},
        OpenCase{"SequencerWinsOverExtension", "OPEN SEQUENCER!C:\\RPGBGM\\1-BOX.DAT ALIAS MIDI1", "opened",
                 {"open MIDI1 1-BOX.DAT midi"}},
        OpenCase{"UnknownExtension", "OPEN C:\\RPGBGM\\1-GOD.OGG ALIAS WAVE1", "failed", {}},
        OpenCase{"MissingFile", "OPEN SEQUENCER!C:\\RPGBGM\\1-CAMP.MID ALIAS MIDI1", "missing", {}},
        OpenCase{"MissingFolder", "OPEN C:\\NOWHERE\\1-CITY.MID ALIAS MIDI1", "missing", {}},
        OpenCase{"UnmappedDrive", "OPEN Q:\\RPGBGM\\1-CITY.MID ALIAS MIDI1", "missing", {}},
        OpenCase{"NameOverTheLimit", "OPEN C:\\" + std::string(300, 'A') + ".MID ALIAS MIDI1", "missing", {}},
        OpenCase{"NotUnderstood", "OPEN C:\\RPGBGM\\1-CITY.MID", "not understood", {}}),
    [](const testing::TestParamInfo<OpenCase>& info) { return std::string(info.param.name); });

TEST_F(MediaControlTest, SecondOpenOfAnOpenAliasIsIgnored) {
  control.send("OPEN SEQUENCER!C:\\RPGBGM\\1-CITY.MID ALIAS MIDI1");
  control.send("PLAY MIDI1");
  control.send("OPEN C:\\RPGBGM\\1-PUB.WAV ALIAS midi1");

  // "midi1" is the alias already open as MIDI1, so the second file is never handed to the player
  // and the first stays open.
  EXPECT_EQ(outcomes(), (Calls{"opened", "playing", "busy"}));
  EXPECT_EQ(player.calls, (Calls{"open MIDI1 1-CITY.MID midi", "play MIDI1"}));
}

TEST_F(MediaControlTest, PlayOrCloseOfAnAliasNotOpenIsHarmless) {
  control.send("CLOSE MIDI1");
  control.send("PLAY WAVE1");
  control.send("OPEN C:\\RPGBGM\\1-PUB.WAV ALIAS WAVE1");
  control.send("CLOSE WAVE1");
  control.send("CLOSE WAVE1");

  // Five commands but only two player calls: "not open" is decided by the control, and a second
  // CLOSE is answered the same way as one that never had an OPEN.
  EXPECT_EQ(outcomes(), (Calls{"not open", "not open", "opened", "closed", "not open"}));
  EXPECT_EQ(player.calls, (Calls{"open WAVE1 1-PUB.WAV wave", "close WAVE1"}));
}

TEST_F(MediaControlTest, RefusedFileLeavesTheAliasFree) {
  player.refuse = true;
  control.send("OPEN C:\\RPGBGM\\1-PUB.WAV ALIAS WAVE1");
  control.send("PLAY WAVE1");
  player.refuse = false;
  control.send("OPEN C:\\RPGBGM\\1-PUB.WAV ALIAS WAVE1");

  // "not open" for the PLAY shows that a refused open does not register the alias. If it did, the
  // retry would be answered "busy".
  EXPECT_EQ(outcomes(), (Calls{"failed", "not open", "opened"}));
}

TEST_F(MediaControlTest, AliasIsFreeAgainAfterClose) {
  control.send("OPEN C:\\RPGBGM\\1-PUB.WAV ALIAS WAVE1");
  control.send("CLOSE WAVE1");
  control.send("OPEN C:\\RPGBGM\\1-PUB.WAV ALIAS WAVE1");

  // The third outcome would be "busy" if closing told the player but kept the alias registered.
  EXPECT_EQ(outcomes(), (Calls{"opened", "closed", "opened"}));
}

}  // namespace
}  // namespace tarno::platform
