// The attack pattern chooser: the 28 patterns of the pattern table with
// their weights, each on a button in one of three columns, chosen by its
// key or a click.

#include <string>

#include "core/sjis.hpp"
#include "data/fields/monsters.hpp"
#include "editor/monster/field_editors.hpp"
#include "editor/monster/sheet.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::monster {
namespace {

using namespace tarno::literals;
namespace mon = data::monsters;

constexpr int kRows = 9;          ///< full rows of three buttons; pattern 10 has a row of its own
constexpr int kLeftOnly = 10;     ///< the pattern of the tenth row
constexpr int kMiddleFirst = 11;  ///< the middle column's patterns, then the right's from 20
constexpr int kRightFirst = 20;
constexpr int kPatterns = 28;

/// The key of pattern p: its digit for 1-9, else the letter of code p + 55.
std::string keyOfPattern(int p) {
  constexpr int kLetterOffset = 55;
  return p < kLeftOnly ? std::to_string(p) : std::string(1, static_cast<char>(p + kLetterOffset));
}

/// A pattern's line: its key, then its three weights.
std::string patternLine(const data::Tables& t, int p) {
  std::string line = keyOfPattern(p) + "    ";
  for (int w = mon::pattern::kAttackWeight; w <= mon::pattern::kBreathWeight; ++w) {
    if (w != mon::pattern::kAttackWeight) line += "  :  ";
    line += ui::rightAligned(static_cast<long long>(t.AttackPatternTable(p - 1, w).value()), 1);
  }
  return line;
}

void drawChooser(Context& ctx, int monster) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  screen.setColour(7);
  ui::printAt(screen, 12, 1, "モンスターの攻撃パターンはどれにしますか ?"_sj);
  screen.setColour(6);
  screen.print("      現在は "_sj + patternText(t, monster));
  for (int k = 1; k <= kLeftOnly; ++k) {
    ui::drawButton(screen, 52, 36 * k + 52, 204, 36 * k + 71);
    if (k > kRows) continue;
    ui::drawButton(screen, 252, 36 * k + 52, 404, 36 * k + 71);
    ui::drawButton(screen, 452, 36 * k + 52, 604, 36 * k + 71);
  }
  screen.graphicText(68, 54,
                     "直接  呪文  特殊   　    直接  呪文  特殊   　    直接  呪文  特殊"_sj, 13);
  for (int k = 1; k <= kRows; ++k) {
    ui::printAt(screen, 5, 2 * k + 3, patternLine(t, k));
    ui::printAt(screen, 30, 2 * k + 3, patternLine(t, k + kMiddleFirst - 1));
    ui::printAt(screen, 55, 2 * k + 3, patternLine(t, k + kRightFirst - 1));
  }
  // Pattern 10's line is fixed text, with the remark where its row has no other buttons.
  ui::printAt(screen, 5, 23, "A    0  :  3  :  3          （特殊攻撃 　ブレス・ゲイズ・仲間を呼ぶ）"_sj);
}

}  // namespace

std::optional<int> patternAt(int x, int y) {
  constexpr int kBoundary = 228;
  constexpr int kRightFrom = 429;
  constexpr int kLastRowTop = 396;
  if (x > 604 || x < 52 || y > 431 || y < 88) return std::nullopt;
  for (int k = 1; k <= kLeftOnly; ++k) {
    if (y <= 36 * k + 51 || y >= 36 * k + 72) continue;
    if (x < kBoundary) return k;
    if (y > kLastRowTop) return std::nullopt;
    return x >= kRightFrom ? k + kRightFirst - 1 : k + kMiddleFirst - 1;
  }
  return std::nullopt;
}

std::optional<int> patternOfKey(std::string_view key) {
  if (key.size() != 1) return std::nullopt;
  const char c = key[0];
  if (c >= '1' && c <= '9') return c - '0';
  const char upper = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  constexpr int kLetterOffset = 55;
  if (upper >= 'A' && upper - kLetterOffset <= kPatterns) return upper - kLetterOffset;
  return std::nullopt;
}

void editPattern(Context& ctx, int monster) {
  drawChooser(ctx, monster);
  const int p = ui::waitForMeaning(
      ctx, [](const std::string& key) { return patternOfKey(key); }, [](ui::Click c) { return patternAt(c.x, c.y); });
  mon::setActionPattern(ctx.tables, monster, p - 1);
}

}  // namespace tarno::editor::monster
