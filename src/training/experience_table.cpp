// The experience table: for every class in use, what each level from 2 to
// 20 needs, what each later level adds and the highest level there is, by
// the same rule the game judges level-ups with. Classes 0-7 share the first
// page and 8-14 the second; a page without a class in use is not shown.

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/sjis.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/terms.hpp"
#include "data/tables.hpp"
#include "platform/platform.hpp"
#include "party/abilities.hpp"
#include "party/member_line.hpp"
#include "training/screen_text.hpp"
#include "training/train_steps.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::training {
namespace {

using namespace tarno::literals;

constexpr int kLabelColour = 7;
constexpr int kNumberColour = 6;
constexpr int kClassesPerPage = 8;
constexpr int kPageCount = (data::kClassCount + kClassesPerPage - 1) / kClassesPerPage;
constexpr int kColumnWidth = 9;
/// A class's name, its first 8 bytes, stands from column X + 9.
constexpr int kNameOffset = 9;
constexpr std::size_t kNameBytes = 8;
/// A class's numbers stand right-aligned in columns X + 8 to X + 16.
constexpr int kNumberOffset = 8;
constexpr int kNumberWidth = 9;
constexpr int kHighestLevelOffset = 14;
constexpr int kHighestLevelWidth = 3;
constexpr int kIncrementRow = 21;
constexpr int kIncrementSignColumn = 6;
constexpr int kHighestLevelRow = 22;
/// Needs from here on do not fit the column and show "表示不能".
constexpr std::int32_t kShownLimit = 1'000'000'000;
/// Increments above this fill all nine positions, and the row's label
/// carries their sign instead.
constexpr std::int32_t kWidestSignedIncrement = 99'999'999;

bool pageHasClass(const data::Tables& t, int page) {
  const int first = page * kClassesPerPage;
  const int last = std::min(first + kClassesPerPage, data::kClassCount);
  for (int cls = first; cls < last; ++cls) {
    if (data::classes::inUse(t, cls)) return true;
  }
  return false;
}

/// The label of the increments' row, drawn again with each column.
void printIncrementLabel(platform::Screen& screen) { ui::printAt(screen, 0, kIncrementRow, "21以降"_sj); }

/// Prints `text` right-aligned in the class's number positions, running on
/// to the right when it is wider.
void printInColumn(platform::Screen& screen, int x, int row, const std::string& text) {
  const int pad = std::max(0, kNumberWidth - static_cast<int>(text.size()));
  ui::printAt(screen, x + kNumberOffset + pad, row, text);
}

void printClassColumn(platform::Screen& screen, const data::Tables& t, int cls) {
  if (!data::classes::inUse(t, cls)) return;
  const int x = kColumnWidth * (cls % kClassesPerPage);
  const party::ExperienceColumn column = party::experienceColumn(t, cls);

  screen.setColour(kLabelColour);
  ui::printAt(screen, x + kNameOffset, 0, std::string(sjis::cutToBytes(t.ClassNames(cls), kNameBytes)));
  screen.setColour(kNumberColour);
  for (int level = party::kFirstListedLevel; level <= party::kLastListedLevel; ++level) {
    const std::int32_t need = column.neededFor(level);
    if (need < kShownLimit) {
      printInColumn(screen, x, level, ui::rightAligned(need, kNumberWidth));
    } else {
      ui::printAt(screen, x + kNumberOffset, level, "表示不能"_sj);
    }
  }

  screen.setColour(kLabelColour);
  printIncrementLabel(screen);
  if (column.increment > kWidestSignedIncrement) ui::printAt(screen, kIncrementSignColumn, kIncrementRow, " +");
  screen.setColour(kNumberColour);
  printInColumn(screen, x, kIncrementRow, party::experienceIncrementText(column.increment));

  screen.setColour(kLabelColour);
  ui::printAt(screen, 0, kHighestLevelRow, data::terms::term(t, data::terms::kLevel) + "上限"_sj);
  screen.setColour(kNumberColour);
  ui::printAt(screen, x + kHighestLevelOffset, kHighestLevelRow,
              ui::rightAligned(column.highestLevel, kHighestLevelWidth));
}

void printPage(platform::Screen& screen, const data::Tables& t, int page) {
  screen.clear();
  screen.setColour(kLabelColour);
  ui::printAt(screen, 0, 0, "LEVEL");
  for (int level = party::kFirstListedLevel; level <= party::kLastListedLevel; ++level) {
    ui::printAt(screen, 0, level, ui::rightAligned(level, 2));
  }
  printIncrementLabel(screen);
  const int first = page * kClassesPerPage;
  for (int cls = first; cls < std::min(first + kClassesPerPage, data::kClassCount); ++cls) {
    printClassColumn(screen, t, cls);
  }
}

}  // namespace

TrainStep showExperiencePage(Train& tr) {
  const data::Tables& t = tr.ctx.tables;
  for (int page = tr.s.experiencePage; page < kPageCount; ++page) {
    if (!pageHasClass(t, page)) continue;
    tr.s.experiencePage = page + 1;
    printPage(tr.ctx.io.screen(), t, page);
    ui::promptWait(tr.ctx);
    return TrainStep::ExperiencePage;
  }
  return TrainStep::Menu;
}

}  // namespace tarno::training
