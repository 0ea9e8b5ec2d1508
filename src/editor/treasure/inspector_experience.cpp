// View 3: the experience each class in use needs for levels 2-20, what each
// later level adds and the highest level whose need the table can show.
// Classes 1-8 share the first page, 9-15 the second, which is shown only
// when one of them is in use.

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/sjis.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/terms.hpp"
#include "editor/treasure/inspector.hpp"
#include "party/abilities.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::treasure {
namespace {

using namespace tarno::literals;

constexpr int kLabelColour = 7;
constexpr int kNumberColour = 6;
constexpr int kClassesPerPage = 8;
constexpr int kColumnWidth = 9;
/// A class's name, its first 8 bytes, stands from column p + 9; its numbers
/// in the nine positions from p + 6, its highest level in three from p + 12.
constexpr int kNameOffset = 9;
constexpr std::size_t kNameBytes = 8;
constexpr int kNumberOffset = 6;
constexpr int kNumberWidth = 9;
constexpr int kHighestLevelOffset = 12;
constexpr int kIncrementRow = 21;
constexpr int kHighestLevelRow = 22;
/// Needs from here on do not fit the column and show "表示不能".
constexpr std::int32_t kShownLimit = 1'000'000'000;
/// A level 19 need beyond this pushes the label's sign after "21以降".
constexpr std::int32_t kWidestSignedNeed = 99'999'999;

/// Prints `text` right-aligned in the class's nine positions, running on to
/// the right when it is wider.
void printInColumn(platform::Screen& screen, int p, int row, const std::string& text) {
  const int pad = std::max(0, kNumberWidth - static_cast<int>(text.size()));
  ui::printAt(screen, p + kNumberOffset + pad, row, text);
}

void printClassColumn(platform::Screen& screen, const data::Tables& t, int cls) {
  const int p = kColumnWidth * (cls % kClassesPerPage);
  const party::ExperienceColumn column = party::experienceColumn(t, cls);

  screen.setColour(kLabelColour);
  ui::printAt(screen, p + kNameOffset, 0, std::string(sjis::cutToBytes(t.ClassNames(cls), kNameBytes)));
  screen.setColour(kNumberColour);
  for (int level = party::kFirstListedLevel; level <= party::kLastListedLevel; ++level) {
    const std::int32_t need = column.neededFor(level);
    if (need < kShownLimit) {
      printInColumn(screen, p, level, ui::rightAligned(need, kNumberWidth));
    } else {
      ui::printAt(screen, p + kNumberOffset, level, "表示不能"_sj);
    }
  }

  screen.setColour(kLabelColour);
  ui::printAt(screen, 0, kIncrementRow,
              "21以降"_sj + (column.neededFor(party::kLastListedLevel - 1) > kWidestSignedNeed ? " +" : ""));
  screen.setColour(kNumberColour);
  printInColumn(screen, p, kIncrementRow, party::experienceIncrementText(column.increment));

  screen.setColour(kLabelColour);
  ui::printAt(screen, 0, kHighestLevelRow, data::terms::term(t, data::terms::kLevel) + "上限"_sj);
  screen.setColour(kNumberColour);
  ui::printAt(screen, p + kHighestLevelOffset, kHighestLevelRow, ui::rightAligned(column.highestLevel, 3));
}

void printPage(platform::Screen& screen, const data::Tables& t, int first, int last) {
  screen.clear();
  screen.setColour(kLabelColour);
  ui::printAt(screen, 0, 0, "LEVEL");
  for (int level = party::kFirstListedLevel; level <= party::kLastListedLevel; ++level) {
    ui::printAt(screen, 0, level, ui::rightAligned(level, 2));
  }
  ui::printAt(screen, 0, kIncrementRow, "21以降"_sj);
  for (int cls = first; cls < last; ++cls) {
    if (data::classes::inUse(t, cls)) printClassColumn(screen, t, cls);
  }
}

bool anyInUse(const data::Tables& t, int first, int last) {
  for (int cls = first; cls < last; ++cls) {
    if (data::classes::inUse(t, cls)) return true;
  }
  return false;
}

}  // namespace

InspectorStep showExperience(Context& ctx) {
  const data::Tables& t = ctx.tables;
  printPage(ctx.io.screen(), t, 0, kClassesPerPage);
  ui::promptWait(ctx);
  if (anyInUse(t, kClassesPerPage, data::kClassCount)) {
    printPage(ctx.io.screen(), t, kClassesPerPage, data::kClassCount);
    ui::promptWait(ctx);
  }
  return InspectorStep::Menu;
}

}  // namespace tarno::editor::treasure
