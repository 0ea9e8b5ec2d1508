/*
 * Decides whether a member may use an item and whether a slot's item lends a given power.
 */
#include "battle/item_powers.hpp"

#include "core/numbers.hpp"
#include "data/digits.hpp"
#include "data/fields/items.hpp"
#include "party/equipping_rules.hpp"

namespace tarno::battle {
namespace {

namespace items = data::items;

}  // namespace

bool mayUse(const data::Tables& t, int row, int item) {
  return !party::restrictionsFor(t, row, item).anyApplies();
}

bool takesPart(const data::Tables& t, int entry, int effect) {
  if (entry == 0) return false;
  // The item number is the entry's last three digits, so entry 1045 is item 45.
  const int item = num::mod(entry, 1000);
  return data::digits::digit(entry, 3) > 0 || items::kind(t, item) == items::kBelonging || items::worksWhenCarried(t, item, effect);
}

}  // namespace tarno::battle
