// View 2: a monster's hit rates by level against each armour class or level
// of a member, then the settings that enter them.

#include <array>

#include "core/sjis.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/line_format.hpp"
#include "editor/treasure/inspector.hpp"
#include "editor/treasure/inspector_figures.hpp"
#include "editor/treasure/inspector_hit_grid.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::treasure {
namespace {

using namespace tarno::literals;

constexpr int kTextColour = 6;

void drawTable(platform::Screen& screen, const data::Tables& t) {
  screen.clear();
  screen.setColour(kTextColour);
  // The heading names the guard effect the difficulty settings offer.
  ui::printAt(screen, 5, 0,
              "戦闘時に攻撃を行う場合 （戦闘時に防御に徹したときは"_sj +
                  data::printedNumber(5 * data::settings::guardStrength(t)) + "％命中率低下）"_sj);
  drawHitGrid(screen, t, "モンスターレベル"_sj, "キャラクタ"_sj, monsterHitRate);
}

/// The places of the system editor that set each factor, two rows apart.
constexpr std::array<const char*, 6> kFactors{
    "シナリオ構成（２）－ ３　　（ＡＣの効果）",
    "シナリオ構成（２）－ Ｂ　　（最大値・最小値）",
    "シナリオ構成（２）－ Ｄ　　（キャラクターのＡＣの影響）",
    "シナリオ構成（２）－ Ｈ　　（モンスターレベルの影響）",
    "難易度（１）－ ９　      　（戦闘時の防御の効果）",
    "難易度（１）－ Ａ　      　（命中率基本値）",
};

void drawFactors(platform::Screen& screen) {
  screen.clear();
  screen.setColour(kTextColour);
  ui::printAt(screen, 24, 3, "モンスター側の命中率に影響する要素"_sj);
  for (std::size_t i = 0; i < kFactors.size(); ++i) {
    ui::printAt(screen, 20, 7 + 2 * static_cast<int>(i), sjis::fromUtf8(kFactors[i]));
  }
}

}  // namespace

InspectorStep showMonsterHits(Context& ctx) {
  drawTable(ctx.io.screen(), ctx.tables);
  ui::promptWait(ctx);
  drawFactors(ctx.io.screen());
  ui::promptWait(ctx);
  return InspectorStep::Menu;
}

}  // namespace tarno::editor::treasure
