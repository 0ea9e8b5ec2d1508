// Moving a spell to another number of its school.

#include <cmath>
#include <string>

#include "core/sjis.hpp"
#include "data/line_format.hpp"
#include "editor/number_picker.hpp"
#include "editor/spell/steps.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::spell {

using namespace tarno::literals;

SpellStep moveSpellStep(Context& ctx, SpellEditorState& state) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  const int first = firstSpellOf(state.school);
  const int last = lastOccupied(t, state.school);
  // The school's first number holds no spell: no answer could be taken.
  if (last < first) return SpellStep::Menu;
  clearPrompt(ctx);
  ui::printAt(screen, 31, 23, "Input"_sj + data::printedNumber(first) + "-" + data::printedNumber(last));
  double to = 0;
  do {
    // Rounded down: the shift and the target must be one whole number.
    to = std::floor(askNumber(ctx, 27, 22, "何番目の呪文にしますか ?  "_sj));
  } while (!(to >= first && to <= last));
  const int number = static_cast<int>(to);
  if (number == state.current) return SpellStep::Menu;
  moveSpell(t, state.current, number);
  state.page = pageOf(number);
  state.current = number;
  return SpellStep::List;
}

}  // namespace tarno::editor::spell
