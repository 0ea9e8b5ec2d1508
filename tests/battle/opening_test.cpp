// The opening of a battle as the player sees and hears it: the flash frames
// with their pauses on the virtual clock, the frames skipped when their
// picture cannot be shown, and the music of the encounter and the fight.

#include <gtest/gtest.h>

#include "battle_rig.hpp"

namespace tarno::battle::test {
namespace {

using platform::Script;

constexpr const char* kFrames = "3DTARNOF.BMP";

TEST(Opening, FlashFramesAndPausesByMusicAndPicture) {
  struct Case {
    const char* what;
    bool musicOn, musicFile;
    int picture;  // 0 missing, 1 valid, 2 not a picture
    std::vector<std::string> frames;
  };
  const std::vector<std::string> all{"300 160 40x40 3DTARNOF.BMP", "280 140 80x80 3DTARNOF.BMP",
                                     "240 100 160x160 3DTARNOF.BMP"};
  const std::vector<Case> cases{
      {"music and picture", true, true, 1, all},
      {"picture missing", true, true, 0, {}},
      {"picture unreadable", true, true, 2, {}},
      {"music off", false, true, 1, {all[2]}},
      {"music file missing", true, false, 1, {all[2]}},
      {"music off, picture missing", false, true, 0, {}},
  };
  for (const Case& c : cases) {
    BattleRig r(Script{});
    r.tables->ParameterBlock(pb::kMusicOff) = c.musicOn ? 0 : 1;
    if (c.musicFile) r.touch("1-ENCOUN.MID");
    if (c.picture == 1) r.writePicture(kFrames);
    if (c.picture == 2) r.touch(kFrames);
    std::vector<std::string> frames;
    std::int64_t elapsed = 0;
    EXPECT_EQ(r.fight(BattleRig::escapingAfter([&](BattleState&) {
                frames = r.pictures();
                elapsed = r.clock();
              })),
              BattleOutcome::kFled)
        << c.what;
    EXPECT_EQ(frames, c.frames) << c.what;
    EXPECT_EQ(elapsed, c.musicOn && c.musicFile ? 2400 : 1000) << c.what;
    EXPECT_FALSE(r.rig.platform.picture().held()) << c.what;
  }
}

TEST(Opening, MusicOfTheEncounterAndOfEveryRound) {
  const std::vector<std::string> encounter{"OPEN SEQUENCER!1-ENCOUN.MID ALIAS MIDI1", "PLAY MIDI1"};
  const std::vector<std::string> fight{"CLOSE MIDI1", "OPEN SEQUENCER!1-FIGHT.MID ALIAS MIDI1", "PLAY MIDI1",
                                       "OPEN SEQUENCER!1-FIGHT.MID ALIAS MIDI1", "PLAY MIDI1", "CLOSE MIDI1"};
  std::vector<std::string> both = encounter;
  both.insert(both.end(), fight.begin(), fight.end());
  struct Case {
    bool musicOn, encounterFile;
    std::vector<std::string> log;
  };
  const std::vector<Case> cases{
      {true, true, both},
      {true, false, fight},
      {false, true, {"CLOSE MIDI1", "CLOSE MIDI1"}},
  };
  for (const Case& c : cases) {
    BattleRig r(Script().key("x").key("0"));
    r.tables->ParameterBlock(pb::kMusicOff) = c.musicOn ? 0 : 1;
    r.tables->ParameterBlock(pb::kSoundFormat) = 0;
    r.touch("1-FIGHT.MID");
    if (c.encounterFile) r.touch("1-ENCOUN.MID");
    EXPECT_EQ(r.fight(), BattleOutcome::kFled);
    EXPECT_EQ(r.mediaLog(), c.log) << c.musicOn << c.encounterFile;
  }
}

}  // namespace
}  // namespace tarno::battle::test
