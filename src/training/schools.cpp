// The last creation step of a class that casts: each half's school, where
// the scenario divides spells into schools, and its first spells.

#include <array>
#include <span>
#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/terms.hpp"
#include "platform/platform.hpp"
#include "training/train_steps.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::training {
namespace {

using namespace tarno::literals;
using data::classes::Spells;

constexpr int kBarTop = 390;
constexpr int kBarBottom = 420;
constexpr int kLabelColour = 13;
constexpr int kRefusedLabelColour = 5;

/// The school bar for school code `code`: buttons 1-3 with their keys on
/// the text grid and their large digits, and the common button 4. A button
/// the code refuses has no box, its key in red; the digits keep their colour.
std::vector<ui::MenuEntry> schoolBar(int code) {
  // The entry at index n stands for school n + 1, and its key is that same digit, so the key's
  // value can be used directly as the choice.
  struct School {
    const char* key;
    int left, keyColumn, digitX;
  };
  // The boxes are 64 pixels wide and start 96 apart (148, 244, 340), which puts the common button
  // at 436 and the bar's right edge at 500.
  static constexpr std::array<School, 3> kSchools{{{"1", 148, 17, 174}, {"2", 244, 29, 272}, {"3", 340, 41, 366}}};
  std::vector<ui::MenuEntry> entries;
  for (int n = 0; n < static_cast<int>(kSchools.size()); ++n) {
    const School& s = kSchools[n];
    // The key is printed through gridKey, whose colour drawMenu picks by whether the entry is
    // offered. keyShown is false so that it is not drawn a second time at pixel 0, 0.
    entries.push_back({.left = s.left, .top = kBarTop, .right = s.left + 64, .bottom = kBarBottom,
                       .area = {s.left, kBarTop, s.left + 64, kBarBottom, s.key},
                       .label = s.key,
                       .colour = kLabelColour,
                       .enabled = schoolButtonShown(code, n + 1),
                       .graphic = ui::GraphicLabel{.x = s.digitX, .y = 396, .magnification = 2, .keyX = 0, .keyY = 0,
                                                   .keyShown = false, .downMagnification = 1},
                       .refusedColour = kLabelColour,
                       .gridKey = ui::GridKey{s.keyColumn, 22}});
  }
  // This label contains its own key, so there is no grid key, and a refusal shows in the label's
  // colour instead.
  entries.push_back({.left = 436, .top = kBarTop, .right = 500, .bottom = kBarBottom,
                     .area = {436, kBarTop, 500, kBarBottom, "4"},
                     .label = "4  共通"_sj,
                     .colour = kLabelColour,
                     .enabled = schoolButtonShown(code, kCommonChoice),
                     .graphic = ui::GraphicLabel{.x = 428, .y = 396, .magnification = 1, .keyX = 0, .keyY = 0,
                                                 .keyShown = false},
                     .refusedColour = kRefusedLabelColour});
  return entries;
}

// Needs newClass and newRow from the earlier creation steps. There is no way to cancel: it returns
// only once an accepted school is stored in the row.
void chooseSchool(Train& tr, Spells half) {
  data::Tables& t = tr.ctx.tables;
  platform::Screen& screen = tr.ctx.io.screen();
  const bool holy = half == Spells::Holy;
  if (holy) {
    ui::blankRows(screen, 20, 23, 15, 64);
  } else {
    ui::blankRows(screen, 20, 23, 0, 78);
  }
  const int code = data::classes::schoolCode(t, tr.s.newClass, half);
  const std::vector<ui::MenuEntry> bar = schoolBar(code);
  // drawMenu draws no box for a refused entry, so a button left here by the holy half's bar would
  // still show under the magic half's without this fill.
  screen.filledBox(148, kBarTop, 500, kBarBottom, 0);
  ui::drawMenu(screen, bar);
  // Drawing the bar's grid keys changes the text colour, so the question's colour is set after it.
  screen.setColour(7);
  ui::printAt(screen, 19, 20,
              "使用できる"_sj + t.TermTable(holy ? data::terms::kHolySchool : data::terms::kMagicSchool) +
                  "の系統はどれにしますか ?"_sj);
  for (;;) {
    // The wait returns any key pressed, and a click on a refused button also gives its key, so the
    // answer is checked here. A key that is empty or longer than one character becomes 0 and the
    // loop waits again.
    const std::string key = ui::waitForEntry(tr.ctx, bar);
    const int choice = key.size() == 1 ? ui::keyValue(key) : 0;
    if (choice >= 1 && choice <= kCommonChoice && schoolAccepted(code, choice)) {
      storeSchool(t, tr.s.newRow, half, choice);
      return;
    }
  }
}

// The school is stored before the first spells are learnt, as learnFirstSpells works on the same
// row. Where the scenario has no schools, the spells are learnt without a question.
TrainStep runHalf(Train& tr, Spells half) {
  if (data::settings::spellSchoolsUsed(tr.ctx.tables)) chooseSchool(tr, half);
  learnFirstSpells(tr.ctx.tables, tr.s.newRow, tr.s.newClass, half, tr.ctx.random);
  return TrainStep::Menu;
}

}  // namespace

// The step returned by runHalf is dropped, because a class that also casts magic must go through
// the magic half before the menu.
TrainStep holySchool(Train& tr) {
  runHalf(tr, Spells::Holy);
  return castsMagicAfterHoly(tr.s.newClass) ? TrainStep::MagicSchool : TrainStep::Menu;
}

TrainStep magicSchool(Train& tr) { return runHalf(tr, Spells::Magic); }

}  // namespace tarno::training
