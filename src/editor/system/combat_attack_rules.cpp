// The editors of the attack counts and of the hit rate's bounds and level
// effects: the most attacks, what the items' attack counts do and which
// items count, the highest and lowest hit rate, and how the attacker's
// level raises the hit rate (characters, monsters).

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/line_format.hpp"
#include "editor/system/combat_list.hpp"
#include "editor/system/combat_page_kit.hpp"
#include "editor/system/combat_rules.hpp"
#include "editor/system/dialog_kit.hpp"
#include "platform/platform.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::system {
namespace {

using namespace tarno::literals;
using namespace combat;
namespace settings = data::settings;

std::string number(double v) { return data::printedNumber(v); }

/// Where the bounds of the hit rate are typed; the picker's range line then
/// stands on the row below.
constexpr TypedCell kBoundTyped{51, 7};

// --- the two boxes of the items' attack counts ---------------------------------

struct TwoChoices {
  std::string_view firstTop, firstBottom, secondTop, secondBottom;
  std::string_view currentIfZero, currentOtherwise;
};

/// The page of two boxes; true for the second.
bool chooseOfTwo(Context& ctx, const TwoChoices& texts, int currentDigit) {
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  screen.setColour(7);
  const std::vector<platform::Rect> boxes{{232, 68, 520, 112}, {232, 140, 520, 184}};
  drawBoxes(screen, boxes);
  question(screen, 4, 4, "アイテムに設定した"_sj);
  ui::printAt(screen, 4, 6, "攻撃回数の効果は"_sj);
  ui::printAt(screen, 4, 8, "どちらにしますか？"_sj);
  screen.graphicText(210, 81, "1", 13);
  screen.graphicText(210, 153, "2", 13);
  hint(screen, 32, 4, sjis::fromUtf8(texts.firstTop));
  ui::printAt(screen, 32, 5, sjis::fromUtf8(texts.firstBottom));
  ui::printAt(screen, 32, 8, sjis::fromUtf8(texts.secondTop));
  ui::printAt(screen, 32, 9, sjis::fromUtf8(texts.secondBottom));
  ui::printAt(screen, 34, 17, "現在は"_sj);
  ui::printAt(screen, 40, 17, sjis::fromUtf8(currentDigit == 0 ? texts.currentIfZero : texts.currentOtherwise));
  const int choice = waitForNumberedChoice(ctx, 1, 2, [&](int x, int y) -> std::optional<int> {
    const std::optional<int> i = boxAt(boxes, x, y);
    return i ? std::optional(*i + 1) : std::nullopt;
  });
  return choice == 2;
}

// --- the column of level rules ----------------------------------------------------

/// Level rule i + 1 in box i: the box (232, 36i + 13)-(480, 36i + 43), its
/// key at column 27 and its wording at column 31 of row 2i + 1.
std::vector<platform::Rect> drawLevelRules(platform::Screen& screen, int count) {
  const std::vector<platform::Rect> boxes = boxColumn(232, 480, 13, 36, 30, count);
  drawBoxes(screen, boxes);
  for (int i = 0; i < count; ++i) {
    question(screen, 27, 2 * i + 1, i < 9 ? std::to_string(i + 1) : std::string("A"));
    hint(screen, 31, 2 * i + 1, levelHitWording(i + 1));
  }
  return boxes;
}

void sideTexts(platform::Screen& screen, std::string_view side, std::string_view attacker) {
  hint(screen, 4, 4, sjis::fromUtf8(side));
  ui::printAt(screen, 4, 6, "直接攻撃時の命中率は"_sj);
  ui::printAt(screen, 4, 8, "攻撃を行う"_sj);
  ui::printAt(screen, 4, 10, sjis::fromUtf8(attacker));
}

/// Waits for a level rule of the column: a click on its box, or its key
/// ("1"-"9"; "A" or "a" for the tenth where there is one).
int waitForLevelRule(Context& ctx, std::span<const platform::Rect> boxes) {
  const int count = static_cast<int>(boxes.size());
  return ui::waitForMeaning(
      ctx,
      [count](const std::string& key) -> std::optional<int> {
        if (count > 9 && (key == "A" || key == "a")) return 10;
        const int n = ui::keyValue(key);
        return n >= 1 && n <= std::min(count, 9) ? std::optional(n) : std::nullopt;
      },
      [boxes](ui::Click c) -> std::optional<int> {
        const std::optional<int> i = boxAt(boxes, c.x, c.y);
        return i ? std::optional(*i + 1) : std::nullopt;
      });
}

}  // namespace

void editMaxAttacks(Context& ctx, const SystemState& state) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  question(screen, 9, 7, "攻撃回数はレベルアップによって最大何回まで増加しますか ?"_sj);
  hint(screen, 21, 9, "現在は "_sj + number(settings::maxAttacks(t)));
  settings::setMaxAttacks(t, enterNumber(ctx, state, 1, 30, TypedCell{53, 7}));
}

void editItemAttacksMode(Context& ctx) {
  static constexpr TwoChoices kTexts{"キャラクターレベルによる回数と", "比較して大きいほうになる",
                                     "キャラクターレベルによる回数に", "追加される",
                                     "大きいほうになる",             "追加される"};
  settings::setItemAttacksAdd(ctx.tables, chooseOfTwo(ctx, kTexts, settings::itemAttacksAdd(ctx.tables) ? 1 : 0));
}

void editItemAttacksScope(Context& ctx) {
  static constexpr TwoChoices kTexts{"装備した武器のみが", "攻撃回数決定の対象となる", "装備した全てのアイテムが",
                                     "攻撃回数決定の対象となる", "武器のみ", "全てのアイテム"};
  settings::setAttacksFromEveryItem(ctx.tables,
                                    chooseOfTwo(ctx, kTexts, settings::attacksFromEveryItem(ctx.tables) ? 1 : 0));
}

void editHitRateBounds(Context& ctx, const SystemState& state) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  question(screen, 10, 5, "直接攻撃の命中率の最大値は ?"_sj);
  hint(screen, 20, 8, "現在は "_sj + number(settings::highestHitRate(t)) + "%" + "                ９５を推奨"_sj);
  // The highest can't go below the lowest in force, nor the lowest above
  // the new highest.
  const int highest = enterNumber(ctx, state, std::max(1, settings::lowestHitRate(t)), 100, kBoundTyped);
  settings::setHighestHitRate(t, highest);

  screen.clear();
  question(screen, 10, 5, "直接攻撃の命中率の最小値は ?"_sj);
  hint(screen, 20, 8, "現在は "_sj + number(settings::lowestHitRate(t)) + "%" + "               １を推奨"_sj);
  settings::setLowestHitRate(t, enterNumber(ctx, state, 0, std::min(99, highest), kBoundTyped));
}

void editPartyLevelHit(Context& ctx) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  hint(screen, 20, 4, "キャラクター側における直接攻撃時の命中率は"_sj);
  ui::printAt(screen, 24, 6, "攻撃を行うキャラクターのクラスに"_sj);
  const std::vector<platform::Rect> sides{{132, 170, 309, 203}, {332, 170, 509, 203}};
  drawBoxes(screen, sides);
  ui::printAt(screen, 23, 10, "関係する"_sj);
  ui::printAt(screen, 48, 10, "関係しない"_sj);
  ui::printAt(screen, 31, 13, "現在は "_sj + (settings::partyLevelHitRule(t) == 0 ? "関係する"_sj : "関係しない"_sj));
  ui::printAt(screen, 8, 16, "関係するを選択した場合は「クラス（３）」の項目で詳細を設定してください"_sj);
  // Clicks only: a key waits again.
  const int side = ui::waitForMeaning(
      ctx, [](const std::string&) { return std::optional<int>(); },
      [&](ui::Click c) { return boxAt(sides, c.x, c.y); });
  constexpr int kByClass = 0, kFirstLevelRule = 1;
  if (side == 0) {
    settings::setPartyLevelHitRule(t, kByClass);
    return;
  }
  settings::setPartyLevelHitRule(t, kFirstLevelRule);

  screen.clear();
  const std::vector<platform::Rect> boxes = drawLevelRules(screen, 9);
  sideTexts(screen, "キャラクター側における", "キャラクターのレベル");
  ui::printAt(screen, 32, 20, "現在は"_sj);
  ui::printAt(screen, 40, 20, levelHitWording(settings::partyLevelHitRule(t)));
  question(screen, 36, 22, "どれにしますか ?"_sj);
  settings::setPartyLevelHitRule(t, waitForLevelRule(ctx, boxes));
}

void editMonsterLevelHit(Context& ctx) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  const std::vector<platform::Rect> boxes = drawLevelRules(screen, 10);
  sideTexts(screen, "モンスター側における", "モンスターのレベル");
  ui::printAt(screen, 32, 21, "現在は"_sj);
  // This page names level rule 3 without its last word.
  constexpr int kShortenedDigit = 2;
  const int d = settings::monsterLevelHitRule(t);
  ui::printAt(screen, 40, 21, d == kShortenedDigit ? "１レベルにつき１％"_sj : levelHitWording(d + 1));
  question(screen, 36, 23, "どれにしますか ?"_sj);
  settings::setMonsterLevelHitRule(t, waitForLevelRule(ctx, boxes) - 1);
}

}  // namespace tarno::editor::system
