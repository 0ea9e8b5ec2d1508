// The class change: refused in the dungeon, else the classes listed under
// the sheet's upper rows, the offered ones with a button, and the change
// applied at once.

#include <optional>
#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/terms.hpp"
#include "platform/platform.hpp"
#include "training/class_change_rules.hpp"
#include "training/train_steps.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::training {
namespace {

using namespace tarno::literals;
namespace adv = data::adventurers;
namespace classes = data::classes;

constexpr const char* kClassKeys[data::kClassCount] = {"1", "2", "3", "4", "5", "6", "7", "8",
                                                       "9", "A", "B", "C", "D", "E", "F"};

/// The back button first, then each class's row: hidden when the class is
/// not in use, without its button when it is not offered. The row reads
/// " ", the key, and the name from column 14 (13 after a letter key).
std::vector<ui::MenuEntry> classEntries(const data::Tables& t, int row) {
  std::vector<ui::MenuEntry> entries;
  entries.push_back({.left = 414, .top = 385, .right = 498, .bottom = 425, .area = {414, 385, 498, 425, "0"},
                     .column = 50, .row = 22, .label = "0    戻る"_sj});
  for (int c = 0; c < data::kClassCount; ++c) {
    const int top = 162 + 18 * c;
    entries.push_back({.left = 96, .top = top, .right = 224, .bottom = top + 17,
                       .area = {96, top, 224, top + 17, kClassKeys[c]},
                       .column = c < 9 ? 14 : 13, .row = c + 9,
                       .label = t.ClassNames(c),
                       .enabled = classOffered(t, row, c),
                       .hidden = !classes::inUse(t, c),
                       .gridKey = ui::GridKey{10, c + 9}});
  }
  return entries;
}

}  // namespace

TrainStep changeClass(Train& tr) {
  data::Tables& t = tr.ctx.tables;
  const int row = tr.s.selectedRow;
  if (adv::inDungeon(t, row)) return TrainStep::InDungeon;
  platform::Screen& screen = tr.ctx.io.screen();
  screen.filledBox(1, 400, 639, 430, 0);
  ui::blankRows(screen, 8, 23);
  const std::vector<ui::MenuEntry> entries = classEntries(t, row);
  const std::span<const ui::MenuEntry> all(entries);
  ui::drawMenu(screen, all.subspan(1));
  bool someOffered = false;
  for (const ui::MenuEntry& e : all.subspan(1)) someOffered = someOffered || (e.enabled && !e.hidden);
  if (!someOffered) return TrainStep::CharacterSheet;
  ui::drawMenu(screen, all.first(1));
  screen.setColour(7);
  ui::printAt(screen, 39, 14, "新しい"_sj + t.TermTable(data::terms::kClass) + "は何にしますか ?"_sj);
  for (;;) {
    const std::string key = ui::waitForEntry(tr.ctx, entries);
    if (key == "0") return TrainStep::CharacterSheet;
    const int n = ui::numberOfKey(key);
    const int cls = n - 1;
    if (n < 1 || n > data::kClassCount || !classes::inUse(t, cls) || !classOffered(t, row, cls)) continue;
    applyClassChange(t, row, cls, tr.ctx.random);
    return TrainStep::CharacterSheet;
  }
}

}  // namespace tarno::training
