// The rolled abilities of a scenario without races: rolled until some class
// fits, only the last roll shown; a roll that could never end ends the
// creation instead.

#include "data/fields/adventurers.hpp"
#include "data/fields/rule_settings.hpp"
#include "platform/platform.hpp"
#include "training/screen_text.hpp"
#include "training/train_steps.hpp"

namespace tarno::training {

TrainStep roll(Train& tr) {
  data::Tables& t = tr.ctx.tables;
  platform::Screen& screen = tr.ctx.io.screen();
  if (!rollAbilities(t, tr.s.newRow, tr.s.sexModifiers, tr.ctx.random)) return abandonCreation(tr);
  screen.setColour(6);
  for (int a = 1; a <= kAbilityCount; ++a) {
    if (data::settings::abilityUsed(t, a)) printAbilityLine(screen, t, a, data::adventurers::ability(t, tr.s.newRow, a));
  }
  printClassNames(screen, t, tr.s.newRow);
  return TrainStep::ClassChoice;
}

}  // namespace tarno::training
