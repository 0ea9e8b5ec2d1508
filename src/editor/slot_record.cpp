/*
 * Marks a slot and the loaded scenario as format 2 after a save.
 */
#include "editor/slot_record.hpp"

#include <optional>

#include "data/fields/file_prefix.hpp"
#include "data/slots.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"

namespace tarno::editor {

void recordSavedSlot(data::Tables& t) {
  constexpr int kFormat2 = 2;
  // A prefix that names no slot skips the slot's entry, but the scenario's own format is still set
  // below.
  if (const std::optional<int> slot = data::slotOfCharacter(t.FilePrefix(data::prefix::kSlot))) {
    t.SlotFormats(*slot) = kFormat2;
  }
  t.ParameterBlock(data::pb::kScenarioFormat) = kFormat2;
}

}  // namespace tarno::editor
