#include "shell/party/carrying.hpp"

#include "core/numbers.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/items.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"

namespace tarno::shell::party {
namespace {

namespace settings = data::settings;
namespace field = data::adventurers::field;

constexpr int kItemNumberPart = 1000;

bool weightTestInForce(const data::Tables& t) {
  return settings::itemWeightRule(t) >= settings::kWeightOfEverything &&
         settings::weightLimitRule(t) <= settings::kWeightLimitFixed;
}

double slotValue(const data::Tables& t, int row, int slot) { return t.CharacterTable(row, field::kFirstItemSlot + slot - 1); }

}  // namespace

bool mayCarry(const data::Tables& t, int row, int item) {
  if (!weightTestInForce(t)) return true;
  long long load = data::items::weight(t, item);
  for (int slot = 1; slot <= settings::itemSlots(t); ++slot) {
    const double v = slotValue(t, row, slot);
    if (v > 0) load += data::items::weight(t, num::mod(v, kItemNumberPart));
  }
  const long long limit = static_cast<long long>(data::adventurers::ability(t, row, 1)) * settings::carryWeightFactor(t);
  return load <= limit;
}

int firstFreeSlot(const data::Tables& t, int row) {
  for (int slot = 1; slot <= settings::itemSlots(t); ++slot) {
    if (num::mod(slotValue(t, row, slot), kItemNumberPart) == 0) return slot;
  }
  return 0;
}

}  // namespace tarno::shell::party
