/// The character editor: one adventurer of the roster, changed field by
/// field on a choice screen of two button columns beside the character
/// sheet. It edits the row `epb::kFloorOrUserKey` names (0-19, a
/// registered adventurer) in `CharacterTable`, `CharacterNames` and
/// `CharacterCounters`, in memory only, until "0" or "戻る".
#pragma once

#include "core/context.hpp"

namespace tarno::editor {

void editCharacter(Context& ctx);

}  // namespace tarno::editor
