/// The class editor's rules over the tables: the roster's hold on a class,
/// the writes of its items (each one form, keeping every other digit of its
/// field) and the recommendations by class row.
#pragma once

#include <string>

#include "data/fields/classes_races.hpp"
#include "data/tables.hpp"

namespace tarno::editor::classes_races {

/// True when a roster row holds an adventurer of class `cls`: a level above
/// 0, whatever the adventurer's condition.
bool heldByRoster(const data::Tables& t, int cls);

/// Switches the class by what the table shows of it: in use (digit 0 of
/// field 0 not 0) becomes 0, otherwise 1; the skill digits stay.
void switchUse(data::Tables& t, int cls);

/// Field 11 becomes rule × 100 + its digit 0 (the alignment flag).
void writeSexRule(data::Tables& t, int cls, int rule);
/// Field 9 (holy) or 10 (magic) becomes the school rule × 100 + its digit 0.
void writeSchoolRule(data::Tables& t, int cls, data::classes::Spells spells, int rule);
/// The highest spell level of a kind the class may use: 0 (the scenario's
/// highest) when `level` is the scenario's highest as stored.
void writeSpellLevelLimit(data::Tables& t, int cls, data::classes::Spells spells, int level);
/// The HP rule: the initial-HP die n, the base constant m and the increase
/// die k, each 0-20, into fields 17 and 18; the part of field 17 above 10^4
/// and of field 18 above 10^2 stay.
void writeHpRule(data::Tables& t, int cls, int n, int m, int k);
/// The alignments the class admits, by the choice 0-6 of the alignment item.
void writeAlignmentChoice(data::Tables& t, int cls, int choice);
/// The chest-trap disarm skill: the whole part of field 19 above 10^4.
void writeTrapDisarmSkill(data::Tables& t, int cls, int skill);

/// A typed value as the scenario file keeps it: rounded to six significant
/// digits, as it reads back after a save.
double asFileKeeps(double v);

/// "０％を推奨" and the others, by the class row.
std::string dispelRecommendation(int cls);
/// "【1.7241推奨】" and the others, by the class row.
std::string coefficientRecommendation(int cls);
/// "１０％を推奨" or "０％を推奨" for the base hit rate, by the class row.
std::string hitRateRecommendation(int cls);
/// The trap identification's recommendation, by the class row.
std::string identifyRecommendation(int cls);
/// The disarm skill's: "５を推奨" for a class with the thief skill.
std::string disarmRecommendation(const data::Tables& t, int cls);

}  // namespace tarno::editor::classes_races
