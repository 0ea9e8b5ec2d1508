// The slot menu: the current monster copied onto another row, a blank
// monster inserted at its row (the last monster drops out), or the monster
// deleted (the later ones move up and the last row becomes blank). Delete
// and insert ask first; every way out goes back to the edit screen.

#include <vector>

#include "core/sjis.hpp"
#include "data/fields/monster_slots.hpp"
#include "editor/monster/edit_screen.hpp"
#include "editor/monster/sheet.hpp"
#include "editor/monster/slots.hpp"
#include "editor/row_confirmation.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::monster {
namespace {

using namespace tarno::literals;
namespace mon = data::monsters;

constexpr int kLastRow = data::kMonsterCount - 1;

bool confirmed(Context& ctx, int column, std::string_view question) {
  platform::Screen& screen = ctx.io.screen();
  clearPrompt(ctx);
  screen.setColour(7);
  ui::printAt(screen, column, 21, question);
  return confirmRowChange(ctx, ui::YesNoKeys::NoDigits);
}

}  // namespace

std::vector<ui::MenuEntry> slotEntries() {
  const auto button = [](int left, int top, int right, int bottom, ui::ClickArea area) {
    return ui::MenuEntry{left, top, right, bottom, area, 0, 0, ""};
  };
  return {
      button(98, 396, 338, 413, {98, 396, 338, 413, "1"}),
      button(98, 414, 338, 431, {98, 414, 338, 431, "2"}),
      button(378, 396, 586, 413, {378, 396, 586, 413, "3"}),
      button(378, 414, 586, 431, {378, 414, 586, 431, "0"}),
  };
}

std::optional<SlotChoice> slotChoiceOf(std::optional<std::size_t> entry, int monster) {
  if (!entry) return std::nullopt;
  const auto choice = static_cast<SlotChoice>(*entry);
  // The insert button stands on the last monster too, but nothing can be inserted there.
  if (choice == SlotChoice::Insert && monster == kLastRow) return std::nullopt;
  return choice;
}

void deleteMonster(data::Tables& t, int row) {
  for (int i = row; i < kLastRow; ++i) mon::carryMonster(t, i + 1, i);
  mon::blankMonster(t, kLastRow);
}

void insertMonster(data::Tables& t, int row) {
  for (int i = kLastRow; i > row; --i) mon::carryMonster(t, i - 1, i);
  mon::blankMonster(t, row);
}

MonsterStep editSlots(Context& ctx, MonsterState& state) {
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  drawSheet(ctx, state.current, PictureShow::Without);
  screen.filledBox(1, 378, 639, 431, 0);
  ui::blankText(screen, 0, 21, 78);
  screen.setColour(7);
  ui::printAt(screen, 23, 21, "どれにしますか ?"_sj);
  const std::vector<ui::MenuEntry> entries = slotEntries();
  ui::drawMenu(screen, entries);
  screen.setColour(6);
  ui::printAt(screen, 11, 22, "1 モンスターデータをコピーする     3 このモンスターを削除する"_sj);
  ui::printAt(screen, 11, 23, "2 新規モンスターを挿入する         0 戻る"_sj);
  const SlotChoice choice = ui::waitForMeaning(
      ctx, [&](const std::string& key) { return slotChoiceOf(ui::entryOfKey(entries, key), state.current); },
      [&](ui::Click c) { return slotChoiceOf(ui::entryAt(entries, c.x, c.y), state.current); });
  data::Tables& t = ctx.tables;
  switch (choice) {
    case SlotChoice::Copy:
      if (const std::optional<int> target = pickCopyTarget(ctx, state)) mon::carryMonster(t, state.current, *target);
      break;
    case SlotChoice::Insert:
      if (confirmed(ctx, 15, "３６０番のモンスターが削除されてもかまいませんか ?"_sj)) insertMonster(t, state.current);
      break;
    case SlotChoice::Delete:
      if (confirmed(ctx, 23, "本当に削除してかまいませんか ?"_sj)) deleteMonster(t, state.current);
      break;
    case SlotChoice::Back: break;
  }
  return MonsterStep::Screen;
}

}  // namespace tarno::editor::monster
