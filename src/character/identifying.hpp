/// Identifying an item by class skill: the member picks one of its
/// unidentified items; a success shows the true name, a failure on a cursed
/// item may curse the member with it, equipped and held by the curse.
#pragma once

#include "character/commands.hpp"
#include "core/context.hpp"
#include "data/tables.hpp"

namespace tarno::character {

/// What an attempt came to.
enum class Identification { kIdentified, kFailed, kCursed };

/// The chance in per cent of identifying: 2L + 10 below level 20, L + 30
/// from there, plus the third ability's identification modifier.
int identifyChance(const data::Tables& t, int row);

/// The chance in per cent that a failure on a cursed item curses: 34 − 2L
/// below level 10, 24 − L from there, minus the seventh ability's
/// danger-avoidance modifier.
int curseChance(const data::Tables& t, int row);

/// The attempt on the item in `slot` of roster row `row`, drawing from
/// `random`: one draw for the attempt, a second only after a failure on a
/// cursed item that is no belonging. Writes the slot: identified, or under a
/// curse identified, equipped and cursed, after the first item of its kind
/// has been taken off.
Identification attemptIdentification(data::Tables& t, Random& random, int row, int slot);

/// Runs the command for `member` over its sheet (rows 9 to 23 blank); returns
/// when the sheet is to be drawn again.
void identify(Context& ctx, Member member);

}  // namespace tarno::character
