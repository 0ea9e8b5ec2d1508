// The picture square: its file names and sizes, once per step, the item and
// facing conditions, and the end at the walk whether its file is a picture,
// missing or broken.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "data/fields/floor.hpp"
#include "dungeon/picture_square.hpp"
#include "square_rig.hpp"
#include "support/pictures.hpp"

namespace tarno::dungeon {
namespace {

using platform::Script;
using test::FloorBuilder;
using test::SquareRig;
namespace fl = data::floor;
namespace pb = data::pb;

TEST(PictureSquare, FileNamesAreTheNumberInHexadecimal) {
  EXPECT_EQ(squarePictureFile(1), "1G.BMP");
  EXPECT_EQ(squarePictureFile(10), "AG.BMP");
  // 200 is 12 * 16 + 8, so C8; the digits are in upper case and carry no leading zero, as 1 and 10
  // show.
  EXPECT_EQ(squarePictureFile(200), "C8G.BMP");
  EXPECT_EQ(squarePictureFile(0), "0G.BMP");
}

TEST(PictureSquare, FourSizesAndAnyOtherAsTheSmallest) {
  // Each rectangle is left, top, width, height, and all are centred on about (320, 215): 260 + 120
  // / 2 = 320 and 155 + 120 / 2 = 215. Sizes outside 0 to 3 fall back to that of 0.
  const std::vector<std::pair<int, PictureRect>> cases{{0, {260, 155, 120, 120}}, {1, {248, 143, 145, 145}},
                                                       {2, {176, 71, 289, 289}},  {3, {5, 17, 631, 397}},
                                                       {4, {260, 155, 120, 120}}, {9, {260, 155, 120, 120}}};
  for (const auto& [size, rect] : cases) EXPECT_EQ(squarePictureRect(size), rect) << size;
}

// Puts a picture square under the party and lets a test choose what its file holds. Files go into
// the rig's own folder, so they must be written before the walk starts.
struct PictureRig : SquareRig {
  // The parameters are, in order, the picture number, the facing condition, the size and the item
  // number. Files are written for picture 10 only, so tests pass 10 first.
  PictureRig(Script s, int code, std::array<int, 4> parameters)
      : SquareRig(std::move(s), code, parameters) {}
  /// "AG.BMP", picture 10's file: a picture, or `bytes` when given.
  void writePicture(std::optional<std::string> bytes = std::nullopt) {
    const std::filesystem::path file = rig.folder.path() / "AG.BMP";
    if (bytes) {
      // The stream is a temporary and closes at the end of the statement, so the bytes are on disk
      // before the walk reads them.
      std::ofstream(file, std::ios::binary) << *bytes;
    } else {
      test::writeSmallPicture(file);
    }
  }
  /// The first `n` bytes of a picture.
  std::string pictureStart(std::size_t n) {
    // Writes a whole picture first and reads its start back; that whole file stays in place until
    // the caller overwrites it.
    writePicture();
    std::ifstream in(rig.folder.path() / "AG.BMP", std::ios::binary);
    std::string bytes(n, '\0');
    in.read(bytes.data(), std::streamsize(n));
    return bytes;
  }
  // Lists the left edge with the name, so "176 AG.BMP" confirms size 2 as well as the file. A
  // redraw clears the log, so earlier pictures are gone from it.
  std::vector<std::string> pictures() {
    std::vector<std::string> drawn;
    for (const platform::DrawOp& op : screen().drawLog()) {
      if (op.kind == platform::DrawOp::Kind::Picture) drawn.push_back(std::to_string(op.x1) + " " + op.text);
    }
    return drawn;
  }
};

TEST(PictureSquare, APictureMissingOrBrokenEndsAtTheWalkAfterAKey) {
  enum class File { Picture, Missing, Broken, Truncated };
  struct Case {
    const char* what;
    File file;
    bool drawn;
  };
  const std::vector<Case> cases{{"picture", File::Picture, true},
                                {"missing", File::Missing, false},
                                {"broken", File::Broken, false},
                                {"truncated", File::Truncated, false}};
  auto put = [](PictureRig& r, File file) {
    if (file == File::Picture) r.writePicture();
    if (file == File::Broken) r.writePicture("BM not a picture");
    // The argument is worked out before writePicture opens the file again, so the 40 bytes are
    // already in memory when the old contents are dropped.
    if (file == File::Truncated) r.writePicture(r.pictureStart(40));
  };
  for (const Case& c : cases) {
    PictureRig r(Script{}, fl::kPicture, {10, 0, 2, 0});
    put(r, c.file);
    r.walkOn();
    EXPECT_EQ(r.pictures(), c.drawn ? std::vector<std::string>{"176 AG.BMP"} : std::vector<std::string>{}) << c.what;
    EXPECT_EQ(r.state.pictureShown, c.drawn ? 1 : 0) << c.what;
    // The square counts as used even when its file could not be drawn, hence 1 in all four cases.
    EXPECT_EQ(r.t.ParameterBlock(pb::kFirstOneTimeMark), 1) << c.what;

    // A key ends the wait; the walk then takes the next key as a step.
    PictureRig after(Script().key("x").key("8"), fl::kPicture, {10, 0, 2, 0});
    put(after, c.file);
    after.walkOn();
    EXPECT_EQ(after.t.PartyState(10), 506) << c.what;
  }
}

TEST(PictureSquare, TheItemAndFacingConditionsMarkNothing) {
  PictureRig noItem(Script{}, fl::kPictureWithItem, {10, 0, 0, 77});
  noItem.writePicture();
  noItem.walkOn();
  EXPECT_TRUE(noItem.pictures().empty());
  EXPECT_EQ(noItem.t.ParameterBlock(pb::kFirstOneTimeMark), 0);
  // The party faces north, so a south condition fails, and the mark must stay 0 for the square to
  // work later.
  PictureRig facing(Script{}, fl::kPicture, {10, int(fl::FacingOption::kSouth), 0, 0});
  facing.writePicture();
  facing.walkOn();
  EXPECT_TRUE(facing.pictures().empty());
  EXPECT_EQ(facing.t.ParameterBlock(pb::kFirstOneTimeMark), 0);
  PictureRig carried(Script{}, fl::kPictureWithItem, {10, 0, 0, 77});
  // 2077 still counts as item 77: the thousands in an item field are not part of the item's
  // number.
  carried.t.CharacterTable(0, 14) = 2077;
  carried.writePicture();
  carried.walkOn();
  EXPECT_EQ(carried.pictures(), std::vector<std::string>{"260 AG.BMP"});
}

TEST(PictureSquare, ATurnDoesNotShowThePictureAgain) {
  PictureRig r(Script().key("x").key("6"), fl::kPicture, {10, 0, 0, 0});
  r.writePicture();
  r.walkOn();
  // 101 proves that the turn took place, so the empty list below is not merely a key that went
  // unread.
  EXPECT_EQ(r.t.PartyState(9), 101);
  EXPECT_TRUE(r.pictures().empty());  // the turn's redraw cleared the screen; nothing drawn since
}

}  // namespace
}  // namespace tarno::dungeon
