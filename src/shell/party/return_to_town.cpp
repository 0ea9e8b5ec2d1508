#include "shell/party/return_to_town.hpp"

#include "data/digits.hpp"
#include "data/parameter_block.hpp"
#include "shell/party/slots.hpp"

namespace tarno::shell::party {
namespace {

namespace dg = data::digits;

constexpr int kPoisonCureCell = 20;
constexpr int kParalysisCureCell = 21;

/// Poison, sleep and paralysis wear off where the temple's cure of them is
/// set to nothing at all; worse conditions stay.
void cureForFree(data::Tables& t, int row) {
  Single& condition = t.CharacterTable(row, 0);
  if (condition > 2000) return;
  if (t.SystemSettings(kPoisonCureCell) == 0) condition = dg::below(condition, 3);
  if (t.SystemSettings(kParalysisCureCell) == 0) condition = dg::from(condition, 3) * 1000 + 1;
}

}  // namespace

void returnToTown(data::Tables& t) {
  for (int e = 9; e <= 20; ++e) t.PartyState(e) = 0;
  for (int slot = 1; slot <= memberCount(t); ++slot) {
    const int row = memberRow(t, slot);
    t.CharacterTable(row, 2) = dg::below(t.CharacterTable(row, 2), 3);
    t.CharacterTable(row, 3) = 0;
    t.CharacterTable(row, 8) = 0;
    cureForFree(t, row);
  }
  for (int slot = 1; slot <= memberCount(t);) {
    if (t.CharacterTable(memberRow(t, slot), 0) != 1) {
      closeUpOrder(t, slot);
      slot = 1;
    } else {
      ++slot;
    }
  }
  t.ParameterBlock(data::pb::kViewMode) = 0;
}

}  // namespace tarno::shell::party
