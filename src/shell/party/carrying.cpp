/*
 * Decides from one roster row's item slots whether another item's weight still fits, and finds the
 * first free slot or the n-th occupied one. Slots count from 1, so the searches use 0 to say that
 * nothing matched.
 */
#include "shell/party/carrying.hpp"

#include <algorithm>

#include "data/fields/adventurers.hpp"
#include "data/fields/items.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"

namespace tarno::shell::party {
namespace {

namespace settings = data::settings;
namespace adv = data::adventurers;

bool weightTestInForce(const data::Tables& t) {
  return settings::itemWeightRule(t) >= settings::kWeightOfEverything &&
         settings::weightLimitRule(t) <= settings::kWeightLimitFixed;
}

}  // namespace

bool mayCarry(const data::Tables& t, int row, int item) {
  if (!weightTestInForce(t)) return true;
  long long load = data::items::weight(t, item);
  for (int slot = 1; slot <= settings::itemSlots(t); ++slot) {
    if (!adv::itemSlotEmpty(t, row, slot)) load += data::items::weight(t, adv::itemNumber(t, row, slot));
  }
  // What is already in the slots counts whether worn or not. With ability 1 at 15 and a factor of
  // 10 the limit is 150, and a load of exactly 150 still passes.
  const long long limit = static_cast<long long>(adv::ability(t, row, 1)) * settings::carryWeightFactor(t);
  return load <= limit;
}

int firstFreeSlot(const data::Tables& t, int row) {
  for (int slot = 1; slot <= settings::itemSlots(t); ++slot) {
    if (adv::itemNumber(t, row, slot) == data::items::kNoItem) return slot;
  }
  return 0;
}

int occupiedSlot(const data::Tables& t, int row, int n) {
  const int slots = std::min(settings::itemSlots(t), adv::kItemSlotCount);
  for (int slot = 1; slot <= slots; ++slot) {
    // `n` goes down only at occupied slots, because the test for an empty one comes first.
    if (adv::itemNumber(t, row, slot) != data::items::kNoItem && --n == 0) return slot;
  }
  return 0;
}

}  // namespace tarno::shell::party
