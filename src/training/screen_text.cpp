/*
 * Lays out the ability lines and the class list on the text grid for the training screens. The row
 * and column helpers follow the same layout as the printed line, so a screen can find a value's
 * place again without printing the whole line.
 */
#include "training/screen_text.hpp"

#include <algorithm>


#include "core/sjis.hpp"
#include "training/creation_rules.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::training {
namespace {
using namespace tarno::literals;
constexpr int kAbilityColumn = 2;
// Abilities count from 1, the name table from 0.
const std::string& abilityName(const data::Tables& t, int ability) { return t.AbilityNames(ability - 1); }
}  // namespace

// Every second row: ability 1 stands on row 8, ability 8 on row 22.
int abilityRow(int ability) { return 2 * ability + 6; }

// A CP932 byte takes one column, so byte counts serve as widths: a 4-byte name gives 2 + 4 + 5 =
// 11. The suffix must stay identical to the one in printAbilityLine.
int abilityValueColumn(const data::Tables& t, int ability) {
  return kAbilityColumn + static_cast<int>(abilityName(t, ability).size() + "度   "_sj.size());
}

void printAbilityLine(platform::Screen& screen, const data::Tables& t, int ability, int value) {
  ui::printAt(screen, kAbilityColumn, abilityRow(ability), abilityName(t, ability) + "度   "_sj + ui::rightAligned(value, 2));
}

bool printClassNames(platform::Screen& screen, const data::Tables& t, int row) {
  bool someFits = false;
  // Classes not in use leave their row untouched, so each class keeps its place.
  for (int c = 0; c < data::kClassCount; ++c) {
    const ClassFit fit = classFit(t, row, c);
    if (fit == ClassFit::NotInUse) continue;
    someFits = someFits || fit == ClassFit::Open;
    screen.setColour(fit == ClassFit::Open ? 6 : 2);
    ui::printAt(screen, 42, c + 2, t.ClassNames(c));
  }
  return someFits;
}

}  // namespace tarno::training
