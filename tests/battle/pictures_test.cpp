// The monster groups' pictures in battle: the tiles by group size, the marks
// on members who cannot act, and the note for a picture that is missing.

#include "battle/groups.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "battle_rig.hpp"
#include "data/fields/battle_arrays.hpp"

namespace tarno::battle::test {
namespace {

using platform::Script;
namespace ba = data::battle;

/// Pictures on for all four groups, every group ドラゴン with picture 26.
struct PictureRig : BattleRig {
  explicit PictureRig(Script script) : BattleRig(std::move(script)) {
    tables->SystemSettings(60) = 1;
    tables->SystemSettings(53) = 1;
    tables->ParameterBlock(pb::kGroupsWithPictures) = 4;
    tables->MonsterTable(0, 19) = 2600;
    tables->MonsterTable(0, 18) = 10000;
  }
  bool has(const std::string& text) {
    const std::vector<std::string> texts = graphicTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
};

TEST(GroupPictures, AMissingPictureLeavesANoteInEachGroupsSquare) {
  PictureRig r(Script{});
  EXPECT_THROW(r.fight(), platform::ProgramEnd);
  struct Note {
    int x, y;
  };
  for (const Note n : {Note{8, 54}, Note{538, 54}, Note{8, 180}, Note{538, 180}}) {
    EXPECT_TRUE(r.has(std::to_string(n.x) + " " + std::to_string(n.y) + " 1x1 15 Graphic Data")) << n.x << " " << n.y;
    EXPECT_TRUE(r.has(std::to_string(n.x + 16) + " " + std::to_string(n.y + 18) + " 1x1 15 No. 26"));
    EXPECT_TRUE(r.has(std::to_string(n.x + 8) + " " + std::to_string(n.y + 36) + " 1x1 15 Not Found"));
  }
}

TEST(GroupPictures, AValidPictureIsDrawnWithoutANoteAndAnUnreadableOneWithNeither) {
  PictureRig valid(Script{});
  valid.writePicture("1AM.BMP");
  EXPECT_THROW(valid.fight(), platform::ProgramEnd);
  EXPECT_FALSE(valid.has("8 54 1x1 15 Graphic Data"));
  const std::vector<std::string> drawn = valid.pictures();
  // Groups of three: three tiles for each of the four groups.
  EXPECT_EQ(std::count_if(drawn.begin(), drawn.end(), [](const std::string& p) { return p.ends_with("1AM.BMP"); }), 12);

  PictureRig unreadable(Script().key("0"));
  unreadable.touch("1AM.BMP");
  EXPECT_EQ(unreadable.fight(), BattleOutcome::kFled);
}

TEST(GroupPictures, TilesAndMarksFollowTheGroupsSizeAndConditions) {
  struct Case {
    int size;
    std::vector<int> conditions;  // of the members, in order
    bool onePicture;
    std::vector<std::string> tiles;
    std::vector<std::string> marks;
  };
  const std::vector<Case> cases{
      {1, {1}, false, {"10 10 120x120"}, {"30 26 5x5"}},
      {9, {0, 0, 0, 0, 0, 0, 0, 0, 0}, true, {"10 10 120x120"}, {}},
      {3, {0, 1, 0}, false, {"10 10 60x60", "70 10 60x60", "10 70 60x60"}, {"22 80 2x2"}},
      {6, {0, 0, 0, 0, 2, 2}, false,
       {"10 10 80x80", "90 10 40x40", "90 50 40x40", "10 90 40x40", "50 90 40x40", "90 90 40x40"},
       {"62 101 1x1", "102 101 1x1"}},
      {8, {0, 0, 0, 0, 0, 0, 0, 0}, false,
       {"10 10 40x40", "50 10 40x40", "90 10 40x40", "10 50 40x40", "50 50 40x40", "90 50 40x40", "10 90 40x40",
        "50 90 40x40"},
       {}},
  };
  for (const Case& c : cases) {
    PictureRig r(Script{});
    r.writePicture("1AM.BMP");
    data::Tables& t = *r.tables;
    ba::setGroupMonster(t, 0, 0);
    ba::setGroupSize(t, 0, c.size);
    for (int m = 0; m < c.size; ++m) ba::setMemberState(t, 0, m, ba::member::kCondition, c.conditions[m]);
    t.PartyState(data::party::element::kSettingsDigits) = c.onePicture ? 1 : 0;
    BattleState state;
    drawGroupPicture(r.ctx, state);
    std::vector<std::string> tiles;
    for (const std::string& p : r.pictures()) tiles.push_back(p.substr(0, p.rfind(' ')));
    std::vector<std::string> marks;
    for (const std::string& g : r.graphicTexts()) marks.push_back(g.substr(0, g.rfind(' ', g.rfind(' ') - 1)));
    EXPECT_EQ(tiles, c.tiles) << c.size;
    EXPECT_EQ(marks, c.marks) << c.size;
  }
}

TEST(GroupPictures, NothingIsDrawnWithoutPicturesOrBeyondThePlayersSetting) {
  PictureRig r(Script{});
  r.writePicture("1AM.BMP");
  data::Tables& t = *r.tables;
  ba::setGroupSize(t, 2, 1);
  BattleState state;
  state.pictureGroup = 2;
  t.ParameterBlock(pb::kGroupsWithPictures) = 2;
  drawGroupPicture(r.ctx, state);
  t.ParameterBlock(pb::kGroupsWithPictures) = 4;
  t.SystemSettings(60) = 0;
  drawGroupPicture(r.ctx, state);
  EXPECT_TRUE(r.pictures().empty());
}

}  // namespace
}  // namespace tarno::battle::test
