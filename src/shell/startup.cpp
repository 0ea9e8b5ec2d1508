#include "shell/startup.hpp"

#include "data/slots.hpp"
#include "platform/platform.hpp"
#include "shell/builtin_words.hpp"
#include "shell/title.hpp"
#include "shell/waits.hpp"

namespace tarno::shell {

Step restart(Context& ctx) {
  armClickHandler(ctx);
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  screen.filledBox(0, 0, 639, 431, 8);
  drawTitle(screen);
  // Every failure to open a slot's system file counts as "not there".
  data::probeSlotFormats(ctx.io.files(), ctx.tables);
  setBuiltinWords(ctx.tables);
  return Step::TopMenu;
}

}  // namespace tarno::shell
