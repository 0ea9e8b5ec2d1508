// The school's highest spell level, chosen on nine buttons; a level below a
// spell of the school is refused with a message.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/line_format.hpp"
#include "editor/spell/spell_menus.hpp"
#include "editor/spell/steps.hpp"
#include "platform/platform.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::spell {
namespace {

using namespace tarno::literals;
namespace settings = data::settings;

constexpr int kRefusalPauseMs = 1000;
constexpr std::array<std::string_view, 9> kLevelKeys{"1", "2", "3", "4", "5", "6", "7", "8", "9"};

/// The nine level buttons: box n from x 40n + 152 to 40n + 184, y 414 to
/// the surface's foot, the digit in double width in its middle.
std::vector<ui::MenuEntry> levelButtons() {
  std::vector<ui::MenuEntry> buttons;
  for (int n = 1; n <= 9; ++n) {
    const int left = 40 * n + 152, right = 40 * n + 184;
    ui::MenuEntry e = entryOn(left, 414, right, 431, {left, 414, right, 431, kLevelKeys.at(n - 1)});
    e.label = data::singleText(static_cast<float>(n));
    e.colour = 13;
    e.graphic = ui::GraphicLabel{.x = 40 * n + 144, .y = 414, .magnification = 2, .keyX = 0, .keyY = 0,
                                 .keyShown = false, .downMagnification = 1};
    buttons.push_back(std::move(e));
  }
  return buttons;
}

int highestOf(const data::Tables& t, spell::School school) {
  return school == spell::School::Holy ? settings::highestHolySpellLevel(t) : settings::highestMagicSpellLevel(t);
}

}  // namespace

SpellStep highestLevel(Context& ctx, SpellEditorState& state) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  const std::vector<ui::MenuEntry> buttons = levelButtons();
  for (;;) {
    clearPrompt(ctx);
    ui::printAt(screen, 65, 22, "現在は "_sj + data::printedNumber(highestOf(t, state.school)));
    screen.setColour(7);
    ui::printAt(screen, 19, 22, "呪文レベルは最高いくつにしますか ?"_sj);
    ui::drawMenu(screen, buttons);
    const std::string key = ui::waitForEntryKey(ctx, buttons);
    const int level = ui::keyValue(key);
    if (levelAboveInSchool(t, state.school, level)) {
      clearPrompt(ctx);
      screen.setColour(3);
      ui::printAt(screen, 19, 22, "それより高レベルの呪文があるため変更できません"_sj);
      ctx.io.sleep(kRefusalPauseMs);
      continue;
    }
    printHighestLevel(ctx, level);
    if (state.school == spell::School::Holy) {
      settings::setHighestHolySpellLevel(t, level);
    } else {
      settings::setHighestMagicSpellLevel(t, level);
    }
    return SpellStep::Prompt;
  }
}

}  // namespace tarno::editor::spell
