/// The spell editor's rules, apart from any screen: which spells a page
/// shows, what a spell's row on the list says, what a key or a click means
/// on the list and on the command menu, and the changes the use switch, the
/// clear, the move and the highest level make to the tables.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/fields/classes_races.hpp"
#include "data/tables.hpp"

namespace tarno::editor::spell {

using School = data::classes::Spells;

inline constexpr int kSpellsPerSchool = 40;
inline constexpr int kRowsPerPage = 20;

/// The school's first spell number: 1 holy, 41 magic.
int firstSpellOf(School school);
/// The school `ParameterBlock` 44 names: 0 holy, any other value magic.
School schoolOfList(double listCell);

/// The spell numbers of the page shown.
struct Page {
  int first, last;
  bool operator==(const Page&) const = default;
};
Page firstPage(School school);
/// The other page of the school (spells 1-20 and 21-40, or 41-60 and 61-80).
Page toggledPage(School school, Page page);
/// The page that holds `spell`.
Page pageOf(int spell);
/// The text row of `spell` on its page, 1-20.
int rowOf(int spell);

// --- a spell's row on the list -----------------------------------------------

/// A number in a fixed-width field, after `blanksBefore` blanks.
struct NumberField {
  int blanksBefore;
  double value;
  int places;
  bool operator==(const NumberField&) const = default;
};
/// What is printed from `column` on: the fields one after the other.
struct RowPrint {
  int column;
  std::vector<NumberField> fields;
  bool operator==(const RowPrint&) const = default;
};
struct SpellRow {
  std::string label;  ///< the key that chooses the row: "1"-"9", then "A"-"K"
  bool inUse;         ///< drawn in text colour 6 and graphics 13, else 2 and 5
  std::vector<RowPrint> prints;  ///< in print order: later ones print over earlier ones
};
/// The row of `spell`: its label, its number line at column 21, the
/// parameter overrides of its kind, the restriction, and the school and the
/// cost where the scenario's settings show them.
SpellRow spellRow(const data::Tables& t, int spell);

// --- the list's choice (the keys and clicks are read in spell_menus.hpp) -----

enum class ListAction { TogglePage, HighestLevel, Leave, ChooseSpell };
struct ListChoice {
  ListAction action;
  int spell = 0;  ///< for ChooseSpell
  bool operator==(const ListChoice&) const = default;
};

// --- the command menu --------------------------------------------------------

inline constexpr int kBackCommand = 0;
inline constexpr int kUseCommand = 1;
inline constexpr int kMoveCommand = 10;  ///< "A"

/// Whether the menu offers command 0-10 for `spell`: 1, "A" and 0 always;
/// 2-9 only while the spell is in use, 8 only while the scenario uses
/// schools, 9 only in the point system. A command not offered is refused.
bool commandOffered(const data::Tables& t, int spell, int command);

// --- changes to the tables ---------------------------------------------------

/// The use switch: a spell the row shows in use goes off, any other on; one
/// switched on whose level and restriction digits are both 0 gets level 1.
/// Returns whether the spell is now in use.
bool switchUse(data::Tables& t, int spell);
/// The clear: no name, not in use, learning rate 100, level 1, no effect.
void clearSpell(data::Tables& t, int spell);

/// The last number a spell of the school may move to: the one before the
/// first number whose field 1 is 0 (the school's first number less one when
/// that is the first), the school's last number when there is none.
int lastOccupied(const data::Tables& t, School school);
/// Moves spell `from` to number `to` (both of one school), its six fields and
/// its name as one record; the spells between shift one place towards `from`.
void moveSpell(data::Tables& t, int from, int to);

/// Whether some spell of the school, in use or not, has a level above `level`.
bool levelAboveInSchool(const data::Tables& t, School school, int level);

}  // namespace tarno::editor::spell
