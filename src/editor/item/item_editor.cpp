/*
 * Runs the item editor as a chain of steps: each step's function returns the one to run next, from
 * the picker until Leave ends the drive.
 */
#include "editor/item/item_editor.hpp"

#include "core/flow.hpp"
#include "editor/item/edit_screen.hpp"
#include "editor/item/guard.hpp"
#include "editor/item/picker.hpp"
#include "editor/item/resist_menu.hpp"
#include "editor/item/spell_nullification.hpp"

namespace tarno::editor::item {
namespace {

ItemStep runStep(Context& ctx, ItemState& state, ItemStep step) {
  switch (step) {
    // A false answer from the picker leaves the whole editor without showing an edit screen.
    case ItemStep::Pick: return pickItem(ctx, state) ? ItemStep::EditScreen : ItemStep::Leave;
    case ItemStep::EditScreen: return drawEditScreen(ctx, state);
    case ItemStep::EditWait: return editWait(ctx, state);
    case ItemStep::Field: return dispatchField(ctx, state);
    case ItemStep::ResistMenu: return resistMenu(ctx, state);
    case ItemStep::SpellNull: return editSpellNullification(ctx, state);
    case ItemStep::Leave: break;
  }
  return ItemStep::Leave;
}

}  // namespace

void editItems(Context& ctx) {
  // Declared outside the step function, so that the item, field and page carry over from step to
  // step.
  ItemState state;
  drive(ItemStep::Pick, ItemStep::Leave,
        [&](ItemStep step) { return atSite(static_cast<int>(step), [&] { return runStep(ctx, state, step); }); });
}

}  // namespace tarno::editor::item
