#include "shell/startup.hpp"

#include "data/builtin_words.hpp"
#include "data/slots.hpp"
#include "platform/platform.hpp"
#include "ui/title.hpp"
#include "ui/waits.hpp"

namespace tarno::shell {

Step restart(Context& ctx) {
  ui::armClickHandler(ctx);
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  screen.filledBox(0, 0, 639, 431, 8);
  ui::drawTitle(screen);
  // Every failure to open a slot's system file counts as "not there".
  data::probeSlotFormats(ctx.io.files(), ctx.tables);
  data::setBuiltinWords(ctx.tables);
  return Step::TopMenu;
}

}  // namespace tarno::shell
