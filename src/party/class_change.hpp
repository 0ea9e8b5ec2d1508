/// The steps every change of an adventurer's class shares, at a fountain or
/// by a miracle: the new class in the identity, every item taken off, and
/// the spells kept, recounted or forgotten by the scenario's rule. Which
/// class, and which levels the new class then learns, stay the caller's.
#pragma once

#include "data/tables.hpp"

namespace tarno::party {

/// Gives roster row `row` class `cls` (sex, race and alignment stay), takes
/// off every item (cursed ones too; numbers and identified marks stay) and
/// applies the scenario's rule for spells after a class change.
void changeClass(data::Tables& t, int row, int cls);

/// Whether class `cls` learns holy or magic spells.
bool classLearnsSpells(const data::Tables& t, int cls);

/// Sets a school's points left and maximum, under the per-level counts,
/// from the spells of that school the adventurer knows: one cast per known
/// spell of each level, at most 9 a level.
void recountSchool(data::Tables& t, int row, bool holy);

}  // namespace tarno::party
