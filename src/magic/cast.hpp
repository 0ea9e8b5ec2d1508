/// One cast as the spell engine reads it: the spell, its context, the caster
/// and the target, decoded once from `ParameterBlock` elements 11 and 12 and
/// dropped when the cast ends.
#pragma once

#include <optional>

#include "core/context.hpp"
#include "data/tables.hpp"

namespace tarno::magic {

/// Who casts and where: a member outside battle (element 11 = spell), a
/// member in battle (spell + 100), a monster in battle (spell + 200).
enum class CastContext { kOutsideBattle, kMemberInBattle, kMonsterInBattle };

inline constexpr int kHolySpells = 40;  ///< spells 1-40 are holy, 41-80 magic
inline constexpr int kLastSpell = 80;

struct Cast {
  int spell = 0;          ///< `SpellNumber`, 1-80
  int kind = 0;           ///< `EffectKind`, the spell's effect kind
  int target = 0;         ///< `TargetCode`: a roster row, group × 10 + member, or a party slot from 1
  int caster = 0;         ///< `CasterCode`: the casting member's roster row, or the casting monster's group
  int casterSlot = 0;     ///< `CasterSlot`: a party caster's slot, from 0
  int castingMember = 0;  ///< the casting monster within its group
  CastContext context = CastContext::kOutsideBattle;

  bool inBattle() const { return context != CastContext::kOutsideBattle; }
  bool byMonster() const { return context == CastContext::kMonsterInBattle; }
  bool holy() const { return spell <= kHolySpells; }
};

/// The cast that elements 11 and 12 describe, before the caster search
/// (`casterSlot` 0). No cast for a spell number of 0 or above 80: no caller
/// passes one, and the engine then does nothing at all.
std::optional<Cast> decodeCast(const data::Tables& t);

/// The spell's scope (`SpellTable` field 3) and its parameters 2 and 3
/// (fields 4 and 5), as every handler reads them.
int scope(const data::Tables& t, const Cast& cast);
int amount(const data::Tables& t, const Cast& cast);  ///< field 4
int extra(const data::Tables& t, const Cast& cast);   ///< field 5

/// Scope values: a spell on monsters reaches one monster, one group or every
/// group; a spell on the party the caster, one member or everyone.
inline constexpr int kOne = 1;
inline constexpr int kGroup = 2;
inline constexpr int kEveryone = 3;

}  // namespace tarno::magic
