#include "editor/item/status_nullification.hpp"

#include <optional>
#include <string>

#include "core/sjis.hpp"
#include "data/fields/item_protections.hpp"
#include "data/line_format.hpp"
#include "data/tables.hpp"
#include "editor/number_picker.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::item {
namespace {

using namespace tarno::literals;
namespace items = data::items;

constexpr int kQuestionColour = 7;
constexpr int kTextColour = 6;
constexpr int kHighestChance = 100;

/// Where a typed chance is entered (the picker's hint on the row below)
/// after a key; nothing after a click, for the grid.
std::optional<TypedCell> typedChanceCell(const ItemState& state) {
  return state.byKey ? std::optional<TypedCell>(TypedCell{62, 6}) : std::nullopt;
}

}  // namespace

void showNullifyQuestion(Context& ctx, const ChanceQuestion& question, int chance) {
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  screen.setColour(kQuestionColour);
  ui::printAt(screen, question.column, question.row, question.text);
  screen.setColour(kTextColour);
  ui::printAt(screen, 25, question.currentRow,
              "現在は "_sj + data::printedNumber(chance) + "% の確率で無効化します"_sj);
}

ItemStep flipAndAskChance(Context& ctx, const ItemState& state, const NullifySwitch& nullify,
                          const ChanceQuestion& question) {
  data::Tables& t = ctx.tables;
  const int item = state.currentItem;
  nullify.flip(t, item);
  if (!nullify.on(t, item)) return ItemStep::EditScreen;
  showNullifyQuestion(ctx, question, nullify.chance(t, item));
  nullify.setChance(t, item, pickNumberAt(ctx, 1, kHighestChance, typedChanceCell(state)));
  return ItemStep::EditScreen;
}

ItemStep editCorrosionNullification(Context& ctx, ItemState& state) {
  static constexpr NullifySwitch kCorrosion{items::flipCorrosionProtection, items::corrosionProtection,
                                            items::corrosionEscapeChance, items::setCorrosionEscapeChance};
  return flipAndAskChance(ctx, state, kCorrosion,
                          {10, 4, "モンスターの腐食を無効化する確率はどれくらいですか ?"_sj, 9});
}

}  // namespace tarno::editor::item
