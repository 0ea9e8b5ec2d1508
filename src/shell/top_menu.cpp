#include "shell/top_menu.hpp"

#include <array>
#include <cstddef>

#include "core/sjis.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/title.hpp"
#include "ui/waits.hpp"

namespace tarno::shell {
namespace {

using namespace tarno::literals;

constexpr int kLeft = 150;
constexpr int kRight = 555;

/// One button of the menu: its outline, which is also its click area and
/// carries its key, and where its digit and label stand.
struct Entry {
  ui::ClickArea button;
  int digitY, labelY;
  const char* label;
};

constexpr std::array<Entry, 4> kEntries{{
    {{kLeft, 175, kRight, 241, "1"}, 199, 190, "シナリオをプレイする"},
    {{kLeft, 245, kRight, 291, "2"}, 259, 250, "シナリオを新規作成する"},
    {{kLeft, 295, kRight, 341, "3"}, 309, 300, "既成シナリオを修正する"},
    {{kLeft, 345, kRight, 391, "0"}, 359, 350, "プログラムを終了する"},
}};

constexpr std::array<ui::ClickArea, kEntries.size()> kAreas = [] {
  std::array<ui::ClickArea, kEntries.size()> areas{};
  for (std::size_t i = 0; i < kEntries.size(); ++i) areas[i] = kEntries[i].button;
  return areas;
}();

void draw(platform::Screen& screen) {
  screen.clear();
  screen.filledBox(0, 0, 639, 431, 8);
  ui::drawTitle(screen);
  screen.graphicText(264, 145, "どれにしますか ?"_sj, 15);
  for (const Entry& e : kEntries) {
    ui::drawButton(screen, e.button.left, e.button.top, e.button.right, e.button.bottom);
    screen.graphicText(138, e.digitY, e.button.key, 13);
    screen.graphicText(180, e.labelY, sjis::fromUtf8(e.label), 13, 2, 2);
  }
  screen.graphicText(100, 408, "｢カーソルを合わせて Click Left Button｣  or  ｢Hit 0 - 3 Key｣"_sj, 13);
}

}  // namespace

Step topMenu(Context& ctx) {
  draw(ctx.io.screen());
  for (;;) {
    const std::string key = ui::waitForKeyOrArea(ctx, kAreas);
    if (key == "0") return Step::EndProgram;
    const int choice = ui::keyValue(key);
    ctx.tables.ParameterBlock(data::pb::kModeAndReturnCode) = choice;
    if (choice == 2) return Step::Editor;
    if (choice == 1 || choice == 3) return Step::ScenarioChoice;
  }
}

}  // namespace tarno::shell
