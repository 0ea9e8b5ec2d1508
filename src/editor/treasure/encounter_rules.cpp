/*
 * Turns floor counts, clicks and keys into lines and button numbers without touching the screen.
 * The pixel limits repeat those the screens draw with, so the two must be changed together.
 */
#include "editor/treasure/encounter_rules.hpp"

#include "data/fields/encounters.hpp"
#include "editor/treasure/chest_trap_rules.hpp"

namespace tarno::editor::treasure {
namespace {

constexpr int kLineButtonRight = 52;
constexpr int kFirstLineTop = 54;
constexpr int kLastLineBottom = 323;
constexpr int kLineHeight = 18;
constexpr int kListButtonTop = 398;
constexpr int kListButtonRight = 139;
constexpr int kNarrowTop = 395;

}  // namespace

int lastLine(int floors, int page) {
  if (floors < kFloorsForTwoPages) return page == 0 ? floors - 1 : -1;
  return page == 0 ? kFloorsPerPage - 1 : floors - kFloorsForTwoPages;
}

std::optional<int> floorLineAt(int x, int y) {
  if (x > kLineButtonRight || y < kFirstLineTop || y > kLastLineBottom) return std::nullopt;
  return (y - kFirstLineTop) / kLineHeight;
}

// Shares the trap kinds' keys, as a page also has fifteen lines.
std::optional<int> floorLineOfKey(std::string_view key) { return kindOfKey(key); }

std::optional<int> wideButtonAt(int x, int y, int top) {
  if (y < top) return std::nullopt;
  for (int k = 1; k <= 4; ++k) {
    // The gaps between buttons, such as x 213-243, give nothing.
    if (x >= 136 * k - 28 && x <= 136 * k + 76) return k;
  }
  return std::nullopt;
}

std::optional<int> narrowButtonAt(int x, int y, int count) {
  if (y < kNarrowTop) return std::nullopt;
  for (int k = 1; k <= count; ++k) {
    if (x >= 56 * k + 137 && x <= 56 * k + 190) return k;
  }
  return std::nullopt;
}

bool onListPageButton(int x, int y) { return y >= kListButtonTop && x <= kListButtonRight; }

void setAttackPatterns(data::Tables& t, int floor, int normal, int fixed) {
  data::encounters::setOrdinaryAttackPattern(t, floor, normal);
  data::encounters::setPlacedAttackPattern(t, floor, fixed);
}

}  // namespace tarno::editor::treasure
