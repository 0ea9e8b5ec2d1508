/// The fountain's rule: what happens to the member who enters it.
#pragma once

#include <functional>

#include "core/context.hpp"
#include "data/tables.hpp"

namespace tarno::dungeon {

/// A fountain's four parameters as the square stores them.
struct Fountain {
  int kind = 0;       ///< 1-8 an ability, 9 class, 10 age, 11 alignment, 12 HP, 13 spell points, 14 condition
  int amount = 0;     ///< ability points or years
  int mode = 0;       ///< 1 raise or fixed, 2 lower or random, 3 either at random
  int target = 0;     ///< the class, the alignment or the condition choice
};

/// Whether entering the fountain does anything at all: the age and
/// alignment fountains of a scenario without ages or alignments do not, nor
/// does a fountain whose parameters the map editor never stores.
bool fountainActs(const data::Tables& t, const Fountain& f);

/// The effect on roster row `row` of a fountain that acts; `learn` is the
/// spell learning a class change calls for each of the member's levels.
void enterFountain(Context& ctx, int row, const Fountain& f, const std::function<void(Context&)>& learn);

}  // namespace tarno::dungeon
