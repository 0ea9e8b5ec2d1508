#include "editor/system/dialog_kit.hpp"

#include <array>
#include <cassert>

#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::system {
namespace {

constexpr std::array<std::string_view, 9> kBoxKeys{"1", "2", "3", "4", "5", "6", "7", "8", "9"};

}  // namespace

int enterNumber(Context& ctx, const SystemState& state, int minimum, int maximum, TypedCell typedAt) {
  return pickNumberAt(ctx, minimum, maximum, state.chosenByKey == 1 ? std::optional(typedAt) : std::nullopt);
}

std::vector<ui::MenuEntry> choiceBoxes(int x1, int x2, int top, int distance, int height, int count) {
  assert(count >= 1);
  std::vector<ui::MenuEntry> boxes;
  for (int k = 0; k < count; ++k) {
    const int y1 = top + k * distance;
    const int y2 = y1 + height;
    const std::string_view key = k < static_cast<int>(kBoxKeys.size()) ? kBoxKeys[static_cast<std::size_t>(k)] : "";
    boxes.push_back({x1, y1, x2, y2, {x1, y1, x2, y2, key}, 0, 0, ""});
  }
  return boxes;
}

int waitForChoiceBox(Context& ctx, std::span<const ui::MenuEntry> boxes) {
  const int count = static_cast<int>(boxes.size());
  return ui::waitForMeaning(
      ctx,
      [count](const std::string& key) {
        const int n = ui::keyValue(key);
        return n >= 1 && n <= count ? std::optional(n) : std::nullopt;
      },
      [boxes](ui::Click c) {
        const std::optional<std::size_t> box = ui::entryAt(boxes, c.x, c.y);
        return box ? std::optional(static_cast<int>(*box) + 1) : std::nullopt;
      });
}

ui::YesNoPlace largeYesNo(int noFrom) {
  constexpr int kTop = 160;
  constexpr int kBottom = 236;
  ui::YesNoPlace place{.yesLeft = 180, .yesRight = 316, .noLeft = 324, .noRight = 460, .top = kTop, .bottom = kBottom,
                       .yesLabelX = 200, .noLabelX = 360, .labelY = 180};
  place.split = ui::YesNoSplit{kTop, kBottom, noFrom};
  place.yesText = "Ｙｅｓ";
  place.noText = "Ｎｏ";
  place.labelSize = 2;
  return place;
}

void drawPanel(platform::Screen& screen, std::span<const PanelRow> rows) {
  const std::vector<ui::MenuEntry> entries = panelEntries(rows);
  ui::drawMenu(screen, entries);
  for (const PanelRow& row : rows) {
    for (const ValuePiece& piece : row.value) {
      if (piece.pixel) {
        screen.graphicText(piece.pixel->x, piece.pixel->y, piece.text, piece.colour);
        continue;
      }
      screen.setColour(piece.colour);
      ui::printAt(screen, piece.column, row.entry.row, piece.text);
    }
  }
}

std::vector<ui::MenuEntry> panelEntries(std::span<const PanelRow> rows) {
  std::vector<ui::MenuEntry> entries;
  entries.reserve(rows.size());
  for (const PanelRow& row : rows) entries.push_back(row.entry);
  return entries;
}

}  // namespace tarno::editor::system
