/// The danger-avoidance targets: per adventurer the five throws ("異常",
/// "魔力", "変化", "烈風", "呪文") that the battle rolls against when a
/// danger strikes. A target is 1 or more, and at most 20 unless a negative
/// luck modifier raises it; the lower, the likelier the escape. The battle
/// computes them when it starts, from the luck it holds for each member.
#pragma once

#include "data/tables.hpp"

namespace tarno::load {

inline constexpr int kDangerThrows = 5;

/// The luck score of row `row` as the targets take it: the seventh ability,
/// or the eighth when the seventh is switched off.
int dangerLuck(const data::Tables& t, int row);

/// The target of throw `throwIndex` (0-4) for row `row` with luck `luck`
/// (limited to 1-40), by the built-in rule or the scenario's own settings
/// (own avoidance factors, their level and luck weights, sexes used, the
/// sexes' avoidance factors). The stored digit of the luck weight
/// selects the luck term: 0-3 divide by 6-9, 4 no influence, 5 the
/// seventh ability's danger-avoidance modifier table, 6-8 divide by 2-4,
/// 9 divides by 5.
int dangerTarget(const data::Tables& t, int row, int throwIndex, int luck);

/// Sets the five `ResistanceTargets` of row `row` for luck `luck`.
void setDangerTargets(data::Tables& t, int row, int luck);

}  // namespace tarno::load
