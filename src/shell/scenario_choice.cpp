/*
 * Draws the slot grid once, then waits until a key or click names a slot whose scenario format is
 * not 0. The mode left in the parameter block decides the colours, the wording and the step that
 * follows. The choice is passed on through the tables and the shell state.
 */
#include "data/parameter_block.hpp"
#include "data/fields/file_prefix.hpp"
#include "shell/scenario_choice.hpp"

#include <optional>
#include <string>

#include "core/sjis.hpp"
#include "data/slots.hpp"
#include "data/tables.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/slot_grid.hpp"
#include "ui/title.hpp"
#include "ui/waits.hpp"

namespace tarno::shell {
namespace {

using namespace tarno::literals;
namespace pb = data::pb;


void draw(platform::Screen& screen, const data::Tables& tables, bool play) {
  screen.clear();
  screen.filledBox(0, 0, 639, 431, play ? 10 : 6);
  ui::drawTitle(screen);
  // The digits keep one readable colour whatever an earlier screen left.
  screen.setColour(7);
  ui::drawChoiceGrid(screen, [&](int slot) {
    // Availability is tested first, so such a slot shows as NotAvailable whatever its format; of
    // the others, format 0 draws as Closed.
    if (data::slotNotAvailable(tables, slot)) return ui::SlotLook{ui::SlotState::NotAvailable};
    const int format = data::scenarioFormatOf(tables, slot);
    return ui::SlotLook{format != 0 ? ui::SlotState::Open : ui::SlotState::Closed, format};
  });
  screen.setColour(6);
  screen.locate(59, 9);
  screen.print("0　　戻　る"_sj);
  if (!play) {
    screen.locate(8, 23);
    screen.print("（サンプルシナリオ 1 , 2 , 3 , W , X のうち変更できるのは 3 だけです）"_sj);
  }
  screen.locate(0, 8);
  screen.print("右下の数字の意味は"_sj);
  screen.locate(0, 9);
  screen.print("1　Ver.7未満のプログラムで作成したシナリオ"_sj);
  screen.locate(0, 10);
  screen.print("2　Ver.7以降のプログラムで作成したシナリオ"_sj);
  screen.setColour(7);
  screen.locate(30, 7);
  screen.print(play ? "プレイ"_sj : "変更"_sj);
  screen.print("するシナリオは ?"_sj);
}

}  // namespace

Step scenarioChoice(Context& ctx, ShellState& state) {
  data::Tables& tables = ctx.tables;
  // Any mode other than kPlay is treated as modify.
  const bool play = tables.ParameterBlock(pb::kModeAndReturnCode) == pb::mode::kPlay;
  draw(ctx.io.screen(), tables, play);
  for (;;) {
    const std::string key = ui::waitForKeyOrArea(ctx, ui::choiceGridAreas());
    if (key == "0") return Step::TopMenu;
    const std::optional<int> slot = ui::slotOfKey(key);
    // A key that names no slot gets format 0 as well, so the next line covers both cases and
    // `*slot` is dereferenced below only when it holds a value.
    const int format = slot ? data::scenarioFormatOf(tables, *slot) : 0;
    if (format == 0) continue;
    // Nothing is written until the slot is accepted, so going back with "0" leaves the earlier
    // choice as it was.
    tables.ParameterBlock(pb::kScenarioFormat) = format;
    state.chosenSlot = *slot;
    tables.FilePrefix(data::prefix::kSlot) = data::slotCharacter(*slot);
    // The sound set starts out as the slot's own character.
    tables.FilePrefix(data::prefix::kSoundSet) = tables.FilePrefix(data::prefix::kSlot);
    return play ? Step::LoadForPlay : Step::Editor;
  }
}

}  // namespace tarno::shell
