/// The monster editor's 45 fields, described once: each field's key, its
/// row on the sheet (left or right column), whether its editor starts on the
/// edit screen as drawn or on the bare sheet, and the word that names it.
/// The key decoding, the click decoding, the boxes and the gate all come
/// from this table and the rules below.
#pragma once

#include <array>
#include <string_view>

#include "data/tables.hpp"

namespace tarno::editor::monster {

inline constexpr int kFields = 45;
inline constexpr int kMonsters = 360;

enum class Column { Left, Right };

struct Field {
  std::string_view key;    ///< as typed; a letter is taken in either case
  Column column;
  int row;                 ///< the text row of the field on the sheet
  bool kept;               ///< the editor starts on the edit screen as drawn
  std::string_view label;  ///< UTF-8: the field's word on the sheet
};

/// Field f (1-45) is `fieldTable()[f - 1]`.
const std::array<Field, kFields>& fieldTable();
const Field& field(int f);

/// The fields that name their row by a picture (44 and 45): their boxes and
/// click areas are wider than the right column's.
inline constexpr int kTruePictureField = 44;
inline constexpr int kUnidentifiedPictureField = 45;

/// Whether field f is offered now: an attack beyond the monster's number of
/// attacks, the unidentified name and picture while the scenario shows true
/// names, the size without weapon ranges and the pictures without monster
/// pictures are refused. The edit screen boxes exactly the fields offered.
bool offered(const data::Tables& t, int monster, int f);

/// The monster after and before `monster`, wrapping between 0 and 359.
int nextMonster(int monster);
int previousMonster(int monster);

}  // namespace tarno::editor::monster
