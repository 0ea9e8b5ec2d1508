/*
 * Draws one page of the experience table. `printExperiencePage` clears the screen and prints the
 * level numbers and the increment label, then `printClassColumn` fills one column for each class
 * in use, taking its figures from `experienceColumn`. Each level stands on the text row of the
 * same number, with the increment on row 21 and the highest level on row 22. The layout passed in
 * shifts the numbers and picks the test for the sign.
 */
#include "party/experience_page.hpp"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/sjis.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/terms.hpp"
#include "party/abilities.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::party {
namespace {

using namespace tarno::literals;

constexpr int kLabelColour = 7;
constexpr int kNumberColour = 6;
constexpr int kColumnWidth = 9;
/// A class's name, its first 8 bytes, stands from column X + 9.
constexpr int kNameOffset = 9;
constexpr std::size_t kNameBytes = 8;
constexpr int kNumberWidth = 9;
constexpr int kHighestLevelWidth = 3;
constexpr int kIncrementRow = 21;
constexpr int kIncrementSignColumn = 6;
constexpr int kHighestLevelRow = 22;
/// Needs from here on do not fit the column and show "表示不能".
constexpr std::int32_t kShownLimit = 1'000'000'000;
/// Numbers above this fill all nine positions, and the row's label carries
/// the sign instead.
constexpr std::int32_t kWidestSigned = 99'999'999;

void printIncrementLabel(platform::Screen& screen) { ui::printAt(screen, 0, kIncrementRow, "21以降"_sj); }

/// Prints `text` right-aligned in the class's number positions, running on
/// to the right when it is wider.
void printInColumn(platform::Screen& screen, int x, int row, const std::string& text) {
  // The size becomes a signed number before the subtraction, so a text wider than nine gives a
  // negative difference, which the maximum turns into 0. A text of five bytes gets a pad of 4.
  const int pad = std::max(0, kNumberWidth - static_cast<int>(text.size()));
  ui::printAt(screen, x + pad, row, text);
}

// The limit is the widest eight-digit number, which leaves one of the nine positions for a sign;
// 100,000,000 already needs all nine.
bool signShown(const ExperienceColumn& column, ExperienceSign sign) {
  const std::int32_t widest =
      sign == ExperienceSign::ByIncrement ? column.increment : column.neededFor(kLastListedLevel - 1);
  return widest > kWidestSigned;
}

void printClassColumn(platform::Screen& screen, const data::Tables& t, int cls, const ExperiencePageLayout& layout) {
  // Class 10 is third on its page (10 % 8 = 2) and starts at column 18. A range of more than eight
  // classes would put two of them in the same column.
  const int x = kColumnWidth * (cls % kExperienceClassesPerPage);
  const int numbers = x + layout.numberOffset;
  const ExperienceColumn column = experienceColumn(t, cls);

  screen.setColour(kLabelColour);
  ui::printAt(screen, x + kNameOffset, 0, std::string(sjis::cutToBytes(t.ClassNames(cls), kNameBytes)));
  screen.setColour(kNumberColour);
  for (int level = kFirstListedLevel; level <= kLastListedLevel; ++level) {
    const std::int32_t need = column.neededFor(level);
    // 999,999,999 is the last need that fits the nine positions.
    if (need < kShownLimit) {
      printInColumn(screen, numbers, level, ui::rightAligned(need, kNumberWidth));
    } else {
      ui::printAt(screen, numbers, level, "表示不能"_sj);
    }
  }

  screen.setColour(kLabelColour);
  printIncrementLabel(screen);
  // The label is shared by the whole page, so one class that needs the sign is enough to show it,
  // and later columns do not take it away.
  if (signShown(column, layout.sign)) ui::printAt(screen, kIncrementSignColumn, kIncrementRow, " +");
  screen.setColour(kNumberColour);
  printInColumn(screen, numbers, kIncrementRow, experienceIncrementText(column.increment));

  screen.setColour(kLabelColour);
  // Printed with each class column, so a page without a class in use has no label on this row.
  ui::printAt(screen, 0, kHighestLevelRow, data::terms::term(t, data::terms::kLevel) + "上限"_sj);
  screen.setColour(kNumberColour);
  ui::printAt(screen, x + layout.highestLevelOffset, kHighestLevelRow,
              ui::rightAligned(column.highestLevel, kHighestLevelWidth));
}

}  // namespace

bool anyClassInUse(const data::Tables& t, int first, int last) {
  for (int cls = first; cls < last; ++cls) {
    if (data::classes::inUse(t, cls)) return true;
  }
  return false;
}

void printExperiencePage(platform::Screen& screen, const data::Tables& t, int first, int last,
                         const ExperiencePageLayout& layout) {
  screen.clear();
  screen.setColour(kLabelColour);
  ui::printAt(screen, 0, 0, "LEVEL");
  for (int level = kFirstListedLevel; level <= kLastListedLevel; ++level) {
    ui::printAt(screen, 0, level, ui::rightAligned(level, 2));
  }
  printIncrementLabel(screen);
  for (int cls = first; cls < last; ++cls) {
    if (data::classes::inUse(t, cls)) printClassColumn(screen, t, cls, layout);
  }
}

}  // namespace tarno::party
