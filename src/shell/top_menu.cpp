/*
 * Shows the first menu and turns the chosen entry into the next step. One table of entries serves
 * both drawing and hit-testing, so a button and its click area cannot drift apart. The choice is
 * stored in the parameter block, where the scenario choice reads whether it is to play or to
 * modify.
 */
#include "shell/top_menu.hpp"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "core/sjis.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "platform/platform.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"
#include "ui/title.hpp"
#include "ui/waits.hpp"

namespace tarno::shell {
namespace {

using namespace tarno::literals;

constexpr int kLeft = 150;
constexpr int kRight = 555;
// Lies left of kLeft, so the key stands outside the button's frame.
constexpr int kKeyX = 138;
constexpr int kKeyBelowLabel = 9;  ///< the single-size key beside the middle of the double-size label
constexpr int kLabelX = 180;
constexpr int kLabelSize = 2;
constexpr int kEntryColour = 13;

/// One button from `top` to `bottom`: the outline is also its click area;
/// its key stands left of it, its label in double size inside it.
ui::MenuEntry entry(int top, int bottom, std::string_view key, int labelY, std::string label) {
  // The key's y follows from the label's: the first entry has its label at 190 and its key at 190
  // + 9 = 199.
  return {.left = kLeft,
          .top = top,
          .right = kRight,
          .bottom = bottom,
          .area = {kLeft, top, kRight, bottom, key},
          .label = std::move(label),
          .colour = kEntryColour,
          .graphic = ui::GraphicLabel{kLabelX, labelY, kLabelSize, kKeyX, labelY + kKeyBelowLabel}};
}

// Built on the first call and kept, so drawing and each wait use the same array.
const std::array<ui::MenuEntry, 4>& entries() {
  static const std::array<ui::MenuEntry, 4> all{{
      entry(175, 241, "1", 190, "シナリオをプレイする"_sj),
      entry(245, 291, "2", 250, "シナリオを新規作成する"_sj),
      entry(295, 341, "3", 300, "既成シナリオを修正する"_sj),
      entry(345, 391, "0", 350, "プログラムを終了する"_sj),
  }};
  return all;
}

void draw(platform::Screen& screen) {
  screen.clear();
  screen.filledBox(0, 0, 639, 431, 8);
  ui::drawTitle(screen);
  screen.graphicText(264, 145, "どれにしますか ?"_sj, 15);
  ui::drawMenu(screen, entries());
  screen.graphicText(100, 408, "｢カーソルを合わせて Click Left Button｣  or  ｢Hit 0 - 3 Key｣"_sj, 13);
}

}  // namespace

Step topMenu(Context& ctx) {
  // Drawn once; an input that matches no choice repeats only the wait.
  draw(ctx.io.screen());
  for (;;) {
    const std::string key = ui::waitForEntry(ctx, entries());
    if (key == "0") return Step::EndProgram;
    const int choice = ui::keyValue(key);
    // Written before the value is checked. An invalid choice stays in the cell only until the next
    // one overwrites it, since no step is returned in between.
    ctx.tables.ParameterBlock(data::pb::kModeAndReturnCode) = choice;
    if (choice == data::pb::mode::kCreate) return Step::Editor;
    // Both modes share the slot grid, which tells them apart by the cell just written.
    if (choice == data::pb::mode::kPlay || choice == data::pb::mode::kModify) return Step::ScenarioChoice;
  }
}

}  // namespace tarno::shell
