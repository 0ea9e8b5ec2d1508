/*
 * Draws one menu, waits for a key or a click and runs the matching editor. Row index and editor
 * index are the same number, so `rows` must hold one row more than `editors`, the way back last.
 */
#include "editor/system/rule_menu.hpp"

#include <optional>
#include <string>

#include "core/sjis.hpp"
#include "platform/platform.hpp"
#include "ui/menu.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::system {

using namespace tarno::literals;

bool runRuleMenu(Context& ctx, SystemState& state, int questionRow, std::span<const PanelRow> rows,
                 std::span<const RuleEditor> editors) {
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  printQuestion(screen, 29, questionRow, "どれにしますか ?"_sj);
  drawPanel(screen, rows);
  const std::vector<ui::MenuEntry> entries = panelEntries(rows);
  const std::size_t back = editors.size();
  const std::size_t chosen = ui::waitForMeaning(
      ctx,
      [&](const std::string& key) -> std::optional<std::size_t> {
        const std::optional<std::size_t> e = ui::entryOfKey(entries, key);
        if (e && *e != back) state.chosenByKey = 1;
        return e;
      },
      [&](ui::Click c) -> std::optional<std::size_t> {
        const std::optional<std::size_t> e = ui::entryAt(entries, c.x, c.y);
        if (e && *e != back) state.chosenByKey = 0;
        return e;
      });
  // Tested before the lookup: with six editors the way back is index 6, one past the end of
  // `editors`.
  if (chosen == back) return false;
  editors[chosen](ctx, state);
  return true;
}

}  // namespace tarno::editor::system
