/// The item sheet: every field of one item on the 80 × 24 grid, each row
/// opened by the key that edits it, in three columns (the left one from
/// column 0, the middle one from 31, the right one from 60). The rows are
/// pure functions of the tables that give each text with its place and
/// colour, so that they are read without a screen; the drawing prints them.
/// Item 1, the broken item, shows its header and its two names only.
///
/// A value a damaged or hand-edited file holds beyond its table (an ability
/// digit of 8 or 9, a follow-on item above 360) names nothing: its word is
/// left empty and the sheet goes on; numbers are printed as stored.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/context.hpp"
#include "data/tables.hpp"

namespace tarno::editor::item {

/// One text of the sheet at (column, row) in a text colour.
struct SheetText {
  int column, row;
  std::string text;  ///< CP932
  int colour;
};

/// One graphic text of the sheet at pixel (x, y), single size.
struct SheetGraphic {
  int x, y;
  std::string text;
  int colour;
};

/// Collects a column's texts as printing them in turn would place them:
/// each text follows the one before on its row, byte by byte, and as on the
/// grid a text that finds the row full goes on at the start of the next one
/// (past the last row it is dropped).
class SheetWriter {
 public:
  void at(int column, int row) {
    column_ = column;
    row_ = row;
  }
  void colour(int c) { colour_ = c; }
  void put(std::string_view text);
  /// The marker of carry effect `effect`: "0" when the power works only
  /// while the item is equipped, "1" when carrying it is enough, in text
  /// colour 3; the colour is 6 afterwards.
  void carryDigit(const data::Tables& t, int item, int effect);

  std::vector<SheetText> texts;

 private:
  int column_ = 0, row_ = 0, colour_ = 6;
};

/// The header, the two names and, from item 2 on, the type, the price, the
/// fifteen class rows, the alignment and sex rows and the eight race rows.
std::vector<SheetText> leftColumn(const data::Tables& t, int item);
/// Rows 8-23 of the middle column (items 2-360): damage, ability bonus, the
/// spell and miracle powers with their break rates, the item after breaking
/// and the nine resistance rows.
std::vector<SheetText> middleColumn(const data::Tables& t, int item);
/// The breath cut in brackets and the word RESIST, over the middle column.
std::vector<SheetGraphic> middleGraphics(const data::Tables& t, int item);
/// The right column (items 2-360): range, weight, stock, armour class,
/// extra attacks, critical hit, HP per step, curse, rarity, the fifteen
/// monster types and the word PROTECT.
std::vector<SheetText> rightColumn(const data::Tables& t, int item);

/// The type word of type digit `kind`: `TermTable` 6-13 cut to 16 bytes, the
/// large kinds as their word cut to 10 bytes and "(大型)"; empty outside 0-9.
std::string typeWord(const data::Tables& t, int kind);

/// Prints the whole sheet of `item` over the screen without clearing it;
/// leaves text colour 6.
void drawSheet(Context& ctx, int item);

/// A number right-aligned in a fixed field of `width` ("##", "###"); one too
/// wide is printed whole after "%" and its sign's place.
std::string fieldOf(long long v, int width);

/// Entry `index` of a name table, or nothing when the table has no such
/// entry.
template <class Names>
std::string entryOf(const Names& names, int index) {
  if (index < 0 || index >= static_cast<int>(Names::extent(0))) return {};
  return names(index);
}

}  // namespace tarno::editor::item
