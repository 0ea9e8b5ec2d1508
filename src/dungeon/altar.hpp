/// The altar's rule: what an offering from one item slot brings.
#pragma once

#include "data/tables.hpp"

namespace tarno::dungeon {

struct Altar {
  int wanted = 0;             ///< the item to offer, 0 none
  int given = 0;              ///< the item given in exchange, 0 none
  bool refusesCursed = false; ///< equipped or identified items of a cursed kind are refused
};

enum class Offering {
  RefusedCursed,  ///< "呪われたものは / 捧げられない": the item stays
  Taken,          ///< taken, nothing given, the later items moved up
  TooHeavy,       ///< "それは重すぎて / 取れなかった": the offered item stays
  Given,          ///< "何かを得た": the altar's item in the slot
};

/// Offers the item in `slot` (1-10) of roster row `row`. An altar that wants
/// an item but gives none takes it like any unwanted offering.
Offering offerAtAltar(data::Tables& t, int row, int slot, const Altar& altar);

}  // namespace tarno::dungeon
