/// The edit screen's four choosers, reached by key only: which class ("9"),
/// race ("C"), resistance ("K") or monster type ("U") the field is for.
/// Each clears the prompt area, asks "どれを変更しますか ?", lists its
/// entries and reads keys (clicks are not taken) until a valid one comes;
/// there is no way back but a choice.
#pragma once

#include <optional>

#include "core/context.hpp"

namespace tarno::editor::item {

/// Field 5-19 for class 1-15. Nothing, and the screen left as it stands,
/// when no class is in use: no key could end the chooser.
std::optional<int> chooseClass(Context& ctx);

/// Field 22-29 for race 1-8. Nothing, and the screen left as it stands,
/// when the scenario has no races or none is in use.
std::optional<int> chooseRace(Context& ctx);

/// Field 37-45: spell, fire, cold, poison, petrification, drain, paralysis,
/// critical hits, corrosion.
int chooseResistance(Context& ctx);

/// Field 55-69 for monster type 1-15.
int chooseMonsterType(Context& ctx);

}  // namespace tarno::editor::item
