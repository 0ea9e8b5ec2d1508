/*
 * Asks for a break chance and stores it through the functions the field brings along, so one
 * editor serves several digit groups of an item. `editBreakChance` reads the present chance,
 * `askBreakChance` gets the new one by typing or from the grid, and the result goes to `write`.
 */
#include "editor/item/break_chance.hpp"

#include <cmath>
#include <optional>
#include <string>

#include "core/sjis.hpp"
#include "data/line_format.hpp"
#include "editor/item/edit_screen.hpp"
#include "editor/number_picker.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::item {
namespace {

using namespace tarno::literals;

constexpr int kHighest = 100;
constexpr int kHintColumn = 19, kHintRow = 23;
constexpr int kPromptColumn = 11, kPromptRow = 21;
constexpr int kQuestionRow = 7, kNoteRow = 8;
constexpr int kCurrentColumn = 19, kCurrentRow = 9;

int askBreakChance(Context& ctx, bool byKey, const BreakChanceField& q, int current) {
  platform::Screen& screen = ctx.io.screen();
  if (byKey) {
    for (;;) {
      clearPrompt(ctx);
      ui::printAt(screen, kHintColumn, kHintRow, "Input 0 - 100");
      // 100.9 counts as 100, but -0.5 becomes -1 and is asked again. `clearPrompt` at the top of
      // the loop wipes the refused answer.
      const double v = std::floor(askNumber(ctx, kPromptColumn, kPromptRow, q.question + "  "));
      if (v >= 0 && v <= kHighest) return static_cast<int>(v);
    }
  }
  screen.clear();
  screen.setColour(7);
  ui::printAt(screen, q.questionColumn, kQuestionRow, q.question);
  screen.setColour(6);
  ui::printAt(screen, q.noteColumn, kNoteRow, "（キーボード入力はできません）"_sj);
  ui::printAt(screen, kCurrentColumn, kCurrentRow, "現在は "_sj + data::printedNumber(current));
  return pickNumberAt(ctx, 0, kHighest, std::nullopt);
}

}  // namespace

ItemStep editBreakChance(Context& ctx, const ItemState& state, const BreakChanceField& field) {
  const int item = state.currentItem;
  // The arguments are worked out before `write` is called, so an error during the question leaves
  // the old chance in place. The present value is shown only on the grid's screen.
  field.write(ctx.tables, item, askBreakChance(ctx, state.byKey, field, field.read(ctx.tables, item)));
  return ItemStep::EditScreen;
}

}  // namespace tarno::editor::item
