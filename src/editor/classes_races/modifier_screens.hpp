/// The modifier table screens of the eight abilities, each described once:
/// its columns (the table, where its boxes stand, the x band a click takes,
/// the setting that shows it, its picker's question), its captions and
/// notices, its back box, and its picker's particulars. One engine draws
/// and reads every screen from its description, and one value picker
/// serves every column.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/fields/ability_modifiers.hpp"
#include "platform/geometry.hpp"
#include "data/tables.hpp"
#include "editor/classes_races/ability_rules.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::classes_races {

/// What the value picker tells of the current value besides the number.
enum class CurrentForm {
  Number,       ///< "現在は" and the value printed as a number, on row 20
  HitRate,      ///< "修正なし", or five times its size with "％増加"/"％減少"
  SpellEffect,  ///< the note on row 20, "現在は" on row 22
  Crisis,       ///< "能力値の１／６を推奨" on row 19, "現在は" on row 21
  Fees,         ///< the two lines of the fees on rows 19 and 20, "現在は" on row 22
};

struct ModifierColumn {
  data::modifiers::Table table;
  int boxLeft;     ///< the value boxes span boxLeft to boxLeft + 44
  int clickLeft;   ///< the x a click takes for the column, edges included
  int clickRight;
  /// Where the column's band ends while the column after it is not shown (0: as `clickRight`).
  int clickRightAlone = 0;
  /// Whether the column is shown and editable under the settings.
  bool (*shown)(const data::Tables& t) = nullptr;  ///< none: always
  std::string question;  ///< the picker's question (CP932)
  /// Where the settings choose the question instead.
  std::string (*questionBySettings)(const data::Tables& t) = nullptr;
  CurrentForm form = CurrentForm::Number;
  std::string note = {};      ///< the spell-effect picker's note (CP932)
  bool percentBeside = false;  ///< five times the value with "％増"/"％減" beside the box
};

/// A caption on the text grid; a caption that names a column stands in
/// colour 2 while that column is not shown.
struct ModifierCaption {
  int column, row;
  std::string text;  ///< CP932
  std::optional<std::size_t> names = std::nullopt;
};

/// The notice of a column not shown, one character a row downwards in
/// colour 3; written once, or only while the upper half lists a score.
struct ModifierNotice {
  std::size_t column;  ///< the column it stands for
  int textColumn;
  int firstRow;
  std::vector<std::string> (*characters)(const data::Tables& t);
  bool withUpperRows = false;
};

struct ModifierScreen {
  std::vector<ModifierColumn> columns;
  /// The captions by the top score (luck's take two lines below 20).
  std::vector<ModifierCaption> (*captions)(int top);
  std::vector<ModifierNotice> notices;
  int rightEdge;  ///< the table's last x a click takes
  /// The back box: its outline, its labels in graphic text, its click area.
  int backLeft, backTop, backRight, backBottom;
  std::vector<std::pair<platform::Point, std::string>> backLabels;
  ui::ClickArea backArea;
};

/// The description of the table screen of ability 1-8.
const ModifierScreen& modifierScreen(int ability);

/// What a click on a table screen means: back, a column's picker for a
/// score, or nothing.
struct TableClick {
  bool back = false;
  std::optional<std::size_t> column;
  int score = 0;
};
TableClick tableClickAt(const data::Tables& t, const ModifierScreen& screen, const ListedScores& listed, int x, int y);

/// The score listed on the row a y falls on (none between two rows or on a
/// row not listed).
std::optional<int> scoreAt(const ListedScores& listed, int y);

/// The value -20 to 20 a click on the picker chooses, or none.
std::optional<int> pickerValueAt(int x, int y);

/// Whether a column is shown under the settings.
bool columnShown(const data::Tables& t, const ModifierColumn& column);

}  // namespace tarno::editor::classes_races
