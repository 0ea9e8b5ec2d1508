/*
 * Shared building blocks for the dialogs: questions and hints, boxes to choose from, and panels of
 * rows with values. The waiting helpers pass `ui::waitForMeaning` one function for keys and one
 * for clicks; an empty optional marks input that is no answer. Panels are plain data, so the same
 * entries can be drawn and hit-tested.
 */
#include "editor/system/dialog_kit.hpp"

#include <array>
#include <cassert>

#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"
#include "ui/yes_no.hpp"

namespace tarno::editor::system {
namespace {

// Only the first nine boxes of a column get a key; `choiceBoxes` gives later ones an empty key.
constexpr std::array<std::string_view, 9> kBoxKeys{"1", "2", "3", "4", "5", "6", "7", "8", "9"};

constexpr int kQuestionColour = 7;
constexpr int kHintColour = 6;

constexpr int kPromptRow = 23;
/// The bottom row's yes/no pair: its boxes, one caption on the text grid,
/// and the click split at x 520 from the row's top to the surface's foot.
constexpr ui::YesNoPlace kBottomRowYesNo{
    .yesLeft = 440, .yesRight = 512, .noLeft = 528, .noRight = 600, .top = 414, .bottom = 431,
    .yesLabelX = 0, .noLabelX = 0, .labelY = 0,
    .caption = ui::YesNoCaption{.x = 58, .y = kPromptRow, .text = "Yes        No", .textColour = kHintColour},
    .split = ui::YesNoSplit{414, 431, 520}};

}  // namespace

int enterNumber(Context& ctx, const SystemState& state, int minimum, int maximum, TypedCell typedAt) {
  // The typing cell is passed on only when the item was opened by key; after a click the picker
  // receives none.
  return pickNumberAt(ctx, minimum, maximum, state.chosenByKey == 1 ? std::optional(typedAt) : std::nullopt);
}

std::vector<ui::MenuEntry> choiceBoxes(int x1, int x2, int top, int distance, int height, int count) {
  assert(count >= 1);
  std::vector<ui::MenuEntry> boxes;
  for (int k = 0; k < count; ++k) {
    // `distance` runs from top to top, so it must exceed `height` to keep boxes apart: 54 with a
    // height of 37 leaves 17 pixels.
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
        // Goes by the key's number and not by the boxes' own keys. Answers count from 1 for keys
        // and clicks alike.
        const int n = ui::keyValue(key);
        return n >= 1 && n <= count ? std::optional(n) : std::nullopt;
      },
      [boxes](ui::Click c) {
        const std::optional<std::size_t> box = ui::entryAt(boxes, c.x, c.y);
        return box ? std::optional(static_cast<int>(*box) + 1) : std::nullopt;
      });
}

std::size_t waitForClickOnBox(Context& ctx, std::span<const ui::MenuEntry> boxes) {
  // Keys are ignored, and the answer is an index from 0, unlike that of `waitForChoiceBox`.
  return ui::waitForMeaning(
      ctx, [](const std::string&) { return std::optional<std::size_t>(); },
      [boxes](ui::Click c) { return ui::entryAt(boxes, c.x, c.y); });
}

std::vector<ui::MenuEntry> sideBySideBoxes(std::string left, int leftColumn, std::string right, int rightColumn) {
  constexpr int kTop = 170, kBottom = 203, kLabelRow = 10;
  // Both boxes have empty keys, which suits a wait that takes clicks only.
  return {{132, kTop, 309, kBottom, {132, kTop, 309, kBottom, ""}, leftColumn, kLabelRow, std::move(left)},
          {332, kTop, 509, kBottom, {332, kTop, 509, kBottom, ""}, rightColumn, kLabelRow, std::move(right)}};
}

void printQuestion(platform::Screen& screen, int column, int row, std::string_view text) {
  screen.setColour(kQuestionColour);
  ui::printAt(screen, column, row, text);
}

void printHint(platform::Screen& screen, int column, int row, std::string_view text) {
  screen.setColour(kHintColour);
  ui::printAt(screen, column, row, text);
}

void clearPromptRow(platform::Screen& screen) {
  constexpr int kBlanks = 78;
  // Pixels 414-431 are the band of the yes/no boxes, so the buttons go as well as the text.
  ui::eraseBox(screen, 0, 414, 639, 431);
  ui::blankText(screen, 1, kPromptRow, kBlanks);
}

bool askYesNoOnBottomRow(Context& ctx) {
  ui::drawYesNo(ctx.io.screen(), kBottomRowYesNo);
  const std::array<ui::MenuEntry, 2> buttons = ui::yesNoButtons(kBottomRowYesNo);
  return ui::waitForYesNo(ctx, buttons).yes;
}

void drawPanel(platform::Screen& screen, std::span<const PanelRow> rows) {
  const std::vector<ui::MenuEntry> entries = panelEntries(rows);
  ui::drawMenu(screen, entries);
  for (const PanelRow& row : rows) {
    for (const ValuePiece& piece : row.value) {
      // A piece with a pixel position ignores its column and row and skips the text grid
      // altogether.
      if (piece.pixel) {
        screen.graphicText(piece.pixel->x, piece.pixel->y, piece.text, piece.colour);
        continue;
      }
      screen.setColour(piece.colour);
      // The piece's own row wins over its entry's, which lets one value run on to a second line.
      ui::printAt(screen, piece.column, piece.row.value_or(row.entry.row), piece.text);
    }
  }
}

std::vector<ui::MenuEntry> panelEntries(std::span<const PanelRow> rows) {
  std::vector<ui::MenuEntry> entries;
  entries.reserve(rows.size());
  // Keeps the order, so an index found in the entries is also the index of the row.
  for (const PanelRow& row : rows) entries.push_back(row.entry);
  return entries;
}

}  // namespace tarno::editor::system
