// A spell's name, typed, and its level, chosen on the school's level buttons.

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/spells.hpp"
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
namespace spells = data::spells;
namespace settings = data::settings;

constexpr std::array<std::string_view, 9> kLevelKeys{"1", "2", "3", "4", "5", "6", "7", "8", "9"};
constexpr int kMostLevels = 9;

/// The levels the spell may take: up to its school's highest, at most 9,
/// and always level 1, so that a damaged highest level still offers one.
int levelsOffered(const data::Tables& t, int spell) {
  const int highest = spells::isHoly(spell) ? settings::highestHolySpellLevel(t) : settings::highestMagicSpellLevel(t);
  return std::clamp(highest, 1, kMostLevels);
}

/// Button n from x 64n − 20 to 64n + 40, y 395 to the surface's foot, its
/// number four times wide and twice high.
std::vector<ui::MenuEntry> levelButtons(int levels) {
  std::vector<ui::MenuEntry> buttons;
  for (int n = 1; n <= levels; ++n) {
    const int left = 64 * n - 20, right = 64 * n + 40;
    ui::MenuEntry e = entryOn(left, 395, right, 431, {left, 395, right, 431, kLevelKeys.at(n - 1)});
    e.label = data::singleText(static_cast<float>(n));
    e.colour = 13;
    e.graphic = ui::GraphicLabel{.x = 64 * n - 38, .y = 397, .magnification = 4, .keyX = 0, .keyY = 0,
                                 .keyShown = false, .downMagnification = 2};
    buttons.push_back(std::move(e));
  }
  return buttons;
}

}  // namespace

SpellStep nameEditor(Context& ctx, SpellEditorState& state) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  constexpr platform::Platform::TextCell kQuestion{19, 22};
  for (;;) {
    clearPrompt(ctx);
    ui::printAt(screen, 29, 23, "１８字（全角９字）以内"_sj);
    ui::printAt(screen, 5, 22, "No "_sj + data::printedNumber(state.current));
    screen.setColour(7);
    screen.locate(kQuestion.column, kQuestion.row);
    // A name the system file could not read back is refused and asked again.
    const std::string answer = ctx.io.lineInput("新しい名称は ?   "_sj, platform::LineKind::FileText, kQuestion);
    if (answer.empty() && t.SpellNames(state.current).empty()) continue;
    if (!answer.empty()) spells::setName(t, state.current, answer);
    return SpellStep::Menu;
  }
}

SpellStep levelEditor(Context& ctx, SpellEditorState& state) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  clearPrompt(ctx);
  ui::printAt(screen, 5, 21, "No "_sj + data::printedNumber(state.current));
  screen.setColour(7);
  ui::printAt(screen, 19, 21, "呪文レベルはいくつにしますか ?"_sj);
  const std::vector<ui::MenuEntry> buttons = levelButtons(levelsOffered(t, state.current));
  ui::drawMenu(screen, buttons);
  const int level = ui::keyValue(ui::waitForEntryKey(ctx, buttons));
  spells::setLevel(t, state.current, level);
  screen.setColour(6);
  ui::printAt(screen, 21, rowOf(state.current), std::to_string(level));
  return SpellStep::Menu;
}

}  // namespace tarno::editor::spell
