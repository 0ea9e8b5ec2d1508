// The fountain square: members enter one after another until "0"; each
// undergoes the fountain's one effect, and the panel drawn afterwards shows
// what changed.

#include <string>

#include "core/sjis.hpp"
#include "data/fields/floor.hpp"
#include "data/fields/terms.hpp"
#include "dungeon/fountain.hpp"
#include "dungeon/walk_parts.hpp"
#include "platform/platform.hpp"
#include "party/member_picker.hpp"
#include "party/slots.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::dungeon {
namespace {

using namespace tarno::literals;
namespace fl = data::floor;


// Parameters 0 to 3 fill kind, amount, mode and target in that order. They come from the active
// setting, so one square can hold a different fountain in each setting.
Fountain fountainOfSquare(Walk& w) {
  const data::Tables& t = w.t();
  auto p = [&](int j) { return fl::parameter(t, w.state.partyX, w.state.partyY, w.state.activeSetting, j); };
  return {p(0), p(1), p(2), p(3)};
}

}  // namespace

DungeonStep fountainSquare(Walk& w) {
  data::Tables& t = w.t();
  platform::Screen& screen = w.ctx.io.screen();
  const Fountain fountain = fountainOfSquare(w);
  for (;;) {
    drawPanelAndMessageBox(w);
    screen.setColour(6);
    ui::printAt(screen, 34, 9, data::terms::term(t, data::terms::kFountain) + "があります"_sj);
    const party::Picker picker{.look = party::PickerLook::Square, .question = "だれが入りますか ?"_sj};
    party::drawPicker(w.ctx, picker);
    const int member = party::waitForPick(w.ctx, picker);
    // Apart from a detour, this is the only way out of the loop.
    if (member == party::kPickedBack) {
      screen.filledBox(200, 135, 440, 242, 0);
      if (Detour d = redraw(w)) return *d;
      return DungeonStep::Input;
    }
    // The picker answers with a marching position, while the fountain's effect needs the roster
    // row behind it.
    const int row = party::memberRow(t, member);
    // A fountain that does nothing gives no message either; the screen is redrawn and the question
    // comes again.
    if (fountainActs(t, fountain)) {
      t.ParameterBlock(data::pb::kCharacter) = row;
      screen.filledBox(201, 136, 439, 241, 0);
      screen.setColour(6);
      ui::printAt(screen, 26, 10, t.CharacterNames(row) + " に何かが起こった"_sj);
      dungeonWait(w);
      clearMessageBox(screen);
      enterFountain(w.ctx, row, fountain, w.handovers.spells.learn);
    }
    // A detour raised by the redraw ends the visit even if more members wanted to enter.
    if (Detour d = redraw(w)) return *d;
  }
}

}  // namespace tarno::dungeon
