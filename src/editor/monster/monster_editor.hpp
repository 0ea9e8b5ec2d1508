/// The monster editor: the scenario's 360 monsters, one at a time on the
/// edit screen, the monster sheet with a box behind every field that can be
/// changed now. The author moves to the next, the previous or a picked
/// monster, or chooses a field by its key or by clicking its row; the
/// field's editor stores into the monster's row in memory and the edit
/// screen is drawn again. Nothing is written to a file here.
#pragma once

#include "core/context.hpp"
#include "core/site_ranges.hpp"

namespace tarno::editor::monster {

enum class MonsterStep {
  Select = sites::kEditorMonsterSteps.first,  ///< the selection page; "戻る" leaves
  Screen,                                     ///< the edit screen: drawn, waited on, decoded, gated
  Field,                                      ///< the chosen field's editor
  Slots,                                      ///< the copy, insert and delete menu
  Exit,                                       ///< the editor is left
};
static_assert(sites::keepsTo(sites::kEditorMonsterSteps, MonsterStep::Select, MonsterStep::Exit),
              "the monster editor's steps keep to their sub-range");

/// What lives for one call of the editor; both start at 0 at each call.
struct MonsterState {
  int current = 0;  ///< the monster's row, 0-359
  int page = 0;     ///< the list page (0-2) every picking page opens on
};

/// How the field was chosen: a field editor that offers typed input asks by
/// typing after a key and on a grid after a click.
enum class KeyMode { Click, Key };

/// Runs the editor until the author leaves it.
void editMonsters(Context& ctx);

}  // namespace tarno::editor::monster
