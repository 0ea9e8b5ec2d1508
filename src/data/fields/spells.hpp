/// The spells: named access to the digit groups of `SpellTable` and to the
/// parameters of its effect kinds. Every function takes the SPELL NUMBER,
/// 1-120, which is also its row (row 0 is no spell; it is stored and kept).
/// Holy spells are 1-40 and 81-100, magic spells 41-80 and 101-120. Every
/// setter replaces its own digits and keeps all the others of the cell.
#pragma once

#include <cstddef>
#include <string_view>

#include "data/tables.hpp"

namespace tarno::data::spells {

/// Fields of a `SpellTable` row.
namespace field {
inline constexpr int kUseAndLearning = 0;
inline constexpr int kLevelAndCost = 1;
inline constexpr int kEffectKind = 2;
inline constexpr int kFirstParameter = 3;  ///< parameters 1-3 in fields 3-5
}  // namespace field

inline constexpr std::size_t kNameBytes = 18;

/// Stores `name` cut to `kNameBytes` before a character that would not fit
/// whole.
void setName(Tables& t, int spell, std::string_view name);

/// Holy: 1-40 and 81-100; every other spell number is magic.
bool isHoly(int spell);

// --- field 0: use flag (units), learning rate % (INT(value / 10) MOD 1000,
// 0-100; 0 never learnt), cost code after an adventurer's cast (above 10000)

enum CostCode : int {
  kKeepSpell = 0,
  kLoseLevel = 1,    ///< stays known, the caster loses one level
  kForgetSpell = 2,  ///< must be learnt again
  kForgetAndLoseLevel = 3,
};

bool useFlag(const Tables& t, int spell);
/// The use digit itself: a hand-edited digit other than 0 or 1 still marks
/// the spell as offered where a rule tests the digit for "not 0".
int useDigit(const Tables& t, int spell);
void setUseFlag(Tables& t, int spell, bool on);
int learningRate(const Tables& t, int spell);
void setLearningRate(Tables& t, int spell, int percent);
int costCode(const Tables& t, int spell);
void setCostCode(Tables& t, int spell, int v);

// --- field 1: level (units, 1-9), who may cast it (tens), school (hundreds:
// 0 common to all, 1-3 one school), point cost (part above 1000, 1-30; a
// field below 1000 holds none) ------------------------------------------------

enum Casters : int {
  kEveryone = 0,
  kAdventurersOnly = 1,
  kForcedFightMonstersOnly = 2,  ///< monsters of forced-fight squares
  kOtherMonstersOnly = 3,        ///< monsters of other encounters
  kAdventurersAndForcedFightMonsters = 4,
  kAdventurersAndOtherMonsters = 5,
  kMonstersOnly = 6,
};

int level(const Tables& t, int spell);
void setLevel(Tables& t, int spell, int v);
int casters(const Tables& t, int spell);
void setCasters(Tables& t, int spell, int v);
int school(const Tables& t, int spell);
void setSchool(Tables& t, int spell, int v);
int pointCost(const Tables& t, int spell);
void setPointCost(Tables& t, int spell, int v);

/// In use: the use flag is set and the learning rate is above 0.
bool isInUse(const Tables& t, int spell);
/// Adventurers learn, list and cast the spell: its casters include them and
/// its learning rate is above 0.
bool adventurersMayUse(const Tables& t, int spell);
/// Monsters may cast a spell in use whose casters include them in this kind
/// of fight.
bool monstersMayCast(const Tables& t, int spell, bool forcedFight);

// --- field 2: the effect kind 1-18 (holy and magic have their own lists);
// fields 3-5: its parameters 1-3, whole numbers ----------------------------------

namespace holy {
enum Effect : int {
  kHeal = 1,
  kCure = 2,
  kLowerPartyAc = 3,
  kRaisePartyAbility = 4,
  kRaiseHitRate = 5,
  kDamage = 6,
  kDrainHitPoints = 7,
  kParalyse = 8,
  kKill = 9,
  kSilence = 10,
  kDrainSpells = 11,
  kLowerSpellResistance = 12,
  kIdentifyMonsters = 13,
  kReturnToTown = 14,
  kMiracle = 15,
  kLight = 16,
  kIdentifyTrap = 17,
  kRestoreLevel = 18,
};
}  // namespace holy

namespace magic {
enum Effect : int {
  kFire = 1,
  kCold = 2,
  kBlast = 3,
  kAbilityRay = 4,
  kBanish = 5,
  kKill = 6,
  kChangeCondition = 7,
  kRemoveSpecials = 8,
  kRaiseEnemyAc = 9,
  kLowerPartyAc = 10,
  kRaisePartyAbility = 11,
  kStrengthenWeapons = 12,
  kSpellShield = 13,
  kTeleport = 14,
  kMiracle = 15,
  kSpecialMove = 16,
  kLocate = 17,
  kDisarmTrap = 18,
};
}  // namespace magic

int effectKind(const Tables& t, int spell);
void setEffectKind(Tables& t, int spell, int kind);
int parameter(const Tables& t, int spell, int n);
void setParameter(Tables& t, int spell, int n, int v);

/// Holy healing: parameter 2 of 99 heals fully.
inline constexpr int kFullRecovery = 99;
/// The chest-trap spells (holy 17, magic 18): parameter 1 is the chance of
/// success, %.
inline constexpr int kTrapSpellChanceParameter = 1;
/// Miracles (kind 15 of either school): parameter 1 is the mode.
enum MiracleMode : int { kFixedMiracle = 1, kRandomMiracle = 2, kChosenMiracle = 3 };
/// Magic kind 9: parameter 3, the chance that a monster cancels it.
enum CancelChance : int {
  kNeverCancelled = 0,
  kNormalCancel = 1,
  kExtremelySmallCancel = 2,
  kSmallCancel = 3,
  kFairlySmallCancel = 4,
  kFairlyLargeCancel = 6,
  kLargeCancel = 7,
  kExtremelyLargeCancel = 8,
};

// --- holy light (kind 16), parameter 2: the base duration in steps (low
// three digits, 1-400, or kEndlessLight) and the random range added to it
// (thousands and above, 0-99) ---------------------------------------------------------

inline constexpr int kEndlessLight = 999;

int lightDurationBase(const Tables& t, int spell);
void setLightDurationBase(Tables& t, int spell, int steps);
int lightDurationRange(const Tables& t, int spell);
void setLightDurationRange(Tables& t, int spell, int steps);

// --- magic spell shield (kind 13), parameter 2: the protection 1-100, stored
// as v − 20 from 20 up and v + 80 below 20 (a stored 0 is 20, 80 is 100) ---------

int spellShield(const Tables& t, int spell);
void setSpellShield(Tables& t, int spell, int v);

}  // namespace tarno::data::spells
