/// The rules every spell effect shares: how strongly a party member resists
/// a monster's spell, the level gaps between caster and target, the chance
/// test and the dice. Pure functions over the tables and the generator.
#pragma once

#include "core/random.hpp"
#include "data/tables.hpp"

namespace tarno::magic {

/// A resistance sum at or above this means an item nullifies the spell.
inline constexpr int kNullified = 20000;

/// The item in a carried-item cell, or 0 when the slot counts as empty: a
/// number outside 1-360 (only a hand-edited file holds one above 360) names
/// no item the tables hold.
int carriedItem(double cell);
/// Whether the item in the cell is equipped (equipped or held by its curse).
bool equipped(double cell);
/// Whether the item in the cell takes part in a protection (an
/// `items::CarryEffect`): it works when carried, is equipped, or is a
/// belonging, which is never equipped. An empty slot takes no part.
bool protects(const data::Tables& t, double cell, int effect);

/// The spell resistance of the member in party slot `slot` (from 1) against
/// `spell`, in percent: the general chances of its items, 20000 from an item
/// that nullifies this very spell (later items still add), and the slot's
/// resistance from spells while the member is fit or only poisoned. An item
/// whose resistance works only while equipped counts only equipped, unless
/// it is a belonging.
int resistanceSum(const data::Tables& t, int slot, int spell);

/// The level of a monster group's monster minus a party caster's level.
int monsterTargetGap(const data::Tables& t, int group, int casterRow);
/// The level of the member in slot `slot` (from 1) minus the casting group's monster's level.
int memberTargetGap(const data::Tables& t, int slot, int casterGroup);

/// A chance in percent beats a draw when it is above 100 × the draw: 100 or
/// more always does, 0 or less never.
inline bool beats(double chance, float draw) { return chance > 100.0 * draw; }

/// `count` dice of `faces` faces, one draw each.
int rollDice(Random& random, int faces, int count);

}  // namespace tarno::magic
