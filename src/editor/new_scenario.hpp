/// A scenario made by hand: the tables a new scenario starts from (its PIN,
/// a fresh identity number and every default), the empty floor each of its
/// floors starts as, and the first save of all its files.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/random.hpp"
#include "data/tables.hpp"

namespace tarno::platform {
class FileSystem;
}

namespace tarno::editor {

/// Fills the tables of a new scenario of `depth` floors (1-30; error 5 for
/// another) with editing PIN `pin` (0 none). The identity number is one draw
/// of `random`: a whole number of four digits. Every table a new scenario
/// stores starts as the built-in defaults give it, also the parts that a
/// previously opened scenario would otherwise leave behind: the words
/// outside 0-13 and the ability names are the start-up words again, rule
/// cells 75-99 are 0, floors 16-30 get the same encounter and entry rows as
/// floors 1-15, and nothing is explored. The scenario is of format 2.
void setNewScenarioTables(data::Tables& t, int depth, std::int32_t pin, Random& random);

/// Makes the current floor an empty floor `floor` (1-30): every layer 0,
/// texts of 28 blanks, settings 0, and `epb::kFloorOrUserKey` the floor.
void setEmptyFloor(data::Tables& t, int floor);

/// Writes floor `floor` of the slot named `slot` as an empty floor; the
/// current floor holds its stored form afterwards.
void writeEmptyFloor(platform::FileSystem& files, data::Tables& t, Random& random, std::string_view slot, int floor);

/// All the files of a new scenario in the slot named `slot`: the system and
/// user files, then one empty floor file for each floor up to
/// the dungeon's depth. What the run records of the slot is the caller's.
void writeNewScenarioFiles(platform::FileSystem& files, data::Tables& t, Random& random, std::string_view slot);

}  // namespace tarno::editor
