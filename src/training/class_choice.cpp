// The class choice: the classes the adventurer may take as buttons, the way
// back to the allocation (with races) and the cancel; a class taken gives
// the starting values and leads on by the class's spells.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/terms.hpp"
#include "platform/platform.hpp"
#include "training/train_steps.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::training {
namespace {

using namespace tarno::literals;
namespace settings = data::settings;

/// The class rows (a class not in use hidden; one closed to the adventurer
/// without its button, in red), the way back with races, and the cancel.
std::vector<ui::MenuEntry> classEntries(const Train& tr) {
  const data::Tables& t = tr.ctx.tables;
  static constexpr const char* kKeys[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B", "C", "D", "E", "F"};
  std::vector<ui::MenuEntry> entries;
  for (int c = 0; c < data::kClassCount; ++c) {
    const ClassFit fit = classFit(t, tr.s.newRow, c);
    const int top = 18 * c + 36;
    entries.push_back({.left = 328, .top = top, .right = 440, .bottom = top + 17,
                       .area = {328, top, 440, top + 17, kKeys[c]},
                       .column = 42, .row = c + 2,
                       .label = t.ClassNames(c),
                       .enabled = fit == ClassFit::Open,
                       .hidden = fit == ClassFit::NotInUse,
                       .gridKey = ui::GridKey{39, c + 2}});
  }
  entries.push_back({.left = 336, .top = 390, .right = 476, .bottom = 420, .area = {336, 390, 476, 420, "0"},
                     .column = 40, .row = 22,
                     .label = "0  "_sj + t.TermTable(data::terms::kAbilityValues) + "増減に戻る"_sj,
                     .hidden = settings::noRaces(t)});
  entries.push_back({.left = 508, .top = 390, .right = 628, .bottom = 420, .area = {508, 390, 628, 420, "Z"},
                     .column = 62, .row = 22, .label = "Z  登録取り止め"_sj});
  return entries;
}

void drawClassChoice(Train& tr, const std::vector<ui::MenuEntry>& entries) {
  const data::Tables& t = tr.ctx.tables;
  platform::Screen& screen = tr.ctx.io.screen();
  ui::blankText(screen, 30, 22, 49);
  // Wide enough for the allocation's DOWN labels whole (columns 28-34).
  ui::blankRows(screen, 8, 23, 16, 19);
  ui::blankText(screen, 45, 18, 30);
  ui::blankText(screen, 45, 20, 30);
  const std::span<const ui::MenuEntry> all(entries);
  ui::drawMenu(screen, all.first(data::kClassCount));
  screen.filledBox(152, 138, 288, 420, 0);
  ui::drawMenu(screen, all.subspan(data::kClassCount));
  screen.setColour(7);
  ui::printAt(screen, 45, 19, "どの"_sj + t.TermTable(data::terms::kClass) + "にしますか ?    "_sj);
}

/// The class of a key: "1"-"9" classes 0-8, "a"-"f" in either case 9-14.
std::optional<int> classOfKey(const std::string& key) {
  const int n = ui::numberOfKey(key);
  if (n >= 1 && n <= data::kClassCount) return n - 1;
  return std::nullopt;
}

}  // namespace

TrainStep chooseClass(Train& tr) {
  data::Tables& t = tr.ctx.tables;
  platform::Screen& screen = tr.ctx.io.screen();
  const std::vector<ui::MenuEntry> entries = classEntries(tr);
  drawClassChoice(tr, entries);
  for (;;) {
    const std::string key = ui::waitForEntry(tr.ctx, entries);
    if (key == "z" || key == "Z") return abandonCreation(tr);
    if (key == "0" && !settings::noRaces(t)) {
      screen.filledBox(360, 390, 616, 420, 0);
      for (int r = 2; r <= 16; ++r) ui::printAt(screen, 39, r, " ");
      return TrainStep::Allocation;
    }
    const std::optional<int> cls = classOfKey(key);
    if (!cls || classFit(t, tr.s.newRow, *cls) != ClassFit::Open) continue;
    tr.s.newClass = *cls;
    screen.filledBox(264, 390, 328, 420, 0);
    switch (applyStartingValues(t, tr.s.newRow, *cls, tr.ctx.random)) {
      case AfterClass::Finished: return TrainStep::Menu;
      case AfterClass::HolyHalf: return TrainStep::HolySchool;
      case AfterClass::MagicHalf: return TrainStep::MagicSchool;
    }
  }
}

}  // namespace tarno::training
