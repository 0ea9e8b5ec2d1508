// The prompt band and the right-hand panel: their clears and the legends of
// the two schools' effect kinds.

#include <array>
#include <string>

#include "core/sjis.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/line_format.hpp"
#include "editor/spell/steps.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::spell {
namespace {

using namespace tarno::literals;
namespace settings = data::settings;

constexpr int kKinds = 18;
constexpr int kIdentifyKind = 13;  ///< holy: dimmed while monsters show their true names
constexpr int kNumberColumn = 78;
constexpr int kNameColumn = 50;
constexpr int kPanelColumn = 47;
constexpr int kPanelWidth = 33;

constexpr std::array<const char*, kKinds> kHolyKinds{
    "ＨＰの回復", "状態の回復", "味方のＡＣを下げる", "味方の能力値を増す(戦闘中)", "攻撃の命中率を増す(戦闘中)",
    "敵にダメージを与える(戦闘中)", "敵のＨＰを奪って回復(戦闘中)", "敵を麻痺させる(戦闘中)", "敵を死亡させる(戦闘中)",
    "敵の呪文能力を無くす(戦闘中)", "敵の呪文の残りを奪う(戦闘中)", "敵の呪文抵抗力を減す(戦闘中)", "モンスターの正体を知る",
    "街にテレポートで戻る", "奇跡を起こす", "迷宮内を明るくする", "罠の種類を判別する(非戦闘時)", "失ったレベルの回復(非戦闘時)"};
constexpr std::array<const char*, kKinds> kMagicKinds{
    "火炎でダメージ与える(戦闘中)", "吹雪でダメージ与える(戦闘中)", "爆発・電撃でダメージ(戦闘中)", "能力値放射でダメージ(戦闘中)",
    "敵を確実に消滅させる(戦闘中)", "敵を死亡させる(戦闘中)", "敵の状態を変える(戦闘中)", "敵の特殊能力を無くす(戦闘中)",
    "敵のＡＣを増加させる(戦闘中)", "味方のＡＣを減少する(戦闘中)", "味方の能力値を増す(戦闘中)", "味方の武器の力を増す(戦闘中)",
    "敵の呪文から守る(戦闘中)", "テレポートする", "奇跡を起こす", "特殊な移動をする(非戦闘時)", "位置を確認する(非戦闘時)",
    "宝箱の罠を解除する(非戦闘時)"};

int highestLevelOf(const data::Tables& t, spell::School school) {
  return school == spell::School::Holy ? settings::highestHolySpellLevel(t) : settings::highestMagicSpellLevel(t);
}

}  // namespace

void clearPrompt(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  ui::eraseBox(screen, 0, 378, 639, 431);
  ui::blankRows(screen, 21, 23);
  screen.setColour(6);
}

void clearPanel(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  ui::blankRows(screen, 1, kRowsPerPage, kPanelColumn, kPanelWidth);
  ui::eraseBox(screen, 387, 18, 639, 377);
}

void drawLegend(Context& ctx, spell::School school) {
  const data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  const bool holy = school == spell::School::Holy;
  const bool identifyDimmed = holy && settings::monstersShowTrueNames(t);
  for (int kind = 1; kind <= kKinds; ++kind) {
    const bool dim = identifyDimmed && kind == kIdentifyKind;
    screen.setColour(dim ? 2 : 7);
    ui::printAt(screen, kNumberColumn, kind, (kind < 10 ? " " : "") + std::to_string(kind));
    screen.setColour(dim ? 2 : 6);
    ui::printAt(screen, kNameColumn, kind, sjis::fromUtf8((holy ? kHolyKinds : kMagicKinds).at(kind - 1)));
  }
  printHighestLevel(ctx, highestLevelOf(t, school));
  screen.setColour(6);
}

void printHighestLevel(Context& ctx, int level) {
  platform::Screen& screen = ctx.io.screen();
  screen.setColour(7);
  ui::printAt(screen, 57, kRowsPerPage, "最高"_sj + data::printedNumber(level) + "レベル"_sj);
}

}  // namespace tarno::editor::spell
