#include "editor/spell/spell_menus.hpp"

#include <array>
#include <string>

#include "core/sjis.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::spell {
namespace {

using namespace tarno::literals;

constexpr int kSurfaceFoot = 431;
constexpr int kListButtonTop = 398;
constexpr int kListButtonBottom = 428;
constexpr int kNameLeft = 13, kNameRight = 165, kNameTop = 18, kNameBottom = 377;
constexpr int kRowHeight = 18;

/// Commands in the order of the menu's entries: 1-9, "A", then "0".
constexpr std::array<int, 11> kCommandOfEntry{1, 2, 3, 4, 5, 6, 7, 8, 9, kMoveCommand, kBackCommand};
constexpr std::array<std::string_view, 11> kCommandKey{"1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "0"};

std::optional<int> commandOfEntry(std::optional<std::size_t> entry) {
  if (!entry) return std::nullopt;
  return kCommandOfEntry.at(*entry);
}

/// The entries without regard to the spell: every command offered.
std::vector<ui::MenuEntry> commandEntries() {
  const std::array<std::string, 10> labels{
      "1 使用不使用"_sj, "2 名称"_sj, "3 呪文レベル"_sj, "4 効果"_sj, "5 習得率"_sj,
      "6 記憶"_sj,       "7 制限"_sj, "8 系統"_sj,       "9 必要ＭＰ"_sj, "A 登録順の変更"_sj};
  std::vector<ui::MenuEntry> entries;
  for (int i = 0; i < 10; ++i) {
    const int k = i % 5 + 1;  // the column, 1-5
    const bool lower = i >= 5;
    const int left = 128 * k - 111, right = 128 * k - 1;
    const int top = lower ? 414 : 396, bottom = lower ? kSurfaceFoot : 413;
    ui::MenuEntry e = entryOn(left, top, right, bottom, {left, top, right, bottom, kCommandKey.at(i)});
    e.column = 16 * k - 15;
    e.row = lower ? 23 : 22;
    e.label = labels.at(i);
    entries.push_back(std::move(e));
  }
  entries.back().otherKeys = {"a"};
  ui::MenuEntry back = entryOn(401, 378, 639, 395, {401, 378, 639, 395, "0"});
  back.column = 49;
  back.row = 21;
  back.label = "0   戻る"_sj;
  entries.push_back(std::move(back));
  return entries;
}

}  // namespace

ui::MenuEntry entryOn(int left, int top, int right, int bottom, ui::ClickArea area) {
  return {.left = left, .top = top, .right = right, .bottom = bottom, .area = area, .label = {}};
}

std::vector<ui::MenuEntry> listButtons() {
  auto button = [](int left, int right, std::string_view key, std::vector<std::string_view> others) {
    ui::MenuEntry e = entryOn(left, kListButtonTop, right, kListButtonBottom, {left, kListButtonTop, right, kSurfaceFoot, key});
    e.otherKeys = std::move(others);
    return e;
  };
  return {button(64, 208, "M", {"m"}), button(256, 400, "L", {"l"}), button(448, 592, "0", {"o", "O"})};
}

ui::MenuCaption listCaption() {
  return {45, 404, "M  次のページ           L  最高レベルの変更     0  MENUに戻る"_sj};
}

namespace {
std::optional<ListChoice> choiceOfButton(std::string_view key) {
  if (key == "M") return ListChoice{ListAction::TogglePage};
  if (key == "L") return ListChoice{ListAction::HighestLevel};
  if (key == "0") return ListChoice{ListAction::Leave};
  return std::nullopt;
}
}  // namespace

std::optional<ListChoice> listChoiceOfKey(std::string_view key, Page page) {
  const std::vector<ui::MenuEntry> buttons = listButtons();
  if (const std::string_view button = ui::entryKeyOf(buttons, key); !button.empty()) return choiceOfButton(button);
  // "O" would read as row 24 and "L", "M" as 21, 22: the buttons took them.
  const int row = ui::numberOfKey(key);
  if (row < 1 || row > kRowsPerPage) return std::nullopt;
  return ListChoice{ListAction::ChooseSpell, page.first + row - 1};
}

std::optional<ListChoice> listChoiceOfClick(int x, int y, Page page) {
  const std::vector<ui::MenuEntry> buttons = listButtons();
  if (const std::string_view button = ui::keyAt(buttons, x, y); !button.empty()) return choiceOfButton(button);
  if (x < kNameLeft || x > kNameRight || y < kNameTop || y > kNameBottom) return std::nullopt;
  return ListChoice{ListAction::ChooseSpell, page.first + (y - kNameTop) / kRowHeight};
}

std::vector<ui::MenuEntry> commandMenu(const data::Tables& t, int spell) {
  std::vector<ui::MenuEntry> entries = commandEntries();
  for (std::size_t i = 0; i < entries.size(); ++i) entries[i].enabled = commandOffered(t, spell, kCommandOfEntry.at(i));
  return entries;
}

std::optional<int> commandOfKey(std::string_view key) { return commandOfEntry(ui::entryOfKey(commandEntries(), key)); }

std::optional<int> commandOfClick(int x, int y) { return commandOfEntry(ui::entryAt(commandEntries(), x, y)); }

}  // namespace tarno::editor::spell
