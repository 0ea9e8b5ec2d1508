// Altars and item squares: the item offered and the item given in exchange
// with the rule for cursed items; the item found, free or for a price, and
// the name a bought item shows.

#include <array>
#include <optional>
#include <span>
#include <string>

#include "core/numbers.hpp"
#include "core/sjis.hpp"
#include "data/fields/names.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/tables.hpp"
#include "editor/map/event_dialogs.hpp"
#include "editor/map/grid.hpp"
#include "editor/map/pickers.hpp"
#include "platform/platform.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"
#include "ui/typed_number.hpp"
#include "ui/waits.hpp"
#include "ui/yes_no.hpp"

namespace tarno::editor::map {
namespace {

using namespace tarno::literals;
namespace floor = data::floor;

constexpr int kLowestPrice = 1, kHighestPrice = 1000000;

const std::array<ui::MenuEntry, 2>& cursedEntries() {
  static const auto entries = buttonPair(232, 392, 27, 135, "1  捧げられる"_sj, "2  捧げられない"_sj);
  return entries;
}
constexpr int kCursedRefused = 1;

/// The free-or-paid buttons: clicks from y 403 down to the surface's edge.
const std::array<ui::MenuEntry, 2>& freeEntries() {
  static const std::array<ui::MenuEntry, 2> entries = ui::yesNoButtons(
      {.yesLeft = 240, .yesRight = 308, .noLeft = 332, .noRight = 400, .top = 403, .bottom = 431,
       .yesLabelX = 250, .noLabelX = 350, .labelY = 408});
  return entries;
}

/// The name display of a bought item: its code is 24 plus the offset its
/// key names. The third entry is offered only while items have unidentified
/// names; the clicks split the row at x 326 and 466.
struct NameDisplay {
  std::string_view key;
  int offset;
};
constexpr std::array<NameDisplay, 3> kNameDisplays{{{"0", 0}, {"1", 9}, {"2", 10}}};
constexpr int kUnidentifiedDisplay = 2;

ui::MenuEntry nameDisplayEntry(int left, int right, int clickLeft, int clickRight, std::string_view key,
                               const char* label, int labelX) {
  return {left, 403, right, 431, {clickLeft, 403, clickRight, 431, key}, 0, 0, sjis::fromUtf8(label), 13, true,
          ui::GraphicLabel{.x = labelX, .y = 408, .magnification = 1, .keyX = 0, .keyY = 0, .keyShown = false}};
}

const std::array<ui::MenuEntry, 3>& nameDisplayEntries() {
  static const std::array<ui::MenuEntry, 3> entries{{
      nameDisplayEntry(212, 300, 212, 325, "0", "0 表示しない", 200),
      nameDisplayEntry(352, 440, 326, 466, "1", "1 確定名表示", 340),
      nameDisplayEntry(492, 596, 467, 596, "2", "2 不確定名表示", 480),
  }};
  return entries;
}

/// "現在は" and the item's name, or "現在は未設定" for a number no item has.
std::string currentItemLine(const data::Tables& t, int item) { return currentLine(data::names::itemName(t, item)); }

/// Parameter `j`'s item, asked on the item pages opened at the first.
void altarItem(Context& ctx, MapState& state, int j, const char* question) {
  platform::Screen& screen = ctx.io.screen();
  state.itemPage = 0;
  const int item = chooseItem(ctx, state, false, [&] {
    screen.setColour(7);
    ui::printAt(screen, 20, 21, sjis::fromUtf8(question));
    screen.setColour(6);
    ui::printAt(screen, 20, 22, currentItemLine(ctx.tables, floor::parameter(ctx.tables, state.cursorX, state.cursorY,
                                                                               state.editSetting, j)));
  });
  setParameter(ctx, state, j, item);
}

/// Free (true) or for a price: "+", "y", "Y" or "-", "n", "N", or a click on
/// a button.
bool askFree(Context& ctx) {
  return ui::waitForMeaning(
      ctx,
      [](const std::string& key) -> std::optional<bool> {
        if (key == "+" || key == "y" || key == "Y") return true;
        if (key == "-" || key == "n" || key == "N") return false;
        return std::nullopt;
      },
      [](ui::Click c) -> std::optional<bool> {
        const std::string_view key = ui::keyAt(freeEntries(), c.x, c.y);
        if (key.empty()) return std::nullopt;
        return key == freeEntries()[0].area.key;
      });
}

/// The offset of the name a bought item shows.
int askNameDisplay(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  const bool unidentifiedOffered = !data::settings::itemsShowTrueNames(ctx.tables);
  const std::span<const ui::MenuEntry> entries(nameDisplayEntries().data(),
                                               unidentifiedOffered ? kNameDisplays.size() : kUnidentifiedDisplay);
  ui::blankRows(screen, 21, 22);
  screen.filledBox(200, 403, 600, 431, 0);
  screen.setColour(7);
  ui::printAt(screen, 21, 21, "アイテム名を表示しますか ?"_sj);
  ui::drawMenu(screen, entries);
  for (;;) {
    const std::string key = ui::waitForEntry(ctx, entries);
    for (std::size_t d = 0; d < entries.size(); ++d) {
      if (key == kNameDisplays[d].key) return kNameDisplays[d].offset;
    }
  }
}

/// The price typed, made the nearest whole number; nothing for a line whose
/// number is out of range, however long.
std::optional<int> askPrice(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  ui::blankRows(screen, 21, 21);
  screen.filledBox(200, 403, 600, 431, 0);
  screen.setColour(6);
  ui::printAt(screen, 29, 23, "Input 1 - 1000000");
  screen.setColour(7);
  screen.locate(17, 21);
  const double typed = ui::typedValue(ctx.io.lineInput("手にいれるにはいくら支払う必要がありますか ?  "_sj));
  // Halves go up, as every whole number is made: judged before the value
  // becomes one, so that no exponent reaches the conversion.
  if (!(typed >= kLowestPrice - 0.5 && typed < kHighestPrice + 0.5)) return std::nullopt;
  return num::whole(typed);
}

MapStep backToTheMode(Context& ctx, const MapState& state) {
  ctx.io.screen().clear();
  gridDraw(ctx, state);
  return MapStep::EventMode;
}

}  // namespace

MapStep altarDialog(Context& ctx, MapState& state) {
  platform::Screen& screen = ctx.io.screen();
  floor::setEventCode(ctx.tables, state.cursorX, state.cursorY, state.editSetting, floor::kAltar);
  altarItem(ctx, state, 1, "捧げるアイテムは何ですか ?");
  altarItem(ctx, state, 2, "交換に得られるアイテムは何ですか ?");
  screen.clear();
  screen.setColour(7);
  ui::printAt(screen, 23, 3, "呪われたアイテムも捧げられますか ?"_sj);
  ui::drawMenu(screen, cursedEntries());
  screen.setColour(6);
  const bool refused = floor::parameter(ctx.tables, state.cursorX, state.cursorY, state.editSetting, 3) != 0;
  ui::printAt(screen, 31, 13, refused ? "現在は捧げられない"_sj : "現在は捧げられる"_sj);
  setParameter(ctx, state, 3, chooseEntry(ctx, cursedEntries()) == 2 ? kCursedRefused : 0);
  return backToTheMode(ctx, state);
}

MapStep itemSquareDialog(Context& ctx, MapState& state) {
  platform::Screen& screen = ctx.io.screen();
  data::Tables& t = ctx.tables;
  state.itemPage = 0;
  const int item = chooseItem(ctx, state, false, [&] {
    screen.setColour(7);
    ui::printAt(screen, 21, 21, "どのアイテムが得られますか ?"_sj);
    screen.setColour(6);
    // The line reads parameter 0 whatever the square holds.
    const bool empty = num::whole(t.FloorMap(state.cursorX, state.cursorY, floor::eventLayer(state.editSetting))) < 100;
    const int current = floor::parameter(t, state.cursorX, state.cursorY, state.editSetting, 0);
    ui::printAt(screen, 20, 22, empty ? currentLine({}) : currentItemLine(t, current));
  });
  if (state.chosenByKey == 0) {
    screen.clear();
  } else {
    ui::blankRows(screen, 21, 22);
  }
  screen.setColour(7);
  ui::printAt(screen, 21, 21, "アイテムは無料で手に入りますか ?"_sj);
  ui::drawMenu(screen, freeEntries());
  if (askFree(ctx)) {
    placeEvent(ctx, state, floor::kFreeItem, item);
    clearExtras(ctx, state);
    return backToTheMode(ctx, state);
  }
  for (;;) {
    const int offset = askNameDisplay(ctx);
    if (const std::optional<int> price = askPrice(ctx)) {
      placeEvent(ctx, state, floor::kBoughtItemNameHidden + offset, item);
      floor::setItemPrice(t, state.cursorX, state.cursorY, state.editSetting, *price);
      return backToTheMode(ctx, state);
    }
  }
}

}  // namespace tarno::editor::map
