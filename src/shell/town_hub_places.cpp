#include <cmath>
#include <string>

#include "core/error.hpp"
#include "core/sjis.hpp"
#include "data/digits.hpp"
#include "data/files/scenario_files.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "platform/platform.hpp"
#include "shell/party/slots.hpp"
#include "shell/town_hub_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::shell::town {

namespace dg = data::digits;

int descentAgeDays(const data::Tables& t) {
  int code = 0;
  for (int r = 3; r >= 0; --r) code = 10 * code + dg::digit(t.TreasureRankTable(r, 8), dg::kTensDigit);
  // The editor stores its 0-7300 days so that all-zero digits mean 2 days.
  if (code == 7300) return 0;
  if (code == 7400) return 1;
  return code + 2;
}

void prepareNewDescent(data::Tables& t, ShellState& state) {
  state.dungeonResume = 0;
  state.currentFloor = 1;
  t.PartyState(9) = 100;
  for (int e = 10; e <= 18; ++e) t.PartyState(e) = 0;
  if (t.ParameterBlock(data::pb::kTestPlayState) != 0) return;
  const int days = descentAgeDays(t);
  for (int slot = 1; slot <= party::memberCount(t); ++slot) {
    Single& age = t.CharacterTable(party::memberRow(t, slot), 6);
    age = age + days;
  }
}

void prepareFacility(data::Tables& t) {
  const int townSettings[] = {0, 2, 1, 0};
  for (int i = 0; i < 4; ++i) t.FloorSettings(i) = townSettings[i];
  for (int e = 9; e <= 18; ++e) t.PartyState(e) = 0;
}

void showUnbuiltPlace(Context& ctx, const std::string& name) {
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  screen.setColour(6);
  screen.locate(sjis::centredColumn(39, name), 10);
  screen.print(name);
  while (ui::waitForInput(ctx).key != "0") {
  }
}

void saveUserFile(Context& ctx) {
  try {
    data::files::writeUserFile(ctx.io.files(), ctx.tables, ctx.random, ctx.tables.FilePrefix(1));
  } catch (const RuntimeError&) {
    // The old file stays whole; the run ends as after a save, without a word.
    ctx.io.files().closeAll();
  }
}

}  // namespace tarno::shell::town
