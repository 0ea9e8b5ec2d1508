/*
 * Swaps the item in the slot the parameter block points at for its follow-on item, in place in the
 * character table.
 */
#include "shell/broken_item.hpp"

#include "core/numbers.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/items.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/parameter_block.hpp"

namespace tarno::shell {

namespace {
constexpr int kSlotElement = 11;
constexpr int kIdentified = 10000;
}  // namespace

void replaceBrokenItem(data::Tables& t) {
  const int row = num::whole(t.ParameterBlock(data::pb::kCharacter));
  const int field = data::adventurers::field::kFirstItemSlot - 1 + num::whole(t.ParameterBlock(kSlotElement));
  const int value = num::whole(t.CharacterTable(row, field));
  const int followOn = data::items::followOnItem(t, num::mod(value, 1000));
  // With the setting not 1, 10042 looks up item 42 and keeps its mark: follow-on 57 is stored as
  // 10057, but from 42 as 57.
  const bool identified = t.SystemSettings(data::settings::kItemTrueNamesCell) == 1 || value >= kIdentified;
  t.CharacterTable(row, field) = followOn + (identified ? kIdentified : 0);
}

}  // namespace tarno::shell
