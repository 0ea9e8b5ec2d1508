// The editors of the combat rules on who acts first and whom attacks
// strike: the weight of chance in the initiative (both sides, by click
// only), the monsters' choice of target, what armour class acts on (with the
// target's level when it acts on the damage) and the effect of bad
// conditions.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/settings_cells.hpp"
#include "data/line_format.hpp"
#include "editor/system/combat_list.hpp"
#include "editor/system/combat_page_kit.hpp"
#include "editor/system/combat_rules.hpp"
#include "platform/platform.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::system {
namespace {

using namespace tarno::literals;
using namespace combat;
namespace settings = data::settings;
namespace cells = data::settings::cells;

std::string number(double v) { return data::printedNumber(v); }

// --- the initiative scales ------------------------------------------------------

constexpr int kScaleTop = 202, kScaleBottom = 226, kScaleLeft = 16, kScaleRight = 622;
constexpr int kPartyBoxes = 17, kMonsterBoxes = 10;
/// Where the monsters' scale ends: the boxes past 9 are filled over.
constexpr int kMonsterScaleRight = 376;

/// The box of the scale under a click, from 0 to `boxes` − 1: box w spans x
/// 36w + 16 to 36w + 46.
std::optional<int> scaleBoxAt(int x, int y, int right, int boxes) {
  if (y > kScaleBottom || y < kScaleTop || x > right || x < kScaleLeft) return std::nullopt;
  for (int w = 0; w < boxes; ++w) {
    if (36 * w + 15 < x && x < 36 * w + 47) return w;
  }
  return std::nullopt;
}

/// Keys are taken and dropped: only a click on a box chooses.
int waitForScaleBox(Context& ctx, int right, int boxes) {
  return ui::waitForMeaning(
      ctx, [](const std::string&) { return std::optional<int>(); },
      [right, boxes](ui::Click c) { return scaleBoxAt(c.x, c.y, right, boxes); });
}

void drawPartyScale(platform::Screen& screen) {
  for (int w = 0; w < kPartyBoxes; ++w) {
    ui::drawButton(screen, 36 * w + 16, kScaleTop, 36 * w + 46, kScaleBottom);
    screen.graphicText(w < 10 ? 36 * w + 20 : 36 * w + 16, 205, std::string(" ") + std::to_string(w), 13);
  }
}

void scaleNotes(platform::Screen& screen, std::string_view ends, std::string_view decided, std::string_view recommended) {
  hint(screen, 16, 15, sjis::fromUtf8(ends));
  hint(screen, 14, 16, sjis::fromUtf8(decided));
  hint(screen, 32, 18, sjis::fromUtf8(recommended));
  hint(screen, 24, 20, "キーボード入力はできません"_sj);
}

// --- the tall and narrow choice boxes ------------------------------------------

constexpr int kChoiceLeft = 172, kChoiceRight = 500;

std::vector<platform::Rect> tallBoxes(int count) { return boxColumn(kChoiceLeft, kChoiceRight, 62, 54, 37, count); }

/// The tall box under a click, 1 on, within the page's rows.
std::optional<int> tallChoiceAt(std::span<const platform::Rect> boxes, int x, int y) {
  const std::optional<int> i = boxAt(boxes, x, y);
  return i ? std::optional(*i + 1) : std::nullopt;
}

}  // namespace

void editInitiative(Context& ctx) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  question(screen, 11, 5, "戦闘時の順位決定における乱数の重みはどの程度にしますか ?"_sj);
  hint(screen, 21, 9, "キャラクター側　　　　　現在は "_sj + partyInitiativeText(t));
  drawPartyScale(screen);
  scaleNotes(screen, "０は乱数要素なし　　　　  １６は完全ランダム", "（能力値のみで決定）　　  （能力値の影響なし）",
             "６を推奨");
  settings::setInitiativeChanceWeight(t, waitForScaleBox(ctx, kScaleRight, kPartyBoxes));

  hint(screen, 21, 9, "モンスター側　　　　　現在は 　　　　　  　"_sj);
  ui::printAt(screen, 51, 9, monsterInitiativeText(t));
  screen.filledBox(kMonsterScaleRight, kScaleTop, kScaleRight, kScaleBottom, 0);
  scaleNotes(screen, "０は乱数要素なし　　　　  ９は完全ランダム  ", "（敏捷度のみで決定）　　  （敏捷度の影響なし）",
             "９を推奨");
  settings::setMonsterInitiativeChance(t, waitForScaleBox(ctx, kMonsterScaleRight, kMonsterBoxes));
}

void editMonsterTargets(Context& ctx) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  question(screen, 18, 1, "モンスターの攻撃対象選択方法はどれにしますか ?"_sj);
  const std::vector<platform::Rect> boxes = tallBoxes(3);
  drawBoxes(screen, boxes);
  hint(screen, 20, 4, "1  常に先頭のキャラクターから順番"_sj);
  ui::printAt(screen, 20, 7, "2  ランダムに選択したキャラクターから順番"_sj);
  ui::printAt(screen, 20, 10, "3  常にランダム"_sj);
  ui::printAt(screen, 36, 15, "現在は"_sj);
  ui::printAt(screen, 43, 15, monsterTargetText(settings::monsterTargeting(t)));
  // The first box's top rows take no click.
  constexpr int kFirstClickRow = 67;
  const int choice = waitForNumberedChoice(ctx, 1, 3, [&](int x, int y) {
    return y < kFirstClickRow ? std::nullopt : tallChoiceAt(boxes, x, y);
  });
  settings::setMonsterTargeting(t, choice - 1);
}

void editArmourClass(Context& ctx) {
  data::Tables& t = ctx.tables;
  const int switched = 3 - cells::value(t, settings::kArmourClassRuleCell);
  settings::setArmourClassRule(t, switched);
  if (switched == settings::kArmourLowersHitRate) return;

  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  question(screen, 18, 1, "命中率に対する攻撃対象のレベルの影響はどれにしますか ?"_sj);
  const std::vector<platform::Rect> boxes = boxColumn(kChoiceLeft, kChoiceRight, 67, 36, 27, 9);
  drawBoxes(screen, boxes);
  static constexpr std::array<std::string_view, 9> kTexts{
      "0       レベルは命中率に無関係", "1       １レベルごとに１％減", "2　     ２レベルごとに３％減",
      "3       ３レベルごとに５％減",   "4       １レベルごとに２％減", "5　     ２レベルごとに５％減",
      "6       １レベルごとに３％減",   "7       １レベルごとに４％減", "8　     １レベルごとに５％減"};
  screen.setColour(6);
  for (std::size_t k = 0; k < kTexts.size(); ++k) {
    ui::printAt(screen, 20, 2 * static_cast<int>(k) + 4, sjis::fromUtf8(kTexts[k]));
  }
  ui::printAt(screen, 36, 23, "現在は "_sj + number(settings::targetLevelHitRule(t)));
  // Every key but "9" chooses: one that is not a digit reads 0.
  const int choice = waitForNumberedChoice(ctx, 0, 8, [&](int x, int y) { return boxAt(boxes, x, y); });
  settings::setTargetLevelHitRule(t, choice);
}

void editConditions(Context& ctx) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  question(screen, 18, 1, "状態異常の影響はどれにしますか ?"_sj);
  const std::vector<platform::Rect> boxes = tallBoxes(4);
  drawBoxes(screen, boxes);
  hint(screen, 25, 4, "1  命中率 不変   ダメージ 増"_sj);
  ui::printAt(screen, 25, 7, "2  命中率 不変   ダメージ 不変"_sj);
  ui::printAt(screen, 25, 10, "3  命中率 増   ダメージ 増"_sj);
  ui::printAt(screen, 25, 13, "4  命中率 増   ダメージ 不変"_sj);
  ui::printAt(screen, 36, 18, "現在は "_sj + number(settings::conditionAttackRule(t) + 1));
  // The last box's bottom row takes no click.
  constexpr int kLastClickRow = 260;
  const int choice = waitForNumberedChoice(ctx, 1, 4, [&](int x, int y) {
    return y > kLastClickRow ? std::nullopt : tallChoiceAt(boxes, x, y);
  });
  settings::setConditionAttackRule(t, choice - 1);
}

}  // namespace tarno::editor::system
