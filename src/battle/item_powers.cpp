#include "battle/item_powers.hpp"

#include "data/digits.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/alignment_rule.hpp"
#include "data/fields/items.hpp"
#include "data/fields/rule_settings.hpp"

namespace tarno::battle {
namespace {

namespace adv = data::adventurers;
namespace items = data::items;

}  // namespace

bool mayUse(const data::Tables& t, int row, int item) {
  if (data::settings::alignmentUsed(t) && !data::alignment::admits(items::alignmentRule(t, item), adv::alignment(t, row)))
    return false;
  const int sexRule = items::sexRule(t, item);
  const bool female = adv::sex(t, row) == adv::Sex::kFemale;
  if (data::settings::sexesUsed(t) && ((sexRule == 1 && female) || (sexRule == 2 && !female))) return false;
  const int mask = items::raceMask(t, item);
  if (mask != 0 && !data::settings::noRaces(t) && (mask >> adv::race(t, row) & 1) != 0) return false;
  return true;
}

bool takesPart(const data::Tables& t, int entry, int effect) {
  if (entry == 0) return false;
  const int item = num::mod(entry, 1000);
  return data::digits::digit(entry, 3) > 0 || items::kind(t, item) == items::kBelonging || items::worksWhenCarried(t, item, effect);
}

}  // namespace tarno::battle
