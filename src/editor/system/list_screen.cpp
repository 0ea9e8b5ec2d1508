/*
 * Builds the rows of a list screen and runs the screen itself, from drawing to the chosen item's
 * editor. A row's position fixes its key, its pixel band and its item number, so the order of the
 * rows carries the meaning. The run loop turns a key or click into an item, asks the list's own
 * callbacks whether it is refused, and repeats until one is accepted or the way back is taken.
 * Refusal, clearing and editing stay with the caller's ListScreen, and the shared state records
 * whether the last input was a key or a click.
 */
#include "editor/system/list_screen.hpp"

#include <array>
#include <optional>
#include <string_view>

#include "core/sjis.hpp"
#include "platform/platform.hpp"
#include "ui/menu.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::system {
namespace {

using namespace tarno::literals;

struct RowKey {
  std::string_view key;
  std::string_view lower;
};
// Indexed by row, so row 9 answers to A and row 23 to P; there is no row for O.
constexpr std::array<RowKey, kListKeyedRows> kRowKeys{{
    {"1", ""}, {"2", ""}, {"3", ""}, {"4", ""}, {"5", ""}, {"6", ""}, {"7", ""}, {"8", ""},
    {"9", ""}, {"A", "a"}, {"B", "b"}, {"C", "c"}, {"D", "d"}, {"E", "e"}, {"F", "f"}, {"G", "g"},
    {"H", "h"}, {"I", "i"}, {"J", "j"}, {"K", "k"}, {"L", "l"}, {"M", "m"}, {"N", "n"}, {"P", "p"},
}};

constexpr int kBack = 0;

}  // namespace

ui::MenuEntry listRowEntry(int r, std::string label, int boxRight, int bandRight) {
  // There is no range check, so r must be 0 to 23. Row 10, for example, gets key B and the pixel
  // rows 180 to 197.
  const RowKey& key = kRowKeys[static_cast<std::size_t>(r)];
  ui::MenuEntry entry{12, 18 * r, boxRight, 18 * r + 17, {8, 18 * r, bandRight, 18 * r + 17, key.key}, 0, r, std::move(label)};
  if (!key.lower.empty()) entry.otherKeys = {key.lower};
  return entry;
}

PanelRow listRuleRow(int r, std::string label, int boxRight, int bandRight, bool boxed) {
  ui::MenuEntry entry = listRowEntry(r, std::move(label), boxRight, bandRight);
  entry.enabled = boxed;
  return {std::move(entry), {}};
}

ValuePiece valueAt(int column, std::string text, int colour) { return {column, std::move(text), colour}; }
ValuePiece listValue(std::string text, int colour) { return valueAt(kListValueColumn, std::move(text), colour); }

SystemStep runListScreen(Context& ctx, SystemState& state, const ListScreen& list) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  const std::vector<ui::MenuEntry> entries = panelEntries(list.rows);
  // Needs at least one row, because an empty list would make this subtraction wrap round.
  const std::size_t back = list.rows.size() - 1;
  // With ten rows, entry 0 is item 1 and entry 9, the last, is kBack.
  const auto itemOf = [&](std::size_t entry) { return entry == back ? kBack : static_cast<int>(entry) + 1; };
  const auto printPrompt = [&] { printQuestion(screen, list.promptColumn, list.promptRow, "どれを変更しますか ?"_sj); };
  screen.clear();
  drawPanel(screen, list.rows);
  printPrompt();

  for (;;) {
    const int chosen = ui::waitForMeaning(
        ctx,
        [&](const std::string& key) -> std::optional<int> {
          state.chosenByKey = 1;
          const std::optional<std::size_t> e = ui::entryOfKey(entries, key);
          // Only a key that matches nothing prints the prompt again; a click that misses does not.
          if (!e && list.promptAgainOnMiss) printPrompt();
          return e ? std::optional(itemOf(*e)) : std::nullopt;
        },
        [&](ui::Click c) -> std::optional<int> {
          state.chosenByKey = 0;
          const std::optional<std::size_t> e = ui::entryAt(entries, c.x, c.y);
          return e ? std::optional(itemOf(*e)) : std::nullopt;
        });
    if (chosen == kBack) return SystemStep::Menu;
    // Tested after the way back, so the callbacks never receive item 0. A refusal leaves the drawn
    // list standing and only waits again.
    if (list.refused(t, chosen)) {
      if (list.promptAgainOnMiss) printPrompt();
      continue;
    }
    list.clearForItem(screen, list.rows);
    return list.edit(ctx, state, chosen);
  }
}

}  // namespace tarno::editor::system
