/// The monster sheet: every field of one monster on the text row of the key
/// that edits it, a left column from row 3 and a right column from row 0,
/// and, on the edit screen, the monster's two pictures at the right edge.
/// The sheet clears nothing; its callers clear the screen first.
#pragma once

#include <string>
#include <vector>

#include "core/context.hpp"

namespace tarno::editor::monster {

/// One printed piece of the sheet: CP932 text at a text cell, in a colour.
struct SheetItem {
  int column, row, colour;
  std::string text;
  bool operator==(const SheetItem&) const = default;
};

/// Whether this drawing of the sheet loads and draws the pictures (the edit
/// screen) or leaves them out (before a field editor, the copy menu).
enum class PictureShow { Without, With };

/// The sheet's printed items in print order: the left column, the right
/// column, then the size and picture rows with their notes. A value that
/// names a row no table has (a type, a companion, a pattern a hand-edited
/// file holds) prints nothing; its row's label and the other values stand.
std::vector<SheetItem> sheetItems(const data::Tables& t, int monster);

/// The three weights of the monster's attack pattern, " : " between them;
/// empty for a stored pattern outside the pattern table.
std::string patternText(const data::Tables& t, int monster);

/// Prints the sheet and, with `PictureShow::With` while the scenario shows
/// monster pictures, draws them. A picture that cannot be shown (missing,
/// not a picture, unreadable) is left out without a message.
void drawSheet(Context& ctx, int monster, PictureShow pictures);

/// Empties the prompt area: rows 22 and 23 blank in columns 0-78, the
/// pixels (0, 396)-(639, 431) in graphics colour 0, text colour 6.
void clearPrompt(Context& ctx);

}  // namespace tarno::editor::monster
