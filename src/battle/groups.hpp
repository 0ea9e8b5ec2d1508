/// The monster groups of a battle: how many members a group has and whether
/// the party knows its name, its members' agility, hit points, armour class,
/// spell evasion and spell capacity, and its picture in the group's square.
#pragma once

#include "battle/battle_state.hpp"

namespace tarno::battle {

/// The group-size roll of group g (its `GroupMonster` set): first the party's
/// chance to know its name, then the number appearing, at most 9 (0 stays 0).
void rollGroupSize(Context& ctx, const BattleState& state, int g);

/// Forms the members of group g: its picture, its line in the monster list
/// (number at column 20, name at 24, size at 44 of row g + 1; colour 6 after),
/// and per member, in order, the agility and then the hit-point dice.
void formGroupMembers(Context& ctx, BattleState& state, int g);

/// Rolls member m of group g from its monster: agility (its dice first),
/// hit points and their maximum, armour class, spell evasion and the spell
/// capacity of each school the monster casts in. A call for help rolls the
/// member it adds the same way.
void rollMember(Context& ctx, int g, int m);

/// Fills the spell capacity of member m of group g in the school whose first
/// `MemberState` field is `first` (4 holy, 6 magic) for spell level 1-9:
/// 2 × L × L points where spells cost points, else the casts left per level
/// as digits (L − j + 2 casts of level j, at most 9).
void fillSpellCapacity(data::Tables& t, int g, int m, int first, int level);

/// Draws the picture of group `state.pictureGroup` in its square, as one
/// picture or one tile per member with a "×" on the members who cannot act.
/// A missing picture writes a short note instead; any other failure ends
/// the drawing without one. The battle goes on either way.
void drawGroupPicture(Context& ctx, BattleState& state);

}  // namespace tarno::battle
