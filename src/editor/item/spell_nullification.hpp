/// The item's defences against spells and against monsters' critical hits:
/// the spell nullification screen (its general chance, the one spell it
/// nullifies completely and its effect condition) and the critical-hit
/// nullification switch with its chance.
#pragma once

#include "core/context.hpp"
#include "editor/item/item_editor.hpp"

namespace tarno::editor::item {

/// Field 37 and the step `ItemStep::SpellNull`: the screen of the four
/// choices, until "0" or its button. The chance editor, a spell chosen and
/// the effect conditions come back to it; "なし" in the spell list goes on
/// at the edit screen.
ItemStep editSpellNullification(Context& ctx, ItemState& state);

/// Field 44: flips the switch as the sheet shows it; switched on, asks for
/// the chance 1-100.
ItemStep editCriticalNullification(Context& ctx, ItemState& state);

}  // namespace tarno::editor::item
