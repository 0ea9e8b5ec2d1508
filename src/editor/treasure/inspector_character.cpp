// View 1: a member's hit rates by level against each armour class or level
// of the target, then the settings that enter them and the hit corrections
// of strength, agility and luck by score.

#include <algorithm>
#include <array>

#include "core/sjis.hpp"
#include "data/fields/ability_modifiers.hpp"
#include "editor/treasure/inspector.hpp"
#include "editor/treasure/inspector_figures.hpp"
#include "editor/treasure/inspector_hit_grid.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::treasure {
namespace {

using namespace tarno::literals;
namespace mods = data::modifiers;

constexpr int kTextColour = 6;

void drawTable(platform::Screen& screen, const data::Tables& t) {
  screen.clear();
  screen.setColour(kTextColour);
  ui::printAt(screen, 2, 0, "FIGHTER　能力値全て１８　状態健全　能力値付加アイテム無　先頭モンスター対象"_sj);
  drawHitGrid(screen, t, "キャラクターレベル"_sj, "モンスター"_sj, characterHitRate);
}

/// The places of the system editor that set each factor; ☆ marks those the
/// table leaves out.
constexpr std::array<const char*, 10> kFactors{
    "シナリオ構成（２）－ ３　（ＡＣの効果）",
    "シナリオ構成（２）－ ４　（状態異常の影響）　 ☆",
    "シナリオ構成（２）－ Ｂ　（最大値・最小値）",
    "シナリオ構成（２）－ Ｃ　（キャラクターレベルの影響）",
    "シナリオ構成（２）－ Ｄ　（モンスターのＡＣの影響）",
    "シナリオ構成（２）－ Ｅ　（装備アイテムの影響）　 ☆",
    "クラス（３）－ １　（命中率基本値およびレベルの影響）",
    "能力値 ４ － １  （体力度による補正）",
    "能力値 ４ － ５  （敏捷度による補正）",
    "能力値 ４ － ７  （幸運度による補正）",
};
constexpr int kFirstFactorRow = 5;
/// The correction table shows scores 1-20, score s on row 23 − s.
constexpr int kHighestShownScore = 20;
constexpr int scoreRow(int score) { return 23 - score; }

/// One ability's corrections, in percent, for the scores up to its maximum.
void drawCorrections(platform::Screen& screen, const data::Tables& t, int column, mods::Table table, int maximum,
                     int tableMaximum) {
  for (int score = 1; score <= std::min(tableMaximum, kHighestShownScore); ++score) {
    if (score > maximum) continue;
    ui::printAt(screen, column, scoreRow(score), ui::rightAligned(5 * mods::modifier(t, table, score), 4) + "%");
  }
}

void drawFactors(platform::Screen& screen, const data::Tables& t) {
  screen.clear();
  screen.setColour(kTextColour);
  ui::printAt(screen, 29, 1, "キャラクター側の命中率に影響する要素"_sj);
  for (std::size_t i = 0; i < kFactors.size(); ++i) {
    ui::printAt(screen, 27, kFirstFactorRow + static_cast<int>(i), sjis::fromUtf8(kFactors[i]));
  }
  ui::printAt(screen, 31, 18, "☆の要素は前ページの表には反映されません"_sj);
  ui::printAt(screen, 6, 0, "体    敏    幸"_sj);
  ui::printAt(screen, 6, 1, "力    捷    運"_sj);
  ui::printAt(screen, 6, 2, "度    度    度"_sj);
  ui::printAt(screen, 3, 23, "能力値による補正"_sj);

  const CorrectionMaxima m = correctionMaxima(t);
  for (int score = 1; score <= std::min(m.table, kHighestShownScore); ++score) {
    ui::printAt(screen, 0, scoreRow(score), ui::rightAligned(score, 2));
  }
  drawCorrections(screen, t, 3, mods::kAbility1HitRate, m.strength, m.table);
  drawCorrections(screen, t, 9, mods::kAbility5HitRate, m.agility, m.table);
  drawCorrections(screen, t, 15, mods::kAbility7HitRate, m.luck, m.table);
}

}  // namespace

InspectorStep showCharacterHits(Context& ctx) {
  drawTable(ctx.io.screen(), ctx.tables);
  ui::promptWait(ctx);
  drawFactors(ctx.io.screen(), ctx.tables);
  ui::promptWait(ctx);
  return InspectorStep::Menu;
}

}  // namespace tarno::editor::treasure
