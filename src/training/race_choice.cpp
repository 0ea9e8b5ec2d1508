// The race list with the adventurer's starting values, the race taken, the
// bonus points drawn and the starting abilities written; or, in a scenario
// without races, straight on to the roll.

#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/terms.hpp"
#include "platform/platform.hpp"
#include "training/screen_text.hpp"
#include "training/train_steps.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::training {
namespace {

using namespace tarno::literals;
namespace adv = data::adventurers;
namespace races = data::races;
namespace settings = data::settings;

std::vector<int> racesInUse(const data::Tables& t) {
  std::vector<int> listed;
  for (int r = 0; r < data::kRaceCount; ++r) {
    if (races::inUse(t, r)) listed.push_back(r);
  }
  return listed;
}

/// The listed races' buttons: the a-th (from 0) on text row 8 + 2a, its
/// number and name from column 1.
std::vector<ui::MenuEntry> raceButtons(const data::Tables& t, const std::vector<int>& listed) {
  static constexpr const char* kKeys[] = {"1", "2", "3", "4", "5", "6", "7", "8"};
  std::vector<ui::MenuEntry> entries;
  for (int a = 0; a < static_cast<int>(listed.size()); ++a) {
    const int top = 138 + 36 * a;
    entries.push_back({.left = 24, .top = top, .right = 184, .bottom = top + 30,
                       .area = {24, top, 184, top + 30, kKeys[a]},
                       .column = 1, .row = 8 + 2 * a,
                       .label = ui::rightAligned(a + 1, 1) + "  " + t.RaceNames(listed[a])});
  }
  return entries;
}

void drawRaceList(Train& tr, const std::vector<int>& listed, const std::vector<ui::MenuEntry>& buttons) {
  const data::Tables& t = tr.ctx.tables;
  platform::Screen& screen = tr.ctx.io.screen();
  screen.setColour(6);
  for (int a = 1; a <= kAbilityCount; ++a) {
    if (settings::abilityUsed(t, a)) ui::printAt(screen, 25 + 5 * (a - 1), 6, t.AbilityNames(a - 1));
  }
  ui::printAt(screen, 69, 6, "寿命  暗視"_sj);
  for (int n = 0; n < static_cast<int>(listed.size()); ++n) {
    const int race = listed[n];
    ui::drawMenu(screen, std::span(buttons).subspan(n, 1));
    for (int a = 1; a <= kAbilityCount; ++a) {
      if (!settings::abilityUsed(t, a)) continue;
      ui::printAt(screen, 26 + 5 * (a - 1), 8 + 2 * n,
                  ui::rightAligned(startingValue(t, race, tr.s.sexModifiers, a), 2));
    }
    ui::printAt(screen, 70, 8 + 2 * n,
                ui::rightAligned(races::lifeSpan(t, race), 3) + "    " + ui::rightAligned(races::darkVision(t, race), 1));
  }
  screen.setColour(7);
  ui::printAt(screen, 2, 5, t.TermTable(data::terms::kRace) + "は何にしますか ?"_sj);
}

}  // namespace

TrainStep chooseRace(Train& tr) {
  data::Tables& t = tr.ctx.tables;
  platform::Screen& screen = tr.ctx.io.screen();
  ui::blankRows(screen, 7, 19, 3, 77);
  screen.filledBox(200, 218, 328, 376, 0);
  if (settings::noRaces(t)) return TrainStep::Roll;

  const std::vector<int> listed = racesInUse(t);
  // With no race to choose the list could only wait for ever: the creation
  // ends as a cancel ends it.
  if (listed.empty()) return abandonCreation(tr);
  const std::vector<ui::MenuEntry> buttons = raceButtons(t, listed);
  drawRaceList(tr, listed, buttons);
  int n = 0;
  while (n < 1 || n > static_cast<int>(listed.size())) n = ui::keyValue(ui::waitForEntry(tr.ctx, buttons));

  tr.s.newRace = listed[n - 1];
  adv::setRace(t, tr.s.newRow, tr.s.newRace);
  tr.s.bonusPoints = drawBonusPoints(t, tr.s.newRace, tr.ctx.random);
  writeStartingAbilities(t, tr.s.newRow, tr.s.newRace, tr.s.sexModifiers);
  return TrainStep::Allocation;
}

}  // namespace tarno::training
