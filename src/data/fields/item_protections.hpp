/// What an item protects its bearer from, and the critical hits it gives:
/// named access to the switches in `ItemTable` fields 7, 8 and 15, to fields
/// 17-25 (the chances and sizes of breath, spell and special-attack
/// protections, the critical-hit frequency), to field 6 above 10000 and to
/// the two item values kept in `MonsterTable` row item − 1. Every function takes the ITEM NUMBER, 1-360. Every setter
/// replaces its own digits and keeps all the others of the cell; rotated
/// groups are read as the value the rules use and stored by their formula.
#pragma once

#include "data/tables.hpp"

namespace tarno::data::items {

// --- switches: a protection is in force only when its switch is set. Fire
// (field 15 above 10000), cold (field 7 tens), poison (field 7 hundreds),
// spells in general (field 7 thousands), drain (field 7 above 10000),
// petrification (field 8 above 10000), paralysis (field 21 above 10000),
// critical hits (field 22 above 10000), corrosion (field 19 above 10000) ----

bool fireProtection(const Tables& t, int item);
void setFireProtection(Tables& t, int item, bool on);
bool coldProtection(const Tables& t, int item);
void setColdProtection(Tables& t, int item, bool on);
bool poisonProtection(const Tables& t, int item);
void setPoisonProtection(Tables& t, int item, bool on);
bool spellNullification(const Tables& t, int item);
void setSpellNullification(Tables& t, int item, bool on);
bool drainProtection(const Tables& t, int item);
void setDrainProtection(Tables& t, int item, bool on);
bool petrificationProtection(const Tables& t, int item);
void setPetrificationProtection(Tables& t, int item, bool on);
bool paralysisProtection(const Tables& t, int item);
void setParalysisProtection(Tables& t, int item, bool on);
bool criticalHitProtection(const Tables& t, int item);
void setCriticalHitProtection(Tables& t, int item, bool on);
bool corrosionProtection(const Tables& t, int item);
void setCorrosionProtection(Tables& t, int item, bool on);

// --- switching as the item sheet shows a switch: on (any part above 10000,
// a damaged 2 included) becomes off, off becomes on ----------------------------
void flipCriticalHitProtection(Tables& t, int item);
void flipCorrosionProtection(Tables& t, int item);

// --- the digits of five switches as stored, for the item sheet, which tests
// the digit itself: cold, poison and spells in general (field 7 tens,
// hundreds, thousands), drain and petrification (fields 7 and 8 ten-thousands)
int coldProtectionDigit(const Tables& t, int item);
int poisonProtectionDigit(const Tables& t, int item);
int spellNullificationDigit(const Tables& t, int item);
int drainProtectionDigit(const Tables& t, int item);
int petrificationProtectionDigit(const Tables& t, int item);

// --- breath: chance % that the breath reduction applies, complement form
// (a stored 0 is 100 %): fire (field 17 units pair), poison (field 18 units
// pair), cold (field 18 hundreds pair), drain (field 19 units pair),
// petrification (field 19 hundreds pair). The reduction %, common to all
// five, is field 20's hundreds pair in rotation-50 form ---------------------------

int fireBreathChance(const Tables& t, int item);
void setFireBreathChance(Tables& t, int item, int percent);
int poisonBreathChance(const Tables& t, int item);
void setPoisonBreathChance(Tables& t, int item, int percent);
int coldBreathChance(const Tables& t, int item);
void setColdBreathChance(Tables& t, int item, int percent);
int drainBreathChance(const Tables& t, int item);
void setDrainBreathChance(Tables& t, int item, int percent);
int petrificationBreathChance(const Tables& t, int item);
void setPetrificationBreathChance(Tables& t, int item, int percent);
int breathReduction(const Tables& t, int item);
void setBreathReduction(Tables& t, int item, int percent);

// --- direct special attacks: chance % of nullifying them, complement form:
// poison (field 20 units pair), drain (field 21 units pair), petrification
// (field 21 hundreds pair), a monster's critical hit (field 22 units pair),
// paralysis (field 22 hundreds pair) -------------------------------------------------

int poisonAttackNullifyChance(const Tables& t, int item);
void setPoisonAttackNullifyChance(Tables& t, int item, int percent);
int drainAttackNullifyChance(const Tables& t, int item);
void setDrainAttackNullifyChance(Tables& t, int item, int percent);
int petrificationAttackNullifyChance(const Tables& t, int item);
void setPetrificationAttackNullifyChance(Tables& t, int item, int percent);
int criticalHitNullifyChance(const Tables& t, int item);
void setCriticalHitNullifyChance(Tables& t, int item, int percent);
int paralysisAttackNullifyChance(const Tables& t, int item);
void setParalysisAttackNullifyChance(Tables& t, int item, int percent);

// --- spells in general: chance % of resisting any spell (field 17 hundreds
// pair, rotation-50 form), and the one spell, a `SpellTable` row 1-80 or 0,
// always resisted (`MonsterTable` row item − 1, field 21 hundreds pair) -----

int spellNullificationChance(const Tables& t, int item);
void setSpellNullificationChance(Tables& t, int item, int percent);
int nullifiedSpell(const Tables& t, int item);
void setNullifiedSpell(Tables& t, int item, int spell);

// --- fire spells (field 23) and cold spells (field 24): chance % that the
// damage change applies (units pair, complement form), its size % (hundreds
// pair, rotation-40 form: a reduction 1-100 or an increase 1-20, stored as
// 60 + n), and whether it is an increase (above 10000) ------------------------------

enum class SpellElement { fire, cold };

int spellDamageChangeChance(const Tables& t, int item, SpellElement e);
void setSpellDamageChangeChance(Tables& t, int item, SpellElement e, int percent);
int spellDamageChange(const Tables& t, int item, SpellElement e);
void setSpellDamageChange(Tables& t, int item, SpellElement e, int percent);
bool spellDamageIncreases(const Tables& t, int item, SpellElement e);
void setSpellDamageIncreases(Tables& t, int item, SpellElement e, bool on);

// --- paralysis and petrification by spells and gaze: chance % of nullifying
// them (field 25 units and hundreds pair, rotation-40 form) and what the
// nullification covers (field 25 and field 20 above 10000) -------------------------

enum Scope : int { kSpellsAndGaze = 0, kSpellsOnly = 1, kGazeOnly = 2 };

int paralysisNullifyChance(const Tables& t, int item);
void setParalysisNullifyChance(Tables& t, int item, int percent);
int petrificationNullifyChance(const Tables& t, int item);
void setPetrificationNullifyChance(Tables& t, int item, int percent);
int paralysisScope(const Tables& t, int item);
void setParalysisScope(Tables& t, int item, int scope);
int petrificationScope(const Tables& t, int item);
void setPetrificationScope(Tables& t, int item, int scope);

// --- corrosion: chance % that the item itself escapes destruction by
// corrosion (`MonsterTable` row item − 1, field 25 units pair, complement
// form) ----------------------------------------------------------------------------

int corrosionEscapeChance(const Tables& t, int item);
void setCorrosionEscapeChance(Tables& t, int item, int percent);

// --- critical hits the item gives (when field 6 above 10000 is set): the
// frequency shown as a choice 1-4 (2 recommended), kept as bit A (field 17
// above 10000) and bit B (field 18 above 10000): choice 1 is A 0 B 1, 2 is
// 0 0, 3 is 1 0, 4 is 1 1. The battle's level for the choice is 3, 2, 4, 1 ---

bool givesCriticalHits(const Tables& t, int item);
void setGivesCriticalHits(Tables& t, int item, bool on);
int criticalFrequency(const Tables& t, int item);
void setCriticalFrequency(Tables& t, int item, int choice);
int criticalLevel(const Tables& t, int item);

}  // namespace tarno::data::items
