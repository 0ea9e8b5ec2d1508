// The chosen adventurer's sheet and menu, and the operations that come back
// to the menu itself: renaming and the in-dungeon refusal.

#include <span>
#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/terms.hpp"
#include "data/parameter_block.hpp"
#include "platform/platform.hpp"
#include "training/roster_rules.hpp"
#include "training/train_steps.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::training {
namespace {

using namespace tarno::literals;
namespace adv = data::adventurers;
namespace settings = data::settings;

constexpr int kOfferedColour = 13;
constexpr int kRefusedColour = 5;
constexpr int kMessageMs = 500;
constexpr platform::Platform::TextCell kRenameQuestion{19, 22};

/// One entry of the menu's bar: its button from x `left` to `left` + 106,
/// hit anywhere from y 399 to 431, its caption in graphic text 10 pixels
/// left of the button.
ui::MenuEntry barEntry(int left, const char* key, std::string caption, int colour) {
  return {.left = left, .top = 400, .right = left + 106, .bottom = 430,
          .area = {left, 399, left + 106, 431, key},
          .label = std::move(caption),
          .colour = colour,
          .graphic = ui::GraphicLabel{.x = left - 10, .y = 406, .magnification = 1, .keyX = 0, .keyY = 0,
                                      .keyShown = false},
          .refusedColour = kRefusedColour};
}

/// One text names entries 1 and 2 across both their buttons: drawn after
/// the buttons, so that entry 2's fill does not cover its half.
const ui::MenuCaption kFirstTwoCaption{.x = 1, .y = 406, .text = "1  名前の変更   2 登録順の変更"_sj, .colour = kOfferedColour};

/// The menu: entries 1 and 2 have no caption of their own (see
/// kFirstTwoCaption); entry 3's caption shows whether a deletion would be
/// taken; entry 4 has its button in the town only and is not there at all
/// where the scenario forbids class changes.
std::vector<ui::MenuEntry> menuEntries(const Train& tr) {
  const data::Tables& t = tr.ctx.tables;
  const int row = tr.s.selectedRow;
  std::vector<ui::MenuEntry> entries;
  entries.push_back(barEntry(11, "1", "", kOfferedColour));
  entries.push_back(barEntry(139, "2", "", kOfferedColour));
  entries.push_back(barEntry(267, "3", "3     削除"_sj, deletable(t, row) ? kOfferedColour : kRefusedColour));
  ui::MenuEntry change =
      barEntry(395, "4", "4 "_sj + t.TermTable(data::terms::kClass) + "の変更"_sj, kOfferedColour);
  change.enabled = !adv::inDungeon(t, row);
  change.hidden = settings::noClassChange(t);
  entries.push_back(std::move(change));
  entries.push_back(barEntry(523, "0", "0     戻る    "_sj, kOfferedColour));
  return entries;
}

}  // namespace

TrainStep characterSheet(Train& tr) {
  tr.ctx.tables.ParameterBlock(data::pb::kCharacter) = tr.s.selectedRow;
  tr.handovers.sheet(tr.ctx, tr.s.selectedRow);
  ui::blankText(tr.ctx.io.screen(), 0, 4, 80);
  return TrainStep::CharacterMenu;
}

TrainStep characterMenu(Train& tr) {
  platform::Screen& screen = tr.ctx.io.screen();
  ui::blankRows(screen, 21, 23);
  screen.filledBox(1, 397, 639, 431, 0);
  screen.setColour(7);
  ui::printAt(screen, 5, 21, "      どれにしますか ?"_sj);
  const std::vector<ui::MenuEntry> entries = menuEntries(tr);
  ui::drawMenu(screen, entries, std::span(&kFirstTwoCaption, 1));
  for (;;) {
    const std::string key = ui::waitForEntry(tr.ctx, entries);
    if (key == "0") return TrainStep::RosterList;
    if (key == "1") return TrainStep::Rename;
    if (key == "2") return TrainStep::Reorder;
    if (key == "3") return TrainStep::DeleteOne;
    if (key == "4" && !settings::noClassChange(tr.ctx.tables)) return TrainStep::ClassChange;
  }
}

TrainStep rename(Train& tr) {
  data::Tables& t = tr.ctx.tables;
  platform::Screen& screen = tr.ctx.io.screen();
  ui::blankRows(screen, 21, 23);
  screen.filledBox(1, 400, 639, 430, 0);
  screen.setColour(6);
  ui::printAt(screen, 21, 23, "１２字（全角６字）以内       現在  "_sj + adv::name(t, tr.s.selectedRow));
  screen.setColour(7);
  screen.locate(kRenameQuestion.column, kRenameQuestion.row);
  const std::string name =
      tr.ctx.io.lineInput("新しい名前は何にしますか ?  "_sj, platform::LineKind::FileText, kRenameQuestion);
  if (name.empty()) return TrainStep::CharacterMenu;
  adv::setName(t, tr.s.selectedRow, name);
  ui::blankText(screen, 38, 0, 12);
  screen.setColour(7);
  ui::printAt(screen, 38, 0, adv::name(t, tr.s.selectedRow));
  return TrainStep::CharacterMenu;
}

TrainStep inDungeon(Train& tr) {
  platform::Screen& screen = tr.ctx.io.screen();
  screen.filledBox(1, 400, 639, 430, 0);
  ui::blankRows(screen, 21, 23);
  screen.setColour(3);
  ui::printAt(screen, 26, 22,
              "地下にいる"_sj + tr.ctx.tables.TermTable(data::terms::kAdventurer) + "は変更できません"_sj);
  tr.ctx.io.sleep(kMessageMs);
  return TrainStep::CharacterMenu;
}

}  // namespace tarno::training
