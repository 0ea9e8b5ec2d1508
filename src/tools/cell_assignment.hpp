/// `tarno-fixture --set TABLE,I[,J…]=VALUE`: one cell of a table the
/// scenario's files carry, named as in the tables object, set to a number or,
/// in a text table, to a text given in UTF-8 and stored as CP932.
///
/// `ParameterBlock,E=V` sets one of the user's settings the user file
/// carries, where the game's save parks it: 22 (message time, 0-10000) in
/// `ShopStock` 0, 27 (monster groups with pictures, 0-4) in the units digit
/// of `PartyState` 16, 39 (music off, 0-1) and 40 (sound format, 0-2) as
/// 10000 × V above the low four digits of `CharacterTable` (18, 13) and
/// (19, 13).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "data/tables.hpp"

namespace tarno::tools {

/// One parsed --set: applying it sets its cell.
struct CellAssignment {
  std::string spec;  ///< as messages show it
  std::function<void(data::Tables&)> apply;
};

/// Parses `spec`. Throws UsageError for an unknown table or one the files do
/// not carry (the current-floor tables among them: floors are set square by
/// square), a wrong number of subscripts or one outside the table, or a value
/// the cell cannot hold (a text with a character CP932 lacks, or one the
/// file's line format cannot carry, among them).
CellAssignment parseCellAssignment(std::string_view spec);

}  // namespace tarno::tools
