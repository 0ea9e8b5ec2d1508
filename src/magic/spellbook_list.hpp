/// The spellbook list: the spells of one school that adventurers may learn,
/// in the order every list of spells shows them. The reference screen, the
/// casting lists and the battle's spell grid all walk this one list, so that
/// the k-th spell of a school bears number k everywhere.
#pragma once

#include <vector>

#include "data/fields/classes_races.hpp"
#include "data/tables.hpp"

namespace tarno::magic {

using School = data::classes::Spells;

/// The spells of `school` (holy 1-40, magic 41-80) whose use digit and
/// learning rate are not 0 and whose casters include adventurers (not
/// restriction 2, 3 or 6), by level 1 to 9 and within a level by rising
/// number. A spell of level digit 0 is never listed.
std::vector<int> spellbookList(const data::Tables& t, School school);

/// The school's first spell number: 1 holy, 41 magic.
int firstSpellOf(School school);
/// The spells of one school.
inline constexpr int kSpellsPerSchool = 40;
inline constexpr int kHighestSpellLevel = 9;

}  // namespace tarno::magic
