/*
 * Carves, reports and saves the floors one after another. The arguments are tested before the
 * screen or a table is touched. Each turn of the loop then prints a progress line, has the carver
 * fill the current floor, prints the save line and writes the floor's file. The scenario format is
 * set after the loop, so an error that ends the pass early leaves it as it was.
 */
#include "generator/floor_pass.hpp"

#include <string>

#include "core/error.hpp"
#include "core/sjis.hpp"
#include "data/fields/file_prefix.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/files/scenario_files.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "generator/floor_carver.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::generator {
namespace {

using namespace tarno::literals;

constexpr int kHighestDifficulty = 9;
constexpr int kTextColour = 6;
/// Floors 1-15 use rows 6-20; floors 16-30 the same rows again.
constexpr int kFloorsPerScreen = 15;
constexpr int kFirstProgressRow = 6;
constexpr int kProgressColumn = 23;
constexpr int kSaveColumn = 25;
constexpr int kBlankColumn = 10;
constexpr int kSaveBlanks = 60;
constexpr int kClosingBlanks = 64;
constexpr int kClosingPause = 1000;  // ms

/// The progress line's row for floor index `f`; the save line stands below it.
int progressRow(int f) { return kFirstProgressRow + f % kFloorsPerScreen; }

void showProgress(platform::Screen& screen, int f) {
  // The padding count is unsigned, so the number may have at most two digits; the depth limit
  // keeps it so. Floor 7 is padded to two columns, floor 12 gets no blank.
  std::string number = std::to_string(f + 1);
  number.insert(0, 2 - number.size(), ' ');
  ui::printAt(screen, kProgressColumn, progressRow(f), "地下 "_sj + number + " 階 ＭＡＰ ＤＡＴＡ 作成中"_sj);
}

void showSave(platform::Screen& screen, int f) {
  const int row = progressRow(f) + 1;
  // On the second screenful this row still shows an earlier floor: floor 16 has its save line on
  // row 7, where floor 2's progress line stood.
  ui::printAt(screen, kBlankColumn, row, std::string(kSaveBlanks, ' '));
  ui::printAt(screen, kSaveColumn, row, "作成終了 ＳＡＶＥします"_sj);
}

void showClosing(platform::Screen& screen, int lastFloorIndex) {
  const int row = progressRow(lastFloorIndex) + 2;
  ui::printAt(screen, kBlankColumn, row, std::string(kClosingBlanks, ' '));
  // Below the last floor of a screenful the next row would be the last row of the grid.
  if ((lastFloorIndex + 1) % kFloorsPerScreen != 0) {
    ui::printAt(screen, kBlankColumn, row + 1, std::string(kClosingBlanks, ' '));
  }
  ui::printAt(screen, kSaveColumn, row, "すべて終了しました"_sj);
}

}  // namespace

void writeGeneratedFloors(Context& ctx, int difficulty) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  const int depth = data::settings::dungeonDepth(t);
  if (depth < 1 || depth > data::kFloorCount || difficulty < 0 || difficulty > kHighestDifficulty) {
    raise(error::kInvalidArgument);
  }
  const int lastFloorIndex = depth - 1;
  const std::string slot = t.FilePrefix(data::prefix::kSlot);
  screen.setColour(kTextColour);

  // Built once, outside the loop, because the carver carries the start square from one floor to
  // the next.
  FloorCarver carver(t, ctx.random, {Carving::Generator, difficulty});
  for (int f = 0; f <= lastFloorIndex; ++f) {
    showProgress(screen, f);
    carver.carve(f, lastFloorIndex);
    showSave(screen, f);
    // The carver counts floors from 0, the file writer from 1.
    data::files::writeFloor(ctx.io.files(), t, ctx.random, slot, f + 1);
  }
  showClosing(screen, lastFloorIndex);
  t.ParameterBlock(data::pb::kScenarioFormat) = 2;
  ctx.io.sleep(kClosingPause);
}

}  // namespace tarno::generator
