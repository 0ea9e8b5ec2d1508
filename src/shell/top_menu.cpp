#include "shell/top_menu.hpp"

#include <array>

#include "core/sjis.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "platform/platform.hpp"
#include "ui/title.hpp"
#include "ui/waits.hpp"

namespace tarno::shell {
namespace {

using namespace tarno::literals;

struct Entry {
  int top, bottom;  ///< the button's outline rows; every button spans x 150-555
  int digitY, labelY;
  const char* digit;
  const char* label;
};

constexpr int kLeft = 150;
constexpr int kRight = 555;

constexpr std::array<Entry, 4> kEntries{{
    {175, 241, 199, 190, "1", "シナリオをプレイする"},
    {245, 291, 259, 250, "2", "シナリオを新規作成する"},
    {295, 341, 309, 300, "3", "既成シナリオを修正する"},
    {345, 391, 359, 350, "0", "プログラムを終了する"},
}};

/// The buttons with their borders are the click areas.
constexpr std::array<ui::ClickArea, 4> kAreas{{
    {kLeft, 175, kRight, 241, "1"},
    {kLeft, 245, kRight, 291, "2"},
    {kLeft, 295, kRight, 341, "3"},
    {kLeft, 345, kRight, 391, "0"},
}};

void draw(platform::Screen& screen) {
  screen.clear();
  screen.filledBox(0, 0, 639, 431, 8);
  ui::drawTitle(screen);
  screen.graphicText(264, 145, "どれにしますか ?"_sj, 15);
  for (const Entry& e : kEntries) {
    screen.box(kLeft, e.top, kRight, e.bottom, 15);
    screen.filledBox(kLeft + 1, e.top + 1, kRight - 1, e.bottom - 1, 1);
    screen.graphicText(138, e.digitY, e.digit, 13);
    screen.graphicText(180, e.labelY, sjis::fromUtf8(e.label), 13, 2, 2);
  }
  screen.graphicText(100, 408, "｢カーソルを合わせて Click Left Button｣  or  ｢Hit 0 - 3 Key｣"_sj, 13);
}

/// A key's numeric value: a digit gives itself, anything else 0.
int valueOf(const std::string& key) { return key.size() == 1 && key[0] >= '0' && key[0] <= '9' ? key[0] - '0' : 0; }

}  // namespace

Step topMenu(Context& ctx) {
  draw(ctx.io.screen());
  for (;;) {
    const std::string key = ui::waitForKeyOrArea(ctx, kAreas);
    if (key == "0") return Step::EndProgram;
    const int choice = valueOf(key);
    ctx.tables.ParameterBlock(data::pb::kModeAndReturnCode) = choice;
    if (choice == 2) return Step::Editor;
    if (choice == 1 || choice == 3) return Step::ScenarioChoice;
  }
}

}  // namespace tarno::shell
