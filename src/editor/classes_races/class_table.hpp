/// The class table of the class editor: the class head at the left (which
/// skills each class has) and one of three pages of columns to its right.
/// The pages only draw: they read the tables and change nothing.
#pragma once

#include <string>

#include "core/context.hpp"
#include "data/tables.hpp"
#include "platform/screen.hpp"

namespace tarno::editor::classes_races {

/// The three pages of the table, as the key line names them "クラス(1)" to
/// "クラス(3)".
inline constexpr int kFirstPage = 0;
inline constexpr int kSecondPage = 1;
inline constexpr int kThirdPage = 2;

/// How the table is shown: on which page, and whether one class is being
/// edited (set apart, no row keys or buttons) or the table offers a choice.
struct TableView {
  int page = kFirstPage;
  bool editing = false;
  int edited = 0;  ///< the class being edited, read while `editing`
};

/// Class row r stands on text row r + 4, its button on this band.
inline constexpr int kFirstClassRow = 4;
int classTextRow(int cls);
int classButtonTop(int cls);
int classButtonBottom(int cls);
inline constexpr int kClassButtonLeft = 130;
inline constexpr int kClassButtonRight = 238;
/// The column of the row keys and of the names.
inline constexpr int kKeyColumn = 15;
inline constexpr int kNameColumn = 17;

/// The column of page 1 where ability `ability` (1-8)'s requirement stands.
int requiredAbilityColumn(int ability);

/// The key of class row r: "1"-"9", then "A"-"F".
std::string classKey(int cls);

/// The four skill columns left of the table, with a mark for each skill a
/// class has; marks are written, never erased.
void drawClassHead(Context& ctx);

/// Draws the table's page `view.page` (page 1's call draws the others too).
void drawClassPage(Context& ctx, const TableView& view);

/// Clears the prompt area below the table: text rows 19-23 and the band
/// (0, 360)-(639, 431).
void clearPrompt(platform::Screen& screen);

/// The holy and magic school labels of class `cls` on its row.
void printSchoolTags(platform::Screen& screen, const data::Tables& t, int cls);

// --- the cells' wording, for the pages and the items that echo into them ---

/// A value in `width` positions; a stored fraction is shown as stored,
/// right-aligned to the field's last position (so it may start further left).
std::string fieldText(double v, int width);

/// Prints `fieldText(v, width)` at (column, row); a fraction ends at the
/// field's last position.
void printField(platform::Screen& screen, int column, int row, double v, int width);

/// A text and the colour it stands in.
struct ColouredText {
  std::string text;
  int colour;
};
/// Page 1's dispel column for a class whose row is in `rowColour`.
ColouredText dispelCell(const data::Tables& t, int cls, int rowColour);
/// The school label of rule `code` (three columns, or empty).
std::string schoolLabel(int code);
/// Page 3's wording of the hit-rate growth code 0-9.
std::string hitGrowthText(int code);

}  // namespace tarno::editor::classes_races
