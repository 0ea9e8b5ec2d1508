/*
 * Runs the choices that several floor-event dialogs have in common and hands each answer back as a
 * number, leaving the caller to store it. An item is chosen in a loop: chooseItem shows the page,
 * lets the caller print its question and waits in itemPick, which either yields an item or turns
 * the page for another round. The page number lives in MapState, so it lasts from one question to
 * the next unless a caller resets it.
 */
#include "editor/map/pickers.hpp"

#include <array>
#include <cctype>
#include <span>
#include <string>
#include <vector>

#include <cmath>

#include "core/numbers.hpp"
#include "core/sjis.hpp"
#include "data/editor_parameter_block.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "editor/list_pages.hpp"
#include "editor/map/event_dialogs.hpp"
#include "editor/map/grid.hpp"
#include "editor/number_picker.hpp"
#include "platform/platform.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"
#include "ui/typed_number.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::map {
namespace {

using namespace tarno::literals;
namespace pb = data::pb;
namespace epb = data::epb;

// Every non-empty set of the four directions: one of all, four single, six pairs and four of
// three.
constexpr int kFacingSets = 15;

/// "無し" takes clicks from y 386 and from x 0: the top rows of its outline
/// do not, the column left of it does.
const ui::MenuEntry kNone{1, 384, 85, 425, {0, 386, 85, 425, "none"}, 4, 22, "無し"_sj};
const ui::MenuEntry kNextPage{440, 384, 580, 425, {440, 384, 580, 425, "next"}, 56, 22, "次のページを見る"_sj};
constexpr int kStripTop = 360;

// The position is the answer: facingPick returns index + 1, and its callers store that less 1.
// Reordering the labels would change what stored squares mean.
constexpr std::array<const char*, kFacingSets> kFacingLabels{
    "1  全方向",   "2  北",       "3  東",         "4  南",         "5  西",
    "6  北と東",   "7  東と南",   "8  南と西",     "9  西と北",     "A  北と南",
    "B  東と西",   "C  北と東と南", "D  東と南と西", "E  南と西と北", "F  西と北と東",
};

const std::vector<ui::MenuEntry>& facingEntries() {
  static const std::vector<ui::MenuEntry> entries = [] {
    std::vector<ui::MenuEntry> e;
    static const std::array<std::string_view, kFacingSets> keys{"1", "2", "3", "4", "5", "6", "7", "8",
                                                                "9", "A", "B", "C", "D", "E", "F"};
    for (int i = 1; i <= kFacingSets; ++i) {
      // One text row of 18 pixels for each set: set 1 starts at y 126 on row 7, set 15 at y 378 on
      // row 21.
      const int top = 18 * i + 108;
      e.push_back({392, top, 488, top + 17, {392, top, 488, top + 17, keys[std::size_t(i - 1)]}, 47, i + 6,
                   sjis::fromUtf8(kFacingLabels[std::size_t(i - 1)])});
    }
    return e;
  }();
  return entries;
}

const std::array<ui::MenuEntry, 2>& displayEntries() {
  static const auto entries = buttonPair(376, 632, 45, 135, "1  常に表示する"_sj, "2  アイテムが有るとき表示"_sj);
  return entries;
}

}  // namespace

void itemPage(Context& ctx, const MapState& state) {
  platform::Screen& screen = ctx.io.screen();
  ctx.tables.ParameterBlock(pb::kListPage) = state.itemPage;
  drawListPage(ctx, ListKind::Items);
  screen.filledBox(0, 360, 639, 431, 0);
  ui::blankRows(screen, 20, 23);
  ui::drawMenu(screen, std::span(&kNextPage, 1));
  screen.setColour(6);
}

// An empty result means a page turn, while 0 means "無し", so callers must test the optional itself
// and not its value.
std::optional<int> itemPick(Context& ctx, MapState& state, bool offerNone) {
  platform::Screen& screen = ctx.io.screen();
  screen.setColour(6);
  ui::printAt(screen, 19, 23, "（キーボード入力はできません）"_sj);
  if (offerNone) {
    ui::drawMenu(screen, std::span(&kNone, 1));
  } else {
    screen.filledBox(0, 386, 86, 426, 0);
  }
  for (;;) {
    if (!ui::waitForInput(ctx).clicked) continue;
    const int x = num::whole(ctx.tables.ParameterBlock(pb::kClickX));
    const int y = num::whole(ctx.tables.ParameterBlock(pb::kClickY));
    // When "無し" is not offered, a click there goes on to the strip test below and is ignored.
    if (offerNone && kNone.area.holds(x, y)) return 0;
    // Both buttons lie below kStripTop, so they have to be tested before clicks in the strip are
    // dropped.
    if (kNextPage.area.holds(x, y)) {
      state.itemPage = nextListPage(state.itemPage);
      return std::nullopt;
    }
    if (y >= kStripTop) continue;
    // Items count from 1 because 0 stands for none: cell 0 of page 0 is item 1.
    if (const std::optional<int> k = listCellAt(x, y)) return kCellsPerPage * state.itemPage + *k + 1;
  }
}

int chooseItem(Context& ctx, MapState& state, bool offerNone, const std::function<void()>& question) {
  for (;;) {
    itemPage(ctx, state);
    // itemPage has just blanked rows 20 to 23, so the question is printed after it. It starts in
    // colour 6 unless it sets another.
    question();
    if (const std::optional<int> item = itemPick(ctx, state, offerNone)) return *item;
  }
}

int facingPick(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  screen.setColour(7);
  ui::printAt(screen, 47, 3, "どの方向を向いている時に"_sj);
  ui::printAt(screen, 45, 4, "表示しますか ?"_sj);
  ui::drawMenu(screen, facingEntries());
  for (;;) {
    const std::string key = ui::waitForEntry(ctx, facingEntries());
    if (key.size() != 1) continue;
    // Lower case is folded first, so "b" gives 11 as "B" does. The cast keeps std::toupper's
    // argument in its valid range for bytes above 127.
    const char k = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
    if (k >= 'A' && k <= 'F') return k - 'A' + 10;
    if (k >= '1' && k <= '9') return k - '0';
  }
}

int pickAmount(Context& ctx, const MapState& state, int maximum) {
  constexpr TypedCell kTypedCell{63, 7};
  return pickNumberAt(ctx, 0, maximum, state.chosenByKey == 1 ? std::optional(kTypedCell) : std::nullopt);
}

double typedWholeAt(Context& ctx, int column, int row) {
  return std::floor(askNumber(ctx, column, row, "", ctx.io.screen().colour()));
}

int askDisplayCondition(Context& ctx, const MapState& state) {
  return askPanelQuestion(ctx, state, 7, {{47, 2, "どちらにしますか ?"_sj}}, displayEntries());
}

int askConditionItem(Context& ctx, MapState& state) {
  platform::Screen& screen = ctx.io.screen();
  return chooseItem(ctx, state, false, [&] {
    screen.setColour(7);
    ui::printAt(screen, 9, 21, "どのアイテムを持っているとき表示しますか ?"_sj);
  });
}

}  // namespace tarno::editor::map
