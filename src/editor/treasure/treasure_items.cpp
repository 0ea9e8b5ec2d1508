// The item lines of a chest rank: a line's chance, typed; and its lowest
// and highest item, picked on the item pages.

#include <array>
#include <optional>
#include <string>

#include "core/sjis.hpp"
#include "data/fields/treasure.hpp"
#include "data/line_format.hpp"
#include "data/parameter_block.hpp"
#include "editor/list_pages.hpp"
#include "editor/number_picker.hpp"
#include "editor/treasure/treasure_rank_rules.hpp"
#include "editor/treasure/treasure_ranks.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::treasure {
namespace treasure = data::treasure;
using namespace tarno::literals;

namespace {

constexpr int kValueColour = 6;
constexpr int kQuestionColour = 7;
constexpr int kMostChance = 100;

namespace pb = data::pb;

/// The chance recommended for each line.
constexpr std::array<const char*, kItemLines> kRecommendations{
    "２０～１００を推奨", "１０～５０を推奨", "０～２０を推奨", "０～１０を推奨"};

// --- the item pages: the lowest-item view, then the range view ---

constexpr platform::Rect kNextPage{440, 384, 580, 425};

/// The next-page button answers at its place whether it is drawn or not;
/// each view draws it where it offers it, with its note.
ListPageButtons pickButtons(std::function<int(int)> drawPage) {
  ui::MenuEntry next{kNextPage.left, kNextPage.top, kNextPage.right, kNextPage.bottom,
                     {kNextPage.left, kNextPage.top, kNextPage.right, kNextPage.bottom, "Z"}, 0, 0, {}};
  next.undrawn = true;
  return {std::nullopt, next, std::nullopt, std::move(drawPage)};
}

void drawNextPage(platform::Screen& screen) {
  ui::drawButton(screen, kNextPage.left, kNextPage.top, kNextPage.right, kNextPage.bottom);
  screen.setColour(kValueColour);
  ui::printAt(screen, 56, 22, "次のページを見る"_sj);
}

/// The note of a pick, printed each time the pick begins.
void pickNote(platform::Screen& screen) {
  screen.setColour(kValueColour);
  ui::printAt(screen, 19, 22, "（キーボード入力はできません）"_sj);
}

/// The lowest-item view of `page` for line n, with its question: every cell
/// framed but item 1's, which cannot be the lowest.
int lowestView(Context& ctx, int row, int n, int page) {
  platform::Screen& screen = ctx.io.screen();
  const data::Tables& t = ctx.tables;
  ctx.tables.ParameterBlock(pb::kListPage) = page;
  drawListFrame(ctx);
  if (page == 0) screen.filledBox(26, 0, 109, 17, 0);
  drawListLabels(ctx, ListKind::Items);
  screen.filledBox(0, 360, 639, 431, 0);
  ui::blankRows(screen, 20, 23);
  drawNextPage(screen);
  const int lowest = treasure::itemLowest(t, row, n);
  ui::printAt(screen, 17, 23,
              "現在    "_sj + data::printedNumber(lowest) + " - " +
                  data::printedNumber(lowest + treasure::itemRange(t, row, n) - 1));
  ui::blankText(screen, 1, 21, 70);
  screen.setColour(kQuestionColour);
  ui::printAt(screen, 1, 21, "アイテム"_sj + data::printedNumber(n) + "   出現する最低限のアイテムはどれですか ?"_sj);
  pickNote(screen);
  return page;
}

/// The range view from lowest L: the cells L to L + 89 boxed, the allowed
/// and current highest items and the question. A view whose boxes keep to
/// one page stays on it.
int rangeView(Context& ctx, int lowest, int shownHighest, int page) {
  platform::Screen& screen = ctx.io.screen();
  if (!rangeViewTurns(lowest)) page = itemPageOf(lowest);
  ctx.tables.ParameterBlock(pb::kListPage) = page;
  drawListFrame(ctx, [lowest](int item) { return boxedInRange(lowest, item); });
  drawListLabels(ctx, ListKind::Items, true);
  ui::blankRows(screen, 20, 23);
  if (rangeViewTurns(lowest)) drawNextPage(screen);
  screen.setColour(kValueColour);
  ui::printAt(screen, 17, 23,
              std::string("(") + data::printedNumber(lowest) + "-" + data::printedNumber(highestAllowed(lowest)) +
                  ")      現在  "_sj + data::printedNumber(shownHighest));
  screen.setColour(kQuestionColour);
  ui::printAt(screen, 11, 21, "出現アイテムの範囲はどこまですか ?  "_sj);
  pickNote(screen);
  return page;
}

}  // namespace

TreasureRankStep itemChance(Context& ctx, const system::SystemState& state) {
  platform::Screen& screen = ctx.io.screen();
  const int n = state.itemLine;
  std::optional<int> chance;
  while (!chance) {
    // The hint and the recommendation stand on the empty row above the
    // question, where they stay readable while the chance is typed.
    screen.setColour(kValueColour);
    ui::printAt(screen, 19, 22, "Input 0 - 100");
    ui::printAt(screen, 44, 22, sjis::fromUtf8(kRecommendations[static_cast<std::size_t>(n - 1)]));
    screen.setColour(kQuestionColour);
    ui::printAt(screen, 11, 23,
                data::printedNumber(n) + "番目の"_sj + "アイテムの出現確率はいくらですか ?        "_sj);
    chance = wholeWithin(askNumber(ctx, 58, 23, ""), 0, kMostChance);
  }
  treasure::setItemChance(ctx.tables, state.treasureRank - 1, n, *chance);
  return TreasureRankStep::Sheet;
}

TreasureRankStep itemRange(Context& ctx, const system::SystemState& state) {
  data::Tables& t = ctx.tables;
  const int row = state.treasureRank - 1;
  const int n = state.itemLine;
  int page = 0;
  int lowest = 0;
  // Item 1 cannot be the lowest: its pick asks again.
  do {
    lowest = *waitOnListPages(ctx, ListKind::Items, page,
                              pickButtons([&](int p) { return lowestView(ctx, row, n, p); }));
  } while (lowest == 1);
  treasure::setItemLowest(t, row, n, lowest);
  int highest = kLastItem;
  if (lowest != kLastItem) {
    ctx.io.screen().clear();
    page = itemPageOf(lowest);
    const int shown = highestShown(lowest, treasure::itemRange(t, row, n));
    do {
      highest = *waitOnListPages(ctx, ListKind::Items, page,
                                 pickButtons([&](int p) { return rangeView(ctx, lowest, shown, p); }));
    } while (highestRefused(lowest, highest));
  }
  treasure::setItemRange(t, row, n, highest - lowest + 1);
  return TreasureRankStep::Sheet;
}

}  // namespace tarno::editor::treasure
