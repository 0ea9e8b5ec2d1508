// The sides of the battle that are not built yet stand in here: the round's
// commands wait for one key or click ("0" runs away, anything else passes
// the round with no command), the monsters choose to do nothing and act
// not at all, and a victory finds no treasure.

#include "battle/battle_state.hpp"
#include "data/fields/battle_arrays.hpp"
#include "data/fields/party.hpp"
#include "party/slots.hpp"
#include "ui/waits.hpp"

namespace tarno::battle {
namespace {

namespace ba = data::battle;

Commands waitForRoundKey(Context& ctx, BattleState&) {
  const ui::Input input = ui::waitForInput(ctx);
  if (!input.clicked && input.key == "0") return Commands::kEscaped;
  for (int k = 0; k < party::memberCount(ctx.tables); ++k) ba::setSlotValue(ctx.tables, k, ba::slot::kCommand, 0);
  return Commands::kGiven;
}

void chooseNothing(Context& ctx, BattleState& state) {
  data::Tables& t = ctx.tables;
  for (int row = 0; row < data::party::kMaxMembers; ++row) {
    const int guard = ba::slotValue(t, row, ba::slot::kGuardState);
    if (guard == 5 || guard == 3) ba::setSlotValue(t, row, ba::slot::kGuardState, 1);
    if (guard == 4) ba::setSlotValue(t, row, ba::slot::kGuardState, 2);
  }
  for (int g = 0; g < ba::kGroups; ++g)
    for (int m = 0; m < ba::groupSize(t, g); ++m) ba::setMemberState(t, g, m, ba::member::kAction, ba::kActionNothing);
  state.surprise = Surprise::kNone;
}

}  // namespace

BattleSides standInSides(const magic::Spells& spells) {
  return BattleSides{
      .commands = waitForRoundKey,
      .chooseActions = chooseNothing,
      .act = [](Context&, BattleState&, int, int) {},
      .chest = [](Context&, BattleState&) { return ChestOutcome::kLeft; },
      .spells = spells,
  };
}

}  // namespace tarno::battle
