#include "ui/title.hpp"

#include "core/sjis.hpp"
#include "platform/screen.hpp"

namespace tarno::ui {

using namespace tarno::literals;

void drawTitle(platform::Screen& screen) {
  // The name is split over two staggered lines at double size.
  screen.graphicText(40, 5, "ＴＡＲ"_sj, 5, 2, 2);
  screen.graphicText(104, 45, "ＮＯ"_sj, 5, 2, 2);
  screen.graphicText(290, 95, "for WINDOWS (９５以降)"_sj, 13);
  screen.graphicText(536, 95, "Ver.7.0", 11);
}

}  // namespace tarno::ui
