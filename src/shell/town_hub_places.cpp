#include "data/digits.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "shell/party/slots.hpp"
#include "shell/town_hub_parts.hpp"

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

void prepareNewDescent(data::Tables& t) {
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

}  // namespace tarno::shell::town
