/// The rules of the spell effects as functions of their inputs: the damage
/// after a monster's or an item's protection, the radiation, the conditions
/// a spell writes, and the chances with which a spell takes hold. The
/// handlers loop over the targets, draw, print and wait.
#pragma once

#include "data/tables.hpp"

namespace tarno::magic::effects {

/// A partial resistance leaves two thirds of the damage, rounded down.
inline int twoThirds(int damage) { return damage * 2 / 3; }

/// Fire, blizzard or blast damage (magic kinds 1-3) after the struck
/// monster's cut, when its flag is on, and its extra damage from fire or
/// blizzard, which counts with or without the flag.
int afterMonsterProtection(const data::Tables& t, int monsterRow, int kind, int damage);

/// What one counting item does to fire or blizzard damage (magic kind 1 or
/// 2) when its protection works: lowered or raised by its degree.
int afterItemProtection(const data::Tables& t, int item, int kind, int damage);
/// Whether the item in the cell takes part in the fire or blizzard step at
/// all (one draw each): it works when carried, is equipped or is a belonging.
bool countsAgainstElement(const data::Tables& t, double cell, int kind);
/// Whether the item's protection works on a draw.
bool elementProtectionWorks(const data::Tables& t, int item, int kind, float draw);

/// The radiation (magic kind 4): level × ability × percent / 100, at most 9999.
int radiation(int level, int ability, int percent);

/// The success rate of holy kinds 8-10: 1-9, a stored 0 counting as 5.
inline int successRate(int stored) { return stored == 0 ? 5 : stored; }

/// Holy kinds 8-10 on a monster: the hold chance from the rate, the level
/// gap (clamped to ±7 for paralysis, ±5 otherwise) and the caster's faith
/// modifier F.
int holdOnMonster(int kind, int rate, int gap, int faithModifier);
/// Holy kinds 8-10 on an adventurer: from the gap (clamped to ±5), the rate
/// (kind 10 only) and the target's danger-avoidance modifier L.
int holdOnMember(int kind, int rate, int gap, int avoidanceModifier);

/// The conditions of magic kind 7.
enum class Condition { kSleep = 1, kParalysis = 2, kStone = 3 };

/// Magic kind 7 on a monster: the chance in tenths of a percent, at most
/// 950, from the strength (0 counting as 50), the level gap (at most 9; a
/// sleep-resistant monster's raised by 50; then at least −9, −7 or −5 by
/// condition) and the caster's knowledge modifier K.
int conditionOnMonster(Condition c, int strength, int gap, bool resistsSleep, int knowledgeModifier);
/// Magic kind 7 on an adventurer: the threshold from the gap (at least −5)
/// and the target's danger-avoidance modifier L.
int conditionOnMember(int gap, int avoidanceModifier);

/// Magic kind 8: the seals field with the digits of the special abilities
/// `choice` (1-7) names set to 1: tens the blows' effects, hundreds the
/// breath, thousands the gaze. The units digit (the spells) is kept.
int sealSpecials(int seals, int choice);
/// Magic kind 9: the range of the monster's roll to nullify the spell for
/// class `v` (field 5): 100 for 1, 225 − 25 × v above 1; 0 for no roll.
int nullificationRange(int v);

/// Magic kind 6 on a monster: the chance in percent from the strength (0
/// counting as 5), the level gap (held to ±10) and the caster's knowledge
/// modifier K, at most 95.
int magicDeathChance(int strength, int gap, int knowledgeModifier);
/// Magic kind 8 likewise, from the grade (0 counting as 5).
int removeSpecialsChance(int grade, int gap, int knowledgeModifier);

}  // namespace tarno::magic::effects
