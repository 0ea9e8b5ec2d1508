// The generator's floor pass as the user sees it and as the files come out:
// the progress screen, the floor files and what the game and the map editor
// read back from them, and a floor file that cannot be written.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/context.hpp"
#include "core/error_of.hpp"
#include "core/sjis.hpp"
#include "data/files/editor_readers.hpp"
#include "data/files/floor_store.hpp"
#include "data/parameter_block.hpp"
#include "data/slots.hpp"
#include "editor/new_scenario.hpp"
#include "generator/floor_carver.hpp"
#include "generator/floor_pass.hpp"
#include "load/floor_change.hpp"
#include "support/carved_floors.hpp"
#include "support/headless_fixture.hpp"

namespace tarno::generator {
namespace {

using namespace tarno::literals;
constexpr const char* kSlot = "A";

/// A new scenario of `depth` floors in slot A, as the generator leaves the
/// tables when its floor pass begins.
struct PassRig {
  // The scenario tables draw from a generator of their own, so the pass starts at the first draw
  // of passSeed. The replay test depends on this.
  explicit PassRig(int depth, std::uint32_t passSeed = 11) : random(passSeed) {
    Random scenarioRandom(1);
    editor::setNewScenarioTables(*tables, depth, 0, scenarioRandom);
    tables->FilePrefix(1) = kSlot;
    tables->FloorTextStrings.fill(std::string(28, ' '));
  }
  void run(int difficulty = 4) { writeGeneratedFloors(context, difficulty); }
  std::filesystem::path file(int floor) const { return rig.folder.path() / data::floorFileName(kSlot, floor, 2); }

  test::HeadlessRig rig;
  std::unique_ptr<data::Tables> tables = std::make_unique<data::Tables>();
  Random random;
  // Built from the platform, tables and random above, so it must stay declared after them.
  Context context{rig.platform, *tables, random};
};

/// Whether the screen was asked to print `text` at (column, row).
bool printed(const platform::Screen& screen, int column, int row, const std::string& text) {
  // This searches the log of print requests, not the visible screen, so a text that was later
  // written over is still found. Use rowUtf8 for what remains on the screen.
  return std::ranges::any_of(screen.drawLog(), [&](const platform::DrawOp& op) {
    return op.kind == platform::DrawOp::Kind::Print && op.x1 == column && op.y1 == row && op.text == text &&
           op.colour == 6 && !op.lineEnd;
  });
}

// Fifteen floors fit on a screenful, from row 6 to row 20, and the sixteenth starts again at row
// 6. Depth 14 therefore ends on row 19, depth 16 on row 6 and depth 30 on row 20. The closing line
// stands two rows below the last progress line.
struct ScreenCase {
  int depth;
  int deepestProgressRow;
  int closingRow;
  bool blanksRowBelowClosing;
};

class ProgressScreen : public testing::TestWithParam<ScreenCase> {};

TEST_P(ProgressScreen, LinesStandWhereEachFloorPutsThem) {
  const ScreenCase c = GetParam();
  PassRig pass(c.depth);
  pass.run();
  const platform::Screen& screen = pass.rig.platform.screen();
  // The number is padded to two places, so depth 1 gives a space and a 1.
  const std::string number = (c.depth < 10 ? " " : "") + std::to_string(c.depth);
  const std::string blanks60(60, ' '), blanks64(64, ' ');

  EXPECT_TRUE(printed(screen, 23, 6, "地下  1 階 ＭＡＰ ＤＡＴＡ 作成中"_sj));
  EXPECT_TRUE(printed(screen, 23, c.deepestProgressRow, "地下 "_sj + number + " 階 ＭＡＰ ＤＡＴＡ 作成中"_sj));
  EXPECT_TRUE(printed(screen, 10, c.deepestProgressRow + 1, blanks60));
  EXPECT_TRUE(printed(screen, 25, c.deepestProgressRow + 1, "作成終了 ＳＡＶＥします"_sj));
  EXPECT_TRUE(printed(screen, 10, c.closingRow, blanks64));
  // The flag works both ways: the row below is blanked when the closing row is 8 or 21, and must
  // not be when it is 22.
  EXPECT_EQ(printed(screen, 10, c.closingRow + 1, blanks64), c.blanksRowBelowClosing);
  EXPECT_TRUE(printed(screen, 25, c.closingRow, "すべて終了しました"_sj));
  EXPECT_EQ(screen.rowUtf8(c.closingRow), std::string(25, ' ') + "すべて終了しました");
  EXPECT_EQ(screen.rowUtf8(c.deepestProgressRow + 1), std::string(25, ' ') + "作成終了 ＳＡＶＥします");
}

INSTANTIATE_TEST_SUITE_P(FloorPass, ProgressScreen,
                         testing::Values(ScreenCase{1, 6, 8, true}, ScreenCase{14, 19, 21, true},
                                         ScreenCase{15, 20, 22, false}, ScreenCase{16, 6, 8, true},
                                         ScreenCase{30, 20, 22, false}),
                         [](const testing::TestParamInfo<ScreenCase>& info) {
                           return "Depth" + std::to_string(info.param.depth);
                         });

TEST(FloorPass, TheSecondScreenfulWritesOverTheFirst) {
  PassRig pass(30);
  pass.run();
  const platform::Screen& screen = pass.rig.platform.screen();
  EXPECT_EQ(screen.rowUtf8(6), std::string(23, ' ') + "地下 16 階 ＭＡＰ ＤＡＴＡ 作成中");
  EXPECT_EQ(screen.rowUtf8(20), std::string(23, ' ') + "地下 30 階 ＭＡＰ ＤＡＴＡ 作成中");
  // Row 20 now shows floor 30, but the log still holds the line for floor 15 that it replaced.
  EXPECT_TRUE(printed(screen, 23, 20, "地下 15 階 ＭＡＰ ＤＡＴＡ 作成中"_sj));
}

TEST(FloorPass, EndsWithFormatTwoAfterAOneSecondPause) {
  PassRig pass(2);
  // Starts at another format, so that the 2 read afterwards must come from the pass.
  pass.tables->ParameterBlock(data::pb::kScenarioFormat) = 1;
  const auto before = pass.rig.device.virtualMs();
  pass.run();
  EXPECT_EQ(pass.tables->ParameterBlock(data::pb::kScenarioFormat), 2);
  EXPECT_GE(pass.rig.device.virtualMs() - before, 1000);
}

TEST(FloorPass, WritesEveryFloorFileWholeWithNoZeroLine) {
  PassRig pass(30);
  pass.run(9);
  // The floor number in the file name is upper-case hexadecimal: 10 is A, 16 is 10 and 30 is 1E.
  for (const auto& [floor, name] : {std::pair{1, "A-1F2.DAT"}, std::pair{9, "A-9F2.DAT"}, std::pair{10, "A-AF2.DAT"},
                                    std::pair{15, "A-FF2.DAT"}, std::pair{16, "A-10F2.DAT"}, std::pair{30, "A-1EF2.DAT"}}) {
    EXPECT_EQ(data::floorFileName(kSlot, floor, 2), name);
  }
  for (int floor = 1; floor <= 30; ++floor) {
    std::ifstream in(pass.file(floor), std::ios::binary);
    ASSERT_TRUE(in) << floor;
    int lines = 0;
    for (std::string line; std::getline(in, line); ++lines) {
      // getline removes the LF and leaves the CR, so a line holding only zero would read as a
      // space, 0, a space and CR.
      EXPECT_NE(line, " 0 \r");
      EXPECT_EQ(line.back(), '\r');
    }
    EXPECT_EQ(lines, 3487);
  }
}

TEST(FloorPass, TheGameAndTheMapEditorReadBackEachFloorAsItWasCarved) {
  constexpr int kDepth = 4;
  constexpr std::uint32_t kSeed = 23;
  PassRig pass(kDepth, kSeed);
  pass.run(7);

  // The pass draws a floor's maze, then the floor file's key.
  auto carved = std::make_unique<data::Tables>();
  Random replay(kSeed);
  // Seed and difficulty must match those given to the pass, or the replay carves another dungeon.
  FloorCarver carver(*carved, replay, {Carving::Generator, 7});
  test::CarvedDungeon expected;
  for (int f = 0; f < kDepth; ++f) {
    carver.carve(f, kDepth - 1);
    expected.push_back(test::copyCurrentFloor(*carved));
    // Stands for the draw of the key. Without it floor 1 would still match, but the later floors
    // would be carved from shifted draws.
    replay.next();
  }
  // The expected floors are checked first, so that the comparisons below cannot pass on a faulty
  // dungeon.
  EXPECT_EQ(test::dungeonFaults(expected, test::CarvedBy::Generator), std::vector<std::string>{});

  data::Tables& t = *pass.tables;
  data::files::loadFloorStore(pass.rig.files, t, kSlot, kDepth);
  for (int f = 0; f < kDepth; ++f) {
    // The game's decoder takes the floor from 0 and the editor's reader from 1. Both fill the same
    // current floor, so each result is compared before the next read replaces it.
    load::decodeStoredFloor(t, f);
    EXPECT_EQ(test::copyCurrentFloor(t).values, expected[std::size_t(f)].values) << "game, floor " << f + 1;
    ASSERT_EQ(data::files::readEditorFloor(pass.rig.files, t, kSlot, f + 1), data::files::FloorRead::Loaded);
    EXPECT_EQ(test::copyCurrentFloor(t).values, expected[std::size_t(f)].values) << "editor, floor " << f + 1;
    for (int text = 0; text < data::kFloorTextCount; ++text) EXPECT_EQ(t.FloorTextStrings(text), std::string(28, ' '));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(t.FloorSettings(i), 0);
  }
}

std::string bytesOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(FloorPass, AFloorFileThatCannotBeWrittenStopsThePassAndLosesNothing) {
  PassRig pass(5);
  // Each floor is one write, so the third failure leaves floors 1 and 2 readable and no file for
  // floors 3 to 5.
  pass.rig.files.failNthWrite(3);
  EXPECT_EQ(test::errorOf([&] { pass.run(); }), error::kWriteFailed);
  EXPECT_FALSE(pass.rig.files.isOpen());
  for (int floor : {1, 2}) {
    EXPECT_EQ(data::files::readEditorFloor(pass.rig.files, *pass.tables, kSlot, floor), data::files::FloorRead::Loaded);
  }
  for (int floor : {3, 4, 5}) EXPECT_FALSE(std::filesystem::exists(pass.file(floor))) << floor;
}

TEST(FloorPass, AFailedRunOverAnEarlierOneLeavesTheEarlierFloorWhole) {
  PassRig pass(5, 1);
  pass.run();
  const std::string earlierFloor1 = bytesOf(pass.file(1));
  const std::string earlierFloor2 = bytesOf(pass.file(2));

  // Another seed gives floor 1 new contents, so the byte comparison can tell a rewritten file from
  // the earlier one.
  pass.random = Random(2);
  // The count starts at this call, not at the first run's writes: floor 1 is replaced, and the
  // write of floor 2 fails with its earlier bytes still in place.
  pass.rig.files.failNthWrite(2);
  EXPECT_EQ(test::errorOf([&] { pass.run(); }), error::kWriteFailed);
  EXPECT_NE(bytesOf(pass.file(1)), earlierFloor1);
  EXPECT_EQ(bytesOf(pass.file(2)), earlierFloor2);
  EXPECT_EQ(data::files::readEditorFloor(pass.rig.files, *pass.tables, kSlot, 2), data::files::FloorRead::Loaded);
}

TEST(FloorPass, RefusesADepthOrDifficultyOutOfRange) {
  PassRig pass(1);
  EXPECT_EQ(test::errorOf([&] { pass.run(10); }), error::kInvalidArgument);
  // Element 28 holds the depth. Difficulty 0 is valid, so this refusal comes from the depth alone,
  // as the one above came from the difficulty alone.
  pass.tables->SystemSettings(28) = 31;
  EXPECT_EQ(test::errorOf([&] { pass.run(0); }), error::kInvalidArgument);
  EXPECT_FALSE(std::filesystem::exists(pass.file(1)));
}

}  // namespace
}  // namespace tarno::generator
