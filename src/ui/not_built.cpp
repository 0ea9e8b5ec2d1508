/*
 * Draws one centred name, then loops on `waitForInput`, discarding each result whose key is not
 * "0", before returning to the caller.
 */
#include "ui/not_built.hpp"

#include "core/sjis.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::ui {

void showNotBuilt(Context& ctx, const std::string& name) {
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  screen.setColour(6);
  printAt(screen, sjis::centredColumn(39, name), 10, name);
  while (waitForInput(ctx).key != "0") {
  }
}

}  // namespace tarno::ui
