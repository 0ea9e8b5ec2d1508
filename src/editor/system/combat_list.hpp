/// The composition (2) page as data: its 24 combat rules, each with its
/// box, click band, key, label and current value, then the back button; and
/// the wordings that the rules' own pages share with it.
#pragma once

#include <string>
#include <vector>

#include "data/tables.hpp"
#include "editor/system/dialog_kit.hpp"

namespace tarno::editor::system {

inline constexpr int kCombatRules = 24;
/// The back button's place after the rules' rows.
inline constexpr int kCombatBackButton = kCombatRules;

/// The rules by their keys: "1"-"9" are 1-9, "A"-"N" 10-23, "P" 24.
namespace rule {
inline constexpr int kInitiative = 1;
inline constexpr int kMonsterTargets = 2;
inline constexpr int kArmourClass = 3;
inline constexpr int kConditions = 4;
inline constexpr int kWeaponRange = 5;
inline constexpr int kFrontRank = 6;
inline constexpr int kShortReach = 7;
inline constexpr int kMaxAttacks = 8;
inline constexpr int kItemAttacksMode = 9;
inline constexpr int kItemAttacksScope = 10;   ///< A
inline constexpr int kHitRateBounds = 11;      ///< B
inline constexpr int kPartyLevelHit = 12;      ///< C
inline constexpr int kArmourHitStep = 13;      ///< D
inline constexpr int kItemHitAbilities = 14;   ///< E
inline constexpr int kLevelDamage = 15;        ///< F
inline constexpr int kDamageAbilities = 16;    ///< G
inline constexpr int kMonsterLevelHit = 17;    ///< H
inline constexpr int kRearAttack = 18;         ///< I
inline constexpr int kThievesSteal = 19;       ///< J
inline constexpr int kUndeadDispel = 20;       ///< K
inline constexpr int kDispelExperience = 21;   ///< L
inline constexpr int kEscapeDirection = 22;   ///< M
inline constexpr int kGroupReordering = 23;    ///< N
inline constexpr int kMonsterPictures = 24;    ///< P
}  // namespace rule

/// The rows of the page (rule n on text row n − 1), each with its key
/// (lower case too), its box (none while another setting switches the rule
/// off, its label then in colour 2 and a note in colour 3 at column 40),
/// its click band (x 8-342) and its value; then the back button ("0", "o",
/// "O"; x from 380, y from 381).
std::vector<PanelRow> combatRows(const data::Tables& t);

/// Whether another setting switches rule `n` off: 7 while weapon range is
/// not used (cell 40 = 0), D while armour class acts on the damage (cell
/// 38 above 1), L while no one dispels (tens digit of cell 63 above 1).
bool combatRuleSwitchedOff(const data::Tables& t, int n);

/// The party's and the monsters' weight of chance in the initiative as
/// shown: a number, or "完全ランダム".
std::string partyInitiativeText(const data::Tables& t);
std::string monsterInitiativeText(const data::Tables& t);
/// How monsters choose their targets, by the stored digit.
std::string monsterTargetText(int digit);
/// Level rule 1-10 of the hit rate, as its box and the list word it.
std::string levelHitWording(int levelRule);
/// The armour-class step of the hit rate, by the stored digit (5-9 as 4).
std::string armourStepWording(int digit);
/// The equipped items' abilities in the hit rate, 0-7; empty otherwise.
std::string itemHitWording(int v);

}  // namespace tarno::editor::system
