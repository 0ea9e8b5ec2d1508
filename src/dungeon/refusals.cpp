/*
 * Blanks a strip under the message box, prints the refusal there, waits and blanks the strip
 * again; the picker variant then redraws the prompt that the strip wiped.
 */
#include "dungeon/refusals.hpp"

#include "platform/platform.hpp"
#include "ui/waits.hpp"

namespace tarno::dungeon {

void flashRefusal(Walk& w, const std::string& refusal) {
  platform::Screen& screen = w.ctx.io.screen();
  screen.filledBox(210, 186, 438, 211, 0);
  screen.graphicText(226, 190, refusal, 7);
  ui::messageWait(w.ctx);
  screen.filledBox(210, 186, 438, 211, 0);
}

void refuseInPicker(Walk& w, const std::string& refusal, const party::Picker& picker) {
  flashRefusal(w, refusal);
  party::drawPickerPrompt(w.ctx, picker);
}

}  // namespace tarno::dungeon
